/*
 * Helpers that let the frame tests build a test frame and then use it as a person would. The kind
 * functions look everything up through KindOf, so the tests take record layouts from the program's
 * table. FrameFixture holds the person, the test and the page; records are added first, then Build
 * creates and shows the frame. The remaining functions find child widgets by object name or type,
 * read what they show, and send mouse clicks to points computed from their current geometry.
 */
#include "FrameTestSupport.h"

#include "CheckListBox.h"
#include "RadioGroup.h"
#include "WrappingRadioButton.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

const QStringList& AllKinds()
{
    static const QStringList kinds = [] {
        QStringList names;
        for (const TTestKind& kind : TestKinds())
            names << kind.Name;
        return names;
    }();
    return kinds;
}

const TTestKind& KindOf(const QString& kind)
{
    const TTestKind* found = FindTestKind(kind);
    // qFatal ends the program, so the dereference below has a valid pointer and callers need no
    // check of their own.
    if (!found)
        qFatal("\"%s\" is not a test kind", qPrintable(kind));
    return *found;
}

int StringsPerItem(const QString& kind)
{
    return KindOf(kind).StringsPerItem();
}

int VariantCount(const QString& kind)
{
    return KindOf(kind).VariantCount;
}

bool HasVariants(const QString& kind)
{
    return VariantCount(kind) > 1;
}

QStringList WithOptionCounts(QStringList items, const QString& kind, const std::function<int(int)>& count)
{
    const TTestKind& layout = KindOf(kind);
    const int slot = layout.RoleIndex(OptionCountRoleName);
    if (slot < 0)
        return items;
    // Only whole records are touched. With records of 5 strings, slot 1 and 12 items, it sets
    // items 1 and 6 and leaves the last two strings alone.
    for (int record = 0; (record + 1) * layout.RecordSize() <= items.size(); ++record)
        items[record * layout.RecordSize() + slot] = QString::number(count(record));
    return items;
}

QStringList FrameFixture::NumberedStrings(int count)
{
    QStringList strings;
    for (int i = 0; i < count; ++i)
        strings << QStringLiteral("строка %1").arg(i);
    return strings;
}

FrameFixture::FrameFixture(const QString& kind, const QStringList& items, const QString& hint)
    : test(std::make_unique<TTest>(kind, kind, hint, items)), page(std::make_unique<QWidget>())
{
    page->resize(960, 640);
}

TArtifact& FrameFixture::AddRecord(const QString& code, const QStringList& answers,
                                   const QVector<int>& variants)
{
    auto record = std::make_unique<TArtifact>(code, 0);
    record->Answers = answers;
    record->Variants = variants;
    // The reference is taken before the move, since record is null afterwards; it stays good for
    // as long as person keeps the artifact.
    TArtifact& added = *record;
    person.AddArtifact(std::move(record));
    return added;
}

TTestFrame* FrameFixture::Build()
{
    frame = CreateTestFrame(test->Name, page.get());
    if (!frame)
        return nullptr;
    frame->move(14, 55);
    // The frame keeps the addresses of person and test, so the fixture must stay in place after
    // Build. Members are destroyed in reverse order, which removes page, with the frame in it,
    // before either of them.
    frame->Person = &person;
    frame->Test = test.get();
    frame->Prepare();
    test->Frame = frame;
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return frame;
}

QList<QAbstractButton*> AnswerButtons(TTestFrame* frame)
{
    QList<QAbstractButton*> buttons;
    // The next name follows from the number found so far, so the search ends at the first gap:
    // with Answer1, Answer2 and Answer4 it returns two buttons.
    while (auto* button =
               frame->findChild<TWrappingRadioButton*>(QStringLiteral("Answer%1").arg(buttons.size() + 1)))
        buttons << button;
    return buttons;
}

int CheckedAnswer(TTestFrame* frame)
{
    const auto buttons = AnswerButtons(frame);
    int checked = -1;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked()) {
            if (checked >= 0)
                return -2; // two at once: never right
            checked = i;
        }
    }
    return checked;
}

QStringList ShownCaptions(TTestFrame* frame)
{
    QStringList captions;
    if (auto* list = frame->findChild<TCheckListBox*>(QStringLiteral("AnswersCheckListBox"))) {
        for (int i = 0; i < list->count(); ++i)
            captions << list->item(i)->text();
        return captions;
    }
    for (QAbstractButton* button : AnswerButtons(frame))
        captions << button->text().replace(QLatin1String("&&"), QLatin1String("&"));
    return captions;
}

QString ShownItemText(TTestFrame* frame)
{
    if (auto* question = frame->findChild<QPlainTextEdit*>(QStringLiteral("Question")))
        return question->toPlainText();
    // QPlainTextEdit does not derive from QTextEdit, so this search cannot pick up a plain text
    // box.
    if (auto* view = frame->findChild<QTextEdit*>())
        return view->toPlainText();
    return QString();
}

void ClickAnswer(TTestFrame* frame, int index)
{
    // The cast holds because AnswerButtons collects only TWrappingRadioButton objects. The index
    // must be below their number.
    auto* button = static_cast<TWrappingRadioButton*>(AnswerButtons(frame).at(index));
    const QRect text = button->TextRect();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(text.left() + text.width() / 8, text.center().y()));
}

void ClickGroupButton(TRadioGroup* group, int index)
{
    QRadioButton* button = group->Button(index);
    QStyleOptionButton option;
    option.initFrom(button);
    // The style decides where the indicator lies, so its place is asked for, in the button's own
    // coordinates, instead of assumed.
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

void ClickEntry(TCheckListBox* list, int index)
{
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the entry has to be scrolled into view beforehand.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
}

QString TickedEntries(TCheckListBox* list)
{
    QString ticked;
    for (int i = 0; i < list->count(); ++i) {
        if (list->Checked(i))
            ticked += list->item(i)->text();
    }
    return ticked;
}

/*
 * Builds test frames by kind and compares what Qt reports of them with expected names, focus
 * places and stored answers. A Built object prepares the page, a selector, one record and the
 * frame. The tests then show an item, act through keys, ChooseOption() or FocusAnswer(), and where
 * answers matter read the record after StoreAnswer(). For the naming checks, the accessibility
 * tree is flattened into a list of Spoken values, while the focus tests look at the application's
 * focus widget. A slot with a partner ending in _data runs once for each row of that partner.
 */
#include "CheckListBox.h"
#include "FrameTestSupport.h"
#include "ProgramTest.h"
#include "RadioGroup.h"
#include "ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QtTest>

// How a screen-reader user and a keyboard-only user meet the frames: what
// Qt's accessibility interface says of every control, the digits and the
// focus the testing window hands on, and the road of the Tab key.

namespace {
// Two items of distinct strings; computer science tasks offer 3 options.
QStringList TwoItems(const QString& kind)
{
    // The length is twice StringsPerItem(kind), which gives the items 0 and 1 that the tests show.
    // The callback ignores its argument, so both items get the same number of options.
    return WithOptionCounts(FrameFixture::NumberedStrings(2 * StringsPerItem(kind)), kind,
                            [](int) { return 3; });
}

struct Built
{
    // The default answers leave both items unanswered. A test that needs a stored answer passes it
    // in second place, for item 1. The fixture is the first member, so its page exists when the
    // body starts.
    explicit Built(const QString& kind, const QStringList& answers = {"", ""})
        : fixture(kind, TwoItems(kind), QStringLiteral("Подсказка"))
    {
        // Stands before the frame, as the testing window's selectors do.
        selector = new QComboBox(fixture.page.get());
        // The name is what the focus checks compare with when the focus has stayed outside the
        // frame. Qt's Tab chain starts in the order in which widgets are made, hence the selector
        // comes before Build().
        selector->setObjectName(QStringLiteral("TestComboBox"));
        selector->addItem(QStringLiteral("Тест"));
        selector->move(0, 0);
        // The record needs one variant number per answer: two answers give {1, 1} for a kind with
        // variants and {0, 0} for the others.
        fixture.AddRecord(kind, answers, QVector<int>(answers.size(), HasVariants(kind) ? 1 : 0));
        frame = fixture.Build();
    }
    // The result is returned rather than checked here, because a failing QVERIFY leaves only the
    // function it stands in. Callers check it before they rely on the focus, since focusWidget()
    // is null without an active window.
    bool activate()
    {
        fixture.page->activateWindow();
        return QTest::qWaitForWindowActive(fixture.page.get());
    }
    // value() gives an empty string for an index outside the list, so a missing answer reads the
    // same as an unanswered item.
    QString answer(int index) const { return frame->Artifact->Answers.value(index); }

    FrameFixture fixture;
    // The page is the parent of the selector and deletes it; this pointer is only a way to reach
    // it.
    QComboBox* selector = nullptr;
    TTestFrame* frame = nullptr;
};

// What the accessibility interface tells of one control.
struct Spoken
{
    // The fields are copies, so a Spoken stays usable after Qt has dropped the interface it was
    // read from.
    QAccessible::Role role;
    QString name;
    QString objectName;
    QString text; // the whole text, for text views
    bool focusable;
};

// Goes depth first and notes a node before its children, siblings in their order. The tests rely
// on that order when they compare names with the options as shown. The starting node itself is not
// noted, so the frame's own name is not among the results.
void Walk(QAccessibleInterface* node, QList<Spoken>& found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        // child() may give null for an index within childCount(); such an entry is passed over.
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        // Entries of a list have an interface but no QObject behind them, so object() is null for
        // them and their object name stays empty.
        Spoken spoken{child->role(), child->text(QAccessible::Name),
                      child->object() ? child->object()->objectName() : QString(), QString(),
                      child->state().focusable != 0};
        // Controls without a text interface keep an empty text. For the others the range from 0 to
        // characterCount() takes in the whole text, also what is scrolled out of view.
        if (QAccessibleTextInterface* text = child->textInterface())
            spoken.text = text->text(0, text->characterCount());
        found << spoken;
        Walk(child, found);
    }
}

QList<Spoken> Controls(TTestFrame* frame)
{
    // A list's interface keeps its entries from the first question on, and
    // only a running screen reader's updates renew them; ask anew.
    for (QAbstractItemView* list : frame->findChildren<QAbstractItemView*>()) {
        // Deleting by the unique id takes the interface out of Qt's cache, so the walk below gets
        // a new one. Interface pointers taken from the list before this call must not be used
        // after it.
        if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(list))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
    QList<Spoken> found;
    Walk(QAccessible::queryAccessibleInterface(frame), found);
    return found;
}

bool Interactive(const Spoken& control)
{
    // These roles count even when the focusable state is off: radio buttons that have given up
    // their Tab focus and entries of a list still have to be named. The focusable state in turn
    // brings in views of other roles, such as those for reading text.
    static const QSet<QAccessible::Role> answering = {QAccessible::RadioButton, QAccessible::CheckBox,
                                                      QAccessible::ListItem, QAccessible::EditableText,
                                                      QAccessible::List};
    return control.focusable || answering.contains(control.role);
}

QStringList Names(const QList<Spoken>& controls, QAccessible::Role role)
{
    // Keeps the order of the walk as well as empty and repeated names, so the result can be
    // compared position by position.
    QStringList names;
    for (const Spoken& control : controls) {
        if (control.role == role)
            names << control.name;
    }
    return names;
}

// No interactive control is unnamed or named by an object name.
void CheckEveryControlIsNamed(TTestFrame* frame)
{
    // findChildren() leaves out the frame itself, so its name is put in first. Children without an
    // object name add an empty string; that changes nothing, because blank names are already
    // refused by the check before the lookup.
    QSet<QString> objectNames = {frame->objectName()};
    for (const QObject* child : frame->findChildren<QObject*>())
        objectNames.insert(child->objectName());
    // A failing check returns from this function only. The callers therefore ask
    // QTest::currentTestFailed() before they go on.
    for (const Spoken& control : Controls(frame)) {
        if (!Interactive(control))
            continue;
        // An unnamed control cannot be told by its name, so a failure prints the object name and
        // the number of its role.
        const QString what = control.objectName + QLatin1Char(' ') + QString::number(control.role);
        QVERIFY2(!control.name.trimmed().isEmpty(), qPrintable(what));
        QVERIFY2(!objectNames.contains(control.name), qPrintable(what + QLatin1Char(' ') + control.name));
    }
}

// The accessible group that holds the control of this object name.
QString GroupName(TTestFrame* frame, const QString& objectName)
{
    // A missing control comes back as a text with its object name, so the caller's comparison
    // fails with a message that says which one was not found.
    auto* control = frame->findChild<QWidget*>(objectName);
    if (!control)
        return QStringLiteral("(no %1)").arg(objectName);
    // This is the parent in the accessibility tree, the one a screen reader announces as the
    // surrounding group.
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(control)->parent();
    return parent ? parent->text(QAccessible::Name) : QString();
}

QImage Grab(QWidget* widget)
{
    // The widget is painted as it looks at this moment, its focus mark included, so two grabs can
    // be compared pixel by pixel.
    return widget->grab().toImage();
}
} // namespace

class FrameAccessTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before each data row, so the generator starts from the same state
    // whichever rows ran before or are run alone.
    void init() { SeedVariantGenerator(11u); }

    void everyControlSpeaksItsName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("itemTextName"); // the view of the item text; empty: none
        QTest::addColumn<QStringList>("groups");   // "control=name of its group"
        const QString answers = QStringLiteral("Варианты ответа");
        const QString strength = QStringLiteral("Степень предпочтения выбранной фразы");
        QTest::newRow("Professional") << "Professional"
                                      << "Вопрос" << QStringList{"Answer1=" + answers};
        // newRow() copies its tag, so the temporary text from qPrintable() need not outlive the
        // call.
        for (const QString kind : {"DSH-4", "Psychology 2"})
            QTest::newRow(qPrintable(kind)) << kind << "Слово" << QStringList{"Answer3=" + answers};
        for (const QString kind : {"DSH-3", "Psychology 1"})
            QTest::newRow(qPrintable(kind))
                << kind << "Утверждение" << QStringList{"AnswerButton1=Ответ на утверждение"};
        QTest::newRow("Self rate") << "Self rate"
                                   << "Пункт анкеты" << QStringList{"ScoreButton3=Оценка пункта в баллах"};
        for (const QString kind : {"DSH-2", "Educational process"})
            QTest::newRow(qPrintable(kind)) << kind << "" << QStringList{"Answer2=" + answers};
        // These kinds have two groups, the phrases and the strength of the preference; a control
        // from each is looked up, so that a name given to the wrong group shows.
        for (const QString kind : {"DSH-1", "Psychology 3", "Lesson value"})
            QTest::newRow(qPrintable(kind))
                << kind << "" << QStringList{"Answer1=" + answers, "ConfidenceButton2=" + strength};
        QTest::newRow("Pedagogical problems")
            << "Pedagogical problems"
            << "Педагогическая ситуация" << QStringList{"Answer6=" + answers};
        // With an empty list the loop over groups does nothing for this row. The name of its check
        // list is tested in groupButtonsAndListNames().
        QTest::newRow("Computer science") << "Computer science"
                                          << "Задание" << QStringList{};
    }
    void everyControlSpeaksItsName()
    {
        QFETCH(QString, kind);
        QFETCH(QString, itemTextName);
        QFETCH(QStringList, groups);
        // A frame prepared but not yet shown, as the testing window keeps
        // all but one.
        Built built(kind);
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        CheckEveryControlIsNamed(frame);
        if (QTest::currentTestFailed())
            return;

        // Empty at the start, so the first item passes the check for changed options as soon as it
        // shows some.
        QStringList previous;
        // Going back to item 0 shows that names are renewed in both directions: one left over from
        // item 1 would be caught in the third round.
        for (int item : {0, 1, 0}) {
            frame->ShowItem(item);
            CheckEveryControlIsNamed(frame);
            if (QTest::currentTestFailed())
                return;
            // Read again after each ShowItem(), since the names are copies. In frames with a
            // strength group the radio buttons of both groups are in the list; with two phrases
            // and three strengths, mid(0, 2) keeps the phrases, which come first.
            const QList<Spoken> controls = Controls(frame);
            // Each option is named by the text it shows.
            const QStringList options =
                kind == "Computer science"
                    ? Names(controls, QAccessible::ListItem)
                    : QStringList(
                          Names(controls, QAccessible::RadioButton).mid(0, AnswerButtons(frame).size()));
            QCOMPARE(options, ShownCaptions(frame));
            // Without answer buttons the captions need not change from item to item, so no
            // difference is asked for.
            if (!AnswerButtons(frame).isEmpty())
                QVERIFY(options != previous);
            previous = options;
            // The item text can be read as text, under a name of what it is.
            if (!itemTextName.isEmpty()) {
                // Without this flag a frame that lacks the view would pass, because the comparison
                // in the loop would not run at all.
                bool found = false;
                for (const Spoken& control : controls) {
                    if (control.name == itemTextName) {
                        QCOMPARE(control.text, ShownItemText(frame));
                        found = true;
                    }
                }
                QVERIFY2(found, qPrintable(itemTextName));
            }
        }
        for (const QString& group : groups) {
            // Each entry has to hold one equals sign: the object name stands before it and the
            // expected group name after it.
            const QStringList parts = group.split(QLatin1Char('='));
            // Outer spaces and colons are dropped, so a group titled with a closing colon counts
            // as the same name.
            QCOMPARE(GroupName(frame, parts[0]).trimmed().remove(QLatin1Char(':')), parts[1]);
        }
    }

    // The sign and rating buttons are named by the sign or points they
    // show; the check list by what it offers.
    void groupButtonsAndListNames()
    {
        // No item is shown in this test: the names have to be in place as soon as the frame is
        // built.
        Built statements("DSH-3");
        QCOMPARE(Names(Controls(statements.frame), QAccessible::RadioButton), QStringList({"+", "0", "-"}));
        // A bare sign is told what it means.
        QStringList meanings;
        for (const QString name : {"AnswerButton1", "AnswerButton2", "AnswerButton3"}) {
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(statements.frame->findChild<QWidget*>(name));
            meanings << button->text(QAccessible::Description);
        }
        QCOMPARE(meanings, QStringList({"согласны с утверждением", "не знаете или не уверены",
                                        "не согласны с утверждением"}));
        Built rating("Self rate");
        // Russian uses a different form of the word after 0, 1 and 2, so the three names are
        // compared in full.
        QCOMPARE(Names(Controls(rating.frame), QAccessible::RadioButton),
                 QStringList({"0 баллов", "1 балл", "2 балла"}));
        Built tasks("Computer science");
        QCOMPARE(Names(Controls(tasks.frame), QAccessible::List), QStringList{"Варианты ответа"});
    }

    // ChooseOption(n) picks the option a person reads n-th, as a click on it
    // would, and puts the focus there.
    void chooseOption_data()
    {
        QTest::addColumn<QString>("kind");
        // Numbers are parted by single spaces and have one letter each in the next column. With "2
        // 7" and "tf" the 2 is taken and the 7 refused, and the choice and the focus of the 2 must
        // remain.
        QTest::addColumn<QString>("numbers");  // chosen one after the other
        QTest::addColumn<QString>("accepted"); // per number: t or f
        QTest::addColumn<QString>("focused");  // object name after the last one
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("written");

        for (const QString kind : {"Professional", "DSH-4", "Psychology 2"}) {
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s 1", k.data()) << kind << "1"
                                            << "t"
                                            << "Answer1" << 0 << "1";
            QTest::addRow("%s 3 then 2", k.data()) << kind << "3 2"
                                                   << "tt"
                                                   << "Answer2" << 0 << "2";
            // With three options, 4 is the first number too high and 0 the first too low: counting
            // starts at 1. Both must leave focus and record as they were.
            QTest::addRow("%s 4", k.data()) << kind << "4"
                                            << "f"
                                            << "" << 0 << "";
            QTest::addRow("%s 0", k.data()) << kind << "0"
                                            << "f"
                                            << "" << 0 << "";
        }
        const QString problems = "Pedagogical problems";
        QTest::newRow("Pedagogical problems 6") << problems << "6"
                                                << "t"
                                                << "Answer6" << 0 << "6";
        QTest::newRow("Pedagogical problems 2 then 7") << problems << "2 7"
                                                       << "tf"
                                                       << "Answer2" << 0 << "2";
        for (const QString kind : {"DSH-3", "Psychology 1"}) {
            const QByteArray k = kind.toUtf8();
            // The number is the position of the button, while the record gets its sign: position 2
            // is written as "0".
            QTest::addRow("%s 1 is plus", k.data()) << kind << "1"
                                                    << "t"
                                                    << "AnswerButton1" << 0 << "+";
            QTest::addRow("%s 2 is zero", k.data()) << kind << "2"
                                                    << "t"
                                                    << "AnswerButton2" << 0 << "0";
            QTest::addRow("%s 3 is minus", k.data()) << kind << "3"
                                                     << "t"
                                                     << "AnswerButton3" << 0 << "-";
            QTest::addRow("%s 4", k.data()) << kind << "4"
                                            << "f"
                                            << "" << 0 << "";
        }
        // Points start at 0 and positions at 1, so position 1 is written as "0" and position 3 as
        // "2".
        QTest::newRow("Self rate 1 is 0 points") << "Self rate"
                                                 << "1"
                                                 << "t"
                                                 << "ScoreButton1" << 0 << "0";
        QTest::newRow("Self rate 3 is 2 points") << "Self rate"
                                                 << "3"
                                                 << "t"
                                                 << "ScoreButton3" << 0 << "2";
        QTest::newRow("Self rate 4") << "Self rate"
                                     << "4"
                                     << "f"
                                     << "" << 0 << "";
        for (const QString kind : {"DSH-2", "Educational process"}) {
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s 1 is а", k.data()) << kind << "1"
                                                 << "t"
                                                 << "Answer1" << 0 << "а";
            QTest::addRow("%s 2 is б", k.data()) << kind << "2"
                                                 << "t"
                                                 << "Answer2" << 0 << "б";
            QTest::addRow("%s 3", k.data()) << kind << "3"
                                            << "f"
                                            << "" << 0 << "";
        }
        for (const QString kind : {"DSH-1", "Psychology 3"}) {
            const QByteArray k = kind.toUtf8();
            // Numbering runs on through both groups: 1 and 2 are the phrases, 3 to 5 the
            // strengths. So 4 means ConfidenceButton2, and the record gets the strength followed
            // by the letter, "1а".
            QTest::addRow("%s а and strength 1", k.data()) << kind << "1 4"
                                                           << "tt"
                                                           << "ConfidenceButton2" << 0 << "1а";
            QTest::addRow("%s б and strength 0", k.data()) << kind << "2 5"
                                                           << "tt"
                                                           << "ConfidenceButton3" << 0 << "0б";
            // A strength without a phrase still counts as accepted and takes the focus, but brings
            // up one message and leaves the record empty.
            QTest::addRow("%s strength first", k.data()) << kind << "3"
                                                         << "t"
                                                         << "ConfidenceButton1" << 1 << "";
            QTest::addRow("%s 6", k.data()) << kind << "6"
                                            << "f"
                                            << "" << 0 << "";
        }
        const QString lesson = "Lesson value";
        // This kind has two strengths, so 3 and 4 are the strengths and 5 is refused. Position 3
        // is written as strength 2.
        QTest::newRow("Lesson value б and strength 2") << lesson << "2 3"
                                                       << "tt"
                                                       << "ConfidenceButton1" << 0 << "2б";
        // The strength picked before the phrase is not kept: the record ends up with the letter
        // alone.
        QTest::newRow("Lesson value strength first then а") << lesson << "4 1"
                                                            << "tt"
                                                            << "Answer1" << 1 << "а";
        QTest::newRow("Lesson value 5") << lesson << "5"
                                        << "f"
                                        << "" << 0 << "";
        const QString tasks = "Computer science";
        // The record lists the ticked options in their own order, not in the order of choosing, so
        // 3 and then 1 gives "13".
        QTest::newRow("Computer science 1 and 3") << tasks << "3 1"
                                                  << "tt"
                                                  << "AnswersCheckListBox" << 0 << "13";
        // Choosing an option a second time takes its tick away. Both calls are accepted and the
        // record ends empty.
        QTest::newRow("Computer science 2 twice") << tasks << "2 2"
                                                  << "tt"
                                                  << "AnswersCheckListBox" << 0 << "";
        QTest::newRow("Computer science 4") << tasks << "4"
                                            << "f"
                                            << "" << 0 << "";
    }
    void chooseOption()
    {
        QFETCH(QString, kind);
        QFETCH(QString, numbers);
        QFETCH(QString, accepted);
        QFETCH(QString, focused);
        QFETCH(int, messages);
        QFETCH(QString, written);
        ScriptedDialogs dialogs;
        Built built(kind);
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        QVERIFY(built.activate());
        frame->ShowItem(0);
        // A known starting place outside the frame: after a refused number the focus must still be
        // here.
        built.selector->setFocus();
        QString results;
        for (const QString& number : numbers.split(QLatin1Char(' ')))
            results += frame->ChooseOption(number.toInt()) ? QLatin1Char('t') : QLatin1Char('f');
        QCOMPARE(results, accepted);
        // The expected list repeats the guard message as often as the row says, so the count and
        // the wording are both compared, and 0 allows no message.
        QCOMPARE(dialogs.texts(), QStringList(QVector<QString>(messages, GuardMessage)));
        QWidget* focus = QApplication::focusWidget();
        // An empty column stands for a focus that never entered the frame, hence the name of the
        // selector.
        QCOMPARE(focus ? focus->objectName() : QString(), focused.isEmpty() ? "TestComboBox" : focused);
        // As with a click, nothing reaches the record before StoreAnswer.
        QCOMPARE(built.answer(0), QString());
        // The order matters: the check above has to see the record before this call writes the
        // choice into it.
        frame->StoreAnswer(0);
        QCOMPARE(built.answer(0), written);
    }

    // After a move the testing window puts the focus where the person
    // answers: the chosen option, else the first; with a phrase chosen and
    // no strength yet, the strength.
    void focusAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Professional unanswered") << "Professional"
                                                 << ""
                                                 << "Answer1";
        QTest::newRow("Professional 3") << "Professional"
                                        << "3"
                                        << "Answer3";
        QTest::newRow("DSH-4 2") << "DSH-4"
                                 << "2"
                                 << "Answer2";
        QTest::newRow("Pedagogical problems unanswered") << "Pedagogical problems"
                                                         << ""
                                                         << "Answer1";
        QTest::newRow("Pedagogical problems 5") << "Pedagogical problems"
                                                << "5"
                                                << "Answer5";
        QTest::newRow("DSH-3 unanswered") << "DSH-3"
                                          << ""
                                          << "AnswerButton1";
        QTest::newRow("Psychology 1 minus") << "Psychology 1"
                                            << "-"
                                            << "AnswerButton3";
        // One point belongs to the second button, because the first stands for 0 points.
        QTest::newRow("Self rate 1") << "Self rate"
                                     << "1"
                                     << "ScoreButton2";
        QTest::newRow("DSH-2 б") << "DSH-2"
                                 << "б"
                                 << "Answer2";
        QTest::newRow("Educational process unanswered") << "Educational process"
                                                        << ""
                                                        << "Answer1";
        QTest::newRow("DSH-1 unanswered") << "DSH-1"
                                          << ""
                                          << "Answer1";
        // The phrase is there and the strength is missing, so the first strength button is
        // expected rather than the chosen phrase.
        QTest::newRow("DSH-1 phrase without strength") << "DSH-1"
                                                       << "б"
                                                       << "ConfidenceButton1";
        // Once the strength is there too, the focus belongs on the chosen phrase, here the second,
        // and not on the strength.
        QTest::newRow("Psychology 3 complete") << "Psychology 3"
                                               << "0б"
                                               << "Answer2";
        QTest::newRow("Lesson value complete") << "Lesson value"
                                               << "1а"
                                               << "Answer1";
        // The entries are not widgets, so the list as a whole takes the focus, whichever options
        // are ticked.
        QTest::newRow("Computer science") << "Computer science"
                                          << "3"
                                          << "AnswersCheckListBox";
    }
    void focusAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, focused);
        // Item 0 is left unanswered and item 1 holds the stored answer, so the focus has to follow
        // the item shown, not the first one.
        Built built(kind, {"", stored});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        QVERIFY(built.activate());
        built.selector->setFocus();
        frame->ShowItem(1);
        frame->FocusAnswer();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), focused);
        // Shown as focused, though no Tab was pressed in this window yet.
        const QImage shown = Grab(focus);
        // Taking the focus away must change the picture. Qt styles may hold back the focus mark
        // until the keyboard has been used in a window, which is why this test sends no Tab first.
        built.selector->setFocus();
        QVERIFY(Grab(focus) != shown);
        frame->FocusAnswer();
        // Space there acts on the answer control the person sees focused.
        if (auto* list = qobject_cast<TCheckListBox*>(focus)) {
            // The stored answer ticks option 3, but the current entry is the first. Space
            // therefore adds option 1, and the record goes from "3" to "13".
            QCOMPARE(list->currentRow(), 0);
            QTest::keyClick(list, Qt::Key_Space);
            frame->StoreAnswer(1);
            QCOMPARE(built.answer(1), QStringLiteral("13"));
        }
    }

    // Tab from the selector before the frame goes through the frame's
    // controls in reading order: the item text before the options, so Space
    // on entry picks nothing.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("kind");
        // A group of radio buttons is one stop for Tab, since the arrow keys move inside it. Kinds
        // with a strength group have two such stops.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Professional") << "Professional" << QStringList{"Question", "Answer1"};
        QTest::newRow("DSH-4") << "DSH-4" << QStringList{"Question", "Answer1"};
        QTest::newRow("DSH-3") << "DSH-3" << QStringList{"Question", "AnswerButton1"};
        QTest::newRow("Self rate") << "Self rate" << QStringList{"Question", "ScoreButton1"};
        QTest::newRow("DSH-2") << "DSH-2" << QStringList{"Answer1"};
        QTest::newRow("DSH-1") << "DSH-1" << QStringList{"Answer1", "ConfidenceButton1"};
        QTest::newRow("Lesson value") << "Lesson value" << QStringList{"Answer1", "ConfidenceButton1"};
        QTest::newRow("Pedagogical problems")
            << "Pedagogical problems" << QStringList{"SituationView", "Answer1"};
        QTest::newRow("Computer science")
            << "Computer science" << QStringList{"TaskView", "AnswersCheckListBox"};
    }
    void tabOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, order);
        ScriptedDialogs dialogs;
        Built built(kind);
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        frame->ShowItem(0);
        QVERIFY(built.activate());
        built.selector->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // The bound ends the test even if Tab never leaves the frame; a control visited twice
        // would then appear twice in the list and fail the comparison. Otherwise the loop stops at
        // the first focus outside the frame.
        for (int step = 0; step < 20; ++step) {
            // The key goes to whatever has the focus now. It is not null here: the loop starts at
            // the selector and ends as soon as no widget has the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !frame->isAncestorOf(focus))
                break;
            visited << focus->objectName();
        }
        QCOMPARE(visited, order);
        // Space on the first control of the frame chooses nothing.
        built.selector->setFocus(Qt::TabFocusReason);
        QTest::keyClick(built.selector, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Where the frame starts with its options, the first stop is a button on which Space does
        // choose, so the check is left out. It runs for the kinds whose first stop is the item
        // text.
        if (!order.first().startsWith(QStringLiteral("Answer"))) {
            frame->StoreAnswer(0);
            QCOMPARE(built.answer(0), QString());
        }
    }

    // Every control the keyboard reaches shows that it has the focus.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void focusIsVisible()
    {
        QFETCH(QString, kind);
        Built built(kind);
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        frame->ShowItem(0);
        QVERIFY(built.activate());
        // The user has used the keyboard in this window.
        built.selector->setFocus(Qt::TabFocusReason);
        // A pressed Tab puts the window into the state in which Qt styles draw the focus mark. The
        // case without it is tested in focusAnswer().
        QTest::keyClick(built.selector, Qt::Key_Tab);
        int checked = 0;
        for (QWidget* control : frame->findChildren<QWidget*>()) {
            // Buttons of a group the arrow keys reach lose their Tab focus.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisible())
                continue;
            // The focus goes back to the selector before each control, so the first picture really
            // shows the control without focus, even if it was the one just tested.
            built.selector->setFocus(Qt::TabFocusReason);
            const QImage unfocused = Grab(control);
            control->setFocus(Qt::TabFocusReason);
            // Checked apart from the picture, so a control that refuses the focus is told from one
            // that takes it without showing it.
            QVERIFY(control->hasFocus());
            QVERIFY2(Grab(control) != unfocused, qPrintable(control->objectName()));
            ++checked;
        }
        // Guards against an empty pass: if the loop skipped hidden or unfocusable controls until
        // none was left, no comparison would have been made.
        QVERIFY(checked >= 2);
    }
};

PROGRAM_TEST_MAIN(FrameAccessTest)
#include "tst_frameaccess.moc"

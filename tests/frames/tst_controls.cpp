/*
 * Exercises the wrapping radio button, the radio group and the check list box by themselves,
 * outside a test frame. A test builds its widget on the stack, gives it a size in pixels, feeds it
 * captions or entries and reads geometry, state or signal counts back. The helpers in the unnamed
 * namespace supply long captions and the points to click, in the coordinates of the button. Tests
 * that send keys first wait until the window is active, because Qt gives keyboard focus only
 * inside an active window.
 */
#include "CheckListBox.h"
#include "ProgramTest.h"
#include "RadioGroup.h"
#include "Wine.h"
#include "WrappingRadioButton.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {
// The spaces are the places where the text can wrap. LongText(2) gives "слово0 слово1"; a count of
// zero gives an empty string.
QString LongText(int words)
{
    QStringList text;
    for (int i = 0; i < words; ++i)
        text << QStringLiteral("слово%1").arg(i);
    return text.join(QLatin1Char(' '));
}

// A point on the caption far to the right of the indicator.
QPoint OnCaption(const TWrappingRadioButton* button)
{
    // Three pixels below the top stays within the first line of a wrapped caption. With a text
    // area 400 wide starting at 20, the point is at 20 + 300 = 320.
    const QRect text = button->TextRect();
    return QPoint(text.left() + text.width() * 3 / 4, text.top() + 3);
}

QPoint OnIndicator(const QRadioButton* button)
{
    // A radio button in a column can be much wider than its clickable part, so the centre of the
    // widget may miss it. The style tells where the indicator is drawn, and initFrom() gives it
    // the button's rectangle and state to work that out from.
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
}

// The shared parent is what makes the buttons exclude each other: Qt unchecks the siblings of a
// radio button under one parent. The box owns the buttons and deletes them, so the pointers last
// as long as this struct.
struct ThreeButtons
{
    ThreeButtons()
    {
        box.resize(500, 400);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new TWrappingRadioButton(&box);
            buttons[i]->SetCaption(LongText(40 + i));
            // The tops are 16, 136 and 256, so buttons 110 high leave 10 pixels between them and
            // the last one ends inside the box of 400.
            buttons[i]->setGeometry(16, 16 + 120 * i, 460, 110);
        }
        // Shown after the buttons exist: a child added to a visible parent stays hidden until it
        // is shown itself.
        box.show();
    }
    QGroupBox box;
    TWrappingRadioButton* buttons[3] = {};
};
} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void wrappingButtonWrapsWithinItsWidth()
    {
        TWrappingRadioButton button;
        button.SetCaption(LongText(60));
        const int lineHeight = QFontMetrics(button.font()).height();
        // The answer of heightForWidth() is handed back through resize() below, as a layout would
        // do it. The checks after that hold the button to its own answer: the caption must fit
        // there in the unshrunk font.
        const int height = button.heightForWidth(300);
        QVERIFY2(height > 5 * lineHeight, qPrintable(QString::number(height)));
        button.resize(300, height);
        const QRect text = button.TextRect();
        QVERIFY(button.rect().contains(text));
        QCOMPARE(button.CaptionFont(), button.font()); // it fits, so it is not shrunk
        // Every line fits the width: no word was cut or pushed out.
        const QFontMetrics metrics(button.font());
        // boundingRect() grows beyond the given rectangle when a single word is wider than it, so
        // a wider result means a word that sticks out.
        QVERIFY(metrics.boundingRect(text, Qt::TextWordWrap, button.text()).width() <= text.width());
        // A short caption asks for one line only.
        button.SetCaption(QStringLiteral("да"));
        // One line plus some margin: at a line height of 16 the limit is 38 pixels.
        QVERIFY(button.heightForWidth(300) < 2 * lineHeight + 6);
    }

    void longOptionIsReadableInItsPlace()
    {
        TWrappingRadioButton button;
        button.resize(865, 60);
        button.SetCaption(LongText(80));
        const QFont shown = button.CaptionFont();
        // pixelSize() is -1 for a font set in points, and then the first comparison cannot hold.
        // QFontInfo gives the size really used, so the second half covers that case.
        QVERIFY(shown.pixelSize() < button.font().pixelSize() || QFontInfo(shown).pixelSize() < 13);
        const QRect text = button.TextRect();
        QVERIFY(QRect(0, 0, 865, 60).contains(text));
        // The height of 10000 leaves the wrapped text free to grow downwards, so the result is
        // what the text needs at this width and not what the button offers.
        const QRect needed = QFontMetrics(shown).boundingRect(QRect(text.left(), 0, text.width(), 10000),
                                                              Qt::TextWordWrap, button.text());
        // Wine's font metrics (a leading of a pixel more) leave the eighty
        // words three pixels too tall even at the smallest size, so the
        // button rightly puts them into its tool tip (docs/windows.md).
        if (RunningUnderWine())
            QEXPECT_FAIL("", "the text does not fit at wine's font metrics", Continue);
        QVERIFY2(needed.height() <= 60, qPrintable(QString::number(needed.height())));
        if (RunningUnderWine())
            QEXPECT_FAIL("", "the text does not fit at wine's font metrics", Continue);
        QVERIFY(button.toolTip().isEmpty());

        // Beyond what the smallest size holds, the whole text is the tool tip.
        button.SetCaption(LongText(400) + QStringLiteral(" & конец"));
        // The tool tip carries the caption as given, with a single ampersand, unlike text(), where
        // it is doubled.
        QCOMPARE(button.toolTip(), LongText(400) + QStringLiteral(" & конец"));
        // A caption that fits must also clear the tip left by the previous one.
        button.SetCaption(QStringLiteral("коротко"));
        QVERIFY(button.toolTip().isEmpty());
    }

    void captionFromDataShowsAmpersand()
    {
        TWrappingRadioButton button;
        button.SetCaption(QStringLiteral("A & B"));
        // Qt takes a single ampersand in a button's text as the mark of a shortcut letter and does
        // not draw it. Doubled, it is drawn once and makes no shortcut.
        QCOMPARE(button.text(), QStringLiteral("A && B"));
        QVERIFY(button.shortcut().isEmpty());
    }

    void clickOnTextSelects()
    {
        ThreeButtons group;
        QTest::mouseClick(group.buttons[1], Qt::LeftButton, {}, OnCaption(group.buttons[1]));
        QVERIFY(group.buttons[1]->isChecked());
        QTest::mouseClick(group.buttons[2], Qt::LeftButton, {}, OnCaption(group.buttons[2]));
        QVERIFY(group.buttons[2]->isChecked());
        QVERIFY(!group.buttons[1]->isChecked()); // the buttons of one box exclude each other
        QVERIFY(!group.buttons[0]->isChecked());
    }

    void arrowKeysMoveWithinTheGroup()
    {
        ThreeButtons group;
        group.box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&group.box));
        group.buttons[0]->setChecked(true);
        group.buttons[0]->setFocus();
        // Each key goes to the button that the previous key should have focused; the arrow moves
        // focus and selection together.
        QTest::keyClick(group.buttons[0], Qt::Key_Down);
        QVERIFY(group.buttons[1]->isChecked());
        QVERIFY(group.buttons[1]->hasFocus());
        QTest::keyClick(group.buttons[1], Qt::Key_Down);
        QVERIFY(group.buttons[2]->isChecked());
        QTest::keyClick(group.buttons[2], Qt::Key_Up);
        QVERIFY(group.buttons[1]->isChecked());
        QVERIFY(!group.buttons[2]->isChecked());
    }

    void spaceSelectsTheFocusedButton()
    {
        ThreeButtons group;
        group.box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&group.box));
        // Focus alone must not select, which the check before the key makes sure of.
        group.buttons[2]->setFocus();
        QVERIFY(!group.buttons[2]->isChecked());
        QTest::keyClick(group.buttons[2], Qt::Key_Space);
        QVERIFY(group.buttons[2]->isChecked());
    }

    void radioGroupIndexAndClick()
    {
        TRadioGroup group;
        group.setObjectName(QStringLiteral("Confidence"));
        group.resize(377, 44);
        group.SetColumns(3);
        group.SetItems({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")});
        group.show();
        // The count adds up over the whole test: 1 after the first selection, still 1 after the
        // repeat and the clear, 2 after the mouse click.
        QSignalSpy clicks(&group, &TRadioGroup::Click);
        QCOMPARE(group.ItemIndex(), -1);

        group.SetItemIndex(1); // the program's selection runs the handler too
        QCOMPARE(group.ItemIndex(), 1);
        QCOMPARE(clicks.count(), 1);
        group.SetItemIndex(1); // nothing changes, nothing runs
        QCOMPARE(clicks.count(), 1);

        group.SetItemIndex(-1);
        QCOMPARE(group.ItemIndex(), -1);
        // The button is checked besides the index, because Qt refuses to uncheck the checked
        // button of an exclusive group by a plain setChecked(false).
        QVERIFY(!group.Button(1)->isChecked());
        QCOMPARE(clicks.count(), 1);

        QTest::mouseClick(group.Button(2), Qt::LeftButton, {}, OnIndicator(group.Button(2)));
        QCOMPARE(group.ItemIndex(), 2);
        QCOMPARE(clicks.count(), 2);

        group.SetItemIndex(7); // outside the buttons: none
        QCOMPARE(group.ItemIndex(), -1);

        // After a clear the user can select again.
        QTest::mouseClick(group.Button(0), Qt::LeftButton, {}, OnIndicator(group.Button(0)));
        QCOMPARE(group.ItemIndex(), 0);
    }

    void radioGroupButtonsStandInColumns()
    {
        TRadioGroup group;
        group.resize(273, 47);
        group.SetItems({QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-")});
        // The columns are set after the items here and before them in the other tests, so the
        // layout has to follow in either order.
        group.SetColumns(3);
        group.show();
        for (int i = 0; i < 3; ++i) {
            const QRect place = group.Button(i)->geometry();
            QVERIFY(group.rect().contains(place));
            // Ten pixels come off the width before the division: 263 / 3 is 87, with the remainder
            // dropped.
            QCOMPARE(place.width(), (273 - 10) / 3);
            if (i > 0) {
                QCOMPARE(place.top(), group.Button(0)->geometry().top());
                // right() is the last pixel inside a QRect, so buttons edge to edge pass: one at 5
                // with width 87 ends at 91 and the next starts at 92.
                QVERIFY(place.left() >= group.Button(i - 1)->geometry().right());
            }
        }
        // The caption stays clear of the buttons.
        QVERIFY(group.Button(0)->geometry().top() >= QFontMetrics(group.font()).height());
    }

    void radioGroupArrowKeys()
    {
        TRadioGroup group;
        group.resize(377, 44);
        group.SetColumns(3);
        group.SetItems({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")});
        group.show();
        group.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&group));
        group.SetItemIndex(0);
        group.Button(0)->setFocus();
        QTest::keyClick(group.Button(0), Qt::Key_Right);
        QCOMPARE(group.ItemIndex(), 1);
        QTest::keyClick(group.Button(1), Qt::Key_Right);
        QCOMPARE(group.ItemIndex(), 2);
    }

    void checkListLaysOutEntriesInColumns()
    {
        TCheckListBox list;
        list.resize(905, 36);
        list.SetColumns(6);
        list.SetItemHeight(16);
        list.show();
        for (int i = 1; i <= 9; ++i)
            list.AddEntry(QString::number(i));
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Entries fill a column from top to bottom before the next one starts. With two rows,
        // entries 0 and 1 share the first column and entry 2 stands at the top of the second.
        const QRect first = list.visualItemRect(list.item(0));
        const QRect second = list.visualItemRect(list.item(1));
        const QRect third = list.visualItemRect(list.item(2));
        QCOMPARE(first.height(), 16);
        QCOMPARE(second.left(), first.left());
        QCOMPARE(second.top(), first.top() + 16);
        QCOMPARE(third.top(), first.top());
        // The column width is a share of the viewport, not of the whole list with its frame, and
        // is rounded down.
        QCOMPARE(third.left() - first.left(), list.viewport()->width() / 6);
        // Two rows of 16 fill the height: every entry is readable.
        QVERIFY(list.viewport()->rect().contains(second));
    }

    void checkListTogglesOnClickAndSpace()
    {
        TCheckListBox list;
        list.resize(905, 36);
        list.SetColumns(6);
        for (int i = 1; i <= 3; ++i)
            list.AddEntry(QString::number(i));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // visualItemRect() answers in viewport coordinates, so the clicks are sent to the
        // viewport. The centre of the entry lies away from its check box.
        const QPoint onText = list.visualItemRect(list.item(2)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onText);
        QVERIFY(list.Checked(2));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onText);
        QVERIFY(!list.Checked(2));
        // A double click is two clicks: it ends where it started.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onText);
        QVERIFY(!list.Checked(2));

        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        // Space acts on the current entry, so one is set first; the keys go to the list, not to
        // its viewport.
        list.setCurrentRow(0);
        QTest::keyClick(&list, Qt::Key_Space);
        QVERIFY(list.Checked(0));
        QVERIFY(!list.Checked(1));
        // The arrows move in the grid of two rows: right to the next column.
        QTest::keyClick(&list, Qt::Key_Right);
        // Three entries stand as 0 and 2 in the upper row and 1 below 0, so one step right from 0
        // skips entry 1.
        QCOMPARE(list.currentRow(), 2);
        QTest::keyClick(&list, Qt::Key_Right); // no column further right
        QCOMPARE(list.currentRow(), 2);
        QTest::keyClick(&list, Qt::Key_Left);
        QCOMPARE(list.currentRow(), 0);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentRow(), 1);
        QTest::keyClick(&list, Qt::Key_Space);
        QVERIFY(list.Checked(1));
    }
};

// The class is declared in a source file, so the generated moc code has to be included after it,
// in this same file.
PROGRAM_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"

// "Обзор ответов" and "Вернуться позже" in the testing window: the review's
// rows as a screen reader walks them, every jump from it, the marks in the
// item selector, the strip and the file beside the auto-save, and the
// questions of "Выход" that offer them.

#include "AnswerReview.h"
#include "ItemMarksFile.h"
#include "ProgramTest.h"
#include "ReviewWindow.h"
#include "ScriptedDialogs.h"
#include "TestFormDoubles.h"
#include "Zoom.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

using Kind = ScriptedDialogs::Kind;
using Reply = IDialogs::Reply;

// The leading carriage return is part of the compared text: the window joins this question
// straight onto the message that names the gap, with no separator of its own.
const QString ContinueQuestion = QStringLiteral("\rПродолжить тестирование?");
const QString AllAnswered = QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?");

// A place as one string lets a single QCOMPARE check three indexes and print all of them when it
// fails. The indexes count from zero, so the third item of the second test on the second tab is "1
// 1 2".
QString PlaceText(int group, int test, int item)
{
    return QStringLiteral("%1 %2 %3").arg(group).arg(test).arg(item);
}

// Every row of the model, depth first, as "indent + text".
QStringList AllRows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(), int depth = 0)
{
    QStringList rows;
    // Children are listed right after their parent, before its next sibling, so the result has the
    // order of a fully expanded tree. A model without rows gives an empty list.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex at = model.index(row, 0, parent);
        // Two spaces for each level: a tab's row has none, a test's row two and an item's row
        // four, which is how the expected rows are written.
        rows << QString(depth * 2, QLatin1Char(' ')) + at.data().toString();
        rows << AllRows(model, at, depth + 1);
    }
    return rows;
}

// Turns letters into review contents without a window or a person. {{"a", ""}, {"O"}} becomes two
// tabs: the first with a test of one answered item and a test without items, the second with one
// open, marked item.
TReviewContents Contents(const QList<QList<QString>>& tests)
{
    // One tab per entry; a test's items as letters: a answered, o open,
    // A answered and marked, O open and marked.
    TReviewContents contents;
    int number = 0;
    for (const QList<QString>& tab : tests) {
        TReviewGroup group{QStringLiteral("Вкладка %1").arg(++number), {}};
        // Test numbers start again on each tab, so two tabs can both have a "Тест 1"; the tests
        // are told apart by their place, not by their name.
        int testNumber = 0;
        for (const QString& items : tab) {
            TReviewTest test{QStringLiteral("Тест %1").arg(++testNumber), {}};
            // The letter gives the answer and its case gives the mark: "A" becomes {true, true},
            // "o" becomes {false, false}. A letter other than a counts as open.
            for (const QChar c : items)
                test.Items.append({c.toLower() == QLatin1Char('a'), c.isUpper()});
            group.Tests.append(test);
        }
        contents.append(group);
    }
    return contents;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every case
// starts from the fixture's SetUp, also the ones that use the model alone. The helpers act through
// the window's own controls, found by object name, and read results from the person's records, the
// selectors and the review's model.
class ReviewTest : public QObject, protected TestFormFixture
{
    Q_OBJECT

private:
    // Building comes first because it makes the tabs and frames that the window then shows. The
    // pending events are handled before a test sends its input, so that showing and layout are
    // done when the first click or key arrives.
    void buildAndShow()
    {
        form->BuildForPerson(person.get());
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
    }
    // The cast is not checked at run time, so this helper holds only while the fixture's own frame
    // factory is in use. A test that sets another factory has to cast to that factory's type
    // instead.
    FakeFrame* frameOf(int group, int test) const
    {
        return static_cast<FakeFrame*>(battery->Groups[group]->Tests[test]->Frame);
    }
    QString place() const
    {
        return PlaceText(form->currentGroup(), form->currentTest(), form->currentItem());
    }
    // Types an answer on an item and moves on, so that it is stored.
    void answer(int group, int test, int item)
    {
        // The item has to be on screen before the text is set, since a move stores the visible
        // text under the item shown.
        form->Navigate(group, test, item);
        frameOf(group, test)->AnswerEdit->setText(QStringLiteral("1"));
        // A move to the place already shown still stores the screen first, so the answer reaches
        // the record and the window stays on this item.
        form->Navigate(group, test, item);
    }
    // The list names the places to leave open as {group, test, item}. The items are visited in
    // catalogue order and the window is left on the last one answered, so a test that cares about
    // the place navigates again afterwards.
    void answerAllExcept(const QList<QList<int>>& open)
    {
        // The fixture's position has three tabs; the counts of tests and items are read from it.
        for (int g = 0; g < 3; ++g) {
            for (int t = 0; t < static_cast<int>(battery->Groups[g]->Tests.size()); ++t) {
                for (int i = 0; i < battery->Groups[g]->Tests[t]->Items.size(); ++i) {
                    if (!open.contains(QList<int>{g, t, i}))
                        answer(g, t, i);
                }
            }
        }
    }
    // Each tab page has its own box under the same object name, so the search has to begin at the
    // page. A search from the window could return another tab's box.
    QCheckBox* returnLater(int group) const
    {
        return tabs()->widget(group)->findChild<QCheckBox*>(QStringLiteral("ReturnLaterBox"));
    }
    // The item selector is likewise repeated on each tab, and is looked up inside the page of the
    // tab asked for.
    QComboBox* itemList(int group) const
    {
        return tabs()->widget(group)->findChild<QComboBox*>(QStringLiteral("ItemSelector"));
    }
    // The window has no review until one is first opened, so the result is null before that and
    // tests check it before use.
    QTreeView* reviewTree() const { return form->review() ? form->review()->tree() : nullptr; }
    // The rows as the keyboard walks them from the top: what a screen
    // reader reads, one row at a time.
    QStringList walkWithDownKey() const
    {
        QTreeView* tree = reviewTree();
        QStringList read;
        // The walk starts at the top row, whatever row the review opened on.
        tree->setCurrentIndex(tree->model()->index(0, 0));
        QModelIndex last;
        // Down on the last row leaves the current row unchanged, and that ends the loop. The
        // keyboard passes over the children of a collapsed row, so a complete list also shows that
        // the tree is expanded.
        while (tree->currentIndex() != last) {
            last = tree->currentIndex();
            // The accessible text is read instead of the display text, because it is what
            // assistive tools are given for the row.
            read << last.data(Qt::AccessibleTextRole).toString();
            QTest::keyClick(tree, Qt::Key_Down);
        }
        return read;
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // --- The review's rows, without a window ---------------------------

    void rowTexts_data()
    {
        QTest::addColumn<QList<QList<QString>>>("tests");
        QTest::addColumn<QStringList>("rows");

        // The counts of a tab are the sums over its tests, and the part about marks is left out
        // while nothing is marked.
        QTest::newRow("nothing answered")
            << QList<QList<QString>>{{"oo"}}
            << QStringList{"Вкладка 1: отвечено 0 из 2", "  Тест 1: отвечено 0 из 2",
                           "    Задание 1, нет ответа", "    Задание 2, нет ответа"};
        // "aA" has two answers and one mark, "oO" no answer and one mark, so the tab's row reads 2
        // of 4 answered with 2 marked. Each item's row names its answer first and its mark after
        // it.
        QTest::newRow("every state") << QList<QList<QString>>{{"aA", "oO"}}
                                     << QStringList{"Вкладка 1: отвечено 2 из 4, отмечено 2",
                                                    "  Тест 1: отвечено 2 из 2, отмечено 1",
                                                    "    Задание 1, есть ответ",
                                                    "    Задание 2, есть ответ, отмечено",
                                                    "  Тест 2: отвечено 0 из 2, отмечено 1",
                                                    "    Задание 1, нет ответа",
                                                    "    Задание 2, нет ответа, отмечено"};
        // A test without items keeps its own row, "0 из 0", has no rows below it and adds nothing
        // to the counts of its tab.
        QTest::newRow("two tabs, a test without items")
            << QList<QList<QString>>{{"a", ""}, {"O"}}
            << QStringList{"Вкладка 1: отвечено 1 из 1",
                           "  Тест 1: отвечено 1 из 1",
                           "    Задание 1, есть ответ",
                           "  Тест 2: отвечено 0 из 0",
                           "Вкладка 2: отвечено 0 из 1, отмечено 1",
                           "  Тест 1: отвечено 0 из 1, отмечено 1",
                           "    Задание 1, нет ответа, отмечено"};
    }
    void rowTexts()
    {
        QFETCH(QList<QList<QString>>, tests);
        QFETCH(QStringList, rows);
        TAnswerReviewModel model;
        model.SetContents(Contents(tests));
        QCOMPARE(AllRows(model), rows);
    }

    // Checks that places and model indexes translate into each other both ways, and that new
    // contents of the same shape update the rows in place.
    void placesAndRowsAgree()
    {
        TAnswerReviewModel model;
        model.SetContents(Contents({{"ao", "o"}, {"aaa"}}));
        // -1 stands for "not this deep": {0, -1, -1} is a tab's row, {0, 1, -1} a test's row and
        // {0, 0, 1} an item's row.
        for (const TReviewPlace place :
             {TReviewPlace{0, -1, -1}, TReviewPlace{0, 1, -1}, TReviewPlace{0, 0, 1}, TReviewPlace{1, 0, 2},
              TReviewPlace{1, -1, -1}}) {
            const QModelIndex row = model.IndexOf(place);
            QVERIFY(row.isValid());
            QCOMPARE(model.PlaceAt(row), place);
            // The parent is the same place with its deepest index removed. Item {0, 0, 1} hangs
            // under {0, 0, -1}, test {0, 1, -1} under {0, -1, -1}, and a tab has the invalid index
            // as its parent.
            QCOMPARE(model.parent(row),
                     place.Test < 0 ? QModelIndex()
                                    : model.IndexOf({place.Group, place.Item < 0 ? -1 : place.Test, -1}));
        }
        // The contents have tabs 0 and 1, and the first test "ao" has items 0 and 1, so both
        // places lie one past the end and have no row.
        QVERIFY(!model.IndexOf({2, -1, -1}).isValid());
        QVERIFY(!model.IndexOf({0, 0, 2}).isValid());
        // Lower-case letters alone mean that nothing is marked, and then there is no first marked
        // place to return.
        QVERIFY(!model.FirstMarked());

        // New states of the same items: rows stay, their texts change.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Both spies are attached after the first SetContents, so that call is not in their
        // counts.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The numbers of tabs, tests and items are the same as before; only two marks are new. A
        // reset here would cost an open tree view its current row and its expanded rows.
        model.SetContents(Contents({{"ao", "O"}, {"aaA"}}));
        QCOMPARE(reset.count(), 0);
        QVERIFY(changed.count() > 0);
        QCOMPARE(model.index(0, 0, model.IndexOf({0, 1, -1})).data().toString(),
                 QStringLiteral("Задание 1, нет ответа, отмечено"));
        // Both {0, 1, 0} and {1, 0, 2} are marked, and the earlier one in catalogue order is
        // returned. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        QCOMPARE(model.FirstMarked(), (TReviewPlace{0, 1, 0}));
        // Other items: the rows are made afresh.
        model.SetContents(Contents({{"a"}}));
        // One tab with one item is another shape, so the model resets. The count is 1 because the
        // update before it was made without a reset.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(model.IndexOf({0, 0, -1})), 1);
    }

    // --- The review in the testing window --------------------------------

    void reviewShowsEveryTabTestAndItem()
    {
        // Three stored answers, one mark and one answer that is only on screen are prepared, so
        // that the rows differ from tab to tab and a count put on the wrong row shows up.
        buildAndShow();
        answer(0, 0, 1);
        answer(1, 1, 0);
        answer(1, 1, 2);
        // The box marks the item on screen, so the window has to stand on the third item of "Тест
        // Б" before the click.
        form->Navigate(1, 1, 2);
        QTest::mouseClick(returnLater(1), Qt::LeftButton);
        form->Navigate(2, 0, 0);
        // An answer typed but not yet stored counts once the review opens.
        frameOf(2, 0)->AnswerEdit->setText(QStringLiteral("2"));
        QTest::mouseClick(child<QPushButton>("ReviewButton"), Qt::LeftButton);

        QTreeView* tree = reviewTree();
        // The rest of the test uses the tree through this pointer, so a review that did not open
        // ends the test here.
        QVERIFY(tree);
        QVERIFY(form->review()->isVisible());
        QCOMPARE(form->review()->focusWidget(), tree);
        // The review opens on the row of the place the person came from, here {2, 0, 0}, and that
        // row already counts the answer just typed.
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("Задание 1, есть ответ"));
        // Eighteen rows: 3 tabs, 5 tests and 10 items. The tab "Качества" sums its tests: 0 + 2 +
        // 0 answered of 2 + 3 + 1 items, with the one mark made in "Тест Б".
        const QStringList expected = {
            "Знания: отвечено 1 из 2",
            "Профессиональные знания: отвечено 1 из 2",
            "Задание 1, нет ответа",
            "Задание 2, есть ответ",
            "Качества: отвечено 2 из 6, отмечено 1",
            "Тест А: отвечено 0 из 2",
            "Задание 1, нет ответа",
            "Задание 2, нет ответа",
            "Тест Б: отвечено 2 из 3, отмечено 1",
            "Задание 1, есть ответ",
            "Задание 2, нет ответа",
            "Задание 3, есть ответ, отмечено",
            "Тест В: отвечено 0 из 1",
            "Задание 1, нет ответа",
            "Оценка: отвечено 1 из 2",
            "Самооценка: отвечено 1 из 2",
            "Задание 1, есть ответ",
            "Задание 2, нет ответа",
        };
        QCOMPARE(walkWithDownKey(), expected);

        // A tree that a screen reader reads as one: its rows are its items,
        // each spoken by its whole text.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(tree);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Tree);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Обзор ответов"));
        QCOMPARE(form->review()->windowTitle(), QStringLiteral("Обзор ответов"));

        // Esc closes it where the person was.
        QTest::keyClick(tree, Qt::Key_Escape);
        QVERIFY(!form->review()->isVisible());
        QCOMPARE(place(), PlaceText(2, 0, 0));
    }

    // Opens the review with F3, changes the testing window beside it and expects the open rows to
    // follow, then leaves and expects both windows to go.
    void reviewFollowsTheTestingWhileOpen()
    {
        QTemporaryDir folder;
        // The marks file is written beside the auto-save, so the auto-save gets a folder that
        // exists. In a folder that does not, the failed write would bring an error box of its own.
        host->path = folder.filePath(QStringLiteral("Evaluation.tmp"));
        buildAndShow();
        QTest::keyClick(frameOf(0, 0)->AnswerEdit, Qt::Key_F3);
        QVERIFY(form->review() && form->review()->isVisible());
        // This index is kept while the contents change. It stays usable because new states of the
        // same items do not reset the model, which placesAndRowsAgree checks.
        const QModelIndex first = form->review()->model().IndexOf({0, 0, 0});
        QCOMPARE(first.data().toString(), QStringLiteral("Задание 1, нет ответа"));
        // The review stays open beside the testing window: the person
        // answers and marks, and it shows so.
        form->activateWindow();
        // The testing window has to be active again before F4 is sent, since window shortcuts
        // answer only in the active window.
        QCoreApplication::processEvents();
        answer(0, 0, 0);
        QTest::keyClick(frameOf(0, 0)->AnswerEdit, Qt::Key_F4);
        QCOMPARE(first.data().toString(), QStringLiteral("Задание 1, есть ответ, отмечено"));
        // Leaving the testing window closes it.
        dialogs->answerNo();
        QTest::mouseClick(child<QPushButton>("OKButton"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->review()->isVisible());
    }

    // The review's text follows the zoom of the question frames, also when
    // it changes while the review is open, and its keys work there too.
    void reviewFollowsTheZoom()
    {
        // The zoom is shared by the whole process. The guard puts it back also when a failed check
        // returns early, so that later tests see the design sizes.
        auto restore = qScopeGuard([] { WindowZoom().Reset(); });
        WindowZoom().Reset();
        buildAndShow();
        QTest::mouseClick(child<QPushButton>("ReviewButton"), Qt::LeftButton);
        QTreeView* tree = reviewTree();
        const int design = tree->font().pixelSize();
        QCOMPARE(design, 13);
        const QSize designSize = form->review()->size();
        WindowZoom().SetPercent(150);
        // Integer arithmetic: 13 * 3 / 2 is 39 / 2, which gives 19 pixels at 150 percent.
        QCOMPARE(tree->font().pixelSize(), design * 3 / 2);
        // The larger text may widen the review but must not shrink it, and the window with its
        // frame has to stay within the usable area of the screen.
        QVERIFY(form->review()->width() >= designSize.width());
        QVERIFY(form->screen()->availableGeometry().contains(form->review()->frameGeometry()));
        // Ctrl+0 is sent to the review and not to the testing window, so the review has to be the
        // active one for its shortcut to be found.
        form->review()->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(tree, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(WindowZoom().Percent(), 100);
        QCOMPARE(tree->font().pixelSize(), design);
    }

    // Enter and a double-click on any row go to its place: an item's row to
    // that item, a test's to its first item, a tab's to its first test.
    void aRowGoesToItsPlace_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("test");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("target");

        // The item counts of the fixture's tests, tab by tab. They yield 3 rows for tabs, 5 for
        // tests and 10 for items, so each row of the review is tried once.
        const QList<QList<int>> tests = {{2}, {2, 3, 1}, {2}};
        for (int g = 0; g < tests.size(); ++g) {
            // A tab's row has no test or item of its own, hence -1 twice, and its target is the
            // first item of the tab's first test.
            QTest::addRow("tab %d", g) << g << -1 << -1 << PlaceText(g, 0, 0);
            for (int t = 0; t < tests[g].size(); ++t) {
                QTest::addRow("tab %d, test %d", g, t) << g << t << -1 << PlaceText(g, t, 0);
                for (int i = 0; i < tests[g][t]; ++i)
                    QTest::addRow("tab %d, test %d, item %d", g, t, i) << g << t << i << PlaceText(g, t, i);
            }
        }
    }
    void aRowGoesToItsPlace()
    {
        QFETCH(int, group);
        QFETCH(int, test);
        QFETCH(int, item);
        QFETCH(QString, target);
        buildAndShow();

        // Enter is tried in the first round and the double-click in the second, in the same
        // window. The second round therefore also shows that the review can be opened again after
        // a jump closed it.
        for (const bool doubleClick : {false, true}) {
            // From a place elsewhere: the last item, or the first.
            form->Navigate(doubleClick ? 0 : 2, 0, doubleClick ? 0 : 1);
            // A text that is set but not stored: it should reach the record when the review opens,
            // before the jump changes the place.
            frameOf(form->currentGroup(), form->currentTest())->AnswerEdit->setText(QStringLiteral("7"));
            const int fromGroup = form->currentGroup();
            const int fromItem = form->currentItem();
            QTest::mouseClick(child<QPushButton>("ReviewButton"), Qt::LeftButton);
            QTreeView* tree = reviewTree();
            const QModelIndex row = form->review()->model().IndexOf({group, test, item});
            QVERIFY(row.isValid());
            // A row outside the visible part of the tree has no usable rectangle, so it is
            // scrolled into view before its centre is taken for the click.
            tree->scrollTo(row);
            tree->setCurrentIndex(row);
            if (doubleClick) {
                const QPoint at = tree->visualRect(row).center();
                // A click alone only chooses the row.
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
                // After the single click the row is current but the window has not moved; the jump
                // belongs to the double-click that follows.
                QVERIFY(form->review()->isVisible());
                QCOMPARE(tree->currentIndex(), row);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::keyClick(tree, Qt::Key_Return);
            }
            QCOMPARE(place(), target);
            QVERIFY(!form->review()->isVisible());
            // The answer on screen when the review opened was stored.
            QCOMPARE(frameOf(fromGroup, 0)->Artifact->Answers[fromItem], QStringLiteral("7"));
            // The item selector of the tab reached has to stand on the item shown. For the rows of
            // tabs and tests that is entry 0.
            QCOMPARE(itemList(form->currentGroup())->currentIndex(), form->currentItem());
        }
    }

    // --- "Вернуться позже" ---------------------------------------------

    void returnLaterMarksTheItemShown()
    {
        // Follows one mark through everything that shows it: the box, the count label, the
        // selector's accessible text and icon, and the person's own list of marks.
        buildAndShow();
        auto* count = child<QLabel>("MarkedCountLabel");
        QCOMPARE(count->text(), QStringLiteral("Отмечено: 0"));
        form->Navigate(1, 1, 1);
        QCheckBox* box = returnLater(1);
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Вернуться позже"));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QCOMPARE(count->text(), QStringLiteral("Отмечено: 1"));
        QComboBox* items = itemList(1);
        // Entry 1 is the item with number 2: entries count from zero, the spoken numbers from one.
        QCOMPARE(items->itemData(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 2, нет ответа, отмечено"));
        QCOMPARE(items->itemData(0, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 1, нет ответа"));
        // The rendered pixels are compared, so this fails if the mark were only spoken and not
        // drawn.
        QVERIFY(items->itemIcon(1).pixmap(12, 12).toImage() != items->itemIcon(0).pixmap(12, 12).toImage());

        // The box shows the item's own mark as the person moves, and the
        // selector keeps the mark when the test is shown again.
        form->Navigate(1, 1, 2);
        // The box is one control for the whole tab, so its state has to be set afresh at each
        // move. Item 3 was never marked.
        QVERIFY(!box->isChecked());
        form->Navigate(0, 0, 0);
        form->Navigate(1, 1, 1);
        QVERIFY(box->isChecked());
        QCOMPARE(items->itemData(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 2, нет ответа, отмечено"));

        // The key marks and unmarks the item shown wherever the focus is.
        form->Navigate(2, 0, 1);
        // The key is sent to the answer field, which has the focus while a person types, and it
        // must still reach the window.
        QTest::keyClick(frameOf(2, 0)->AnswerEdit, Qt::Key_F4);
        QVERIFY(returnLater(2)->isChecked());
        QCOMPARE(count->text(), QStringLiteral("Отмечено: 2"));
        frameOf(2, 0)->AnswerEdit->setText(QStringLiteral("1"));
        // Moving to the same place stores the new answer, and the selector's text then has to show
        // both the answer and the mark.
        form->Navigate(2, 0, 1);
        QCOMPARE(itemList(2)->itemData(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 2, есть ответ, отмечено"));
        QTest::keyClick(frameOf(2, 0)->AnswerEdit, Qt::Key_F4);
        QVERIFY(!returnLater(2)->isChecked());
        QCOMPARE(count->text(), QStringLiteral("Отмечено: 1"));
        QCOMPARE(itemList(2)->itemData(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задание 2, есть ответ"));
        // The mark on the last tab was taken away again, which leaves the one made first. It is
        // kept under the test's code and the item's index from zero, so "Задание 2" of "Тест Б" is
        // "B" with 1.
        QCOMPARE(person->ReturnLater.Count(), 1);
        QVERIFY(person->ReturnLater.IsMarked(QStringLiteral("B"), 1));

        // The keys are named in the window's list of keys.
        const QString help = form->accessibleDescription();
        QVERIFY(help.contains(QStringLiteral("F3 — обзор")));
        QVERIFY(help.contains(QStringLiteral("F4 — отметка")));
    }

    // Marks two items, reads the file they are written to, unmarks both and expects the file to be
    // gone. Ends with a build that has to drop marks that fit no item.
    void marksGoBesideTheAutoSave()
    {
        QTemporaryDir folder;
        host->path = folder.filePath(QStringLiteral("Evaluation.tmp"));
        // The marks file has the folder and base name of the auto-save and an extension of its
        // own.
        const QString marks = folder.filePath(QStringLiteral("Evaluation.marks"));
        buildAndShow();
        form->Navigate(1, 2, 0);
        QTest::mouseClick(returnLater(1), Qt::LeftButton);
        form->Navigate(0, 0, 1);
        QTest::mouseClick(returnLater(0), Qt::LeftButton);
        // A mark is a change worth writing soon, as a changed answer is.
        form->FlushPendingAutoSave();
        // The write is finished by a worker, so the file may be read only after this wait.
        form->WaitForAutoSave();
        // The two marks are written together by one auto-save, not by one each.
        QCOMPARE(host->calls.filter(QStringLiteral("AutoSaveContents")).size(), 1);
        QFile file(marks);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After the heading, each line holds a test's code, a tab and the item's number counted
        // from one: index 0 of "C" is written as 1 and index 1 of "Professional" as 2.
        QCOMPARE(file.readAll(), QByteArray("attestation-marks 1\nC\t1\nProfessional\t2\n"));
        file.close();
        // The last mark taken away: no file, the same as no marks.
        QTest::mouseClick(returnLater(0), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("NextButton"), Qt::LeftButton);
        form->Navigate(1, 2, 0);
        QTest::mouseClick(returnLater(1), Qt::LeftButton);
        // The regular tick takes along the change that was waiting, so the two unmarkings add one
        // write and the total is 2.
        form->AutoSaveTimerTimer();
        form->WaitForAutoSave();
        QVERIFY(!QFile::exists(marks));
        QCOMPARE(host->calls.filter(QStringLiteral("AutoSaveContents")).size(), 2);

        // A build for a person with marks of an older file keeps those of
        // its own items only.
        person->ReturnLater.SetMarked(QStringLiteral("A"), 1, true);
        // Test "A" has two items. Index 1 exists and its mark stays; index 7 lies past the end and
        // its mark is dropped by the build, as is the one for a test the position does not have.
        person->ReturnLater.SetMarked(QStringLiteral("A"), 7, true);
        person->ReturnLater.SetMarked(QStringLiteral("Unknown"), 0, true);
        form->BuildForPerson(person.get());
        QCOMPARE(person->ReturnLater.Count(), 1);
        QCOMPARE(child<QLabel>("MarkedCountLabel")->text(), QStringLiteral("Отмечено: 1"));
    }

    // A marks file that cannot be written is reported once for a run of
    // failures, and written again at the next auto-save once it can be.
    void aFailedMarksWriteIsReportedOnce()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("gone"));
        // The folder is deliberately not created yet, so opening the marks file for writing has to
        // fail.
        host->path = missing + QStringLiteral("/Evaluation.tmp");
        buildAndShow();
        form->Navigate(0, 0, 0);
        QTest::mouseClick(returnLater(0), Qt::LeftButton);
        form->AutoSaveTimerTimer();
        form->WaitForAutoSave();
        const QStringList errors = dialogs->texts(Kind::Error);
        QCOMPARE(errors.size(), 1);
        // The error has to name the marks file, so that it is not taken for a failure of the
        // auto-save itself.
        QVERIFY2(errors[0].contains(QStringLiteral("Evaluation.marks")), qPrintable(errors[0]));
        form->AutoSaveTimerTimer();
        form->WaitForAutoSave();
        QCOMPARE(dialogs->texts(Kind::Error), errors);

        // With the folder in place the next tick succeeds although no mark has changed since, so
        // the failed write was still remembered as due.
        QVERIFY(QDir().mkpath(missing));
        form->AutoSaveTimerTimer();
        form->WaitForAutoSave();
        QCOMPARE(dialogs->texts(Kind::Error), errors);
        QFile file(missing + QStringLiteral("/Evaluation.marks"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The one mark, index 0 of "Professional", is written with the number 1.
        QCOMPARE(file.readAll(), QByteArray("attestation-marks 1\nProfessional\t1\n"));
    }

    // --- "Выход" -----------------------------------------------------------

    void leavingWithUnansweredItemsOffersTheReview_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("reviewOpen");
        QTest::addColumn<QString>("placeAfter");
        // Three ways to answer the same question. "Да" goes straight to the gap, the third button
        // opens the review with that gap chosen but keeps the place, and "Нет" hides the window
        // without moving.
        QTest::newRow("Да: the first unanswered item")
            << int(Reply::Yes) << true << false << PlaceText(1, 1, 1);
        QTest::newRow("Обзор ответов: the review on it, the place kept")
            << int(Reply::Other) << true << true << PlaceText(0, 0, 0);
        QTest::newRow("Нет: leaves") << int(Reply::No) << false << false << PlaceText(0, 0, 0);
    }
    void leavingWithUnansweredItemsOffersTheReview()
    {
        QFETCH(int, reply);
        QFETCH(bool, stays);
        QFETCH(bool, reviewOpen);
        QFETCH(QString, placeAfter);
        buildAndShow();
        // Two gaps are left so that the question has to choose. {1, 1, 1} comes first in catalogue
        // order and is the one named.
        answerAllExcept({{1, 1, 1}, {2, 0, 0}});
        form->Navigate(0, 0, 0);
        // Exactly one reply is lined up, since exactly one question is expected in all three
        // cases.
        if (reply == int(Reply::Yes))
            dialogs->answerYes();
        else if (reply == int(Reply::No))
            dialogs->answerNo();
        else
            dialogs->answerOther();
        QTest::mouseClick(child<QPushButton>("OKButton"), Qt::LeftButton);

        const QList<ScriptedDialogs::Shown>& shown = dialogs->shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, Kind::Question);
        // Item index 1 is named to the person as number 2.
        QCOMPARE(shown[0].text,
                 QStringLiteral("Необходимо ответить на все вопросы!\rВы не ответили на вопрос №2 "
                                "теста \"Тест Б\"") +
                     ContinueQuestion);
        QCOMPARE(dialogs->otherButtons, QStringList{QStringLiteral("Обзор ответов")});
        QCOMPARE(form->isVisible(), stays);
        QCOMPARE(place(), placeAfter);
        // The review is made when it is first needed, so in the rows that never open it the
        // pointer may be null and is tested first.
        QCOMPARE(form->review() != nullptr && form->review()->isVisible(), reviewOpen);
        if (reviewOpen) {
            // The review opens on the gap and not on the place of the person, which is still {0,
            // 0, 0}.
            QCOMPARE(form->review()->model().PlaceAt(reviewTree()->currentIndex()), (TReviewPlace{1, 1, 1}));
            // Enter there goes to it.
            QTest::keyClick(reviewTree(), Qt::Key_Return);
            QCOMPARE(place(), PlaceText(1, 1, 1));
        }
    }

    void leavingWithMarksAsksToGoBackFirst_data()
    {
        QTest::addColumn<bool>("goBack");
        QTest::newRow("Да") << true;
        QTest::newRow("Нет") << false;
    }
    void leavingWithMarksAsksToGoBackFirst()
    {
        QFETCH(bool, goBack);
        QTemporaryDir folder;
        // Leaving writes the marks beside the auto-save; a folder that exists keeps a write error
        // out of the list of dialogs compared below.
        host->path = folder.filePath(QStringLiteral("Evaluation.tmp"));
        buildAndShow();
        answerAllExcept({});
        // The later item is marked first. Going back must lead to {1, 0, 1}, the first mark in
        // catalogue order, and not to the mark made first.
        form->Navigate(2, 0, 1);
        QTest::mouseClick(returnLater(2), Qt::LeftButton);
        form->Navigate(1, 0, 1);
        QTest::mouseClick(returnLater(1), Qt::LeftButton);
        form->Navigate(0, 0, 0);
        if (goBack) {
            dialogs->answerYes();
        } else {
            // Two refusals: the first declines to go back to the marked items, the second declines
            // to save the answers.
            dialogs->answerNo();
            dialogs->answerNo();
        }
        QTest::mouseClick(child<QPushButton>("OKButton"), Qt::LeftButton);

        const QString question = QStringLiteral("Вы ответили на все вопросы.\rЗадания, отмеченные "
                                                "\"Вернуться позже\": 2.\rВернуться к ним?");
        // Going back ends the exchange after one question. Otherwise the usual question about
        // saving follows, in this order.
        QCOMPARE(dialogs->texts(), goBack ? QStringList{question} : (QStringList{question, AllAnswered}));
        QCOMPARE(form->isVisible(), goBack);
        if (goBack)
            QCOMPARE(place(), PlaceText(1, 0, 1));
        // Neither path may save: one returns to the testing, the other leaves without saving.
        QVERIFY(!host->calls.contains(QStringLiteral("SaveAnswers")));
        QVERIFY(dialogs->allAnswersUsed());
    }

    // Guards the plain way out: with all items answered and none marked, a single "Да" has to be
    // enough to reach the save.
    void withoutMarksNothingNewIsAsked()
    {
        buildAndShow();
        answerAllExcept({});
        dialogs->answerYes();
        QTest::mouseClick(child<QPushButton>("OKButton"), Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList{AllAnswered});
        QVERIFY(host->calls.contains(QStringLiteral("SaveAnswers")));
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the moc output has to be included
// below it; without it the test slots would not link.
PROGRAM_TEST_MAIN(ReviewTest)
#include "tst_review.moc"

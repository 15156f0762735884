/*
 * Drives the testing window as a user does, with clicks and keys on its real controls, while
 * scripted dialogs and a recording host stand in for message boxes, files and the main window.
 * Most cases build the window for a person, go to a place, take a mark in the shared event log and
 * compare the Store and Show entries added after it. An answer lives in two places, the frame on
 * screen and the person's record, and a move copies the first into the second; many cases depend
 * on that order. Later cases cover auto-save, shortcuts, rebuilding and stopped builds.
 */
#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "TestFormDoubles.h"
#include "WindowLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {

using Kind = ScriptedDialogs::Kind;

// Item index 1 of test index 1 on tab index 1, named to the person by the number 2 and the test's
// caption. The same text is used with and without the question that follows it.
const QString UnansweredB2 =
    QStringLiteral("Необходимо ответить на все вопросы!\rВы не ответили на вопрос №2 "
                   "теста \"Тест Б\"");
const QString ContinueQuestion = QStringLiteral("\rПродолжить тестирование?");
const QString AllAnswered = QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?");

// A place by its indexes in the position, all counted from zero. It is used for targets of moves
// and for lists of items to leave unanswered.
struct PlaceRow
{
    int group;
    int test;
    int item;
};

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it and opened
// again after it. It lets lists of places be columns of test data.
Q_DECLARE_METATYPE(PlaceRow)

namespace {

// Joins the indexes into one string, so that a failed comparison shows the whole place. A window
// that stands nowhere gives "-1 -1 -1".
QString PlaceText(int group, int test, int item)
{
    return QStringLiteral("%1 %2 %3").arg(group).arg(test).arg(item);
}

// Each call makes a new pixmap and with it an icon with its own cache key, which is what the icon
// tests compare.
QIcon SolidIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

// Each case gets a fresh fixture through init() and cleanup(). The helpers before the slots find
// controls, act on them or read records; when a check inside a helper fails, it returns from the
// helper only, so a test that goes on in a loop has to ask for the failure itself.
class TestFormTest : public QObject, protected TestFormFixture
{
    Q_OBJECT

    QPushButton* nextButton() const { return child<QPushButton>("NextButton"); }
    // The button is named OKButton in the window but carries the text "Выход"; it is the way out
    // of the testing.
    QPushButton* exitButton() const { return child<QPushButton>("OKButton"); }
    QLabel* lamp() const { return child<QLabel>("HintImage"); }
    QTimer* autoSaveTimer() const { return child<QTimer>("AutoSaveTimer"); }

    // The position owns the test; the pointer stays good while the position does.
    TTest* test(int group, int index) const { return battery->Groups[group]->Tests[index].get(); }
    FakeFrame* frameOf(int group, int index) const
    {
        // The cast is checked: with the option frames some tests install, this gives null, and
        // those tests cast to OptionFrame themselves.
        return dynamic_cast<FakeFrame*>(test(group, index)->Frame);
    }
    // Needs a window that stands somewhere. After a stopped build or DestroyBuild the current
    // indexes are -1 and must not be used to look up a test.
    FakeFrame* shownFrame() const { return frameOf(form->currentGroup(), form->currentTest()); }
    // Returns the record's own list, so writing through it changes the stored answers behind the
    // frame's back. The item on screen keeps its old text until it is shown again, and the next
    // move would store that old text over the change.
    QStringList& answersOf(int group, int index) const
    {
        return test(group, index)->Frame->Artifact->Answers;
    }
    QString place() const
    {
        return PlaceText(form->currentGroup(), form->currentTest(), form->currentItem());
    }
    // The controls of a tab, found by name as a user finds them by sight.
    template <typename T> T* onTab(int group, const char* name) const
    {
        // The tabs repeat the same object names, so the search is limited to one page. A tab index
        // without a page gives null.
        QWidget* page = tabs()->widget(group);
        return page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    QWidget* testSelector(int group) const { return onTab<QWidget>(group, "TestSelector"); }
    // Null on a tab with a single test, whose "TestSelector" is a label and not a list. Callers
    // use that to tell the two kinds of tab apart.
    QComboBox* testList(int group) const { return qobject_cast<QComboBox*>(testSelector(group)); }
    QComboBox* itemList(int group) const { return onTab<QComboBox>(group, "ItemSelector"); }

    // What the user does.
    void typeAnswer(const QString& text) const
    {
        QLineEdit* edit = shownFrame()->AnswerEdit;
        // The selection makes the first key replace the old text. An empty string sends no keys at
        // all and so leaves the text as it was.
        edit->selectAll();
        // keyClicks takes Latin-1 only; these are the key events of a
        // Russian keyboard layout.
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(letter.toUpper().unicode()), QString(letter),
                                Qt::NoModifier);
    }
    void clickTab(int index) const
    {
        // The click goes to the middle of the tab on the bar, so that it takes the same path as a
        // user's click, unlike a change of the current index by code.
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // The click that opens the list, then a click on the entry.
    static void pickWithMouse(QComboBox* list, int index)
    {
        // The list has to be open before the entry's rectangle is asked for, since the view is
        // laid out and shown with the popup.
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(index, 0)).center());
    }
    // F4 opens the list; arrows move to the entry; Enter takes it.
    static void pickWithKeyboard(QComboBox* list, int index)
    {
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView* view = list->view();
        // Home puts the highlight on entry 0 whatever entry was current, so the number of Down
        // keys equals the index wanted.
        QTest::keyClick(view, Qt::Key_Home);
        for (int step = 0; step < index; ++step)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    }
    // The mark is the size of the log at an earlier moment; what comes back is what was recorded
    // since.
    QStringList newLogSince(int mark) const { return log.mid(mark); }
    QTimer* pendingAutoSave() const { return child<QTimer>("PendingAutoSaveTimer"); }
    QString progress(const char* name) const { return child<QLabel>(name)->text(); }
    QStringList entries(QComboBox* list) const
    {
        QStringList texts;
        for (int n = 0; n < list->count(); ++n)
            texts << list->itemText(n);
        return texts;
    }
    // Which entries of a list carry the answered mark.
    QList<bool> marks(QComboBox* list) const
    {
        QList<bool> answered;
        // The test looks at the end of the spoken text. An item that is also marked for later ends
        // in another word and would read as unanswered here, so this helper suits items without
        // such a mark.
        for (int n = 0; n < list->count(); ++n)
            answered << list->itemData(n, Qt::AccessibleTextRole)
                            .toString()
                            .endsWith(QStringLiteral("есть ответ"));
        return answered;
    }
    // A record as the reader leaves it from a file: its answers, surplus
    // ones included, before the window is built.
    void giveRecord(const QString& code, const QStringList& answers) const
    {
        // The number of items is passed as one byte, so a record holds at most 255 answers. The
        // record is handed over to the person, which owns it from then on.
        auto record = std::make_unique<TArtifact>(code, std::uint8_t(answers.size()));
        record->Answers = answers;
        person->AddArtifact(std::move(record));
    }

    void buildAndShow()
    {
        // Building does not show anything by itself. The events are handled after showing, so that
        // the window is laid out before it gets clicks and keys.
        form->BuildForPerson(person.get());
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
    }
    // Reaches group 1, test 1 ("Тест Б"), item 2 the way a user does.
    void goToB2()
    {
        // The order matters: the test list belongs to the second tab, and the item list holds the
        // items of the test chosen last.
        clickTab(1);
        pickWithMouse(testList(1), 1);
        pickWithMouse(itemList(1), 1);
        QCOMPARE(place(), PlaceText(1, 1, 1));
    }
    // Writes "1" into the records directly, without the window, and empties the places listed. It
    // is quick, but it does not refresh the frame on screen; a test that goes on from there shows
    // the item again or types into it.
    void fillAnswersExcept(const QList<PlaceRow>& empty)
    {
        for (int g = 0; g < int(battery->Groups.size()); ++g) {
            for (int t = 0; t < int(battery->Groups[g]->Tests.size()); ++t) {
                QStringList& answers = answersOf(g, t);
                // The test's own items; answers beyond them stay as they are.
                for (int i = 0; i < test(g, t)->Items.size(); ++i) {
                    // The place is left empty if it matches any entry of the list; the order of
                    // the entries does not matter.
                    bool leaveEmpty = false;
                    for (const PlaceRow& row : empty)
                        leaveEmpty = leaveEmpty || (row.group == g && row.test == t && row.item == i);
                    answers[i] = leaveEmpty ? QString() : QStringLiteral("1");
                }
            }
        }
    }

    // Everything the window shows for the current place.
    void verifyShownPlace(int g, int t, int i) const
    {
        // A failure here ends this helper but not its caller, so a caller with a loop checks
        // currentTestFailed() after the call.
        QCOMPARE(place(), PlaceText(g, t, i));
        QCOMPARE(tabs()->currentIndex(), g);
        QWidget* page = tabs()->widget(g);
        // Frames of all tabs are checked, so one left visible behind the current page is found
        // too.
        for (TTestFrame* frame : form->frames())
            QCOMPARE(frame->isVisible(), frame == test(g, t)->Frame);
        QCOMPARE(frameOf(g, t)->ShownItem, i);
        QVERIFY(page->isAncestorOf(frameOf(g, t)));
        // A tab with several tests has a list that must stand on the current one; a tab with one
        // test shows its caption in a label.
        if (QComboBox* list = testList(g)) {
            QCOMPARE(list->currentIndex(), t);
        } else {
            auto* caption = qobject_cast<QLabel*>(testSelector(g));
            QVERIFY(caption);
            QCOMPARE(caption->text(), test(g, t)->Caption);
        }
        QStringList numbers;
        // The expected entries are counted from the record, so this check fits records that hold
        // exactly as many answers as the test has items.
        for (int n = 1; n <= answersOf(g, t).size(); ++n)
            numbers << QString::number(n);
        QStringList entries;
        for (int n = 0; n < itemList(g)->count(); ++n)
            entries << itemList(g)->itemText(n);
        QCOMPARE(entries, numbers);
        QCOMPARE(itemList(g)->currentIndex(), i);
        // There is one lamp for the whole window. It moves to the page on show and takes the hint
        // of that tab, so its parent has to change with each change of tab.
        QCOMPARE(lamp()->parentWidget(), page);
        QCOMPARE(lamp()->pos(), QPoint(7, 5));
        QVERIFY(lamp()->isVisible());
        QCOMPARE(lamp()->toolTip(), DisplayText(battery->Groups[g]->Hint));
    }

private slots:
    void init() { SetUp(); }
    // The application's icon is kept outside the form and outlives the fixture, so it is cleared
    // here; otherwise an icon set by one test would be seen by the next.
    void cleanup()
    {
        TearDown();
        SetAppIcon(QIcon());
    }

    // The rectangles are the design at 1000 by 700, each relative to its parent. The two panels
    // fill the height, 666 + 34 = 700, and the tabs keep 5 pixels free on each side of Panel1:
    // 1000 - 10 = 990 and 666 - 10 = 656.
    void windowHasItsFixedComponents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        QTest::newRow("FormPanel") << "FormPanel"
                                   << "TestForm" << QRect(0, 0, 1000, 700) << "";
        QTest::newRow("Panel1") << "Panel1"
                                << "FormPanel" << QRect(0, 0, 1000, 666) << "";
        QTest::newRow("TestGroupsControl") << "TestGroupsControl"
                                           << "Panel1" << QRect(5, 5, 990, 656) << "";
        QTest::newRow("Panel2") << "Panel2"
                                << "FormPanel" << QRect(0, 666, 1000, 34) << "";
        QTest::newRow("OKButton") << "OKButton"
                                  << "Panel2" << QRect(515, 1, 110, 25) << "Выход";
        QTest::newRow("NextButton") << "NextButton"
                                    << "Panel2" << QRect(360, 1, 121, 25) << "Далее";
        // Before a build there is no tab page yet, and the lamp waits on Panel1.
        QTest::newRow("HintImage") << "HintImage"
                                   << "Panel1" << QRect(7, 5, 16, 27) << "";
    }
    void windowHasItsFixedComponents()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);

        QWidget* component = form->findChild<QWidget*>(name);
        QVERIFY(component);
        QCOMPARE(component->parentWidget()->objectName(), parent);
        QCOMPARE(component->geometry(), geometry);
        // The text column is compared for buttons alone; in the other rows it is empty and not
        // looked at.
        if (auto* button = qobject_cast<QPushButton*>(component))
            QCOMPARE(button->text(), text);
    }

    // Checks the window as constructed, before a build: fonts, colours, the default button, the
    // focus order, the timer and the lamp.
    void windowLooksAsDesigned()
    {
        QCOMPARE(form->objectName(), QString("TestForm"));
        QCOMPARE(form->windowTitle(), QString("Данные для проведения аттестации"));
        QCOMPARE(form->font().family(), QString("Tahoma"));
        QCOMPARE(form->font().pixelSize(), 13);
        QVERIFY(form->autoFillBackground());
        QCOMPARE(form->palette().color(QPalette::Window), CreamColour());
        QWidget* panel = child<QWidget>("FormPanel");
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        // The cream colour is the form's own. The panel on top has to keep the ordinary button
        // colour and not inherit the cream.
        QVERIFY(panel->palette().color(QPalette::Window) != CreamColour());
        QCOMPARE(child<QWidget>("Panel1")->palette().color(QPalette::Window),
                 panel->palette().color(QPalette::Window));

        QVERIFY(nextButton()->isDefault());
        QVERIFY(!exitButton()->isDefault());
        // The focus chain also holds widgets that Tab skips, so the loop passes over them until it
        // finds one that Tab can reach. It has to be "Далее", which closes the ring from the last
        // button to the next.
        QWidget* afterExit = exitButton()->nextInFocusChain();
        while (!(afterExit->focusPolicy() & Qt::TabFocus))
            afterExit = afterExit->nextInFocusChain();
        QCOMPARE(afterExit, nextButton());

        // The main window may be hidden while this one is open. Closing the last visible window
        // would otherwise be able to end the program.
        QVERIFY(!form->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(autoSaveTimer());
        // One minute in milliseconds. The timer repeats, and it stays idle until the window is
        // shown.
        QCOMPARE(autoSaveTimer()->interval(), 60000);
        QVERIFY(!autoSaveTimer()->isSingleShot());
        QVERIFY(!autoSaveTimer()->isActive());
        QCOMPARE(lamp()->toolTipDuration(), HintHidePauseMs);
        // Without a lamp picture in the resources the lamp is an empty
        // label that still holds the hint.
        if (QFile::exists(":/lamp"))
            QCOMPARE(lamp()->pixmap().size(), QSize(16, 26));
        else
            QVERIFY(lamp()->pixmap().isNull());
        // Tabs are made by a build; a new window has none and stays hidden.
        QCOMPARE(tabs()->count(), 0);
        QVERIFY(!form->isVisible());
    }

    // The window copies the application's icon when it builds. A change made between two builds is
    // not seen until the second of them.
    void iconIsTakenAgainAtEachBuild()
    {
        SetAppIcon(SolidIcon(Qt::red));
        form->BuildForPerson(person.get());
        QCOMPARE(form->windowIcon().cacheKey(), AppIcon().cacheKey());
        SetAppIcon(SolidIcon(Qt::blue));
        const qint64 blue = AppIcon().cacheKey();
        // The new icon has been set but no build has run yet, so the window must still carry the
        // red one.
        QVERIFY(form->windowIcon().cacheKey() != blue);
        form->BuildForPerson(person.get());
        QCOMPARE(form->windowIcon().cacheKey(), blue);
    }

    void resizeCentresThePanel_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("panel");

        // The space left over is halved: (1200 - 1000) / 2 = 100 and (800 - 700) / 2 = 50.
        QTest::newRow("wider and taller") << QSize(1200, 800) << QRect(100, 50, 1000, 700);
        QTest::newRow("1 px narrower") << QSize(999, 700) << QRect(0, 0, 1000, 700);
        // One spare pixel halves to 0 in integer arithmetic, so the panel does not move.
        QTest::newRow("1 px wider and taller") << QSize(1001, 701) << QRect(0, 0, 1000, 700);
        // Smaller than the design: the panel takes the client area instead
        // of running off it.
        QTest::newRow("smaller") << QSize(799, 599) << QRect(0, 0, 799, 599);
        // Each direction is handled by itself: the width shrinks to 800 while the height stays 700
        // and is centred, (1001 - 700) / 2 = 150.
        QTest::newRow("narrow and tall") << QSize(800, 1001) << QRect(0, 150, 800, 700);
        // Here the height shrinks to 614 and the spare width is halved, (1093 - 1000) / 2 = 46.
        QTest::newRow("wide and low") << QSize(1093, 614) << QRect(46, 0, 1000, 614);
    }
    void resizeCentresThePanel()
    {
        QFETCH(QSize, client);
        QFETCH(QRect, panel);
        buildAndShow();
        // A maximised or full-screen window would not take the size asked for, so the window is
        // put into its normal state first.
        form->showNormal();
        QCoreApplication::processEvents();
        // The limits of the window's size are lifted, or resize() would clamp the small cases of
        // the table.
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form->resize(client);
        QCoreApplication::processEvents();
        QCOMPARE(form->size(), client);
        QCOMPARE(child<QWidget>("FormPanel")->geometry(), panel);
        // The buttons stand on the strip along the panel's bottom.
        QCOMPARE(child<QWidget>("Panel2")->geometry(), QRect(0, panel.height() - 34, panel.width(), 34));
        // The tabs keep 5 pixels free on each side and leave the strip of 34 below, so their
        // height is the panel's less 44: 656 for a panel of 700.
        QCOMPARE(tabs()->geometry(), QRect(5, 5, panel.width() - 10, panel.height() - 44));
    }

    // Examines the result of a build in detail before the window is shown: the tabs, the frames,
    // the records, the selectors and the lamp.
    void buildShowsTheFirstItemOfTheFirstTab()
    {
        form->BuildForPerson(person.get());

        QVERIFY(!form->isVisible());
        QCOMPARE(form->person(), person.get());
        // The build ends with a move to the first item. That is why the first tab's item list is
        // filled below while the other two are still empty.
        QCOMPARE(place(), PlaceText(0, 0, 0));
        QCOMPARE(tabs()->count(), 3);
        QCOMPARE(tabs()->tabText(0), QString("Знания"));
        QCOMPARE(tabs()->tabText(1), QString("Качества"));
        QCOMPARE(tabs()->tabText(2), QString("Оценка"));
        QCOMPARE(tabs()->currentIndex(), 0);
        // Every frame prepared once, in catalogue order, then only the first
        // item shown; nothing stored before anything was on screen.
        QCOMPARE(log, QStringList({"Prepare Professional", "Prepare A", "Prepare B", "Prepare C",
                                   "Prepare Self rate", "Show Professional 0"}));

        // One record per test, in catalogue order; each test knows its frame.
        QStringList codes;
        // The position's tests had no records for this person, so the build added one for each, in
        // the order in which it met the tests.
        for (const auto& record : person->Artifacts)
            codes << record->Code;
        QCOMPARE(codes, QStringList({"Professional", "A", "B", "C", "Self rate"}));
        QCOMPARE(form->frames().size(), 5);
        // This counter runs on across the tabs, because the frames and the records are flat lists
        // in catalogue order: "Тест А", the first test of the second tab, is number 1 in both.
        int n = 0;
        for (int g = 0; g < 3; ++g) {
            QWidget* page = tabs()->widget(g);
            for (int t = 0; t < int(battery->Groups[g]->Tests.size()); ++t, ++n) {
                TTestFrame* frame = test(g, t)->Frame;
                QCOMPARE(frame, form->frames()[n]);
                QCOMPARE(frame->Person, person.get());
                QCOMPARE(frame->Test, test(g, t));
                QCOMPARE(frame->Artifact, person->Artifacts[n].get());
                // In the page's scrolling frame area, which starts where the
                // frames stand in the design.
                QVERIFY(page->isAncestorOf(frame));
                // The frame lies inside a scrolling area and is not a direct child of the page, so
                // its position is translated to the page before it is compared.
                QCOMPARE(frame->mapTo(page, QPoint(0, 0)), QPoint(14, 55));
                QCOMPARE(frame->size(), QSize(932, 570));
                // The window itself is not visible yet, so isVisible() would be false for all
                // frames. isHidden() tells which frames were hidden on purpose: all but the first.
                QCOMPARE(frame->isHidden(), n != 0);
            }
            auto* testLabel = page->findChild<QLabel*>("TestLabel");
            QCOMPARE(testLabel->text(), QString("Тест:"));
            QCOMPARE(testLabel->pos(), QPoint(30, 8));
            QVERIFY(testLabel->font().bold());
            QCOMPARE(testLabel->font().pointSize(), 10);
            auto* itemLabel = page->findChild<QLabel*>("ItemLabel");
            QCOMPARE(itemLabel->text(), QString("Задание №:"));
            QCOMPARE(itemLabel->pos(), QPoint(30, 38));
            QVERIFY(!itemLabel->font().bold());
            QComboBox* items = itemList(g);
            QCOMPARE(items->parentWidget(), page);
            QCOMPARE(items->pos(), QPoint(109, 35));
            QCOMPARE(items->width(), 70);
            QVERIFY(!items->isEditable());
            QCOMPARE(items->font().pointSize(), 10);
        }

        // A one-test tab names its test in a bold label instead of a list.
        for (int g : {0, 2}) {
            // A null cast here would mean that the tab got a list although it has a single test to
            // offer.
            auto* caption = qobject_cast<QLabel*>(testSelector(g));
            QVERIFY(caption);
            QCOMPARE(caption->text(), test(g, 0)->Caption);
            QCOMPARE(caption->pos(), QPoint(70, 8));
            QVERIFY(caption->font().bold());
            QVERIFY(!tabs()->widget(g)->findChild<QComboBox*>("TestSelector"));
        }
        // The middle tab has three tests and therefore a real list, with one entry for each test
        // in catalogue order.
        QComboBox* list = testList(1);
        QVERIFY(list);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QString("Тест А"));
        QCOMPARE(list->itemText(1), QString("Тест Б"));
        QCOMPARE(list->itemText(2), QString("Тест В"));
        QCOMPARE(list->currentIndex(), -1); // nothing until the tab is first shown
        QCOMPARE(list->pos(), QPoint(70, 5));
        QCOMPARE(list->width(), 440);

        QCOMPARE(itemList(0)->count(), 2);
        QCOMPARE(itemList(0)->currentIndex(), 0);
        // The item lists of the other tabs are filled when their tab is first shown, not by the
        // build.
        QCOMPARE(itemList(1)->count(), 0);
        QCOMPARE(itemList(2)->count(), 0);

        QCOMPARE(lamp()->parentWidget(), tabs()->widget(0));
        QCOMPARE(lamp()->geometry(), QRect(7, 5, 16, 27));
        // The hint's two lines arrive as two lines of the tool tip, with the line break as Qt
        // expects it.
        QCOMPARE(lamp()->toolTip(), QString("Первая строка\nВторая строка"));
        QVERIFY(!lamp()->isHidden());
        QVERIFY(nextButton()->isEnabled());
    }

    // "Далее" through every item of the position, typing an answer on each;
    // every other step is taken with Enter, the default button's key.
    void nextWalksItemsThenTestsThenTabs()
    {
        buildAndShow();
        // All ten items in the order "Далее" takes them: through the items of a test, then the
        // next test of the tab, then the next tab.
        const QList<PlaceRow> walk = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0},
                                      {1, 1, 1}, {1, 1, 2}, {1, 2, 0}, {2, 0, 0}, {2, 0, 1}};
        for (int step = 0; step < walk.size(); ++step) {
            const PlaceRow& here = walk[step];
            verifyShownPlace(here.group, here.test, here.item);
            // A failed check inside verifyShownPlace returns from that helper alone; without this
            // the walk would go on and report faults that follow from the first.
            if (QTest::currentTestFailed())
                return;
            const bool last = step == walk.size() - 1;
            // The button is off on the last place of the walk and on everywhere before it.
            QCOMPARE(nextButton()->isEnabled(), !last);
            if (last)
                break;

            const QString answer = QStringLiteral("ответ %1").arg(step);
            typeAnswer(answer);
            // Typing alone leaves the record untouched. It is the move below that stores the
            // answer.
            QVERIFY(answersOf(here.group, here.test)[here.item].isEmpty());
            const int mark = log.size();
            // Odd steps press Enter in the answer field and even steps click the button; both have
            // to leave the same entries in the log.
            if (step % 2)
                QTest::keyClick(shownFrame()->AnswerEdit, Qt::Key_Return);
            else
                QTest::mouseClick(nextButton(), Qt::LeftButton);
            const PlaceRow& there = walk[step + 1];
            QCOMPARE(
                newLogSince(mark),
                QStringList(
                    {QStringLiteral("Store %1 %2").arg(test(here.group, here.test)->Name).arg(here.item),
                     QStringLiteral("Show %1 %2").arg(test(there.group, there.test)->Name).arg(there.item)}));
            // The answer must have gone to the item that was left, not to the one now shown.
            QCOMPARE(answersOf(here.group, here.test)[here.item], answer);
        }

        // On the very last item neither the button nor Enter moves on.
        const int mark = log.size();
        // A disabled button ignores the click, and Enter reaches it as the default button, so
        // neither may add a Store or a Show.
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        QTest::keyClick(shownFrame()->AnswerEdit, Qt::Key_Return);
        QCOMPARE(newLogSince(mark), QStringList());
        QCOMPARE(place(), PlaceText(2, 0, 1));
        QVERIFY(dialogs->shown().isEmpty());
    }

    // However the last item is reached, "Далее" is off there and on
    // everywhere else.
    void nextIsDisabledExactlyOnTheVeryLastItem()
    {
        // Reaches the last item and leaves it again by tab, by list and by a direct move, since
        // each way has to bring the button up to date.
        buildAndShow();
        clickTab(2);
        QVERIFY(nextButton()->isEnabled());
        pickWithMouse(itemList(2), 1);
        QCOMPARE(place(), PlaceText(2, 0, 1));
        QVERIFY(!nextButton()->isEnabled());
        pickWithMouse(itemList(2), 0);
        QVERIFY(nextButton()->isEnabled());
        form->Navigate(2, 0, 1);
        QVERIFY(!nextButton()->isEnabled());
        clickTab(1);
        pickWithMouse(testList(1), 2);
        QCOMPARE(place(), PlaceText(1, 2, 0));
        // The third test's single item is the last of its tab but not of the position, so the
        // button has to stay on.
        QVERIFY(nextButton()->isEnabled());
    }

    void tabSwitchByTheUser_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("target");

        // The test starts on the middle tab, index 1, so forward always means tab 2 and back means
        // tab 0.
        QTest::newRow("mouse forward") << "mouse 2" << 2;
        QTest::newRow("mouse back") << "mouse 0" << 0;
        QTest::newRow("right arrow on the tab bar") << "right" << 2;
        QTest::newRow("left arrow on the tab bar") << "left" << 0;
        QTest::newRow("Ctrl+Tab in the frame") << "ctrl+tab" << 2;
        QTest::newRow("Ctrl+Shift+Tab in the frame") << "ctrl+shift+tab" << 0;
        QTest::newRow("Ctrl+Tab on Далее") << "ctrl+tab on next" << 2;
        QTest::newRow("Ctrl+Shift+Tab on Выход") << "ctrl+shift+tab on exit" << 0;
    }
    void tabSwitchByTheUser()
    {
        QFETCH(QString, how);
        QFETCH(int, target);
        buildAndShow();
        // Starting deep in the middle tab shows that the new tab does not take over the test or
        // item index of the old one.
        goToB2();
        typeAnswer("б2");
        const int mark = log.size();

        QLineEdit* edit = shownFrame()->AnswerEdit;
        // The digit after the word "mouse" is the index of the tab to click; the other names
        // choose a key and the widget it is sent to.
        if (how.startsWith("mouse"))
            clickTab(how.section(' ', 1).toInt());
        else if (how == "right")
            QTest::keyClick(tabs()->tabBar(), Qt::Key_Right);
        else if (how == "left")
            QTest::keyClick(tabs()->tabBar(), Qt::Key_Left);
        else if (how == "ctrl+tab")
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        else if (how == "ctrl+shift+tab")
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else if (how == "ctrl+tab on next")
            QTest::keyClick(nextButton(), Qt::Key_Tab, Qt::ControlModifier);
        else if (how == "ctrl+shift+tab on exit")
            QTest::keyClick(exitButton(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);

        // The answer on screen is stored first; the new tab opens on its
        // first test and first item.
        QCOMPARE(newLogSince(mark),
                 QStringList({"Store B 1", QStringLiteral("Show %1 0").arg(test(target, 0)->Name)}));
        // The typed text has to be in the record of the tab that was left, under the item that was
        // on screen.
        QCOMPARE(answersOf(1, 1)[1], QString("б2"));
        verifyShownPlace(target, 0, 0);
    }

    // The page keys go round: back from the first tab is the last.
    void pageKeysGoRound_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("target");
        // From tab 0 back leads to tab 2, and from tab 2 forward leads to tab 0.
        QTest::newRow("Ctrl+Shift+Tab on the first tab") << 0 << true << 2;
        QTest::newRow("Ctrl+Tab on the last tab") << 2 << false << 0;
    }
    void pageKeysGoRound()
    {
        QFETCH(int, from);
        QFETCH(bool, back);
        QFETCH(int, target);
        buildAndShow();
        // The build already shows tab 0, and a click on the current tab does nothing, so the click
        // is made only for another tab.
        if (from != 0)
            clickTab(from);
        QLineEdit* edit = shownFrame()->AnswerEdit;
        if (back)
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        verifyShownPlace(target, 0, 0);
    }

    // A tab does not remember where the person was: after "Тест Б", item 2, the way back leads to
    // "Тест А", item 1.
    void backOnATabStartsAtItsFirstTest()
    {
        buildAndShow();
        goToB2();
        clickTab(2);
        clickTab(1);
        verifyShownPlace(1, 0, 0);
    }

    // The tab bar reports no change for its current tab, so nothing is stored and the place within
    // the tab is kept.
    void clickOnTheCurrentTabDoesNothing()
    {
        buildAndShow();
        goToB2();
        const int mark = log.size();
        clickTab(1);
        QCOMPARE(newLogSince(mark), QStringList());
        QCOMPARE(place(), PlaceText(1, 1, 1));
    }

    void testSelectorPick_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shown");

        QTest::newRow("mouse, another test") << "mouse" << 2 << "Show C 0";
        // Picking the current test again is a real move: the answer is stored and the test starts
        // over at its first item.
        QTest::newRow("mouse, the current test") << "mouse" << 1 << "Show B 0";
        QTest::newRow("keyboard list, another test") << "keyboard" << 0 << "Show A 0";
        QTest::newRow("keyboard list, the current test") << "keyboard" << 1 << "Show B 0";
        // With the list closed an arrow key changes the entry at once, from entry 1 to 2 or to 0,
        // without a popup in between.
        QTest::newRow("down arrow on the closed list") << "down" << 2 << "Show C 0";
        QTest::newRow("up arrow on the closed list") << "up" << 0 << "Show A 0";
    }
    void testSelectorPick()
    {
        QFETCH(QString, how);
        QFETCH(int, entry);
        QFETCH(QString, shown);
        buildAndShow();
        goToB2();
        typeAnswer("выбор");
        // The mark is taken after typing, so that the comparison below sees the one Store and the
        // one Show of the pick and nothing from the way there.
        const int mark = log.size();

        QComboBox* list = testList(1);
        if (how == "mouse")
            pickWithMouse(list, entry);
        else if (how == "keyboard")
            pickWithKeyboard(list, entry);
        else
            QTest::keyClick(list, how == "down" ? Qt::Key_Down : Qt::Key_Up);

        // Exactly two entries: a pick handled twice, once for the change and once for the choice,
        // would show here as a second pair.
        QCOMPARE(newLogSince(mark), QStringList({"Store B 1", shown}));
        QCOMPARE(answersOf(1, 1)[1], QString("выбор"));
        verifyShownPlace(1, entry, 0);
    }

    void itemSelectorPick_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("entry");

        QTest::newRow("mouse, another item") << "mouse" << 2;
        // As with tests, the entry that is already current still counts as a pick.
        QTest::newRow("mouse, the current item") << "mouse" << 1;
        QTest::newRow("keyboard list, another item") << "keyboard" << 0;
        QTest::newRow("keyboard list, the current item") << "keyboard" << 1;
        QTest::newRow("down arrow on the closed list") << "down" << 2;
        QTest::newRow("up arrow on the closed list") << "up" << 0;
    }
    void itemSelectorPick()
    {
        // The steps are those of testSelectorPick, but within one test: the tab and the test stay,
        // and the item alone changes.
        QFETCH(QString, how);
        QFETCH(int, entry);
        buildAndShow();
        goToB2();
        typeAnswer("пункт");
        const int mark = log.size();

        QComboBox* list = itemList(1);
        if (how == "mouse")
            pickWithMouse(list, entry);
        else if (how == "keyboard")
            pickWithKeyboard(list, entry);
        else
            QTest::keyClick(list, how == "down" ? Qt::Key_Down : Qt::Key_Up);

        // The current item too is stored and shown again.
        QCOMPARE(newLogSince(mark), QStringList({"Store B 1", QStringLiteral("Show B %1").arg(entry)}));
        QCOMPARE(answersOf(1, 1)[1], QString("пункт"));
        verifyShownPlace(1, 1, entry);
        // For the current item the text just stored is read back from the record. The other items
        // were never answered, so their field is empty.
        QCOMPARE(shownFrame()->AnswerEdit->text(), entry == 1 ? QString("пункт") : QString());
    }

    // When the window itself selects a tab or an entry, no handler runs: a
    // move stores once and shows once.
    void programSelectionsRunNoHandler()
    {
        // Goes through moves made by code. Each changes the tab bar and the lists, and those
        // changes must not come back as picks by the user.
        buildAndShow();
        for (const PlaceRow& target :
             QList<PlaceRow>{{1, 2, 0}, {1, 0, 1}, {2, 0, 1}, {0, 0, 1}, {0, 0, 1}}) {
            // The name and the item of the place being left are read before the move, because the
            // Store entry names them.
            const QString from = test(form->currentGroup(), form->currentTest())->Name;
            const int item = form->currentItem();
            const int mark = log.size();
            form->Navigate(target.group, target.test, target.item);
            // The list ends with the same place twice, so a move to where the window already
            // stands is covered too: it also stores once and shows once.
            QCOMPARE(newLogSince(mark), QStringList({QStringLiteral("Store %1 %2").arg(from).arg(item),
                                                     QStringLiteral("Show %1 %2")
                                                         .arg(test(target.group, target.test)->Name)
                                                         .arg(target.item)}));
            verifyShownPlace(target.group, target.test, target.item);
        }
    }

    void navigateRefusesPlacesThatDoNotExist_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("test");
        QTest::addColumn<int>("item");

        // Each row breaks one index while the others are valid, except the last, which names no
        // place at all. "Professional" has items 0 and 1, and the second tab has tests 0 to 2.
        QTest::newRow("item past the last") << 0 << 0 << 2;
        QTest::newRow("negative item") << 1 << 1 << -1;
        QTest::newRow("test past the last") << 1 << 3 << 0;
        QTest::newRow("group past the last") << 3 << 0 << 0;
        QTest::newRow("no group") << -1 << -1 << -1;
    }
    void navigateRefusesPlacesThatDoNotExist()
    {
        QFETCH(int, group);
        QFETCH(int, test);
        QFETCH(int, item);
        buildAndShow();
        goToB2();
        const int mark = log.size();
        form->Navigate(group, test, item);
        // A refused move does not store the screen either, so the log stays empty.
        QCOMPARE(newLogSince(mark), QStringList());
        verifyShownPlace(1, 1, 1);
    }

    void goToFirstUnanswered_data()
    {
        QTest::addColumn<QList<PlaceRow>>("empty");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one in the middle") << QList<PlaceRow>{{1, 1, 2}} << PlaceText(1, 1, 2);
        // The places are listed in reverse to show that the position's order decides and not the
        // order of the list.
        QTest::newRow("the first of several") << QList<PlaceRow>{{2, 0, 1}, {1, 2, 0}} << PlaceText(1, 2, 0);
        QTest::newRow("the very first") << QList<PlaceRow>{{0, 0, 0}, {2, 0, 0}} << PlaceText(0, 0, 0);
        // With nothing left to answer the window goes to the very first item and asks nothing.
        QTest::newRow("all answered") << QList<PlaceRow>{} << PlaceText(0, 0, 0);
    }
    void goToFirstUnanswered()
    {
        QFETCH(QList<PlaceRow>, empty);
        QFETCH(QString, expected);
        form->BuildForPerson(person.get());
        // The start is the very last item, so that arriving at the expected place is a move in
        // each row of the table.
        form->Navigate(2, 0, 1);
        // The records are filled behind the window. Had the frame not been told to read its item
        // again, the move below would store its empty field over the new answer.
        fillAnswersExcept(empty);
        shownFrame()->ShowItem(1); // the frame on screen shows the answer read back

        form->GoToFirstUnanswered();
        QCOMPARE(place(), expected);
        QVERIFY(dialogs->shown().isEmpty());
    }

    void checkCompleteness_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("allAnswered");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("placeAfter");

        // The kinds are kept as plain numbers so that -1 can stand for "no dialog at all" in the
        // last row.
        const int question = int(Kind::Question);
        const int message = int(Kind::Message);
        // "Да" means going on with the testing, so the window moves to the first gap. With "Нет"
        // the place is left alone.
        QTest::newRow("shown, unanswered, Yes") << true << false << "yes" << int(crContinue) << question
                                                << UnansweredB2 + ContinueQuestion << PlaceText(1, 1, 1);
        QTest::newRow("shown, unanswered, No") << true << false << "no" << int(crLeave) << question
                                               << UnansweredB2 + ContinueQuestion << PlaceText(0, 0, 0);
        // A hidden window gives a message without a choice, still moves to the gap and reports
        // that the testing goes on, so that its caller can act on it.
        QTest::newRow("hidden, unanswered")
            << false << false << "" << int(crContinue) << message << UnansweredB2 << PlaceText(1, 1, 1);
        QTest::newRow("shown, all answered, Yes")
            << true << true << "yes" << int(crSave) << question << AllAnswered << PlaceText(0, 0, 0);
        QTest::newRow("shown, all answered, No")
            << true << true << "no" << int(crLeave) << question << AllAnswered << PlaceText(0, 0, 0);
        // Hidden and complete: there is nothing to ask, and the result says at once that the
        // answers can be saved.
        QTest::newRow("hidden, all answered")
            << false << true << "" << int(crSave) << -1 << "" << PlaceText(0, 0, 0);
    }
    void checkCompleteness()
    {
        QFETCH(bool, visible);
        QFETCH(bool, allAnswered);
        QFETCH(QString, reply);
        QFETCH(int, result);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, placeAfter);

        if (visible)
            buildAndShow();
        else
            form->BuildForPerson(person.get());
        // The first item is answered only on screen: the check stores it
        // before it looks. Only the first of two gaps is named.
        QList<PlaceRow> empty = {{0, 0, 0}};
        // {0, 0, 0} is empty in the record in all rows, but the text typed below answers it. The
        // gaps added here are the ones that the check has to find.
        if (!allAnswered)
            empty << PlaceRow{1, 1, 1} << PlaceRow{2, 0, 0};
        fillAnswersExcept(empty);
        typeAnswer("на экране");
        if (reply == "yes")
            dialogs->answerYes();
        else if (reply == "no")
            dialogs->answerNo();

        QCOMPARE(int(form->CheckCompleteness()), result);

        // The check stored the screen whatever the reply was.
        QCOMPARE(answersOf(0, 0)[0], QString("на экране"));
        if (kind < 0) {
            QVERIFY(dialogs->shown().isEmpty());
        } else {
            QCOMPARE(dialogs->shown().size(), 1);
            QCOMPARE(int(dialogs->shown()[0].kind), kind);
            QCOMPARE(dialogs->shown()[0].text, text);
        }
        // A reply left over would mean that a question expected by the table was never asked.
        QVERIFY(dialogs->allAnswersUsed());
        QCOMPARE(place(), placeAfter);
        QCOMPARE(form->isVisible(), visible);
        // The check reports a result and leaves acting on it to its caller; it neither saves nor
        // opens the main window.
        QVERIFY(host->calls.isEmpty());
    }

    void leaving_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("allAnswered");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("hostCalls");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("saveStarts");

        // The answer typed last, stored on leaving, goes to the auto-save
        // before anything else: leaving without saving keeps the person in
        // memory, and a save may not be made (its dialog cancelled). A
        // save that is made removes the auto-save after it.
        const QStringList autoSave = {"AutoSaveFilePath", "AutoSaveContents"};
        // Leaving writes the auto-save first and brings back the main window last; the rows with a
        // save put it between the two.
        const QStringList leaveWithoutSaving = autoSave + QStringList{"ShowMainWindow"};
        for (bool closeBox : {false, true}) {
            const char* way = closeBox ? "close box" : "Выход";
            // The person stays, so the host is not called at all at this point.
            QTest::addRow("%s, unanswered, Yes stays", way)
                << closeBox << false << true << QStringList() << false << true;
            QTest::addRow("%s, unanswered, No leaves", way)
                << closeBox << false << false << leaveWithoutSaving << true << true;
            // The window goes only after the save has started, and the main window comes after
            // both.
            QTest::addRow("%s, all answered, Yes saves", way)
                << closeBox << true << true << autoSave + QStringList({"SaveAnswers", "ShowMainWindow"})
                << true << true;
            QTest::addRow("%s, all answered, No leaves", way)
                << closeBox << true << false << leaveWithoutSaving << true << true;
            // saveStarts is false here: the host is asked to save but does not begin, so the
            // testing window stays open and the main window is not called.
            QTest::addRow("%s, all answered, Yes, no desktop folder stays", way)
                << closeBox << true << true << autoSave + QStringList({"SaveAnswers"}) << false << false;
        }
    }
    void leaving()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, allAnswered);
        QFETCH(bool, yes);
        QFETCH(QStringList, hostCalls);
        QFETCH(bool, left);
        QFETCH(bool, saveStarts);

        buildAndShow();
        host->saveStarts = saveStarts;
        // Moves to the second item, so that the place after leaving can be told apart from the
        // first item, where a build begins.
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        QList<PlaceRow> empty;
        if (!allAnswered)
            empty << PlaceRow{1, 1, 1};
        // The records are filled before typing, so that the text on screen is the latest answer to
        // its item and has to replace the "1" in the record.
        fillAnswersExcept(empty);
        typeAnswer("последний");
        bool visibleAtSave = false;
        QStringList diskAtSave;
        // The callback looks at the window and the list of writes at the moment the save is asked
        // for; afterwards that order could not be seen.
        host->onSave = [&] {
            visibleAtSave = form->isVisible();
            diskAtSave = host->diskWrites();
        };
        yes ? dialogs->answerYes() : dialogs->answerNo();

        if (closeBox)
            QCOMPARE(form->close(), left);
        else
            QTest::mouseClick(exitButton(), Qt::LeftButton);

        QCOMPARE(dialogs->texts(Kind::Question),
                 QStringList({allAnswered ? AllAnswered : UnansweredB2 + ContinueQuestion}));
        QCOMPARE(host->calls, hostCalls);
        QCOMPARE(form->isVisible(), !left);
        // The timer belongs to the time on screen: it stops when the window goes and keeps running
        // when the person stays.
        QCOMPARE(autoSaveTimer()->isActive(), !left);
        QCOMPARE(answersOf(0, 0)[1], QString("последний"));
        if (left) {
            // The main window comes back only after this one is gone; the
            // save runs before that.
            QCOMPARE(host->windowVisibleAtShowMain, QList<bool>({false}));
            QCOMPARE(log.last(), QString("Store Professional 1"));
            // The save needs the window still open, as its dialog may be cancelled and the person
            // then stays in the testing.
            if (hostCalls.contains("SaveAnswers"))
                QVERIFY(visibleAtSave);
        }
        // The auto-save is on disk before the save starts or the window goes.
        if (hostCalls.contains("AutoSaveContents")) {
            QCOMPARE(host->diskWrites(), QStringList{"/nonexistent/Evaluation.tmp 1"});
            if (hostCalls.contains("SaveAnswers"))
                QCOMPARE(diskAtSave, host->diskWrites());
        }
        if (left) {
        } else if (allAnswered) {
            // The save did not start, and the place is still the item where the person pressed the
            // button.
            verifyShownPlace(0, 0, 1);
        } else {
            // Going on with the testing led to the gap that the question named.
            verifyShownPlace(1, 1, 1);
        }
    }

    // The questions on leaving are for a person at the window. A hidden one, as at the end of the
    // program, has to close without a dialog and without calls to the host.
    void closingAHiddenWindowAsksNothing()
    {
        form->BuildForPerson(person.get());
        QVERIFY(form->close());
        QVERIFY(dialogs->shown().isEmpty());
        QVERIFY(host->calls.isEmpty());
    }

    // Showing starts the timer and hiding stops it, however the window is hidden.
    void autoSaveTimerRunsWhileShown()
    {
        form->BuildForPerson(person.get());
        QVERIFY(!autoSaveTimer()->isActive());
        form->ShowTestingWindow();
        QVERIFY(autoSaveTimer()->isActive());
        QCOMPARE(autoSaveTimer()->interval(), 60000);
        // Nearly the whole minute is left, so the count began at showing and not at the build.
        QVERIFY(autoSaveTimer()->remainingTime() > 59000);
        form->hide();
        QVERIFY(!autoSaveTimer()->isActive());
        form->ShowTestingWindow();
        QVERIFY(autoSaveTimer()->isActive());
        // The second showing begins a new minute instead of using up the rest of the old one.
        QVERIFY(autoSaveTimer()->remainingTime() > 59000);

        dialogs->answerNo();
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(!autoSaveTimer()->isActive());
    }

    // A tick writes the records as the last move left them: a choice on the
    // item on screen is not in the file yet.
    void autoSaveWritesWhatWasStoredAtTheLastMove()
    {
        // Two answers are typed but only the first is followed by a move, so the record and the
        // screen differ when the tick comes.
        buildAndShow();
        typeAnswer("первый");
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        typeAnswer("второй");
        const int mark = log.size();

        form->AutoSaveTimerTimer();

        QCOMPARE(host->calls, QStringList({"AutoSaveFilePath", "AutoSaveContents"}));
        QCOMPARE(host->written.size(), 1);
        // The first index is the write, the second the record within it. The second answer is
        // still empty there, as it has not been stored.
        QCOMPARE(host->written[0][0], QStringList({"первый", ""}));
        // The tick reads the records and leaves the frames alone; a Store here would mean that it
        // took the answer from the screen in the middle of typing.
        QCOMPARE(newLogSince(mark), QStringList());
        QVERIFY(dialogs->shown().isEmpty());

        QTest::mouseClick(nextButton(), Qt::LeftButton);
        form->AutoSaveTimerTimer();
        QCOMPARE(host->written.size(), 2);
        // The move stored the second answer, and the next tick takes it along.
        QCOMPARE(host->written[1][0], QStringList({"первый", "второй"}));
        QVERIFY(autoSaveTimer()->isActive());
    }

    void failedAutoSaveShowsTheErrorAndKeepsTheTimer()
    {
        const QString description = QStringLiteral("Не удалось открыть файл «/nonexistent/Evaluation.tmp»: "
                                                   "нет такого каталога");
        // The results are used up one for each write, in order, so the first write fails with this
        // text.
        host->writeResults << WriteResult::Failure(description);
        buildAndShow();
        int writesWhileBoxOpen = -1;
        // The callback runs while the error box is open, which is how a timer could fire during a
        // modal dialog.
        dialogs->whileShown = [&](const ScriptedDialogs::Shown&) {
            // Another tick while the box is still open waits for it.
            form->AutoSaveTimerTimer();
            writesWhileBoxOpen = int(host->written.size());
        };

        form->AutoSaveTimerTimer();
        // The result comes back from the worker; the box with it.
        QVERIFY(dialogs->shown().isEmpty());
        form->WaitForAutoSave();

        QCOMPARE(dialogs->texts(Kind::Error), QStringList({description}));
        // Still one write: the tick inside the box did not start another. A value of -1 would mean
        // that no box was shown.
        QCOMPARE(writesWhileBoxOpen, 1);
        QVERIFY(autoSaveTimer()->isActive());
        QVERIFY(form->isVisible());

        dialogs->whileShown = nullptr;
        form->AutoSaveTimerTimer();
        form->WaitForAutoSave();
        QCOMPARE(host->written.size(), 2);
        QCOMPARE(host->diskWrites().size(), 2);
        // The second write succeeded, so the box from the first is still the only one.
        QCOMPARE(dialogs->shown().size(), 1);
    }

    // The quiet rule is for the writes after moves: every failing minute
    // tick has its box, also right after another failure.
    void everyFailingTickIsReported()
    {
        const WriteResult failure = WriteResult::Failure(QStringLiteral("Нет места на диске"));
        // One failure for each of the two ticks, with nothing in between that succeeds.
        host->writeResults << failure << failure;
        buildAndShow();
        for (int tick = 0; tick < 2; ++tick) {
            form->AutoSaveTimerTimer();
            form->WaitForAutoSave();
        }
        QCOMPARE(dialogs->texts(Kind::Error), QStringList({"Нет места на диске", "Нет места на диске"}));
    }

    // A record read from a file may hold more answers than its test has
    // items: only the test's own items are offered and checked, and the
    // surplus answers go back into the file as they came.
    void surplusAnswersAreKeptButNeverOffered()
    {
        // Six answers for a test with three items. The entries at indexes 3 to 5 are surplus, and
        // one of them has text that has to survive.
        const QStringList fromFile = {"", "", "", "", "лишний", ""};
        giveRecord("B", fromFile);
        buildAndShow();
        fillAnswersExcept({{1, 1, 0}, {1, 1, 1}, {1, 1, 2}});
        // The frame on screen shows item 1 of the first test as it was before the records were
        // filled; reading it again keeps the next move from storing the empty field.
        shownFrame()->ShowItem(0);

        clickTab(1);
        pickWithMouse(testList(1), 1);
        // The list is made from the test's three items and not from the six entries in the record.
        QCOMPARE(entries(itemList(1)), QStringList({"1", "2", "3"}));
        // "Далее" walks B's three items, then goes on to the next test.
        for (const char* answer : {"а", "б", "в"}) {
            typeAnswer(QString::fromUtf8(answer));
            QTest::mouseClick(nextButton(), Qt::LeftButton);
        }
        // After the third answer the next place is "Тест В". The fourth entry of the record is
        // never shown.
        QCOMPARE(place(), PlaceText(1, 2, 0));
        // The empty surplus entries do not count as unanswered.
        form->GoToFirstUnanswered();
        QCOMPARE(place(), PlaceText(0, 0, 0));
        // Ten is the number of items in the position; the three surplus entries are in neither
        // number.
        QCOMPARE(progress("OverallProgressLabel"), QString("Отвечено всего: 10 из 10"));
        form->Navigate(1, 1, 2);
        // The question about saving is asked, not the one about a gap, although some surplus
        // entries are empty.
        dialogs->answerNo();
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        QCOMPARE(dialogs->texts(Kind::Question), QStringList({AllAnswered}));

        form->AutoSaveTimerTimer();
        QStringList expected = fromFile;
        expected[0] = "а";
        expected[1] = "б";
        expected[2] = "в";
        QCOMPARE(answersOf(1, 1), expected);
        // The record of "B" was given to the person before the build and so comes first among the
        // records; index 0 is that record here, not "Professional". Its surplus entries are
        // unchanged.
        QCOMPARE(host->written.last()[0], expected);
    }

    // A move that stored a changed answer arms one write of the auto-save;
    // a run of moves writes once, and a move that changed nothing writes
    // nothing.
    void changedAnswerIsAutoSavedOnceForARunOfMoves()
    {
        buildAndShow();
        QTimer* pending = pendingAutoSave();
        QVERIFY(pending->isSingleShot());
        // One second after the move. The tests do not wait for it but call FlushPendingAutoSave()
        // to write at once what is due.
        QCOMPARE(pending->interval(), 1000);

        QTest::mouseClick(nextButton(), Qt::LeftButton); // nothing typed
        // The move stored an empty answer over an empty one, which is no change and arms nothing.
        QVERIFY(!pending->isActive());
        typeAnswer("первый");
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        QVERIFY(pending->isActive());
        typeAnswer("второй");
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        clickTab(2);
        // Two changed answers and three moves later the one write is still waiting.
        QVERIFY(host->written.isEmpty());

        form->FlushPendingAutoSave();
        QCOMPARE(host->calls, QStringList({"AutoSaveFilePath", "AutoSaveContents"}));
        QCOMPARE(host->written[0][0], QStringList({"", "первый"}));
        // The first step, with nothing typed, led to item 2 of "Professional", and the next one to
        // item 1 of "Тест А". So the second text is in the second record.
        QCOMPARE(host->written[0][1], QStringList({"второй", ""}));
        QVERIFY(!pending->isActive());
        // With nothing waiting a flush does nothing, so it may be called at any time without an
        // extra write.
        form->FlushPendingAutoSave();
        QCOMPARE(host->written.size(), 1);

        // The minute tick takes what is waiting: no second write after it.
        typeAnswer("третий");
        clickTab(0);
        QVERIFY(pending->isActive());
        form->AutoSaveTimerTimer();
        // The tick writes the same records, so it also cancels the pending write.
        QVERIFY(!pending->isActive());
        form->FlushPendingAutoSave();
        QCOMPARE(host->written.size(), 2);
        QVERIFY(autoSaveTimer()->isActive());
    }

    // After a failed write the following moves do not each bring an error
    // box; one write that works again, and the next failure is reported.
    void failedWriteAfterAMoveIsReportedOnce()
    {
        const WriteResult failure = WriteResult::Failure(QStringLiteral("Нет места на диске"));
        // Five rounds: three failures in a row, one success, one failure. The first failure of
        // each run is reported, in rounds 0 and 4, which makes two boxes for four failures.
        host->writeResults << failure << failure << failure << WriteResult::Success() << failure;
        buildAndShow();
        for (int round = 0; round < 5; ++round) {
            typeAnswer(QStringLiteral("ответ %1").arg(round));
            // The window goes back and forth between two items. Each round types a new text, so
            // each move changes an answer and arms a write.
            form->Navigate(0, 0, round % 2 ? 0 : 1);
            form->FlushPendingAutoSave();
            form->WaitForAutoSave();
        }
        QCOMPARE(host->written.size(), 5);
        QCOMPARE(dialogs->texts(Kind::Error), QStringList({"Нет места на диске", "Нет места на диске"}));
        QVERIFY(autoSaveTimer()->isActive());
    }

    void hiddenWindowArmsNoAutoSave()
    {
        buildAndShow();
        typeAnswer("до выхода");
        dialogs->answerYes(); // save
        // All items become answered, so leaving asks whether to save, and the "Да" lined up above
        // answers it.
        fillAnswersExcept({});
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        // Written before the save, never after it.
        QCOMPARE(host->calls,
                 QStringList({"AutoSaveFilePath", "AutoSaveContents", "SaveAnswers", "ShowMainWindow"}));
        QVERIFY(!pendingAutoSave()->isActive());
        // The main window's save command checks the hidden window.
        QCOMPARE(int(form->CheckCompleteness()), int(crSave));
        QVERIFY(!pendingAutoSave()->isActive());
        form->FlushPendingAutoSave();
        // The single write is the one made before the save.
        QCOMPARE(host->written.size(), 1);
    }

    void progressAndMarksFollowEachMove()
    {
        buildAndShow();
        // The fixture's position has ten items in all and two in its first test; nothing is
        // answered after a build.
        QCOMPARE(progress("OverallProgressLabel"), QString("Отвечено всего: 0 из 10"));
        QCOMPARE(progress("TestProgressLabel"), QString("Отвечено в этом тесте: 0 из 2"));
        QCOMPARE(marks(itemList(0)), QList<bool>({false, false}));
        typeAnswer("да");
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        QCOMPARE(progress("OverallProgressLabel"), QString("Отвечено всего: 1 из 10"));
        QCOMPARE(progress("TestProgressLabel"), QString("Отвечено в этом тесте: 1 из 2"));
        QCOMPARE(marks(itemList(0)), QList<bool>({true, false}));
        QCOMPARE(entries(itemList(0)), QStringList({"1", "2"}));
        QVERIFY(!itemList(0)->itemIcon(0).isNull());
        QCOMPARE(itemList(0)->itemData(1, Qt::AccessibleTextRole).toString(),
                 QString("Задание 2, нет ответа"));

        goToB2();
        QCOMPARE(progress("TestProgressLabel"), QString("Отвечено в этом тесте: 0 из 3"));
        typeAnswer("б");
        // A pick in the item list is a move like "Далее": it stores the answer, and after it the
        // mark and both counts have to be new.
        pickWithMouse(itemList(1), 0);
        QCOMPARE(marks(itemList(1)), QList<bool>({false, true, false}));
        QCOMPARE(progress("TestProgressLabel"), QString("Отвечено в этом тесте: 1 из 3"));
        // Clearing an answer takes its mark away again.
        pickWithMouse(itemList(1), 1);
        // An empty text sends no keys and only selects what is there, so it is the clear() below
        // that empties the field.
        typeAnswer("");
        shownFrame()->AnswerEdit->clear();
        pickWithMouse(itemList(1), 2);
        QCOMPARE(marks(itemList(1)), QList<bool>({false, false, false}));
        // The answer on the first tab is still counted; the one given and removed on this tab is
        // not.
        QCOMPARE(progress("OverallProgressLabel"), QString("Отвечено всего: 1 из 10"));
        // Back on the first tab its answered item carries the mark.
        clickTab(0);
        QCOMPARE(marks(itemList(0)), QList<bool>({true, false}));
    }

    // "Выход" stores the answer on screen; the question that follows finds
    // the progress counting it, not one short of what the question says.
    void leavingCountsTheAnswerOnScreen()
    {
        buildAndShow();
        // The records are complete except for the item on screen, and the text typed next fills
        // that gap on screen only.
        fillAnswersExcept({{0, 0, 0}});
        typeAnswer("последний");
        QStringList seen;
        // The labels are read while the question is open. After it the window is gone, and a late
        // update would not be noticed.
        dialogs->whileShown = [&](const ScriptedDialogs::Shown&) {
            // value(0) gives false for an empty list, so a selector without entries fails the
            // comparison instead of stopping the program.
            seen << progress("OverallProgressLabel") << progress("TestProgressLabel")
                 << QString::number(marks(itemList(0)).value(0));
        };
        dialogs->answerNo();
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        QCOMPARE(dialogs->texts(Kind::Question), QStringList{AllAnswered});
        QCOMPARE(seen, QStringList({"Отвечено всего: 10 из 10", "Отвечено в этом тесте: 2 из 2", "1"}));
    }

    // A record holds up to 255 items: the largest number with its mark
    // still fits the list's designed width.
    void itemNumbersWithTheirMarksFitTheList()
    {
        // A position of its own with one test of 255 items, the most that a record's one-byte
        // count allows.
        TPosition& long_ = TPosition::Create("Длинная", "Длинная");
        auto group = std::make_unique<TTestGroup>("Knowledge", "Знания", "");
        group->AddTest(MakeTest("Professional", "Много заданий", 255));
        long_.AddGroup(std::move(group));
        // The person is replaced before the first build, so the window has not yet taken hold of
        // the old one.
        person = std::make_unique<TPerson>(long_.Name);
        form->BuildForPerson(person.get());
        QComboBox* items = itemList(0);
        QCOMPARE(items->count(), 255);
        for (QString& answer : form->frames()[0]->Artifact->Answers)
            answer = "1";
        // The last item has a number of three digits, the widest text that the list has to show
        // beside a mark.
        form->Navigate(0, 0, 254);
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
        QCOMPARE(items->width(), 70);
        // The size hint is what the list would like to have, and it must not exceed the 70 pixels
        // given to it. The message prints the hint when it does.
        QVERIFY2(items->sizeHint().width() <= items->width(),
                 qPrintable(QString::number(items->sizeHint().width())));
    }

    void keysTurnPagesFromTheSelectors_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("target");

        QTest::newRow("Ctrl+Tab on the test selector") << "test" << false << 2;
        QTest::newRow("Ctrl+Shift+Tab on the test selector") << "test" << true << 0;
        QTest::newRow("Ctrl+Tab on the item selector") << "item" << false << 2;
        QTest::newRow("Ctrl+Shift+Tab on the item selector") << "item" << true << 0;
        QTest::newRow("Ctrl+Tab on the tab bar") << "bar" << false << 2;
    }
    void keysTurnPagesFromTheSelectors()
    {
        QFETCH(QString, on);
        QFETCH(bool, back);
        QFETCH(int, target);
        // The factory has to be set before the build, since the build makes the frames. Option
        // frames have rows of answers that take the focus, unlike the plain text field.
        form->SetFrameFactory(OptionFrameFactory());
        buildAndShow();
        clickTab(1);
        // The casts give the three widgets one common type, which the conditional expression
        // needs.
        QWidget* focus = on == "test"   ? static_cast<QWidget*>(testList(1))
                         : on == "item" ? static_cast<QWidget*>(itemList(1))
                                        : tabs()->tabBar();
        focus->setFocus();
        if (back)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(place(), PlaceText(target, 0, 0));
        QCOMPARE(tabs()->currentIndex(), target);
        // Focus goes where the person answers.
        auto* shown = dynamic_cast<OptionFrame*>(test(target, 0)->Frame);
        // Without this the focus would stay on a selector of the page that was left, and the next
        // key would not reach an answer.
        QCOMPARE(QApplication::focusWidget(), shown->Rows.front());
    }

    // An X keyboard reports Ctrl+Shift+Tab as Ctrl+Shift+Tab and as
    // Ctrl+Backtab at once; both are keys of the one shortcut, which the
    // toolkit then delivers as ambiguous. It still turns the page back, once.
    void aKeyReportedTwoWaysStillTurnsBack()
    {
        form->SetFrameFactory(OptionFrameFactory());
        buildAndShow();
        clickTab(1);
        QShortcut* back = nullptr;
        for (QShortcut* shortcut : form->findChildren<QShortcut*>()) {
            // The shortcut is found by the key it handles, as it has no name to search for.
            if (shortcut->keys().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)))
                back = shortcut;
        }
        QVERIFY(back);
        // The toolkit keeps a shortcut's number to itself: the event is
        // offered under each number until the shortcut takes it as its own.
        bool taken = false;
        // The numbers are tried downwards from -1. sendEvent() returns true when the shortcut
        // accepts the event, which ends the loop; the limit keeps it from running on if none is
        // accepted.
        for (int id = -1; id > -10000 && !taken; --id) {
            // The last argument marks the event as ambiguous, the form in which the toolkit
            // delivers a key that matches two entries.
            QShortcutEvent twoWays(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), id, true);
            taken = QCoreApplication::sendEvent(back, &twoWays);
        }
        QVERIFY(taken);
        // One turn back from tab 1 gives tab 0. A second turn would have gone round to tab 2, so
        // this also shows that it happened once.
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(place(), PlaceText(0, 0, 0));
    }

    void keysMoveThroughTheItems_data()
    {
        QTest::addColumn<QList<PlaceRow>>("walk");
        QTest::addColumn<int>("key");

        // The last place is listed twice: the key is pressed once more at the end and must change
        // nothing. The walk to the left does the same at the beginning.
        QTest::newRow("Alt+Right") << QList<PlaceRow>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1},
                                                      {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 2, 0},
                                                      {2, 0, 0}, {2, 0, 1}, {2, 0, 1}}
                                   << int(Qt::Key_Right);
        QTest::newRow("Alt+Left") << QList<PlaceRow>{{2, 0, 1}, {2, 0, 0}, {1, 2, 0}, {1, 1, 2},
                                                     {1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0},
                                                     {0, 0, 1}, {0, 0, 0}, {0, 0, 0}}
                                  << int(Qt::Key_Left);
    }
    void keysMoveThroughTheItems()
    {
        QFETCH(QList<PlaceRow>, walk);
        QFETCH(int, key);
        form->SetFrameFactory(OptionFrameFactory());
        buildAndShow();
        form->Navigate(walk[0].group, walk[0].test, walk[0].item);
        for (int step = 1; step < walk.size(); ++step) {
            // Each step chooses option 2 with its digit on the focused row.
            QWidget* focused = QApplication::focusWidget();
            // Each move has to leave the focus on an answer, otherwise the digit below would have
            // nowhere to go.
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_2);
            // The widget with the focus is asked for again, because choosing an option by its
            // digit can move the focus to another row.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
            const PlaceRow& there = walk[step];
            QCOMPARE(place(), PlaceText(there.group, there.test, there.item));
            // A move stores the choice first; at either end there is no
            // move, and the choice waits on screen.
            const PlaceRow& here = walk[step - 1];
            const bool moved = step < walk.size() - 1;
            // In the last step the key did not move the window, so the choice is on screen while
            // the record is still empty.
            QCOMPARE(answersOf(here.group, here.test)[here.item], moved ? QString("2") : QString());
            auto* shown = dynamic_cast<OptionFrame*>(test(there.group, there.test)->Frame);
            QCOMPARE(QApplication::focusWidget(), shown->Rows.front());
        }
    }

    void digitsChooseTheOptionOfThatNumber_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("item");

        // The digit is the number of the option and also the text stored as the answer. The last
        // column is the item that should be on show afterwards.
        QTest::newRow("1 on a row") << "row" << int(Qt::Key_1) << "1" << 0;
        QTest::newRow("3 on a row") << "row" << int(Qt::Key_3) << "3" << 0;
        QTest::newRow("keypad 2 on a row") << "keypad" << int(Qt::Key_2) << "2" << 0;
        // A digit works on widgets that have no use for it themselves, such as the button and the
        // test selector.
        QTest::newRow("2 on Далее") << "next" << int(Qt::Key_2) << "2" << 0;
        QTest::newRow("2 on the test selector") << "test" << int(Qt::Key_2) << "2" << 0;
        // A digit above the number of options chooses nothing, and the answer stays empty.
        QTest::newRow("4: no such option") << "row" << int(Qt::Key_4) << "" << 0;
        // The entries of the item selector are the numbers: a digit there
        // picks the item.
        QTest::newRow("2 on the item selector picks item 2") << "item" << int(Qt::Key_2) << "" << 1;
        QTest::newRow("Alt+2 is no choice") << "alt" << int(Qt::Key_2) << "" << 0;
    }
    void digitsChooseTheOptionOfThatNumber()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, answer);
        QFETCH(int, item);
        form->SetFrameFactory(OptionFrameFactory());
        buildAndShow();
        clickTab(1);
        auto* shown = dynamic_cast<OptionFrame*>(test(1, 0)->Frame);
        // The names "row", "keypad" and "alt" all send the key to the first option row; they
        // differ in the modifier chosen below.
        QWidget* target = focus == "next"   ? static_cast<QWidget*>(nextButton())
                          : focus == "test" ? static_cast<QWidget*>(testList(1))
                          : focus == "item" ? static_cast<QWidget*>(itemList(1))
                                            : shown->Rows.front();
        target->setFocus();
        const Qt::KeyboardModifiers modifiers = focus == "keypad" ? Qt::KeypadModifier
                                                : focus == "alt"  ? Qt::AltModifier
                                                                  : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCOMPARE(place(), PlaceText(1, 0, item));
        // Moving to the same place stores what was chosen on screen, so that the record can be
        // compared.
        form->Navigate(1, 0, item);
        QCOMPARE(answersOf(1, 0)[item], answer);
    }

    // In a text field a digit is text. Both have to arrive there and neither may be taken as the
    // choice of an option.
    void digitsInATextFieldAreTyped()
    {
        buildAndShow();
        QTest::keyClicks(shownFrame()->AnswerEdit, "12");
        QCOMPARE(shownFrame()->AnswerEdit->text(), QString("12"));
    }

    void keysAreNamedInTheWindow()
    {
        // Every key in the window's list (tst_testform_fit: the strip).
        for (const char* key :
             {"Alt+→", "Alt+←", "Ctrl+Tab", "1–9", "Enter", "Ctrl+«+»", "Ctrl+«−»", "Ctrl+0", "F1", "F2"})
            QVERIFY2(form->accessibleDescription().contains(QString::fromUtf8(key)), key);
    }

    // The second click of a double-click on "Начать тестирование" lands on
    // the window just opened: it must not choose an answer.
    void clicksRightAfterShowingDoNotAnswer()
    {
        // The length of the pause is taken from the system's double-click interval. It is 400 ms
        // here, and the guard puts 0 back even if a check fails.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
        auto restore = qScopeGuard([] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(0); });
        qint64 now = 5000;
        // The window reads its time through this function, so the test moves the time on by
        // changing a variable and does not wait.
        form->SetClock([&now] { return now; });
        form->SetFrameFactory(OptionFrameFactory());
        buildAndShow();
        auto* shown = dynamic_cast<OptionFrame*>(test(0, 0)->Frame);
        QRadioButton* second = shown->Rows[1];

        now += 150;
        // A point near the left edge at half height lies on the round mark of the radio button,
        // where a click counts as a choice.
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, second->height() / 2));
        QTest::mouseDClick(second, Qt::LeftButton, {}, QPoint(8, second->height() / 2));
        // 150 ms after showing, neither the click nor the double-click may choose the option.
        QVERIFY(!second->isChecked());
        // Only the answers are held back: the buttons work at once.
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        // The time has not moved on, so this click on "Далее" falls within the pause as well and
        // still works.
        QCOMPARE(place(), PlaceText(0, 0, 1));
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        QCOMPARE(place(), PlaceText(1, 0, 0));
        shown = dynamic_cast<OptionFrame*>(test(1, 0)->Frame);
        // 150 + 249 = 399, one millisecond before the pause ends.
        now += 249; // 399 ms after showing
        QTest::mouseClick(shown->Rows[1], Qt::LeftButton, {}, QPoint(8, second->height() / 2));
        QVERIFY(!shown->Rows[1]->isChecked());

        // At exactly 400 ms the pause is over and the same click chooses the option.
        now += 1;
        QTest::mouseClick(shown->Rows[1], Qt::LeftButton, {}, QPoint(8, second->height() / 2));
        QVERIFY(shown->Rows[1]->isChecked());

        // Each showing holds back the clicks afresh.
        dialogs->answerNo();
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        // The clock is not moved on, so at this showing no time at all has passed and a new pause
        // has begun.
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
        QTest::mouseClick(shown->Rows[2], Qt::LeftButton, {}, QPoint(8, second->height() / 2));
        // The choice made before leaving is still there, and the click on the third option was
        // held back.
        QVERIFY(shown->Rows[1]->isChecked());
        QVERIFY(!shown->Rows[2]->isChecked());
    }

    void rebuildForAnotherPersonLeavesNothingBehind()
    {
        SetAppIcon(SolidIcon(Qt::green));
        buildAndShow();
        goToB2();
        typeAnswer("x");
        dialogs->answerNo();
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        QVERIFY(!form->isVisible());

        // A QPointer turns null when its object is deleted, so this list can be asked after the
        // rebuild which of the old controls are really gone.
        QList<QPointer<QWidget>> previous;
        for (int g = 0; g < tabs()->count(); ++g) {
            QWidget* page = tabs()->widget(g);
            previous << page;
            for (QWidget* control : page->findChildren<QWidget*>()) {
                // The lamp is the one control on the pages that has to survive, since it is moved
                // from page to page.
                if (control != lamp())
                    previous << control;
            }
        }
        for (TTestFrame* frame : form->frames())
            previous << frame;
        // Makes sure that the old controls were really collected; with an empty list the check
        // further down would pass without proving anything.
        QVERIFY(previous.size() > 20);
        QPointer<QLabel> lampBefore = lamp();

        TPosition& small = BuildSmallPosition();
        auto second = std::make_unique<TPerson>(small.Name);
        SetAppIcon(SolidIcon(Qt::yellow));
        // The entries of the first build are dropped, so that the log compared below holds the
        // second build alone.
        log.clear();
        form->BuildForPerson(second.get());

        // No events are handled between the build and this check, so the old controls have to be
        // deleted by the build itself and not at some later time.
        for (const QPointer<QWidget>& gone : previous)
            QVERIFY(gone.isNull());
        // The old position lives on. Its tests must not keep pointers to frames that have been
        // deleted.
        for (const auto& group : battery->Groups) {
            for (const auto& old : group->Tests)
                QCOMPARE(old->Frame, nullptr);
        }
        QVERIFY(!lampBefore.isNull());
        QCOMPARE(lamp(), lampBefore.data());
        QCOMPARE(lamp()->parentWidget(), tabs()->widget(0));
        QCOMPARE(lamp()->toolTip(), QString("Про умения"));
        QCOMPARE(form->windowIcon().cacheKey(), AppIcon().cacheKey());

        QCOMPARE(form->person(), second.get());
        QCOMPARE(tabs()->count(), 2);
        QCOMPARE(tabs()->tabText(0), QString("Умения"));
        QCOMPARE(tabs()->tabText(1), QString("Итог"));
        QCOMPARE(form->frames().size(), 3);
        // Searched through the whole window, so an old frame left somewhere among the children
        // would raise the count.
        QCOMPARE(form->findChildren<TTestFrame*>().size(), 3);
        // Each of the two tabs has one selector, either a label or a list, and both kinds are
        // widgets.
        QCOMPARE(form->findChildren<QWidget*>("TestSelector").size(), 2);
        QCOMPARE(form->findChildren<QComboBox*>("ItemSelector").size(), 2);
        QStringList codes;
        for (const auto& record : second->Artifacts)
            codes << record->Code;
        QCOMPARE(codes, QStringList({"X", "Y", "Z"}));
        int n = 0;
        for (const auto& group : small.Groups) {
            for (const auto& now : group->Tests) {
                QCOMPARE(now->Frame, form->frames()[n++]);
                QCOMPARE(now->Frame->Person, second.get());
            }
        }
        // The first person keeps five records with their answers; the new build took only the
        // frames away. Index 2 is "B", where the text was stored on leaving.
        QCOMPARE(person->Artifacts.size(), size_t(5));
        QCOMPARE(person->Artifacts[2]->Answers[1], QString("x"));
        QCOMPARE(log, QStringList({"Prepare X", "Prepare Y", "Prepare Z", "Show X 0"}));
        QCOMPARE(place(), PlaceText(0, 0, 0));

        // And the new build works as the old one did.
        form->ShowTestingWindow();
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        // The first test of the small position has a single item, so "Далее" goes on to the second
        // test of the same tab.
        QCOMPARE(place(), PlaceText(0, 1, 0));
        clickTab(1);
        QCOMPARE(place(), PlaceText(1, 0, 0));
        // The last tab has a single item, which is the last of the position.
        QVERIFY(!nextButton()->isEnabled());
        form->hide();
        // The catalogue outlives the form in the program; here the person
        // and position go first, so the form goes before them.
        form.reset();
    }

    // What the main window calls before it drops the person: nothing in the
    // window refers to the person afterwards, and a tick writes nothing.
    void destroyBuildLetsGoOfThePerson()
    {
        buildAndShow();
        typeAnswer("ответ");
        QTest::mouseClick(nextButton(), Qt::LeftButton);
        QVERIFY(pendingAutoSave()->isActive());
        QPointer<QLabel> lampBefore = lamp();
        // The list is copied before DestroyBuild empties the window's own one; the guarded
        // pointers made from it then tell whether the frames were deleted.
        const QVector<TTestFrame*> built = form->frames();
        QList<QPointer<TTestFrame>> frames(built.begin(), built.end());

        form->DestroyBuild();

        QCOMPARE(form->person(), nullptr);
        QVERIFY(form->frames().isEmpty());
        for (const auto& frame : frames)
            QVERIFY(frame.isNull());
        for (const auto& group : battery->Groups) {
            for (const auto& each : group->Tests)
                QCOMPARE(each->Frame, nullptr);
        }
        QCOMPARE(tabs()->count(), 0);
        // The lamp belongs to the window and not to a tab page, so it must not be deleted along
        // with the pages.
        QVERIFY(!lampBefore.isNull());
        QVERIFY(!nextButton()->isEnabled());
        QCOMPARE(progress("OverallProgressLabel"), QString());
        // The window stands nowhere now, so code that uses the current indexes has to expect -1.
        QCOMPARE(place(), PlaceText(-1, -1, -1));
        QVERIFY(!pendingAutoSave()->isActive());
        // Calls made before this point are dropped; what follows must not reach the host, since
        // there is no person to write.
        host->calls.clear();
        form->AutoSaveTimerTimer();
        form->FlushPendingAutoSave();
        QCOMPARE(host->calls, QStringList());
        // The person can go now; the window builds again for the next one.
        person = std::make_unique<TPerson>(battery->Name);
        form->BuildForPerson(person.get());
        QCOMPARE(form->person(), person.get());
        QCOMPARE(form->frames().size(), 5);
        QCOMPARE(place(), PlaceText(0, 0, 0));
        form->hide();
    }

    // A second build for the same person finds the record for each test by its code, and keeps
    // both the records and the answers in them.
    void rebuildForTheSamePersonReusesItsRecords()
    {
        form->BuildForPerson(person.get());
        // Written into the record and not typed, so that it is the record itself that has to last
        // through the second build.
        answersOf(1, 1)[2] = "сохранено";
        form->BuildForPerson(person.get());
        QCOMPARE(person->Artifacts.size(), size_t(5));
        QCOMPARE(answersOf(1, 1)[2], QString("сохранено"));
        QCOMPARE(form->frames().size(), 5);
        // The frames, unlike the records, are made anew, and the five old ones must be gone.
        QCOMPARE(form->findChildren<TTestFrame*>().size(), 5);
    }

    void unknownTestStopsTheBuild_data()
    {
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<int>("tabCount");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("builtItems");

        // The tab at which the build stops is counted, the frames are those made before it, and
        // the last number is their items. Stopping at "B" leaves the tests "Professional" and "A":
        // two frames with 2 + 2 = 4 items.
        QTest::newRow("the very first test") << "Professional" << 1 << 0 << 0;
        QTest::newRow("the first test of a later tab") << "A" << 2 << 1 << 2;
        QTest::newRow("a test inside a tab") << "B" << 2 << 2 << 4;
        QTest::newRow("the last test of a tab") << "C" << 2 << 3 << 7;
        QTest::newRow("the last tab") << "Self rate" << 3 << 4 << 8;
    }
    void unknownTestStopsTheBuild()
    {
        QFETCH(QString, unknown);
        QFETCH(int, tabCount);
        QFETCH(int, frameCount);
        QFETCH(int, builtItems);
        // The factory makes no frame for the name given here, which is how a test unknown to the
        // program appears to the window.
        form->SetFrameFactory(FakeFrameFactory(log, {unknown}));

        form->BuildForPerson(person.get());

        QCOMPARE(dialogs->texts(Kind::Message), QStringList({"Неизвестный тест: " + unknown}));
        QCOMPARE(tabs()->count(), tabCount);
        QCOMPARE(form->frames().size(), frameCount);
        // A record is added only along with a frame, so the unknown test leaves no empty record
        // with the person.
        QCOMPARE(int(person->Artifacts.size()), frameCount);
        QCOMPARE(place(), PlaceText(-1, -1, -1)); // no navigation follows
        QVERIFY(log.filter("Show").isEmpty());
        const int stoppedGroup = tabCount - 1;
        // The item selector and its label are put on a tab after its tests, so the tab where the
        // build stopped has neither.
        QCOMPARE(itemList(stoppedGroup), nullptr);
        QVERIFY(!tabs()->widget(stoppedGroup)->findChild<QLabel*>("ItemLabel"));
        // Tests before the stop point to their frames in order; the unknown one and all after it
        // have none.
        int n = 0;
        for (const auto& group : battery->Groups) {
            for (const auto& each : group->Tests)
                QCOMPARE(each->Frame, n++ < frameCount ? form->frames()[n - 1] : nullptr);
        }

        // What was built stays usable: "Далее" walks it from the start...
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
        // The window stands nowhere, and "Далее" is on as soon as at least one item was built, so
        // that the person can begin.
        QCOMPARE(nextButton()->isEnabled(), builtItems > 0);
        int moves = 0;
        // The limit keeps a button that never goes off from making the test endless; the largest
        // number of moves in the table is 8.
        while (nextButton()->isEnabled() && moves < 50) {
            QTest::mouseClick(nextButton(), Qt::LeftButton);
            ++moves;
        }
        // The first press shows the first item and each further one goes on by one item, so the
        // number of presses equals the number of items.
        QCOMPARE(moves, builtItems);
        // ...a tab or test without a frame is refused and the window stays...
        for (int g = 0; g < tabCount; ++g) {
            const QString before = place();
            // A click on the tab that is already current changes nothing, so its place is compared
            // with the one before and not with the start of the tab.
            const bool alreadyShown = tabs()->currentIndex() == g;
            clickTab(g);
            if (alreadyShown) {
                QCOMPARE(place(), before);
            } else if (test(g, 0)->Frame) {
                // A tab whose first test has a frame opens as usual, even if the build stopped
                // further on in it.
                QCOMPARE(place(), PlaceText(g, 0, 0));
            } else {
                QCOMPARE(place(), before);
                // The tab bar has already moved when the window refuses, so it has to be set back
                // to the tab that is really shown.
                if (form->currentGroup() >= 0)
                    QCOMPARE(tabs()->currentIndex(), form->currentGroup());
            }
        }
        // Picks are tried only if the second tab exists, has its list and is the one on show.
        if (QComboBox* list = testList(1); list && tabs()->currentIndex() == 1) {
            for (int t = 0; t < list->count(); ++t) {
                const QString before = place();
                pickWithMouse(list, t);
                if (test(1, t)->Frame) {
                    QCOMPARE(place(), PlaceText(1, t, 0));
                } else {
                    QCOMPARE(place(), before);
                    // After a refused pick the list has to go back to the test on screen, or to no
                    // entry if this tab shows none.
                    QCOMPARE(list->currentIndex(), form->currentGroup() == 1 ? form->currentTest() : -1);
                }
            }
        }
        // ...and leaving works.
        dialogs->answerNo();
        QTest::mouseClick(exitButton(), Qt::LeftButton);
        // No answer was changed, so there is nothing to auto-save, and the main window is the one
        // call made.
        QCOMPARE(host->calls, QStringList({"ShowMainWindow"}));
        QVERIFY(!form->isVisible());
        QCOMPARE(dialogs->texts(Kind::Question).size(), 1);
    }
};

// The test class is declared in this source file, so the moc output included below is needed for
// its slots to be found and linked.
PROGRAM_TEST_MAIN(TestFormTest)
#include "tst_testform.moc"

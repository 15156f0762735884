#pragma once

#include "AnswerReview.h"
#include "AutoSaveSchedule.h"
#include "Commons.h"
#include "PlaceSpeech.h"
#include "TestFormHost.h"
#include "TestingPlaces.h"
#include "TestingWindow.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Announcer;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TFrameSight;
class TMarksSaver;
class TReviewWindow;
class TTestFrame;

namespace Ui {
class TTestForm;
}

// The window in which the person answers the tests of the position: one tab
// per test group, on each a test selector, an item selector and the question
// frames of the group's tests. Exactly one place (group, test, item) is
// current; every move goes through Navigate, which stores the shown answer
// before anything else is shown.
class TTestForm : public QWidget, public ITestingWindow
{
    Q_OBJECT

public:
    explicit TTestForm(ITestFormHost& host, QWidget* parent = nullptr);
    ~TTestForm() override;

    // Creates the frame for a test name on the given tab page; null for a
    // name no frame kind shows.
    using FrameFactory = std::function<TTestFrame*(const QString& testName, QWidget* parent)>;
    void SetFrameFactory(FrameFactory factory);

    // Milliseconds on a steady clock; the click guard after showing reads
    // it. Tests put a clock of their own here instead of waiting.
    using Clock = std::function<qint64()>;
    void SetClock(Clock clock);

    void BuildForPerson(TPerson* person) override;
    void DestroyBuild() override;
    void GoToFirstUnanswered() override;
    CompletionResult CheckCompleteness() override;
    void ShowTestingWindow() override;
    // Waits until every auto-save handed to the worker is on disk and its
    // failure, if any, reported (as leaving the window does); tests call it
    // after a tick before they look.
    void WaitForAutoSave() override;

    // Stores the answer on screen, then shows item `item` of test `test` of
    // group `group`. A place that the last build did not make (a test
    // without a frame, an item beyond the test's items) is refused: the
    // window stays where it was.
    void Navigate(int group, int test, int item);

    // The person being tested, borrowed from the main window until
    // DestroyBuild or the next build; null without a build.
    TPerson* person() const { return Person; }
    // Every frame of the current build, in creation order.
    QVector<TTestFrame*> frames() const;
    // The current place; -1 for none.
    int currentGroup() const { return CurrentGroup; }
    int currentTest() const { return CurrentTest; }
    int currentItem() const { return CurrentItem; }
    // "Обзор ответов", once it has been opened; null before.
    TReviewWindow* review() const;
    // The review of the whole testing as it stands.
    TReviewContents ReviewContents() const;
    // Opens the review on the current place (the button and its key).
    void OpenReview();
    // Marks or unmarks the item shown "Вернуться позже" (the check box and
    // its key).
    void ToggleReturnLater();

    // The design size of the centred panel.
    static constexpr int PanelWidth = 1000;
    static constexpr int PanelHeight = 700;
    // The client area when the window is not maximised.
    static constexpr int RestoredWidth = 999;
    static constexpr int RestoredHeight = 700;

public slots:
    // The tick of AutoSaveTimer: hands the answer records as they stand to
    // the auto-save's worker, which writes them in the background. Public
    // so that a test can tick without waiting a minute.
    void AutoSaveTimerTimer();
    // The end of the wait after a changed answer: hands the auto-save over
    // if a move stored a change since the last write. Public for the same
    // reason.
    void FlushPendingAutoSave();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls and frames of one group's tab.
    struct GroupPage
    {
        // The test list, or the bold caption label of a one-test group.
        QWidget* TestSelector = nullptr;
        // The item-number list; null for a group whose build stopped
        // before its item selector was made.
        QComboBox* ItemSelector = nullptr;
        // "Вернуться позже" beside the item selector; null as it is.
        QCheckBox* ReturnLater = nullptr;
        // The scrolling area that holds the group's frames.
        QScrollArea* Area = nullptr;
        // In the group's test order; a group whose build stopped holds only
        // the frames made before the stop.
        QVector<TTestFrame*> Frames;
    };

    void TestGroupChange(int index);
    void TestSelectorSelect(int group, int index);
    void ItemSelectorSelect(int index);
    void NextButtonClick();
    void PreviousItem();
    void TurnPage(bool back);
    void OKButtonClick();
    void FormShow();
    void FormHide();
    void FormResize();
    QSize RestoredSize() const;
    // The steps shared by "Выход" and the close box; true when the window
    // was left.
    bool Leave();

    void BuildGroupPage(int groupIndex, const TTestGroup& group, bool& stopped);
    void CreateShortcuts();
    // The window's filter watches every widget of the window, also those
    // added later (tab pages, frames).
    void WatchWidgets(QObject* root);

    TTestGroup* GroupAt(int group) const;
    TTestFrame* FrameAt(int group, int test) const;
    TestingPlace CurrentPlace() const { return {CurrentGroup, CurrentTest, CurrentItem}; }
    bool HasCurrentPlace() const;
    // Has the shown frame store its answer; a changed answer arms the
    // pending auto-save.
    void StoreShownAnswer();
    // Puts the tab and the selectors back on the current place after a
    // refused move.
    void ShowCurrentPlaceInControls();
    void UpdateNextButton();
    void UpdateProgress();
    void MarkItem(QComboBox* items, int item, bool answered, bool marked) const;
    // Navigate; the keyboard focus then goes to the answer unless
    // `keepFocus` (a pick made with the keys on a selector, where the
    // person goes on picking).
    void MoveTo(int group, int test, int item, bool keepFocus);
    // True when the user's pick came from the keys on that very selector.
    bool PickedWithKeysOn(QObject* selector);
    // Lays the frame out for the zoom and the room of the group's area.
    void FitFrame(int group, TTestFrame* frame);
    void FrameAreaResized(QScrollArea* area);
    void ZoomChanged();
    // Across from "Выход" to the key help's right edge.
    int KeysHelpRoom() const;
    bool IsSelector(const QWidget* widget) const;

    // What the auto-save writes now; nothing without a person.
    std::optional<AutoSaveSchedule::Snapshot> TakeAutoSave();

    // The digits choose the option of that number in the frame shown.
    bool HandleWindowKey(QObject* watched, QKeyEvent* event);
    // Clicks of a double-click that opened the window do not reach the
    // answer controls.
    bool IsEarlyClickOnAnswer(QObject* watched) const;

    QString UnansweredText(const TestingPlace& place) const;
    // A place as the screen reader is told of it; the item's text is read
    // from the frame, so only of the place shown.
    SpokenPlace SpokenPlaceAt(int group, int test, int item) const;
    // The answer to the "where am I" key.
    void SpeakWhere();
    // The current entry of a list; -1 for other controls.
    static int CurrentEntryRow(const QWidget* widget);

    // "Вернуться позже" of an item of the build.
    bool IsMarked(const TestingPlace& place) const;
    int MarkedCount() const;
    void SetMarked(const TestingPlace& place, bool marked);
    // Marks of places the build does not have (an older marks file) go.
    void DropMarksOutsideTheBuild();
    std::optional<TestingPlace> FirstMarked() const;
    void ReturnLaterBoxClick(bool checked);
    void ShowMarkOfCurrentItem();
    void RefreshReview();
    void OpenReviewAt(const TestingPlace& place);

    std::unique_ptr<Ui::TTestForm> ui;
    TPerson* Person = nullptr;
    QVector<GroupPage> Pages;
    TestingPlaces Places;
    int CurrentGroup = -1;
    int CurrentTest = -1;
    int CurrentItem = -1;

    // Beside each item number: answered or not yet.
    QIcon AnsweredMark;
    QIcon OpenMark;
    // The same, marked "Вернуться позже".
    QIcon AnsweredMarkedMark;
    QIcon OpenMarkedMark;

    QPushButton* ReviewButton = nullptr;
    QLabel* MarkedCountLabel = nullptr;
    QPointer<TReviewWindow> Review;
    // The marks file beside the auto-save.
    TMarksSaver* Marks = nullptr;

    AutoSaveSchedule* AutoSave = nullptr;
    // Tells the screen reader where the person arrived and what was chosen.
    Announcer* Speech = nullptr;
    ITestFormHost& Host;
    FrameFactory CreateFrame;
    Clock Now;
    qint64 ShownAt = 0;
    // The selector that received the last key press, until a move uses it
    // or another key or click arrives.
    QObject* SelectorKeyTarget = nullptr;
    // A Space on a list entry waits for its release to have the new state said.
    bool SpeakingSpace = false;
    TFrameSight* Sight = nullptr;
};

#include "TestUnit.h"
#include "ui_TestUnit.h"

#include "Dialogs.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"
#include "WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Where the controls of a group's tab stand, in the tab page's coordinates.
constexpr QPoint TestLabelPlace(30, 8);
constexpr QPoint TestListPlace(70, 5);
constexpr int TestListWidth = 440;
constexpr QPoint TestCaptionPlace(70, 8);
constexpr QPoint FramePlace(14, 55);
constexpr QPoint ItemLabelPlace(30, 38);
constexpr QPoint ItemListPlace(109, 35);
constexpr int ItemListWidth = 70;
constexpr QPoint HintImagePlace(7, 5);
constexpr QSize HintPictureSize(16, 26);

QFont TabControlFont(bool bold)
{
    QFont font = TahomaFont();
    font.setPointSize(10);
    font.setBold(bold);
    return font;
}

QLabel* CreateTabLabel(const QString& text, bool bold, QPoint place, QWidget* page, const char* name)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(TabControlFont(bold));
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    label->adjustSize();
    return label;
}

QComboBox* CreateTabList(QPoint place, int width, QWidget* page, const char* name)
{
    auto* list = new QComboBox(page);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setFont(TabControlFont(false));
    list->setGeometry(place.x(), place.y(), width, list->sizeHint().height());
    return list;
}

QPixmap LampPicture()
{
    QPixmap picture(QStringLiteral(":/lamp"));
    if (!picture.isNull() && picture.size() != HintPictureSize)
        picture = picture.scaled(HintPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace

TTestForm::TTestForm(ITestFormHost& host, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TTestForm>()), Host(host), CreateFrame(&CreateTestFrame)
{
    ui->setupUi(this);
    // Leaving the testing window goes back to the main window; it never
    // ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(TahomaFont(13));

    QPalette cream = palette();
    cream.setColor(QPalette::Window, CreamColour());
    setPalette(cream);
    setAutoFillBackground(true);
    // Only the margin around the panel is cream; the panel keeps the
    // standard colour of buttons and panels.
    QPalette standard = ui->FormPanel->palette();
    standard.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    ui->FormPanel->setPalette(standard);
    ui->FormPanel->setAutoFillBackground(true);

    ui->HintImage->setPixmap(LampPicture());
    ui->HintImage->setToolTipDuration(HintHidePauseMs);
    ui->HintImage->hide();

    AutoSaveTimer = new QTimer(this);
    AutoSaveTimer->setObjectName(QStringLiteral("AutoSaveTimer"));
    AutoSaveTimer->setInterval(AutoSaveIntervalMs);
    AutoSaveTimer->setSingleShot(false);

    connect(ui->TestGroupsControl, &QTabWidget::currentChanged, this, &TTestForm::TestGroupChange);
    connect(ui->NextButton, &QPushButton::clicked, this, &TTestForm::NextButtonClick);
    connect(ui->OKButton, &QPushButton::clicked, this, &TTestForm::OKButtonClick);
    connect(AutoSaveTimer, &QTimer::timeout, this, &TTestForm::AutoSaveTimerTimer);

    ApplyWindowState(this, QSize(RestoredWidth, RestoredHeight));
    UpdateNextButton();
}

TTestForm::~TTestForm()
{
    // The controls go first, while this class's fields still exist, and
    // without any handler of this class reacting to their removal.
    AutoSaveTimer->stop();
    ui->TestGroupsControl->blockSignals(true);
    Frames.clear();
    FramesByGroup.clear();
    TestSelectors.clear();
    ItemSelectors.clear();
    CurrentGroup = CurrentTest = CurrentItem = -1;
    delete ui->FormPanel;
}

void TTestForm::SetFrameFactory(FrameFactory factory)
{
    CreateFrame = std::move(factory);
}

// --- Building -------------------------------------------------------------

void TTestForm::BuildForPerson(std::shared_ptr<TPerson> person)
{
    // The frames of the earlier build refer to the earlier person: it is
    // released only once they are gone.
    std::shared_ptr<TPerson> earlier = std::move(personOwner);
    personOwner = std::move(person);
    Person = personOwner.get();
    setWindowIcon(AppIcon());

    // The lamp belongs to the window, not to a tab: park it before the tabs
    // go so that it survives every rebuild.
    ui->HintImage->setParent(ui->Panel1);
    ui->HintImage->move(HintImagePlace);
    ui->HintImage->hide();

    DestroyBuild();

    if (!Person || !Person->Position) {
        UpdateNextButton();
        return;
    }

    const auto& groups = Person->Position->Groups;
    TestSelectors.fill(nullptr, static_cast<int>(groups.size()));
    ItemSelectors.fill(nullptr, static_cast<int>(groups.size()));

    bool stopped = false;
    for (int k = 0; k < static_cast<int>(groups.size()) && !stopped; ++k)
        BuildGroupPage(k, *groups[k], stopped);

    CurrentGroup = -1;
    CurrentTest = -1;
    CurrentItem = -1;
    if (!stopped)
        Navigate(0, 0, 0);
    UpdateNextButton();
}

void TTestForm::BuildGroupPage(int groupIndex, const TTestGroup& group, bool& stopped)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(groupIndex + 1));
    {
        const QSignalBlocker programSelects(ui->TestGroupsControl);
        ui->TestGroupsControl->addTab(page, group.Caption);
    }
    FramesByGroup.append(QVector<TTestFrame*>());

    CreateTabLabel(QStringLiteral("Тест:"), true, TestLabelPlace, page, "TestLabel");
    if (group.Tests.size() >= 2) {
        QComboBox* list = CreateTabList(TestListPlace, TestListWidth, page, "TestSelector");
        for (const auto& test : group.Tests)
            list->addItem(test->Caption);
        list->setCurrentIndex(-1);
        connect(list, &QComboBox::activated, this,
                [this, groupIndex](int index) { TestSelectorSelect(groupIndex, index); });
        TestSelectors[groupIndex] = list;
    } else {
        const QString caption = group.Tests.empty() ? QString() : group.Tests.front()->Caption;
        TestSelectors[groupIndex] = CreateTabLabel(caption, true, TestCaptionPlace, page, "TestSelector");
    }

    for (const auto& test : group.Tests) {
        TTestFrame* frame = CreateFrame ? CreateFrame(test->Name, page) : nullptr;
        if (!frame) {
            ShowMessage(QStringLiteral("Неизвестный тест: ") + test->Name);
            stopped = true;
            return;
        }
        frame->setParent(page);
        frame->move(FramePlace);
        frame->hide();
        frame->Person = Person;
        frame->Test = test.get();
        frame->Prepare();
        test->Frame = frame;
        Frames.append(frame);
        FramesByGroup.last().append(frame);
    }

    CreateTabLabel(QStringLiteral("Задание №:"), false, ItemLabelPlace, page, "ItemLabel");
    QComboBox* items = CreateTabList(ItemListPlace, ItemListWidth, page, "ItemSelector");
    connect(items, &QComboBox::activated, this, &TTestForm::ItemSelectorSelect);
    ItemSelectors[groupIndex] = items;
}

void TTestForm::DestroyBuild()
{
    // Deleted at once rather than later: nothing of the previous person may
    // be reachable once the build for the next one has started.
    for (TTestFrame* frame : std::as_const(Frames)) {
        frame->hide();
        frame->setParent(ui->Panel1);
        if (frame->Test && frame->Test->Frame == frame)
            frame->Test->Frame = nullptr;
        delete frame;
    }
    Frames.clear();
    FramesByGroup.clear();
    TestSelectors.clear();
    ItemSelectors.clear();

    const QSignalBlocker programSelects(ui->TestGroupsControl);
    for (int k = ui->TestGroupsControl->count() - 1; k >= 0; --k) {
        QWidget* page = ui->TestGroupsControl->widget(k);
        ui->TestGroupsControl->removeTab(k);
        delete page;
    }
    CurrentGroup = -1;
    CurrentTest = -1;
    CurrentItem = -1;
}

// --- The current place ----------------------------------------------------

TTestGroup* TTestForm::GroupAt(int group) const
{
    if (!Person || !Person->Position || group < 0 || group >= FramesByGroup.size() ||
        group >= static_cast<int>(Person->Position->Groups.size()))
        return nullptr;
    return Person->Position->Groups[group].get();
}

TTestFrame* TTestForm::FrameAt(int group, int test) const
{
    if (!GroupAt(group) || test < 0 || test >= FramesByGroup[group].size())
        return nullptr;
    return FramesByGroup[group][test];
}

int TTestForm::ItemCount(int group, int test) const
{
    const TTestFrame* frame = FrameAt(group, test);
    if (!frame || !frame->Artifact)
        return 0;
    return static_cast<int>(frame->Artifact->Answers.size());
}

bool TTestForm::IsPlace(int group, int test, int item) const
{
    return item >= 0 && item < ItemCount(group, test);
}

bool TTestForm::HasCurrentPlace() const
{
    return IsPlace(CurrentGroup, CurrentTest, CurrentItem);
}

bool TTestForm::NextPlace(Place& next) const
{
    int group = CurrentGroup;
    int test = CurrentTest;
    int item = CurrentItem + 1;
    if (!HasCurrentPlace()) {
        group = 0;
        test = 0;
        item = 0;
    }
    // Items of the test, then the tests of the tab, then the tabs; a test
    // without items offers no place to stop at.
    for (; group < FramesByGroup.size(); ++group, test = 0, item = 0) {
        for (; test < FramesByGroup[group].size(); ++test, item = 0) {
            if (item < ItemCount(group, test)) {
                next = {group, test, item};
                return true;
            }
        }
    }
    return false;
}

bool TTestForm::FirstUnanswered(Place& place) const
{
    for (int group = 0; group < FramesByGroup.size(); ++group) {
        for (int test = 0; test < FramesByGroup[group].size(); ++test) {
            const int count = ItemCount(group, test);
            for (int item = 0; item < count; ++item) {
                if (FramesByGroup[group][test]->Artifact->Answers[item].isEmpty()) {
                    place = {group, test, item};
                    return true;
                }
            }
        }
    }
    return false;
}

void TTestForm::StoreShownAnswer()
{
    if (HasCurrentPlace())
        FrameAt(CurrentGroup, CurrentTest)->StoreAnswer(CurrentItem);
}

void TTestForm::Navigate(int group, int test, int item)
{
    if (!IsPlace(group, test, item)) {
        ShowCurrentPlaceInControls();
        return;
    }
    TTestFrame* target = FrameAt(group, test);
    const bool otherTest = group != CurrentGroup || test != CurrentTest;

    if (HasCurrentPlace()) {
        TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
        shown->StoreAnswer(CurrentItem);
        if (otherTest)
            shown->hide();
    }

    target->ShowItem(item);

    QComboBox* items = ItemSelectors.value(group);
    if (otherTest) {
        {
            const QSignalBlocker programSelects(ui->TestGroupsControl);
            ui->TestGroupsControl->setCurrentIndex(group);
        }
        QWidget* selector = TestSelectors.value(group);
        if (auto* list = qobject_cast<QComboBox*>(selector)) {
            const QSignalBlocker programSelects(list);
            list->setCurrentIndex(test);
        } else if (auto* caption = qobject_cast<QLabel*>(selector)) {
            caption->setText(GroupAt(group)->Tests[test]->Caption);
            caption->adjustSize();
        }
        if (items) {
            const QSignalBlocker programSelects(items);
            items->clear();
            const int count = ItemCount(group, test);
            for (int number = 1; number <= count; ++number)
                items->addItem(QString::number(number));
        }
        target->show();
    }
    if (items) {
        const QSignalBlocker programSelects(items);
        items->setCurrentIndex(item);
    }

    QWidget* page = ui->TestGroupsControl->widget(group);
    if (ui->HintImage->parentWidget() != page)
        ui->HintImage->setParent(page);
    ui->HintImage->move(HintImagePlace);
    ui->HintImage->setToolTip(DisplayText(GroupAt(group)->Hint));
    ui->HintImage->show();
    ui->HintImage->raise();

    CurrentGroup = group;
    CurrentTest = test;
    CurrentItem = item;
    UpdateNextButton();
}

void TTestForm::ShowCurrentPlaceInControls()
{
    const bool current = HasCurrentPlace();
    if (current) {
        const QSignalBlocker programSelects(ui->TestGroupsControl);
        ui->TestGroupsControl->setCurrentIndex(CurrentGroup);
    }
    for (int group = 0; group < TestSelectors.size(); ++group) {
        if (auto* list = qobject_cast<QComboBox*>(TestSelectors[group])) {
            if (group == CurrentGroup || !current) {
                const QSignalBlocker programSelects(list);
                list->setCurrentIndex(current ? CurrentTest : -1);
            }
        }
    }
    if (QComboBox* items = current ? ItemSelectors.value(CurrentGroup) : nullptr) {
        const QSignalBlocker programSelects(items);
        items->setCurrentIndex(CurrentItem);
    }
}

void TTestForm::UpdateNextButton()
{
    Place next;
    ui->NextButton->setEnabled(NextPlace(next));
}

void TTestForm::GoToFirstUnanswered()
{
    Place place{0, 0, 0};
    FirstUnanswered(place);
    Navigate(place.Group, place.Test, place.Item);
}

// --- Completeness and leaving ---------------------------------------------

QString TTestForm::UnansweredText(const Place& place) const
{
    return QStringLiteral("Необходимо ответить на все вопросы!\rВы не ответили на вопрос №") +
           QString::number(place.Item + 1) + QStringLiteral(" теста \"") +
           GroupAt(place.Group)->Tests[place.Test]->Caption + QLatin1Char('"');
}

CompletionResult TTestForm::CheckCompleteness()
{
    StoreShownAnswer();

    Place unanswered;
    if (FirstUnanswered(unanswered)) {
        const QString text = UnansweredText(unanswered);
        if (isVisible()) {
            if (!AskYesNo(text + QStringLiteral("\rПродолжить тестирование?")))
                return crLeave;
        } else {
            ShowMessage(text);
        }
        Navigate(unanswered.Group, unanswered.Test, unanswered.Item);
        return crContinue;
    }

    if (!isVisible())
        return crSave;
    return AskYesNo(QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?")) ? crSave : crLeave;
}

bool TTestForm::Leave()
{
    const CompletionResult result = CheckCompleteness();
    if (result == crContinue)
        return false;
    StoreShownAnswer();
    if (result == crSave && !Host.SaveAnswers())
        return false;
    hide();
    Host.ShowMainWindow();
    return true;
}

void TTestForm::OKButtonClick()
{
    Leave();
}

void TTestForm::closeEvent(QCloseEvent* event)
{
    // A hidden window is closed only when the program ends; there is no
    // one to ask then.
    if (!isVisible() || Leave())
        event->accept();
    else
        event->ignore();
}

// --- User's moves -----------------------------------------------------------

void TTestForm::TestGroupChange(int index)
{
    Navigate(index, 0, 0);
}

void TTestForm::TestSelectorSelect(int group, int index)
{
    Navigate(group, index, 0);
}

void TTestForm::ItemSelectorSelect(int index)
{
    Navigate(CurrentGroup, CurrentTest, index);
}

void TTestForm::NextButtonClick()
{
    Place next;
    if (NextPlace(next))
        Navigate(next.Group, next.Test, next.Item);
}

void TTestForm::keyPressEvent(QKeyEvent* event)
{
    // "Далее" is the default button: Enter that no control took presses it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (ui->NextButton->isEnabled())
            ui->NextButton->click();
        event->accept();
        return;
    }
    // Ctrl+Tab turns the pages from anywhere in the window, also from the
    // buttons below the pages.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        QCoreApplication::sendEvent(ui->TestGroupsControl, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- Showing, hiding, auto-save ---------------------------------------------

void TTestForm::ShowTestingWindow()
{
    ShowMaximisedWindow(this);
}

void TTestForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is not a new showing.
    if (!event->spontaneous())
        FormShow();
}

void TTestForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TTestForm::FormShow()
{
    // start() also restarts a running timer: each showing counts afresh.
    AutoSaveTimer->start();
}

void TTestForm::FormHide()
{
    AutoSaveTimer->stop();
}

void TTestForm::AutoSaveTimerTimer()
{
    // While the error box of a failed tick is open, further ticks wait for
    // it instead of stacking boxes on an absent user.
    if (AutoSaving || !Person)
        return;
    AutoSaving = true;
    const QString path = Host.AutoSaveFilePath();
    const WriteResult result = Host.WriteAnswerFile(path);
    if (!result)
        Dialogs().ShowError(result.ErrorDescription);
    AutoSaving = false;
}

// --- Geometry ---------------------------------------------------------------

void TTestForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TTestForm::FormResize()
{
    // Integer division truncates toward zero, also for a client area
    // smaller than the panel.
    ui->FormPanel->move((width() - PanelWidth) / 2, (height() - PanelHeight) / 2);
}

void TTestForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    ApplyWindowState(this, QSize(RestoredWidth, RestoredHeight));
}

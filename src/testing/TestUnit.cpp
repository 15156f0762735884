#include "TestUnit.h"
#include "ui_TestUnit.h"

#include "Announcer.h"
#include "AutoSaveSchedule.h"
#include "DescriptionOnce.h"
#include "Dialogs.h"
#include "FrameFit.h"
#include "FrameSight.h"
#include "KeysHelp.h"
#include "MarksSaver.h"
#include "Pictures.h"
#include "ReviewWindow.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"
#include "WindowLook.h"
#include "Zoom.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleHints>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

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
// The strip of "Далее" and "Выход" below the pages, and the border of
// Panel1 around the page control.
constexpr int ButtonStripHeight = 34;
constexpr int PagesBorder = 5;
constexpr int ProgressPixelSize = 12;
constexpr QSize ItemMarkSize(12, 12);
// Between "Выход" and the key help, as designed, and where the key help
// ends in the designed panel.
constexpr int KeysHelpGap = 11;
constexpr int KeysHelpRight = 995;
// "Вернуться позже" beside the item selector, and on the button strip
// "Обзор ответов" and the count of marks, in the room the progress leaves.
constexpr QPoint ReturnLaterPlace(192, 37);
constexpr QRect MarkedCountPlace(172, 1, 72, 16);
constexpr QRect ReviewButtonPlace(248, 1, 106, 25);
constexpr QColor ReturnLaterColour(214, 98, 0);
// The keys of the review and of the mark.
constexpr Qt::Key ReviewKey = Qt::Key_F3;
constexpr Qt::Key ReturnLaterKey = Qt::Key_F4;
const QString ReviewText = QStringLiteral("Обзор ответов");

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

// A control in which the digits are typed (or, in the item selector, pick
// the item of that number) rather than choosing an option.
bool TakesDigits(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->isEditable() || list->objectName() == QLatin1String("ItemSelector");
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// The scrolling area around a tab's frames. It has no border of its own,
// and its viewport is laid out at once rather than when first shown, so
// that the frames stand at their designed place from the build on.
class FrameArea : public QScrollArea
{
public:
    explicit FrameArea(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(0, 0, 0, 0);
    }
};

QIcon EmptyMark(QSize size)
{
    QPixmap empty(size);
    empty.fill(Qt::transparent);
    return QIcon(empty);
}

// The mark of an item to come back to: a frame around its answered or open
// mark, in a colour that stands out from the check.
QIcon WithReturnLaterFrame(const QIcon& base, QSize size, qreal devicePixelRatio)
{
    QPixmap framed = base.pixmap(size, devicePixelRatio);
    if (framed.isNull()) {
        framed = QPixmap(size * devicePixelRatio);
        framed.setDevicePixelRatio(devicePixelRatio);
        framed.fill(Qt::transparent);
    }
    QPainter painter(&framed);
    QPen pen(ReturnLaterColour);
    pen.setWidthF(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    painter.end();
    return QIcon(framed);
}

// The lamp drawn for the screen's pixel ratio, so that it is sharp at 200 %.
QPixmap LampPicture(qreal devicePixelRatio)
{
    QPixmap picture = LoadPicture(QStringLiteral(":/lamp"), "png", devicePixelRatio);
    if (!picture.isNull() && picture.deviceIndependentSize().toSize() != HintPictureSize) {
        const qreal ratio = picture.devicePixelRatio();
        picture = picture.scaled(HintPictureSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    return picture;
}

// The hint of the lamp, for those who reach it with the Tab key: shown
// once the focus change is over, which would hide it at once, and hidden
// when the focus leaves.
class LampHint : public QObject
{
public:
    explicit LampHint(QLabel* lamp) : QObject(lamp), Lamp(lamp) { lamp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                QTimer::singleShot(0, Lamp, [lamp = Lamp] {
                    if (lamp->hasFocus() && !lamp->toolTip().isEmpty())
                        QToolTip::showText(lamp->mapToGlobal(QPoint(lamp->width(), 0)), lamp->toolTip(),
                                           lamp);
                });
            }
        } else if (event->type() == QEvent::FocusOut) {
            QToolTip::hideText();
        }
        return false;
    }

private:
    QLabel* Lamp;
};

} // namespace

TTestForm::TTestForm(ITestFormHost& host, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TTestForm>()), Host(host), CreateFrame(&CreateTestFrame)
{
    Now = [steady = std::make_shared<QElapsedTimer>()] {
        if (!steady->isValid())
            steady->start();
        return steady->elapsed();
    };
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

    ui->TestGroupsControl->tabBar()->setAccessibleName(ui->TestGroupsControl->accessibleName());
    ui->HintImage->setPixmap(LampPicture(devicePixelRatioF()));
    ui->HintImage->setToolTipDuration(HintHidePauseMs);
    new LampHint(ui->HintImage);
    ReadDescriptionOnce(ui->HintImage);
    ui->HintImage->hide();

    AutoSave = new AutoSaveSchedule([this] { return TakeAutoSave(); }, Host.AutoSaveWriter(), this);
    Speech = new Announcer(this);
    Marks = new TMarksSaver(this);

    ui->OverallProgressLabel->setFont(TahomaFont(ProgressPixelSize));
    ui->TestProgressLabel->setFont(TahomaFont(ProgressPixelSize));
    // The key help stands right of "Выход", as designed, and ends at the
    // label's right edge: its lines never run under the button.
    ui->KeysHelpLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FitKeysHelp(ui->KeysHelpLabel, KeysHelpRoom(), WindowZoom().Factor());
    setAccessibleDescription(KeysList());
    AnsweredMark = style()->standardIcon(QStyle::SP_DialogApplyButton);
    OpenMark = EmptyMark(ItemMarkSize);
    AnsweredMarkedMark = WithReturnLaterFrame(AnsweredMark, ItemMarkSize, devicePixelRatioF());
    OpenMarkedMark = WithReturnLaterFrame(OpenMark, ItemMarkSize, devicePixelRatioF());

    ReviewButton = new QPushButton(ReviewText, ui->Panel2);
    ReviewButton->setObjectName(QStringLiteral("ReviewButton"));
    ReviewButton->setGeometry(ReviewButtonPlace);
    ReviewButton->setAutoDefault(false);
    connect(ReviewButton, &QPushButton::clicked, this, &TTestForm::OpenReview);
    MarkedCountLabel = new QLabel(ui->Panel2);
    MarkedCountLabel->setObjectName(QStringLiteral("MarkedCountLabel"));
    MarkedCountLabel->setTextFormat(Qt::PlainText);
    MarkedCountLabel->setFont(TahomaFont(ProgressPixelSize));
    MarkedCountLabel->setGeometry(MarkedCountPlace);

    connect(ui->TestGroupsControl, &QTabWidget::currentChanged, this, &TTestForm::TestGroupChange);
    connect(ui->NextButton, &QPushButton::clicked, this, &TTestForm::NextButtonClick);
    connect(ui->OKButton, &QPushButton::clicked, this, &TTestForm::OKButtonClick);
    CreateShortcuts();
    // The digits work wherever the focus is in the window, also in a list
    // that would keep them for itself; and the clicks of a double-click
    // that opened the window are held back from the answers.
    WatchWidgets(this);

    // The answer in sight on any screen, at any zoom.
    Sight = new TFrameSight(this);
    connect(Sight, &TFrameSight::AreaResized, this, &TTestForm::FrameAreaResized);
    InstallZoomKeys(this);
    connect(&WindowZoom(), &TZoom::Changed, this, &TTestForm::ZoomChanged);

    ApplyWindowState(this, RestoredSize());
    UpdateNextButton();
}

TTestForm::~TTestForm()
{
    // The worker writes what still waits and ends; nothing is reported
    // any more.
    delete AutoSave;
    AutoSave = nullptr;
    delete Marks;
    Marks = nullptr;
    // The controls go first, while this class's fields still exist, and
    // without any handler of this class reacting to their removal.
    ui->TestGroupsControl->blockSignals(true);
    Pages.clear();
    Places.Clear();
    CurrentGroup = CurrentTest = CurrentItem = -1;
    delete ui->FormPanel;
}

void TTestForm::SetFrameFactory(FrameFactory factory)
{
    CreateFrame = std::move(factory);
}

void TTestForm::SetClock(Clock clock)
{
    Now = std::move(clock);
}

// --- Building -------------------------------------------------------------

void TTestForm::BuildForPerson(TPerson* person)
{
    // The frames of the earlier build refer to the earlier person, which
    // the main window keeps until they are gone.
    DestroyBuild();
    Person = person;
    setWindowIcon(AppIcon());

    if (!Person || !Person->Position) {
        UpdateNextButton();
        UpdateProgress();
        return;
    }

    const auto& groups = Person->Position->Groups;

    bool stopped = false;
    for (int k = 0; k < static_cast<int>(groups.size()) && !stopped; ++k)
        BuildGroupPage(k, *groups[k], stopped);

    DropMarksOutsideTheBuild();
    // The first auto-save of a build writes its marks, whatever an
    // earlier build left beside it.
    Marks->Forget();
    CurrentGroup = -1;
    CurrentTest = -1;
    CurrentItem = -1;
    QVector<QScrollArea*> areas;
    for (const GroupPage& page : std::as_const(Pages))
        areas << page.Area;
    Sight->Watch(areas);
    if (!stopped)
        Navigate(0, 0, 0);
    UpdateNextButton();
    UpdateProgress();
}

void TTestForm::BuildGroupPage(int groupIndex, const TTestGroup& group, bool& stopped)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(groupIndex + 1));
    {
        const QSignalBlocker programSelects(ui->TestGroupsControl);
        ui->TestGroupsControl->addTab(page, group.Caption);
    }
    Pages.append(GroupPage());
    Places.AddGroup();

    QLabel* testLabel = CreateTabLabel(QStringLiteral("Тест:"), true, TestLabelPlace, page, "TestLabel");
    if (group.Tests.size() >= 2) {
        QComboBox* list = CreateTabList(TestListPlace, TestListWidth, page, "TestSelector");
        testLabel->setBuddy(list);
        for (const auto& test : group.Tests)
            list->addItem(test->Caption);
        list->setCurrentIndex(-1);
        list->setAccessibleName(QStringLiteral("Тест"));
        connect(list, &QComboBox::activated, this,
                [this, groupIndex](int index) { TestSelectorSelect(groupIndex, index); });
        Pages.last().TestSelector = list;
    } else {
        const QString caption = group.Tests.empty() ? QString() : group.Tests.front()->Caption;
        Pages.last().TestSelector = CreateTabLabel(caption, true, TestCaptionPlace, page, "TestSelector");
    }

    // The frames stand in an area that scrolls when the screen is smaller
    // than the design; the selectors above it stay in place.
    auto* area = new FrameArea(page);
    area->setObjectName(QStringLiteral("FrameArea"));
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(false);
    area->move(FramePlace);
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("FrameHolder"));
    area->setWidget(holder);
    area->viewport()->setAutoFillBackground(false);
    holder->setAutoFillBackground(false);
    auto* placing = new QVBoxLayout(page);
    placing->setContentsMargins(FramePlace.x(), FramePlace.y(), 0, 0);
    placing->addWidget(area);
    Pages.last().Area = area;

    for (const auto& test : group.Tests) {
        TTestFrame* frame = CreateFrame ? CreateFrame(test->Name, holder) : nullptr;
        if (!frame) {
            ShowMessage(QStringLiteral("Неизвестный тест: ") + test->Name);
            stopped = true;
            return;
        }
        frame->setParent(holder);
        frame->move(0, 0);
        frame->hide();
        frame->Person = Person;
        frame->Test = test.get();
        frame->Prepare();
        test->Frame = frame;
        Pages.last().Frames.append(frame);
        Places.AddTest(frame->ItemCount(), frame->Artifact);
    }

    QLabel* itemLabel =
        CreateTabLabel(QStringLiteral("Задание №:"), false, ItemLabelPlace, page, "ItemLabel");
    QComboBox* items = CreateTabList(ItemListPlace, ItemListWidth, page, "ItemSelector");
    itemLabel->setBuddy(items);
    // Small marks, so that a three-digit number beside one still fits the
    // designed width of the list.
    items->setIconSize(ItemMarkSize);
    items->setAccessibleName(QStringLiteral("Задание №"));
    connect(items, &QComboBox::activated, this, &TTestForm::ItemSelectorSelect);
    Pages.last().ItemSelector = items;

    auto* returnLater = new QCheckBox(QStringLiteral("Вернуться позже"), page);
    returnLater->setObjectName(QStringLiteral("ReturnLaterBox"));
    returnLater->setFont(TabControlFont(false));
    returnLater->move(ReturnLaterPlace);
    returnLater->adjustSize();
    connect(returnLater, &QCheckBox::clicked, this, &TTestForm::ReturnLaterBoxClick);
    Pages.last().ReturnLater = returnLater;
}

void TTestForm::DestroyBuild()
{
    // The lamp belongs to the window, not to a tab: park it before the tabs
    // go so that it survives every rebuild.
    ui->HintImage->setParent(ui->Panel1);
    ui->HintImage->move(HintImagePlace);
    ui->HintImage->hide();

    // Deleted at once rather than later: nothing of the previous person may
    // be reachable once the build for the next one has started.
    for (const GroupPage& page : std::as_const(Pages)) {
        for (TTestFrame* frame : page.Frames) {
            frame->hide();
            frame->setParent(ui->Panel1);
            if (frame->Test && frame->Test->Frame == frame)
                frame->Test->Frame = nullptr;
            delete frame;
        }
    }
    Pages.clear();
    Places.Clear();

    const QSignalBlocker programSelects(ui->TestGroupsControl);
    for (int k = ui->TestGroupsControl->count() - 1; k >= 0; --k) {
        QWidget* page = ui->TestGroupsControl->widget(k);
        ui->TestGroupsControl->removeTab(k);
        delete page;
    }
    CurrentGroup = -1;
    CurrentTest = -1;
    CurrentItem = -1;
    SelectorKeyTarget = nullptr;
    Person = nullptr;
    // A change still waiting to be written belonged to the build that is
    // gone.
    AutoSave->DropPending();
    UpdateNextButton();
    UpdateProgress();
}

// --- The current place ----------------------------------------------------

TTestGroup* TTestForm::GroupAt(int group) const
{
    if (!Person || !Person->Position || group < 0 || group >= Pages.size() ||
        group >= static_cast<int>(Person->Position->Groups.size()))
        return nullptr;
    return Person->Position->Groups[group].get();
}

TTestFrame* TTestForm::FrameAt(int group, int test) const
{
    if (!GroupAt(group) || test < 0 || test >= Pages[group].Frames.size())
        return nullptr;
    return Pages[group].Frames[test];
}

QVector<TTestFrame*> TTestForm::frames() const
{
    QVector<TTestFrame*> all;
    for (const GroupPage& page : Pages)
        all += page.Frames;
    return all;
}

bool TTestForm::HasCurrentPlace() const
{
    return Places.IsPlace(CurrentPlace());
}

void TTestForm::StoreShownAnswer()
{
    if (!HasCurrentPlace())
        return;
    TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
    const QString before = shown->Artifact->Answers[CurrentItem];
    shown->StoreAnswer(CurrentItem);
    if (shown->Artifact->Answers.value(CurrentItem) == before)
        return;
    MarkItem(Pages.value(CurrentGroup).ItemSelector, CurrentItem, Places.IsAnswered(CurrentPlace()),
             IsMarked(CurrentPlace()));
    // Also where no move follows ("Выход"): its question comes with the
    // count up to date.
    UpdateProgress();
    // A hidden window stores only what it stored before it was hidden; a
    // write then could only bring back an auto-save the save has removed.
    if (!isVisible())
        return;
    AutoSave->AnswerChanged();
}

void TTestForm::Navigate(int group, int test, int item)
{
    MoveTo(group, test, item, false);
}

void TTestForm::MoveTo(int group, int test, int item, bool keepFocus)
{
    if (!Places.IsPlace({group, test, item})) {
        ShowCurrentPlaceInControls();
        return;
    }
    TTestFrame* target = FrameAt(group, test);
    const bool otherTest = group != CurrentGroup || test != CurrentTest;
    // The screen reader is told of the arrival once the window has changed.
    const SpokenPlace from = SpokenPlaceAt(CurrentGroup, CurrentTest, CurrentItem);

    if (HasCurrentPlace()) {
        TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
        StoreShownAnswer();
        if (otherTest)
            shown->hide();
    }

    target->ShowItem(item);

    const GroupPage page = Pages.value(group);
    QComboBox* items = page.ItemSelector;
    if (otherTest) {
        {
            const QSignalBlocker programSelects(ui->TestGroupsControl);
            ui->TestGroupsControl->setCurrentIndex(group);
        }
        QWidget* selector = page.TestSelector;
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
            const int count = Places.ItemCount(group, test);
            for (int number = 1; number <= count; ++number) {
                items->addItem(QString::number(number));
                MarkItem(items, number - 1, Places.IsAnswered({group, test, number - 1}),
                         IsMarked({group, test, number - 1}));
            }
        }
        target->show();
    }
    // Once the tab is shown: its area has the size to fit the frame to.
    FitFrame(group, target);
    // A new item is read from its top.
    if (page.Area) {
        page.Area->horizontalScrollBar()->setValue(0);
        page.Area->verticalScrollBar()->setValue(0);
    }
    if (items) {
        const QSignalBlocker programSelects(items);
        items->setCurrentIndex(item);
    }

    QWidget* tab = ui->TestGroupsControl->widget(group);
    if (ui->HintImage->parentWidget() != tab)
        ui->HintImage->setParent(tab);
    ui->HintImage->move(HintImagePlace);
    const QString hint = DisplayText(GroupAt(group)->Hint);
    ui->HintImage->setToolTip(hint);
    ui->HintImage->setAccessibleDescription(hint);
    ui->HintImage->show();
    ui->HintImage->raise();

    CurrentGroup = group;
    CurrentTest = test;
    CurrentItem = item;
    ShowMarkOfCurrentItem();
    UpdateNextButton();
    UpdateProgress();
    if (!keepFocus)
        target->FocusAnswer();
    Sight->OpenItem(Pages.value(group).Area, target);
    if (isVisible())
        Speech->Say(ArrivalText(from, SpokenPlaceAt(group, test, item)));
}

SpokenPlace TTestForm::SpokenPlaceAt(int group, int test, int item) const
{
    SpokenPlace place;
    if (!Places.IsPlace({group, test, item}))
        return place;
    place.Group = group;
    place.TestIndex = test;
    place.Item = item;
    place.ItemCount = Places.ItemCount(group, test);
    place.Tab = GroupAt(group)->Caption;
    place.Test = GroupAt(group)->Tests[test]->Caption;
    place.ItemText = FrameAt(group, test)->SpokenItemText();
    return place;
}

void TTestForm::SpeakWhere()
{
    // The count takes in the answer on screen, as a move would.
    StoreShownAnswer();
    Speech->Say(WhereText(SpokenPlaceAt(CurrentGroup, CurrentTest, CurrentItem), Places.TotalAnswered(),
                          Places.TotalItems()));
}

void TTestForm::FitFrame(int group, TTestFrame* frame)
{
    QScrollArea* area = Pages.value(group).Area;
    if (!area)
        return;
    // The room the area shows, less a scroll bar along its side where the
    // frame is taller than the area, and along its bottom where it is
    // wider.
    const QSize room = area->maximumViewportSize();
    const qreal zoom = WindowZoom().Factor();
    LayOutFrame(frame, zoom, room.width(), room.height());
    if (frame->height() > room.height()) {
        const int across = room.width() - area->verticalScrollBar()->sizeHint().width();
        LayOutFrame(frame, zoom, across, room.height());
        if (frame->width() > across)
            LayOutFrame(frame, zoom, across,
                        room.height() - area->horizontalScrollBar()->sizeHint().height());
    }
    area->widget()->resize(frame->size());
}

void TTestForm::FrameAreaResized(QScrollArea* area)
{
    if (!HasCurrentPlace() || area != Pages.value(CurrentGroup).Area)
        return;
    TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
    FitFrame(CurrentGroup, shown);
    Sight->OpenItem(area, shown);
}

void TTestForm::ZoomChanged()
{
    FitKeysHelp(ui->KeysHelpLabel, KeysHelpRoom(), WindowZoom().Factor());
    FormResize();
    if (!HasCurrentPlace())
        return;
    TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
    FitFrame(CurrentGroup, shown);
    Sight->Reveal(QApplication::focusWidget());
}

void TTestForm::MarkItem(QComboBox* items, int item, bool answered, bool marked) const
{
    if (!items || item < 0 || item >= items->count())
        return;
    if (marked)
        items->setItemIcon(item, answered ? AnsweredMarkedMark : OpenMarkedMark);
    else
        items->setItemIcon(item, answered ? AnsweredMark : OpenMark);
    items->setItemData(item, TAnswerReviewModel::ItemText(item, {answered, marked}), Qt::AccessibleTextRole);
}

void TTestForm::UpdateProgress()
{
    const int answered = Places.TotalAnswered();
    const int total = Places.TotalItems();
    const int inTest = Places.ItemCount(CurrentGroup, CurrentTest);
    RefreshReview();
    if (total == 0 || inTest == 0) {
        ui->OverallProgressLabel->clear();
        ui->TestProgressLabel->clear();
        MarkedCountLabel->clear();
        return;
    }
    MarkedCountLabel->setText(QStringLiteral("Отмечено: %1").arg(MarkedCount()));
    ui->OverallProgressLabel->setText(QStringLiteral("Отвечено всего: %1 из %2").arg(answered).arg(total));
    ui->TestProgressLabel->setText(QStringLiteral("Отвечено в этом тесте: %1 из %2")
                                       .arg(Places.AnsweredCount(CurrentGroup, CurrentTest))
                                       .arg(inTest));
}

void TTestForm::ShowCurrentPlaceInControls()
{
    const bool current = HasCurrentPlace();
    if (current) {
        const QSignalBlocker programSelects(ui->TestGroupsControl);
        ui->TestGroupsControl->setCurrentIndex(CurrentGroup);
    }
    for (int group = 0; group < Pages.size(); ++group) {
        if (auto* list = qobject_cast<QComboBox*>(Pages[group].TestSelector)) {
            if (group == CurrentGroup || !current) {
                const QSignalBlocker programSelects(list);
                list->setCurrentIndex(current ? CurrentTest : -1);
            }
        }
    }
    if (QComboBox* items = current ? Pages.value(CurrentGroup).ItemSelector : nullptr) {
        const QSignalBlocker programSelects(items);
        items->setCurrentIndex(CurrentItem);
    }
}

void TTestForm::UpdateNextButton()
{
    ui->NextButton->setEnabled(Places.Next(CurrentPlace()).has_value());
}

void TTestForm::GoToFirstUnanswered()
{
    const TestingPlace place = Places.FirstUnanswered().value_or(TestingPlace{0, 0, 0});
    Navigate(place.Group, place.Test, place.Item);
}

// --- Completeness and leaving ---------------------------------------------

QString TTestForm::UnansweredText(const TestingPlace& place) const
{
    return QStringLiteral("Необходимо ответить на все вопросы!\rВы не ответили на вопрос №") +
           QString::number(place.Item + 1) + QStringLiteral(" теста \"") +
           GroupAt(place.Group)->Tests[place.Test]->Caption + QLatin1Char('"');
}

CompletionResult TTestForm::CheckCompleteness()
{
    StoreShownAnswer();

    if (const std::optional<TestingPlace> unanswered = Places.FirstUnanswered()) {
        const QString text = UnansweredText(*unanswered);
        if (isVisible()) {
            // Instead of going to the first unanswered item, the person may
            // look at all of them in the review.
            const IDialogs::Reply reply =
                Dialogs().AskYesNoOr(text + QStringLiteral("\rПродолжить тестирование?"), ReviewText);
            if (reply == IDialogs::Reply::No)
                return crLeave;
            // The review instead of the move, on the row of that item.
            if (reply == IDialogs::Reply::Other)
                OpenReviewAt(*unanswered);
            else
                Navigate(unanswered->Group, unanswered->Test, unanswered->Item);
            return crContinue;
        }
        ShowMessage(text);
        Navigate(unanswered->Group, unanswered->Test, unanswered->Item);
        return crContinue;
    }

    if (!isVisible())
        return crSave;
    const std::optional<TestingPlace> marked = FirstMarked();
    if (marked &&
        AskYesNo(QStringLiteral("Вы ответили на все вопросы.\rЗадания, отмеченные \"Вернуться позже\": %1.\r"
                                "Вернуться к ним?")
                     .arg(MarkedCount()))) {
        Navigate(marked->Group, marked->Test, marked->Item);
        return crContinue;
    }
    return AskYesNo(QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?")) ? crSave : crLeave;
}

bool TTestForm::Leave()
{
    const CompletionResult result = CheckCompleteness();
    if (result == crContinue)
        return false;
    StoreShownAnswer();
    if (result == crSave) {
        // The last answers go to the auto-save first: a save that is not
        // made (its dialog cancelled, its write failed) leaves the window
        // all the same. A save that is made removes the auto-save after
        // its last box; a write after it would bring the auto-save back.
        AutoSave->WriteIfPending();
        Marks->Finish();
        AutoSave->DropPending();
        if (!Host.SaveAnswers()) {
            AutoSave->Rearm();
            return false;
        }
    } else {
        // The person stays in memory: the auto-save gets the last answers
        // before the window goes.
        AutoSave->WriteIfPending();
        Marks->Finish();
    }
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

bool TTestForm::PickedWithKeysOn(QObject* selector)
{
    const bool withKeys = selector && SelectorKeyTarget == selector;
    SelectorKeyTarget = nullptr;
    return withKeys;
}

void TTestForm::TestGroupChange(int index)
{
    MoveTo(index, 0, 0, PickedWithKeysOn(ui->TestGroupsControl->tabBar()));
}

void TTestForm::TestSelectorSelect(int group, int index)
{
    MoveTo(group, index, 0, PickedWithKeysOn(Pages.value(group).TestSelector));
}

void TTestForm::ItemSelectorSelect(int index)
{
    MoveTo(CurrentGroup, CurrentTest, index, PickedWithKeysOn(Pages.value(CurrentGroup).ItemSelector));
}

void TTestForm::NextButtonClick()
{
    if (const std::optional<TestingPlace> next = Places.Next(CurrentPlace()))
        Navigate(next->Group, next->Test, next->Item);
}

void TTestForm::PreviousItem()
{
    if (const std::optional<TestingPlace> previous = Places.Previous(CurrentPlace()))
        Navigate(previous->Group, previous->Test, previous->Item);
}

void TTestForm::TurnPage(bool back)
{
    SelectorKeyTarget = nullptr;
    const int count = ui->TestGroupsControl->count();
    if (count > 1) {
        const int current = std::max(0, ui->TestGroupsControl->currentIndex());
        ui->TestGroupsControl->setCurrentIndex((current + (back ? count - 1 : 1)) % count);
    }
}

void TTestForm::CreateShortcuts()
{
    // Ctrl+Tab turns the pages from anywhere in the window, also from a
    // selector or the buttons below the pages. Ctrl+Shift+Tab arrives as
    // Backtab with or without the Shift.
    auto* nextPage = new QShortcut(this);
    nextPage->setKey(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    connect(nextPage, &QShortcut::activated, this, [this] { TurnPage(false); });
    auto* previousPage = new QShortcut(this);
    previousPage->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                           QKeySequence(Qt::CTRL | Qt::Key_Backtab),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    connect(previousPage, &QShortcut::activated, this, [this] { TurnPage(true); });
    // An X keyboard reports the key as two of these at once, which the
    // toolkit calls ambiguous; no other shortcut has them.
    connect(previousPage, &QShortcut::activatedAmbiguously, this, [this] { TurnPage(true); });
    // Alt+arrows: the next and the previous item, as in a browser's
    // history; the plain arrows stay with the option buttons.
    auto* nextItem = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(nextItem, &QShortcut::activated, this, [this] {
        SelectorKeyTarget = nullptr;
        NextButtonClick();
    });
    auto* previousItem = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(previousItem, &QShortcut::activated, this, [this] {
        SelectorKeyTarget = nullptr;
        PreviousItem();
    });
    // Where am I: the place and the answers so far, spoken.
    auto* where = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(where, &QShortcut::activated, this, [this] {
        SelectorKeyTarget = nullptr;
        SpeakWhere();
    });
    // F3 and F4: keys of their own, clear of the pages', the items', the
    // digits', the zoom's and F2's.
    auto* review = new QShortcut(QKeySequence(ReviewKey), this);
    connect(review, &QShortcut::activated, this, &TTestForm::OpenReview);
    auto* returnLater = new QShortcut(QKeySequence(ReturnLaterKey), this);
    connect(returnLater, &QShortcut::activated, this, &TTestForm::ToggleReturnLater);
    // Every key, where the strip shows only some.
    auto* keys = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(keys, &QShortcut::activated, this, [] { ShowMessage(KeysList()); });
}

int TTestForm::KeysHelpRoom() const
{
    return ui->KeysHelpLabel->geometry().right() - ui->OKButton->geometry().right() - KeysHelpGap;
}

void TTestForm::WatchWidgets(QObject* root)
{
    if (!root->isWidgetType())
        return;
    root->installEventFilter(this);
    for (QObject* child : root->children())
        WatchWidgets(child);
}

bool TTestForm::IsSelector(const QWidget* widget) const
{
    if (widget == ui->TestGroupsControl->tabBar())
        return true;
    return std::any_of(Pages.begin(), Pages.end(), [widget](const GroupPage& page) {
        return widget == page.TestSelector || widget == page.ItemSelector;
    });
}

void TTestForm::keyPressEvent(QKeyEvent* event)
{
    // "Далее" is the default button: Enter that no control took presses it;
    // on a focused button ("Выход") Enter presses that button, as a person
    // who reached it with Tab expects.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        auto* focusedButton = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focusedButton && focusedButton->window() == this && focusedButton->isEnabled())
            focusedButton->click();
        else if (ui->NextButton->isEnabled())
            ui->NextButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TTestForm::HandleWindowKey(QObject* watched, QKeyEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this || !isVisible())
        return false;
    SelectorKeyTarget = IsSelector(widget) ? widget : nullptr;

    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // The digits choose the option of that number in the frame shown; the
    // screen reader then hears the option with its new state, also when
    // the focus was on it already.
    if (modifiers == Qt::NoModifier && key >= Qt::Key_1 && key <= Qt::Key_9 && !TakesDigits(widget)) {
        TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
        const QWidget* focusedBefore = QApplication::focusWidget();
        const int entryBefore = CurrentEntryRow(focusedBefore);
        if (shown && HasCurrentPlace() && shown->ChooseOption(key - Qt::Key_0)) {
            // A control newly focused the reader reads with its state itself.
            if (QApplication::focusWidget() == focusedBefore && CurrentEntryRow(focusedBefore) == entryBefore)
                Speech->Say(QString());
            SelectorKeyTarget = nullptr;
            Sight->Reveal(QApplication::focusWidget());
            return true;
        }
    }
    // Space ticks an entry of a list, which the reader does not say; it
    // says the state of an option button itself.
    if (modifiers == Qt::NoModifier && key == Qt::Key_Space && !event->isAutoRepeat() &&
        qobject_cast<QAbstractItemView*>(widget)) {
        TTestFrame* shown = FrameAt(CurrentGroup, CurrentTest);
        if (shown && shown->isAncestorOf(widget))
            SpeakingSpace = true;
    }
    return false;
}

int TTestForm::CurrentEntryRow(const QWidget* widget)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return view ? view->currentIndex().row() : -1;
}

bool TTestForm::IsEarlyClickOnAnswer(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (Now() - ShownAt >= interval)
        return false;
    for (const QWidget* part = widget; part && part != this; part = part->parentWidget()) {
        if (qobject_cast<const TTestFrame*>(part))
            return true;
    }
    return false;
}

bool TTestForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        WatchWidgets(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        SelectorKeyTarget = nullptr;
        if (IsEarlyClickOnAnswer(watched))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (IsEarlyClickOnAnswer(watched))
            return true;
        break;
    case QEvent::KeyPress:
        if (HandleWindowKey(watched, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        if (SpeakingSpace && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            SpeakingSpace = false;
            Speech->Say(QString());
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Showing, hiding, auto-save ---------------------------------------------

void TTestForm::ShowTestingWindow()
{
    // The size to restore to is taken from the screen the window opens on,
    // which may be smaller than the one it was made on.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        ApplyWindowState(this, RestoredSize());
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
    AutoSave->Start();
    ShownAt = Now();
    if (HasCurrentPlace()) {
        FrameAt(CurrentGroup, CurrentTest)->FocusAnswer();
        // The whole place, as on the arrival from another tab.
        Speech->Say(ArrivalText(SpokenPlace(), SpokenPlaceAt(CurrentGroup, CurrentTest, CurrentItem)));
    }
}

void TTestForm::FormHide()
{
    if (Review)
        Review->hide();
    if (AutoSave)
        AutoSave->Stop();
    if (Marks)
        Marks->Finish();
}

void TTestForm::AutoSaveTimerTimer()
{
    AutoSave->Tick();
}

void TTestForm::FlushPendingAutoSave()
{
    AutoSave->FlushPending();
}

void TTestForm::WaitForAutoSave()
{
    AutoSave->Finish();
    Marks->Finish();
}

std::optional<AutoSaveSchedule::Snapshot> TTestForm::TakeAutoSave()
{
    if (!Person)
        return std::nullopt;
    AutoSaveSchedule::Snapshot snapshot;
    snapshot.Path = Host.AutoSaveFilePath();
    snapshot.Contents = Host.AutoSaveContents();
    // The marks go beside the auto-save, never into it.
    Marks->Submit(snapshot.Path, Person->ReturnLater);
    return snapshot;
}

// --- "Вернуться позже" and the review ---------------------------------------

bool TTestForm::IsMarked(const TestingPlace& place) const
{
    return Places.IsPlace(place) &&
           Person->ReturnLater.IsMarked(FrameAt(place.Group, place.Test)->Test->Name, place.Item);
}

int TTestForm::MarkedCount() const
{
    return Person ? Person->ReturnLater.Count() : 0;
}

void TTestForm::SetMarked(const TestingPlace& place, bool marked)
{
    if (!Places.IsPlace(place) || IsMarked(place) == marked)
        return;
    Person->ReturnLater.SetMarked(FrameAt(place.Group, place.Test)->Test->Name, place.Item, marked);
    if (place.Group == CurrentGroup && place.Test == CurrentTest)
        MarkItem(Pages.value(place.Group).ItemSelector, place.Item, Places.IsAnswered(place), marked);
    ShowMarkOfCurrentItem();
    UpdateProgress();
    // A mark is written soon, as a changed answer is.
    if (isVisible())
        AutoSave->AnswerChanged();
}

void TTestForm::DropMarksOutsideTheBuild()
{
    if (!Person)
        return;
    TItemMarks kept;
    for (int group = 0; group < Places.GroupCount(); ++group) {
        for (int test = 0; test < Places.TestCount(group); ++test) {
            const QString& name = FrameAt(group, test)->Test->Name;
            const int count = Places.ItemCount(group, test);
            for (int item = 0; item < count; ++item) {
                if (Person->ReturnLater.IsMarked(name, item))
                    kept.SetMarked(name, item, true);
            }
        }
    }
    Person->ReturnLater = kept;
}

std::optional<TestingPlace> TTestForm::FirstMarked() const
{
    for (int group = 0; group < Places.GroupCount(); ++group) {
        for (int test = 0; test < Places.TestCount(group); ++test) {
            const int count = Places.ItemCount(group, test);
            for (int item = 0; item < count; ++item) {
                if (IsMarked({group, test, item}))
                    return TestingPlace{group, test, item};
            }
        }
    }
    return std::nullopt;
}

void TTestForm::ReturnLaterBoxClick(bool checked)
{
    SetMarked(CurrentPlace(), checked);
}

void TTestForm::ToggleReturnLater()
{
    if (HasCurrentPlace())
        SetMarked(CurrentPlace(), !IsMarked(CurrentPlace()));
}

void TTestForm::ShowMarkOfCurrentItem()
{
    if (QCheckBox* box = Pages.value(CurrentGroup).ReturnLater) {
        const QSignalBlocker programSets(box);
        box->setChecked(IsMarked(CurrentPlace()));
    }
}

TReviewWindow* TTestForm::review() const
{
    return Review;
}

TReviewContents TTestForm::ReviewContents() const
{
    TReviewContents contents;
    for (int group = 0; group < Places.GroupCount(); ++group) {
        TReviewGroup shown{GroupAt(group)->Caption, {}};
        for (int test = 0; test < Places.TestCount(group); ++test) {
            TReviewTest items{GroupAt(group)->Tests[test]->Caption, {}};
            const int count = Places.ItemCount(group, test);
            for (int item = 0; item < count; ++item)
                items.Items.append({Places.IsAnswered({group, test, item}), IsMarked({group, test, item})});
            shown.Tests.append(items);
        }
        contents.append(shown);
    }
    return contents;
}

void TTestForm::RefreshReview()
{
    if (Review && Review->isVisible())
        Review->Refresh(ReviewContents());
}

void TTestForm::OpenReview()
{
    if (!isVisible() || !HasCurrentPlace())
        return;
    // What is on screen counts in the review as it would after a move.
    StoreShownAnswer();
    OpenReviewAt(CurrentPlace());
}

void TTestForm::OpenReviewAt(const TestingPlace& place)
{
    if (!Review) {
        Review = new TReviewWindow(this);
        connect(Review, &TReviewWindow::PlaceChosen, this, [this](int group, int test, int item) {
            activateWindow();
            Navigate(group, test, item);
        });
    }
    Review->Open(ReviewContents(), {place.Group, place.Test, place.Item});
}

// --- Geometry ---------------------------------------------------------------

void TTestForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TTestForm::FormResize()
{
    // The designed panel wherever it fits (the restored window is one pixel
    // narrower than it by design). A smaller client area gets a panel of its
    // own size: the buttons stay at its bottom and the frames scroll.
    // A zoomed frame widens the panel by as much as it grows, where the
    // window has room for that.
    const QSize grown = ZoomedPanelGrowth(WindowZoom().Factor());
    const int panelWidth =
        width() < RestoredWidth + grown.width() ? std::max(width(), 0) : PanelWidth + grown.width();
    const int panelHeight =
        height() < RestoredHeight + grown.height() ? std::max(height(), 0) : PanelHeight + grown.height();
    // Integer division truncates toward zero.
    ui->FormPanel->setGeometry((width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth,
                               panelHeight);
    const int pagesHeight = std::max(panelHeight - ButtonStripHeight, 0);
    ui->Panel1->setGeometry(0, 0, panelWidth, pagesHeight);
    ui->TestGroupsControl->setGeometry(PagesBorder, PagesBorder, std::max(panelWidth - 2 * PagesBorder, 0),
                                       std::max(pagesHeight - 2 * PagesBorder, 0));
    ui->Panel2->setGeometry(0, pagesHeight, panelWidth, ButtonStripHeight);
    // A panel widened by the zoom gives the key help its room up to the
    // designed gap before the panel's right edge.
    QRect help = ui->KeysHelpLabel->geometry();
    help.setRight(std::max(KeysHelpRight, panelWidth - PanelWidth + KeysHelpRight));
    if (help != ui->KeysHelpLabel->geometry()) {
        ui->KeysHelpLabel->setGeometry(help);
        FitKeysHelp(ui->KeysHelpLabel, KeysHelpRoom(), WindowZoom().Factor());
    }
    // The key help is shown whole or not at all; the window's description
    // holds it as well.
    ui->KeysHelpLabel->setVisible(ui->KeysHelpLabel->geometry().right() < panelWidth);
}

void TTestForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    ApplyWindowState(this, RestoredSize());
}

QSize TTestForm::RestoredSize() const
{
    // The designed size unless the screen is smaller.
    QSize restored(RestoredWidth, RestoredHeight);
    if (const QScreen* shown = screen()) {
        const QSize decoration = frameGeometry().size() - geometry().size();
        restored = restored.boundedTo(shown->availableGeometry().size() - decoration);
    }
    return restored;
}

/*
 * Shows the answers as a tree in a window of its own and sends the user to the place picked there.
 * Open fills the model, selects the current place and sizes the window before showing it; Refresh
 * swaps the contents and keeps the user's row where it can. Enter and double-click both end in
 * Choose, which closes the window and emits PlaceChosen. Zoom changes arrive from the shared
 * WindowZoom and alter the font at once, but the size only while the window is visible, as Open
 * fits it anyway.
 */
#include "ReviewWindow.h"

#include "Commons.h"
#include "WindowLook.h"
#include "Zoom.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int TreePixelSize = 13;
constexpr int MinimumZoomPercent = 50;

} // namespace

TReviewWindow::TReviewWindow(QWidget* testingWindow) : QWidget(testingWindow, Qt::Window)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(QStringLiteral("Обзор ответов"));
    // An open review does not keep the application running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    DesignFont = TahomaFont(TreePixelSize);
    setFont(DesignFont);

    Tree = new QTreeView(this);
    Tree->setObjectName(QStringLiteral("ReviewTree"));
    Tree->setModel(&reviewModel);
    Tree->setHeaderHidden(true);
    // A long caption is shown whole; the tree scrolls sideways for it.
    Tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would override the resize mode set above.
    Tree->header()->setStretchLastSection(false);
    // Lets the tree measure one row for all, which holds only while every row has the same height.
    Tree->setUniformRowHeights(true);
    // A double-click goes to the row's place rather than folding it.
    Tree->setExpandsOnDoubleClick(false);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setSelectionMode(QAbstractItemView::SingleSelection);
    Tree->setAccessibleName(QStringLiteral("Обзор ответов"));
    Tree->installEventFilter(this);
    connect(Tree, &QTreeView::doubleClicked, this, &TReviewWindow::Choose);

    KeysLabel = new QLabel(QStringLiteral("Enter, двойной щелчок — перейти к заданию; Esc — закрыть"), this);
    KeysLabel->setObjectName(QStringLiteral("ReviewKeysLabel"));
    KeysLabel->setTextFormat(Qt::PlainText);
    KeysLabel->setWordWrap(true);
    Tree->setAccessibleDescription(KeysLabel->text());

    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("ReviewCloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    auto* strip = new QHBoxLayout;
    strip->addWidget(KeysLabel, 1);
    strip->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tree, 1);
    layout->addLayout(strip);
    setTabOrder(Tree, CloseButton);
    resize(DesignWidth, DesignHeight);

    // The text as large as the question frames, with the same keys.
    InstallZoomKeys(this);
    // Changed tells only of later changes, so the zoom in force now is applied here.
    SetZoomPercent(WindowZoom().Percent());
    connect(&WindowZoom(), &TZoom::Changed, this, [this] {
        SetZoomPercent(WindowZoom().Percent());
        if (isVisible())
            FitToScreen();
    });
}

void TReviewWindow::Open(TReviewContents contents, const TReviewPlace& current)
{
    // The rows must be in the model before they can be expanded, and the current place is looked
    // up in the new contents.
    reviewModel.SetContents(std::move(contents));
    Tree->expandAll();
    const QModelIndex row = reviewModel.IndexOf(current);
    if (row.isValid()) {
        Tree->setCurrentIndex(row);
        Tree->scrollTo(row, QAbstractItemView::PositionAtCenter);
    }
    FitToScreen();
    show();
    raise();
    activateWindow();
    Tree->setFocus(Qt::OtherFocusReason);
}

void TReviewWindow::Refresh(TReviewContents contents)
{
    // The place is read before the contents are swapped, because the index may not outlive the
    // swap. If the tree still has a current row afterwards, its selection and folding are left
    // alone.
    const QModelIndex before = Tree->currentIndex();
    const std::optional<TReviewPlace> place = reviewModel.PlaceAt(before);
    reviewModel.SetContents(std::move(contents));
    if (place && !Tree->currentIndex().isValid()) {
        // A new build: the same place if it still exists.
        Tree->expandAll();
        Tree->setCurrentIndex(reviewModel.IndexOf(*place));
    }
}

void TReviewWindow::SetZoomPercent(int percent)
{
    ZoomPercent = std::max(percent, MinimumZoomPercent);
    QFont zoomed = DesignFont;
    // Computed from the design font each time, so rounding never builds up over zoom steps.
    // Multiplying first keeps the precision: 13 pixels at 150 % give 1950 / 100 = 19.
    zoomed.setPixelSize(std::max(1, DesignFont.pixelSize() * ZoomPercent / 100));
    setFont(zoomed);
}

void TReviewWindow::FitToScreen()
{
    // The designed size, grown with the zoom, where the screen has room for
    // it (the design also at 1366×768 and 125 %), else the screen's free
    // area; centred over the testing window.
    const QWidget* owner = parentWidget();
    const QScreen* shown = owner ? owner->screen() : screen();
    if (!shown)
        return;
    const QRect free = shown->availableGeometry();
    // resize() takes the size without the window frame while move() places the frame, so the
    // frame's share is taken off the screen's room here and added again for the placing.
    const QSize decoration = frameGeometry().size() - geometry().size();
    const QSize size =
        (QSize(DesignWidth, DesignHeight) * (ZoomPercent / 100.0)).boundedTo(free.size() - decoration);
    resize(size);
    QRect placed(QPoint(), size + decoration);
    placed.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : free.center());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the window is as wide as the screen. With free from 0 to 1919 and a width of
    // 800, a left edge of 1500 moves to 1119.
    placed.moveLeft(
        std::clamp(placed.left(), free.left(), std::max(free.left(), free.right() - placed.width())));
    placed.moveTop(
        std::clamp(placed.top(), free.top(), std::max(free.top(), free.bottom() - placed.height())));
    move(placed.topLeft());
}

void TReviewWindow::Choose(const QModelIndex& index)
{
    const std::optional<TReviewPlace> place = reviewModel.PlaceAt(index);
    if (!place)
        return;
    // Closed first, so receivers of PlaceChosen act with the review already out of the way. A
    // negative Test or Item goes out as 0.
    close();
    emit PlaceChosen(place->Group, std::max(place->Test, 0), std::max(place->Item, 0));
}

bool TReviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, which is masked out; with Ctrl, Alt or
        // Shift held the key goes on to the tree.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            Choose(Tree->currentIndex());
            return true;
        }
        // Also before the window is active, when its shortcut does not
        // work yet.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

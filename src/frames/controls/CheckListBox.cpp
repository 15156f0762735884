/*
 * Shows checkable entries in a grid whose cells are the viewport's width divided by the columns,
 * at a set height. SetColumns, SetItemHeight and a resize all pass through UpdateGrid, which hands
 * the new cell to the view and the existing entries, while AddEntry reads it for a new one. The
 * ticks live in the items themselves, so mouse, keyboard and SetChecked change the same state.
 */
#include "CheckListBox.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {
// Makes the whole entry the tick's target, not only the small box.
class TEntryDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Returning true tells the view that the event was used up.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
                return false;
            if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
                return false;
            // A double click is two clicks: the first release already toggled.
            if (event->type() == QEvent::MouseButtonDblClick)
                return true;
            // Any state other than checked becomes checked.
            const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
            return model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                                  Qt::CheckStateRole);
        }
        // Other events, such as the Space key, keep the standard handling.
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
};
} // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent)
{
    // A view does not take ownership of its delegate, so the list is made its parent.
    setItemDelegate(new TEntryDelegate(this));
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // The entries fill whole columns of whole rows; a scroll bar would only
    // take a row away (a frame offers at most nine entries, which six
    // columns of two rows hold).
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    UpdateGrid();
}

void TCheckListBox::SetColumns(int count)
{
    // At least 1, because UpdateGrid divides by it.
    columns = std::max(count, 1);
    UpdateGrid();
}

void TCheckListBox::SetItemHeight(int height)
{
    // At least 1, because RowsPerColumn divides by it.
    entryHeight = std::max(height, 1);
    UpdateGrid();
}

void TCheckListBox::AddEntry(const QString& text)
{
    // Constructing the item with the list as parent already appends it.
    auto* entry = new QListWidgetItem(text, this);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    entry->setSizeHint(QSize(gridSize().width(), entryHeight));
    if (hasFocus())
        EnsureCurrentEntry();
}

void TCheckListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    EnsureCurrentEntry();
}

void TCheckListBox::EnsureCurrentEntry()
{
    // NoUpdate makes the first entry current without selecting it.
    if (!currentItem() && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

bool TCheckListBox::Checked(int index) const
{
    // item() gives null for an index out of range, which counts as not checked.
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    if (QListWidgetItem* entry = item(index))
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    UpdateGrid();
}

void TCheckListBox::UpdateGrid()
{
    // Rounded down so that all columns fit: 301 pixels in 3 columns give cells of 100, with one
    // pixel left over.
    const QSize grid(std::max(viewport()->width() / columns, 1), entryHeight);
    // An unchanged cell needs no new layout, so a resize in height alone stops here.
    if (grid == gridSize())
        return;
    setGridSize(grid);
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(grid);
}

int TCheckListBox::RowsPerColumn() const
{
    // Only whole rows count: 50 pixels at an entry height of 16 give 3.
    return std::max(viewport()->height() / entryHeight, 1);
}

QModelIndex TCheckListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int current = currentRow();
    if (current < 0 || (action != MoveLeft && action != MoveRight))
        return QListWidget::moveCursor(action, modifiers);
    // Entries run down each column, so the neighbour in the next column is one column's rows away.
    // With 3 rows and 7 entries, Right goes from 1 to 4; from 4 it would reach 7, which does not
    // exist, so the current entry stays.
    const int step = RowsPerColumn();
    const int target = current + (action == MoveRight ? step : -step);
    if (target < 0 || target >= count())
        return currentIndex();
    return model()->index(target, 0);
}

/*
 * Serves a three-level tree of tabs, tests and items to Qt's views out of one nested list. Each
 * index carries its level and its ancestors' rows packed into its internal id, so parents are
 * found without stored nodes or pointers into the list. PlaceAt turns an index into a place, from
 * which the row counts and texts are read, and IndexOf goes the other way. New contents reset the
 * model only when their shape differs; otherwise the rows stay and only their texts are announced
 * as changed.
 */
#include "AnswerReview.h"

#include <utility>

namespace {

constexpr int LevelBits = 2;
constexpr quintptr LevelMask = (quintptr(1) << LevelBits) - 1;
constexpr int PartBits = 16;
// The masks are 3 for the level and 65535 for a group or test row; a larger group row would spill
// into the test's bits.
constexpr quintptr PartMask = (quintptr(1) << PartBits) - 1;

int Level(const QModelIndex& index)
{
    return static_cast<int>(index.internalId() & LevelMask);
}
int GroupOf(const QModelIndex& index)
{
    return static_cast<int>((index.internalId() >> LevelBits) & PartMask);
}
int TestOf(const QModelIndex& index)
{
    return static_cast<int>((index.internalId() >> (LevelBits + PartBits)) & PartMask);
}

} // namespace

TAnswerReviewModel::TAnswerReviewModel(QObject* parent) : QAbstractItemModel(parent) {}

quintptr TAnswerReviewModel::RowId(int level, int group, int test)
{
    // Level 3, group 1, test 2 gives 3 + 4 + 524288 = 524295, which Level, GroupOf and TestOf take
    // apart again.
    return quintptr(level) | (quintptr(group) << LevelBits) | (quintptr(test) << (LevelBits + PartBits));
}

// Compares the numbers of tabs, tests and items only; a changed caption does not count as a new
// shape.
bool TAnswerReviewModel::SameShape(const TReviewContents& other) const
{
    if (other.size() != contents.size())
        return false;
    for (qsizetype g = 0; g < other.size(); ++g) {
        if (other[g].Tests.size() != contents[g].Tests.size())
            return false;
        for (qsizetype t = 0; t < other[g].Tests.size(); ++t) {
            if (other[g].Tests[t].Items.size() != contents[g].Tests[t].Items.size())
                return false;
        }
    }
    return true;
}

void TAnswerReviewModel::SetContents(TReviewContents given)
{
    if (!SameShape(given)) {
        beginResetModel();
        contents = std::move(given);
        endResetModel();
        return;
    }
    // Compared before the move below, which gives the new contents away.
    const bool changed = given != contents;
    contents = std::move(given);
    if (!changed || contents.isEmpty())
        return;
    // Only the states changed: every row's text may have, none moved.
    const auto everyRow = [this](const QModelIndex& parent, auto& self) -> void {
        const int rows = rowCount(parent);
        if (rows == 0)
            return;
        // One dataChanged signal can cover only rows under the same parent, so each parent sends
        // its own and the walk then goes down into every row. The lambda gets itself as an
        // argument because it cannot name itself.
        emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), {Qt::DisplayRole});
        for (int row = 0; row < rows; ++row)
            self(index(row, 0, parent), self);
    };
    everyRow(QModelIndex(), everyRow);
}

std::optional<TReviewPlace> TAnswerReviewModel::PlaceAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return std::nullopt;
    switch (Level(index)) {
    case 1:
        // The id holds only the ancestors' rows; the row's own position comes from the index, at
        // each level in a different field of the place.
        return TReviewPlace{index.row(), -1, -1};
    case 2:
        return TReviewPlace{GroupOf(index), index.row(), -1};
    case 3:
        return TReviewPlace{GroupOf(index), TestOf(index), index.row()};
    default:
        return std::nullopt;
    }
}

QModelIndex TAnswerReviewModel::IndexOf(const TReviewPlace& place) const
{
    QModelIndex at = index(place.Group, 0);
    if (at.isValid() && place.Test >= 0)
        at = index(place.Test, 0, at);
    // Without the check on Test, a place with an item but no test would take the item number for a
    // test row of the tab.
    if (at.isValid() && place.Test >= 0 && place.Item >= 0)
        at = index(place.Item, 0, at);
    return at;
}

std::optional<TReviewPlace> TAnswerReviewModel::FirstMarked() const
{
    for (int g = 0; g < contents.size(); ++g) {
        for (int t = 0; t < contents[g].Tests.size(); ++t) {
            const QVector<TReviewItem>& items = contents[g].Tests[t].Items;
            for (int i = 0; i < items.size(); ++i) {
                if (items[i].Marked)
                    return TReviewPlace{g, t, i};
            }
        }
    }
    return std::nullopt;
}

QString TAnswerReviewModel::ItemText(int item, const TReviewItem& state)
{
    // As the item selector speaks its entries, and the mark after it.
    QString text = QStringLiteral("Задание %1, %2")
                       .arg(item + 1)
                       .arg(state.Answered ? QStringLiteral("есть ответ") : QStringLiteral("нет ответа"));
    if (state.Marked)
        text += QStringLiteral(", отмечено");
    return text;
}

QString TAnswerReviewModel::CountsText(const QString& caption, int answered, int total, int marked)
{
    // The numbers are filled in before the caption is joined on, so a "%1" inside a caption stays
    // as it is.
    QString text = caption + QStringLiteral(": отвечено %1 из %2").arg(answered).arg(total);
    if (marked > 0)
        text += QStringLiteral(", отмечено %1").arg(marked);
    return text;
}

QString TAnswerReviewModel::RowText(const TReviewPlace& place) const
{
    const TReviewGroup& group = contents[place.Group];
    if (place.Test >= 0 && place.Item >= 0)
        return ItemText(place.Item, group.Tests[place.Test].Items[place.Item]);
    int answered = 0;
    int total = 0;
    int marked = 0;
    for (int t = 0; t < group.Tests.size(); ++t) {
        // A test's own row counts that test alone, a tab's row all of its tests: with tests of 10
        // and 5 items the tab shows a total of 15, the first test 10.
        if (place.Test >= 0 && t != place.Test)
            continue;
        for (const TReviewItem& item : group.Tests[t].Items) {
            ++total;
            answered += item.Answered ? 1 : 0;
            marked += item.Marked ? 1 : 0;
        }
    }
    const QString& caption = place.Test >= 0 ? group.Tests[place.Test].Caption : group.Caption;
    return CountsText(caption, answered, total, marked);
}

QModelIndex TAnswerReviewModel::index(int row, int column, const QModelIndex& parent) const
{
    // An item row has a row count of 0, so a request for its children ends here and the last
    // return below only sees a test as parent.
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, 0, RowId(1, 0, 0));
    if (Level(parent) == 1)
        return createIndex(row, 0, RowId(2, parent.row(), 0));
    return createIndex(row, 0, RowId(3, GroupOf(parent), parent.row()));
}

QModelIndex TAnswerReviewModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    switch (Level(child)) {
    case 2:
        // Must be the very id that index() gives this tab, unused parts zero, because Qt compares
        // ids when it decides whether two indexes are equal.
        return createIndex(GroupOf(child), 0, RowId(1, 0, 0));
    case 3:
        return createIndex(TestOf(child), 0, RowId(2, GroupOf(child), 0));
    default:
        return QModelIndex();
    }
}

int TAnswerReviewModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(contents.size());
    if (parent.column() != 0)
        return 0;
    const std::optional<TReviewPlace> place = PlaceAt(parent);
    if (!place || place->Group >= contents.size())
        return 0;
    const TReviewGroup& group = contents[place->Group];
    if (place->Test < 0)
        return static_cast<int>(group.Tests.size());
    // An item's place has Item set, so it skips this branch and reports no children.
    if (place->Item < 0 && place->Test < group.Tests.size())
        return static_cast<int>(group.Tests[place->Test].Items.size());
    return 0;
}

int TAnswerReviewModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TAnswerReviewModel::data(const QModelIndex& index, int role) const
{
    // Screen readers get the same text that is shown.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    const std::optional<TReviewPlace> place = PlaceAt(index);
    if (!place || place->Group >= contents.size())
        return QVariant();
    return RowText(*place);
}

QVariant TAnswerReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Обзор ответов");
    return QVariant();
}

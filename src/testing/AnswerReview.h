#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QVector>

#include <optional>

// The review of the whole testing ("Обзор ответов"): every tab, its tests
// and their items, each with its state, and the counts per tab and test. A
// tree of one column, so that a screen reader reads a whole row at once.
// Knows no widgets: the testing window fills it, a view shows it.

struct TReviewItem
{
    bool Answered = false;
    bool Marked = false;
    bool operator==(const TReviewItem&) const = default;
};

struct TReviewTest
{
    QString Caption;
    QVector<TReviewItem> Items;
    bool operator==(const TReviewTest&) const = default;
};

struct TReviewGroup
{
    QString Caption;
    QVector<TReviewTest> Tests;
    bool operator==(const TReviewGroup&) const = default;
};

using TReviewContents = QVector<TReviewGroup>;

// A place of the testing window; Test and Item are -1 on a tab's or a
// test's own row.
struct TReviewPlace
{
    int Group = -1;
    int Test = -1;
    int Item = -1;
    bool operator==(const TReviewPlace&) const = default;
};

class TAnswerReviewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TAnswerReviewModel(QObject* parent = nullptr);

    // Shows contents afresh; the rows keep their shape when only states
    // changed, so a view keeps its expanded rows and its current row.
    void SetContents(TReviewContents contents);
    const TReviewContents& Contents() const { return contents; }

    // The place a row stands for; none for an invalid index.
    std::optional<TReviewPlace> PlaceAt(const QModelIndex& index) const;
    // The row of an item (or of a test or a tab, with -1 below it).
    QModelIndex IndexOf(const TReviewPlace& place) const;
    // The first item that is marked; none when there is none.
    std::optional<TReviewPlace> FirstMarked() const;

    // The text of a row as it is shown and spoken.
    static QString ItemText(int item, const TReviewItem& state);
    static QString CountsText(const QString& caption, int answered, int total, int marked);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // A row's internal id names its parent: the level in the lowest two
    // bits (1 a tab, 2 a test, 3 an item), then the group and the test.
    static quintptr RowId(int level, int group, int test);

    bool SameShape(const TReviewContents& other) const;
    QString RowText(const TReviewPlace& place) const;

    TReviewContents contents;
};

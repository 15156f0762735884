#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;

// A captioned set of mutually exclusive buttons laid out in columns, with an
// item index (-1: none selected). Click is emitted whenever a button becomes
// selected, by the user or by SetItemIndex, so a handler can guard the
// choice in both cases.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int columns READ Columns WRITE SetColumns)
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(QStringList descriptions READ Descriptions WRITE SetDescriptions)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    int Columns() const { return columns; }
    void SetColumns(int count);

    // One button per entry, in this order; the selection is cleared.
    QStringList Items() const { return items; }
    void SetItems(const QStringList& captions);

    // What each button means, for a screen reader, where its caption is a
    // bare sign; in the order of the items.
    QStringList Descriptions() const { return descriptions; }
    void SetDescriptions(const QStringList& meanings);

    int ItemIndex() const;
    // An index outside 0..count-1 clears the selection.
    void SetItemIndex(int index);

    int Count() const { return static_cast<int>(items.size()); }
    QRadioButton* Button(int index) const;
    // All buttons, in the order of the items.
    QList<QAbstractButton*> Buttons() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeButtons();
    void DescribeButtons();

    int columns = 1;
    QStringList items;
    QStringList descriptions;
    QButtonGroup* group;
};

#pragma once

#include <QListWidget>

// A list of checkable entries laid out in a fixed number of columns (filled
// top to bottom, then the next column) with a fixed entry height. A click
// anywhere on an entry, or Space on the current one, toggles its tick.
class TCheckListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int itemHeight READ ItemHeight WRITE SetItemHeight)

public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    int Columns() const { return columns; }
    void SetColumns(int count);
    int ItemHeight() const { return entryHeight; }
    void SetItemHeight(int height);

    // Appends an unticked entry.
    void AddEntry(const QString& text);
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Left and right go to the neighbouring column, up and down within it.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void UpdateGrid();
    // The keyboard needs a current entry for Space and the arrows to act on.
    void EnsureCurrentEntry();
    int RowsPerColumn() const;

    int columns = 1;
    int entryHeight = 16;
};

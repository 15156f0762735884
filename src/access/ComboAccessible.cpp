/*
 * Presents a combo box without typing to screen readers as one object with no children and a
 * read-only text. The current entry is given both as the value and through the text interface,
 * where the caret stays at 0 and nothing is ever selected. No copy of the entry is kept: queries
 * ask the widget, so they follow its current index.
 */
#include "ComboAccessible.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class ComboInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboInterface(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    // The cast holds because the factory below makes this interface for combo boxes only.
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base class at an address of its own. The pointer must be
        // cast to it before it becomes a void*, or the caller would use the wrong virtual table.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.readOnly = true;
        return state;
    }

    // The entries are read from the open list, which is a window of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
    void doAction(const QString& action) override
    {
        // Both actions open the list; other names go to Qt's class, which supplied the rest of
        // actionNames.
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The text: the entry shown, read-only.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end is settled first, since it is the upper bound for the start: a negative or too
        // large end means the end of the entry. For "Врач", 1 and -1 give "рач", while 3 and 2
        // give an empty string.
        const QString shown = combo()->currentText();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = static_cast<int>(shown.size());
        startOffset = qBound(0, startOffset, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One range without attributes covers the whole entry, whatever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // The whole entry is one line, one sentence and one paragraph.
    QString textAtOffset(int, QAccessible::TextBoundaryType, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return combo()->currentText();
    }
    // With the entry taken as one unit, nothing lies before or after it. The range before is empty
    // at 0, the range after is empty at the length: 4 and 4 for a four-letter entry.
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                             int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                            int* endOffset) const override
    {
        *startOffset = *endOffset = characterCount();
        return {};
    }
};

} // namespace

QAccessibleInterface* ComboAccessible(const QString& className, QObject* object)
{
    // Lists that take typing have a text of their own: Qt's class serves them.
    auto* combo = qobject_cast<QComboBox*>(object);
    // The comparison is with the object's own class, so classes derived from QComboBox are taken
    // as well. Whether the list is editable is looked at here, when the interface is made.
    if (!combo || combo->isEditable() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new ComboInterface(combo);
}

/*
 * Gives screen readers a one-line edit as a text they can read, select and change. Calls go
 * straight to the widget and no copy of its text is held. The methods that return the text ask
 * Plain first, which is true only for the normal echo mode. Pieces such as words are cut out by
 * Qt's default methods, which work on what text() and characterCount() return here.
 */
#include "LineEditAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit LineEditInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // A hidden text (a password) is not handed out.
    bool Plain() const { return edit()->echoMode() == QLineEdit::Normal; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each text interface is a separate base class at its own address, so the pointer is cast
        // to that base before it becomes a void*.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // With another echo mode the value is what the edit displays, such as mask characters.
        if (kind == QAccessible::Value)
            return Plain() ? edit()->text() : edit()->displayText();
        QString text = QAccessibleWidget::text(kind);
        // The placeholder serves as the description when the program has given none, so the hint
        // in the field can be heard.
        if (kind == QAccessible::Description && text.isEmpty())
            text = edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        // A name or description belongs to Qt's class; only the value is the text of the edit.
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        QString wanted = text;
        int position = 0;
        // The validator may rewrite the string it is given, hence the copy. Text that is merely on
        // the way to being valid is refused too: with a QIntValidator from 10 to 99, "5" leaves
        // the edit unchanged.
        if (edit()->validator() && edit()->validator()->validate(wanted, position) != QValidator::Acceptable)
            return;
        edit()->setText(wanted);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        // The same test that withholds the text, so every echo mode but the normal one is reported
        // as a password edit.
        if (!Plain())
            state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    // The text.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        // Where the text starts inside the frame; an edit scrolled sideways
        // is not followed.
        QStyleOptionFrame option;
        option.initFrom(edit());
        QRect area = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        area = area.marginsRemoved(edit()->textMargins());
        const QFontMetrics metrics = edit()->fontMetrics();
        const QString shown = edit()->displayText();
        // Measured on the displayed text, so an edit that shows mask characters is measured by
        // them. The width of what stands before the offset gives the left side.
        const int x = metrics.horizontalAdvance(shown.left(offset));
        // No character stands at the end of the text, so the place there is one pixel wide: for
        // "abc", offset 3 gives a line just after the "c".
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        const QRect local(area.left() + x, area.top(), width, area.height());
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Both offsets are already 0, so an unknown index or an edit without a selection gives an
        // empty range.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range has to stop here: 3 and 2 would give the length -1, which mid() takes
        // as everything up to the end.
        if (startOffset > endOffset || !Plain())
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (!Plain()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // Caret comes first, so Qt's method gets a real position instead of -2.
        return QAccessibleTextInterface::textBeforeOffset(Caret(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (!Plain()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(Caret(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (!Plain()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(Caret(offset), boundary, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // An edit has a single selection, number 0, so addSelection replaces it through this
        // method. Qt wants a start and a length: offsets 2 and 5 become 2 and 3.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the caret is what scrolls the edit. The start comes last, so that it is in view
        // when the range is wider than the edit; the caret stays there.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The editing.
    void deleteText(int startOffset, int endOffset) override
    {
        // The end offset is not included: in "Петров", 1 to 3 removes "ет". As in the two methods
        // below, the whole text is set anew, which clears the selection and the undo history and
        // moves the caret to the end.
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Done in one setText, so that those who listen for changes do not see the text with the
        // old part gone and the new one missing.
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // -2 stands for the caret.
    int Caret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

} // namespace

QAccessibleInterface* LineEditAccessible(const QString& className, QObject* object)
{
    // Asked at Qt's own class, so that the program's edits of their own
    // classes are served as well.
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (!edit || className != QLatin1String("QLineEdit"))
        return nullptr;
    return new LineEditInterface(edit);
}

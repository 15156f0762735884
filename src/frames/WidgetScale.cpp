#include "WidgetScale.h"

#include "CheckListBox.h"
#include "RadioGroup.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QRect>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

// What the design gave a widget, kept on the widget itself.
const char* const designGeometryKey = "zoomDesignGeometry";
const char* const designMinimumKey = "zoomDesignMinimum";
const char* const designMaximumKey = "zoomDesignMaximum";
const char* const designFaceKey = "zoomDesignFace";
const char* const designItemHeightKey = "zoomDesignItemHeight";
// The face a label's text fitting starts from (FrameControls).
const char* const fittingFaceKey = "designFont";
const char* const designFittingFaceKey = "zoomDesignFittingFace";

// Edges are scaled, not sizes, so that controls that touch in the design
// still touch.
QRect ScaledRect(const QRect& rect, qreal factor)
{
    const int left = ScaledLength(rect.left(), factor);
    const int top = ScaledLength(rect.top(), factor);
    return QRect(left, top, ScaledLength(rect.left() + rect.width(), factor) - left,
                 ScaledLength(rect.top() + rect.height(), factor) - top);
}

QSize ScaledSize(const QSize& size, qreal factor)
{
    const auto scale = [factor](int length) {
        return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : ScaledLength(length, factor);
    };
    return QSize(scale(size.width()), scale(size.height()));
}

QFont ScaledFont(QFont font, qreal factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, ScaledLength(font.pixelSize(), factor)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// The sizes a document's own formats fix, as the document came, kept on
// the formats themselves.
constexpr int DesignPointSizeProperty = QTextFormat::UserProperty + 1;
constexpr int DesignPixelSizeProperty = QTextFormat::UserProperty + 2;

// A document whose text fixes its sizes in points or pixels: they grow by
// the factor, always from the sizes it came with, which a factor of 1 gives
// back exactly.
void ScaleDocumentFaces(QTextDocument* document, qreal factor)
{
    QList<std::pair<QTextCursor, QTextCharFormat>> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            QTextCharFormat format = part.charFormat();
            const bool points =
                format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(DesignPointSizeProperty);
            const bool pixels =
                format.hasProperty(QTextFormat::FontPixelSize) || format.hasProperty(DesignPixelSizeProperty);
            if (!points && !pixels)
                continue;
            if (points) {
                if (!format.hasProperty(DesignPointSizeProperty))
                    format.setProperty(DesignPointSizeProperty, format.fontPointSize());
                const qreal design = format.doubleProperty(DesignPointSizeProperty);
                format.setFontPointSize(design * factor);
            }
            if (pixels) {
                if (!format.hasProperty(DesignPixelSizeProperty))
                    format.setProperty(DesignPixelSizeProperty,
                                       format.intProperty(QTextFormat::FontPixelSize));
                const int design = format.intProperty(DesignPixelSizeProperty);
                format.setProperty(QTextFormat::FontPixelSize, std::max(1, ScaledLength(design, factor)));
            }
            if (factor == 1) {
                format.clearProperty(DesignPointSizeProperty);
                format.clearProperty(DesignPixelSizeProperty);
            }
            if (format == part.charFormat())
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(part.position());
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            changes.append({cursor, format});
        }
    }
    if (changes.isEmpty())
        return;
    // Not a change the person could undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    for (auto& [cursor, format] : changes)
        cursor.setCharFormat(format);
    document->setUndoRedoEnabled(undo);
}

void Remember(QWidget* widget, bool root)
{
    if (widget->property(designGeometryKey).isValid())
        return;
    widget->setProperty(designGeometryKey, widget->geometry());
    widget->setProperty(designMinimumKey, widget->minimumSize());
    widget->setProperty(designMaximumKey, widget->maximumSize());
    // Only a face set on the widget itself; the others come from the
    // parent, which for the root is outside the part scaled.
    if (root || widget->testAttribute(Qt::WA_SetFont))
        widget->setProperty(designFaceKey, widget->font());
    const QVariant fitting = widget->property(fittingFaceKey);
    if (fitting.isValid())
        widget->setProperty(designFittingFaceKey, fitting);
    if (const auto* list = qobject_cast<const TCheckListBox*>(widget))
        widget->setProperty(designItemHeightKey, list->ItemHeight());
}

// A control that places its own parts: its children are not the design's.
bool PlacesItsOwnParts(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const TRadioGroup*>(widget);
}

// The design of the whole part, before any face changes: a control whose
// own face names only a family takes its size from its parent, so it must
// be read before the parent's face has grown.
void RememberTree(QWidget* widget, bool root)
{
    Remember(widget, root);
    if (PlacesItsOwnParts(widget))
        return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            RememberTree(child, false);
    }
}

void Scale(QWidget* widget, qreal factor, bool root)
{
    const QVariant face = widget->property(designFaceKey);
    if (face.isValid())
        widget->setFont(ScaledFont(face.value<QFont>(), factor));
    const QVariant fitting = widget->property(designFittingFaceKey);
    if (fitting.isValid())
        widget->setProperty(fittingFaceKey, ScaledFont(fitting.value<QFont>(), factor));
    if (auto* list = qobject_cast<TCheckListBox*>(widget))
        list->SetItemHeight(ScaledLength(widget->property(designItemHeightKey).toInt(), factor));
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        ScaleDocumentFaces(text->document(), factor);

    widget->setMinimumSize(ScaledSize(widget->property(designMinimumKey).toSize(), factor));
    widget->setMaximumSize(ScaledSize(widget->property(designMaximumKey).toSize(), factor));
    const QRect design = ScaledRect(widget->property(designGeometryKey).toRect(), factor);
    // The root stays where its owner put it.
    if (root)
        widget->resize(design.size());
    else
        widget->setGeometry(design);
    // A face does not grow exactly with the factor: a one-line label as
    // wide as its text at the design gets the few pixels more it needs.
    if (auto* label = qobject_cast<QLabel*>(widget); label && factor != 1 && !label->wordWrap()) {
        const int needed = label->sizeHint().width();
        if (needed > label->width() &&
            needed <= label->width() + label->width() / 10 + ScaledLength(4, factor))
            label->resize(needed, label->height());
    }

    if (PlacesItsOwnParts(widget))
        return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            Scale(child, factor, false);
    }
}

} // namespace

int ScaledLength(int length, qreal factor)
{
    return static_cast<int>(std::lround(length * factor));
}

void ScaleWidgetTree(QWidget* root, qreal factor)
{
    RememberTree(root, true);
    Scale(root, factor, true);
}

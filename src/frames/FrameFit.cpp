#include "FrameFit.h"

#include "FrameControls.h"
#include "WidgetScale.h"

#include <QAbstractTextDocumentLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The design size of the frames.
constexpr int DesignFrameWidth = 932;
constexpr int DesignFrameHeight = 570;

// Room the designs leave right of their widest texts.
constexpr int DesignRightMargin = 11;

// The box never gets smaller than this many lines of its text.
constexpr int FewestLines = 3;

// The height of the box's document at the box's width, as laid out in a
// copy, so that the box itself is not disturbed.
int TextHeight(const QAbstractScrollArea* box, QTextDocument* document)
{
    std::unique_ptr<QTextDocument> copy(document->clone());
    copy->setDefaultFont(box->font());
    copy->setDefaultTextOption(document->defaultTextOption());
    copy->setDocumentMargin(document->documentMargin());
    // The width the text has without a vertical scroll bar.
    copy->setTextWidth(box->width() - 2 * box->frameWidth());
    return static_cast<int>(std::ceil(copy->size().height()));
}

} // namespace

QWidget* QuestionBox(const QWidget* frame)
{
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        if (qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child))
            return child;
    }
    return nullptr;
}

namespace {

// Parts whose texts wrap within whatever width they get.
bool Wraps(const QWidget* part)
{
    return part->hasHeightForWidth() || qobject_cast<const QLabel*>(part) ||
           qobject_cast<const QAbstractScrollArea*>(part) || qobject_cast<const QGroupBox*>(part);
}

// A one-line label of the design that a narrowed frame lets wrap; the next
// layout gives it back its one line.
const char* const wrappedKey = "zoomWrapped";

void UnwrapLabels(QWidget* frame)
{
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        if (label->property(wrappedKey).toBool()) {
            label->setWordWrap(false);
            label->setProperty(wrappedKey, false);
        }
    }
}

// Takes in the right edges of the wrapping parts of `container` to `width`
// less the design's right margin; a text that then needs more lines makes
// its part taller, and what stands below it moves down. Returns how much
// taller the container got.
int Narrow(QWidget* container, int width, int margin)
{
    QList<QWidget*> parts = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    parts.erase(
        std::remove_if(parts.begin(), parts.end(), [](const QWidget* part) { return part->isWindow(); }),
        parts.end());
    std::sort(parts.begin(), parts.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    // Where a part grew: the middle of its height before, and by how much.
    // What starts below that middle stands below it: some designs let a
    // label's box reach a pixel into the box under it.
    QList<std::pair<int, int>> growths;
    int grown = 0;
    for (QWidget* part : std::as_const(parts)) {
        const int top = part->y();
        const int bottom = top + part->height();
        int shift = 0;
        for (const auto& [above, growth] : std::as_const(growths))
            shift += above < top ? growth : 0;
        part->move(part->x(), top + shift);
        if (!Wraps(part) || part->geometry().right() < width - margin)
            continue;
        const int narrowed = std::max(width - margin - part->x(), part->width() / 2);
        part->setFixedWidth(narrowed);
        if (auto* label = qobject_cast<QLabel*>(part); label && !label->wordWrap()) {
            label->setWordWrap(true);
            label->setProperty(wrappedKey, true);
        }
        int growth = 0;
        if (auto* box = qobject_cast<QGroupBox*>(part)) {
            growth = Narrow(box, narrowed, margin);
        } else if (part->hasHeightForWidth()) {
            growth = std::max(part->heightForWidth(narrowed) - part->height(), 0);
            if (growth > 0)
                part->setFixedHeight(part->height() + growth);
        }
        if (growth > 0) {
            growths.append({top + (bottom - top) / 2, growth});
            grown += growth;
        }
    }
    if (grown > 0)
        container->setFixedHeight(container->height() + grown);
    return grown;
}

} // namespace

void LayOutFrame(QWidget* frame, qreal zoom, int availableWidth, int availableHeight)
{
    UnwrapLabels(frame);
    ScaleWidgetTree(frame, zoom);
    FitFrameTexts(frame);
    const int designWidth = ScaledLength(frame->width(), 1 / zoom);
    const int width = std::max(availableWidth, designWidth);
    if (zoom > 1 && frame->width() > width) {
        // The design's room to the right of its texts, at the zoom.
        const int margin = ScaledLength(DesignRightMargin, zoom);
        Narrow(frame, width, margin);
        frame->setFixedWidth(width);
        FitFrameTexts(frame);
    }
    const int excess = frame->height() - availableHeight;
    auto* box = static_cast<QAbstractScrollArea*>(QuestionBox(frame));
    if (excess <= 0 || !box)
        return;

    QTextDocument* document = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        document = plain->document();
    else
        document = static_cast<QTextEdit*>(box)->document();
    const int chrome = 2 * box->frameWidth();
    const int textHeight = TextHeight(box, document) + chrome;
    const int fewest = FewestLines * box->fontMetrics().lineSpacing() +
                       2 * static_cast<int>(document->documentMargin()) + chrome;
    const int designHeight = box->height();
    const int height =
        std::clamp(std::min(textHeight, designHeight - excess), std::min(fewest, designHeight), designHeight);
    const int saved = designHeight - height;
    if (saved <= 0)
        return;
    const int below = box->geometry().bottom();
    box->resize(box->width(), height);
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->y() > below)
            child->move(child->x(), child->y() - saved);
    }
    frame->setFixedHeight(frame->height() - saved);
}

QSize ZoomedPanelGrowth(qreal zoom)
{
    const QSize design(DesignFrameWidth, DesignFrameHeight);
    return QSize(ScaledLength(design.width(), zoom), ScaledLength(design.height(), zoom)) - design;
}

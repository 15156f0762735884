#include "FrameFit.h"

#include "FrameControls.h"
#include "WidgetScale.h"

#include <QAbstractButton>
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

// Room an answer button keeps above and below its caption, for the focus
// frame drawn around it.
constexpr int AnswerPadding = 4;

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

// Moves the direct children of `container` standing below `line` up by
// `saved`.
void MoveUpBelow(QWidget* container, int line, int saved)
{
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->y() > line)
            child->move(child->x(), child->y() - saved);
    }
}

// The designs give an answer button far more height than its caption
// needs. Takes up to `wanted` pixels out of that room, from every button of
// a box alike, the gaps between the buttons kept; what stands below moves
// up. Returns what was saved.
int TightenAnswers(QWidget* frame, int wanted)
{
    QList<QGroupBox*> boxes;
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* box = qobject_cast<QGroupBox*>(child);
        if (box && !box->isHidden() && !box->inherits("TRadioGroup"))
            boxes << box;
    }
    std::sort(boxes.begin(), boxes.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    // The room of each box's buttons beyond what their captions need.
    QList<QList<std::pair<QAbstractButton*, int>>> rooms;
    int room = 0;
    for (QGroupBox* box : std::as_const(boxes)) {
        QList<QAbstractButton*> shown;
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (!button->isHidden() && button->hasHeightForWidth())
                shown << button;
        }
        std::sort(shown.begin(), shown.end(),
                  [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        QList<std::pair<QAbstractButton*, int>> buttons;
        for (int b = 0; b < shown.size(); ++b) {
            QAbstractButton* button = shown.at(b);
            // Some designs let a button reach into its neighbours; the
            // caption in its middle stays clear of them.
            int overlap = 0;
            if (b > 0)
                overlap = std::max(overlap, shown.at(b - 1)->geometry().bottom() + 1 - button->y());
            if (b + 1 < shown.size())
                overlap = std::max(overlap, button->geometry().bottom() + 1 - shown.at(b + 1)->y());
            const int spare = button->height() - button->heightForWidth(button->width()) - AnswerPadding -
                              2 * std::max(overlap, 0);
            if (spare > 0) {
                buttons.append({button, spare});
                room += spare;
            }
        }
        rooms.append(buttons);
    }
    if (room <= 0 || wanted <= 0)
        return 0;
    const qreal share = std::min<qreal>(1, qreal(wanted) / room);
    int saved = 0;
    for (int n = int(boxes.size()) - 1; n >= 0; --n) {
        QGroupBox* box = boxes.at(n);
        // Where each button's middle stood, and what it gives up: what
        // starts below that middle moves up by as much, since some designs
        // let a button reach into the one below it.
        QList<std::pair<QAbstractButton*, int>> cuts;
        for (const auto& [button, spare] : std::as_const(rooms.at(n))) {
            const int cut = std::min(spare, static_cast<int>(std::ceil(spare * share)));
            if (cut > 0)
                cuts.append({button, cut});
        }
        if (cuts.isEmpty())
            continue;
        QList<std::pair<int, int>> middles;
        for (const auto& [button, cut] : std::as_const(cuts))
            middles.append({button->y() + button->height() / 2, cut});
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            int shift = 0;
            for (const auto& [middle, cut] : std::as_const(middles))
                shift += middle < child->y() ? cut : 0;
            child->move(child->x(), child->y() - shift);
        }
        int savedInBox = 0;
        // The caption stands in the middle of the button's height.
        for (const auto& [button, cut] : std::as_const(cuts)) {
            button->resize(button->width(), button->height() - cut);
            savedInBox += cut;
        }
        const int middle = box->y() + box->height() / 2;
        box->setFixedHeight(box->height() - savedInBox);
        MoveUpBelow(frame, middle, savedInBox);
        saved += savedInBox;
    }
    if (saved > 0)
        frame->setFixedHeight(frame->height() - saved);
    return saved;
}

// The box with the item's text shrinks to that text, never below a few
// lines, by up to `excess`; what stands below it moves up.
void ShrinkQuestionBox(QWidget* frame, int excess)
{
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
    MoveUpBelow(frame, below, saved);
    frame->setFixedHeight(frame->height() - saved);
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
    ShrinkQuestionBox(frame, frame->height() - availableHeight);
    TightenAnswers(frame, frame->height() - availableHeight);
}

QSize ZoomedPanelGrowth(qreal zoom)
{
    const QSize design(DesignFrameWidth, DesignFrameHeight);
    return QSize(ScaledLength(design.width(), zoom), ScaledLength(design.height(), zoom)) - design;
}

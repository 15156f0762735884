#include "FrameFit.h"

#include "FrameControls.h"
#include "WidgetScale.h"

#include <QAbstractTextDocumentLayout>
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

void LayOutFrame(QWidget* frame, qreal zoom, int availableHeight)
{
    ScaleWidgetTree(frame, zoom);
    FitFrameTexts(frame);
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

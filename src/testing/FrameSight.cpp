#include "FrameSight.h"

#include "CheckListBox.h"
#include "FrameFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Where the person answers: the buttons and check lists the frame shows,
// with the captions of the boxes they stand in.
QRect AnswerArea(const QWidget* frame)
{
    QRect answers;
    for (const QWidget* widget : frame->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(frame) ||
            !(qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const TCheckListBox*>(widget)))
            continue;
        QRect place(widget->mapTo(frame, QPoint(0, 0)), widget->size());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget->parentWidget()))
            place.setTop(box->mapTo(frame, QPoint(0, 0)).y());
        answers |= place;
    }
    return answers;
}

// Scrolls as little as brings the range into a page of the bar; a range
// longer than a page shows from its start.
void ShowRange(QScrollBar* bar, int start, int length, int page)
{
    const int margin = TFrameSight::Margin;
    int value = bar->value();
    if (length + 2 * margin > page || start - margin < value)
        value = start - margin;
    else if (start + length + margin > value + page)
        value = start + length + margin - page;
    bar->setValue(value);
}

// Across, a control wider than the view whose start is in view stays where
// it is: brought to the view's edge it would push the frame's texts left of
// it out of view, the first letters of every line (on 1024×768 at 125 %).
void ShowAcross(QScrollBar* bar, int start, int length, int page)
{
    const int margin = TFrameSight::Margin;
    const bool wider = length + 2 * margin > page;
    if (wider && start - margin >= bar->value() && start + margin <= bar->value() + page)
        return;
    ShowRange(bar, start, length, page);
}

} // namespace

TFrameSight::TFrameSight(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Reveal(now); });
}

void TFrameSight::Watch(const QVector<QScrollArea*>& areas)
{
    for (const QPointer<QScrollArea>& area : std::as_const(watched)) {
        if (area) {
            area->removeEventFilter(this);
            area->viewport()->removeEventFilter(this);
        }
    }
    watched.clear();
    for (QScrollArea* area : areas) {
        if (!area)
            continue;
        watched.append(area);
        area->installEventFilter(this);
        // A scroll bar that comes or goes after a move makes the view
        // smaller or larger: the focus is brought back into it.
        area->viewport()->installEventFilter(this);
    }
}

bool TFrameSight::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (auto* area = qobject_cast<QScrollArea*>(object)) {
            emit AreaResized(area);
        } else if (QWidget* focused = QApplication::focusWidget()) {
            QScrollArea* holding = AreaOf(focused);
            if (holding && holding->viewport() == object)
                Reveal(focused);
        }
    }
    return QObject::eventFilter(object, event);
}

QScrollArea* TFrameSight::AreaOf(const QWidget* widget) const
{
    if (!widget)
        return nullptr;
    for (const QPointer<QScrollArea>& area : watched) {
        if (area && area->widget() && area->widget()->isAncestorOf(widget))
            return area;
    }
    return nullptr;
}

void TFrameSight::Reveal(QWidget* widget)
{
    if (QScrollArea* area = AreaOf(widget)) {
        const QRect place(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
        ShowRange(area->verticalScrollBar(), place.top(), place.height(), area->viewport()->height());
        ShowAcross(area->horizontalScrollBar(), place.left(), place.width(), area->viewport()->width());
    }
}

void TFrameSight::OpenItem(QScrollArea* area, QWidget* frame)
{
    if (!area || !frame || !area->widget())
        return;
    QRect wanted = AnswerArea(frame);
    if (const QWidget* question = QuestionBox(frame))
        wanted |= question->geometry();
    if (wanted.isValid()) {
        wanted.translate(frame->mapTo(area->widget(), QPoint(0, 0)));
        // From the top of the frame where everything wanted fits below it;
        // else as far down as the bottom of the answers needs, but never
        // beyond the top of the question.
        const int height = area->viewport()->height();
        QScrollBar* bar = area->verticalScrollBar();
        const int needed = wanted.bottom() + 1 + Margin - height;
        // As far down as the bar goes, too.
        const int highest = std::max(std::min(wanted.top() - Margin, bar->maximum()), 0);
        int value = std::clamp(needed, 0, highest);
        // A text cut through at the top edge is shown whole, or not at all
        // where the wanted part keeps in view; whole where hiding it would
        // take the question out of view or the bar does not reach so far.
        const int offset = frame->mapTo(area->widget(), QPoint(0, 0)).y();
        for (const QWidget* part : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const int top = offset + part->y();
            const int bottom = top + part->height();
            if (!part->isVisibleTo(frame) || top >= value || bottom <= value)
                continue;
            value = bottom <= highest && top - Margin < needed ? bottom : std::max(top - Margin, 0);
            break;
        }
        bar->setValue(value);
        QScrollBar* across = area->horizontalScrollBar();
        across->setValue(std::min(across->value(), std::max(wanted.left() - Margin, 0)));
    }
    QWidget* focused = QApplication::focusWidget();
    if (focused && frame->isAncestorOf(focused))
        Reveal(focused);
}

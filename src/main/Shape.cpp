/*
 * Draws the box from the palette and the widget's current size, and turns context-menu events into
 * a signal.
 */
#include "Shape.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace {
constexpr qreal cornerRadius = 8;
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    // The half-pixel inset keeps the one-pixel outline inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

void TShape::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    emit ContextPopup();
}

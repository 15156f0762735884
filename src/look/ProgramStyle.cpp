#include "ProgramStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace {

// A colour between two others, `share` of the way from `from` to `to`.
QColor Mix(const QColor& from, const QColor& to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// A one-pixel border just inside the rectangle, on whole device pixels: at a
// fractional scale a logical line falls between them and may be lost to
// rounding or to the control painted next to it.
void DrawCrispBorder(QPainter* painter, const QRect& rect, const QColor& colour)
{
    const QTransform toDevice = painter->deviceTransform();
    if (!toDevice.isInvertible() || toDevice.isRotating()) {
        painter->save();
        painter->setPen(colour);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    const QRectF device = toDevice.mapRect(QRectF(rect));
    // The device pixels wholly inside the rectangle.
    const int left = static_cast<int>(std::ceil(device.left() - 0.01));
    const int top = static_cast<int>(std::ceil(device.top() - 0.01));
    const int right = static_cast<int>(std::floor(device.right() + 0.01));
    const int bottom = static_cast<int>(std::floor(device.bottom() + 0.01));
    // As thick as a logical pixel, in whole device pixels.
    const int thickness = std::max(1, static_cast<int>(std::floor(toDevice.m11() + 0.01)));
    if (right - left < 2 * thickness || bottom - top < 2 * thickness)
        return;
    const QTransform toLogical = toDevice.inverted();
    const auto fill = [&](int x, int y, int width, int height) {
        painter->fillRect(toLogical.mapRect(QRectF(x, y, width, height)), colour);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    fill(left, top, right - left, thickness);
    fill(left, bottom - thickness, right - left, thickness);
    fill(left, top, thickness, bottom - top);
    fill(right - thickness, top, thickness, bottom - top);
    painter->restore();
}

class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Text boxes and lists keep their inside clear of the border by a
        // pixel, so that at a fractional scale the inside, painted after
        // the border, never covers it.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
            return 2;
        // The marks of radio buttons and check boxes grow with a face set
        // larger than the windows' 13 pixels (the zoom), so they stay in
        // proportion to their texts.
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const bool mark = metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight ||
                          metric == PM_IndicatorWidth || metric == PM_IndicatorHeight;
        if (mark && widget) {
            const int face = QFontInfo(widget->font()).pixelSize();
            if (face > DesignPixelSize)
                return base * face / DesignPixelSize;
        }
        return base;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget)) {
            painter->fillRect(option->rect, option->palette.base());
            DrawCrispBorder(painter, option->rect, BorderColour(option->palette));
            return;
        }
        if (element == PE_FrameGroupBox) {
            // Below the caption, which every style puts at the box's top:
            // the frame begins a few pixels under the caption's line. It is
            // measured from the box's own top, as the frame given may
            // already start lower (half a caption down in the Windows
            // styles, which draw the line through the caption's middle).
            const auto* box = qobject_cast<const QGroupBox*>(widget);
            const bool bare = box && !box->isCheckable() && box->title().isEmpty();
            const int top = bare ? GroupBoxTopMargin
                                 : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                            option->fontMetrics.height()) +
                                       GroupBoxTopMargin;
            QRect frame = option->rect;
            frame.setTop((box ? box->rect().top() : frame.top()) + top);
            DrawCrispBorder(painter, frame, BorderColour(option->palette));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->maximum == bar->minimum)
            return;
        // The handle half-way between the text colour and the window's,
        // over the style's own: at least 3 to 1 against the pale groove.
        QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (handle.isEmpty())
            return;
        const bool across = bar->orientation == Qt::Horizontal;
        handle.adjust(across ? 0 : 2, across ? 2 : 0, across ? 0 : -2, across ? -2 : 0);
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        const bool hovered = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_MouseOver);
        const QPalette& palette = bar->palette;
        const qreal share = pressed ? 0.35 : hovered ? 0.42 : 0.5;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), share));
        painter->drawRoundedRect(QRectF(handle), 3, 3);
        painter->restore();
    }

private:
    // The character height the windows are designed for.
    static constexpr int DesignPixelSize = 13;
    // The room the base style leaves above a group box's frame.
    static constexpr int GroupBoxTopMargin = 3;

    // Dark enough to be seen against the window and the white inside.
    static QColor BorderColour(const QPalette& palette)
    {
        return Mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.6);
    }
};

} // namespace

QStyle* CreateProgramStyle(const QString& baseStyle)
{
    return new ProgramStyle(baseStyle);
}

void InstallProgramStyle()
{
    QApplication::setStyle(CreateProgramStyle(QApplication::style()->name()));
}

/*
 * Draws a radio button whose caption is wrapped, and shrunk if need be, by its own text layout
 * instead of the style's. CaptionLayout does the central work: it finds the font size, the lines
 * and the text rectangle for the present size and caches them. Painting, the tool tip, TextRect
 * and CaptionFont all read that one result, so they agree. The size hints go round the cache and
 * measure with the designed font, since they describe the room wanted rather than the room given.
 */
#include "WrappingRadioButton.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace {
constexpr int Spacing = 4;
// Room above and below the text for the focus frame.
constexpr int VerticalMargin = 2;
} // namespace

TWrappingRadioButton::TWrappingRadioButton(QWidget* parent) : QRadioButton(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::RadioButton);
    // Without this flag a layout would not ask heightForWidth, and a wrapped caption would get the
    // height of the plain size hint.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

TWrappingRadioButton::TWrappingRadioButton(const QString& text, QWidget* parent)
    : TWrappingRadioButton(parent)
{
    setText(text);
}

void TWrappingRadioButton::SetCaption(const QString& caption)
{
    // The button's text holds each '&' doubled, so "A & B" is stored as "A && B". PlainText undoes
    // this before drawing, while the accessible name takes the caption unchanged.
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    setText(escaped);
    setAccessibleName(caption);
    updateGeometry();
    UpdateOverflowTip();
    update();
}

void TWrappingRadioButton::UpdateOverflowTip()
{
    // An empty tip removes an earlier one, so a button that has grown enough loses its tip.
    setToolTip(CaptionLayout().CutOff ? QString(text()).replace(QLatin1String("&&"), QLatin1String("&"))
                                      : QString());
}

void TWrappingRadioButton::resizeEvent(QResizeEvent* event)
{
    QRadioButton::resizeEvent(event);
    // The new size decides whether the caption is cut off.
    UpdateOverflowTip();
}

int TWrappingRadioButton::IndicatorWidth() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
}

int TWrappingRadioButton::IndicatorHeight() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
}

int TWrappingRadioButton::TextLeft() const
{
    return IndicatorWidth() + Spacing;
}

QString TWrappingRadioButton::PlainText() const
{
    return QString(text()).replace(QLatin1String("&&"), QLatin1String("&"));
}

int TWrappingRadioButton::LayOut(QTextLayout& lines, const QFont& captionFont, int width) const
{
    QTextOption option(Qt::AlignLeft);
    // Words wrap; a word longer than the whole width breaks anywhere rather
    // than run out of the button.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The text is unescaped here because the lines are drawn directly, without the style's
    // handling of '&'.
    lines.setText(PlainText());
    lines.setFont(captionFont);
    lines.setTextOption(option);
    lines.beginLayout();
    qreal height = 0;
    const qreal leading = QFontMetricsF(captionFont).leading();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        // A button narrower than its indicator would give a width of zero or less.
        line.setLineWidth(std::max(width, 1));
        // Leading goes between lines only, not above the first: three lines of 15 with a leading
        // of 1 make 47.
        if (height > 0)
            height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    lines.endLayout();
    // Rounded up so that no part of a pixel is lost, and at least one line of the font high, also
    // for an empty caption.
    return std::max(static_cast<int>(std::ceil(height)), QFontMetrics(captionFont).height());
}

int TWrappingRadioButton::TextHeight(const QFont& captionFont, int width) const
{
    QTextLayout lines;
    return LayOut(lines, captionFont, width);
}

int TWrappingRadioButton::heightForWidth(int width) const
{
    // Measured with the designed font, so a layout that grants this height needs no shrinking.
    const int textHeight = TextHeight(font(), width - TextLeft());
    return std::max(textHeight, IndicatorHeight()) + 2 * VerticalMargin;
}

QSize TWrappingRadioButton::sizeHint() const
{
    // As wide as the caption on one line would need, capped so a long one
    // asks for a reasonable width and wraps instead.
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(text()) + 1;
    // The cap is 40 average characters: at 7 pixels each, a long caption asks for 280 pixels
    // beside the indicator.
    const int width = TextLeft() + std::min(oneLine, 40 * metrics.averageCharWidth());
    return {width, heightForWidth(width)};
}

QSize TWrappingRadioButton::minimumSizeHint() const
{
    // Room for about four characters on a single line; a layout may squeeze the button this far,
    // and the caption then shrinks.
    const int width = TextLeft() + QFontMetrics(font()).averageCharWidth() * 4;
    return {width, std::max(QFontMetrics(font()).height(), IndicatorHeight()) + 2 * VerticalMargin};
}

const TWrappingRadioButton::TCaptionLayout& TWrappingRadioButton::CaptionLayout() const
{
    // The result holds as long as text, size and font are those it was made for. The reference
    // returned points at the member, so the next recalculation changes what it shows.
    if (layoutValid && layout.Text == text() && layout.Size == size() && layout.BaseFont == font())
        return layout;
    layout.Text = text();
    layout.Size = size();
    layout.BaseFont = font();

    // The largest size, from the designed one down to the smallest, at which
    // the wrapped caption fits the height.
    const int available = height() - 2 * VerticalMargin;
    const int width = this->width() - TextLeft();
    QFont captionFont = font();
    auto lines = std::make_shared<QTextLayout>();
    int textHeight = LayOut(*lines, captionFont, width);
    // QFontInfo gives the size in pixels even when the font was set in points.
    const int designed = QFontInfo(captionFont).pixelSize();
    if (textHeight > available && designed > SmallestPixelSize) {
        // The height of a wrapped text grows with the square of the size:
        // start from that estimate and step to the largest size that fits.
        int laidOutAt = designed;
        int laidOutHeight = textHeight;
        // Each call lays out the same lines object again and records the size, so the lines match
        // the last size tried, not necessarily the best one.
        auto heightAt = [&](int pixelSize) {
            captionFont.setPixelSize(pixelSize);
            laidOutAt = pixelSize;
            laidOutHeight = LayOut(*lines, captionFont, width);
            return laidOutHeight;
        };
        // With a designed size of 16, 50 pixels available and 100 needed, the estimate is 16 *
        // sqrt(0.5), cut to 11. The upper bound leaves out the designed size, which is already
        // known not to fit.
        int best = std::clamp(static_cast<int>(designed * std::sqrt(double(available) / textHeight)),
                              SmallestPixelSize, designed - 1);
        textHeight = heightAt(best);
        if (textHeight <= available) {
            // Grows until the next size fails. That failed try leaves the lines one size too
            // large, which is why they may need laying out again below.
            while (best + 1 < designed && heightAt(best + 1) <= available)
                ++best;
        } else {
            // Shrinks until the next smaller size fits: if 12 and 11 are too tall and 10 fits,
            // best stops at 11 and the line after the loop makes it 10. At the smallest size it
            // stays there, fitting or not.
            while (best > SmallestPixelSize && heightAt(best - 1) > available)
                --best;
            best = std::max(best - 1, SmallestPixelSize);
        }
        // The lines kept are those of the size chosen.
        if (laidOutAt != best)
            heightAt(best);
        textHeight = laidOutHeight;
    }
    layout.Lines = lines;
    layout.Font = captionFont;
    layout.CutOff = textHeight > available;
    // Limited to the button's height, so a caption that is too tall starts at the top and loses
    // its end.
    const int shownHeight = std::min(textHeight, height());
    // The caption block stands in the middle of the button's height.
    layout.TextRect = QRect(TextLeft(), std::max(0, (height() - shownHeight) / 2), width, shownHeight);
    layoutValid = true;
    return layout;
}

QFont TWrappingRadioButton::CaptionFont() const
{
    return CaptionLayout().Font;
}

QRect TWrappingRadioButton::TextRect() const
{
    return CaptionLayout().TextRect;
}

void TWrappingRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const TCaptionLayout& caption = CaptionLayout();
    const QFont& captionFont = caption.Font;
    const QRect& textRect = caption.TextRect;
    const int lineHeight = QFontMetrics(captionFont).height();

    // The indicator stands beside the first line of the caption.
    QStyleOptionButton indicator = option;
    // With a line height of 17 and an indicator of 13 the indicator stands 2 pixels below the top
    // of the text.
    indicator.rect = QRect(0, textRect.top() + std::max(0, (lineHeight - IndicatorHeight()) / 2),
                           IndicatorWidth(), IndicatorHeight());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    painter.setFont(captionFont);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setClipRect(rect());
    // The line positions count from the top left corner of TextRect, so that corner is the origin.
    caption.Lines->draw(&painter, textRect.topLeft());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel outside the text on each side; VerticalMargin leaves room for it above and
        // below.
        focus.rect = textRect.adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool TWrappingRadioButton::hitButton(const QPoint& pos) const
{
    // Replaces the style's own click area with the whole rectangle.
    return rect().contains(pos);
}

void TWrappingRadioButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        // A new font no longer matches the cached BaseFont, so asking for the tip also lays the
        // caption out anew.
        UpdateOverflowTip();
    }
    QRadioButton::changeEvent(event);
}

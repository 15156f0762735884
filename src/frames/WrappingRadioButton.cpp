/*
 * Draws a radio button whose caption wraps over several lines and shrinks when the space is too
 * low. TextHeight does the measuring for both sides: heightForWidth and sizeHint tell the layout
 * what the caption needs at the normal face, and CaptionFont looks for a smaller face when the
 * button got less. Painting works out the face and the text rectangle afresh each time, so only
 * the tooltip is a stored result, and it has to be renewed whenever the text, size or font
 * changes.
 */
#include "WrappingRadioButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// Measuring and drawing share these flags, so lines break at the same places in both; the mnemonic
// flag makes a doubled ampersand count as one.
constexpr int TextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
constexpr int Spacing = 4;
// Room above and below the text for the focus frame.
constexpr int VerticalMargin = 2;
} // namespace

TWrappingRadioButton::TWrappingRadioButton(QWidget* parent) : QRadioButton(parent)
{
    // Without the height-for-width flag a layout would not ask heightForWidth and would give a
    // wrapped caption too little room.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::RadioButton);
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
    QString escaped = caption;
    // A single ampersand would be taken as a shortcut mark, so "R&D" is stored as "R&&D" and shown
    // as "R&D".
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    setText(escaped);
    updateGeometry();
    UpdateOverflowTip();
    update();
}

void TWrappingRadioButton::UpdateOverflowTip()
{
    // CaptionFont has already shrunk the face as far as it may, so a text still too high here
    // really is cut off, and the tooltip then carries it in full.
    const bool cutOff = TextHeight(CaptionFont(), width() - TextLeft()) > height() - 2 * VerticalMargin;
    setToolTip(cutOff ? QString(text()).replace(QLatin1String("&&"), QLatin1String("&")) : QString());
}

void TWrappingRadioButton::resizeEvent(QResizeEvent* event)
{
    QRadioButton::resizeEvent(event);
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

int TWrappingRadioButton::TextHeight(const QFont& captionFont, int width) const
{
    if (text().isEmpty())
        return QFontMetrics(captionFont).height();
    const QFontMetrics metrics(captionFont);
    // The height of 1 << 20 puts no practical limit on the text, so the full wrapped height comes
    // back. The width is held at 1 or more because a button narrower than its indicator would pass
    // a negative one.
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), TextFlags, text()).height();
}

int TWrappingRadioButton::heightForWidth(int width) const
{
    const int textHeight = TextHeight(font(), width - TextLeft());
    // A caption of 30 pixels beside a 13 pixel indicator asks for 30 + 2 * 2 = 34.
    return std::max(textHeight, IndicatorHeight()) + 2 * VerticalMargin;
}

QSize TWrappingRadioButton::sizeHint() const
{
    // As wide as the caption on one line would need, capped so a long one
    // asks for a reasonable width and wraps instead.
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(text()) + 1;
    // With an average character of 7 pixels the cap is 280, so a caption 500 wide asks for 280 and
    // wraps.
    const int width = TextLeft() + std::min(oneLine, 40 * metrics.averageCharWidth());
    return {width, heightForWidth(width)};
}

QSize TWrappingRadioButton::minimumSizeHint() const
{
    // Four average characters wide and one line high: a layout may squeeze the button below its
    // wrapped height, and CaptionFont then shrinks the text.
    const int width = TextLeft() + QFontMetrics(font()).averageCharWidth() * 4;
    return {width, std::max(QFontMetrics(font()).height(), IndicatorHeight()) + 2 * VerticalMargin};
}

QFont TWrappingRadioButton::CaptionFont() const
{
    QFont captionFont = font();
    const int available = height() - 2 * VerticalMargin;
    const int width = this->width() - TextLeft();
    if (TextHeight(captionFont, width) <= available)
        return captionFont;
    // A face set in points reports a pixel size of -1, so the search starts from its line height
    // instead.
    int pixelSize =
        captionFont.pixelSize() > 0 ? captionFont.pixelSize() : QFontMetrics(captionFont).height();
    // Goes down one pixel at a time and stops at the first size that fits, or at the smallest one
    // even if that does not fit.
    while (pixelSize > SmallestPixelSize) {
        --pixelSize;
        captionFont.setPixelSize(pixelSize);
        if (TextHeight(captionFont, width) <= available)
            break;
    }
    return captionFont;
}

QRect TWrappingRadioButton::TextRect() const
{
    const QFont captionFont = CaptionFont();
    const int width = this->width() - TextLeft();
    // Capped at the button's height, so a caption that is too high starts at the top and loses its
    // end, not its beginning.
    const int textHeight = std::min(TextHeight(captionFont, width), height());
    // The caption block stands in the middle of the button's height.
    const int top = std::max(0, (height() - textHeight) / 2);
    return {TextLeft(), top, width, textHeight};
}

void TWrappingRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const QFont captionFont = CaptionFont();
    const QRect textRect = TextRect();
    const int lineHeight = QFontMetrics(captionFont).height();

    // The indicator stands beside the first line of the caption.
    QStyleOptionButton indicator = option;
    // With a line of 18 and an indicator of 13 the indicator starts (18 - 13) / 2 = 2 pixels below
    // the top of the text.
    indicator.rect = QRect(0, textRect.top() + std::max(0, (lineHeight - IndicatorHeight()) / 2),
                           IndicatorWidth(), IndicatorHeight());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    // The reduced face goes to the painter only; set on the widget it would become the starting
    // face of the next search and raise a font change.
    painter.setFont(captionFont);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, TextFlags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool TWrappingRadioButton::hitButton(const QPoint& pos) const
{
    // The whole rectangle takes the click, including every wrapped line and the space around the
    // text.
    return rect().contains(pos);
}

void TWrappingRadioButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        UpdateOverflowTip();
    }
    QRadioButton::changeEvent(event);
}

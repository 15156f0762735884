/*
 * Reads and sets groups of answer buttons, and makes label texts and group captions fit the room
 * they have. The button helpers identify a button by its place in the list, so the order of the
 * list decides what a stored answer means. The fitting helpers share one routine that takes a test
 * of whether the text fits and changes only the widget's font, while FitLabelWidth changes the
 * label's size instead.
 */
#include "FrameControls.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {
// Below this character height a text is no longer comfortable to read.
constexpr int SmallestPixelSize = 10;

// The face the design gave the widget, remembered at its first fitting, so
// a text set again (a hint of another test) starts from it.
QFont DesignFont(QWidget* widget)
{
    const QVariant remembered = widget->property("designFont");
    if (remembered.isValid())
        return remembered.value<QFont>();
    widget->setProperty("designFont", widget->font());
    return widget->font();
}

// Tries the design font first, then a condensed one, then smaller sizes one pixel at a time. From
// 13 pixels it goes through 12 and 11 down to 10 and stops there, even if the text still does not
// fit.
template <typename Widget, typename Fits> void Fit(Widget* widget, Fits fits)
{
    const QFont design = DesignFont(widget);
    // Measuring has to start from the design font; otherwise a short text would keep the small
    // size that a longer one before it needed.
    if (widget->font() != design)
        widget->setFont(design);
    if (fits(widget))
        return;
    QFont font = design;
    font.setStretch(QFont::SemiCondensed);
    widget->setFont(font);
    // QFontInfo gives a pixel height even when the font was set in points, where QFont::pixelSize
    // would return -1.
    int pixelSize = QFontInfo(font).pixelSize();
    while (!fits(widget) && pixelSize > SmallestPixelSize) {
        font.setPixelSize(--pixelSize);
        widget->setFont(font);
    }
}
} // namespace

void ClearButtons(const QList<QAbstractButton*>& buttons)
{
    for (QAbstractButton* button : buttons) {
        if (!button->isChecked())
            continue;
        // An exclusive button refuses to be unchecked; lift that for a moment.
        const bool autoExclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(autoExclusive);
    }
}

int CheckedButton(const QList<QAbstractButton*>& buttons)
{
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

void CheckButton(const QList<QAbstractButton*>& buttons, int index)
{
    // The range check lets a caller pass on the -1 that CheckedButton returns for no choice.
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->setChecked(true);
}

void ShowNumberedAnswer(const QList<QAbstractButton*>& buttons, const QString& answer)
{
    ClearButtons(buttons);
    for (int i = 0; i < buttons.size(); ++i) {
        if (answer == QString::number(i + 1)) {
            CheckButton(buttons, i);
            return;
        }
    }
}

QString NumberedAnswer(const QList<QAbstractButton*>& buttons)
{
    const int checked = CheckedButton(buttons);
    return checked < 0 ? QString() : QString::number(checked + 1);
}

void FitLabelWidth(QLabel* label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

bool LabelTextFits(const QLabel* label)
{
    // A wrapping label keeps its width and grows in height, so only the height needed at the
    // present width counts.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

void FitLabelText(QLabel* label)
{
    Fit(label, LabelTextFits);
}

bool GroupTitleFits(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The style supplies only where the caption starts; its width is measured from the whole title
    // in the box's current font, which Fit changes between calls.
    const int textWidth = QFontMetrics(box->font()).horizontalAdvance(box->title());
    return label.left() + textWidth <= box->width();
}

void FitGroupTitle(QGroupBox* box)
{
    Fit(box, GroupTitleFits);
}

void FitFrameTexts(QWidget* frame)
{
    // findChildren searches the whole tree, so labels inside group boxes are fitted too.
    for (QLabel* label : frame->findChildren<QLabel*>())
        FitLabelText(label);
    for (QGroupBox* box : frame->findChildren<QGroupBox*>())
        FitGroupTitle(box);
}

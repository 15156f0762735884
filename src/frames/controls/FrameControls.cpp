#include "FrameControls.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <utility>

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

// Gives the widgets the design face if all of them fit in it, else the
// largest condensed size, down to the smallest readable one, at which all of
// them fit.
template <typename Widget, typename Fits>
void Fit(const QList<Widget*>& widgets, const QFont& design, Fits fits)
{
    auto allFit = [&](const QFont& font) {
        bool fit = true;
        for (Widget* widget : widgets) {
            if (widget->font() != font)
                widget->setFont(font);
            fit = fits(widget) && fit;
        }
        return fit;
    };
    if (allFit(design))
        return;
    QFont font = design;
    font.setStretch(QFont::SemiCondensed);
    int pixelSize = QFontInfo(font).pixelSize();
    while (!allFit(font) && pixelSize > SmallestPixelSize)
        font.setPixelSize(--pixelSize);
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

bool ChooseButton(const QList<QAbstractButton*>& buttons, int number)
{
    if (number < 1 || number > buttons.size())
        return false;
    QAbstractButton* button = buttons.at(number - 1);
    // Focus first, as a mouse press gives it before the click.
    FocusControl(button);
    button->click();
    return true;
}

void FocusButtons(const QList<QAbstractButton*>& buttons)
{
    if (buttons.isEmpty())
        return;
    const int checked = CheckedButton(buttons);
    FocusControl(buttons.at(std::max(checked, 0)));
}

void FocusControl(QWidget* control)
{
    control->setFocus(Qt::ShortcutFocusReason);
}

void FitLabelWidth(QLabel* label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

bool LabelTextFits(const QLabel* label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

void FitLabelTexts(const QList<QLabel*>& labels)
{
    // One fitting per face the design gave.
    QList<std::pair<QFont, QList<QLabel*>>> byFace;
    for (QLabel* label : labels) {
        const QFont design = DesignFont(label);
        auto face = std::find_if(byFace.begin(), byFace.end(),
                                 [&](const auto& entry) { return entry.first == design; });
        if (face == byFace.end())
            byFace.append({design, {label}});
        else
            face->second.append(label);
    }
    for (const auto& [design, sameFace] : byFace)
        Fit(sameFace, design, LabelTextFits);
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
    const int textWidth = QFontMetrics(box->font()).horizontalAdvance(box->title());
    return label.left() + textWidth <= box->width();
}

void FitGroupTitle(QGroupBox* box)
{
    Fit(QList<QGroupBox*>{box}, DesignFont(box), GroupTitleFits);
}

void FitFrameTexts(QWidget* frame)
{
    FitLabelTexts(frame->findChildren<QLabel*>());
    for (QGroupBox* box : frame->findChildren<QGroupBox*>())
        FitGroupTitle(box);
}

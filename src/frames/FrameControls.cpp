#include "FrameControls.h"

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

void FitLabelWidth(QLabel* label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

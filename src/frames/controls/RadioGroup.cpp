/*
 * Builds a captioned box of radio buttons from a list of captions and keeps them arranged in
 * columns. A QButtonGroup holds the selection, and each button's id is its position in the items,
 * so ids and item indexes are interchangeable. New items, a new column count, a resize and a font
 * change all end in ArrangeButtons, which computes every position afresh.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), group(new QButtonGroup(this))
{
    // A change of selection toggles two buttons, the old one off and the new one on. Only the
    // second is passed on, so a change gives one Click and clearing the selection gives none.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit Click();
    });
}

void TRadioGroup::SetColumns(int count)
{
    // At least one column, because ArrangeButtons divides by this number.
    columns = std::max(count, 1);
    ArrangeButtons();
}

void TRadioGroup::SetItems(const QStringList& captions)
{
    for (QAbstractButton* button : group->buttons()) {
        group->removeButton(button);
        delete button;
    }
    items = captions;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // The names are built from the group's own object name at this moment, counting from 1: a
        // group named Answer gets AnswerButton1, AnswerButton2 and so on.
        button->setObjectName(QStringLiteral("%1Button%2").arg(objectName()).arg(i + 1));
        group->addButton(button, i);
        // A child created after its parent is already visible stays hidden until it is shown.
        button->show();
    }
    DescribeButtons();
    ArrangeButtons();
}

void TRadioGroup::SetDescriptions(const QStringList& meanings)
{
    descriptions = meanings;
    DescribeButtons();
}

void TRadioGroup::DescribeButtons()
{
    // A missing description gives the empty text, so the list may be shorter than the items or be
    // set before them.
    for (int i = 0; i < Count(); ++i)
        group->button(i)->setAccessibleDescription(descriptions.value(i));
}

int TRadioGroup::ItemIndex() const
{
    return group->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // Choosing the selected index again emits no Click.
    if (index == ItemIndex())
        return;
    if (index >= 0 && index < Count()) {
        group->button(index)->setChecked(true);
        return;
    }
    // The group refuses to uncheck its last button; lift that for a moment.
    if (QAbstractButton* checked = group->checkedButton()) {
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

QRadioButton* TRadioGroup::Button(int index) const
{
    // Null for an index that has no button.
    return qobject_cast<QRadioButton*>(group->button(index));
}

QList<QAbstractButton*> TRadioGroup::Buttons() const
{
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < Count(); ++i)
        buttons << group->button(i);
    return buttons;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    // The rows per column are rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3, so 3 and
    // 2 buttons.
    const int count = Count();
    if (count == 0)
        return;
    // Column by column, top to bottom, the rows sharing the height below the
    // caption.
    const int perColumn = (count + columns - 1) / columns;
    const int captionHeight = QFontMetrics(font()).height();
    const int buttonWidth = (width() - 10) / columns;
    // At least one pixel for each row, so a very low box still gives its buttons a height.
    const int free = std::max(height() - captionHeight - 5, perColumn);
    const int buttonHeight = free / perColumn;
    // Half of the pixels the division leaves over go above the first row: 29 free pixels for 3
    // rows make rows of 9, and 1 of the 2 spare pixels goes on top.
    const int topMargin = captionHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        group->button(i)->setGeometry((i / perColumn) * buttonWidth + 8,
                                      (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
    }
}

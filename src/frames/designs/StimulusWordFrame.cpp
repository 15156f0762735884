/*
 * Shows a stimulus word with three characteristics to choose from and stores the number of the
 * chosen one. AnswerButtons fixes the order that captions, stored numbers, keyboard choice and
 * focus all share.
 */
#include "StimulusWordFrame.h"

#include "FrameControls.h"
#include "TestKinds.h"
#include "ui_StimulusWordFrame.h"

TStimulusWordFrame::TStimulusWordFrame(QWidget* parent)
    : TTestFrame(parent), ui(std::make_unique<Ui::TStimulusWordFrame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
}

TStimulusWordFrame::~TStimulusWordFrame() = default;

QList<QAbstractButton*> TStimulusWordFrame::AnswerButtons() const
{
    return {ui->Answer1, ui->Answer2, ui->Answer3};
}

void TStimulusWordFrame::Prepare()
{
    BindItems();
}

void TStimulusWordFrame::ShowItem(int index)
{
    ui->Question->setPlainText(RecordText(index, StimulusWordRoleName));
    const auto buttons = AnswerButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        // The cast is unchecked: each button that AnswerButtons lists must be a
        // TWrappingRadioButton in the design.
        auto* button = static_cast<TWrappingRadioButton*>(buttons.at(i));
        // Captions count from 1 like the stored answers, while the characteristics are read from
        // 0.
        button->SetCaption(QStringLiteral("%1) ").arg(i + 1) + RecordText(index, CharacteristicRoleName, i));
    }
    ShowNumberedAnswer(buttons, StoredAnswer(index));
}

void TStimulusWordFrame::StoreAnswer(int index)
{
    WriteAnswer(index, NumberedAnswer(AnswerButtons()));
}

bool TStimulusWordFrame::ChooseOption(int number)
{
    return ChooseButton(AnswerButtons(), number);
}

void TStimulusWordFrame::FocusAnswer()
{
    FocusButtons(AnswerButtons());
}

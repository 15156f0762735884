#include "StimulusWordFrame.h"

#include "FrameControls.h"
#include "ui_StimulusWordFrame.h"

namespace {
constexpr int WordRole = 0;
constexpr int FirstCharacteristicRole = 1;
} // namespace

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
    ui->Question->setPlainText(RecordText(index, WordRole));
    const auto buttons = AnswerButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = static_cast<TWrappingRadioButton*>(buttons.at(i));
        button->SetCaption(QStringLiteral("%1) ").arg(i + 1) +
                           RecordText(index, FirstCharacteristicRole + i));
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

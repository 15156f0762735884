/*
 * Fills both instruction labels, hands the phrase buttons to TPhraseFrame without a strength
 * group, and fits the labels once their texts are set.
 */
#include "PhraseChoiceFrame.h"

#include "FrameControls.h"
#include "ui_PhraseChoiceFrame.h"

TPhraseChoiceFrame::TPhraseChoiceFrame(QWidget* parent, const QString& instruction, const QString& note)
    : TPhraseFrame(parent), ui(std::make_unique<Ui::TPhraseChoiceFrame>())
{
    ui->setupUi(this);
    ui->Label3->setText(instruction);
    ui->Label4->setText(note);
    AttachControls(ui->Answer1, ui->Answer2);
    FitFrameTexts(this);
}

TPhraseChoiceFrame::~TPhraseChoiceFrame() = default;

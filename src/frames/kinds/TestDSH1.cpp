/*
 * Hands the form's two answers, confidence control and hint to the phrase base, with the ratings
 * 2, 1 and 0.
 */
#include "TestDSH1.h"

#include "FrameControls.h"
#include "ui_TestDSH1.h"

TDSH1Frame::TDSH1Frame(QWidget* parent) : TPhraseFrame(parent), ui(std::make_unique<Ui::TDSH1Frame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
    // Must follow setupUi, which creates these controls.
    AttachControls(ui->Answer1, ui->Answer2, ui->Confidence, ui->Hint,
                   {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")});
}

TDSH1Frame::~TDSH1Frame() = default;

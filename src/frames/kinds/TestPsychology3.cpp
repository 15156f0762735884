/*
 * Hands the form's two answers, confidence control and hint to the phrase base, which gets the
 * ratings 2, 1 and 0.
 */
#include "TestPsychology3.h"

#include "FrameControls.h"
#include "ui_TestPsychology3.h"

TPsychology3Frame::TPsychology3Frame(QWidget* parent)
    : TPhraseFrame(parent), ui(std::make_unique<Ui::TPsychology3Frame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
    // The controls exist only once setupUi has run.
    AttachControls(ui->Answer1, ui->Answer2, ui->Confidence, ui->Hint,
                   {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")});
}

TPsychology3Frame::~TPsychology3Frame() = default;

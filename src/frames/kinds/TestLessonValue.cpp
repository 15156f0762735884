/*
 * Hands the form's controls to the phrase base with two ratings only, 2 and 1, and no "0".
 */
#include "TestLessonValue.h"

#include "FrameControls.h"
#include "ui_TestLessonValue.h"

TLessonValueFrame::TLessonValueFrame(QWidget* parent)
    : TPhraseFrame(parent), ui(std::make_unique<Ui::TLessonValueFrame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
    // Must follow setupUi, which creates these controls.
    AttachControls(ui->Answer1, ui->Answer2, ui->Confidence, ui->Hint,
                   {QStringLiteral("2"), QStringLiteral("1")});
}

TLessonValueFrame::~TLessonValueFrame() = default;

/*
 * Fills a question and three answer buttons from the item's record and turns the checked button
 * into the stored answer. Showing, storing, choosing by number and focusing all go through the one
 * button list, so they agree on which answer is which.
 */
#include "TestProfessional.h"

#include "FrameControls.h"
#include "TestKinds.h"
#include "ui_TestProfessional.h"

TProfessionalFrame::TProfessionalFrame(QWidget* parent)
    : TTestFrame(parent), ui(std::make_unique<Ui::TProfessionalFrame>())
{
    ui->setupUi(this);
    FitLabelWidth(ui->Label1);
    FitFrameTexts(this);
}

TProfessionalFrame::~TProfessionalFrame() = default;

// The order matters: it has to match the option indexes 0 to 2 that ShowItem puts on Answer1 to
// Answer3.
QList<QAbstractButton*> TProfessionalFrame::AnswerButtons() const
{
    return {ui->Answer1, ui->Answer2, ui->Answer3};
}

void TProfessionalFrame::Prepare()
{
    BindItems();
    // Without a Test an empty hint is used, so the pointer is not followed when null.
    ui->Hint->setText(QStringLiteral("Используемое сокращение: ") +
                      DisplayText(Test ? Test->Hint : QString()));
    // Fitted again, as the hint's text has changed since the constructor's fitting.
    FitFrameTexts(this);
}

void TProfessionalFrame::ShowItem(int index)
{
    // The item code is never shown.
    ui->Question->setPlainText(RecordText(index, QuestionRoleName));
    ui->Answer1->SetCaption(RecordText(index, OptionRoleName, 0));
    ui->Answer2->SetCaption(RecordText(index, OptionRoleName, 1));
    ui->Answer3->SetCaption(RecordText(index, OptionRoleName, 2));
    ShowNumberedAnswer(AnswerButtons(), StoredAnswer(index));
}

void TProfessionalFrame::StoreAnswer(int index)
{
    WriteAnswer(index, NumberedAnswer(AnswerButtons()));
}

bool TProfessionalFrame::ChooseOption(int number)
{
    return ChooseButton(AnswerButtons(), number);
}

void TProfessionalFrame::FocusAnswer()
{
    FocusButtons(AnswerButtons());
}

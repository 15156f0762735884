/*
 * Shows one statement and maps the selected button to a sign and back. The position in Signs() is
 * the item index of the Answer group, so both must keep the same order.
 */
#include "StatementFrame.h"

#include "FrameControls.h"
#include "RadioGroup.h"
#include "TestKinds.h"
#include "ui_StatementFrame.h"

namespace {
// The answer of each button of Answer, in the buttons' order.
const QStringList& Signs()
{
    static const QStringList signs = {QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-")};
    return signs;
}
} // namespace

TStatementFrame::TStatementFrame(QWidget* parent)
    : TTestFrame(parent), ui(std::make_unique<Ui::TStatementFrame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
}

TStatementFrame::~TStatementFrame() = default;

void TStatementFrame::Prepare()
{
    BindItems();
}

void TStatementFrame::ShowItem(int index)
{
    ui->Question->setPlainText(RecordText(index, StatementRoleName));
    // An empty or unknown answer gives -1, which clears the selection left by the previous item.
    ui->Answer->SetItemIndex(Signs().indexOf(StoredAnswer(index)));
}

void TStatementFrame::StoreAnswer(int index)
{
    // With nothing selected the index is -1 and the empty text is stored.
    WriteAnswer(index, Signs().value(ui->Answer->ItemIndex()));
}

bool TStatementFrame::ChooseOption(int number)
{
    return ChooseButton(ui->Answer->Buttons(), number);
}

void TStatementFrame::FocusAnswer()
{
    FocusButtons(ui->Answer->Buttons());
}

/*
 * Shows a self-rating point and translates between the index of the score button and the stored
 * text. Points serves both directions, so its order must stay that of the buttons.
 */
#include "TestSelfRate.h"

#include "FrameControls.h"
#include "RadioGroup.h"
#include "TestKinds.h"
#include "ui_TestSelfRate.h"

namespace {
// The answer of each button of Score, in the buttons' order.
const QStringList& Points()
{
    static const QStringList points = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    return points;
}
} // namespace

TSelfRateFrame::TSelfRateFrame(QWidget* parent)
    : TTestFrame(parent), ui(std::make_unique<Ui::TSelfRateFrame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
}

TSelfRateFrame::~TSelfRateFrame() = default;

void TSelfRateFrame::Prepare()
{
    BindItems();
}

void TSelfRateFrame::ShowItem(int index)
{
    ui->Question->setPlainText(RecordText(index, RatingPointRoleName));
    // An answer not in the list, such as an empty one, gives index -1.
    ui->Score->SetItemIndex(Points().indexOf(StoredAnswer(index)));
}

void TSelfRateFrame::StoreAnswer(int index)
{
    // An index outside the list, such as -1, gives an empty answer; index 2 gives "2".
    WriteAnswer(index, Points().value(ui->Score->ItemIndex()));
}

bool TSelfRateFrame::ChooseOption(int number)
{
    return ChooseButton(ui->Score->Buttons(), number);
}

void TSelfRateFrame::FocusAnswer()
{
    FocusButtons(ui->Score->Buttons());
}

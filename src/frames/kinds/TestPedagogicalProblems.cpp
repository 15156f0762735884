#include "TestPedagogicalProblems.h"

#include "FrameControls.h"
#include "RichTextView.h"
#include "TestKinds.h"
#include "ui_TestPedagogicalProblems.h"

#include <QTextEdit>

TPedagogicalProblemsFrame::TPedagogicalProblemsFrame(QWidget* parent)
    : TTestFrame(parent), ui(std::make_unique<Ui::TPedagogicalProblemsFrame>())
{
    ui->setupUi(this);
    FitFrameTexts(this);
}

TPedagogicalProblemsFrame::~TPedagogicalProblemsFrame() = default;

QList<QAbstractButton*> TPedagogicalProblemsFrame::AnswerButtons() const
{
    return {ui->Answer1, ui->Answer2, ui->Answer3, ui->Answer4, ui->Answer5, ui->Answer6};
}

void TPedagogicalProblemsFrame::Prepare()
{
    BindItems();
    if (!SituationView) {
        SituationView =
            CreateRichTextView(this, QStringLiteral("SituationView"),
                               QStringLiteral("Педагогическая ситуация"), QRect(16, 49, 897, 120));
        // The situation is read before the actions are chosen. The view is
        // made after the actions and so stands behind them in the focus
        // chain; the actions move behind it one by one, in their order.
        QWidget* previous = SituationView;
        for (QAbstractButton* action : AnswerButtons()) {
            setTabOrder(previous, action);
            previous = action;
        }
    }
}

void TPedagogicalProblemsFrame::ShowItem(int index)
{
    if (SituationView)
        ShowPlainText(SituationView, RecordText(index, SituationRoleName)); // the code is never shown
    const auto buttons = AnswerButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = static_cast<TWrappingRadioButton*>(buttons.at(i));
        button->SetCaption(QStringLiteral("%1) ").arg(i + 1) + RecordText(index, ActionRoleName, i));
    }
    ShowNumberedAnswer(buttons, StoredAnswer(index));
}

void TPedagogicalProblemsFrame::StoreAnswer(int index)
{
    WriteAnswer(index, NumberedAnswer(AnswerButtons()));
}

bool TPedagogicalProblemsFrame::ChooseOption(int number)
{
    return ChooseButton(AnswerButtons(), number);
}

void TPedagogicalProblemsFrame::FocusAnswer()
{
    FocusButtons(AnswerButtons());
}

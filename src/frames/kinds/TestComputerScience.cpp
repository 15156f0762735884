#include "TestComputerScience.h"

#include "FrameControls.h"
#include "RichTextView.h"
#include "TestKinds.h"
#include "ui_TestComputerScience.h"

#include <QTextEdit>

namespace {
const QChar DocumentMark = QLatin1Char('$');

// The options K counts, as many as one digit each can answer; a K that
// the one rule for it does not read gives none.
int OptionCount(const QString& text)
{
    return std::min(ParseOptionCount(text).value_or(0), TComputerScienceFrame::MaximumOptionCount);
}
// What a screen reader says for the entry of an option: the option's own
// line of the task ("2) ..."), which the bare number stands for; the number
// alone where the task has no such line (a task document).
QString SpokenOption(const QString& task, int option)
{
    const QString mark = QString::number(option) + QLatin1Char(')');
    for (const QString& line : task.split(QLatin1Char('\n'))) {
        QString trimmed = line.trimmed();
        if (trimmed.startsWith(mark))
            return trimmed;
    }
    return QString::number(option);
}
} // namespace

TComputerScienceFrame::TComputerScienceFrame(QWidget* parent)
    : TTestFrame(parent), ui(std::make_unique<Ui::TComputerScienceFrame>())
{
    ui->setupUi(this);
    // The instruction stays black whatever the desktop's colours.
    QPalette instruction = ui->Question->palette();
    instruction.setColor(QPalette::WindowText, Qt::black);
    ui->Question->setPalette(instruction);
    FitLabelWidth(ui->Label1);
    FitFrameTexts(this);
}

TComputerScienceFrame::~TComputerScienceFrame() = default;

void TComputerScienceFrame::Prepare()
{
    BindItems();
    if (!TaskView) {
        TaskView = CreateRichTextView(this, QStringLiteral("TaskView"), QStringLiteral("Задание"),
                                      QRect(16, 55, 900, 440));
        SetItemTextView(TaskView);
        setTabOrder(TaskView, ui->AnswersCheckListBox);
    }
}

void TComputerScienceFrame::ShowItem(int index)
{
    const QString task = RecordText(index, TaskRoleName);
    if (TaskView) {
        if (task.startsWith(DocumentMark))
            ShowTaskDocument(TaskView, task.mid(1));
        else
            ShowPlainText(TaskView, task);
    }

    TCheckListBox* options = ui->AnswersCheckListBox;
    options->clear();
    const int count = OptionCount(RecordText(index, OptionCountRoleName));
    for (int option = 1; option <= count; ++option)
        options->AddEntry(QString::number(option), SpokenOption(task, option));

    // Every digit of the answer ticks its entry; other characters and
    // digits beyond the options tick nothing.
    for (const QChar character : StoredAnswer(index)) {
        const int option = character.digitValue();
        if (character.unicode() >= '1' && character.unicode() <= '9' && option <= count)
            options->SetChecked(option - 1, true);
    }
}

bool TComputerScienceFrame::ChooseOption(int number)
{
    TCheckListBox* options = ui->AnswersCheckListBox;
    if (number < 1 || number > options->count())
        return false;
    FocusControl(options);
    options->setCurrentRow(number - 1);
    options->SetChecked(number - 1, !options->Checked(number - 1));
    return true;
}

void TComputerScienceFrame::FocusAnswer()
{
    TCheckListBox* options = ui->AnswersCheckListBox;
    FocusControl(options);
    // The first entry current, to tick with Space, but not marked as chosen.
    if (options->count() > 0)
        options->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TComputerScienceFrame::StoreAnswer(int index)
{
    QString answer;
    const TCheckListBox* options = ui->AnswersCheckListBox;
    for (int i = 0; i < options->count(); ++i) {
        if (options->Checked(i))
            answer += options->item(i)->text();
    }
    WriteAnswer(index, answer);
}

#include "PersonChoice.h"

#include "ui_PersonChoice.h"

#include "WindowLook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

constexpr int LineHeight = 16;

const QSize designedSize(944, 276);

// Every line of the list is LineHeight pixels high. With uniform item sizes
// the view asks this once, which keeps a list of thousands of persons quick.
class FixedLineHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), LineHeight};
    }
};

} // namespace

QString PersonLine(const TPerson& person)
{
    return person.Organization + QLatin1Char(' ') + person.LastName + QLatin1Char(' ') + person.FirstName +
           QLatin1Char(' ') + person.Patronymic;
}

TPersonChoiceForm::TPersonChoiceForm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::PersonChoiceForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(designedSize);
    // On a screen smaller than the dialog its content scrolls; its
    // background is the dialog's.
    ui->ChoiceScrollArea->viewport()->setAutoFillBackground(false);
    setFont(TahomaFont(13));
    setModal(false);

    // The explanation above the list a screen reader reads once, with the
    // dialog; given to the list as its description as well, it was read a
    // second time on the way into the list.
    ui->PersonList->setItemDelegate(new FixedLineHeightDelegate(ui->PersonList));
    ui->PersonList->setUniformItemSizes(true);

    connect(ui->PersonList, &QListWidget::itemSelectionChanged, this, &TPersonChoiceForm::PersonListClick);
    connect(ui->SelectButton, &QPushButton::clicked, this, &TPersonChoiceForm::SelectButtonClick);
    connect(ui->CancelButton, &QPushButton::clicked, this, &TPersonChoiceForm::CancelButtonClick);
}

TPersonChoiceForm::~TPersonChoiceForm() = default;

void TPersonChoiceForm::AttachMainWindow(IPersonChoiceHost* mainWindow)
{
    host = mainWindow;
}

void TPersonChoiceForm::ChoosePerson(std::vector<std::unique_ptr<TPerson>> persons)
{
    Candidates = std::move(persons);

    QStringList lines;
    lines.reserve(static_cast<qsizetype>(Candidates.size()));
    for (const auto& person : Candidates)
        lines << PersonLine(*person);
    ui->PersonList->clear();
    ui->PersonList->addItems(lines);
    // No line current either, set through the view itself: a list that gets
    // the focus with none set makes its first line current, unselected, and
    // a keyboard user's first Down then skipped the first person.
    ui->PersonList->setCurrentIndex(QModelIndex());
    ui->SelectButton->setEnabled(false);

    setWindowIcon(AppIcon());
    FitToScreen();

    if (host)
        host->HideMainWindow();
    show();
    // The window frame is known once the dialog is on screen.
    FitToScreen();
    activateWindow();
    ui->PersonList->setFocus();
}

void TPersonChoiceForm::FitToScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The designed size wherever the screen holds it, else the screen's;
    // centred on the screen.
    const QRect available = screen->availableGeometry();
    const QSize frameMargins = frameGeometry().size() - geometry().size();
    setFixedSize(designedSize.boundedTo(available.size() - frameMargins));
    QRect frame(QPoint(), size() + frameMargins);
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void TPersonChoiceForm::PersonListClick()
{
    // Once a line was picked the button stays enabled until the next opening.
    if (!ui->PersonList->selectedItems().isEmpty())
        ui->SelectButton->setEnabled(true);
}

void TPersonChoiceForm::SelectButtonClick()
{
    const QList<QListWidgetItem*> selected = ui->PersonList->selectedItems();
    // A line picked and then deselected with Ctrl+click leaves the button
    // enabled with no line to take: nothing to hand over then.
    if (selected.isEmpty())
        return;
    const int index = ui->PersonList->row(selected.first());
    if (index < 0 || index >= static_cast<int>(Candidates.size()))
        return;

    std::unique_ptr<TPerson> chosen = std::move(Candidates[static_cast<std::size_t>(index)]);
    // The other persons of the file are not needed any more.
    Candidates.clear();
    if (host)
        host->ShowPerson(std::move(chosen));
    CloseDialog();
}

void TPersonChoiceForm::CancelButtonClick()
{
    Candidates.clear();
    CloseDialog();
}

void TPersonChoiceForm::reject()
{
    CancelButtonClick();
}

void TPersonChoiceForm::CloseDialog()
{
    ui->PersonList->clear();
    hide();
    if (host)
        host->ShowMainWindow();
}

#include "MainUnit.h"
#include "ui_MainUnit.h"

#include "AnswerFile.h"
#include "AnswerStorage.h"
#include "Dialogs.h"
#include "PersonChoiceWindow.h"
#include "TestBaseFrame.h"
#include "TestingWindow.h"
#include "WindowLook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

const QString answerFileFilter = QStringLiteral("Ответы аттестуемого|*.xml|Все файлы|*.*");

const QString startCaption = QStringLiteral("Начать тестирование");
const QString continueCaption = QStringLiteral("Продолжить тестирование");

const QString nameLettersOnlyMessage =
    QStringLiteral("Вводите фамилию, имя и отчество только русскими буквами!");
const QString lastNameMissingMessage = QStringLiteral("Укажите свою фамилию");
const QString firstNameMissingMessage = QStringLiteral("Укажите своё имя");
const QString patronymicMissingMessage = QStringLiteral("Укажите своё отчество");
const QString organizationMissingMessage =
    QStringLiteral("Введите название образовательного учреждения, в котором Вы работаете");
const QString changePositionQuestion =
    QStringLiteral("При смене должности теряются все введенные ответы. Выбрать другую должность?");
const QString resetQuestion =
    QStringLiteral("Вы уверены что хотите сбросить все введенные ответы и персональные "
                   "данные и начать тестирование заново?");
const QString saveBeforeClosingQuestion =
    QStringLiteral("Сохранить ваши персональные данные и ответы перед закрытием программы?");

const QString desktopFolderMissingError = QStringLiteral("SHGetPathFromIDList failed : invalid pidl");
const QString chosenFileNotWritableMessage = QStringLiteral("Невозможно сохранить ответы в Файл: ");
const QString writeFailedMessage = QStringLiteral("Невозможно сохранить ответы в файл: ");
const QString savedMessage = QStringLiteral("Файл с ответами успешно сохранен");
const QString resumeQuestion =
    QStringLiteral("Обнаружены несохраненные ответы. Продолжить предыдущее тестирование?");

const QString tipLampResource = QStringLiteral(":/tip-lamp");

constexpr int firstHintTickMs = 1000;
constexpr int hintVisibleMs = 5000;

// The restored window: the panel with a small margin around it.
const QSize restoredSize(TMainForm::FormPanelWidth + 16, TMainForm::FormPanelHeight + 16);

// Names hold Russian letters only; the empty text passes.
bool IsNameText(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), IsRussianLetter);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::AttachWindows(ITestingWindow* testing, IPersonChoiceWindow* choice)
{
    testingWindow = testing;
    personChoice = choice;
}

void TMainForm::FormCreate()
{
    // The only seeding of the program; the frames draw item variants from it.
    SeedVariantGenerator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));

    setWindowTitle(ApplicationTitle());
    setFont(SansSerifFont(13));
    QPalette cream = palette();
    cream.setColor(QPalette::Window, CreamColour());
    setPalette(cream);
    setAutoFillBackground(true);
    setFixedSize(restoredSize);

    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7})
        label->adjustSize();

    // The balloon: labels drawn on the shape in the tooltip colours.
    for (QLabel* label : {ui->Label9, ui->Label13}) {
        QPalette tooltip = label->palette();
        tooltip.setColor(QPalette::WindowText, tooltip.color(QPalette::ToolTipText));
        label->setPalette(tooltip);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->adjustSize();
    }
    ui->InitialHint->raise();

    InitialHintTimer = new QTimer(this);
    InitialHintTimer->setObjectName(QStringLiteral("InitialHintTimer"));
    InitialHintTimer->setInterval(firstHintTickMs);

    currentPerson.reset();
    AcceptedLastName.clear();
    AcceptedFirstName.clear();
    AcceptedPatronymic.clear();

    for (const auto& position : Positions())
        ui->PositionComboBox->addItem(position->Title);
    ui->PositionComboBox->setCurrentIndex(0);
    ui->CategoryComboBox->setCurrentIndex(0);

    setWindowIcon(AppIcon());

    const QPixmap lamp(tipLampResource);
    if (!lamp.isNull())
        ui->TipImage->setPixmap(lamp);
    tipHint = BuildTipHint();
    ui->TipImage->setToolTip(DisplayText(tipHint));
    // The long help text stays up far longer than Qt's default.
    ui->TipImage->setToolTipDuration(HintHidePauseMs);

    connect(ui->LastNameEdit, &QLineEdit::textChanged, this, &TMainForm::LastNameEditChange);
    connect(ui->FirstNameEdit, &QLineEdit::textChanged, this, &TMainForm::FirstNameEditChange);
    connect(ui->PatronymicEdit, &QLineEdit::textChanged, this, &TMainForm::PatronymicEditChange);
    // activated: only the user's picks; the program's own selections do not
    // count as a change of position.
    connect(ui->PositionComboBox, &QComboBox::activated, this, &TMainForm::PositionComboBoxChange);
    connect(ui->StartButton, &QPushButton::clicked, this, &TMainForm::StartButtonClick);
    connect(ui->SaveButton, &QPushButton::clicked, this, &TMainForm::SaveButtonClick);
    connect(ui->LoadButton, &QPushButton::clicked, this, &TMainForm::LoadButtonClick);
    connect(ui->ResetButton, &QPushButton::clicked, this, [this] { ResetButtonClick(ui->ResetButton); });
    connect(InitialHintTimer, &QTimer::timeout, this, &TMainForm::InitialHintTimerTimer);
    connect(ui->Shape1, &TShape::ContextPopup, this, &TMainForm::Shape1ContextPopup);
}

QString TMainForm::BuildTipHint() const
{
#ifdef Q_OS_WIN
    const QString desktopLine = QStringLiteral("в папке \"Evaluation\" на рабочем столе Windows.");
#else
    const QString desktopLine = QStringLiteral("в папке \"Evaluation\" на рабочем столе.");
#endif
    const QStringList lines = {
        QStringLiteral("Вы видите перед собой главное окно программы."),
        QString(),
        QStringLiteral("Здесь Вы можете ввести свои персональные данные."),
        QStringLiteral("Фамилию, имя и отчество можно вводить только русскими буквами."),
        QStringLiteral("В поле \"Категория\" выберите категорию, на которую Вы претендуете."),
        QString(),
        QStringLiteral("Затем нажмите кнопку \"") + ui->StartButton->text() +
            QStringLiteral("\" для ввода ответов"),
        QStringLiteral("на вопросы тестов."),
        QStringLiteral("При этом открываются окна ввода ответов, в соответствии с"),
        QStringLiteral("выбранной должностью. В них действуют такие же подсказки,"),
        QStringLiteral("которые помогут Вам в работе с программой."),
        QString(),
        QStringLiteral("По окончании тестирования ваши ответы будут сохранены "),
        desktopLine,
        QString(),
        QStringLiteral("Нажав кнопку \"Загрузить\", можно загрузить ранее"),
        QStringLiteral("введенные персональные данные и ответы"),
        QStringLiteral("и отредактировать любые из них."),
    };
    return lines.join(QLatin1Char('\r'));
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TMainForm::FormShow()
{
    InitialHintTimer->start();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize()
{
    // Integer halving truncates toward zero, also when the window is smaller
    // than the panel.
    ui->FormPanel->move((width() - FormPanelWidth) / 2, (height() - FormPanelHeight) / 2);
}

void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    ApplyWindowState(this, restoredSize);
}

void TMainForm::ShowMainWindow()
{
    ShowMaximisedWindow(this);
}

void TMainForm::HideMainWindow()
{
    hide();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

void TMainForm::FormClose(QCloseEvent* event)
{
    if (currentPerson && AskYesNo(saveBeforeClosingQuestion)) {
        if (SaveAnswersWithOutcome() == SaveOutcome::DesktopFolderMissing) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // The splash is the principal window and outlives this one, so closing
    // here has to end the program itself. Leaving the event loop directly
    // does not send the other (hidden) windows a close request of their own.
    QCoreApplication::exit(0);
}

void TMainForm::LastNameEditChange()
{
    FilterNameInput(ui->LastNameEdit, AcceptedLastName);
}

void TMainForm::FirstNameEditChange()
{
    FilterNameInput(ui->FirstNameEdit, AcceptedFirstName);
}

void TMainForm::PatronymicEditChange()
{
    FilterNameInput(ui->PatronymicEdit, AcceptedPatronymic);
}

void TMainForm::FilterNameInput(QLineEdit* edit, QString& accepted)
{
    const QString text = edit->text();
    if (IsNameText(text)) {
        accepted = text;
        return;
    }
    ShowMessage(nameLettersOnlyMessage);
    // Setting the text back runs this check again, on an accepted text.
    edit->setText(accepted);
    edit->deselect();
    edit->setCursorPosition(edit->text().size());
}

bool TMainForm::ValidatePersonalData()
{
    if (ui->LastNameEdit->text().isEmpty()) {
        ShowMessage(lastNameMissingMessage);
        return false;
    }
    if (ui->FirstNameEdit->text().isEmpty()) {
        ShowMessage(firstNameMissingMessage);
        return false;
    }
    if (ui->PatronymicEdit->text().isEmpty()) {
        ShowMessage(patronymicMissingMessage);
        return false;
    }
    // The answer file keeps only letters and digits of the organization; a
    // name without any would be written empty, and that file could never be
    // read back.
    if (KeepLettersAndDigits(ui->OrganizationEdit->text()).isEmpty()) {
        ShowMessage(organizationMissingMessage);
        return false;
    }
    return true;
}

void TMainForm::BuildTestingWindow()
{
    if (testingWindow)
        testingWindow->BuildForPerson(currentPerson);
}

void TMainForm::EnterStartMode()
{
    ui->StartButton->setText(startCaption);
    ui->SaveButton->setEnabled(false);
}

void TMainForm::EnterContinueMode()
{
    ui->StartButton->setText(continueCaption);
    ui->SaveButton->setEnabled(true);
}

void TMainForm::StartButtonClick()
{
    if (!ValidatePersonalData())
        return;
    if (!currentPerson) {
        const int index = ui->PositionComboBox->currentIndex();
        if (index < 0 || index >= static_cast<int>(Positions().size()))
            return;
        currentPerson = std::make_shared<TPerson>(Positions()[static_cast<std::size_t>(index)]->Name);
        BuildTestingWindow();
    } else if (testingWindow) {
        testingWindow->GoToFirstUnanswered();
    }
    hide();
    if (testingWindow)
        testingWindow->ShowTestingWindow();
    EnterContinueMode();
    ui->ResetButton->show();
}

void TMainForm::PositionComboBoxChange(int index)
{
    if (currentPerson && currentPerson->Position && index >= 0 &&
        index < static_cast<int>(Positions().size()) &&
        Positions()[static_cast<std::size_t>(index)]->Name != currentPerson->Position->Name) {
        if (!AskYesNo(changePositionQuestion)) {
            for (std::size_t i = 0; i < Positions().size(); ++i) {
                if (Positions()[i]->Name == currentPerson->Position->Name) {
                    ui->PositionComboBox->setCurrentIndex(static_cast<int>(i));
                    break;
                }
            }
            return;
        }
    }
    currentPerson.reset();
    EnterStartMode();
    ui->ResetButton->hide();
}

void TMainForm::SaveButtonClick()
{
    if (!ValidatePersonalData() || !testingWindow)
        return;
    switch (testingWindow->CheckCompleteness()) {
    case crContinue:
        hide();
        testingWindow->ShowTestingWindow();
        break;
    case crSave:
        SaveAnswers();
        break;
    case crLeave:
        break;
    }
}

void TMainForm::LoadButtonClick()
{
    const QString path = Dialogs().GetOpenFileName(answerFileFilter, QString());
    if (!path.isEmpty())
        ReadAnswerFile(path);
}

void TMainForm::ShowPerson(std::unique_ptr<TPerson> person)
{
    if (!person)
        return;
    ++shownPersons;
    currentPerson = std::move(person);
    TPerson& shown = *currentPerson;

    ui->LastNameEdit->setText(shown.LastName);
    ui->FirstNameEdit->setText(shown.FirstName);
    ui->PatronymicEdit->setText(shown.Patronymic);
    if (shown.Position) {
        const int index =
            ui->PositionComboBox->findText(shown.Position->Title, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            ui->PositionComboBox->setCurrentIndex(index);
    }
    ui->OrganizationEdit->setText(shown.Organization);
    ui->OrganizationCodeEdit->setText(shown.OrganizationCode);
    const int category =
        ui->CategoryComboBox->findText(shown.Category, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (category >= 0)
        ui->CategoryComboBox->setCurrentIndex(category);

    EnterContinueMode();
    BuildTestingWindow();
}

void TMainForm::ResetButtonClick(QObject* sender)
{
    if (sender && !AskYesNo(resetQuestion))
        return;
    currentPerson.reset();
    ui->LastNameEdit->clear();
    ui->FirstNameEdit->clear();
    ui->PatronymicEdit->clear();
    ui->PositionComboBox->setCurrentIndex(0);
    ui->OrganizationEdit->clear();
    ui->OrganizationCodeEdit->clear();
    ui->CategoryComboBox->setCurrentIndex(0);
    EnterStartMode();
}

void TMainForm::InitialHintTimerTimer()
{
    ui->InitialHint->show();
    if (!InitialHintShown) {
        InitialHintShown = true;
        InitialHintTimer->setInterval(hintVisibleMs);
        return;
    }
    ui->InitialHint->hide();
    InitialHintTimer->stop();
}

void TMainForm::Shape1ContextPopup()
{
    ui->InitialHint->hide();
}

std::optional<QString> TMainForm::DesktopFolder()
{
    const std::optional<QString> folder = AnswerStorage::SystemDesktopFolder();
    if (!folder)
        Dialogs().ShowError(desktopFolderMissingError);
    return folder;
}

QString TMainForm::AutoSaveFilePath()
{
    return AnswerStorage::AutoSaveFilePath();
}

std::optional<QString> TMainForm::ChooseAnswerFilePath()
{
    const std::optional<QString> desktop = DesktopFolder();
    if (!desktop)
        return std::nullopt;
    const QString folder = AnswerStorage::AnswerFolderPath(*desktop);
    AnswerStorage::CreateFolder(folder);

    TPersonalData personal;
    personal.LastName = ui->LastNameEdit->text();
    personal.FirstName = ui->FirstNameEdit->text();
    personal.Patronymic = ui->PatronymicEdit->text();
    personal.Organization = ui->OrganizationEdit->text();
    const QString fileName = AnswerStorage::AnswerFileName(personal);
    const QString path = QDir(folder).filePath(fileName);
    if (AnswerStorage::CanWriteFile(path))
        return path;

    const QString chosen = Dialogs().GetSaveFileName(fileName, answerFileFilter);
    if (chosen.isEmpty())
        return QString();
    if (AnswerStorage::CanWriteFile(chosen))
        return chosen;
    ShowMessage(chosenFileNotWritableMessage + chosen);
    return QString();
}

bool TMainForm::SaveAnswers()
{
    return SaveAnswersWithOutcome() != SaveOutcome::DesktopFolderMissing;
}

TMainForm::SaveOutcome TMainForm::SaveAnswersWithOutcome()
{
    const std::optional<QString> path = ChooseAnswerFilePath();
    if (!path)
        return SaveOutcome::DesktopFolderMissing;
    if (path->isEmpty())
        return SaveOutcome::NotSaved;
    if (!WriteAnswerFile(*path)) {
        ShowMessage(writeFailedMessage + *path);
        return SaveOutcome::NotSaved;
    }
    ShowMessage(savedMessage);
    ResetButtonClick(nullptr);
    // Last, after every box of the save: an auto-save tick during a box
    // cannot leave a file behind.
    QFile::remove(AutoSaveFilePath());
    return SaveOutcome::Saved;
}

WriteResult TMainForm::WriteAnswerFile(const QString& path)
{
    if (!currentPerson)
        return WriteResult::Failure(QStringLiteral("Нет аттестуемого, чьи ответы можно сохранить"));
    TPersonalData personal;
    personal.FirstName = ui->FirstNameEdit->text();
    personal.LastName = ui->LastNameEdit->text();
    personal.Patronymic = ui->PatronymicEdit->text();
    personal.Organization = ui->OrganizationEdit->text();
    personal.OrganizationCode = ui->OrganizationCodeEdit->text();
    personal.Category = ui->CategoryComboBox->currentText();
    return AnswerFile::Write(path, personal, *currentPerson);
}

void TMainForm::ReadAnswerFile(const QString& path)
{
    AnswerFile::ReadResult read = AnswerFile::Read(path);
    // A file without persons is refused too, with its own message.
    if (!read.Error.isEmpty()) {
        ShowMessage(read.Error);
        return;
    }
    if (read.Persons.size() == 1) {
        ShowPerson(std::move(read.Persons.front()));
        return;
    }
    if (personChoice)
        personChoice->ChoosePerson(std::move(read.Persons));
}

void TMainForm::OfferResume()
{
    const QString path = AutoSaveFilePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
    }
    if (AskYesNo(resumeQuestion)) {
        const int shownBefore = shownPersons;
        ReadAnswerFile(path);
        if (shownPersons != shownBefore) {
            EnterContinueMode();
            ui->ResetButton->show();
        }
    }
    QFile::remove(path);
}

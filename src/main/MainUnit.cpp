#include "MainUnit.h"
#include "ui_MainUnit.h"

#include "Announcer.h"
#include "AnswerFile.h"
#include "AnswerStorage.h"
#include "BalloonPlace.h"
#include "DescriptionOnce.h"
#include "Dialogs.h"
#include "DurableSave.h"
#include "ItemMarksFile.h"
#include "NameRules.h"
#include "PersonChoiceWindow.h"
#include "Pictures.h"
#include "SaveReceipt.h"
#include "TestBaseFrame.h"
#include "TestingWindow.h"
#include "WidgetScale.h"
#include "WindowLook.h"
#include "Zoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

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
const QString saveBeforeLoadingQuestion =
    QStringLiteral("Сохранить ваши персональные данные и ответы перед загрузкой другого файла?");
const QString causeLine = QStringLiteral("\rПричина: %1.");
const QString leftBehindLine = QStringLiteral("\r%1.");
const QString usualNameTakenLine =
    QStringLiteral("\rВ папке уже есть файл \"%1\" с ответами другого аттестуемого, поэтому ответы "
                   "сохранены в файл \"%2\".");
const QString declinedAutoSaveNotRemovedLine =
    QStringLiteral(". При следующем запуске программа снова предложит продолжить это тестирование.");
const QString autoSaveNotRemovedLine =
    QStringLiteral(". Ваши ответы сохранены; если при следующем запуске программа предложит продолжить "
                   "тестирование, ответьте «Нет».");
const QString resumePersonLine = QStringLiteral("Аттестуемый: %1 %2 %3");
const QString resumeSavedLine = QStringLiteral("Последнее сохранение: %1");

const QString tipLampResource = QStringLiteral(":/tip-lamp");

constexpr int firstHintTickMs = 1000;
constexpr int hintVisibleMs = 5000;

// The restored window: the panel with a small margin around it.
const QSize restoredSize(TMainForm::FormPanelWidth + 16, TMainForm::FormPanelHeight + 16);

bool IsFilled(const QString& text)
{
    return !text.isEmpty();
}

bool IsCompleteLastName(const QString& text)
{
    return IsLastNameText(text, true);
}

// The answer file keeps only letters and digits of the organization; a name
// without any would be written empty, and that file could never be read back.
bool KeepsALetterOrDigit(const QString& text)
{
    return !KeepLettersAndDigits(text).isEmpty();
}

// Whose testing the auto-save holds and when it was written, so that a
// second teacher at the same account does not take up or throw away
// another's.
QString ResumeDetails(const QString& path)
{
    QStringList lines;
    for (const auto& person : AnswerFile::Read(path).Persons)
        lines << resumePersonLine.arg(person->LastName, person->FirstName, person->Patronymic);
    const QDateTime written = QFileInfo(path).lastModified();
    if (written.isValid())
        lines << resumeSavedLine.arg(QLocale().toString(written, QStringLiteral("dd.MM.yyyy HH:mm")));
    return lines.join(QLatin1Char('\r'));
}

// The wait cursor while a file is read or written, back to normal however
// the work ends. Never held over a message box.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The controls go after the fields this class's handlers use.
    disconnect(balloonFollowsFocus);
}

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
    // The panel stays centred in the window; where the window is smaller
    // than the panel (a small or much enlarged screen) it scrolls, so every
    // control can still be reached. The scroll area's background is the
    // window's.
    ui->FormScrollArea->viewport()->setAutoFillBackground(false);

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
    // A face of its own: once shown it stands in the scroll area, outside
    // the panel whose face the zoom makes larger, and its face must grow
    // as much.
    ui->InitialHint->setFont(font());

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

    // Drawn for the screen's pixel ratio, so that it is sharp at 200 %.
    const QPixmap lamp = LoadPicture(tipLampResource, "png", devicePixelRatioF());
    if (!lamp.isNull())
        ui->TipImage->setPixmap(lamp);
    tipHint = BuildTipHint();
    ui->TipImage->setToolTip(DisplayText(tipHint));
    // The long help text stays up far longer than Qt's default.
    ui->TipImage->setToolTipDuration(HintHidePauseMs);
    // Reached by Tab as well as by the mouse: a screen reader reads the help
    // text as the lamp's description, and Space or Enter on the focused lamp
    // shows it in a box (a tooltip would go at the next key release).
    ui->TipImage->setAccessibleDescription(DisplayText(tipHint));
    ReadDescriptionOnce(ui->TipImage);
    ui->TipImage->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted palette(text); }"));
    ui->TipImage->installEventFilter(this);

    // A screen reader names each field by its label (the label's buddy),
    // without the colon the label shows.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (QWidget* field = label->buddy()) {
            QString name = label->text();
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            field->setAccessibleName(name);
            // The dropped-down list too.
            if (auto* list = qobject_cast<QComboBox*>(field))
                list->view()->setAccessibleName(name);
        }
    }

    // The group boxes' titles stand with a space on each side; a screen
    // reader is given the words alone.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->setAccessibleName(box->title().trimmed());

    // The entry a list shows is spoken when the keys change it.
    auto* speech = new Announcer(this);
    speech->FollowValue(ui->PositionComboBox);
    speech->FollowValue(ui->CategoryComboBox);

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
    // The balloon moves off a field the person tabs to while it shows.
    balloonFollowsFocus = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (ui->InitialHint->isVisible())
            PlaceInitialHint();
    });
    InstallZoomKeys(this);
    connect(&WindowZoom(), &TZoom::Changed, this, &TMainForm::ApplyZoom);
    ApplyZoom();
}

void TMainForm::ApplyZoom()
{
    const qreal zoom = WindowZoom().Factor();
    ScaleWidgetTree(ui->FormPanel, zoom);
    // The balloon stands beside the panel once shown (PlaceInitialHint).
    if (ui->InitialHint->parentWidget() != ui->FormPanel)
        ScaleWidgetTree(ui->InitialHint, zoom);
    // The lamp's picture grows with its label.
    ui->TipImage->setScaledContents(zoom != 1.0);
    if (ui->InitialHint->isVisible())
        PlaceInitialHint();
}

void TMainForm::PlaceInitialHint()
{
    // In the scroll area's viewport, so that it can stand in the margin
    // around the panel.
    QWidget* viewport = ui->FormScrollArea->viewport();
    QWidget* balloon = ui->InitialHint;
    if (balloon->parentWidget() != viewport)
        balloon->setParent(viewport);
    const auto inViewport = [viewport](const QWidget* widget) {
        return QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    };
    QVector<QRect> controls;
    for (QWidget* child : ui->FormPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(ui->FormPanel))
            controls << inViewport(child);
    }
    QWidget* focused = QApplication::focusWidget();
    const QRect typedInto = focused && ui->FormPanel->isAncestorOf(focused) ? inViewport(focused) : QRect();
    balloon->setGeometry(
        BalloonPlace(inViewport(ui->TipImage), balloon->size(), viewport->rect(), controls, typedInto));
    balloon->raise();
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

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->TipImage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowMessage(tipHint);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored, the window keeps its designed size where the screen holds
    // it; on a smaller screen it fits, and the panel scrolls.
    const QSize available = screen() ? screen()->availableGeometry().size() : restoredSize;
    const QSize frame = frameGeometry().size() - geometry().size();
    ApplyWindowState(this, restoredSize.boundedTo(available - frame));
}

void TMainForm::ShowMainWindow()
{
    resuming = false;
    ShowMaximisedWindow(this);
    // A person who starts typing types the last name; back from a testing,
    // Enter continues it.
    if (currentPerson && shownBefore)
        ui->StartButton->setFocus(Qt::OtherFocusReason);
    else
        ui->LastNameEdit->setFocus(Qt::OtherFocusReason);
    shownBefore = true;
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
        // A save that could not start keeps the window open: the user fills
        // in the field asked for, or closes again without saving.
        const SaveOutcome outcome = SaveAnswersWithOutcome();
        if (outcome == SaveOutcome::RequiredFieldMissing || outcome == SaveOutcome::DesktopFolderMissing) {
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
    if (edit == ui->LastNameEdit ? IsLastNameText(text, false) : IsNameText(text)) {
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
    struct Requirement
    {
        QLineEdit* Field;
        bool (*Met)(const QString&);
        const QString& Message;
    };
    // In this order; the first one not met is the one reported.
    const Requirement requirements[] = {
        {ui->LastNameEdit, IsFilled, lastNameMissingMessage},
        {ui->LastNameEdit, IsCompleteLastName, nameLettersOnlyMessage},
        {ui->FirstNameEdit, IsFilled, firstNameMissingMessage},
        {ui->PatronymicEdit, IsFilled, patronymicMissingMessage},
        {ui->OrganizationEdit, KeepsALetterOrDigit, organizationMissingMessage},
    };
    for (const Requirement& requirement : requirements) {
        if (requirement.Met(requirement.Field->text()))
            continue;
        ShowMessage(requirement.Message);
        if (requirement.Met == IsCompleteLastName) {
            // Only a hyphen typed last gets here; the name goes back to what
            // it was before it.
            requirement.Field->setText(requirement.Field->text().chopped(1));
            requirement.Field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    return true;
}

TPersonalData TMainForm::PersonalData() const
{
    TPersonalData personal;
    personal.LastName = ui->LastNameEdit->text();
    personal.FirstName = ui->FirstNameEdit->text();
    personal.Patronymic = ui->PatronymicEdit->text();
    personal.Organization = ui->OrganizationEdit->text();
    personal.OrganizationCode = ui->OrganizationCodeEdit->text();
    personal.Category = ui->CategoryComboBox->currentText();
    return personal;
}

void TMainForm::BuildTestingWindow()
{
    if (!testingWindow)
        return;
    const BusyCursor busy;
    testingWindow->BuildForPerson(currentPerson.get());
}

void TMainForm::DropPerson()
{
    if (testingWindow)
        testingWindow->DestroyBuild();
    currentPerson.reset();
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
        currentPerson = std::make_unique<TPerson>(Positions()[static_cast<std::size_t>(index)]->Name);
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
    DropPerson();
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
    const QString path = Dialogs().GetOpenFileName(answerFileFilter, AnswerFolderToOpen());
    if (path.isEmpty())
        return;
    // The file takes the place of the testing under way, whose answers would
    // otherwise be gone at the next auto-save.
    if (currentPerson) {
        switch (Dialogs().Ask(saveBeforeLoadingQuestion, QString(), IDialogs::TChoices::YesNoCancel)) {
        case IDialogs::TAnswer::Cancel:
            return;
        case IDialogs::TAnswer::Yes:
            if (SaveAnswersWithOutcome() != SaveOutcome::Saved)
                return;
            break;
        case IDialogs::TAnswer::No:
            break;
        }
    }
    // The closed dialog's place is painted again before a long read starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ReadAnswerFile(path);
}

QString TMainForm::AnswerFolderToOpen() const
{
    // Before the first save there is no answer folder yet: the desktop it
    // will be on, else the save dialog's folder, and never the folder the
    // program was started in (on Windows its own, among its libraries).
    const std::optional<QString> desktop = AnswerStorage::SystemDesktopFolder();
    if (desktop) {
        QString folder = AnswerStorage::AnswerFolderPath(*desktop);
        if (QFileInfo(folder).isDir())
            return folder;
        if (QFileInfo(*desktop).isDir())
            return *desktop;
    }
    return AnswerStorage::SaveDialogFolder();
}

void TMainForm::ShowPerson(std::unique_ptr<TPerson> person)
{
    if (!person)
        return;
    DropPerson();
    currentPerson = std::move(person);
    TPerson& shown = *currentPerson;

    TakeNameFromFile(ui->LastNameEdit, shown.LastName);
    TakeNameFromFile(ui->FirstNameEdit, shown.FirstName);
    TakeNameFromFile(ui->PatronymicEdit, shown.Patronymic);
    if (shown.Position) {
        const int index =
            ui->PositionComboBox->findText(shown.Position->Title, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            ui->PositionComboBox->setCurrentIndex(index);
    }
    ui->OrganizationEdit->setText(shown.Organization);
    // A long school name is shown from its start, not scrolled to its end.
    ui->OrganizationEdit->setCursorPosition(0);
    ui->OrganizationCodeEdit->setText(shown.OrganizationCode);
    const int category =
        ui->CategoryComboBox->findText(shown.Category, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (category >= 0)
        ui->CategoryComboBox->setCurrentIndex(category);

    EnterContinueMode();
    if (resuming) {
        resuming = false;
        ui->ResetButton->show();
        // The marks of the interrupted testing come back with its answers.
        shown.ReturnLater = ItemMarksFile::Read(ItemMarksFile::PathBeside(AutoSaveFilePath()));
    }
    BuildTestingWindow();
}

void TMainForm::TakeNameFromFile(QLineEdit* edit, const QString& name)
{
    // A refused name leaves the field empty, never the text of the person
    // shown before; the required-field check then asks for it.
    edit->clear();
    const bool accepted = edit == ui->LastNameEdit ? IsLastNameText(name, true) : IsNameText(name);
    if (accepted)
        edit->setText(name);
    else
        ShowMessage(nameLettersOnlyMessage);
}

void TMainForm::ResetButtonClick(QObject* sender)
{
    if (sender && !AskYesNo(resetQuestion))
        return;
    DropPerson();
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
    PlaceInitialHint();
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
    std::optional<QString> folder = AnswerStorage::SystemDesktopFolder();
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
    const std::optional<AnswerStorage::TAnswerFilePlace> place = ChooseAnswerFilePlace();
    return place ? std::optional<QString>(place->Path) : std::nullopt;
}

std::optional<AnswerStorage::TAnswerFilePlace> TMainForm::ChooseAnswerFilePlace()
{
    const TPersonalData personal = PersonalData();
    QString fileName = AnswerStorage::AnswerFileName(personal);
    const std::optional<QString> desktop = DesktopFolder();
    if (desktop) {
        const QString folder = AnswerStorage::AnswerFolderPath(*desktop);
        if (const WriteResult made = AnswerStorage::CreateOwnFolder(folder); !made)
            ShowMessage(made.ErrorDescription);
        const TPerson nobody{QString()};
        const AnswerStorage::TAnswerFilePlace place =
            AnswerStorage::PlaceAnswerFile(folder, personal, currentPerson ? *currentPerson : nobody);
        if (!place.Path.isEmpty() && AnswerStorage::CanWriteFile(place.Path))
            return place;
        if (!place.Path.isEmpty())
            fileName = QFileInfo(place.Path).fileName();
    }

    // Without a desktop folder the user may still choose a file; cancelling
    // then keeps the window that asked for the save open, as before.
    const auto notSaved = [&desktop]() -> std::optional<AnswerStorage::TAnswerFilePlace> {
        if (!desktop)
            return std::nullopt;
        return AnswerStorage::TAnswerFilePlace{};
    };
    const QString chosen =
        Dialogs().GetSaveFileName(fileName, answerFileFilter, AnswerStorage::SaveDialogFolder());
    if (chosen.isEmpty())
        return notSaved();
    if (AnswerStorage::CanWriteFile(chosen))
        return AnswerStorage::TAnswerFilePlace{chosen, false};
    // The path as the user's system writes it (backslashes on Windows).
    ShowMessage(chosenFileNotWritableMessage + QDir::toNativeSeparators(chosen));
    return notSaved();
}

bool TMainForm::SaveAnswers()
{
    const SaveOutcome outcome = SaveAnswersWithOutcome();
    return outcome != SaveOutcome::RequiredFieldMissing && outcome != SaveOutcome::DesktopFolderMissing;
}

TMainForm::SaveOutcome TMainForm::SaveAnswersWithOutcome()
{
    // A file without a last name, first name or organization would be
    // refused on loading: never report such a file as saved.
    if (!ValidatePersonalData())
        return SaveOutcome::RequiredFieldMissing;
    const std::optional<AnswerStorage::TAnswerFilePlace> place = ChooseAnswerFilePlace();
    if (!place)
        return SaveOutcome::DesktopFolderMissing;
    const QString& path = place->Path;
    if (path.isEmpty())
        return SaveOutcome::NotSaved;
    WriteResult written;
    {
        const BusyCursor busy;
        written = WriteAnswerFile(path);
    }
    if (!written) {
        const QString cause = written.Cause.isEmpty() ? written.ErrorDescription : written.Cause;
        QString message = writeFailedMessage + path;
        if (!cause.isEmpty())
            message += causeLine.arg(cause);
        // A temporary file left in the answer folder is the user's to remove.
        if (!written.Cause.isEmpty() && !written.LeftBehind.isEmpty())
            message += leftBehindLine.arg(written.LeftBehind);
        ShowMessage(message);
        return SaveOutcome::NotSaved;
    }
    QString saved = savedMessage;
    if (place->UsualNameTaken) {
        const TPersonalData personal = PersonalData();
        saved += usualNameTakenLine.arg(AnswerStorage::AnswerFileName(personal), QFileInfo(path).fileName());
    }
    ShowSavedMessage(saved, path);
    ResetButtonClick(nullptr);
    // Last, after every box of the save: an auto-save tick during a box
    // cannot leave a file behind, nor can a write still under way. Left
    // behind, it would offer a saved testing at the next start. The marks
    // go with the auto-save.
    if (testingWindow)
        testingWindow->WaitForAutoSave();
    if (const WriteResult removed = AnswerStorage::RemoveFile(AutoSaveFilePath()); !removed)
        ShowMessage(removed.ErrorDescription + autoSaveNotRemovedLine);
    ItemMarksFile::Remove(ItemMarksFile::PathBeside(AutoSaveFilePath()));
    return SaveOutcome::Saved;
}

void TMainForm::ShowSavedMessage(const QString& text, const QString& path)
{
    // The receipt is of the file as it is on disk, read back.
    const std::optional<TSaveReceipt> receipt = SaveReceipt::Make(path);
    if (!receipt) {
        ShowMessage(text);
        return;
    }
    Dialogs().ShowReceipt(text, SaveReceipt::Text(*receipt), QFileInfo(path).absolutePath());
}

WriteResult TMainForm::WriteAnswerFile(const QString& path)
{
    if (!currentPerson)
        return WriteResult::Failure(QStringLiteral("Нет аттестуемого, чьи ответы можно сохранить"));
    return AnswerFile::Write(path, PersonalData(), *currentPerson);
}

QByteArray TMainForm::AutoSaveContents()
{
    // The testing window asks only while it shows a person.
    if (!currentPerson)
        return QByteArray();
    return AnswerFile::Contents(PersonalData(), *currentPerson);
}

ITestFormHost::DurableWrite TMainForm::AutoSaveWriter()
{
    return &SaveDurably;
}

TMainForm::ReadOutcome TMainForm::ReadAnswerFile(const QString& path)
{
    AnswerFile::ReadResult read;
    {
        const BusyCursor busy;
        read = AnswerFile::Read(path);
    }
    // A file without persons is refused too, with its own message.
    if (!read.Error.isEmpty()) {
        ShowMessage(read.Error);
        return ReadOutcome::Refused;
    }
    if (read.Persons.size() == 1) {
        ShowPerson(std::move(read.Persons.front()));
        return ReadOutcome::PersonTaken;
    }
    // Without a person choice dialog (a window alone) nothing is taken.
    if (!personChoice)
        return ReadOutcome::Refused;
    personChoice->ChoosePerson(std::move(read.Persons));
    return ReadOutcome::ChoiceOpened;
}

void TMainForm::OfferResume()
{
    // Told once at start-up: the auto-save would go where others can see
    // it, or nowhere.
    if (const WriteResult ready = AnswerStorage::PrepareAutoSaveFolder(); !ready)
        ShowMessage(ready.ErrorDescription);
    const QString path = AutoSaveFilePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
    }
    const IDialogs::TAnswer answer =
        Dialogs().Ask(resumeQuestion, ResumeDetails(path), IDialogs::TChoices::YesNo);
    // Closed without an answer: nothing is decided, and the question comes
    // again at the next start.
    if (answer == IDialogs::TAnswer::Cancel)
        return;
    bool taken = false;
    if (answer == IDialogs::TAnswer::Yes) {
        // The person taken, now or from the person choice, resumes the
        // testing: continue mode with "Сброс" shown.
        resuming = true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const ReadOutcome outcome = ReadAnswerFile(path);
        if (outcome != ReadOutcome::ChoiceOpened)
            resuming = false;
        taken = outcome != ReadOutcome::Refused;
    }
    // A resumed testing keeps its file: it is the only copy on disk of the
    // answers until the next auto-save replaces it or a final save removes
    // it, so a crash or a close without saving still finds it next time. A
    // declined or refused file is not offered again.
    if (taken)
        return;
    if (const WriteResult removed = AnswerStorage::RemoveFile(path); !removed)
        ShowMessage(removed.ErrorDescription + declinedAutoSaveNotRemovedLine);
    ItemMarksFile::Remove(ItemMarksFile::PathBeside(path));
}

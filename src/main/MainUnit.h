#pragma once

#include "AnswerStorage.h"
#include "Commons.h"
#include "PersonChoiceHost.h"
#include "TestFormHost.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class ITestingWindow;
class IPersonChoiceWindow;
class QLineEdit;
class QTimer;
struct TPersonalData;

namespace Ui {
class TMainForm;
}

// The main window: personal and professional data, the choice of position,
// start and continuation of the testing, reset, saving and loading answer
// files, the auto-save file and the resume offer at start-up.
class TMainForm : public QWidget, public ITestFormHost, public IPersonChoiceHost
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Called by start-up once the testing window and the person choice
    // dialog exist.
    void AttachWindows(ITestingWindow* testingWindow, IPersonChoiceWindow* personChoice);

    // The required-field check; shows the message of the first empty field.
    // A last name still ending in its hyphen is refused here with the
    // letter-check message, and the hyphen taken away.
    bool ValidatePersonalData();
    // Makes a person read from a file the current one: fields filled,
    // continue mode, testing window built for the person but not shown. A
    // name the letter check refuses leaves its field empty.
    void ShowPerson(std::unique_ptr<TPerson> person) override;
    // The letter check of a name field; accepted is that field's last text
    // that passed, updated in place.
    void FilterNameInput(QLineEdit* edit, QString& accepted);

    // The resume offer at start-up, before the window is first shown.
    void OfferResume();
    // The final save. False when it did not start: a required field is
    // empty (its message shown) or there is no desktop folder (the error
    // shown); the window that asked for it then stays open.
    bool SaveAnswers() override;
    // The path for the final answer file, asking the user only when the
    // answer folder cannot take it. Empty: do not save. None: the desktop
    // folder is missing (the error has been shown) and the user chose no
    // other file.
    std::optional<QString> ChooseAnswerFilePath();
    QString AutoSaveFilePath() override;
    // The user's desktop folder; none after showing the error when the
    // system gives none.
    std::optional<QString> DesktopFolder();
    // Writes the current person with the personal data as the fields show it.
    WriteResult WriteAnswerFile(const QString& path);
    QByteArray AutoSaveContents() override;
    DurableWrite AutoSaveWriter() override;
    // The personal data as the fields show it.
    TPersonalData PersonalData() const;
    enum class ReadOutcome
    {
        Refused,
        PersonTaken,
        ChoiceOpened
    };
    // Reads an answer file: one person goes to ShowPerson, several to the
    // person choice dialog; a refused file only shows its message.
    ReadOutcome ReadAnswerFile(const QString& path);

    void ShowMainWindow() override;
    void HideMainWindow() override;

    // The person of the testing under way; null in start mode.
    TPerson* CurrentPerson() const { return currentPerson.get(); }
    // The help text of the lamp, lines separated by lone CR.
    const QString& TipHint() const { return tipHint; }

    static constexpr int FormPanelWidth = 857;
    static constexpr int FormPanelHeight = 313;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class SaveOutcome
    {
        Saved,
        NotSaved,
        RequiredFieldMissing,
        DesktopFolderMissing
    };

    void FormCreate();
    void FormShow();
    void FormClose(QCloseEvent* event);
    void LastNameEditChange();
    void FirstNameEditChange();
    void PatronymicEditChange();
    void PositionComboBoxChange(int index);
    void StartButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();
    void ResetButtonClick(QObject* sender);
    void InitialHintTimerTimer();
    void Shape1ContextPopup();
    // Puts the start balloon beside the lamp, off the field being typed
    // into (BalloonPlace).
    void PlaceInitialHint();
    // Draws the panel at the program's zoom level.
    void ApplyZoom();

    SaveOutcome SaveAnswersWithOutcome();
    std::optional<AnswerStorage::TAnswerFilePlace> ChooseAnswerFilePlace();
    void BuildTestingWindow();
    // The testing window lets go of the person first.
    void DropPerson();
    void TakeNameFromFile(QLineEdit* edit, const QString& name);
    QString AnswerFolderToOpen() const;
    void EnterStartMode();
    void EnterContinueMode();
    QString BuildTipHint() const;

    std::unique_ptr<Ui::TMainForm> ui;
    QMetaObject::Connection balloonFollowsFocus;
    QTimer* InitialHintTimer = nullptr;

    ITestingWindow* testingWindow = nullptr;
    IPersonChoiceWindow* personChoice = nullptr;

    // The person of the testing under way, shared with the testing window
    // built for it.
    // The one owner of the person; the testing window borrows it between
    // BuildForPerson and DestroyBuild.
    std::unique_ptr<TPerson> currentPerson;
    // A resume under way: the person it takes, at once or later from the
    // person choice, resumes the testing with "Сброс" shown.
    bool resuming = false;
    // The first showing puts the focus in the last name.
    bool shownBefore = false;

    QString AcceptedLastName;
    QString AcceptedFirstName;
    QString AcceptedPatronymic;
    bool InitialHintShown = false;
    QString tipHint;
};

#pragma once

#include "PersonChoiceHost.h"
#include "PersonChoiceWindow.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class PersonChoiceForm;
}

// Lets the user pick one person out of an answer file that holds several.
// Not modal: ChoosePerson returns at once, the main window is hidden while
// the dialog is open and comes back when it closes.
class TPersonChoiceForm : public QDialog, public IPersonChoiceWindow
{
    Q_OBJECT

public:
    explicit TPersonChoiceForm(QWidget* parent = nullptr);
    ~TPersonChoiceForm() override;

    void AttachMainWindow(IPersonChoiceHost* host);

    void ChoosePerson(std::vector<std::unique_ptr<TPerson>> persons) override;

    // The persons of the file, in file order; line k of PersonList shows
    // Candidates[k].
    std::vector<std::unique_ptr<TPerson>> Candidates;

protected:
    // Escape and the close box end up here: the same as "Отмена".
    void reject() override;

private:
    void PersonListClick();
    void SelectButtonClick();
    void CancelButtonClick();
    void CloseDialog();
    void FitToScreen();

    std::unique_ptr<Ui::PersonChoiceForm> ui;
    IPersonChoiceHost* host = nullptr;
};

// One line of the list: organization, last name, first name and patronymic
// joined by single blanks, exactly as the file holds them.
QString PersonLine(const TPerson& person);

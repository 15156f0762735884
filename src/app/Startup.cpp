#include "Startup.h"

#include "AboutUnit.h"
#include "Catalogue.h"
#include "Commons.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "QtDialogs.h"
#include "TestUnit.h"
#include "WindowLook.h"

#include <QApplication>

// The splash hands over to the main window through this.
class SplashHandOver : public ISplashHost
{
public:
    SplashHandOver(TMainForm& mainForm, const TPersonChoiceForm& personChoice)
        : mainForm(mainForm), personChoice(personChoice)
    {
    }

    void OfferResume() override { mainForm.OfferResume(); }

    void ShowMainWindow() override
    {
        // An auto-save file with several persons opens the person choice
        // dialog; it is the only window then and brings the main window
        // back itself when it closes.
        if (!personChoice.isVisible())
            mainForm.ShowMainWindow();
    }

private:
    TMainForm& mainForm;
    const TPersonChoiceForm& personChoice;
};

TProgramWindows::TProgramWindows()
    : aboutForm(std::make_unique<TAboutForm>()), mainForm(std::make_unique<TMainForm>()),
      testForm(std::make_unique<TTestForm>(*mainForm)),
      personChoiceForm(std::make_unique<TPersonChoiceForm>()),
      handOver(std::make_unique<SplashHandOver>(*mainForm, *personChoiceForm))
{
    aboutForm->AttachMainWindow(handOver.get());
    mainForm->AttachWindows(testForm.get(), personChoiceForm.get());
    personChoiceForm->AttachMainWindow(mainForm.get());
}

TProgramWindows::~TProgramWindows() = default;

int RunProgram(int& argc, char** argv)
{
    QApplication application(argc, argv);
    // The hidden splash keeps the program running, as while a question is
    // asked before the main window is first shown; closing the main window
    // is what ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    QtDialogs dialogs;
    InstallDialogs(&dialogs);

    int status = 1;
    const QString failure = LoadItemBanks();
    if (failure.isEmpty()) {
        BuildCatalogue(ItemBanks());
        TProgramWindows windows;
        windows.AboutForm().ShowSplash();
        status = QApplication::exec();
    } else {
        Dialogs().ShowError(failure);
    }

    InstallDialogs(nullptr);
    ClearPositions();
    return status;
}

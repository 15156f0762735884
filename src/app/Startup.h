#pragma once

#include <QString>

#include <functional>
#include <memory>

class SingleInstance;
class TAboutForm;
class TMainForm;
class TPersonChoiceForm;
class TTestForm;
class SplashHandOver;
struct TSplashPictures;

// The program's windows, each created once, in the order start-up needs:
// the splash (which makes the application icon), the main window, the
// testing window and the person choice dialog, wired to one another. All of
// them are hidden; they live until the program ends.
class TProgramWindows
{
public:
    // splashCreated runs as soon as the splash exists, before the other
    // windows are created. The splash takes its pictures from
    // splashPictures where given, and decodes them itself otherwise.
    explicit TProgramWindows(const std::function<void(TAboutForm&)>& splashCreated = {},
                             const std::function<TSplashPictures()>& splashPictures = {});
    ~TProgramWindows();

    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    TAboutForm& AboutForm() { return *aboutForm; }
    TMainForm& MainForm() { return *mainForm; }
    TTestForm& TestForm() { return *testForm; }
    TPersonChoiceForm& PersonChoiceForm() { return *personChoiceForm; }

private:
    // Destroyed in reverse order: the testing window and the dialog go
    // before the main window they refer to.
    std::unique_ptr<TAboutForm> aboutForm;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TTestForm> testForm;
    std::unique_ptr<TPersonChoiceForm> personChoiceForm;
    std::unique_ptr<SplashHandOver> handOver;
};

// Qt's regular expressions keep a thread-local stack for their compiled
// (JIT) matching, and with MinGW that stack's release as a thread ends
// crashed the program (seen under wine: the splash warm-up's font thread,
// in 11 starts of 12). On Windows they are matched interpreted instead,
// which keeps no such stack; the program's patterns are short. Qt reads the
// choice once, before the first pattern is compiled: call this first.
void KeepRegularExpressionsInterpreted();

// The whole run of the program: the toolkit, the dialog seam, the guard
// against a second copy, the item banks and the catalogue, the windows with
// only the splash shown, and the message loop. Returns the program's exit
// status.
int RunProgram(int& argc, char** argv);

// The run once the toolkit and the dialog seam are up: loads the item banks
// (a failure is shown as an error and ends the run with status 1), builds
// the catalogue, creates the windows with the splash shown first, runs the
// message loop until the main window ends it, and empties the registry.
// firstShown runs once the splash has been painted, or before a bank
// failure is shown, before any other window is created. splashPictures as
// for TProgramWindows.
int RunStartUp(const std::function<QString()>& loadItemBanks, const std::function<void()>& firstShown = {},
               const std::function<TSplashPictures()>& splashPictures = {});

// What a second start says when the running copy does not answer.
QString AlreadyRunningText();

// Whether this copy of the program goes on: not when another copy of the
// user's runs, which has then been brought to the front, or, when it does
// not answer, the user is told that the program runs already. Decided
// before any window or file is touched.
bool GoesOnAsTheOnlyCopy(SingleInstance& guard);

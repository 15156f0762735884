#include "Startup.h"

#include "AboutUnit.h"
#include "AccessibleRoles.h"
#include "Catalogue.h"
#include "Commons.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "QtDialogs.h"
#include "SingleInstance.h"
#include "SplashWarmUp.h"
#include "TestUnit.h"
#include "WindowLook.h"

#ifdef ATTESTATION_REPORT_FIRST_PAINT
#include "FirstPaintReport.h"
#endif

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <future>

// The splash hands over to the main window through this.
class SplashHandOver : public ISplashHost
{
public:
    SplashHandOver(TMainForm& main, const TPersonChoiceForm& choice) : mainForm(main), personChoice(choice) {}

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

TProgramWindows::TProgramWindows(const std::function<void(TAboutForm&)>& splashCreated,
                                 const std::function<TSplashPictures()>& splashPictures)
    : aboutForm(std::make_unique<TAboutForm>(splashPictures))
{
    if (splashCreated)
        splashCreated(*aboutForm);
    mainForm = std::make_unique<TMainForm>();
    testForm = std::make_unique<TTestForm>(*mainForm);
    personChoiceForm = std::make_unique<TPersonChoiceForm>();
    handOver = std::make_unique<SplashHandOver>(*mainForm, *personChoiceForm);
    aboutForm->AttachMainWindow(handOver.get());
    mainForm->AttachWindows(testForm.get(), personChoiceForm.get());
    personChoiceForm->AttachMainWindow(mainForm.get());
}

TProgramWindows::~TProgramWindows() = default;

namespace {

// Runs a local event loop until the window has been exposed, and with that
// painted, or a second has passed. User input waits in the queue meanwhile.
class ExposeWaiter : public QObject
{
public:
    explicit ExposeWaiter(QWindow* shown) : window(shown) {}

    void Wait()
    {
        if (!window || window->isExposed())
            return;
        window->installEventFilter(this);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Quit once Qt has handled the exposure, which paints the window.
        if (watched == window && event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QWindow* window;
    QEventLoop loop;
};

// The splash goes on screen at once; the other windows are then created
// behind it, before any key press is handled.
void ShowSplashAtOnce(TAboutForm& splash)
{
#ifdef ATTESTATION_REPORT_FIRST_PAINT
    FirstPaintReport::Watch(&splash);
#endif
    splash.ShowSplash();
    ExposeWaiter(splash.windowHandle()).Wait();
}

} // namespace

int RunStartUp(const std::function<QString()>& loadItemBanks, const std::function<void()>& firstShown,
               const std::function<TSplashPictures()>& splashPictures)
{
    const auto shown = [&firstShown] {
        if (firstShown)
            firstShown();
    };
    // The hidden splash keeps the program running, as while a question is
    // asked before the main window is first shown; closing the main window
    // is what ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString failure = loadItemBanks();
    if (!failure.isEmpty()) {
        shown();
        Dialogs().ShowError(failure);
        return 1;
    }
    BuildCatalogue(ItemBanks());
    int status = 0;
    {
        TProgramWindows windows(
            [&shown](TAboutForm& splash) {
                ShowSplashAtOnce(splash);
                shown();
            },
            splashPictures);
        status = QApplication::exec();
    }
    ClearPositions();
    return status;
}

QString AlreadyRunningText()
{
    return QStringLiteral("Программа уже запущена.");
}

bool GoesOnAsTheOnlyCopy(SingleInstance& guard)
{
    switch (guard.Claim()) {
    case SingleInstance::Start::First:
        return true;
    case SingleInstance::Start::OtherCopyRaised:
        return false;
    case SingleInstance::Start::OtherCopyUnreachable:
        Dialogs().ShowMessage(AlreadyRunningText());
        return false;
    }
    return true;
}

void KeepRegularExpressionsInterpreted()
{
#ifdef Q_OS_WIN
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

int RunProgram(int& argc, char** argv)
{
    KeepRegularExpressionsInterpreted();
    // Every text of the program is Russian, whatever the system's language;
    // the locale is set while this is the only thread.
    InstallRussianLocale();
    // The item banks need nothing of the toolkit: they are read on a thread
    // of their own while the toolkit connects to the display. Qt takes the
    // first thread that asks for its thread data as the main thread, so
    // this one asks before the banks' thread can.
    QThread::currentThread();
    std::future<QString> banks = std::async(std::launch::async, [] { return LoadItemBanks(); });
    QApplication application(argc, argv);
    InstallAccessibleRoles();
    InstallProgramLook();
    InstallToolkitTranslations();
    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    SingleInstance guard(RaiseShownWindow);
    // The lock is taken before any window; later starts are answered only
    // once the splash is on screen, keeping the socket's set-up off the
    // way to the first paint (a later start keeps trying meanwhile).
    int status = 0;
    if (GoesOnAsTheOnlyCopy(guard)) {
        TSplashWarmUp warmUp;
        status = RunStartUp([&banks] { return banks.get(); }, [&guard] { guard.AnswerLaterStarts(); },
                            [&warmUp] { return warmUp.TakePictures(); });
    }
    InstallDialogs(nullptr);
    return status;
}

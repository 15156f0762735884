#include "Commons.h"
#include "ItemBanks.h"
#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "Startup.h"
#include "TopLevelWindows.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>

// The whole run after the toolkit is up: banks, catalogue, windows, the
// message loop and its end.
class RunStartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void aBankFailureIsShownAndEndsTheRun()
    {
        ScriptedDialogs dialogs;
        QString failure = QStringLiteral("Банк заданий SchoolManager/Professional повреждён");
        int errorsBeforeShown = -1;
        const int status =
            RunStartUp([&] { return failure; }, [&] { errorsBeforeShown = int(dialogs.shown().size()); });
        QCOMPARE(status, 1);
        // Later starts are answered before the error waits for its answer.
        QCOMPARE(errorsBeforeShown, 0);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Error), QStringList({failure}));
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(Positions().empty());
        QVERIFY(!TopLevelWindow("AboutForm") && !TopLevelWindow("MainForm"));
    }

    void theRunGoesFromTheSplashToTheMainWindowAndEndsWithIt()
    {
        ScriptedDialogs dialogs;
        QStringList visibleAtStart;
        QStringList visibleAfterKey;
        std::size_t positions = 0;
        bool ranOut = false;
        // Acts once every window exists, that is, once the message loop runs.
        QTimer user;
        user.setInterval(0);
        connect(&user, &QTimer::timeout, [&] {
            if (!TopLevelWindow("PersonChoiceForm"))
                return;
            user.stop();
            visibleAtStart = VisibleWindows();
            positions = Positions().size();
            QWidget* splash = TopLevelWindow("AboutForm");
            QVERIFY(splash);
            QTest::keyClick(splash, Qt::Key_Shift);
            visibleAfterKey = VisibleWindows();
            // Closing the main window in start mode asks nothing and ends
            // the program.
            TopLevelWindow("MainForm")->close();
        });
        user.start();
        // Only a guard against a loop that never ends.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            ranOut = true;
            QCoreApplication::quit();
        });
        guard.start(30000);

        // What is on screen when later starts begin to be answered.
        QStringList visibleWhenShown;
        bool painted = false;
        bool mainWindowMade = true;
        const int status =
            RunStartUp([] { return LoadItemBanks(); },
                       [&] {
                           visibleWhenShown = VisibleWindows();
                           QWidget* splash = TopLevelWindow("AboutForm");
                           painted = splash && splash->windowHandle() && splash->windowHandle()->isExposed();
                           mainWindowMade = TopLevelWindow("MainForm") != nullptr;
                       });
        QVERIFY(!ranOut);
        QCOMPARE(visibleWhenShown, QStringList({"AboutForm"}));
        QVERIFY(painted);
        QVERIFY(!mainWindowMade);
        QCOMPARE(status, 0);
        QCOMPARE(visibleAtStart, QStringList({"AboutForm"}));
        QCOMPARE(positions, std::size_t(6));
        QCOMPARE(visibleAfterKey, QStringList({"MainForm"}));
        QVERIFY(dialogs.shown().isEmpty());
        // The windows are gone and the registry is empty again.
        QVERIFY(Positions().empty());
        QVERIFY(!TopLevelWindow("AboutForm") && !TopLevelWindow("MainForm") && !TopLevelWindow("TestForm"));
    }
};

PROGRAM_TEST_MAIN(RunStartUpTest)
#include "tst_runstartup.moc"

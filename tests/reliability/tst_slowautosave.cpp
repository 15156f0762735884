// The auto-save on a slow disk (a network home folder, a roaming profile),
// through the real main window and testing window: the write is held at a
// gate in front of the program's own durable write, as a slow fsync holds
// it, while the test goes on using the window.
#include "AnswerStorage.h"
#include "AutoSaveWriter.h"
#include "DurableSave.h"
#include "FullTesting.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "TestUnit.h"

#include <QAbstractItemView>
#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

// The main window as the testing window's host, with the disk of the
// auto-save slowed: every write waits at the gate before the program's
// own durable write runs.
class SlowDiskHost : public ITestFormHost
{
public:
    explicit SlowDiskHost(TMainForm& main) : Main(main) {}

    QSemaphore entered;
    QSemaphore gate;
    std::atomic<int> writes{0};
    // Where the auto-save goes instead of the usual place, when set.
    QString path;

    QString AutoSaveFilePath() override { return path.isEmpty() ? Main.AutoSaveFilePath() : path; }
    QByteArray AutoSaveContents() override { return Main.AutoSaveContents(); }
    DurableWrite AutoSaveWriter() override
    {
        DurableWrite durable = Main.AutoSaveWriter();
        return [this, durable](const QString& target, const QByteArray& contents) {
            entered.release();
            gate.acquire();
            ++writes;
            return durable(target, contents);
        };
    }
    bool SaveAnswers() override { return Main.SaveAnswers(); }
    void ShowMainWindow() override { Main.ShowMainWindow(); }

    // Bounded: a worker that never starts fails the test instead of
    // hanging it.
    bool WriteBegins() { return entered.tryAcquire(1, 5000); }

private:
    TMainForm& Main;
};

// The windows with a testing under way, as in the other tests of this
// folder, with the auto-save's disk slowed.
struct TSlowDiskProgram
{
    TSlowDiskProgram() : host(form), testing(host)
    {
        choice.AttachMainWindow(&form);
        form.AttachWindows(&testing, &choice);
        form.ShowMainWindow();
        StartTesting(form);
    }
    ~TSlowDiskProgram()
    {
        // A write still held would keep the window's end waiting.
        host.gate.release(100);
    }

    TPersonalData Data() const { return FieldsData(form); }
    // The bytes an auto-save made now holds.
    QByteArray Contents() const { return AnswerFile::Contents(Data(), *form.CurrentPerson()); }
    void AnswerShownItem(int option) const
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + option));
    }
    // Alt+→, counted when it reached another place.
    void NextWithKeys()
    {
        const QString before = Place();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        moves += Place() != before ? 1 : 0;
    }
    QString Place() const
    {
        return QStringLiteral("%1 %2 %3")
            .arg(testing.currentGroup())
            .arg(testing.currentTest())
            .arg(testing.currentItem());
    }
    int moves = 0;

    ScriptedDialogs dialogs;
    TMainForm form;
    SlowDiskHost host;
    TTestForm testing;
    TPersonChoiceForm choice;
};

} // namespace

class SlowAutoSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RegisterPositions()); }
    void cleanupTestCase() { ClearPositions(); }

    // While the disk holds a write, the window goes on: moves, answers and
    // its own timers. What is written meanwhile waits for the disk, and the
    // newest state is the one on disk at the end.
    void slowDiskHoldsNothingUp()
    {
        TSlowDiskProgram program;
        QVERIFY(QTest::qWaitForWindowActive(&program.testing));
        const QString autoSave = AnswerStorage::AutoSaveFilePath();
        QVERIFY(!QFile::exists(autoSave));

        program.AnswerShownItem(1);
        program.NextWithKeys();
        program.testing.AutoSaveTimerTimer();
        const QByteArray first = program.Contents();
        QVERIFY(program.host.WriteBegins());

        // The write is held at the disk; the window answers the user.
        bool timerRan = false;
        QTimer::singleShot(0, &program.testing, [&timerRan] { timerRan = true; });
        QCoreApplication::processEvents();
        QVERIFY(timerRan);
        QCOMPARE(program.moves, 1);
        program.AnswerShownItem(2);
        program.NextWithKeys();
        program.testing.AutoSaveTimerTimer();
        program.AnswerShownItem(3);
        program.NextWithKeys();
        QCOMPARE(program.moves, 3);
        // A change after a move is written a second later, coalesced: its
        // timer's end is played here.
        program.testing.FlushPendingAutoSave();
        const QByteArray newest = program.Contents();
        QVERIFY(newest != first);
        QVERIFY(!QFile::exists(autoSave));
        QCOMPARE(program.host.writes.load(), 0);

        program.host.gate.release(10);
        program.testing.WaitForAutoSave();
        // The first write and the newest; the one between was replaced.
        QCOMPARE(program.host.writes.load(), 2);
        QCOMPARE(FileBytes(autoSave), newest);
        QVERIFY(program.dialogs.shown().isEmpty());
    }

    // A failed write is reported from the user-interface thread, once its
    // result has come back, with the durable write's own message.
    void failureIsReportedOnTheUserInterfaceThread()
    {
        TSlowDiskProgram program;
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(QStringLiteral("file"));
        QVERIFY(WriteBytes(notAFolder, "a file, not a folder"));
        program.host.path = notAFolder + QStringLiteral("/Evaluation.tmp");
        const QString expected = SaveDurably(program.host.path, "x").ErrorDescription;
        QVERIFY(!expected.isEmpty());
        QList<bool> onMainThread;
        program.dialogs.whileShown = [&onMainThread](const ScriptedDialogs::Shown&) {
            onMainThread << (QThread::currentThread() == qApp->thread());
        };
        auto* writer = program.testing.findChild<AutoSaveWriter*>();
        QVERIFY(writer);
        QSignalSpy written(writer, &AutoSaveWriter::Written);

        program.testing.AutoSaveTimerTimer();
        QVERIFY(program.host.WriteBegins());
        QVERIFY(program.dialogs.shown().isEmpty());
        program.host.gate.release(1);
        QVERIFY(written.wait(5000));

        QCOMPARE(program.dialogs.texts(ScriptedDialogs::Kind::Error), QStringList{expected});
        QCOMPARE(onMainThread, QList<bool>{true});
        QVERIFY(program.testing.isVisible());
    }
};

PROGRAM_TEST_MAIN(SlowAutoSaveTest)
#include "tst_slowautosave.moc"

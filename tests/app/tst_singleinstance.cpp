#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "SingleInstance.h"
#include "Startup.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

namespace {

// What a later start asks the running copy, and its answer ("raised
// AboutForm"); empty when no copy answers.
QByteArray askToRaise()
{
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::ServerName());
    if (!socket.waitForConnected(1000))
        return {};
    socket.write(SingleInstance::RaiseRequest());
    while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
    }
    return socket.readLine().trimmed();
}

// Waits (for a real process, so a real wait) until the program answers.
QByteArray answerOnceUp(const QProcess& program)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && program.state() == QProcess::Running) {
        QByteArray answer = askToRaise();
        if (!answer.isEmpty())
            return answer;
        QThread::msleep(20);
    }
    return {};
}

// Every file under the user's home and temporary folders, with its bytes
// and time of change.
QStringList filesOfTheUser()
{
    QStringList files;
    for (const QString& root : {QDir::homePath(), QDir::tempPath()}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files << path + ' ' + it.fileInfo().lastModified().toString(Qt::ISODateWithMs) + ' ' +
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
    }
    files.sort();
    return files;
}

InstanceLock::TNativePath lockPath()
{
#ifdef Q_OS_WIN
    return SingleInstance::LockPath().toStdWString();
#else
    return QFile::encodeName(SingleInstance::LockPath()).toStdString();
#endif
}

void start(QProcess& program)
{
    program.setProgram(ATTESTATION_EXECUTABLE);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    QVERIFY(program.waitForStarted());
}

void stop(QProcess& program)
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    // What a case left at the lock's place would stop the next.
    void cleanup()
    {
        if (QFileInfo(SingleInstance::LockPath()).isDir())
            QDir(SingleInstance::LockPath()).removeRecursively();
    }

    // Two real copies of the program, as a user who double-clicks twice
    // starts them.
    void aSecondStartRaisesTheRunningCopyAndTouchesNothing()
    {
        QProcess first;
        start(first);
        QCOMPARE(answerOnceUp(first), QByteArray("raised AboutForm"));

        // An interrupted testing's auto-save, which a second copy must leave
        // alone.
        QFile autoSave(QDir::temp().filePath("Evaluation.tmp"));
        QVERIFY(autoSave.open(QIODevice::WriteOnly));
        autoSave.write("<persons>\r\n</persons>\r\n");
        autoSave.close();
        const QStringList before = filesOfTheUser();

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(filesOfTheUser(), before);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        QProcess killed;
        start(killed);
        QCOMPARE(answerOnceUp(killed), QByteArray("raised AboutForm"));
        stop(killed);
        // Killed, it left its lock behind.
        QVERIFY(QFile::exists(SingleInstance::LockPath()));

        QProcess next;
        start(next);
        QCOMPARE(answerOnceUp(next), QByteArray("raised AboutForm"));
        QCOMPARE(next.state(), QProcess::Running);
        stop(next);
    }

    void aCopyThatDoesNotAnswerIsNamedAndThisOneEnds()
    {
        // Another copy of the user's holds the lock but does not listen.
        InstanceLock::TLock held;
        QCOMPARE(held.Take(lockPath()), InstanceLock::TResult::Taken);
        ScriptedDialogs dialogs;
        SingleInstance guard([] { return QStringLiteral("AboutForm"); }, 0);
        QVERIFY(!GoesOnAsTheOnlyCopy(guard));
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList({"Программа уже запущена."}));
    }

    // A first copy that takes the connection but never answers (hung, or
    // busy beyond the patience) is named the same way.
    void aCopyThatConnectsButNeverAnswersIsNamed()
    {
        InstanceLock::TLock held;
        QCOMPARE(held.Take(lockPath()), InstanceLock::TResult::Taken);
        QLocalServer silent;
        QLocalServer::removeServer(SingleInstance::ServerName());
        QVERIFY(silent.listen(SingleInstance::ServerName()));
        ScriptedDialogs dialogs;
        SingleInstance guard([] { return QStringLiteral("AboutForm"); }, 0);
        QVERIFY(!GoesOnAsTheOnlyCopy(guard));
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList({"Программа уже запущена."}));
    }

    // A folder where the lock file belongs (made by hand, or by another
    // program) can never be locked by any copy: it guards nothing, and the
    // program starts.
    void aFolderAtTheLockPathDoesNotStopTheStart()
    {
        // The lock file an earlier copy left goes first; no copy runs.
        QFile::remove(SingleInstance::LockPath());
        QVERIFY(QDir().mkpath(SingleInstance::LockPath() + QStringLiteral("/inside")));
        ScriptedDialogs dialogs;
        SingleInstance guard([] { return QString(); }, 0);
        QVERIFY(GoesOnAsTheOnlyCopy(guard));
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(QFileInfo(SingleInstance::LockPath() + QStringLiteral("/inside")).isDir());
    }

    void theFirstCopyGoesOnSilently()
    {
        ScriptedDialogs dialogs;
        SingleInstance guard([] { return QString(); }, 0);
        QVERIFY(GoesOnAsTheOnlyCopy(guard));
        QVERIFY(dialogs.shown().isEmpty());
        // A second guard in the same account now finds the lock taken.
        InstanceLock::TLock other;
        QCOMPARE(other.Take(lockPath()), InstanceLock::TResult::HeldByOther);
    }

    void theFirstCopyAnswersOnlyOnceToldTo()
    {
        SingleInstance guard([] { return QStringLiteral("AboutForm"); }, 0);
        QCOMPARE(guard.Claim(), SingleInstance::Start::First);
        // The lock is held before any window, the socket not yet.
        QLocalSocket early;
        early.connectToServer(SingleInstance::ServerName());
        QVERIFY(!early.waitForConnected(100));

        guard.AnswerLaterStarts();
        QByteArray answer;
        // The later start asks from a thread of its own; the answer comes
        // from this thread's event loop.
        std::unique_ptr<QThread> asker(QThread::create([&answer] { answer = askToRaise(); }));
        asker->start();
        QTRY_VERIFY_WITH_TIMEOUT(asker->isFinished(), 10000);
        QCOMPARE(answer, QByteArray("raised AboutForm"));
    }

    void raisingRestoresTheShownWindow()
    {
        QWidget hidden;
        hidden.setObjectName("TestForm");
        QWidget shown;
        shown.setObjectName("MainForm");
        shown.showMinimized();
        QVERIFY(shown.isMinimized());
        QCOMPARE(RaiseShownWindow(), QString("MainForm"));
        QVERIFY(!shown.isMinimized());
        shown.hide();
        QCOMPARE(RaiseShownWindow(), QString());
    }
};

PROGRAM_TEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"

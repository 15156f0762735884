#include "DurableSave.h"
#include "FullTesting.h"
#include "MountedFolder.h"
#include "Preload.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace {

const QString WriterPath = QStringLiteral(TEST_BINARY_DIR "/autosave_writer");

// What one run of the writer printed before it ended.
struct TRun
{
    bool Started = false;
    int LastWritten = -1; // -1: no write completed
    int Writes = 0;
    QByteArray Errors;
};

// Starts the writer at state first; once it is about to write, waits
// delayMicroseconds and kills it (a negative delay lets it end by itself).
TRun RunWriter(const QString& path, int first, qint64 delayMicroseconds, bool namedTemporaryFiles,
               bool once = false)
{
    TRun run;
    QProcess writer;
    if (namedTemporaryFiles) {
        writer.setProcessEnvironment(WithPreloaded(NO_UNNAMED_FILES));
    }
    QStringList arguments{path, QString::number(first)};
    if (once)
        arguments << QStringLiteral("once");
    writer.start(WriterPath, arguments);
    if (!writer.waitForStarted(10000))
        return run;
    run.Started = true;
    QByteArray output;
    while (!output.contains("ready\n") && writer.waitForReadyRead(10000))
        output += writer.readAllStandardOutput();
    if (delayMicroseconds >= 0) {
        ::usleep(useconds_t(delayMicroseconds));
        ::kill(pid_t(writer.processId()), SIGKILL);
    }
    writer.waitForFinished(20000);
    output += writer.readAllStandardOutput();
    run.Errors = writer.readAllStandardError();
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("written ")) {
            run.LastWritten = line.mid(8).toInt();
            ++run.Writes;
        }
    }
    return run;
}

} // namespace

class AutoSaveKillTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(WriterPath), qPrintable(WriterPath));
        QVERIFY(RegisterPositions());
    }
    void cleanupTestCase() { ClearPositions(); }

    // The auto-save file is written while the program may be killed at any
    // moment. Whenever that happens, the file on disk is the last complete
    // state or the one being written, whole; and what a killed write may
    // leave beside it is gone after the next write.
    void killedWritesLeaveACompleteFile_data()
    {
        QTest::addColumn<bool>("onTmpfs");
        // As where files without a name cannot be made: the writer never
        // relies on them.
        QTest::addColumn<bool>("namedTemporaryFiles");
        QTest::addColumn<QString>("fileName");
        const QString autoSave = QStringLiteral("Evaluation.tmp");
        QTest::newRow("auto-save, temporary folder") << false << false << autoSave;
        // The final save goes the same way, to its file in the answer folder.
        QTest::newRow("final save, tmpfs")
            << true << false << QStringLiteral("МОУСОШ5. Иванова Мария Петровна.xml");
        QTest::newRow("auto-save, temporary folder, named temporary files") << false << true << autoSave;
    }
    void killedWritesLeaveACompleteFile()
    {
        QFETCH(bool, onTmpfs);
        QFETCH(bool, namedTemporaryFiles);
        QFETCH(QString, fileName);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath("autosave");
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<TMountedFolder> mount;
        if (onTmpfs) {
            mount = std::make_unique<TMountedFolder>(folder, 16 << 20);
            if (!mount->Mounted())
                QSKIP(qPrintable(mount->Reason()));
        }
        const QString path = QDir(folder).filePath(fileName);

        TFullTesting testing;
        QHash<QByteArray, int> states;
        for (int state = 0; state < testing.StateCount(); ++state)
            states.insert(testing.StateContents(state), state);
        QCOMPARE(states.size(), testing.StateCount()); // every state has its own bytes

        // How long one write takes here, so that the kills spread over the
        // whole write cycle: composing, writing, syncing, renaming.
        QElapsedTimer calibration;
        calibration.start();
        const TRun first = RunWriter(path, 0, 300000, namedTemporaryFiles);
        QVERIFY(first.Started);
        QVERIFY2(first.LastWritten >= 0, first.Errors.constData());
        const qint64 cycle = std::clamp<qint64>(300000 / (first.Writes + 1), 50, 10000);
        int lastWritten = first.LastWritten;

        // Kills are seeded so a failure can be replayed.
        const quint32 seed = qEnvironmentVariableIsSet("KILL_SEED")
                                 ? qEnvironmentVariableIntValue("KILL_SEED")
                                 : 20261222u + (onTmpfs ? 1 : 0) + (namedTemporaryFiles ? 2 : 0);
        QRandomGenerator random(seed);
        const int kills =
            qEnvironmentVariableIsSet("KILL_COUNT") ? qEnvironmentVariableIntValue("KILL_COUNT") : 300;
        // The program's own temporary name for this file and nothing else.
        const QRegularExpression temporaryName(
            '^' + QRegularExpression::escape(TemporaryNamePrefix(fileName)) + "[A-Za-z0-9]{6}$");
        int intact = 0, straysSeen = 0;
        QStringList faults, earlierStrays;
        for (int kill = 0; kill < kills && faults.size() < 10; ++kill) {
            const int next = (lastWritten + 1) % testing.StateCount();
            const TRun run =
                RunWriter(path, next, qint64(random.bounded(quint32(4 * cycle))), namedTemporaryFiles);
            QVERIFY(run.Started);
            QVERIFY2(run.Errors.isEmpty(), run.Errors.constData());
            if (run.LastWritten >= 0)
                lastWritten = run.LastWritten;

            const QByteArray bytes = FileBytes(path);
            const AnswerFile::ReadResult read = AnswerFile::Read(path);
            const int found = states.value(bytes, -1);
            const int expectedNext = (lastWritten + 1) % testing.StateCount();
            if (read.Error.isEmpty() && read.Persons.size() == 1 &&
                (found == lastWritten || found == expectedNext))
                ++intact;
            else
                faults << QStringLiteral("kill %1: %2 bytes, state %3 (expected %4 or %5), read: \"%6\"")
                              .arg(kill)
                              .arg(bytes.size())
                              .arg(found)
                              .arg(lastWritten)
                              .arg(expectedNext)
                              .arg(read.Error);

            QStringList strays = Entries(folder);
            strays.removeOne(fileName);
            // What a killed write left is cleared by the next write.
            if (run.LastWritten >= 0) {
                for (const QString& stray : std::as_const(earlierStrays)) {
                    if (strays.contains(stray))
                        faults << QStringLiteral("kill %1: %2 outlived a later write").arg(kill).arg(stray);
                }
            }
            for (const QString& stray : std::as_const(strays)) {
                if (!temporaryName.match(stray).hasMatch())
                    faults << QStringLiteral("kill %1: unexpected entry %2").arg(kill).arg(stray);
                else if (!earlierStrays.contains(stray))
                    ++straysSeen;
            }
            earlierStrays = strays;
        }

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // A write that runs to its end leaves the one file.
        const TRun last =
            RunWriter(path, (lastWritten + 1) % testing.StateCount(), -1, namedTemporaryFiles, true);
        QVERIFY2(last.LastWritten >= 0, last.Errors.constData());
        QCOMPARE(Entries(folder), QStringList{fileName});
        QCOMPARE(FileBytes(path), testing.StateContents(last.LastWritten));

        qInfo("%s: %d kills, %d intact files, %d temporary files left by a kill and cleared by the next "
              "write; write cycle about %lld us, seed %u",
              QTest::currentDataTag(), kills, intact, straysSeen, cycle, seed);
        QCOMPARE(intact, kills);
    }

    // The order that makes a save durable: the new file on disk, then put
    // in the place of the old one, then the folder entry on disk. Put in
    // place before it is on disk, a power cut could leave an empty file
    // under the name; the folder not flushed, the old file could come back.
    void writeFlushesRenamesThenFlushesTheFolder()
    {
        QTemporaryDir root;
        QTemporaryDir logs;
        const QString folder = QDir(root.path()).canonicalPath();
        const QString path = folder + QStringLiteral("/Evaluation.tmp");
        const QString prefix = folder + u'/' + TemporaryNamePrefix(path);
        for (const char* kind : {"a new file", "a file replaced"}) {
            const QString log = logs.filePath(QString::fromLatin1(kind));
            QProcess writer;
            QProcessEnvironment environment = WithPreloaded(SYNC_ORDER_LOG);
            environment.insert("SYNC_ORDER_LOG", log);
            writer.setProcessEnvironment(environment);
            writer.start(WriterPath, {path, QStringLiteral("3"), QStringLiteral("once")});
            QVERIFY(writer.waitForFinished(20000));
            QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());

            QStringList steps;
            for (const QString& line : QString::fromUtf8(FileBytes(log)).split(u'\n', Qt::SkipEmptyParts)) {
                if (line.contains(folder))
                    steps << line;
            }
            QCOMPARE(steps.size(), 3);
            const QString temporary = steps[0].mid(QStringLiteral("fsync ").size());
            QVERIFY2(steps[0].startsWith(QStringLiteral("fsync ") + prefix) &&
                         temporary.size() == prefix.size() + 6,
                     qPrintable(kind + QStringLiteral(": ") + steps.join(QStringLiteral(" | "))));
            QCOMPARE(steps[1], QStringLiteral("rename ") + temporary + u' ' + path);
            QCOMPARE(steps[2], QStringLiteral("fsync ") + folder);
            QCOMPARE(Entries(folder), QStringList{QStringLiteral("Evaluation.tmp")});
        }
    }
};

QTEST_GUILESS_MAIN(AutoSaveKillTest)
#include "tst_autosavekill.moc"

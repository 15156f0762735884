#include "DurableSave.h"
#include "FullTesting.h"
#include "MountedFolder.h"
#include "TestFiles.h"
#include "Wine.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

enum class TFault
{
    FolderVanished,
    TargetIsFolder,
    ParentIsFile,
    NameTooLong,
    ReadOnlyFolder,
    FullFileSystem,
    FullFileSystemAutoSave,
};

} // namespace

Q_DECLARE_METATYPE(TFault)

// Writes that the file system refuses, made real in ways that hold for
// root too. Each must report failure and leave the auto-save file and
// every earlier answer file exactly as they were.
class WriteFailuresTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RegisterPositions()); }
    void cleanupTestCase() { ClearPositions(); }

    void failedWriteKeepsEverything_data()
    {
        QTest::addColumn<TFault>("fault");
        // What the user is told of it, in Russian (not the system's English).
        QTest::addColumn<QString>("cause");
        QTest::newRow("answer folder vanished after the probe")
            << TFault::FolderVanished << "папка не найдена";
        QTest::newRow("target is a folder")
            << TFault::TargetIsFolder << "на этом месте уже есть папка с таким именем";
        QTest::newRow("parent path is an answer file") << TFault::ParentIsFile << "папка не найдена";
        QTest::newRow("name too long") << TFault::NameTooLong << "слишком длинный путь или имя файла";
        QTest::newRow("read-only file system") << TFault::ReadOnlyFolder << "диск доступен только для чтения";
        QTest::newRow("full file system")
            << TFault::FullFileSystem << "на диске не осталось свободного места";
        QTest::newRow("auto-save on a full file system")
            << TFault::FullFileSystemAutoSave << "на диске не осталось свободного места";
    }
    void failedWriteKeepsEverything()
    {
        QFETCH(TFault, fault);
        QFETCH(QString, cause);
#ifdef Q_OS_WIN
        // The refusal stands; only the reason differs where Windows names it
        // otherwise (docs/windows.md).
        if (fault == TFault::TargetIsFolder)
            cause = QStringLiteral("нет прав на запись"); // Windows: access denied
        if (fault == TFault::NameTooLong && RunningUnderWine())
            cause = QStringLiteral("папка не найдена"); // wine: the Linux name limit as a missing path
#endif
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir dir(root.path());
        QVERIFY(dir.mkpath("Temp") && dir.mkpath("Desktop/Evaluation") && dir.mkpath("Desktop/Mounted"));

        // The auto-save file as a tick left it, and answer files of earlier
        // final saves.
        TFullTesting testing;
        testing.SetState(100);
        const QString autoSave = dir.filePath("Temp/Evaluation.tmp");
        QVERIFY(AnswerFile::Write(autoSave, testing.Data(), testing.Person()));
        testing.SetState(testing.ItemCount());
        const QString earlier = dir.filePath("Desktop/Evaluation/МОУСОШ5. Иванова Мария Петровна.xml");
        QVERIFY(AnswerFile::Write(earlier, testing.Data(), testing.Person()));
        testing.SetState(7);
        QVERIFY(AnswerFile::Write(dir.filePath("Desktop/Evaluation/Лицей2. Петров Иван Сергеевич.xml"),
                                  testing.Data(), testing.Person()));

        // The file systems the test mounts are unmounted when it ends,
        // before the folder is removed, whatever the outcome.
        std::unique_ptr<TMountedFolder> mount;
        auto mountSmall = [&](const QString& folder, qint64 size) {
            mount = std::make_unique<TMountedFolder>(dir.filePath(folder), size);
            return mount->Mounted();
        };
        QString target;
        switch (fault) {
        case TFault::FolderVanished: {
            // The folder could be written when the path was chosen...
            QVERIFY(dir.mkpath("Desktop/Vanishing"));
            QFile probe(dir.filePath("Desktop/Vanishing/probe.xml"));
            QVERIFY(probe.open(QIODevice::WriteOnly));
            probe.close();
            QVERIFY(probe.remove());
            // ...and is gone when the file is written.
            QVERIFY(QDir(dir.filePath("Desktop/Vanishing")).removeRecursively());
            target = dir.filePath("Desktop/Vanishing/probe.xml");
            break;
        }
        case TFault::TargetIsFolder:
            target = dir.filePath("Desktop/Evaluation/Школа1. Сидоров Пётр Ильич.xml");
            QVERIFY(dir.mkpath(target));
            QVERIFY(WriteBytes(QDir(target).filePath("inside.txt"), "kept"));
            break;
        case TFault::ParentIsFile:
            target = earlier + "/Школа1. Сидоров Пётр Ильич.xml";
            break;
        case TFault::NameTooLong:
            target = dir.filePath("Desktop/Evaluation/" + QString(200, QChar(0x044F)) + ".xml");
            break;
        case TFault::ReadOnlyFolder:
            if (!mountSmall("Desktop/Mounted", 1 << 20))
                QSKIP(qPrintable(mount->Reason()));
            target = dir.filePath("Desktop/Mounted/Гимназия3. Орлова Анна Юрьевна.xml");
            QVERIFY(AnswerFile::Write(target, testing.Data(), testing.Person()));
            QVERIFY2(mount->SetReadOnly(true), "the tmpfs could not be made read-only");
            break;
        case TFault::FullFileSystem:
            if (!mountSmall("Desktop/Mounted", 64 << 10))
                QSKIP(qPrintable(mount->Reason()));
            target = dir.filePath("Desktop/Mounted/Гимназия3. Орлова Анна Юрьевна.xml");
            QVERIFY(AnswerFile::Write(target, testing.Data(), testing.Person()));
            QVERIFY(FillUp(dir.filePath("Desktop/Mounted")));
            break;
        case TFault::FullFileSystemAutoSave:
            if (!mountSmall("Temp", 64 << 10))
                QSKIP(qPrintable(mount->Reason()));
            target = autoSave;
            testing.SetState(100);
            QVERIFY(AnswerFile::Write(target, testing.Data(), testing.Person()));
            QVERIFY(FillUp(dir.filePath("Temp")));
            break;
        }

        const QMap<QString, QByteArray> before = Snapshot(root.path());
        testing.SetState(testing.ItemCount());
        const WriteResult result = AnswerFile::Write(target, testing.Data(), testing.Person());
        QVERIFY(!result.Succeeded);
        qInfo("%s", qPrintable(result.ErrorDescription));
        QVERIFY2(result.ErrorDescription.contains(QDir::toNativeSeparators(target)),
                 qPrintable(result.ErrorDescription));
        QCOMPARE(result.Cause, cause);
        QVERIFY(result.ErrorDescription.endsWith(": " + cause));
        const QMap<QString, QByteArray> after = Snapshot(root.path());
        QCOMPARE(after.keys(), before.keys()); // nothing added, nothing removed
        for (auto entry = before.cbegin(); entry != before.cend(); ++entry)
            QVERIFY2(after.value(entry.key()) == entry.value(), qPrintable(entry.key() + " changed"));

        // Once the file system has room again, or may be written again, the
        // next try succeeds: the auto-save tick simply tries again.
        if (fault == TFault::FullFileSystem || fault == TFault::FullFileSystemAutoSave) {
            QVERIFY(QFile::remove(QFileInfo(target).absolutePath() + "/filler"));
        } else if (fault == TFault::ReadOnlyFolder) {
            QVERIFY(mount->SetReadOnly(false));
        } else {
            return;
        }
        QVERIFY2(AnswerFile::Write(target, testing.Data(), testing.Person()), "the retry failed");
        QCOMPARE(FileBytes(target), AnswerFile::Contents(testing.Data(), testing.Person()));
    }

    // A user who keeps the file elsewhere and links it in its place keeps
    // the link: the file it points to gets the new bytes, written beside
    // that file.
    void aLinkedFileKeepsItsLink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("links"); // in a chain
        QTest::addColumn<bool>("targetThere");
        QTest::newRow("auto-save") << "Evaluation.tmp" << 1 << true;
        QTest::newRow("answer file") << "МОУСОШ5. Иванова Мария Петровна.xml" << 1 << true;
        QTest::newRow("two links in a chain") << "Evaluation.tmp" << 2 << true;
        QTest::newRow("link to a file not made yet") << "Evaluation.tmp" << 1 << false;
    }
    void aLinkedFileKeepsItsLink()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows makes a shortcut, a plain file, of a link");
#endif
        QFETCH(QString, name);
        QFETCH(int, links);
        QFETCH(bool, targetThere);
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkpath("linked") && dir.mkpath("kept"));
        const QString target = dir.filePath("kept/answers");
        if (targetThere)
            QVERIFY(WriteBytes(target, "<persons>earlier</persons>"));
        QString pointsTo = target;
        for (int i = links; i > 1; --i) {
            const QString between = dir.filePath(QStringLiteral("kept/link%1").arg(i));
            QVERIFY(QFile::link(pointsTo, between));
            pointsTo = between;
        }
        const QString link = dir.filePath("linked/" + name);
        QVERIFY(QFile::link(pointsTo, link));

        TFullTesting testing;
        testing.SetState(5);
        QVERIFY(AnswerFile::Write(link, testing.Data(), testing.Person()));

        QCOMPARE(QFileInfo(link).symLinkTarget(), pointsTo);
        QCOMPARE(FileBytes(target), AnswerFile::Contents(testing.Data(), testing.Person()));
        QCOMPARE(Entries(dir.filePath("linked")), QStringList{name});
        QStringList kept{"answers"};
        for (int i = 2; i <= links; ++i)
            kept << QStringLiteral("link%1").arg(i);
        kept.sort();
        QCOMPARE(Entries(dir.filePath("kept")), kept);
        QCOMPARE(ModeOf(target) & 0777, mode_t(0600));
    }

    // What a killed write left beside the file is removed by the next
    // write of that file; anything else is the user's and stays, also names
    // that look like temporary files of other programs.
    void nextWriteRemovesWhatAKilledWriteLeft_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        const QString autoSave = "Evaluation.tmp";
        const QString answers = "МОУСОШ5. Иванова Мария Петровна.xml";
        const QString own = TemporaryNamePrefix(autoSave);
        QVERIFY2(QRegularExpression("^\\.attestation-[0-9a-f]{16}-$").match(own).hasMatch(), qPrintable(own));
        QTest::newRow("temporary file of the target") << autoSave << own + "AbCdEf" << true;
        QTest::newRow("another of them") << autoSave << own + "zz09ZZ" << true;
        QTest::newRow("of the answer file") << answers << TemporaryNamePrefix(answers) + "q1W2e3" << true;
        QTest::newRow("seven characters") << autoSave << own + "AbCdEfG" << false;
        QTest::newRow("five characters") << autoSave << own + "AbCdE" << false;
        QTest::newRow("Cyrillic letters") << autoSave << own + "абвгде" << false;
        QTest::newRow("of another file") << autoSave << TemporaryNamePrefix(answers) + "AbCdEf" << false;
        QTest::newRow("the user's Evaluation.tmp.oldone") << autoSave << "Evaluation.tmp.oldone" << false;
        QTest::newRow("the user's Evaluation.tmp.AbCdEf") << autoSave << "Evaluation.tmp.AbCdEf" << false;
        QTest::newRow("the user's backup") << answers << answers + ".backup" << false;
    }
    void nextWriteRemovesWhatAKilledWriteLeft()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(WriteBytes(dir.filePath(name), "<persons>"));
        // A folder and a link of the program's own form are never taken for
        // one. (Windows makes a shortcut, a plain file, of a link.)
        const QString own = TemporaryNamePrefix(target);
        QVERIFY(dir.mkpath(own + "FoLdEr"));
#ifndef Q_OS_WIN
        QVERIFY(QFile::link(dir.filePath(name), dir.filePath(own + "LiNkEd")));
#endif
        TFullTesting testing;
        QVERIFY(AnswerFile::Write(dir.filePath(target), testing.Data(), testing.Person()));
        QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        QVERIFY(QFileInfo(dir.filePath(own + "FoLdEr")).isDir());
#ifndef Q_OS_WIN
        QVERIFY(QFileInfo(dir.filePath(own + "LiNkEd")).isSymLink());
#endif
    }
};

QTEST_GUILESS_MAIN(WriteFailuresTest)
#include "tst_writefailures.moc"

// The auto-save file holds a person's names and answers: it is kept where
// only that user can reach it, whatever the temporary folder is.
#include "AnswerStorage.h"
#include "FullTesting.h"
#include "MountedFolder.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The user's own folder of local application data, as the test runner sets
// it up.
QString OwnFolder()
{
    return QDir::homePath() + QStringLiteral("/.local/share/attestation");
}

// Whether the folder's file system is one in memory (tmpfs 0x01021994,
// ramfs 0x858458f6), so that the test cannot offer a folder on disk there.
bool InMemory(const QString& folder)
{
    struct statfs status
    {
    };
    if (::statfs(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    const auto type = static_cast<unsigned long>(status.f_type);
    return type == 0x01021994 || type == 0x858458f6;
}

} // namespace

class AutoSaveFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RegisterPositions()); }
    void cleanupTestCase() { ClearPositions(); }

    void autoSaveStaysWithTheUser_data()
    {
        QTest::addColumn<QString>("temporary"); // below a fresh folder; empty: a folder that is missing
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("othersOwn"); // the temporary folder belongs to another user
        QTest::addColumn<bool>("used");      // the temporary folder takes the auto-save
        QTest::newRow("shared like /tmp") << "shared" << 01777 << false << false;
        QTest::newRow("the user's own, 0700") << "own" << 0700 << false << true;
        QTest::newRow("the user's own, readable by all") << "own" << 0755 << false << true;
        QTest::newRow("the user's own, writable by the group") << "own" << 0770 << false << false;
        QTest::newRow("another user's") << "theirs" << 0700 << true << false;
        QTest::newRow("missing") << "" << 0 << false << false;
    }
    void autoSaveStaysWithTheUser()
    {
        QFETCH(QString, temporary);
        QFETCH(int, mode);
        QFETCH(bool, othersOwn);
        QFETCH(bool, used);
        QTemporaryDir root;
        const QString folder = root.filePath(temporary.isEmpty() ? QStringLiteral("missing") : temporary);
        if (!temporary.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
            if (othersOwn && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0)
                QSKIP("only root can give a folder to another user");
        }
        // A folder in memory is never used (autoSaveOutlastsAReboot).
        if (used && InMemory(root.path()))
            QSKIP("the test's own temporary folder is in memory: no folder on disk to offer");
        const TTemporaryFolderOverride temporaryFolder(folder);
        QDir(OwnFolder()).removeRecursively();

        const QString path = AnswerStorage::AutoSaveFilePath();
        const QString expected = (used ? folder : OwnFolder()) + QStringLiteral("/Evaluation.tmp");
        QCOMPARE(path, expected);
        TFullTesting testing;
        const WriteResult written = AnswerFile::Write(path, testing.Data(), testing.Person());
        QVERIFY2(written, qPrintable(written.ErrorDescription));
        QCOMPARE(ModeOf(path), mode_t(0600));
        if (!used) {
            QCOMPARE(ModeOf(OwnFolder()), mode_t(0700));
            if (!temporary.isEmpty() && !othersOwn)
                QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                         QStringList());
        }
    }

    // A private temporary folder in memory (pam_tmpdir's /tmp/user/<uid> on
    // a tmpfs /tmp, say) is emptied by a reboot, and a power cut would take
    // the auto-save with it: the user's own data folder takes it instead.
    void autoSaveOutlastsAReboot_data()
    {
        QTest::addColumn<QByteArray>("fileSystem"); // mounted over the temporary folder; empty: none, on disk
        QTest::addColumn<bool>("used");             // the temporary folder takes the auto-save
        QTest::newRow("private, on tmpfs") << QByteArray("tmpfs") << false;
        QTest::newRow("private, on ramfs") << QByteArray("ramfs") << false;
        QTest::newRow("private, on disk") << QByteArray() << true;
    }
    void autoSaveOutlastsAReboot()
    {
        QFETCH(QByteArray, fileSystem);
        QFETCH(bool, used);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("private"));
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<TMountedFolder> mount;
        if (fileSystem.isEmpty()) {
            if (InMemory(folder))
                QSKIP("the test's own temporary folder is in memory: no folder on disk to offer");
        } else {
            mount = std::make_unique<TMountedFolder>(folder, 1 << 20, fileSystem);
            if (!mount->Mounted())
                QSKIP(qPrintable(mount->Reason()));
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        // A folder in memory is never used (autoSaveOutlastsAReboot).
        if (used && InMemory(root.path()))
            QSKIP("the test's own temporary folder is in memory: no folder on disk to offer");
        const TTemporaryFolderOverride temporaryFolder(folder);
        QDir(OwnFolder()).removeRecursively();

        const QString path = AnswerStorage::AutoSaveFilePath();
        QCOMPARE(path, (used ? folder : OwnFolder()) + QStringLiteral("/Evaluation.tmp"));
        TFullTesting testing;
        const WriteResult written = AnswerFile::Write(path, testing.Data(), testing.Person());
        QVERIFY2(written, qPrintable(written.ErrorDescription));
        QCOMPARE(ModeOf(path), mode_t(0600));
        QCOMPARE(AnswerFile::Read(path).Persons.size(), std::size_t(1));
        if (!used) {
            QCOMPARE(ModeOf(OwnFolder()), mode_t(0700));
            QCOMPARE(Entries(folder), QStringList());
        }
    }

    // A folder of the program's left open by an earlier version, or by the
    // user, is closed again before the auto-save goes there.
    void ownFolderIsMadePrivate()
    {
        QTemporaryDir root;
        const QString shared = root.filePath("shared");
        QVERIFY(MakeSharedFolder(shared));
        const TTemporaryFolderOverride temporaryFolder(shared);
        QVERIFY(QDir().mkpath(OwnFolder()));
        QCOMPARE(::chmod(QFile::encodeName(OwnFolder()).constData(), 0777), 0);

        QCOMPARE(AnswerStorage::AutoSaveFolder(), OwnFolder());
        QCOMPARE(ModeOf(OwnFolder()), mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(AutoSaveFolderTest)
#include "tst_autosavefolder.moc"

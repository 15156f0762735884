// The auto-save file holds a person's names and answers: it is kept where
// only that user can reach it, whatever the temporary folder is.
#include "AnswerStorage.h"
#include "FullTesting.h"
#include "ProgramTest.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's own folder of local application data, as the test runner sets
// it up.
QString OwnFolder()
{
    return QDir::homePath() + QStringLiteral("/.local/share/attestation");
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

PROGRAM_TEST_MAIN(AutoSaveFolderTest)
#include "tst_autosavefolder.moc"

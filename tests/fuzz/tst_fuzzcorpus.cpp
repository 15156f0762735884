#include "FuzzSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

// Every seed of the fuzzing corpus (the writer's own files and the reader's
// fixtures) and every input the fuzzer ever found faulty, read again on each
// build: the reader must give persons or its message, quickly, and what it
// read must survive a write.
class FuzzCorpusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFuzzPositions(); }
    void cleanupTestCase() { ClearPositions(); }

    void foldersAreThere()
    {
        const QDir corpus(QStringLiteral(TEST_SOURCE_DIR "/corpus"));
        QVERIFY2(corpus.entryList(QDir::Files).size() >= 20, qPrintable(corpus.path()));
        const QDir fixtures(QStringLiteral(FIXTURES_DIR));
        QVERIFY2(fixtures.entryList(QDir::Files).size() >= 59, qPrintable(fixtures.path()));
        QVERIFY(QDir(QStringLiteral(TEST_SOURCE_DIR "/regressions")).exists());
    }

    void readsEveryFile_data()
    {
        QTest::addColumn<QString>("path");
        const std::pair<const char*, QString> folders[] = {
            {"corpus", QStringLiteral(TEST_SOURCE_DIR "/corpus")},
            {"fixtures", QStringLiteral(FIXTURES_DIR)},
            {"regressions", QStringLiteral(TEST_SOURCE_DIR "/regressions")},
        };
        for (const auto& [tag, path] : folders) {
            const QDir dir(path);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QLatin1String(tag) + u'/' + name)) << dir.filePath(name);
        }
    }
    void readsEveryFile()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QElapsedTimer timer;
        timer.start();
        const AnswerFile::ReadResult read = AnswerFile::Parse(bytes);
        const qint64 elapsed = timer.elapsed();
        const QString fault = CheckReadOutcome(read);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Generous for a sanitizer build on a slow machine; a real file of
        // this size takes a few milliseconds.
        QVERIFY2(elapsed < 2000,
                 qPrintable(QStringLiteral("%1 ms for %2 bytes").arg(elapsed).arg(bytes.size())));
        if (QFileInfo(path).fileName().startsWith(QStringLiteral("written-")))
            QVERIFY2(read.Error.isEmpty() && read.Persons.size() == 1, qPrintable(read.Error));
    }
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "tst_fuzzcorpus.moc"

#include "AutoSaveWriter.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>
#include <mutex>

namespace {

// A disk whose every write waits at a gate, as a slow network folder makes
// each fsync wait: the test opens the gate when it has seen what happens
// meanwhile. Writes contents that start with "fail" fail.
class SlowDisk
{
public:
    QSemaphore entered;
    QSemaphore gate;

    AutoSaveWriter::WriteFile Writer()
    {
        return [this](const QString& path, const QByteArray& contents) {
            entered.release();
            gate.acquire();
            const std::lock_guard<std::mutex> guard(lock);
            written << path + QLatin1Char(' ') + QString::fromLatin1(contents);
            return contents.startsWith("fail") ? WriteResult::Failure(QStringLiteral("Нет места: ") + path)
                                               : WriteResult::Success();
        };
    }
    QStringList Written() const
    {
        const std::lock_guard<std::mutex> guard(lock);
        return written;
    }
    // Bounded: a worker that never starts fails the test instead of
    // hanging it.
    bool WriteBegins() { return entered.tryAcquire(1, 5000); }

private:
    mutable std::mutex lock;
    QStringList written;
};

struct Report
{
    bool succeeded;
    bool quiet;
    bool onMainThread;
};

} // namespace

class AutoSaveWriterTest : public QObject
{
    Q_OBJECT

    void record(AutoSaveWriter& writer)
    {
        connect(&writer, &AutoSaveWriter::Written, this, [this](const WriteResult& result, bool quiet) {
            reports.append({result.Succeeded, quiet, QThread::currentThread() == qApp->thread()});
        });
    }
    QList<Report> reports;

private slots:
    void init() { reports.clear(); }

    // One write at a time; what is handed over meanwhile waits, and a newer
    // state replaces a waiting one, so the last write is the newest state.
    void newestStateIsWrittenLast()
    {
        SlowDisk disk;
        AutoSaveWriter writer(disk.Writer());
        record(writer);
        writer.Submit(QStringLiteral("a.tmp"), "1", false);
        QVERIFY(disk.WriteBegins());
        // The first write is held at the disk; handing over more returns
        // at once.
        writer.Submit(QStringLiteral("a.tmp"), "2", true);
        writer.Submit(QStringLiteral("a.tmp"), "3", true);
        QVERIFY(!writer.IsIdle());
        QVERIFY(disk.Written().isEmpty());
        disk.gate.release(2);
        writer.Finish();
        QVERIFY(writer.IsIdle());
        QCOMPARE(disk.Written(), QStringList({"a.tmp 1", "a.tmp 3"}));
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[0].succeeded && reports[1].succeeded);
    }

    // A failure comes back through the event loop of the thread the writer
    // belongs to, with the report flag it was handed over with.
    void resultComesBackOnTheUserInterfaceThread()
    {
        SlowDisk disk;
        AutoSaveWriter writer(disk.Writer());
        record(writer);
        QSignalSpy written(&writer, &AutoSaveWriter::Written);
        disk.gate.release(1);
        writer.Submit(QStringLiteral("b.tmp"), "fail", true);
        QVERIFY(written.wait(5000));
        QCOMPARE(written.size(), 1);
        QCOMPARE(written[0][0].value<WriteResult>().ErrorDescription, QStringLiteral("Нет места: b.tmp"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(!reports[0].succeeded);
        QVERIFY(reports[0].quiet);
        QVERIFY(reports[0].onMainThread);
        // Finish has nothing left to report.
        writer.Finish();
        QCOMPARE(reports.size(), 1);
    }

    // A minute tick is reported loudly; replaced by a quiet write after a
    // move before it reached the disk, the write that replaces it is
    // reported loudly in its stead.
    void replacedLoudWritePassesItsReportOn()
    {
        SlowDisk disk;
        AutoSaveWriter writer(disk.Writer());
        record(writer);
        writer.Submit(QStringLiteral("c.tmp"), "fail 1", true);
        QVERIFY(disk.WriteBegins());
        writer.Submit(QStringLiteral("c.tmp"), "fail 2", false);
        writer.Submit(QStringLiteral("c.tmp"), "fail 3", true);
        disk.gate.release(2);
        writer.Finish();
        QCOMPARE(disk.Written(), QStringList({"c.tmp fail 1", "c.tmp fail 3"}));
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[0].quiet);
        QVERIFY(!reports[1].quiet);
    }

    // When the program ends, what waits is still written.
    void endingWritesWhatWaits()
    {
        SlowDisk disk;
        {
            AutoSaveWriter writer(disk.Writer());
            record(writer);
            writer.Submit(QStringLiteral("d.tmp"), "1", false);
            QVERIFY(disk.WriteBegins());
            writer.Submit(QStringLiteral("d.tmp"), "2", false);
            disk.gate.release(2);
        }
        QCOMPARE(disk.Written(), QStringList({"d.tmp 1", "d.tmp 2"}));
        QCoreApplication::processEvents();
        QVERIFY(reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AutoSaveWriterTest)
#include "tst_autosavewriter.moc"

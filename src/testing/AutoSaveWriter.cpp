#include "AutoSaveWriter.h"

#include <QMetaObject>

AutoSaveWriter::AutoSaveWriter(WriteFile write, QObject* parent)
    : QObject(parent), Write(std::move(write)), Worker([this] { Run(); })
{
}

AutoSaveWriter::~AutoSaveWriter()
{
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Stopping = true;
    }
    WorkArrived.notify_one();
    Worker.join();
}

void AutoSaveWriter::Submit(const QString& path, const QByteArray& contents, bool quietRepeat)
{
    {
        const std::lock_guard<std::mutex> guard(Lock);
        // A replaced write that would have been reported loudly keeps its
        // report: its failure would be this one's as well.
        const bool quiet = quietRepeat && (!Waiting || Waiting->QuietRepeat);
        Waiting = Job{path, contents, quiet};
    }
    WorkArrived.notify_one();
}

void AutoSaveWriter::Finish()
{
    {
        std::unique_lock<std::mutex> guard(Lock);
        WorkDone.wait(guard, [this] { return !Waiting && !Writing; });
    }
    ReportResults();
}

bool AutoSaveWriter::IsIdle() const
{
    const std::lock_guard<std::mutex> guard(Lock);
    return !Waiting && !Writing;
}

void AutoSaveWriter::Run()
{
    std::unique_lock<std::mutex> guard(Lock);
    for (;;) {
        WorkArrived.wait(guard, [this] { return Waiting || Stopping; });
        // What waits is written also when the program ends.
        if (!Waiting)
            return;
        Job job = std::move(*Waiting);
        Waiting.reset();
        Writing = true;
        guard.unlock();
        WriteResult result = Write(job.Path, job.Contents);
        guard.lock();
        Writing = false;
        Results.push_back({std::move(result), job.QuietRepeat});
        // Queued: the result is reported on the thread this object lives
        // on, unless Finish reports it first.
        QMetaObject::invokeMethod(this, &AutoSaveWriter::ReportResults, Qt::QueuedConnection);
        WorkDone.notify_all();
    }
}

void AutoSaveWriter::ReportResults()
{
    // One at a time, taken afresh each round: a report may open a box whose
    // event loop reports the results that arrive meanwhile.
    for (;;) {
        Outcome outcome;
        {
            const std::lock_guard<std::mutex> guard(Lock);
            if (Results.empty())
                return;
            outcome = std::move(Results.front());
            Results.erase(Results.begin());
        }
        emit Written(outcome.Result, outcome.QuietRepeat);
    }
}

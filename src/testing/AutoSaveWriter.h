#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Writes the auto-save on a thread of its own, so that a slow disk (a
// network home folder, a roaming profile) never holds up the window. The
// bytes are made on the user-interface thread and handed over; the worker
// writes one file at a time. A write handed over while another is under
// way waits, and replaces any write still waiting, so the newest state is
// always the last one to reach the disk. Each result comes back on the
// user-interface thread through Written.
class AutoSaveWriter : public QObject
{
    Q_OBJECT

public:
    // Writes contents to path durably. Called on the worker: it may use
    // nothing but its arguments.
    using WriteFile = std::function<WriteResult(const QString& path, const QByteArray& contents)>;

    explicit AutoSaveWriter(WriteFile write, QObject* parent = nullptr);
    // Writes what is waiting, then ends the worker; results not yet
    // reported are dropped.
    ~AutoSaveWriter() override;

    // Returns at once. `quietRepeat` travels with the write to its result;
    // a write replaced by a newer one passes a loud flag on to it.
    void Submit(const QString& path, const QByteArray& contents, bool quietRepeat);
    // Waits until nothing is under way or waiting, and reports every result
    // before it returns.
    void Finish();
    // Nothing under way or waiting.
    bool IsIdle() const;

signals:
    // One per write that reached the worker, in the order written.
    void Written(const WriteResult& result, bool quietRepeat);

private:
    struct Job
    {
        QString Path;
        QByteArray Contents;
        bool QuietRepeat = false;
    };
    struct Outcome
    {
        WriteResult Result;
        bool QuietRepeat = false;
    };

    void Run();
    void ReportResults();

    const WriteFile Write;
    mutable std::mutex Lock;
    std::condition_variable WorkArrived;
    std::condition_variable WorkDone;
    std::optional<Job> Waiting;
    bool Writing = false;
    bool Stopping = false;
    std::vector<Outcome> Results;
    // Last, so that it starts once everything above exists.
    std::thread Worker;
};

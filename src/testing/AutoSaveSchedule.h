#pragma once

#include "AutoSaveWriter.h"
#include "WriteResult.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

// When the testing window writes the auto-save: every minute while the
// window is shown, and about a second after a move that stored a changed
// answer, once for a quick run of such moves. A failed write is reported in
// an error box; a write after a move reports it only when the write before
// succeeded, so a run of failures gives one box, while the minute tick
// reports each failure. The file is written on a worker thread; leaving
// the window waits for it.
class AutoSaveSchedule : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 60000;
    // How long after a changed answer the write waits for more moves.
    static constexpr int PendingDelayMs = 1000;

    // The auto-save as the answers stand: where it goes and its bytes.
    struct Snapshot
    {
        QString Path;
        QByteArray Contents;
    };
    // Made on the user-interface thread; nothing when there is nothing to
    // write.
    using TakeSnapshot = std::function<std::optional<Snapshot>()>;

    AutoSaveSchedule(TakeSnapshot snapshot, AutoSaveWriter::WriteFile write, QObject* parent = nullptr);

    // The window is shown: the minute counts afresh.
    void Start();
    // The window is hidden: nothing is written until the next Start, and a
    // waiting change is dropped. A write under way is waited for, so none
    // reaches the disk after the window has gone.
    void Stop();
    // A move stored a changed answer.
    void AnswerChanged();
    // A change still waiting belonged to a build that is gone.
    void DropPending();
    bool IsPending() const { return Pending; }
    // Writes now if a change is waiting ("Выход", leaving the window), and
    // waits until every write is on disk and reported.
    void WriteIfPending();
    // Waits until every write handed to the worker is on disk and reported.
    void Finish();
    // After a final save that did not start: the change waits again.
    void Rearm();

public slots:
    // The minute tick. Public so that a test can tick without waiting.
    void Tick();
    // The end of the wait after a changed answer.
    void FlushPending();

private:
    // Hands the snapshot to the worker.
    void Write(bool quietRepeat);
    // A failure is reported unless `quietRepeat` and the write before
    // failed as well, or a box is open already.
    void Report(const WriteResult& result, bool quietRepeat);

    TakeSnapshot Take;
    AutoSaveWriter* Writer = nullptr;
    QTimer* MinuteTimer = nullptr;
    QTimer* PendingTimer = nullptr;
    bool Running = false;
    // While the error box of a failed write is open.
    bool BoxOpen = false;
    bool Pending = false;
    bool LastFailed = false;
};

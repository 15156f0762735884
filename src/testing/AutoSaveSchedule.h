#pragma once

#include "WriteResult.h"

#include <QObject>

#include <functional>
#include <optional>

class QTimer;

// When the testing window writes the auto-save: every minute while the
// window is shown, and about a second after a move that stored a changed
// answer, once for a quick run of such moves. A failed write is reported in
// an error box; a write after a move reports it only when the write before
// succeeded, so a run of failures gives one box, while the minute tick
// reports each failure.
class AutoSaveSchedule : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 60000;
    // How long after a changed answer the write waits for more moves.
    static constexpr int PendingDelayMs = 1000;

    // Writes the auto-save as the answers stand; nothing (no result) when
    // there is nothing to write.
    using Writer = std::function<std::optional<WriteResult>()>;

    explicit AutoSaveSchedule(Writer writer, QObject* parent = nullptr);

    // The window is shown: the minute counts afresh.
    void Start();
    // The window is hidden: nothing is written until the next Start, and a
    // waiting change is dropped.
    void Stop();
    // A move stored a changed answer.
    void AnswerChanged();
    // A change still waiting belonged to a build that is gone.
    void DropPending();
    bool IsPending() const { return Pending; }
    // Writes now if a change is waiting ("Выход", leaving the window).
    void WriteIfPending();
    // After a final save that did not start: the change waits again.
    void Rearm();

public slots:
    // The minute tick. Public so that a test can tick without waiting.
    void Tick();
    // The end of the wait after a changed answer.
    void FlushPending();

private:
    // A failure is reported unless `quietRepeat` and the write before
    // failed as well.
    void Write(bool quietRepeat);

    Writer WriteAutoSave;
    QTimer* MinuteTimer = nullptr;
    QTimer* PendingTimer = nullptr;
    bool Running = false;
    // While the error box of a failed write is open.
    bool Writing = false;
    bool Pending = false;
    bool LastFailed = false;
};

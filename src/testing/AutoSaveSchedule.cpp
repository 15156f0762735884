#include "AutoSaveSchedule.h"

#include "Dialogs.h"

#include <QTimer>

AutoSaveSchedule::AutoSaveSchedule(Writer writer, QObject* parent)
    : QObject(parent), WriteAutoSave(std::move(writer))
{
    // The names let tests find the timers as parts of the window.
    MinuteTimer = new QTimer(this);
    MinuteTimer->setObjectName(QStringLiteral("AutoSaveTimer"));
    MinuteTimer->setInterval(IntervalMs);
    MinuteTimer->setSingleShot(false);
    PendingTimer = new QTimer(this);
    PendingTimer->setObjectName(QStringLiteral("PendingAutoSaveTimer"));
    PendingTimer->setInterval(PendingDelayMs);
    PendingTimer->setSingleShot(true);
    connect(MinuteTimer, &QTimer::timeout, this, &AutoSaveSchedule::Tick);
    connect(PendingTimer, &QTimer::timeout, this, &AutoSaveSchedule::FlushPending);
}

void AutoSaveSchedule::Start()
{
    Running = true;
    // start() also restarts a running timer: each showing counts afresh.
    MinuteTimer->start();
}

void AutoSaveSchedule::Stop()
{
    Running = false;
    MinuteTimer->stop();
    PendingTimer->stop();
    Pending = false;
}

void AutoSaveSchedule::AnswerChanged()
{
    Pending = true;
    if (!PendingTimer->isActive() && !Writing)
        PendingTimer->start();
}

void AutoSaveSchedule::DropPending()
{
    Pending = false;
    PendingTimer->stop();
}

void AutoSaveSchedule::WriteIfPending()
{
    if (Pending)
        Write(true);
}

void AutoSaveSchedule::Rearm()
{
    Pending = true;
    PendingTimer->start();
}

void AutoSaveSchedule::Tick()
{
    Write(false);
}

void AutoSaveSchedule::FlushPending()
{
    if (Pending)
        Write(true);
}

void AutoSaveSchedule::Write(bool quietRepeat)
{
    // While the error box of a failed write is open, further writes wait
    // for it instead of stacking boxes on an absent user.
    if (Writing)
        return;
    Writing = true;
    // The write takes every stored answer, also those a move is waiting
    // to have written.
    Pending = false;
    PendingTimer->stop();
    const std::optional<WriteResult> result = WriteAutoSave();
    if (result) {
        if (!*result && !(quietRepeat && LastFailed))
            Dialogs().ShowError(result->ErrorDescription);
        LastFailed = !*result;
    }
    Writing = false;
    // Moves made while the error box was open.
    if (Pending && Running)
        PendingTimer->start();
}

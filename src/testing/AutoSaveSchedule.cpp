#include "AutoSaveSchedule.h"

#include "Dialogs.h"

#include <QTimer>

AutoSaveSchedule::AutoSaveSchedule(TakeSnapshot snapshot, AutoSaveWriter::WriteFile write, QObject* parent)
    : QObject(parent), Take(std::move(snapshot)), Writer(new AutoSaveWriter(std::move(write), this))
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
    connect(Writer, &AutoSaveWriter::Written, this, &AutoSaveSchedule::Report);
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
    Writer->Finish();
}

void AutoSaveSchedule::AnswerChanged()
{
    Pending = true;
    if (!PendingTimer->isActive() && !BoxOpen)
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
    Finish();
}

void AutoSaveSchedule::Finish()
{
    Writer->Finish();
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
    if (BoxOpen)
        return;
    // The write takes every stored answer, also those a move is waiting
    // to have written.
    Pending = false;
    PendingTimer->stop();
    if (std::optional<Snapshot> snapshot = Take())
        Writer->Submit(snapshot->Path, snapshot->Contents, quietRepeat);
}

void AutoSaveSchedule::Report(const WriteResult& result, bool quietRepeat)
{
    const bool report = !result && !(quietRepeat && LastFailed) && !BoxOpen;
    LastFailed = !result;
    if (!report)
        return;
    BoxOpen = true;
    Dialogs().ShowError(result.ErrorDescription);
    BoxOpen = false;
    // Moves made while the error box was open.
    if (Pending && Running)
        PendingTimer->start();
}

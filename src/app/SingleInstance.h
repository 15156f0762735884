#pragma once

#include "LocalChannel.h"
#include "platform/InstanceLock.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One running copy of the program per user. The first copy holds a lock
// on a file in a folder of the user's own and listens on a local socket of
// the user's own; a later start finds the lock taken and asks that copy,
// over the socket, to bring its window to the front. The system drops the
// lock of a copy that crashed or was killed, so the next start takes it.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start
    {
        // No other copy runs: this one goes on, and answers later starts.
        First,
        // Another copy runs and has brought its window to the front.
        OtherCopyRaised,
        // Another copy holds the lock but did not answer.
        OtherCopyUnreachable,
    };

    // raiseWindow runs in the first copy when a later start asks for it,
    // and returns the object name of the window it brought to the front.
    // patience: the milliseconds a later start keeps trying to reach the
    // first copy, which may be just starting.
    explicit SingleInstance(std::function<QString()> raiseWindow, int patience = 3000);
    ~SingleInstance() override;

    // Takes the lock or asks the copy holding it to come to the front. A
    // lock that cannot be made at all (a folder that cannot be written, a
    // folder standing in the lock file's place) guards nothing and lets this
    // copy run. The first copy answers later
    // starts only once AnswerLaterStarts has run.
    Start Claim();

    // Starts answering later starts, once this copy has claimed the lock;
    // called once the first window is on screen, since a later start keeps
    // trying for its patience. Does nothing without the lock or when it
    // answers already.
    void AnswerLaterStarts();

    // The lock file and the socket's name, both the user's own.
    static QString LockPath();
    static QString ServerName();

    // The request a later start sends, and the first copy's answer, which
    // is followed by the name of the window it brought to the front.
    static QByteArray RaiseRequest() { return ILocalChannel::RaiseRequest(); }
    static QByteArray RaisedReply() { return ILocalChannel::RaisedReply(); }

    // The file name of the module that holds the socket's side, without
    // the platform's suffix; the program looks for it beside itself and
    // where it is installed.
    static QString LocalChannelModule();

private:
    std::function<QString()> bringToFront;
    int patienceMs;
    InstanceLock::TLock lock;
    std::unique_ptr<ILocalChannel> channel;
};

// Brings the program's shown window (a question or message box first, else
// the splash, the main or the testing window) to the front, restored if it
// was minimised, and returns its object name; an empty name when no window
// is shown.
QString RaiseShownWindow();

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// The conversation between a later start and the running copy over a local
// socket of the user's own. It lives in a module of its own, which the
// program loads only when it needs it (the running copy once its first
// window is on screen, a later start at once), so that the network library
// is not loaded on the way to the first paint.
class ILocalChannel
{
public:
    virtual ~ILocalChannel() = default;

    // Starts answering raise requests on the socket name: raise runs for
    // each and returns the name of the window it brought to the front.
    // False when nothing can listen there.
    virtual bool Listen(const QString& name, std::function<QString()> raise) = 0;

    // Asks the copy listening on name to bring its window to the front,
    // trying for patienceMs while that copy may still be starting; true
    // once it answered that it did.
    virtual bool AskToRaise(const QString& name, int patienceMs) = 0;

    // The request a later start sends, and the running copy's answer, which
    // is followed by the name of the window it brought to the front.
    static QByteArray RaiseRequest() { return QByteArrayLiteral("raise\n"); }
    static QByteArray RaisedReply() { return QByteArrayLiteral("raised "); }
};

// The module's one entry point; the caller owns the channel.
#define LOCAL_CHANNEL_ENTRY "CreateLocalChannel"
using CreateLocalChannelFunction = ILocalChannel* (*)();

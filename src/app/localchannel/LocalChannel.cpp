/*
 * Carries both sides of the raise conversation over a local socket. In the running copy, Listen
 * opens a server whose connections go to Answer, which runs the stored callback and writes one
 * line back; this needs a running event loop. A later start calls AskToRaise, which blocks in its
 * own waits and needs none.
 */
#include "LocalChannel.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <memory>

namespace {

class LocalChannel : public ILocalChannel
{
public:
    bool Listen(const QString& name, std::function<QString()> raise) override
    {
        // A second call keeps the first callback and name.
        if (server)
            return true;
        bringToFront = std::move(raise);
        server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // Holding the lock, this copy is the only one: a socket left behind
        // is a killed copy's.
        QLocalServer::removeServer(name);
        // On failure the server is dropped, so a later call to Listen tries afresh.
        if (!server->listen(name)) {
            server.reset();
            return false;
        }
        QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] {
            while (QLocalSocket* socket = server->nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket,
                                 [this, socket] { Answer(socket); });
                // The request may have come with the connection.
                Answer(socket);
            }
        });
        return true;
    }

    bool AskToRaise(const QString& name, int patienceMs) override
    {
        QElapsedTimer waited;
        waited.start();
        // One attempt is made even with a patience of zero. Once connected, the outcome is final:
        // silence or another answer returns false without a retry.
        do {
            QLocalSocket socket;
            socket.connectToServer(name);
            if (socket.waitForConnected(500)) {
                socket.write(RaiseRequest());
                socket.waitForBytesWritten(500);
                while (!socket.canReadLine() && socket.waitForReadyRead(qMax(500, patienceMs))) {
                }
                return socket.readLine().startsWith(RaisedReply());
            }
            // The running copy may hold the lock and not yet listen.
            if (waited.elapsed() < patienceMs)
                QThread::msleep(50);
        } while (waited.elapsed() < patienceMs);
        return false;
    }

private:
    void Answer(QLocalSocket* socket)
    {
        // Runs on connection and again on readyRead, so a partial request such as "rai" just waits
        // for more. Seven bytes without a line end exceed the six of the request and end the
        // connection.
        if (!socket->canReadLine()) {
            // Nothing else is ever asked; a line that long is no request.
            if (socket->bytesAvailable() > RaiseRequest().size())
                socket->disconnectFromServer();
            return;
        }
        if (socket->readLine() == RaiseRequest()) {
            const QString raised = bringToFront ? bringToFront() : QString();
            socket->write(RaisedReply() + raised.toUtf8() + '\n');
            socket->flush();
        }
        socket->disconnectFromServer();
    }

    std::function<QString()> bringToFront;
    std::unique_ptr<QLocalServer> server;
};

} // namespace

extern "C" Q_DECL_EXPORT ILocalChannel* CreateLocalChannel()
{
    return new LocalChannel;
}

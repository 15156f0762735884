#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace {

// The folder of the lock: the user's own, and one per machine, since the
// lock tells a stale copy by its process on this machine (a home folder may
// be shared by several machines). On Linux that is the runtime folder,
// which the system empties at log-out.
QString lockFolder()
{
#ifdef Q_OS_WIN
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/attestation");
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // No runtime folder of the user's own: the user's data folder then.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/attestation");
#endif
    QDir().mkpath(folder);
    return folder;
}

// A socket path must stay short (about 100 bytes on Linux); beyond that, and
// on Windows, a name made from the user's home folder, which the system
// places in its own namespace.
QString hashedServerName()
{
    const QByteArray home = QDir::homePath().toUtf8();
    return QStringLiteral("attestation-") +
           QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(24));
}

constexpr int LongestSocketPath = 100;

} // namespace

SingleInstance::SingleInstance(std::function<QString()> raiseWindow, int patience)
    : bringToFront(std::move(raiseWindow)), patienceMs(patience), lock(LockPath())
{
    // A lock is stale as soon as its process is gone, however young it is.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockPath()
{
    return lockFolder() + QStringLiteral("/attestation.lock");
}

QString SingleInstance::ServerName()
{
#ifdef Q_OS_WIN
    return hashedServerName();
#else
    const QString path = lockFolder() + QStringLiteral("/attestation.socket");
    return path.toUtf8().size() < LongestSocketPath ? path : hashedServerName();
#endif
}

SingleInstance::Start SingleInstance::Claim()
{
    if (lock.tryLock(0))
        return Start::First;
    if (lock.error() != QLockFile::LockFailedError)
        return Start::First;
    // A lock naming this very process was left by a killed copy whose
    // process id this one got (on Windows the lock outlives a reboot, and
    // ids come round again); QLockFile takes it for a live one. Removing
    // fails while anything really holds the file.
    qint64 holder = 0;
    if (lock.getLockInfo(&holder, nullptr, nullptr) && holder == QCoreApplication::applicationPid() &&
        lock.removeStaleLockFile() && lock.tryLock(0))
        return Start::First;
    return AskToRaise() ? Start::OtherCopyRaised : Start::OtherCopyUnreachable;
}

void SingleInstance::AnswerLaterStarts()
{
    if (server || !lock.isLocked())
        return;
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy is the only one: a socket left behind is
    // a killed copy's.
    QLocalServer::removeServer(ServerName());
    if (!server->listen(ServerName())) {
        server.reset();
        return;
    }
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
            // The request may have come with the connection.
            Answer(socket);
        }
    });
}

void SingleInstance::Answer(QLocalSocket* socket)
{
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

bool SingleInstance::AskToRaise() const
{
    QElapsedTimer waited;
    waited.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(ServerName());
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

QString RaiseShownWindow()
{
    QWidget* shown = QApplication::activeModalWidget();
    if (!shown) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
                shown = widget;
                break;
            }
        }
    }
    if (!shown)
        return {};
    if (shown->isMinimized())
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->raise();
    shown->activateWindow();
    return shown->objectName().isEmpty() ? QString::fromLatin1(shown->metaObject()->className())
                                         : shown->objectName();
}

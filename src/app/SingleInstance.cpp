#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLibrary>
#include <QStandardPaths>
#include <QWidget>

#include <filesystem>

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
    // A folder that cannot be made leaves the lock unavailable, and the
    // program then starts unguarded rather than not at all (Claim).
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

// Where the module of the socket's side may be: beside the program (the
// build tree, Windows) and where the install rules put it, relative to the
// program's folder.
QStringList localChannelFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/" LOCAL_CHANNEL_FOLDER_FROM_PROGRAM), programFolder};
}

std::unique_ptr<ILocalChannel> loadLocalChannel()
{
    for (const QString& folder : localChannelFolders()) {
        QLibrary module(folder + QLatin1Char('/') + SingleInstance::LocalChannelModule());
        // QLibrary keeps the module loaded when it goes out of scope.
        if (const auto create =
                reinterpret_cast<CreateLocalChannelFunction>(module.resolve(LOCAL_CHANNEL_ENTRY)))
            return std::unique_ptr<ILocalChannel>(create());
    }
    return nullptr;
}

InstanceLock::TNativePath nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String()).native();
}

} // namespace

SingleInstance::SingleInstance(std::function<QString()> raiseWindow, int patience)
    : bringToFront(std::move(raiseWindow)), patienceMs(patience)
{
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

QString SingleInstance::LocalChannelModule()
{
    return QStringLiteral(LOCAL_CHANNEL_MODULE);
}

SingleInstance::Start SingleInstance::Claim()
{
    switch (lock.Take(nativePath(LockPath()))) {
    case InstanceLock::TResult::Taken:
    case InstanceLock::TResult::Unavailable:
        return Start::First;
    case InstanceLock::TResult::HeldByOther:
        break;
    }
    // Without the module no other copy can be asked; it is still running.
    const std::unique_ptr<ILocalChannel> asking = loadLocalChannel();
    return asking && asking->AskToRaise(ServerName(), patienceMs) ? Start::OtherCopyRaised
                                                                  : Start::OtherCopyUnreachable;
}

void SingleInstance::AnswerLaterStarts()
{
    if (channel || !lock.IsHeld())
        return;
    channel = loadLocalChannel();
    if (channel && !channel->Listen(ServerName(), bringToFront))
        channel.reset();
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

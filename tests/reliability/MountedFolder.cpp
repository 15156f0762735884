/*
 * Lays a file system in memory over a folder on Linux, and on Windows just records why it cannot.
 * The constructor reports failure through the reason text and leaves mounted false. The destructor
 * and SetReadOnly act on the system only when mounted is true.
 */
#include "MountedFolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN

// Windows has no file system in memory that a test could mount over a
// folder; the cases that need one say so and are skipped.
TMountedFolder::TMountedFolder(const QString& path, qint64, const QByteArray& fileSystem)
    : folder(path), type(fileSystem)
{
    reason = QStringLiteral("Windows cannot mount a ") + QString::fromLatin1(type) +
             QStringLiteral(" over a folder");
}

TMountedFolder::~TMountedFolder() = default;

bool TMountedFolder::SetReadOnly(bool)
{
    return false;
}

#else

#include <sys/mount.h>
#include <unistd.h>

// A size of 65536 gives the options "size=65536,mode=0755"; they are kept because the remount
// passes them again.
TMountedFolder::TMountedFolder(const QString& path, qint64 size, const QByteArray& fileSystem)
    : folder(path), type(fileSystem), options("size=" + QByteArray::number(size) + ",mode=0755")
{
    if (::geteuid() != 0) {
        reason = QStringLiteral("mounting a file system needs root");
        return;
    }
    const QByteArray target = QFile::encodeName(folder);
    if (::mount(type.constData(), target.constData(), type.constData(), MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        reason = QStringLiteral("this system does not allow mounting a ") + QString::fromLatin1(type) +
                 QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted = true;
}

TMountedFolder::~TMountedFolder()
{
    // MNT_DETACH takes the mount off the folder at once even if files on it are still open, where
    // a plain unmount would fail as busy.
    if (mounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

bool TMountedFolder::SetReadOnly(bool readOnly)
{
    if (!mounted)
        return false;
    // A remount replaces the mount's flags, so the two set at first are repeated or they would be
    // lost.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return ::mount(type.constData(), QFile::encodeName(folder).constData(), type.constData(), flags,
                   options.constData()) == 0;
}

#endif

/*
 * Reads, writes and compares real files, and sets up special file system conditions: a full disk,
 * a folder open to all, another temporary folder. Failures come back as plain values, such as
 * empty bytes, false or mode 0, so a snapshot shows an unreadable file just like an empty one.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(root);
    const auto list = [&](auto& self, const QString& relative) -> void {
        const QDir folder(dir.filePath(relative));
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System)) {
            const QString name = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
            // A link to a folder is entered like a file rather than descended into, so a link back
            // to a parent cannot cause endless recursion. A file b in folder a gives the keys "a/"
            // and "a/b".
            if (entry.isDir() && !entry.isSymLink()) {
                entries.insert(name + u'/', QByteArray());
                self(self, name);
            } else {
                entries.insert(name, FileBytes(entry.filePath()));
            }
        }
    };
    list(list, QString());
    return entries;
}

bool FillUp(const QString& folder)
{
    const int descriptor =
        ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler"))).constData(),
               O_WRONLY | O_CREAT, 0644);
    if (descriptor < 0)
        return false;
    const QByteArray block(4096, 'f');
    // Whole blocks fill the space quickly; single bytes then use up what is smaller than a block.
    while (::write(descriptor, block.constData(), size_t(block.size())) > 0) {
    }
    // The last partial block.
    while (::write(descriptor, block.constData(), 1) > 0) {
    }
    // Read before close, which may change errno.
    const bool full = errno == ENOSPC;
    ::close(descriptor);
    return full;
}

mode_t ModeOf(const QString& path)
{
    struct stat status
    {
    };
    // The mask drops the file type but keeps the sticky, setuid and setgid bits.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(0);
}

bool MakeSharedFolder(const QString& folder)
{
    // The umask can strip bits from a newly made folder, so chmod sets the mode explicitly.
    return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 01777) == 0;
}

TTemporaryFolderOverride::TTemporaryFolderOverride(const QString& folder) : previous(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", QFile::encodeName(folder));
}

TTemporaryFolderOverride::~TTemporaryFolderOverride()
{
    qputenv("TMPDIR", previous);
}

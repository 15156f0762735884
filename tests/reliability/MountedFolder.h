#pragma once

#include <QString>

// A small tmpfs (or another file system in memory) mounted over a folder for
// the life of the object, so a test can meet a full or read-only file
// system, or one that a reboot empties. Mounting needs root and a system
// that allows it; Mounted() tells, and Reason() says why not.
class TMountedFolder
{
public:
    // size in bytes (ramfs has no limit); the folder must exist; type is
    // "tmpfs" or "ramfs".
    TMountedFolder(const QString& folder, qint64 size, const QByteArray& type = QByteArrayLiteral("tmpfs"));
    ~TMountedFolder();
    TMountedFolder(const TMountedFolder&) = delete;
    TMountedFolder& operator=(const TMountedFolder&) = delete;

    bool Mounted() const { return mounted; }
    QString Reason() const { return reason; }

    // Makes the mounted file system read-only (or writable again).
    bool SetReadOnly(bool readOnly);

private:
    QString folder;
    QByteArray type;
    QByteArray options;
    bool mounted = false;
    QString reason;
};

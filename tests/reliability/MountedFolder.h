#pragma once

#include <QString>

// A small tmpfs mounted over a folder for the life of the object, so a test
// can meet a full or read-only file system. Mounting needs root and a
// system that allows it; Mounted() tells, and Reason() says why not.
class TMountedFolder
{
public:
    // size in bytes; the folder must exist.
    TMountedFolder(const QString& folder, qint64 size);
    ~TMountedFolder();
    TMountedFolder(const TMountedFolder&) = delete;
    TMountedFolder& operator=(const TMountedFolder&) = delete;

    bool Mounted() const { return mounted; }
    QString Reason() const { return reason; }

    // Makes the mounted file system read-only (or writable again).
    bool SetReadOnly(bool readOnly);

private:
    QString folder;
    QByteArray options;
    bool mounted = false;
    QString reason;
};

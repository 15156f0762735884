#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Real files as the tests read and make them, byte for byte.

// The bytes of the file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// Makes the file hold exactly bytes.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// The names in the folder, hidden ones included, sorted.
QStringList Entries(const QString& folder);

// Every file under root with its bytes, and every folder (with a trailing
// "/"), by path relative to root: the whole state that a failed write must
// leave as it found it.
QMap<QString, QByteArray> Snapshot(const QString& root);

// Fills the file system of the folder up to its last byte with a file
// "filler"; true when it is full.
bool FillUp(const QString& folder);

// The permission bits of the entry (0 when there is none).
mode_t ModeOf(const QString& path);

// Makes a folder that every account may write in, as /tmp is (mode 01777).
bool MakeSharedFolder(const QString& folder);

// Points the temporary folder (TMPDIR) at folder for the life of the object.
class TTemporaryFolderOverride
{
public:
    explicit TTemporaryFolderOverride(const QString& folder);
    ~TTemporaryFolderOverride();
    TTemporaryFolderOverride(const TTemporaryFolderOverride&) = delete;
    TTemporaryFolderOverride& operator=(const TTemporaryFolderOverride&) = delete;

private:
    QByteArray previous;
};

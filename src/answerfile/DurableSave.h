#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>

// Writing a file so that neither a crash nor a power cut leaves it half
// written: the contents go to a temporary file beside the target, which is
// put in the target's place only once it is complete and on disk.
//
// The temporary file has a name only this program makes: hidden, with the
// program's marker and a key of the target's name, then six random letters
// or digits (".attestation-<16 hex digits>-XXXXXX"). A write that was killed
// leaves such a file behind; the next write of the same target removes
// exactly those, and nothing else of the user's.

// Writes contents to path; success only once the file and its folder entry
// are on disk. An earlier file at path stays whole until the new one takes
// its place. A link at path is followed: the file it points to is replaced.
// The file is readable and writable by its owner only.
WriteResult SaveDurably(const QString& path, const QByteArray& contents);

// Whether the folder of path takes a temporary file of SaveDurably's: one is
// created there and removed again.
bool CanCreateTemporaryFor(const QString& path);

// The beginning that every temporary file name for target shares; the six
// random characters follow.
QString TemporaryNamePrefix(const QString& target);

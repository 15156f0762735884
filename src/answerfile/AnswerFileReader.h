#pragma once

#include "Commons.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// Reading answer files back: the final files, the auto-save file and files
// that may hold several persons. Any bytes at all give persons or one of the
// reader's messages.
namespace AnswerFile {

struct ReadResult
{
    std::vector<std::unique_ptr<TPerson>> Persons; // in document order
    QString Error; // the one message that stopped the read; empty when Persons were read
};

// A file that cannot be opened gives the XML message.
ReadResult Read(const QString& path);
// The same on bytes in memory.
ReadResult Parse(const QByteArray& contents);

} // namespace AnswerFile

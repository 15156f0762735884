#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What the person is told of an answer file once it is saved, so that the
// commission can later show that this very file was handed in: where it is,
// its size, when it was written and a short fingerprint of its bytes.
struct TSaveReceipt
{
    QString Path;
    qint64 Size = 0;
    QDateTime SavedAt;
    // The first 16 hex digits of the file's SHA-256, in groups of four.
    QString Fingerprint;
};

namespace SaveReceipt {

inline constexpr int FingerprintDigits = 16;
inline constexpr int DigitsPerGroup = 4;

// The fingerprint of bytes: the first 16 lower-case hex digits of their
// SHA-256, in four groups of four, which are easy to read aloud.
QString Fingerprint(const QByteArray& bytes);

// The receipt of the file as it is on disk (read back, not the bytes meant
// to be written); none when it cannot be read.
std::optional<TSaveReceipt> Make(const QString& path);

// The receipt as lines of the success message, separated by a lone CR as
// the program's messages are.
QString Text(const TSaveReceipt& receipt);

} // namespace SaveReceipt

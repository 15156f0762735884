#pragma once

#include <QByteArray>
#include <QString>

// The Cyrillic single-byte encodings an answer file may declare, for a Qt
// that cannot decode them itself: Qt without ICU (the Windows build) knows
// only the Unicode encodings and Latin-1.
namespace LegacyEncodings {

// The file with its text in UTF-8 and its declaration saying so, when the
// XML declaration names windows-1251 or KOI8-R and Qt has no decoder for it;
// otherwise the file as it is.
QByteArray DecodedForParser(const QByteArray& file);

// The bytes decoded by the table of the named encoding (windows-1251,
// cp1251, koi8-r, in any case); a null string for any other name.
QString Decode(const QByteArray& bytes, const QByteArray& name);

} // namespace LegacyEncodings

#pragma once

#include <QChar>
#include <QString>

// The Russian letters А to я with Ё and ё: the letters a name may hold, and
// the letters that cleaning keeps besides the Latin ones and digits.
bool IsRussianLetter(QChar character);

// Keeps А to я with Ё and ё, the Latin letters and the digits, in
// their order; removes every other character. Used for the personal texts
// in answer files and for the parts of the answer file name.
QString KeepLettersAndDigits(const QString& text);

// The cleaning of a last name in the file's contents: as KeepLettersAndDigits,
// but a hyphen between two kept characters stays, so that a double surname
// such as «Салтыков-Щедрин» is written as the person typed it.
QString KeepLastNameCharacters(const QString& text);

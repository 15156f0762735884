#pragma once

#include <QChar>
#include <QString>

// The Russian letters А to я, without Ё and ё: all that a name may hold,
// and the letters that cleaning keeps besides the Latin ones and digits.
bool IsRussianLetter(QChar character);

// Keeps А to я (without Ё and ё), the Latin letters and the digits, in
// their order; removes every other character. Used for the personal texts
// in answer files and for the parts of the answer file name.
QString KeepLettersAndDigits(const QString& text);

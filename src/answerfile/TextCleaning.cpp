/*
 * Filters text one UTF-16 unit at a time by fixed character ranges; last names are split at
 * hyphens, filtered by part and rejoined.
 */
#include "TextCleaning.h"

#include <QStringList>

bool IsRussianLetter(QChar character)
{
    // Ё and ё lie outside the А to я range in Unicode.
    return (character >= u'А' && character <= u'я') || character == u'ё' || character == u'Ё';
}

QString KeepLettersAndDigits(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const bool latin = (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
        const bool digit = code >= u'0' && code <= u'9';
        if (IsRussianLetter(character) || latin || digit)
            kept.append(character);
    }
    return kept;
}

QString KeepLastNameCharacters(const QString& text)
{
    QStringList parts;
    for (const QString& part : text.split(QLatin1Char('-'))) {
        const QString cleaned = KeepLettersAndDigits(part);
        // Dropping empty parts leaves no stray hyphens: "-А--Б-" becomes "А-Б", and "--" becomes
        // empty.
        if (!cleaned.isEmpty())
            parts << cleaned;
    }
    return parts.join(QLatin1Char('-'));
}

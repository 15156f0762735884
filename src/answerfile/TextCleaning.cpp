#include "TextCleaning.h"

bool IsRussianLetter(QChar character)
{
    return character.unicode() >= 0x0410 && character.unicode() <= 0x044F;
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

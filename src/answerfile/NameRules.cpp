/*
 * Checks names letter by letter, a last name in two parts around its first hyphen.
 */
#include "NameRules.h"

#include "TextCleaning.h"

#include <algorithm>

bool IsNameText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), IsRussianLetter);
}

bool IsLastNameText(QStringView text, bool complete)
{
    const qsizetype hyphen = text.indexOf(u'-');
    if (hyphen < 0)
        return IsNameText(text);
    const QStringView first = text.left(hyphen);
    const QStringView second = text.mid(hyphen + 1);
    // A second hyphen fails here, as IsNameText takes letters only.
    return !first.isEmpty() && IsNameText(first) && IsNameText(second) && !(complete && second.isEmpty());
}

/*
 * Turns a place and its numbers into Russian sentences for speech. Both place texts collect their
 * parts in a list and pass it to Sentences, which flattens each part with OneLine and supplies
 * missing full stops.
 */
#include "PlaceSpeech.h"

#include <QStringList>

namespace {

// Item counts from 0 but is spoken from 1: Item 0 of 12 gives "Задание 1 из 12".
QString ItemNumber(const SpokenPlace& place)
{
    return QStringLiteral("Задание %1 из %2").arg(place.Item + 1).arg(place.ItemCount);
}

// Sentences are joined with a full stop, unless one already ends a sentence.
QString Sentences(const QStringList& parts)
{
    QString spoken;
    for (const QString& part : parts) {
        const QString text = OneLine(part);
        // Skipped, so an item without text leaves no stray full stop.
        if (text.isEmpty())
            continue;
        if (!spoken.isEmpty())
            spoken += QLatin1Char(' ');
        spoken += text;
        const QChar last = text.back();
        if (last != QLatin1Char('.') && last != QLatin1Char('?') && last != QLatin1Char('!') &&
            last != QLatin1Char(':'))
            spoken += QLatin1Char('.');
    }
    return spoken;
}

} // namespace

QString OneLine(const QString& text)
{
    return text.simplified();
}

QString ArrivalText(const SpokenPlace& from, const SpokenPlace& to)
{
    if (to.Item < 0)
        return {};
    QStringList parts;
    // Coming from no place counts as a new tab. A new tab also names its test, since two groups
    // can hold the same TestIndex.
    const bool otherTab = from.Item < 0 || from.Group != to.Group;
    const bool otherTest = otherTab || from.TestIndex != to.TestIndex;
    if (otherTab)
        parts << QStringLiteral("Вкладка ") + to.Tab;
    if (otherTest)
        parts << QStringLiteral("Тест ") + to.Test;
    parts << ItemNumber(to) << to.ItemText;
    return Sentences(parts);
}

QString WhereText(const SpokenPlace& at, int answered, int total)
{
    QStringList parts;
    if (at.Item >= 0)
        parts << QStringLiteral("Вкладка ") + at.Tab << QStringLiteral("Тест ") + at.Test << ItemNumber(at);
    parts << QStringLiteral("Отвечено всего: %1 из %2").arg(answered).arg(total);
    return Sentences(parts);
}

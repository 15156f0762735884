#pragma once

#include <QString>

// What a screen reader is told of a place of the testing window; the window
// fills it in, these functions only word it.
struct SpokenPlace
{
    int Group = -1; // counted from 0, as the test and the item
    int TestIndex = -1;
    int Item = -1; // -1 for no place
    QString Tab;   // the group's caption
    QString Test;  // the test's caption
    int ItemCount = 0;
    QString ItemText; // the question, statement, word, ...; may be empty
};

// On arrival at a place: the tab's name when the tab changed, the test's
// name when the test changed, "Задание N из M" and the item's text. The
// focused option, which follows, the screen reader reads itself.
QString ArrivalText(const SpokenPlace& from, const SpokenPlace& to);

// The answer to "where am I": the tab, the test, the item and the count of
// answers of the whole testing.
QString WhereText(const SpokenPlace& at, int answered, int total);

// A text as one run of speech: its line breaks and runs of spaces become
// single spaces.
QString OneLine(const QString& text);

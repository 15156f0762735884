/*
 * Keeps marks as ordered pairs of test name and item, so one test's marks form a single run.
 */
#include "ItemMarks.h"

bool TItemMarks::IsMarked(const QString& test, int item) const
{
    return marks.count(Mark(test, item)) != 0;
}

void TItemMarks::SetMarked(const QString& test, int item, bool marked)
{
    if (!marked)
        marks.erase(Mark(test, item));
    else if (item >= 0)
        marks.insert(Mark(test, item));
}

int TItemMarks::Count(const QString& test) const
{
    int count = 0;
    // Item 0 is the lowest that SetMarked stores, so the run starts here.
    for (auto at = marks.lower_bound(Mark(test, 0)); at != marks.end() && at->first == test; ++at)
        ++count;
    return count;
}

/*
 * Walks and counts the items of a group, test and item tree that AddGroup and AddTest fill in
 * order after a Clear. Nothing about answers is cached: each query reads the borrowed records
 * afresh, so a stored answer counts at once, and the records must outlive their entries here.
 * Lookups, totals and moves all rest on ItemCount, which gives 0 for indexes out of range.
 */
#include "TestingPlaces.h"

#include "Commons.h"

#include <algorithm>

void TestingPlaces::Clear()
{
    Groups.clear();
}

void TestingPlaces::AddGroup()
{
    Groups.append(QVector<Test>());
}

void TestingPlaces::AddTest(int itemCount, const TArtifact* record)
{
    if (Groups.isEmpty())
        AddGroup();
    Groups.last().append(Test{itemCount, record});
}

int TestingPlaces::TestCount(int group) const
{
    return group >= 0 && group < Groups.size() ? static_cast<int>(Groups[group].size()) : 0;
}

int TestingPlaces::ItemCount(int group, int test) const
{
    if (test < 0 || test >= TestCount(group))
        return 0;
    const Test& each = Groups[group][test];
    if (!each.Record)
        return 0;
    // The shorter of the two wins, so an item index below this count can index Answers: 10 items
    // with 7 answers give 7, with 12 give 10.
    return std::min(each.ItemCount, static_cast<int>(each.Record->Answers.size()));
}

bool TestingPlaces::IsPlace(const TestingPlace& place) const
{
    return place.Item >= 0 && place.Item < ItemCount(place.Group, place.Test);
}

bool TestingPlaces::IsAnswered(const TestingPlace& place) const
{
    // IsPlace must come first, as it proves the indexes and the record pointer valid.
    return IsPlace(place) && !Groups[place.Group][place.Test].Record->Answers[place.Item].isEmpty();
}

int TestingPlaces::AnsweredCount(int group, int test) const
{
    int answered = 0;
    const int count = ItemCount(group, test);
    for (int item = 0; item < count; ++item)
        answered += IsAnswered({group, test, item}) ? 1 : 0;
    return answered;
}

int TestingPlaces::TotalItems() const
{
    int total = 0;
    for (int group = 0; group < GroupCount(); ++group) {
        for (int test = 0; test < TestCount(group); ++test)
            total += ItemCount(group, test);
    }
    return total;
}

int TestingPlaces::TotalAnswered() const
{
    int answered = 0;
    for (int group = 0; group < GroupCount(); ++group) {
        for (int test = 0; test < TestCount(group); ++test)
            answered += AnsweredCount(group, test);
    }
    return answered;
}

std::optional<TestingPlace> TestingPlaces::Next(const TestingPlace& current) const
{
    // May point one past the test's end: from item 2 of 3 it starts at 3, fails the check below
    // and moves to item 0 of the next test.
    TestingPlace at{current.Group, current.Test, current.Item + 1};
    if (!IsPlace(current))
        at = {0, 0, 0};
    for (; at.Group < GroupCount(); ++at.Group, at.Test = 0, at.Item = 0) {
        for (; at.Test < TestCount(at.Group); ++at.Test, at.Item = 0) {
            if (at.Item < ItemCount(at.Group, at.Test))
                return at;
        }
    }
    return std::nullopt;
}

std::optional<TestingPlace> TestingPlaces::Previous(const TestingPlace& current) const
{
    if (!IsPlace(current))
        return std::nullopt;
    // Back through the items, then to the last item of the test before, of
    // the group before.
    TestingPlace at{current.Group, current.Test, current.Item - 1};
    for (;;) {
        if (at.Item >= 0)
            return at;
        if (--at.Test < 0) {
            if (--at.Group < 0)
                return std::nullopt;
            // An empty group gives -1 here; the item then becomes -1 too, and the next round steps
            // to the group before.
            at.Test = TestCount(at.Group) - 1;
        }
        at.Item = ItemCount(at.Group, at.Test) - 1;
    }
}

std::optional<TestingPlace> TestingPlaces::FirstUnanswered() const
{
    for (int group = 0; group < GroupCount(); ++group) {
        for (int test = 0; test < TestCount(group); ++test) {
            const int count = ItemCount(group, test);
            for (int item = 0; item < count; ++item) {
                if (!IsAnswered({group, test, item}))
                    return TestingPlace{group, test, item};
            }
        }
    }
    // Also reached when there are no items at all.
    return std::nullopt;
}

#pragma once

#include <QVector>

#include <optional>

class TArtifact;

// A place in the testing window: item `Item` of test `Test` of group `Group`.
struct TestingPlace
{
    int Group = -1;
    int Test = -1;
    int Item = -1;

    friend bool operator==(const TestingPlace&, const TestingPlace&) = default;
};

// The places of one build of the testing window (groups × tests × items) and
// how one moves between them. Knows no widgets: each test is its item count
// and the answer record it reads, so the arithmetic is testable on its own.
class TestingPlaces
{
public:
    void Clear();
    // A new group; the tests added next belong to it.
    void AddGroup();
    // A test of the last group with `itemCount` items whose answers are in
    // `record` (not owned; null for a test without a record).
    void AddTest(int itemCount, const TArtifact* record);

    int GroupCount() const { return static_cast<int>(Groups.size()); }
    int TestCount(int group) const;
    // Only the test's own items: answers beyond them (a record read from a
    // file of a longer test) are kept as they are but never offered.
    int ItemCount(int group, int test) const;
    bool IsPlace(const TestingPlace& place) const;
    bool IsAnswered(const TestingPlace& place) const;
    int AnsweredCount(int group, int test) const;
    // Over every test of every group.
    int TotalItems() const;
    int TotalAnswered() const;

    // The place after `current` (the very first place when `current` is no
    // place): items of the test, then the tests of the group, then the
    // groups; a test without items offers no place to stop at.
    std::optional<TestingPlace> Next(const TestingPlace& current) const;
    // The place before `current`: none when `current` is no place.
    std::optional<TestingPlace> Previous(const TestingPlace& current) const;
    std::optional<TestingPlace> FirstUnanswered() const;

private:
    struct Test
    {
        int ItemCount = 0;
        const TArtifact* Record = nullptr;
    };
    QVector<QVector<Test>> Groups;
};

#pragma once

#include <QString>

#include <set>
#include <utility>

// The items a person marked "Вернуться позже": a test's Name with an item
// index counted from 0. A reminder for the person only; it never enters an
// answer file or the auto-save, whose format the commission's readers rely
// on, and lives beside the auto-save in a small file of its own.
class TItemMarks
{
public:
    using Mark = std::pair<QString, int>;

    bool IsMarked(const QString& test, int item) const;
    // Marks or unmarks; a negative item is never marked.
    void SetMarked(const QString& test, int item, bool marked);
    // All marks, or those of one test.
    int Count() const { return static_cast<int>(marks.size()); }
    int Count(const QString& test) const;
    bool IsEmpty() const { return marks.empty(); }
    void Clear() { marks.clear(); }
    // In order of test Name, then item.
    const std::set<Mark>& All() const { return marks; }

    bool operator==(const TItemMarks&) const = default;

private:
    std::set<Mark> marks;
};

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The test kinds and the layout of their records, read from the table
// TestKinds.json among the program's resources. The frames, the item bank
// loader and the bank check (scripts/check-banks.py) all take the layout
// from that one table.
//
// A test's items are one flat list of strings. A record is the run of
// strings that describes one item in one variant; each string of a record
// has a role (its question, an option, ...). A kind with more than one
// variant holds its records in variant blocks: all items of variant 1, then
// all items of variant 2, and so on.
struct TTestKind
{
    // The test Name that selects the kind ("Professional", "DSH-1", ...).
    QString Name;
    // The role of each string of a record, in order.
    QStringList Roles;
    // Variants of each item (k); 1 for the kinds without variant blocks.
    int VariantCount = 1;

    // Strings per record (r).
    int RecordSize() const { return static_cast<int>(Roles.size()); }
    // Strings of one item in all its variants (r x k).
    int StringsPerItem() const { return RecordSize() * VariantCount; }
    // Where the first string of that role stands in a record; -1 if none does.
    int RoleIndex(QStringView role) const;
};

// Every kind, in the table's order.
const QList<TTestKind>& TestKinds();

// The kind that the test name selects (exact, case-sensitive); null if none.
const TTestKind* FindTestKind(const QString& testName);

// Roles that the loader and the check treat specially.
inline constexpr QStringView CodeRoleName = u"code";
inline constexpr QStringView OptionCountRoleName = u"option count";

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The test kinds and the layout of their records, read from the table
// TestKinds.json among the program's resources. The frames (which kind
// each frame class shows, and where its roles stand), the item bank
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
    // The class of the frame that shows the kind's items ("TProfessionalFrame").
    QString Frame;
    // The role of each string of a record, in order.
    QStringList Roles;
    // Variants of each item (k); 1 for the kinds without variant blocks.
    int VariantCount = 1;

    // Strings per record (r).
    int RecordSize() const { return static_cast<int>(Roles.size()); }
    // Strings of one item in all its variants (r x k).
    int StringsPerItem() const { return RecordSize() * VariantCount; }
    // Where the string of that role stands in a record: the first one, or
    // with occurrence n the (n+1)-th of several of one role (the options of
    // a question); -1 if none does.
    int RoleIndex(QStringView role, int occurrence = 0) const;
};

// Every kind, in the table's order.
const QList<TTestKind>& TestKinds();

// The kind that the test name selects (exact, case-sensitive); null if none.
const TTestKind* FindTestKind(const QString& testName);

// Roles that the loader and the check treat specially.
inline constexpr QStringView CodeRoleName = u"code";
inline constexpr QStringView OptionCountRoleName = u"option count";

// The roles the frames show, by the names the table gives them.
inline constexpr QStringView QuestionRoleName = u"question";
inline constexpr QStringView OptionRoleName = u"option";
inline constexpr QStringView FirstPhraseRoleName = u"first phrase";
inline constexpr QStringView SecondPhraseRoleName = u"second phrase";
inline constexpr QStringView StatementRoleName = u"statement";
inline constexpr QStringView StimulusWordRoleName = u"stimulus word";
inline constexpr QStringView CharacteristicRoleName = u"characteristic";
inline constexpr QStringView TaskRoleName = u"task";
inline constexpr QStringView SituationRoleName = u"situation";
inline constexpr QStringView ActionRoleName = u"action";
inline constexpr QStringView RatingPointRoleName = u"rating point";

// The number of options K of a task, as its record holds it: one or more
// of the digits 0 to 9 and nothing else (no sign, no blank); none for any
// other text. The bank loader refuses a bank whose K this does not read,
// and the frame offers the options this counts. A number too large for an
// int reads as the largest int.
std::optional<int> ParseOptionCount(QStringView text);

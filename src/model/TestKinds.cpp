/*
 * Reads the table of kinds from the program's resources once, on first use, and answers lookups by
 * test name and by role. A table that cannot be read or leaves a kind incomplete ends the program,
 * so callers get at least one kind and need not check its fields. Parsing an option count is
 * independent of the table.
 */
#include "TestKinds.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The table is part of the program, and its tests read it; a table that
// does not describe every kind completely is a fault of the build itself.
[[noreturn]] void BrokenTable(const char* problem)
{
    qFatal("The table of test kinds (:/model/TestKinds.json) is broken: %s", problem);
}

QList<TTestKind> ReadTestKinds()
{
    QFile file(u":/model/TestKinds.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        BrokenTable("not among the resources");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        BrokenTable(qPrintable(error.errorString()));

    QList<TTestKind> kinds;
    for (const auto& entry : document.object().value("kinds"_L1).toArray()) {
        const QJsonObject object = entry.toObject();
        TTestKind kind;
        // A missing or mistyped value reads as an empty text, 0 or an empty array, which the check
        // below treats as fatal.
        kind.Name = object.value("name"_L1).toString();
        kind.Frame = object.value("frame"_L1).toString();
        kind.VariantCount = object.value("variants"_L1).toInt();
        for (const auto& role : object.value("roles"_L1).toArray())
            kind.Roles.append(role.toString());
        if (kind.Name.isEmpty() || kind.Frame.isEmpty() || kind.VariantCount < 1 || kind.Roles.isEmpty() ||
            kind.Roles.contains(QString()))
            BrokenTable("a kind lacks its name, its frame, its variants or its roles");
        kinds.append(kind);
    }
    if (kinds.isEmpty())
        BrokenTable("no kinds");
    return kinds;
}

} // namespace

int TTestKind::RoleIndex(QStringView role, int occurrence) const
{
    if (occurrence < 0)
        return -1;
    for (int index = 0; index < Roles.size(); ++index) {
        // The count goes down only on a matching role. With roles question, option, option and
        // occurrence 1, index 1 lowers it to 0 and index 2 is returned.
        if (Roles.at(index) == role && occurrence-- == 0)
            return index;
    }
    return -1;
}

std::optional<int> ParseOptionCount(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    constexpr int largest = std::numeric_limits<int>::max();
    int count = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        const int digit = character.unicode() - u'0';
        // Tests before multiplying, so the int never overflows: after 214748364 a digit 7 still
        // fits, while an 8 gives the largest int. Once there, the count stays there for all
        // further digits.
        count = count > (largest - digit) / 10 ? largest : count * 10 + digit;
    }
    return count;
}

const QList<TTestKind>& TestKinds()
{
    static const QList<TTestKind> kinds = ReadTestKinds();
    return kinds;
}

const TTestKind* FindTestKind(const QString& testName)
{
    for (const TTestKind& kind : TestKinds()) {
        if (kind.Name == testName)
            return &kind;
    }
    return nullptr;
}

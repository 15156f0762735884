#include "TestKinds.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    for (const QJsonValue& entry : document.object().value("kinds"_L1).toArray()) {
        const QJsonObject object = entry.toObject();
        TTestKind kind;
        kind.Name = object.value("name"_L1).toString();
        kind.VariantCount = object.value("variants"_L1).toInt();
        for (const QJsonValue& role : object.value("roles"_L1).toArray())
            kind.Roles.append(role.toString());
        if (kind.Name.isEmpty() || kind.VariantCount < 1 || kind.Roles.isEmpty() ||
            kind.Roles.contains(QString()))
            BrokenTable("a kind lacks its name, its variants or its roles");
        kinds.append(kind);
    }
    if (kinds.isEmpty())
        BrokenTable("no kinds");
    return kinds;
}

} // namespace

int TTestKind::RoleIndex(QStringView role) const
{
    for (int index = 0; index < Roles.size(); ++index) {
        if (Roles.at(index) == role)
            return index;
    }
    return -1;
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

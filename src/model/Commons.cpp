/*
 * Builds the catalogue tree and keeps its positions in one process-wide list that lookups scan by
 * name. Each parent owns what is added to it, so clearing the list frees the whole tree. A person
 * only borrows its position, which must therefore be registered before the person is built and
 * must outlive its use.
 */
#include "Commons.h"

#include <utility>

namespace {

TPositionList& Registry()
{
    // Built on first use, so it is ready even during static initialisation.
    static TPositionList registry;
    return registry;
}

} // namespace

TTest::TTest(QString name, QString caption, QString hint, TDynamicStringArray items)
    : Name(std::move(name)), Caption(std::move(caption)), Items(std::move(items)), Hint(std::move(hint))
{
}

TTestGroup::TTestGroup(QString name, QString caption, QString hint)
    : Name(std::move(name)), Caption(std::move(caption)), Hint(std::move(hint))
{
}

void TTestGroup::AddTest(std::unique_ptr<TTest> test)
{
    Tests.push_back(std::move(test));
}

TPosition::TPosition(QString name, QString title) : Name(std::move(name)), Title(std::move(title)) {}

TPosition& TPosition::Create(QString name, QString title)
{
    Registry().push_back(std::unique_ptr<TPosition>(new TPosition(std::move(name), std::move(title))));
    // The list holds pointers, so this reference stays valid when later positions make the list
    // grow.
    return *Registry().back();
}

void TPosition::AddGroup(std::unique_ptr<TTestGroup> group)
{
    Groups.push_back(std::move(group));
}

TArtifact::TArtifact(QString code, std::uint8_t count) : Code(std::move(code))
{
    Variants.fill(0, count);
    Answers.reserve(count);
    for (int i = 0; i < count; ++i)
        Answers.append(QString());
}

TPerson::TPerson(const QString& positionName) : Position(FindPosition(positionName)) {}

int TPerson::AddArtifact(std::unique_ptr<TArtifact> artifact)
{
    Artifacts.push_back(std::move(artifact));
    return static_cast<int>(Artifacts.size()) - 1;
}

const TPositionList& Positions()
{
    return Registry();
}

void ClearPositions()
{
    Registry().clear();
}

TPosition* FindPosition(const QString& name)
{
    for (const auto& position : Registry()) {
        if (position->Name == name)
            return position.get();
    }
    return nullptr;
}

QString ApplicationTitle()
{
    return QStringLiteral("Аттестация педагогических работников");
}

QString DisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF pairs must be gone by now; otherwise "a\r\nb" would come out with two line breaks.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

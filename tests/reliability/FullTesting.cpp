/*
 * Builds a repeatable testing from the real catalogue: the position with the most items, a person
 * with fixed data, and one artifact per test. RegisterPositions must succeed before a TFullTesting
 * is constructed, since the constructor picks from the filled registry. Variants are set once
 * there, while SetState rewrites the answers, so the same number answered gives the same state
 * each time.
 */
#include "FullTesting.h"

#include "Catalogue.h"
#include "ItemBanks.h"
#include "TestKinds.h"

#include <QHash>

#include <cstdio>

namespace {

// Answers of the kind of each test, used in turn.
QStringList AnswersOfKind(const QString& testName)
{
    static const QHash<QString, QStringList> answers{
        {QStringLiteral("Professional"), {"1", "2", "3"}},
        {QStringLiteral("Computer science"), {"13", "2", "124", "3"}},
        {QStringLiteral("Lesson value"), {QStringLiteral("2а"), QStringLiteral("б")}},
        {QStringLiteral("Psychology 1"), {"+", "0", "-"}},
        {QStringLiteral("Psychology 2"), {"0", "1", "2"}},
        {QStringLiteral("Psychology 3"), {QStringLiteral("а"), QStringLiteral("3б"), QStringLiteral("1а")}},
        {QStringLiteral("Educational process"), {QStringLiteral("б"), QStringLiteral("а")}},
        {QStringLiteral("Pedagogical problems"), {"1", "4", "6"}},
        {QStringLiteral("Self rate"), {"0", "1", "2"}},
        {QStringLiteral("DSH-1"), {QStringLiteral("2б"), QStringLiteral("0а")}},
        {QStringLiteral("DSH-2"), {QStringLiteral("а"), QStringLiteral("б")}},
        {QStringLiteral("DSH-3"), {"+", "-", "0"}},
        {QStringLiteral("DSH-4"), {"1", "2", "3"}},
    };
    // No list here is empty, the fallback included, so SetState can take a remainder by its size.
    return answers.value(testName, {"1", "2", "3"});
}

// The number of items of a test as its frame counts them.
int ItemsOf(const TTest& test)
{
    const TTestKind* kind = FindTestKind(test.Name);
    // An unknown kind counts each string as one item, and the lower bound of 1 keeps the division
    // below from dividing by zero.
    const int perItem = kind ? std::max(kind->StringsPerItem(), 1) : 1;
    // Division drops an incomplete last item: 10 strings at 3 per item give 3. The cap of 255 lets
    // the count fit the std::uint8_t that the constructor casts it to.
    return std::min<int>(int(test.Items.size()) / perItem, 255);
}

int ItemsOf(const TPosition& position)
{
    int items = 0;
    for (const auto& group : position.Groups) {
        for (const auto& test : group->Tests)
            items += ItemsOf(*test);
    }
    return items;
}

const TPosition& LargestPosition()
{
    // Needs a registry that is not empty, which RegisterPositions reports by returning true.
    const TPosition* largest = Positions().front().get();
    for (const auto& position : Positions()) {
        // The strict comparison keeps the earliest of equally large positions, so the choice
        // depends on catalogue order alone.
        if (ItemsOf(*position) > ItemsOf(*largest))
            largest = position.get();
    }
    return *largest;
}

} // namespace

bool RegisterPositions()
{
    ClearPositions();
    const QString error = LoadItemBanks();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    BuildCatalogue(ItemBanks());
    return !Positions().empty();
}

TFullTesting::TFullTesting()
    : data{QStringLiteral("Мария"),       QStringLiteral("Иванова"), QStringLiteral("Петровна"),
           QStringLiteral("МОУ СОШ № 5"), QStringLiteral("123456"),  AnswerFile::Categories().at(2)}
{
    const TPosition& position = LargestPosition();
    person = std::make_unique<TPerson>(position.Name);
    person->FirstName = data.FirstName;
    person->LastName = data.LastName;
    person->Patronymic = data.Patronymic;
    person->Organization = data.Organization;
    person->OrganizationCode = data.OrganizationCode;
    person->Category = data.Category;
    // One record per test in catalogue order, as the testing window's frames
    // make them; variants are drawn for every item, answered or not.
    for (const auto& group : position.Groups) {
        for (const auto& test : group->Tests) {
            const int items = ItemsOf(*test);
            const TTestKind* kind = FindTestKind(test->Name);
            const int variants = kind ? kind->VariantCount : 0;
            auto artifact = std::make_unique<TArtifact>(test->Name, std::uint8_t(items));
            // Spreads the variants over 1 to variants: with 4 of them, items 0 to 3 get 4, 3, 2
            // and 1. Kinds with fewer than two variants keep the zeros of a new artifact, and the
            // condition also avoids a remainder by zero.
            for (int item = 0; item < items && variants > 1; ++item)
                artifact->Variants[item] = 1 + (item * 7 + 3) % variants;
            person->AddArtifact(std::move(artifact));
            itemCount += items;
        }
    }
}

void TFullTesting::SetState(int answered)
{
    // Runs on across artifacts, so answered is a count over the whole battery and can end in the
    // middle of a test.
    int index = 0;
    for (std::size_t t = 0; t < person->Artifacts.size(); ++t) {
        TArtifact& artifact = *person->Artifacts[t];
        const QStringList answers = AnswersOfKind(artifact.Code);
        // Items past the limit are emptied, not skipped, so a call may also go back from a fuller
        // state. With three answers and t = 1, items 0, 1 and 2 take answers 1, 0 and 2.
        for (qsizetype item = 0; item < artifact.Answers.size(); ++item, ++index)
            artifact.Answers[item] =
                index < answered ? answers.at((item * 5 + t) % answers.size()) : QString();
    }
}

QByteArray TFullTesting::StateContents(int answered)
{
    // Changes the held person, so Person() shows this state afterwards.
    SetState(answered);
    return AnswerFile::Contents(data, *person);
}

#include "FullTesting.h"

namespace {

const char* const PositionNames[] = {
    "Директор общеобразовательного учреждения",
    "Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО",
    "Воспитатель или др. педагогический работник ДОУ",
    "Педагог дополнительного образования",
    "Педагогические работники учреждений начального проф. образования",
    "Педагогические работники учреждений среднего проф. образования",
};

struct TTestShape
{
    const char* Code;
    int Items;
    int VariantCount;
    // The answers of the kind, used in turn.
    std::initializer_list<const char*> Answers;
};

// A teacher's battery with the item counts of a full testing.
const TTestShape Battery[] = {
    {"Professional", 120, 4, {"1", "2", "3"}},
    {"Computer science", 30, 2, {"13", "2", "124", "3"}},
    {"Lesson value", 40, 0, {"2а", "б", "а", "3б"}},
    {"Psychology 1", 185, 0, {"+", "0", "-"}},
    {"Psychology 2", 60, 0, {"0", "1", "2"}},
    {"Psychology 3", 72, 0, {"а", "3б", "1а", "б"}},
    {"Educational process", 48, 0, {"б", "а"}},
    {"Pedagogical problems", 24, 2, {"1", "2", "3", "4", "5", "6"}},
    {"Self rate", 33, 0, {"0", "1", "2"}},
};

} // namespace

void RegisterPositions()
{
    for (const char* name : PositionNames)
        TPosition::Create(QString::fromUtf8(name), QString::fromUtf8(name));
}

TFullTesting::TFullTesting()
    : data{QStringLiteral("Мария"),       QStringLiteral("Иванова"), QStringLiteral("Петровна"),
           QStringLiteral("МОУ СОШ № 5"), QStringLiteral("123456"),  AnswerFile::Categories().at(2)},
      person(std::make_unique<TPerson>(QString::fromUtf8(PositionNames[1])))
{
    person->FirstName = data.FirstName;
    person->LastName = data.LastName;
    person->Patronymic = data.Patronymic;
    person->Organization = data.Organization;
    person->OrganizationCode = data.OrganizationCode;
    person->Category = data.Category;
    for (const TTestShape& test : Battery) {
        auto artifact = std::make_unique<TArtifact>(QString::fromUtf8(test.Code), std::uint8_t(test.Items));
        // Variants are drawn for every item when the frame is prepared,
        // answered or not.
        for (int item = 0; item < test.Items && test.VariantCount; ++item)
            artifact->Variants[item] = 1 + (item * 7 + 3) % test.VariantCount;
        person->AddArtifact(std::move(artifact));
        itemCount += test.Items;
    }
}

void TFullTesting::SetState(int answered)
{
    int index = 0;
    for (std::size_t t = 0; t < std::size(Battery); ++t) {
        const TTestShape& test = Battery[t];
        TArtifact& artifact = *person->Artifacts[t];
        for (int item = 0; item < test.Items; ++item, ++index) {
            const auto* answer = test.Answers.begin() + (item * 5 + t) % test.Answers.size();
            artifact.Answers[item] = index < answered ? QString::fromUtf8(*answer) : QString();
        }
    }
}

QByteArray TFullTesting::StateContents(int answered)
{
    SetState(answered);
    return AnswerFile::Contents(data, *person);
}

// write_corpus FOLDER
//
// Writes the answer files of the fuzzing seed corpus with the program's own
// writer: persons of every position, unanswered, partly and fully answered,
// with every text form the writer escapes. The files are kept under
// tests/fuzz/corpus; run this again when the file format changes.
#include "AnswerFile.h"
#include "FuzzSupport.h"
#include "TestKinds.h"

#include <QDir>

#include <cstdio>

namespace {

struct TShape
{
    const char* Code;
    int Items;
    std::initializer_list<const char*> Answers;
};

// "DSH1" is not a kind's name: a record of a test the program does not know.
const TShape Tests[] = {
    {"Professional", 12, {"1", "2", "3"}},  {"Computer science", 4, {"13", "2", "124"}},
    {"Lesson value", 6, {"2а", "б", "а"}},  {"Psychology 1", 8, {"+", "0", "-"}},
    {"Psychology 2", 5, {"0", "1", "2"}},   {"Psychology 3", 6, {"а", "3б", "1а"}},
    {"Educational process", 4, {"б", "а"}}, {"Pedagogical problems", 3, {"1", "4", "6"}},
    {"Self rate", 5, {"0", "1", "2"}},      {"DSH1", 6, {"1", "2", "3"}},
};

// Variants drawn for each item of the test, as its kind has them; 0 where
// the kind has no variant blocks or the test is of no known kind.
int DrawnVariants(const QString& code)
{
    const TTestKind* kind = FindTestKind(code);
    return kind && kind->VariantCount > 1 ? kind->VariantCount : 0;
}

// answered: 0 none, 1 every other item, 2 all.
std::unique_ptr<TPerson> Person(const QString& position, int answered, int tests)
{
    auto person = std::make_unique<TPerson>(position);
    for (int t = 0; t < tests && t < int(std::size(Tests)); ++t) {
        const TShape& shape = Tests[t];
        const QString code = QString::fromUtf8(shape.Code);
        const int variants = DrawnVariants(code);
        auto artifact = std::make_unique<TArtifact>(code, std::uint8_t(shape.Items));
        for (int item = 0; item < shape.Items; ++item) {
            if (variants)
                artifact->Variants[item] = 1 + (item + t) % variants;
            if (answered == 2 || (answered == 1 && item % 2 == 0))
                artifact->Answers[item] =
                    QString::fromUtf8(*(shape.Answers.begin() + (item + t) % shape.Answers.size()));
        }
        person->AddArtifact(std::move(artifact));
    }
    return person;
}

bool Save(const QDir& folder, const QString& name, const TPersonalData& data, const TPerson& person)
{
    const WriteResult result = AnswerFile::Write(folder.filePath(name), data, person);
    if (!result)
        std::fprintf(stderr, "%s\n", qPrintable(result.ErrorDescription));
    return bool(result);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    RegisterFuzzPositions();
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("."))
        return 1;
    const QStringList& categories = AnswerFile::Categories();
    bool saved = true;
    int index = 0;
    for (const auto& position : Positions()) {
        for (int answered = 0; answered < 3; ++answered, ++index) {
            const TPersonalData data{QStringLiteral("Мария"),
                                     QStringLiteral("Иванова"),
                                     QStringLiteral("Петровна"),
                                     QStringLiteral("МОУ СОШ № %1").arg(index),
                                     index % 2 ? QStringLiteral("%1").arg(100000 + index) : QString(),
                                     categories.at(index % 3)};
            const auto person = Person(position->Name, answered, 3 + index % 8);
            saved &=
                Save(folder, QStringLiteral("written-%1-%2.xml").arg(index / 3).arg(answered), data, *person);
        }
    }
    // Texts the writer has to escape or leave out, in answers and codes.
    auto odd = Person(Positions().front()->Name, 2, 2);
    odd->Artifacts[0]->Answers[0] = QStringLiteral("a&b<c>d\"e'f");
    odd->Artifacts[0]->Answers[1] = QStringLiteral("строка\r\nвторая\rтретья\nи\tтаб");
    odd->Artifacts[0]->Answers[2] = QString(QChar(0x1)) + QStringLiteral("x") + QChar(0xFFFE) + QChar(0xD800);
    odd->Artifacts[1]->Code = QStringLiteral("code & \"quoted\"\t<tab>");
    odd->Artifacts[1]->Variants[0] = -3;
    saved &= Save(folder, "written-escapes.xml",
                  {QStringLiteral("Иван-Пётр"), QStringLiteral("Петров"), QStringLiteral("Сергеевич"),
                   QStringLiteral("Школа «Лицей»"), QStringLiteral("a\"b&c\r\n"), categories.at(0)},
                  *odd);
    // A person without answer records.
    saved &= Save(folder, "written-no-artifacts.xml",
                  {QStringLiteral("Анна"), QStringLiteral("Сидорова"), QStringLiteral("Ивановна"),
                   QStringLiteral("Детский сад 7"), QString(), categories.at(1)},
                  TPerson(Positions().at(2)->Name));
    return saved ? 0 : 1;
}

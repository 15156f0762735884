#include "FuzzSupport.h"

namespace {

const char* const PositionNames[] = {
    "Директор общеобразовательного учреждения",
    "Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО",
    "Воспитатель или др. педагогический работник ДОУ",
    "Педагог дополнительного образования",
    "Педагогические работники учреждений начального проф. образования",
    "Педагогические работники учреждений среднего проф. образования",
};

TPersonalData DataOf(const TPerson& person)
{
    return {person.FirstName,    person.LastName,         person.Patronymic,
            person.Organization, person.OrganizationCode, person.Category};
}

} // namespace

void RegisterFuzzPositions()
{
    for (const char* name : PositionNames)
        TPosition::Create(QString::fromUtf8(name), QString::fromUtf8(name));
}

QString CheckReadOutcome(const AnswerFile::ReadResult& read)
{
    if (read.Persons.empty() == read.Error.isEmpty())
        return QStringLiteral("persons and message: %1 persons, message \"%2\"")
            .arg(read.Persons.size())
            .arg(read.Error);
    if (!read.Error.isEmpty()) {
        if (read.Error != QStringLiteral("Указанный файл не содержит ответов аттестуемых") &&
            !read.Error.startsWith(QStringLiteral("Неправильный формат файла данных: ")))
            return QStringLiteral("not a message of the reader: \"%1\"").arg(read.Error);
        return QString();
    }
    for (const auto& person : read.Persons) {
        if (!person->Position)
            return QStringLiteral("a person without a position was read");
        for (const auto& artifact : person->Artifacts) {
            if (artifact->Answers.size() != artifact->Variants.size())
                return QStringLiteral("answers and variants of \"%1\" differ in length").arg(artifact->Code);
        }
        // The writer cleans the personal texts, so the file it writes of a
        // person read may be refused (an organization of punctuation only);
        // once read, it must come back as it was.
        const QByteArray written = AnswerFile::Contents(DataOf(*person), *person);
        const AnswerFile::ReadResult again = AnswerFile::Parse(written);
        if (again.Persons.size() != 1)
            continue;
        const QByteArray rewritten =
            AnswerFile::Contents(DataOf(*again.Persons.front()), *again.Persons.front());
        if (rewritten != written)
            return QStringLiteral("a written file reads back differently:\n%1\n----\n%2")
                .arg(QString::fromUtf8(written), QString::fromUtf8(rewritten));
    }
    return QString();
}

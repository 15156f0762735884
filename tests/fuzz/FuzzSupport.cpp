/*
 * Judges the result of reading an answer file and describes the first broken rule, or returns an
 * empty string if all hold. Each person that was read is written to a file of its own, parsed
 * again and written once more, and both written files must be equal byte for byte.
 * RegisterFuzzPositions loads the item banks and builds the catalogue from them.
 */
#include "FuzzSupport.h"

#include "Catalogue.h"

namespace {

// The values are passed by position. The names are all strings, so two of them in the wrong order
// would still compile and end up in the wrong elements.
TPersonalData DataOf(const TPerson& person)
{
    return {person.FirstName,    person.LastName,         person.Patronymic,
            person.Organization, person.OrganizationCode, person.Category};
}

// The reader's message for the file the writer makes of person: empty where
// it must be read back, else the first personal text in the file's order
// that cleaning leaves empty.
QString ExpectedRefusal(const TPerson& person)
{
    // The order decides which element is named when several are empty: if last name and
    // organization both clean to nothing, the message names last. The array points to the person's
    // own texts and is used only while person exists.
    const std::pair<const QString*, const char*> texts[] = {
        {&person.FirstName, "first"},
        {&person.LastName, "last"},
        {&person.Patronymic, "patronymic"},
        {&person.Organization, "organization"},
    };
    for (const auto& [text, element] : texts) {
        if (KeepLettersAndDigits(*text).isEmpty())
            return QStringLiteral("Неправильный формат файла данных: пустой тег \"%1\"")
                .arg(QLatin1String(element));
    }
    return QString();
}

} // namespace

void RegisterFuzzPositions()
{
    // The banks must be loaded before the catalogue is built from them. Failure is reported as a
    // text, and qFatal then ends the process, since no input could be judged without them.
    const QString error = LoadItemBanks();
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    BuildCatalogue(ItemBanks());
}

QString CheckReadOutcome(const AnswerFile::ReadResult& read)
{
    // Exactly one of the two must be filled. The comparison is true when both are empty or both
    // are filled, and either case is an error.
    if (read.Persons.empty() == read.Error.isEmpty())
        return QStringLiteral("persons and message: %1 persons, message \"%2\"")
            .arg(read.Persons.size())
            .arg(read.Error);
    // A refusal is fine as long as it is the fixed text for a file without answers or starts with
    // the common prefix of format errors. Past this block there is at least one person.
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
            // An answer and its variant belong together by index, so lists of different length
            // would leave an entry without its partner.
            if (artifact->Answers.size() != artifact->Variants.size())
                return QStringLiteral("answers and variants of \"%1\" differ in length").arg(artifact->Code);
        }
        const QByteArray written = AnswerFile::Contents(DataOf(*person), *person);
        const AnswerFile::ReadResult again = AnswerFile::Parse(written);
        // The writer cleans the personal texts; one cleaned to nothing is
        // written as an empty element, which the reader refuses by name.
        const QString expected = ExpectedRefusal(*person);
        // The three texts are given to one arg call, which fills all places at once, so a percent
        // sign in the written file is not taken for a place.
        if (again.Error != expected)
            return QStringLiteral("a written file reads back with \"%1\" instead of \"%2\":\n%3")
                .arg(again.Error, expected, QString::fromUtf8(written));
        // An expected refusal leaves no person to compare, so the check goes on with the next one.
        if (!expected.isEmpty())
            continue;
        // This also guards the calls of front below.
        if (again.Persons.size() != 1)
            return QStringLiteral("a written file reads back as %1 persons").arg(again.Persons.size());
        // The files are compared instead of the persons, because cleaning may already change the
        // texts on the first writing. The second writing must change nothing more.
        const QByteArray rewritten =
            AnswerFile::Contents(DataOf(*again.Persons.front()), *again.Persons.front());
        if (rewritten != written)
            return QStringLiteral("a written file reads back differently:\n%1\n----\n%2")
                .arg(QString::fromUtf8(written), QString::fromUtf8(rewritten));
    }
    return QString();
}

#include "AnswerFileReader.h"

#include "Categories.h"
#include "LegacyEncodings.h"
#include "ReaderLimits.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <optional>

namespace AnswerFile {

namespace {

using namespace ReaderLimits;

const QString XmlMessage =
    QStringLiteral("Неправильный формат файла данных: файл не соответствует стандарту XML");
const QString NoPersonsMessage = QStringLiteral("Указанный файл не содержит ответов аттестуемых");

QString FormatMessage(const QString& what)
{
    return QStringLiteral("Неправильный формат файла данных: ") + what;
}

QString Quoted(QStringView text)
{
    return QString(u'"') + text.toString() + u'"';
}

const QString TooLargeMessage = FormatMessage(QStringLiteral("файл слишком большой"));

// "An optionally signed decimal integer" in 32 bits; nothing else converts.
std::optional<int> ToInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t code = text.at(i).unicode();
        if (code < u'0' || code > u'9')
            return std::nullopt;
        value = value * 10 + (code - u'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// Names and shared texts are short and most differ in length: compared
// here, inline, they cost a fraction of a call to the general comparison.
bool SameName(QStringView name, QStringView wanted)
{
    if (name.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != wanted[i])
            return false;
    }
    return true;
}

// Texts that repeat throughout a file, each held as one string shared by all
// its occurrences: thousands of persons would otherwise hold thousands of
// copies of the test codes and the answers ("1", "13", "2а"). Short texts
// join the table as they come, up to a bound, so a hostile file cannot grow
// it; it starts with the longer texts every person carries (the positions'
// names, the categories), so that those are not copied either.
class TSharedTexts
{
public:
    TSharedTexts()
    {
        Grow();
        for (const auto& position : Positions())
            Add(position->Name);
        for (const QString& category : Categories())
            Add(category);
        for (const QString& seed : table)
            longestSeed = std::max(longestSeed, seed.size());
        seeds = count;
    }

    QString Get(QStringView text)
    {
        if (text.isEmpty() || text.size() > std::max(LongestShared, longestSeed))
            return text.toString();
        for (size_t slot = Hash(text) & mask;; slot = (slot + 1) & mask) {
            const QString& held = table[slot];
            if (held.isNull())
                break;
            if (SameName(held, text))
                return held;
        }
        QString copy = text.toString();
        if (text.size() <= LongestShared && count - seeds < MostShared)
            Add(copy);
        return copy;
    }

private:
    static constexpr qsizetype LongestShared = 16;
    static constexpr qsizetype MostShared = 4096;

    static size_t Hash(QStringView text)
    {
        // FNV-1a over the code units, mixed so that the low bits, which
        // pick the slot, depend on all of them.
        quint64 hash = 14695981039346656037ULL;
        for (const QChar unit : text)
            hash = (hash ^ unit.unicode()) * 1099511628211ULL;
        return size_t((hash * 0x9E3779B97F4A7C15ULL) >> 29);
    }

    void Add(const QString& text)
    {
        if (2 * (size_t(count) + 1) > table.size())
            Grow();
        size_t slot = Hash(text) & mask;
        while (!table[slot].isNull()) {
            if (table[slot] == text)
                return;
            slot = (slot + 1) & mask;
        }
        table[slot] = text;
        ++count;
    }

    void Grow()
    {
        std::vector<QString> old(std::max<size_t>(64, 2 * table.size()));
        old.swap(table);
        mask = table.size() - 1;
        for (QString& text : old) {
            if (text.isNull())
                continue;
            size_t slot = Hash(text) & mask;
            while (!table[slot].isNull())
                slot = (slot + 1) & mask;
            table[slot] = std::move(text);
        }
    }

    std::vector<QString> table; // a power of two of slots; a null string is a free one
    size_t mask = 0;
    qsizetype count = 0;
    qsizetype seeds = 0;
    qsizetype longestSeed = 0;
};

// Reads the document in one pass. A content check that fails is kept as the
// message, and the rest of the document is still parsed to its end, so that
// a file that is not well-formed always gives the XML message.
class TReader
{
public:
    explicit TReader(const QByteArray& file) : contents(file), units(contents), source(&contents)
    {
        // Through a device the parser decodes a few kilobytes at a time; given
        // the bytes it would decode the whole file into one string first.
        source.open(QIODevice::ReadOnly);
        xml.setDevice(&source);
        // Names are matched as written, prefix included.
        xml.setNamespaceProcessing(false);
        slotBudget = AnswerSlotBudget(file.size());
    }

    ReadResult Run()
    {
        ReadResult result;
        if (ExceedsParserLimits(units))
            return Refused(XmlMessage);
        ReadRoot();
        while (!xml.atEnd())
            Next();
        if (xml.hasError())
            return Refused(XmlMessage);
        if (!failure.isEmpty())
            return Refused(failure);
        if (persons.empty())
            return Refused(NoPersonsMessage);
        result.Persons = std::move(persons);
        return result;
    }

private:
    static ReadResult Refused(const QString& message)
    {
        ReadResult result;
        result.Error = message;
        return result;
    }

    // The next token, with the limits kept. At the end of the document or
    // at an error, returns Invalid.
    QXmlStreamReader::TokenType Next()
    {
        if (xml.atEnd())
            return QXmlStreamReader::Invalid;
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaximumDepth)
                xml.raiseError(QStringLiteral("Nesting too deep"));
            name = xml.qualifiedName();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            CheckEntityExpansion();
            break;
        case QXmlStreamReader::EntityReference:
            // An entity defined outside the document is never fetched.
            xml.raiseError(QStringLiteral("Unresolved entity"));
            break;
        default:
            break;
        }
        return xml.hasError() ? QXmlStreamReader::Invalid : token;
    }

    void CheckEntityExpansion()
    {
        if (ReaderLimits::EntityExpansionTooLarge(xml.entityDeclarations(), units, xml.entityExpansionLimit(),
                                                  contents.size()))
            xml.raiseError(QStringLiteral("Entity expansion too large"));
    }

    // Keeps the first failed check; the reading of content stops there.
    bool Fail(const QString& message)
    {
        if (failure.isEmpty())
            failure = message;
        return false;
    }

    // Reads past the rest of the current element.
    void Skip()
    {
        for (int level = 1; level > 0;) {
            const auto token = Next();
            if (token == QXmlStreamReader::Invalid)
                return;
            if (token == QXmlStreamReader::StartElement)
                ++level;
            else if (token == QXmlStreamReader::EndElement)
                --level;
        }
    }

    // The text of the element just started, which is to hold text only;
    // comments and processing instructions in it are passed over. Its name,
    // as matched, is needed only for a message.
    bool ReadText(QString& text, QStringView elementName)
    {
        QString read;
        for (;;) {
            const auto token = Next();
            if (token == QXmlStreamReader::Invalid)
                return false;
            if (token != QXmlStreamReader::Characters) {
                if (token == QXmlStreamReader::StartElement)
                    return Fail(FormatMessage(
                        QStringLiteral("тег %1 содержит вложенные теги").arg(Quoted(elementName))));
                if (token == QXmlStreamReader::EndElement)
                    break;
            } else if (read.isEmpty()) {
                // Most texts come in one piece.
                read = Shared(xml.text());
            } else {
                read += xml.text();
            }
        }
        if (read.isEmpty())
            return Fail(FormatMessage(QStringLiteral("пустой тег %1").arg(Quoted(elementName))));
        text = std::move(read);
        return true;
    }

    QString Shared(QStringView text) { return sharedTexts.Get(text); }

    // The value of the element's first attribute of that name, valid until
    // the parser moves on.
    std::optional<QStringView> Attribute(QStringView wanted) const
    {
        // A const copy, as a non-const one would be detached by the loop.
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (SameName(attribute.qualifiedName(), wanted))
                return attribute.value();
        }
        return std::nullopt;
    }

    // Moves to the next child element of the current element; false at its
    // end (or at an error).
    bool NextChild()
    {
        for (;;) {
            const auto token = Next();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid)
                return false;
        }
    }

    // Whether the element just started has that name.
    bool Is(QStringView wanted) const { return SameName(name, wanted); }

    void ReadRoot()
    {
        QXmlStreamReader::TokenType token;
        do
            token = Next();
        while (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::Invalid);
        if (token == QXmlStreamReader::Invalid)
            return;
        if (!Is(u"persons")) {
            Fail(FormatMessage(QStringLiteral("не найден корневой тег \"persons\"")));
            return;
        }
        while (NextChild()) {
            if (!Is(u"person"))
                Skip();
            else if (!ReadPerson())
                return;
        }
    }

    struct TValues
    {
        QString FirstName, LastName, Patronymic, Organization, OrganizationCode, Position, Category;
        std::vector<std::unique_ptr<TArtifact>> Artifacts;
    };

    bool ReadPerson()
    {
        TValues values;
        // The records are gathered in one vector kept from person to person,
        // and the person gets a vector of their number.
        values.Artifacts = std::move(artifactsRead);
        values.Artifacts.clear();
        while (NextChild()) {
            bool read = true;
            if (Is(u"name"))
                read = ReadName(values);
            else if (Is(u"position"))
                read = ReadPosition(values);
            else if (Is(u"organization"))
                read = ReadOrganization(values);
            else if (Is(u"category"))
                read = ReadCategory(values);
            else if (Is(u"artifacts"))
                read = ReadArtifacts(values);
            else
                Skip();
            if (!read)
                return false;
        }
        if (xml.hasError())
            return false;

        const std::pair<const QString*, const char*> required[] = {
            {&values.FirstName, "не указано имя аттестуемого"},
            {&values.LastName, "не указано фамилия аттестуемого"},
            {&values.Patronymic, "не указано отчество аттестуемого"},
            {&values.Organization, "не указана организация"},
            {&values.Position, "не указана должность аттестуемого"},
            {&values.Category, "не указана категория"},
        };
        for (const auto& [value, message] : required) {
            if (value->isEmpty())
                return Fail(FormatMessage(QString::fromUtf8(message)));
        }

        auto person = std::make_unique<TPerson>(values.Position);
        person->FirstName = std::move(values.FirstName);
        person->LastName = std::move(values.LastName);
        person->Patronymic = std::move(values.Patronymic);
        person->Organization = std::move(values.Organization);
        person->OrganizationCode = std::move(values.OrganizationCode);
        person->Category = std::move(values.Category);
        person->Artifacts.reserve(values.Artifacts.size());
        std::move(values.Artifacts.begin(), values.Artifacts.end(), std::back_inserter(person->Artifacts));
        artifactsRead = std::move(values.Artifacts);
        persons.push_back(std::move(person));
        return true;
    }

    bool ReadName(TValues& values)
    {
        const std::pair<QStringView, QString*> parts[] = {
            {u"first", &values.FirstName},
            {u"last", &values.LastName},
            {u"patronymic", &values.Patronymic},
        };
        while (NextChild()) {
            const auto part = std::find_if(std::begin(parts), std::end(parts),
                                           [this](const auto& known) { return Is(known.first); });
            if (part == std::end(parts))
                Skip();
            else if (!ReadText(*part->second, part->first))
                return false;
        }
        return !xml.hasError();
    }

    bool ReadPosition(TValues& values)
    {
        if (!ReadText(values.Position, u"position"))
            return false;
        if (!FindPosition(values.Position))
            return Fail(FormatMessage(QStringLiteral("неизвестная должность ") + Quoted(values.Position)));
        return true;
    }

    bool ReadOrganization(TValues& values)
    {
        if (const std::optional<QStringView> code = Attribute(u"code"))
            values.OrganizationCode = code->toString();
        return ReadText(values.Organization, u"organization");
    }

    bool ReadCategory(TValues& values)
    {
        if (!ReadText(values.Category, u"category"))
            return false;
        const qsizetype known = Categories().indexOf(values.Category);
        if (known < 0)
            return Fail(FormatMessage(QStringLiteral("неизвестная категория ") + Quoted(values.Category)));
        values.Category = Categories().at(known); // shares the one copy
        return true;
    }

    bool ReadArtifacts(TValues& values)
    {
        while (NextChild()) {
            if (!Is(u"artifact")) {
                Skip();
                continue;
            }
            const std::optional<QStringView> code = Attribute(u"code");
            if (!code)
                return Fail(FormatMessage(QStringLiteral("у тега \"artifact\" нет атрибута \"code\"")));
            if (!ReadArtifact(Shared(*code), values))
                return false;
        }
        return !xml.hasError();
    }

    // The answers are gathered first, so that the record's lists are made
    // once, at their length.
    bool ReadArtifact(QString code, TValues& values)
    {
        answersRead.clear();
        int highest = 0;
        bool withVariants = false;
        while (NextChild()) {
            if (!Is(u"answer")) {
                Skip();
                continue;
            }
            // Both attributes are taken before the text is read, which
            // moves the parser on.
            std::optional<QStringView> numberText, variantText;
            {
                // A copy still held when the parser moves on would make it
                // build its list anew for the next tag.
                const QXmlStreamAttributes attributes = xml.attributes();
                for (const QXmlStreamAttribute& attribute : attributes) {
                    const QStringView attributeName = attribute.qualifiedName();
                    if (!numberText && SameName(attributeName, u"number"))
                        numberText = attribute.value();
                    else if (!variantText && SameName(attributeName, u"variant"))
                        variantText = attribute.value();
                }
            }
            if (!numberText)
                return Fail(FormatMessage(QStringLiteral("у тега \"answer\" нет атрибута \"number\"")));
            const std::optional<int> number = ToInteger(*numberText);
            if (!number || *number < 1 || *number > MaximumNumber)
                return Fail(
                    FormatMessage(QStringLiteral("неправильный номер вопроса: ") + Quoted(*numberText)));
            const std::optional<int> variant = variantText ? ToInteger(*variantText) : std::nullopt;
            QString answer;
            if (!ReadText(answer, u"answer"))
                return false;
            if (*number > highest) {
                const qsizetype added = *number - highest;
                if (slotsUsed + added > slotBudget)
                    return Fail(FormatMessage(
                        QStringLiteral("слишком много номеров вопросов для файла такого размера")));
                slotsUsed += added;
                highest = *number;
            }
            withVariants = withVariants || variant;
            answersRead.push_back({*number, std::move(answer), variant});
        }
        if (xml.hasError())
            return false;

        auto artifact = std::make_unique<TArtifact>(std::move(code), 0);
        artifact->Answers = QStringList(highest);
        // Most kinds have no variants: their records share one list of zeros.
        artifact->Variants = withVariants ? QList<int>(highest, 0) : Zeros(highest);
        for (TAnswerRead& read : answersRead) {
            artifact->Answers[read.Number - 1] = std::move(read.Text);
            if (read.Variant)
                artifact->Variants[read.Number - 1] = *read.Variant;
        }
        values.Artifacts.push_back(std::move(artifact));
        return true;
    }

    const QList<int>& Zeros(int count)
    {
        QList<int>& zeros = zeroLists[size_t(count)];
        if (zeros.size() != count)
            zeros = QList<int>(count, 0);
        return zeros;
    }

    QByteArray contents;
    TCodeUnits units;
    QBuffer source;
    QXmlStreamReader xml;
    int depth = 0;
    qsizetype slotBudget = 0;
    qsizetype slotsUsed = 0;
    QString failure;
    struct TAnswerRead
    {
        int Number;
        QString Text;
        std::optional<int> Variant;
    };
    std::vector<TAnswerRead> answersRead; // of the record being read
    std::vector<std::unique_ptr<TArtifact>> artifactsRead;
    std::array<QList<int>, MaximumNumber + 1> zeroLists;
    // The qualified name of the element last started.
    QStringView name;
    TSharedTexts sharedTexts;
    std::vector<std::unique_ptr<TPerson>> persons;
};

} // namespace

ReadResult Parse(const QByteArray& contents)
{
    if (contents.size() > MaximumFileSize) {
        ReadResult result;
        result.Error = TooLargeMessage;
        return result;
    }
    return TReader(LegacyEncodings::DecodedForParser(contents)).Run();
}

ReadResult Read(const QString& path)
{
    // Only a regular file: a pipe would block the opening and a device like
    // /dev/zero would never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential()) {
        ReadResult result;
        result.Error = XmlMessage;
        return result;
    }
    if (file.size() > MaximumFileSize) {
        ReadResult result;
        result.Error = TooLargeMessage;
        return result;
    }
    return Parse(file.readAll());
}

} // namespace AnswerFile

#include "AnswerFile.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

bool IsRussianLetter(QChar character)
{
    return (character >= u'А' && character <= u'я') || character == u'ё' || character == u'Ё';
}

QString KeepLettersAndDigits(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const bool latin = (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
        const bool digit = code >= u'0' && code <= u'9';
        if (IsRussianLetter(character) || latin || digit)
            kept.append(character);
    }
    return kept;
}

namespace AnswerFile {

const QStringList& Categories()
{
    // The third text starts with the Latin letter C (U+0043), as files carry it.
    static const QStringList categories{QStringLiteral("Высшая"), QStringLiteral("Первая"),
                                        QStringLiteral("\u0043оответствие занимаемой должности")};
    return categories;
}

namespace {

// ---------------------------------------------------------------- writing

enum class TEscape
{
    Text,
    Attribute
};

// Appends text as XML character data. Whatever is written must come back
// unchanged from any conforming reader: a literal CR would turn into LF, and
// literal TAB, LF and CR in an attribute value into blanks, so those go as
// character references; LF does so in texts too, which keeps every element
// on its one line. Characters XML 1.0 cannot carry at all are left out, so
// the file always stays well-formed.
void AppendEscaped(QString& out, const QString& text, TEscape escape)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code)) {
            if (i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                out.append(text.at(i));
                out.append(text.at(++i));
            }
            continue; // a lone high surrogate
        }
        if (QChar::isLowSurrogate(code) || code == 0xFFFE || code == 0xFFFF)
            continue;
        switch (code) {
        case u'&':
            out.append(u"&amp;");
            break;
        case u'<':
            out.append(u"&lt;");
            break;
        case u'>':
            out.append(u"&gt;");
            break;
        case u'"':
            out.append(escape == TEscape::Attribute ? u"&quot;" : u"\"");
            break;
        case u'\r':
            out.append(u"&#13;");
            break;
        case u'\n':
            out.append(u"&#10;");
            break;
        case u'\t':
            out.append(escape == TEscape::Attribute ? u"&#9;" : u"\t");
            break;
        default:
            if (code >= 0x20)
                out.append(QChar(code));
            break;
        }
    }
}

QString Escaped(const QString& text, TEscape escape)
{
    QString out;
    out.reserve(text.size());
    AppendEscaped(out, text, escape);
    return out;
}

// Builds the lines of the file; lines are joined with CR LF, with none
// before the first line and none after the last.
class TDocumentBuilder
{
public:
    void StartTag(int level, QStringView name, const QString& attributes = QString())
    {
        BeginLine(level);
        text.append(u'<').append(name).append(attributes).append(u'>');
    }
    void EndTag(int level, QStringView name)
    {
        BeginLine(level);
        text.append(u"</").append(name).append(u'>');
    }
    // An element with text on one line; without text it is an empty element.
    void TextElement(int level, QStringView name, const QString& escapedText,
                     const QString& attributes = QString())
    {
        BeginLine(level);
        text.append(u'<').append(name).append(attributes);
        if (escapedText.isEmpty())
            text.append(u"/>");
        else
            text.append(u'>').append(escapedText).append(u"</").append(name).append(u'>');
    }
    void EmptyElement(int level, QStringView name, const QString& attributes = QString())
    {
        TextElement(level, name, QString(), attributes);
    }

    static QString Attribute(QStringView name, const QString& escapedValue)
    {
        return QString(u' ') + name.toString() + QStringLiteral("=\"") + escapedValue + u'"';
    }

    QByteArray Bytes() const { return text.toUtf8(); }

private:
    void BeginLine(int level)
    {
        if (!text.isEmpty())
            text.append(u"\r\n");
        text.append(QString(level, u'\t'));
    }

    QString text;
};

void AppendArtifact(TDocumentBuilder& document, const TArtifact& artifact)
{
    const QString code = TDocumentBuilder::Attribute(u"code", Escaped(artifact.Code, TEscape::Attribute));
    // An answer that nothing of is left to write counts as unanswered.
    std::vector<std::pair<qsizetype, QString>> answers;
    for (qsizetype i = 0; i < artifact.Answers.size(); ++i) {
        if (QString escaped = Escaped(artifact.Answers.at(i), TEscape::Text); !escaped.isEmpty())
            answers.emplace_back(i, std::move(escaped));
    }
    if (answers.empty()) {
        document.EmptyElement(3, u"artifact", code);
        return;
    }
    document.StartTag(3, u"artifact", code);
    for (const auto& [i, answer] : answers) {
        QString attributes = TDocumentBuilder::Attribute(u"number", QString::number(i + 1));
        const int variant = artifact.Variants.value(i);
        if (variant > 0)
            attributes += TDocumentBuilder::Attribute(u"variant", QString::number(variant));
        document.TextElement(4, u"answer", answer, attributes);
    }
    document.EndTag(3, u"artifact");
}

} // namespace

QByteArray Contents(const TPersonalData& data, const TPerson& person)
{
    TDocumentBuilder document;
    document.StartTag(0, u"persons");
    document.StartTag(1, u"person");
    document.StartTag(2, u"name");
    document.TextElement(3, u"first", KeepLettersAndDigits(data.FirstName));
    document.TextElement(3, u"last", KeepLettersAndDigits(data.LastName));
    document.TextElement(3, u"patronymic", KeepLettersAndDigits(data.Patronymic));
    document.EndTag(2, u"name");
    document.TextElement(2, u"position",
                         person.Position ? Escaped(person.Position->Name, TEscape::Text) : QString());
    const QString code =
        data.OrganizationCode.isEmpty()
            ? QString()
            : TDocumentBuilder::Attribute(u"code", Escaped(data.OrganizationCode, TEscape::Attribute));
    document.TextElement(2, u"organization", KeepLettersAndDigits(data.Organization), code);
    document.TextElement(2, u"category", Escaped(data.Category, TEscape::Text));
    if (person.Artifacts.empty()) {
        document.EmptyElement(2, u"artifacts");
    } else {
        document.StartTag(2, u"artifacts");
        for (const auto& artifact : person.Artifacts)
            AppendArtifact(document, *artifact);
        document.EndTag(2, u"artifacts");
    }
    document.EndTag(1, u"person");
    document.EndTag(0, u"persons");
    return document.Bytes();
}

namespace {

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the rename that put the file in place durable. Where the file
// system cannot sync a folder at all there is nothing more to do.
std::optional<QString> SyncFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM ? std::nullopt : std::optional<QString>(SystemError(errno));
    std::optional<QString> failure;
    if (::fsync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        failure = SystemError(errno);
    ::close(descriptor);
    return failure;
}

// QSaveFile gives its temporary file a name only at the end, as the target's
// name, a full stop and six random letters, and renames it over the target
// at once; a write killed between the two (or where the file system cannot
// keep a file without a name, at any moment) leaves that file behind. Such
// leftovers of earlier writes are removed before the next write of the
// same file, so they never pile up.
void RemoveLeftTemporaryFiles(const QString& path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const bool letters = std::all_of(name.cend() - 6, name.cend(), [](QChar character) {
            const char16_t code = character.unicode();
            return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
        });
        if (letters)
            QFile::remove(entries.filePath());
    }
}

} // namespace

WriteResult Write(const QString& path, const TPersonalData& data, const TPerson& person)
{
    const QByteArray contents = Contents(data, person);
    auto failure = [&path](const QString& what, const QString& why) {
        return WriteResult::Failure(
            QStringLiteral("%1 \"%2\": %3").arg(what, QDir::toNativeSeparators(path), why));
    };

    // The new contents go to a temporary file beside the target, which is
    // renamed over it only once complete: an earlier file is never lost.
    const QString canonicalTarget = QFileInfo(path).canonicalFilePath();
    RemoveLeftTemporaryFiles(canonicalTarget.isEmpty() ? path : canonicalTarget);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(QStringLiteral("Не удалось создать файл"), file.errorString());
    if (file.write(contents) != contents.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failure(QStringLiteral("Не удалось записать файл"), why);
    }
    // commit() would sync too, but it ignores a failed sync.
    if (::fsync(file.handle()) != 0) {
        const QString why = SystemError(errno);
        file.cancelWriting();
        return failure(QStringLiteral("Не удалось записать файл на диск"), why);
    }
    errno = 0;
    if (!file.commit()) {
        // The rename's own reason says more than QSaveFile's message.
        const int error = errno;
        QString why = file.errorString();
        if (error != 0)
            why += QStringLiteral(" (%1)").arg(SystemError(error));
        return failure(QStringLiteral("Не удалось заменить файл"), why);
    }

    QFileInfo written(path);
    const QString canonical = written.canonicalFilePath();
    const QString folder = canonical.isEmpty() ? written.absolutePath() : QFileInfo(canonical).absolutePath();
    if (const auto why = SyncFolder(folder))
        return failure(QStringLiteral("Файл записан, но не удалось сохранить на диск папку файла"), *why);
    return WriteResult::Success();
}

namespace {

// ---------------------------------------------------------------- reading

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

// Limits that keep any file, however hostile, cheap to read. Answer files
// are five levels deep and have at most two attributes on an element.
constexpr int MaximumDepth = 256;
constexpr int MaximumAttributes = 100;
constexpr int MaximumEntityDeclarations = 1024;
constexpr int MaximumNumber = 255;
// Far beyond any real file (ten thousand persons take some 16 MB); what is
// read is held several times over, so a file of gigabytes would take all
// the memory there is before it could be refused.
constexpr qint64 MaximumFileSize = qint64(64) << 20;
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

// The raw bytes read as code units of the width their encoding uses, so the
// markup can be looked at before the parser sees it whatever the encoding.
class TCodeUnits
{
public:
    explicit TCodeUnits(const QByteArray& bytes) : bytes(bytes)
    {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        const qsizetype size = bytes.size();
        auto starts = [&](std::initializer_list<unsigned char> prefix) {
            return size >= qsizetype(prefix.size()) && std::equal(prefix.begin(), prefix.end(), data);
        };
        if (starts({0x00, 0x00, 0xFE, 0xFF}) || starts({0x00, 0x00, 0x00, 0x3C}))
            width = 4, bigEndian = true;
        else if (starts({0xFF, 0xFE, 0x00, 0x00}) || starts({0x3C, 0x00, 0x00, 0x00}))
            width = 4;
        else if (starts({0xFE, 0xFF}) || starts({0x00, 0x3C}))
            width = 2, bigEndian = true;
        else if (starts({0xFF, 0xFE}) || starts({0x3C, 0x00}))
            width = 2;
        count = size / width;
    }

    qsizetype Count() const { return count; }

    // The unit at index, or 0 past the end.
    char32_t At(qsizetype index) const
    {
        if (index >= count)
            return 0;
        if (width == 1)
            return char32_t(static_cast<unsigned char>(bytes.constData()[index]));
        const auto* unit = reinterpret_cast<const unsigned char*>(bytes.constData()) + index * width;
        char32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= char32_t(unit[bigEndian ? width - 1 - i : i]) << (8 * i);
        return value;
    }

    bool Matches(qsizetype index, const char* ascii) const
    {
        for (; *ascii; ++ascii, ++index) {
            if (At(index) != char32_t(*ascii))
                return false;
        }
        return true;
    }

    qsizetype Find(char32_t unit, qsizetype from) const
    {
        if (width == 1 && from < count) {
            const void* found = std::memchr(bytes.constData() + from, int(unit), size_t(count - from));
            return found ? static_cast<const char*>(found) - bytes.constData() : count;
        }
        while (from < count && At(from) != unit)
            ++from;
        return from;
    }

    qsizetype FindAfter(const char* ascii, qsizetype from) const
    {
        const qsizetype length = qsizetype(std::strlen(ascii));
        for (from = Find(char32_t(*ascii), from); from < count; from = Find(char32_t(*ascii), from + 1)) {
            if (Matches(from, ascii))
                return from + length;
        }
        return count;
    }

    qsizetype CountOf(char32_t unit) const
    {
        if (width == 1)
            return qsizetype(std::count(bytes.cbegin(), bytes.cend(), char(unit)));
        qsizetype found = 0;
        for (qsizetype i = 0; i < count; ++i)
            found += At(i) == unit;
        return found;
    }

private:
    const QByteArray& bytes;
    int width = 1;
    bool bigEndian = false;
    qsizetype count = 0;
};

// The parser checks a start tag's attributes for duplicates pair by pair, so
// a tag with a hundred thousand attributes would take minutes, and it keeps
// half a kilobyte for every entity declared. Answer files have neither
// anywhere near the limits, so such a file is refused before it is parsed.
bool ExceedsParserLimits(const TCodeUnits& units)
{
    int entityDeclarations = 0;
    qsizetype i = units.Find(u'<', 0);
    while (i < units.Count()) {
        if (units.Matches(i, "<!--")) {
            i = units.FindAfter("-->", i + 4);
        } else if (units.Matches(i, "<![CDATA[")) {
            i = units.FindAfter("]]>", i + 9);
        } else if (units.Matches(i, "<?")) {
            i = units.FindAfter("?>", i + 2);
        } else if (units.Matches(i, "<!ENTITY")) {
            if (++entityDeclarations > MaximumEntityDeclarations)
                return true;
            i += 8;
        } else if (units.Matches(i, "<!") || units.Matches(i, "</")) {
            i += 2;
        } else {
            // A start tag: its attributes are the '=' outside quoted values
            // up to the closing '>' (a '<' cannot occur inside a tag).
            int attributes = 0;
            char32_t quote = 0;
            for (++i; i < units.Count(); ++i) {
                const char32_t unit = units.At(i);
                if (quote) {
                    if (unit == quote)
                        quote = 0;
                } else if (unit == u'"' || unit == u'\'') {
                    quote = unit;
                } else if (unit == u'=') {
                    if (++attributes > MaximumAttributes)
                        return true;
                } else if (unit == u'>' || unit == u'<') {
                    break;
                }
            }
        }
        i = units.Find(u'<', i);
    }
    return false;
}

// Reads the document in one pass. A content check that fails is kept as the
// message, and the rest of the document is still parsed to its end, so that
// a file that is not well-formed always gives the XML message.
class TReader
{
public:
    explicit TReader(const QByteArray& contents)
        : contents(contents), units(this->contents), source(&this->contents)
    {
        // Through a device the parser decodes a few kilobytes at a time; given
        // the bytes it would decode the whole file into one string first.
        source.open(QIODevice::ReadOnly);
        xml.setDevice(&source);
        // Names are matched as written, prefix included.
        xml.setNamespaceProcessing(false);
        // Every answer slot costs memory; a file may ask for a few for each
        // of its bytes, plus a generous allowance for real files with gaps.
        slotBudget = 65536 + contents.size() / 8;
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

    // Each entity reference may expand to up to entityExpansionLimit
    // characters, so a megabyte of references to one long entity would
    // expand to gigabytes. The references there can be are bounded by the
    // ampersands in the file.
    void CheckEntityExpansion()
    {
        const QXmlStreamEntityDeclarations declarations = xml.entityDeclarations();
        qint64 longest = 0;
        bool nested = false;
        for (const auto& declaration : declarations) {
            longest = std::max<qint64>(longest, declaration.value().size());
            nested = nested || declaration.value().contains(u'&');
        }
        if (nested) {
            QHash<QStringView, qsizetype> indexes;
            indexes.reserve(declarations.size());
            for (qsizetype i = 0; i < declarations.size(); ++i)
                indexes.insert(declarations.at(i).name(), i);
            std::vector<qint64> lengths(declarations.size(), -1);
            for (qsizetype i = 0; i < declarations.size(); ++i)
                longest = std::max(longest, ExpandedLength(i, declarations, indexes, lengths));
        }
        const qint64 limit = xml.entityExpansionLimit();
        const qint64 references = units.CountOf(u'&');
        const qint64 budget = 262144 + 2 * qint64(contents.size());
        if (references * std::min(longest, limit) > budget)
            xml.raiseError(QStringLiteral("Entity expansion too large"));
    }

    static qint64 ExpandedLength(qsizetype index, const QXmlStreamEntityDeclarations& declarations,
                                 const QHash<QStringView, qsizetype>& indexes, std::vector<qint64>& lengths)
    {
        // The recursion goes no deeper than the number of declarations, which
        // is limited before parsing.
        if (lengths[index] >= 0)
            return lengths[index];
        lengths[index] = 0; // a reference cycle counts as nothing; the parser refuses it
        const QStringView text = declarations.at(index).value();
        qint64 length = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype end = text.at(i) == u'&' ? text.indexOf(u';', i) : -1;
            const auto named = end < 0 ? indexes.cend() : indexes.constFind(text.mid(i + 1, end - i - 1));
            if (named == indexes.cend()) {
                ++length;
                continue;
            }
            length += std::max<qint64>(1, ExpandedLength(*named, declarations, indexes, lengths));
            length = std::min<qint64>(length, qint64(1) << 40);
            i = end;
        }
        lengths[index] = length;
        return length;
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

    // The text of an element that holds text only; comments and processing
    // instructions in it are passed over.
    bool ReadText(QString& text)
    {
        const QString name = xml.qualifiedName().toString();
        QString read;
        for (;;) {
            const auto token = Next();
            if (token == QXmlStreamReader::Invalid)
                return false;
            if (token == QXmlStreamReader::Characters)
                read += xml.text();
            else if (token == QXmlStreamReader::StartElement)
                return Fail(
                    FormatMessage(QStringLiteral("тег %1 содержит вложенные теги").arg(Quoted(name))));
            else if (token == QXmlStreamReader::EndElement)
                break;
        }
        if (read.isEmpty())
            return Fail(FormatMessage(QStringLiteral("пустой тег %1").arg(Quoted(name))));
        text = std::move(read);
        return true;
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

    bool Is(QStringView name) const { return xml.qualifiedName() == name; }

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
        for (auto& artifact : values.Artifacts)
            person->AddArtifact(std::move(artifact));
        persons.push_back(std::move(person));
        return true;
    }

    bool ReadName(TValues& values)
    {
        while (NextChild()) {
            QString* target = Is(u"first")        ? &values.FirstName
                              : Is(u"last")       ? &values.LastName
                              : Is(u"patronymic") ? &values.Patronymic
                                                  : nullptr;
            if (!target)
                Skip();
            else if (!ReadText(*target))
                return false;
        }
        return !xml.hasError();
    }

    bool ReadPosition(TValues& values)
    {
        if (!ReadText(values.Position))
            return false;
        if (!FindPosition(values.Position))
            return Fail(FormatMessage(QStringLiteral("неизвестная должность ") + Quoted(values.Position)));
        return true;
    }

    bool ReadOrganization(TValues& values)
    {
        if (const auto attributes = xml.attributes(); attributes.hasAttribute(QLatin1String("code")))
            values.OrganizationCode = attributes.value(QLatin1String("code")).toString();
        return ReadText(values.Organization);
    }

    bool ReadCategory(TValues& values)
    {
        if (!ReadText(values.Category))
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
            const auto attributes = xml.attributes();
            if (!attributes.hasAttribute(QLatin1String("code")))
                return Fail(FormatMessage(QStringLiteral("у тега \"artifact\" нет атрибута \"code\"")));
            values.Artifacts.push_back(
                std::make_unique<TArtifact>(attributes.value(QLatin1String("code")).toString(), 0));
            if (!ReadArtifact(*values.Artifacts.back()))
                return false;
        }
        return !xml.hasError();
    }

    bool ReadArtifact(TArtifact& artifact)
    {
        while (NextChild()) {
            if (!Is(u"answer")) {
                Skip();
                continue;
            }
            const auto attributes = xml.attributes();
            if (!attributes.hasAttribute(QLatin1String("number")))
                return Fail(FormatMessage(QStringLiteral("у тега \"answer\" нет атрибута \"number\"")));
            const QStringView numberText = attributes.value(QLatin1String("number"));
            const std::optional<int> number = ToInteger(numberText);
            if (!number || *number < 1 || *number > MaximumNumber)
                return Fail(
                    FormatMessage(QStringLiteral("неправильный номер вопроса: ") + Quoted(numberText)));
            QString answer;
            if (!ReadText(answer))
                return false;
            if (artifact.Answers.size() < *number) {
                const qsizetype added = *number - artifact.Answers.size();
                if (slotsUsed + added > slotBudget)
                    return Fail(FormatMessage(
                        QStringLiteral("слишком много номеров вопросов для файла такого размера")));
                slotsUsed += added;
                artifact.Answers.resize(*number);
                artifact.Variants.resize(*number, 0);
            }
            artifact.Answers[*number - 1] = std::move(answer);
            if (const std::optional<int> variant = ToInteger(attributes.value(QLatin1String("variant"))))
                artifact.Variants[*number - 1] = *variant;
        }
        return !xml.hasError();
    }

    QByteArray contents;
    TCodeUnits units;
    QBuffer source;
    QXmlStreamReader xml;
    int depth = 0;
    qsizetype slotBudget = 0;
    qsizetype slotsUsed = 0;
    QString failure;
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
    return TReader(contents).Run();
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

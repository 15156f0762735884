#include "ReaderLimits.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace ReaderLimits {

qsizetype AnswerSlotBudget(qsizetype fileSize)
{
    return AnswerSlotAllowance + fileSize / FileBytesPerAnswerSlot;
}

TCodeUnits::TCodeUnits(const QByteArray& source) : bytes(source)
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

char32_t TCodeUnits::At(qsizetype index) const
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

bool TCodeUnits::Matches(qsizetype index, const char* ascii) const
{
    for (; *ascii; ++ascii, ++index) {
        if (At(index) != char32_t(*ascii))
            return false;
    }
    return true;
}

qsizetype TCodeUnits::Find(char32_t unit, qsizetype from) const
{
    if (width == 1 && from < count) {
        const void* found = std::memchr(bytes.constData() + from, int(unit), size_t(count - from));
        return found ? static_cast<const char*>(found) - bytes.constData() : count;
    }
    while (from < count && At(from) != unit)
        ++from;
    return from;
}

qsizetype TCodeUnits::FindAfter(const char* ascii, qsizetype from) const
{
    const qsizetype length = qsizetype(std::strlen(ascii));
    for (from = Find(char32_t(*ascii), from); from < count; from = Find(char32_t(*ascii), from + 1)) {
        if (Matches(from, ascii))
            return from + length;
    }
    return count;
}

qsizetype TCodeUnits::FindInTag(qsizetype from) const
{
    for (; from < count; ++from) {
        const char32_t unit = At(from);
        if (unit == u'"' || unit == u'\'' || unit == u'=' || unit == u'>' || unit == u'<')
            break;
    }
    return from;
}

qsizetype TCodeUnits::CountOf(char32_t unit) const
{
    if (width == 1)
        return qsizetype(std::count(bytes.cbegin(), bytes.cend(), char(unit)));
    qsizetype found = 0;
    for (qsizetype i = 0; i < count; ++i)
        found += At(i) == unit;
    return found;
}

namespace {

// The bytes of a narrow encoding, looked at directly: the same questions as
// TCodeUnits answers, inline, for the scan that every file goes through.
class TNarrowUnits
{
public:
    explicit TNarrowUnits(const QByteArray& bytes) : data(bytes.constData()), count(bytes.size()) {}

    qsizetype Count() const { return count; }
    char32_t At(qsizetype index) const
    {
        return index < count ? char32_t(static_cast<unsigned char>(data[index])) : 0;
    }
    bool Matches(qsizetype index, const char* ascii) const
    {
        const size_t length = std::strlen(ascii);
        return index + qsizetype(length) <= count && std::memcmp(data + index, ascii, length) == 0;
    }
    qsizetype Find(char32_t unit, qsizetype from) const
    {
        if (from >= count)
            return count;
        const void* found = std::memchr(data + from, int(unit), size_t(count - from));
        return found ? static_cast<const char*>(found) - data : count;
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
    // Tags are most of an answer file's bytes; one table look-up a byte
    // passes over the rest of a tag.
    qsizetype FindInTag(qsizetype from) const
    {
        static constexpr auto marks = [] {
            std::array<bool, 256> table{};
            for (const unsigned char mark : {'"', '\'', '=', '>', '<'})
                table[mark] = true;
            return table;
        }();
        while (from < count && !marks[static_cast<unsigned char>(data[from])])
            ++from;
        return from;
    }
    qsizetype FindQuote(char32_t quote, qsizetype from) const
    {
        // Attribute values are short: a plain loop beats a call to memchr.
        while (from < count && static_cast<unsigned char>(data[from]) != quote)
            ++from;
        return from;
    }

private:
    const char* data;
    qsizetype count;
};

template <typename Units> bool ExceedsParserLimitsOf(const Units& units)
{
    int entityDeclarations = 0;
    qsizetype i = units.Find(u'<', 0);
    while (i < units.Count()) {
        const char32_t second = units.At(i + 1);
        if (second != u'!' && second != u'?' && second != u'/') {
            // A start tag: its attributes are the '=' outside quoted values
            // up to the closing '>' (a '<' cannot occur inside a tag).
            int attributes = 0;
            for (i = units.FindInTag(i + 1); i < units.Count(); i = units.FindInTag(i + 1)) {
                const char32_t unit = units.At(i);
                if (unit == u'"' || unit == u'\'') {
                    i = units.FindQuote(unit, i + 1);
                    if (i == units.Count())
                        break;
                } else if (unit == u'=') {
                    if (++attributes > MaximumAttributes)
                        return true;
                } else {
                    break; // '>' or '<'
                }
            }
        } else if (units.Matches(i, "<!--")) {
            i = units.FindAfter("-->", i + 4);
        } else if (units.Matches(i, "<![CDATA[")) {
            i = units.FindAfter("]]>", i + 9);
        } else if (units.Matches(i, "<?")) {
            i = units.FindAfter("?>", i + 2);
        } else if (units.Matches(i, "<!ENTITY")) {
            if (++entityDeclarations > MaximumEntityDeclarations)
                return true;
            i += 8;
        } else {
            i += 2; // "<!" or "</"
        }
        i = units.Find(u'<', i);
    }
    return false;
}

} // namespace

namespace {

// A first look at a narrow file that never says less than the full scan
// below: every '=' up to the next '<' counts, and every "<!ENTITY", in
// comments and values too. A tag of a well-formed file holds no '<', so
// its attributes are among the '=' before the next one; in a file that is
// not well-formed the parser stops at that '<' with the attributes before
// it. Real files pass at the cost of finding each '<'; a file that does not
// gets the full scan.
bool MayExceedParserLimits(const QByteArray& bytes)
{
    const char* const end = bytes.constData() + bytes.size();
    int entityDeclarations = 0;
    const char* from = static_cast<const char*>(std::memchr(bytes.constData(), '<', size_t(bytes.size())));
    while (from) {
        const char* next = static_cast<const char*>(std::memchr(from + 1, '<', size_t(end - from - 1)));
        const char* spanEnd = next ? next : end;
        // A span no longer than the limit cannot hold more '=' than it.
        if (spanEnd - from > MaximumAttributes && std::count(from, spanEnd, '=') > MaximumAttributes)
            return true;
        if (spanEnd - from >= 8 && std::memcmp(from, "<!ENTITY", 8) == 0 &&
            ++entityDeclarations > MaximumEntityDeclarations)
            return true;
        from = next;
    }
    return false;
}

} // namespace

bool ExceedsParserLimits(const TCodeUnits& units)
{
    if (units.IsNarrow())
        return MayExceedParserLimits(units.Bytes()) && ExceedsParserLimitsOf(TNarrowUnits(units.Bytes()));
    return ExceedsParserLimitsOf(units);
}

namespace {

qint64 ExpandedLength(qsizetype index, const QXmlStreamEntityDeclarations& declarations,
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
        length = std::min(length, ExpandedLengthCap);
        i = end;
    }
    lengths[index] = length;
    return length;
}

} // namespace

bool EntityExpansionTooLarge(const QXmlStreamEntityDeclarations& declarations, const TCodeUnits& units,
                             qint64 expansionLimit, qsizetype fileSize)
{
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
    const qint64 references = units.CountOf(u'&');
    const qint64 budget = EntityExpansionAllowance + EntityExpansionPerFileByte * qint64(fileSize);
    return references * std::min(longest, expansionLimit) > budget;
}

} // namespace ReaderLimits

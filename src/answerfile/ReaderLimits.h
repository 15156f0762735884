#pragma once

#include <QByteArray>
#include <QXmlStreamEntityDeclarations>

// Limits that keep any file, however hostile, cheap to read. Answer files
// are five levels deep and have at most two attributes on an element; the
// parser itself would take minutes or gigabytes on files far from those.
namespace ReaderLimits {

constexpr int MaximumDepth = 256;
constexpr int MaximumAttributes = 100;
constexpr int MaximumEntityDeclarations = 1024;
// The highest item number an answer may carry.
constexpr int MaximumNumber = 255;
// Far beyond any real file (ten thousand persons take some 16 MB); what is
// read is held several times over, so a file of gigabytes would take all
// the memory there is before it could be refused.
constexpr qint64 MaximumFileSize = qint64(64) << 20;

// Every answer slot costs memory; a file may ask for one for every
// FileBytesPerAnswerSlot of its bytes, plus a generous allowance for real
// files with gaps.
constexpr qsizetype AnswerSlotAllowance = 65536;
constexpr qsizetype FileBytesPerAnswerSlot = 8;
qsizetype AnswerSlotBudget(qsizetype fileSize);

// The characters that entity references may add to a file: an allowance,
// plus so many for each byte of the file.
constexpr qint64 EntityExpansionAllowance = 262144;
constexpr qint64 EntityExpansionPerFileByte = 2;
// Where the reckoning of one entity's expanded length stops: far beyond any
// budget above, far below an overflow.
constexpr qint64 ExpandedLengthCap = qint64(1) << 40;

// The raw bytes read as code units of the width their encoding uses, so the
// markup can be looked at before the parser sees it whatever the encoding.
class TCodeUnits
{
public:
    explicit TCodeUnits(const QByteArray& bytes);

    qsizetype Count() const { return count; }
    // The unit at index, or 0 past the end.
    char32_t At(qsizetype index) const;
    bool Matches(qsizetype index, const char* ascii) const;
    qsizetype Find(char32_t unit, qsizetype from) const;
    qsizetype FindAfter(const char* ascii, qsizetype from) const;
    // The next of the units that matter inside a tag: a quote, '=', '>' or '<'.
    qsizetype FindInTag(qsizetype from) const;
    qsizetype FindQuote(char32_t quote, qsizetype from) const { return Find(quote, from); }
    qsizetype CountOf(char32_t unit) const;
    // One byte a unit (UTF-8 and the other ASCII-based encodings): the
    // bytes can then be looked at as they are.
    bool IsNarrow() const { return width == 1; }
    const QByteArray& Bytes() const { return bytes; }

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
bool ExceedsParserLimits(const TCodeUnits& units);

// Each entity reference may expand to up to expansionLimit characters, so a
// megabyte of references to one long entity would expand to gigabytes. The
// references there can be are bounded by the ampersands in the file.
bool EntityExpansionTooLarge(const QXmlStreamEntityDeclarations& declarations, const TCodeUnits& units,
                             qint64 expansionLimit, qsizetype fileSize);

} // namespace ReaderLimits

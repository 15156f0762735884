/*
 * Turns UTF-8 JSON text into a tree of TJsonValue by recursive descent. Read sets up the cursor
 * and starts ReadValue, which picks a reader by the first byte; objects and arrays call ReadValue
 * again for their contents. The readers share Bytes, Size and Position: each starts on the first
 * byte of its value and, on success, leaves Position just behind it. A failure stores the offset
 * through Fail and passes false straight up, which ends the parse. Read must size Scratch first,
 * because ReadString writes into it without checking for room.
 */
#include "JsonReader.h"

namespace {

// Deeper nesting than any bank needs is refused rather than risking the stack.
constexpr int MaximumDepth = 64;

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

const TJsonValue* TJsonValue::Member(QStringView name) const
{
    // Searches backwards, so that a repeated name yields its latest value: for {"a":1,"a":2} the
    // second one. The pointer leads into Members and holds only while that vector is unchanged.
    for (auto member = Members.rbegin(); member != Members.rend(); ++member) {
        if (member->first == name)
            return &member->second;
    }
    return nullptr;
}

bool TJsonReader::Read(QByteArrayView text, TJsonValue& document)
{
    Bytes = reinterpret_cast<const unsigned char*>(text.data());
    Size = text.size();
    Position = 0;
    Error = -1;
    // The readers append to Members and Elements, so anything left from an earlier parse has to go
    // first. After a failure document holds the part read so far.
    document = TJsonValue();
    if (text.startsWith("\xEF\xBB\xBF"))
        Position = 3;
    // No string of the text has more UTF-16 units than the text has bytes.
    if (Scratch.size() < static_cast<size_t>(Size))
        Scratch.resize(Size);
    SkipBlanks();
    if (!ReadValue(document, 0))
        return false;
    SkipBlanks();
    if (!AtEnd())
        return Fail();
    return true;
}

bool TJsonReader::Fail()
{
    Error = Position;
    return false;
}

void TJsonReader::SkipBlanks()
{
    while (!AtEnd()) {
        const unsigned char c = Current();
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return;
        ++Position;
    }
}

bool TJsonReader::ReadValue(TJsonValue& value, int depth)
{
    if (AtEnd())
        return Fail();
    switch (Current()) {
    case '{':
        // Only objects and arrays add to the depth. The outermost one has depth 1, so 64 levels
        // pass and the 65th is refused at its opening bracket.
        return ReadObject(value, depth + 1);
    case '[':
        return ReadArray(value, depth + 1);
    case '"':
        value.Type = TJsonValue::Kind::String;
        return ReadString(value.Text);
    case 't':
        value.Type = TJsonValue::Kind::Boolean;
        return ReadWord("true");
    case 'f':
        value.Type = TJsonValue::Kind::Boolean;
        return ReadWord("false");
    case 'n':
        value.Type = TJsonValue::Kind::Null;
        return ReadWord("null");
    default:
        // Whatever is left must be a number; ReadNumber fails on the same byte if it is neither a
        // minus sign nor a digit. The digits are checked but not stored.
        value.Type = TJsonValue::Kind::Number;
        return ReadNumber();
    }
}

bool TJsonReader::ReadObject(TJsonValue& value, int depth)
{
    if (depth > MaximumDepth)
        return Fail();
    value.Type = TJsonValue::Kind::Object;
    ++Position; // {
    SkipBlanks();
    if (!AtEnd() && Current() == '}') {
        ++Position;
        return true;
    }
    while (true) {
        // Also reached after a comma, so {"a":1,} fails here at the brace.
        if (AtEnd() || Current() != '"')
            return Fail();
        QString name;
        if (!ReadString(name))
            return false;
        SkipBlanks();
        if (AtEnd() || Current() != ':')
            return Fail();
        ++Position;
        SkipBlanks();
        // The member is added before its value is read, so that the value is built in place. The
        // reference from back() holds throughout, since nested calls grow the lists of the new
        // value and not this one.
        value.Members.emplace_back(std::move(name), TJsonValue());
        if (!ReadValue(value.Members.back().second, depth))
            return false;
        SkipBlanks();
        if (AtEnd())
            return Fail();
        if (Current() == '}') {
            ++Position;
            return true;
        }
        if (Current() != ',')
            return Fail();
        ++Position;
        SkipBlanks();
    }
}

bool TJsonReader::ReadArray(TJsonValue& value, int depth)
{
    if (depth > MaximumDepth)
        return Fail();
    value.Type = TJsonValue::Kind::Array;
    ++Position; // [
    SkipBlanks();
    if (!AtEnd() && Current() == ']') {
        ++Position;
        return true;
    }
    while (true) {
        value.Elements.emplace_back();
        if (!ReadValue(value.Elements.back(), depth))
            return false;
        SkipBlanks();
        if (AtEnd())
            return Fail();
        if (Current() == ']') {
            ++Position;
            return true;
        }
        if (Current() != ',')
            return Fail();
        ++Position;
        SkipBlanks();
    }
}

// Decodes the string up to its closing quote into the scratch buffer, then
// copies it out in one piece. Works on local pointers: this loop is where
// start-up spends most of its time reading the banks.
bool TJsonReader::ReadString(QString& text)
{
    const unsigned char* at = Bytes + Position + 1; // after the opening quote
    const unsigned char* const end = Bytes + Size;
    char16_t* const start = Scratch.data();
    char16_t* out = start;
    const auto fail = [this, &at] {
        Position = at - Bytes;
        return Fail();
    };

    while (at < end) {
        const unsigned char lead = *at;
        if (lead >= 0x20 && lead < 0x80 && lead != '"' && lead != '\\') {
            *out++ = lead;
            ++at;
            continue;
        }
        const qsizetype left = end - at;
        // A multi-byte UTF-8 sequence; overlong forms, surrogates and
        // values beyond U+10FFFF are not UTF-8.
        if (lead >= 0xC2 && lead <= 0xDF) {
            // The length is tested first, so that at[1] is not read past the end. Example in
            // hexadecimal: D0 AF gives (10 << 6) | 2F = 042F, the letter Я.
            if (left < 2 || !IsContinuation(at[1]))
                return fail();
            *out++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (at[1] & 0x3F));
            at += 2;
            continue;
        }
        if (lead == '"') {
            Position = at + 1 - Bytes;
            text = QString(reinterpret_cast<const QChar*>(start), out - start);
            return true;
        }
        if (lead == '\\') {
            if (left < 2)
                return fail();
            switch (at[1]) {
            case '"':
            case '\\':
            case '/':
                *out++ = at[1];
                break;
            case 'b':
                *out++ = u'\b';
                break;
            case 'f':
                *out++ = u'\f';
                break;
            case 'n':
                *out++ = u'\n';
                break;
            case 'r':
                *out++ = u'\r';
                break;
            case 't':
                *out++ = u'\t';
                break;
            case 'u': {
                char16_t unit = 0;
                for (int i = 2; i < 6; ++i) {
                    const int digit = i < left ? HexValue(at[i]) : -1;
                    if (digit < 0) {
                        at += i;
                        return fail();
                    }
                    unit = static_cast<char16_t>(unit * 16 + digit);
                }
                *out++ = unit;
                // Four for the digits; the step after the switch adds two for the backslash and
                // the u.
                at += 4;
                break;
            }
            default:
                ++at;
                return fail();
            }
            at += 2;
            continue;
        }
        if (lead >= 0xE0 && lead <= 0xEF) {
            if (left < 3 || !IsContinuation(at[1]) || !IsContinuation(at[2]))
                return fail();
            const char32_t c = ((lead & 0x0F) << 12) | ((at[1] & 0x3F) << 6) | (at[2] & 0x3F);
            // E0 82 AF would give AF, which fits in two bytes, and ED A0 80 gives D800, a
            // surrogate; both are refused.
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                return fail();
            *out++ = static_cast<char16_t>(c);
            at += 3;
            continue;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            if (left < 4 || !IsContinuation(at[1]) || !IsContinuation(at[2]) || !IsContinuation(at[3]))
                return fail();
            const char32_t c =
                ((lead & 0x07) << 18) | ((at[1] & 0x3F) << 12) | ((at[2] & 0x3F) << 6) | (at[3] & 0x3F);
            // The range is tested before the split into two units, which works only for 10000 to
            // 10FFFF. Example: F0 9F 98 80 gives 1F600, whose halves are D7C0 + 7D = D83D and DC00
            // | 200 = DE00.
            if (c < 0x10000 || c > 0x10FFFF)
                return fail();
            *out++ = static_cast<char16_t>(0xD7C0 + (c >> 10));
            *out++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
            at += 4;
            continue;
        }
        // A control character, a stray continuation byte or an invalid lead.
        return fail();
    }
    return fail();
}

bool TJsonReader::ReadNumber()
{
    if (!AtEnd() && Current() == '-')
        ++Position;
    if (AtEnd() || !IsDigit(Current()))
        return Fail();
    // A leading zero ends the integer part. In 012 the reader stops before the 1, and the caller
    // refuses it, since no digit may follow a finished value.
    if (Current() == '0') {
        ++Position;
    } else {
        while (!AtEnd() && IsDigit(Current()))
            ++Position;
    }
    if (!AtEnd() && Current() == '.') {
        ++Position;
        if (AtEnd() || !IsDigit(Current()))
            return Fail();
        while (!AtEnd() && IsDigit(Current()))
            ++Position;
    }
    if (!AtEnd() && (Current() == 'e' || Current() == 'E')) {
        ++Position;
        if (!AtEnd() && (Current() == '+' || Current() == '-'))
            ++Position;
        if (AtEnd() || !IsDigit(Current()))
            return Fail();
        while (!AtEnd() && IsDigit(Current()))
            ++Position;
    }
    return true;
}

bool TJsonReader::ReadWord(QByteArrayView word)
{
    // The view ends with the text, so a cut-off word such as tru simply does not match. Position
    // then still stands on the first letter, which becomes the error offset.
    if (QByteArrayView(Bytes + Position, Size - Position).startsWith(word)) {
        Position += word.size();
        return true;
    }
    return Fail();
}

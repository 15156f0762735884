#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

// A small strict JSON reader (RFC 8259, UTF-8) for the item banks. The
// banks are read at every start, and Qt's own parser decodes UTF-8 one
// character at a time; this one decodes each string while it scans it, in
// one pass over the bytes, several times faster on Cyrillic text.

class TJsonValue
{
public:
    enum class Kind
    {
        Null,
        Boolean,
        Number,
        String,
        Array,
        Object
    };

    Kind Type = Kind::Null;
    // The string of a String value.
    QString Text;
    // The elements of an Array value, in order.
    std::vector<TJsonValue> Elements;
    // The members of an Object value, in order of appearance.
    std::vector<std::pair<QString, TJsonValue>> Members;

    bool IsString() const { return Type == Kind::String; }
    bool IsArray() const { return Type == Kind::Array; }
    bool IsObject() const { return Type == Kind::Object; }

    // The last member of an object with that name; null if there is none.
    const TJsonValue* Member(QStringView name) const;
};

class TJsonReader
{
public:
    // Reads one JSON document from the whole of the UTF-8 text (an initial
    // byte order mark is allowed) into document. Returns false when the
    // text is not exactly one well-formed JSON value with blanks around it,
    // or holds a byte sequence that is not UTF-8; ErrorPosition then tells
    // where it went wrong.
    bool Read(QByteArrayView text, TJsonValue& document);

    // The byte offset in the text at which reading failed.
    qsizetype ErrorPosition() const { return Error; }

private:
    bool ReadValue(TJsonValue& value, int depth);
    bool ReadObject(TJsonValue& value, int depth);
    bool ReadArray(TJsonValue& value, int depth);
    bool ReadString(QString& text);
    bool ReadNumber();
    bool ReadWord(QByteArrayView word);
    void SkipBlanks();
    bool AtEnd() const { return Position >= Size; }
    unsigned char Current() const { return Bytes[Position]; }
    bool Fail();

    const unsigned char* Bytes = nullptr;
    qsizetype Size = 0;
    qsizetype Position = 0;
    qsizetype Error = -1;
    // Room for the longest string the text can hold, reused between strings.
    std::vector<char16_t> Scratch;
};

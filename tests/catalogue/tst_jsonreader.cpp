/*
 * Runs TJsonReader over short texts and checks both outcomes: a well-formed text must give the
 * same tree as Qt's own parser, and a malformed one must be refused at a stated byte. For the
 * first, ToQt converts the reader's tree while ParsedByQt parses the same bytes, and both blank
 * booleans and numbers, so the comparison rests on structure, names and strings. The rows come
 * from the two _data slots; the other slots cover the byte order mark, the depth limit, repeated
 * names and reuse of a reader.
 */
#include "JsonReader.h"
#include "ProgramTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The reader's tree as Qt's JSON value, to compare with Qt's own parser.
QJsonValue ToQt(const TJsonValue& value)
{
    switch (value.Type) {
    case TJsonValue::Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case TJsonValue::Kind::Boolean:
    case TJsonValue::Kind::Number:
        return QJsonValue(QJsonValue::Undefined); // compared by kind only
    case TJsonValue::Kind::String:
        return value.Text;
    case TJsonValue::Kind::Array: {
        QJsonArray array;
        for (const TJsonValue& element : value.Elements)
            array.append(ToQt(element));
        return array;
    }
    case TJsonValue::Kind::Object: {
        QJsonObject object;
        // QJsonObject::insert removes the name when it is given Undefined, so a boolean or number
        // member drops out of the object here. Blanked inserts in the same way, which keeps the
        // two sides equal.
        for (const auto& [name, member] : value.Members)
            object.insert(name, ToQt(member));
        return object;
    }
    }
    return {};
}

// Qt's value with booleans and numbers blanked as in ToQt.
QJsonValue Blanked(const QJsonValue& value)
{
    if (value.isBool() || value.isDouble())
        return QJsonValue(QJsonValue::Undefined);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(Blanked(element));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        // toObject returns a new object at each call, so begin and end must both come from this
        // one copy.
        const QJsonObject source = value.toObject();
        for (auto member = source.begin(); member != source.end(); ++member)
            object.insert(member.key(), Blanked(member.value()));
        return object;
    }
    return value;
}

QJsonValue ParsedByQt(const QByteArray& text)
{
    // Qt only parses arrays and objects at the top; wrap the text in one.
    const QJsonDocument document = QJsonDocument::fromJson("[" + text + "]");
    // If Qt cannot parse the wrapped text, the array is empty and at(0) gives Undefined instead of
    // failing.
    return Blanked(document.array().at(0));
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows of a slot from the one with the same
// name plus _data, so such a pair must be renamed together.
class JsonReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWellFormedText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("empty array") << QByteArray(" [ ] ");
        QTest::newRow("string") << QByteArray("\"abc\"");
        // As numbers are blanked, this row shows that each spelling is accepted and counted as one
        // of seven elements, not which value it is read as.
        QTest::newRow("numbers") << QByteArray("[0, -0, 12, -3.25, 1e5, 2E-3, 6.02e+23]");
        QTest::newRow("words") << QByteArray("[true, false, null]");
        QTest::newRow("nested") << QByteArray("{\"a\": [1, \"б\", {\"c\": null}], \"d\": {}}");
        QTest::newRow("escapes") << QByteArray("[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\", \"\\u0416\\u00ab\\u2013\"]");
        // The two escapes make one character: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, held in a
        // QString as two UTF-16 units.
        QTest::newRow("escaped surrogate pair") << QByteArray("\"\\ud83d\\ude00\"");
        QTest::newRow("Cyrillic and line breaks") << QByteArray(
            "{\"module\": \"TeacherCommon\", \"records\": [[\"Работа\\r\\nдом\", \"ёЁ«»–№\"]]}");
        QTest::newRow("four-byte UTF-8") << QByteArray("\"\xF0\x9F\x98\x80 и \xE2\x82\xAC\"");
        QTest::newRow("blanks everywhere") << QByteArray("\r\n\t{ \"a\" :\n[ 1 ,\t2 ] }\n");
        // Each repeat is four bytes, two for the letter and two for the escaped quote, so 8000
        // bytes between the outer quotes become 4000 UTF-16 units.
        QTest::newRow("long escaped string") << QByteArray("\"" + QByteArray("ж\\\"").repeated(2000) + "\"");
    }
    void readsWellFormedText()
    {
        QFETCH(QByteArray, text);
        TJsonReader reader;
        TJsonValue document;
        QVERIFY(reader.Read(text, document));
        QCOMPARE(reader.ErrorPosition(), -1);
        QCOMPARE(ToQt(document), ParsedByQt(text));
    }

    void skipsAByteOrderMark()
    {
        TJsonReader reader;
        TJsonValue document;
        QVERIFY(reader.Read("\xEF\xBB\xBF[\"а\"]", document));
        QCOMPARE(document.Elements.at(0).Text, QStringLiteral("а"));
    }

    void refusesMalformedText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("position"); // byte at which reading stops

        QTest::newRow("nothing") << QByteArray("") << 0;
        // Text that ends too early is reported at its length, one past the last byte: 2 here, and
        // 5 for the unterminated string below.
        QTest::newRow("blanks only") << QByteArray("  ") << 2;
        QTest::newRow("open object") << QByteArray("{") << 1;
        QTest::newRow("trailing comma in array") << QByteArray("[1,]") << 3;
        QTest::newRow("trailing comma in object") << QByteArray("{\"a\":1,}") << 7;
        QTest::newRow("missing colon") << QByteArray("{\"a\" 1}") << 5;
        QTest::newRow("missing comma") << QByteArray("[\"a\" \"b\"]") << 5;
        QTest::newRow("unquoted name") << QByteArray("{a:1}") << 1;
        QTest::newRow("single quotes") << QByteArray("['a']") << 1;
        QTest::newRow("leading zero") << QByteArray("[01]") << 2;
        QTest::newRow("bare point") << QByteArray("[1.]") << 3;
        QTest::newRow("no integer part") << QByteArray("[.5]") << 1;
        QTest::newRow("minus alone") << QByteArray("[-]") << 2;
        QTest::newRow("empty exponent") << QByteArray("[1e]") << 3;
        // A misspelt word is reported at its first letter, not at the letter where it goes wrong;
        // numbers and escapes are reported at the offending byte itself.
        QTest::newRow("cut word") << QByteArray("[tru]") << 1;
        QTest::newRow("capital word") << QByteArray("[True]") << 1;
        QTest::newRow("unterminated string") << QByteArray("[\"abc") << 5;
        QTest::newRow("unknown escape") << QByteArray("[\"a\\x\"]") << 4;
        QTest::newRow("bad hex digit") << QByteArray("[\"\\u12G4\"]") << 6;
        QTest::newRow("short hex escape") << QByteArray("[\"\\u12\"]") << 6;
        QTest::newRow("raw line feed in string") << QByteArray("[\"a\nb\"]") << 3;
        QTest::newRow("raw tab in string") << QByteArray("[\"a\tb\"]") << 3;
        QTest::newRow("text after the value") << QByteArray("[1] x") << 4;
        QTest::newRow("two values") << QByteArray("{} {}") << 3;
        // Bad UTF-8 is reported at the first byte of the sequence, here byte 2 after the bracket
        // and the quote, even when a later byte makes it invalid.
        QTest::newRow("overlong encoding") << QByteArray("[\"\xC0\x80\"]") << 2;
        QTest::newRow("encoded surrogate") << QByteArray("[\"\xED\xA0\x80\"]") << 2;
        QTest::newRow("beyond U+10FFFF") << QByteArray("[\"\xF4\x90\x80\x80\"]") << 2;
        QTest::newRow("stray continuation byte") << QByteArray("[\"\x80\"]") << 2;
        QTest::newRow("cut sequence") << QByteArray("[\"\xD0\"]") << 2;
        QTest::newRow("Windows-1251 bytes") << QByteArray("[\"\xCF\xF0\xE8\xE2\xE5\xF2\"]") << 2;
        QTest::newRow("non-ASCII outside strings") << QByteArray("[\xD0\x96]") << 1;
        // Bytes 0 to 63 open the 64 permitted levels, so the 65th bracket, at byte 64, is the one
        // refused. This row and acceptsNestingUpToItsLimit hold the limit from both sides and must
        // change together.
        QTest::newRow("too deep") << QByteArray(65, '[') + QByteArray(65, ']') << 64;
    }
    void refusesMalformedText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, position);
        TJsonReader reader;
        TJsonValue document;
        QVERIFY(!reader.Read(text, document));
        QCOMPARE(reader.ErrorPosition(), qsizetype(position));
    }

    void acceptsNestingUpToItsLimit()
    {
        TJsonReader reader;
        TJsonValue document;
        QVERIFY(reader.Read(QByteArray(64, '[') + QByteArray(64, ']'), document));
    }

    void lastMemberOfAName()
    {
        TJsonReader reader;
        TJsonValue document;
        QVERIFY(reader.Read("{\"a\": \"first\", \"b\": [], \"a\": \"second\"}", document));
        // QVERIFY leaves the test when Member gives null, so the dereference on the next line is
        // not reached without a member.
        QVERIFY(document.Member(u"a"));
        QCOMPARE(document.Member(u"a")->Text, QStringLiteral("second"));
        QVERIFY(document.Member(u"b")->IsArray());
        QCOMPARE(document.Member(u"c"), nullptr);
    }

    // A reader used again starts afresh, including after a failure.
    void readerCanBeReused()
    {
        TJsonReader reader;
        TJsonValue document;
        QVERIFY(!reader.Read("[\"unterminated", document));
        QVERIFY(reader.Read("[\"длинная строка, длиннее прежней\"]", document));
        QCOMPARE(reader.ErrorPosition(), -1);
        // The same document was passed to the failed read, so a count of one also shows that
        // nothing from that attempt is left in it.
        QCOMPARE(document.Elements.size(), size_t(1));
        QCOMPARE(document.Elements.at(0).Text, QStringLiteral("длинная строка, длиннее прежней"));
    }
};

PROGRAM_TEST_MAIN(JsonReaderTest)
#include "tst_jsonreader.moc"

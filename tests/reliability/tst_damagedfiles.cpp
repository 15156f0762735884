/*
 * Checks how AnswerFile copes with broken, hostile and oversized input: a file is either refused
 * with a set message or read by the rules that CheckReadOutcome tests, within limits on time and
 * memory. RealFile builds a well-formed file in memory, and many inputs are derived from it by
 * changing bytes, swapping elements, putting a DOCTYPE in front or repeating a part of it. Each
 * data function fills a table whose rows the test of the same name fetches one at a time. Contents
 * in memory go through Parse, while the huge files are written to disk and go through Read. The
 * positions are registered before RealFile is first called and cleared after the last test.
 */
#include "FullTesting.h"
#include "FuzzSupport.h"
#include "PeakMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString XmlMessage =
    QStringLiteral("Неправильный формат файла данных: файл не соответствует стандарту XML");
// Ends in a colon and a space because the rows of hostile_data append the refused number in
// quotes. The messages are compared as whole strings, so a change of wording in the reader has to
// be repeated here.
const QString WrongNumber = QStringLiteral("Неправильный формат файла данных: неправильный номер вопроса: ");
const QString Teacher = QStringLiteral("Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО");

// A teacher's file as the program writes it after a full testing of the
// catalogue's two items per test.
QByteArray RealFile()
{
    // One test with its two items: Answers[i] and Variants[i] belong to the same question. The
    // code and the answers are UTF-8 bytes and are converted when the artifact is filled.
    struct TShape
    {
        const char* Code;
        const char* Answers[2];
        int Variants[2];
    };
    // Other tests search the finished file for pieces that come from this table, such as the
    // answer "1" and variant 2 of the first item. A change here can leave their searches without a
    // match.
    static const TShape tests[] = {
        {"Professional", {"1", "3"}, {2, 4}},        {"Computer science", {"13", "2"}, {1, 2}},
        {"Lesson value", {"2а", "б"}, {0, 0}},       {"Psychology 1", {"+", "-"}, {0, 0}},
        {"Psychology 2", {"2", "1"}, {0, 0}},        {"Psychology 3", {"а", "3б"}, {0, 0}},
        {"Educational process", {"б", "а"}, {0, 0}}, {"Pedagogical problems", {"4", "6"}, {2, 1}},
        {"Self rate", {"0", "2"}, {0, 0}},
    };
    TPerson person(Teacher);
    for (const TShape& test : tests) {
        auto artifact = std::make_unique<TArtifact>(QString::fromUtf8(test.Code), 2);
        for (int item = 0; item < 2; ++item) {
            artifact->Answers[item] = QString::fromUtf8(test.Answers[item]);
            artifact->Variants[item] = test.Variants[item];
        }
        person.AddArtifact(std::move(artifact));
    }
    return AnswerFile::Contents({QStringLiteral("Мария"), QStringLiteral("Иванова"),
                                 QStringLiteral("Петровна"), QStringLiteral("МОУ СОШ № 5"),
                                 QStringLiteral("123"), AnswerFile::Categories().at(0)},
                                person);
}

// The real file with the text of one element replaced.
QByteArray WithFirstAnswer(const QByteArray& numberAttribute)
{
    // QByteArray::replace swaps every match, and both Professional and Pedagogical problems give
    // variant 2 to their first item. The variant attribute goes away with the old tag, so the new
    // element carries the number alone.
    QByteArray file = RealFile();
    const QByteArray original = "<answer number=\"1\" variant=\"2\">";
    // The text must match the writer's output to the byte: without a match, replace would hand
    // back the real file unchanged and the row would test nothing.
    Q_ASSERT(file.contains(original));
    return file.replace(original, "<answer number=\"" + numberAttribute + "\">");
}

// Joins the message and the texts of the persons and their artifacts, so that one search finds
// leaked content wherever it ended up. The message is included because it can quote the text it
// refuses.
QString Everything(const AnswerFile::ReadResult& read)
{
    QStringList texts{read.Error};
    for (const auto& person : read.Persons) {
        texts << person->FirstName << person->LastName << person->Patronymic << person->Organization
              << person->OrganizationCode << person->Category;
        for (const auto& artifact : person->Artifacts)
            texts << artifact->Code << artifact->Answers;
    }
    return texts.join(u'\n');
}

// How the damages are made: each gives one damaged copy per byte.
enum class TDamage
{
    Truncate,
    Xor,
    Set,
};

} // namespace

// Lets Qt Test carry the enum in a data column and fetch it again. The macro has to stand at
// global scope, hence its place after the namespace.
Q_DECLARE_METATYPE(TDamage)

// Answer files that were cut short, damaged byte by byte, or made to hurt
// the reader: each gives its message, or reads as the reader's rules say,
// quickly and in little memory.
class DamagedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(RegisterPositions());
        // The undamaged file must read without an error, or a refusal in the tests below would say
        // nothing about the damage. Qt Test runs this function before the data functions, which
        // call RealFile too.
        QCOMPARE(AnswerFile::Parse(RealFile()).Error, QString());
    }
    void cleanupTestCase() { ClearPositions(); }

    void everyByte_data()
    {
        QTest::addColumn<TDamage>("damage");
        QTest::addColumn<int>("value");
        // Every damage of the first two kinds breaks the UTF-8 or the markup.
        QTest::addColumn<bool>("alwaysXmlMessage");
        QTest::newRow("cut short at every byte") << TDamage::Truncate << 0 << true;
        // Flipping all the bits turns an ASCII byte into one above 0x7F that stands alone, as 'a'
        // 0x61 becomes 0x9E, and turns a byte of a Cyrillic letter into ASCII, as 0xD0 becomes
        // 0x2F. Either way the UTF-8 is broken.
        QTest::newRow("every byte xor 0xFF") << TDamage::Xor << 0xFF << true;
        QTest::newRow("every byte xor 0x80") << TDamage::Xor << 0x80 << false;
        // Small changes can leave a well-formed file with other content: '1' 0x31 becomes '0'
        // 0x30. Such a copy may be read or refused, so the row leaves the message open.
        QTest::newRow("every byte xor 0x01") << TDamage::Xor << 0x01 << false;
        QTest::newRow("every byte xor 0x20") << TDamage::Xor << 0x20 << false;
        QTest::newRow("every byte set to 0x00") << TDamage::Set << 0x00 << false;
        QTest::newRow("every byte set to '<'") << TDamage::Set << int('<') << false;
        QTest::newRow("every byte set to '&'") << TDamage::Set << int('&') << false;
    }
    void everyByte()
    {
        QFETCH(TDamage, damage);
        QFETCH(int, value);
        QFETCH(bool, alwaysXmlMessage);
        const QByteArray real = RealFile();
        int read = 0, refused = 0, xmlMessages = 0;
        qint64 slowest = 0;
        QStringList faults;
        // Stops after ten faults, which keeps the report short when one cause breaks many
        // positions.
        for (qsizetype i = 0; i < real.size() && faults.size() < 10; ++i) {
            QByteArray damaged = real;
            // Keeps the first i bytes: i = 0 gives an empty file, and the last round drops only
            // the final byte.
            if (damage == TDamage::Truncate)
                damaged.truncate(i);
            else if (damage == TDamage::Xor)
                damaged[i] = char(damaged.at(i) ^ value);
            else
                damaged[i] = char(value);
            // Only setting a byte can change nothing, as when '<' is set where a '<' already
            // stands. That copy is the real file and would rightly be read.
            if (damaged == real)
                continue;
            QElapsedTimer timer;
            timer.start();
            const AnswerFile::ReadResult result = AnswerFile::Parse(damaged);
            slowest = std::max(slowest, timer.elapsed());
            const QString fault = CheckReadOutcome(result);
            if (!fault.isEmpty())
                faults << QStringLiteral("byte %1: %2").arg(i).arg(fault);
            else if (alwaysXmlMessage && result.Error != XmlMessage)
                faults << QStringLiteral("byte %1: \"%2\"").arg(i).arg(result.Error);
            result.Error.isEmpty() ? ++read : ++refused;
            xmlMessages += result.Error == XmlMessage;
        }
        qInfo("%lld bytes: %d read, %d refused (%d not well-formed), slowest %lld ms", qlonglong(real.size()),
              read, refused, xmlMessages, slowest);
        // Checked after the loop, so that the counts are logged first and the failure lists the
        // positions together.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
    }

    void hostile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message"); // empty: read

        const QByteArray real = RealFile();
        QTest::newRow("number 2147483647") << WithFirstAnswer("2147483647") << WrongNumber + "\"2147483647\"";
        QTest::newRow("number 2147483648") << WithFirstAnswer("2147483648") << WrongNumber + "\"2147483648\"";
        // 2^64 + 5: read into 64 bits without a check it would wrap to 5.
        QTest::newRow("number 18446744073709551621")
            << WithFirstAnswer("18446744073709551621") << WrongNumber + "\"18446744073709551621\"";
        QTest::newRow("number -2147483648")
            << WithFirstAnswer("-2147483648") << WrongNumber + "\"-2147483648\"";
        QTest::newRow("number 255, the most an answer record holds") << WithFirstAnswer("255") << QString();
        // The tags are balanced, so it is the depth that has to be refused, before a reader that
        // recurses could run out of stack.
        QTest::newRow("deep nesting, 100,000 levels")
            << "<persons>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
                   "</persons>"
            << XmlMessage;
        QTest::newRow("deep nesting inside an answer")
            << QByteArray(real).replace(">1</answer>", ">" + QByteArray("<b>").repeated(100000) +
                                                           QByteArray("</b>").repeated(100000) + "</answer>")
            << XmlMessage;
        // Each entity holds ten references to the one before: l0 has 3 characters, l1 has 30, and
        // l9 would expand to 3 × 10^9 from a declaration of well under a kilobyte.
        QByteArray laughs = "<!DOCTYPE persons [<!ENTITY l0 \"lol\">";
        for (int level = 1; level < 10; ++level)
            laughs += "<!ENTITY l" + QByteArray::number(level) + " \"" +
                      ("&l" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
        laughs += "]>";
        QTest::newRow("billion laughs")
            << laughs + QByteArray(real).replace(">Мария<", ">&l9;<") << XmlMessage;
        // The reader cannot tell that an entity of a billion characters is
        // never used before it is too late, so its declaration is enough.
        QTest::newRow("billion laughs, declared only") << laughs + real << XmlMessage;
    }
    void hostile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QElapsedTimer timer;
        timer.start();
        const AnswerFile::ReadResult read = AnswerFile::Parse(contents);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(read.Error, message);
        // A refused file gives no persons at all, not those read before the error.
        QCOMPARE(read.Persons.size(), std::size_t(message.isEmpty() ? 1 : 0));
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        // The sanitizer's own bookkeeping adds to the memory of the process, so the limit below
        // would not measure the reader.
        if (UnderAddressSanitizer())
            return;
        // Parses a second time, apart from the timed run. A negative result means there is no
        // measurement, and the limit is then skipped. For the 700,019 bytes of the 100,000 nested
        // levels the limit is 16 × 700,019 + 8,388,608 = 19,588,912 bytes.
        const long growth = PeakMemoryGrowth([&contents] { AnswerFile::Parse(contents); });
        if (growth >= 0)
            QVERIFY2(growth < 16 * contents.size() + (8 << 20), qPrintable(QString::number(growth)));
    }

    // A file may name local files as entities; their content never gets
    // into what is read, whatever the outcome.
    void externalEntities_data()
    {
        // The test puts the path of the secret file in place of %1. An empty declaration selects
        // the external subset, where the DOCTYPE itself names the file.
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("reference");
        QTest::newRow("general entity")
            << QByteArray("<!ENTITY secret SYSTEM \"file://%1\">") << QByteArray("&secret;");
        QTest::newRow("general entity, plain path")
            << QByteArray("<!ENTITY secret SYSTEM \"%1\">") << QByteArray("&secret;");
        QTest::newRow("public identifier")
            << QByteArray("<!ENTITY secret PUBLIC \"-//x//y\" \"%1\">") << QByteArray("&secret;");
        // A parameter entity is referenced inside the DOCTYPE, right after its declaration, so
        // nothing is put into the body.
        QTest::newRow("parameter entity")
            << QByteArray("<!ENTITY % secret SYSTEM \"%1\"> %secret;") << QByteArray();
        QTest::newRow("external subset") << QByteArray() << QByteArray();
    }
    void externalEntities()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, reference);
        QTemporaryDir folder;
        const QString secretPath = folder.filePath("secret.txt");
        const QByteArray marker = "ТАЙНА-7f3a9c";
        QFile secret(secretPath);
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write(marker) == marker.size());
        // Closing writes the buffered marker out, so a reader that did follow the entity would
        // find it on disk.
        secret.close();

        const QByteArray path = QFile::encodeName(secretPath);
        const QByteArray doctype =
            declaration.isEmpty()
                ? "<!DOCTYPE persons SYSTEM \"" + path + "\">"
                : "<!DOCTYPE persons [" + QByteArray(declaration).replace("%1", path) + "]>";
        // Once where an empty text is refused, once in an answer beside
        // other text, where the file would be read.
        for (const QByteArray& replaced : {QByteArray(">Мария<"), QByteArray(">1</answer>")}) {
            QByteArray contents = doctype + RealFile();
            // Puts the reference behind the text and before the closing markup: ">Мария<" keeps
            // its last character and becomes ">Мария&secret;<", while ">1</answer>" keeps the nine
            // of "</answer>" and becomes ">1&secret;</answer>".
            if (!reference.isEmpty())
                contents.replace(replaced, replaced.left(replaced.size() - (replaced.endsWith("<") ? 1 : 9)) +
                                               reference + replaced.right(replaced.endsWith("<") ? 1 : 9));
            const AnswerFile::ReadResult read = AnswerFile::Parse(contents);
            QVERIFY2(!Everything(read).contains(QString::fromUtf8(marker)), qPrintable(Everything(read)));
            // Whether the file is refused or read is left open here; the outcome only has to be a
            // consistent one.
            const QString fault = CheckReadOutcome(read);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // A file of 200 MB, made here, is refused before it is read: holding
    // what it says would take gigabytes. A large file that real use can
    // give is read in proportion to its size.
    void hugeFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("unit"); // repeated up to the size
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("message"); // empty: read
        const QByteArray real = RealFile();
        const qsizetype personStart = real.indexOf("\t<person>");
        // Runs from the tab before the person to the closing tag of the root, line break included,
        // so copies can be set one after another and still form a valid list.
        const QByteArray person = real.mid(personStart, real.lastIndexOf("</persons>") - personStart);
        const QByteArray answer = ">1</answer>";
        constexpr qint64 huge = qint64(200) << 20;
        const QString tooLarge = QStringLiteral("Неправильный формат файла данных: файл слишком большой");
        QTest::newRow("200 MB of persons")
            << huge << QByteArray("<persons>\r\n") << person << QByteArray("</persons>") << tooLarge;
        // The head ends just after the '>' of the answer's tag and the tail starts at its
        // "</answer>". The original "1" is left out and the repeated digits take its place.
        QTest::newRow("one answer of 200 MB")
            << huge << real.left(real.indexOf(answer) + 1) << QByteArray("1234567890")
            << real.mid(real.indexOf(answer) + 2) << tooLarge;
        QTest::newRow("200 MB of blanks after the file")
            << huge << real << QByteArray("\r\n\t   ") << QByteArray() << tooLarge;
        QTest::newRow("200 MB of an unclosed comment")
            << huge << real.left(real.indexOf("<artifacts>")) + "<!--" << QByteArray("comment ")
            << QByteArray() << tooLarge;
        // Has the same layout as the first row at a size that must still be read, so the reader's
        // limit has to lie between the two.
        QTest::newRow("32 MB of persons") << (qint64(32) << 20) << QByteArray("<persons>\r\n") << person
                                          << QByteArray("</persons>") << QString();
    }
    void hugeFile()
    {
        QFETCH(qint64, size);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, unit);
        QFETCH(QByteArray, tail);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath("huge.xml");
        {
            // The inner block closes the file before it is measured and read, so no part of it is
            // still in a buffer.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(head) == head.size());
            // Writes about 1 MB at a time: the ten digits are repeated 104,857 times, giving
            // 1,048,570 bytes. The unit must not be empty because of the division, and a unit
            // above 1 MB is written singly.
            const QByteArray block = unit.repeated(std::max<qsizetype>(1, (1 << 20) / unit.size()));
            // Only whole blocks are written, so the file can pass the wanted size by nearly a
            // block, plus the tail. The limits below therefore use the size found on disk.
            for (qint64 written = head.size(); written < size; written += block.size())
                QVERIFY(file.write(block) == block.size());
            QVERIFY(file.write(tail) == tail.size());
        }
        const qint64 fileSize = QFileInfo(path).size();

        QElapsedTimer timer;
        timer.start();
        const AnswerFile::ReadResult read = AnswerFile::Read(path);
        const qint64 elapsed = timer.elapsed();
        // Compared before the second read, so a huge file that was wrongly accepted fails here and
        // is not loaded again for the measurement.
        QCOMPARE(read.Error, message);
        const QString fault = CheckReadOutcome(read);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const long growth =
            UnderAddressSanitizer() ? -1 : PeakMemoryGrowth([&path] { AnswerFile::Read(path); });
        qInfo("%lld bytes: %s in %lld ms, peak memory growth %ld bytes", fileSize,
              read.Error.isEmpty() ? qPrintable(QStringLiteral("%1 persons read").arg(read.Persons.size()))
                                   : qPrintable(read.Error),
              elapsed, growth);
        if (message.isEmpty()) {
            QVERIFY2(elapsed < 60000, qPrintable(QString::number(elapsed)));
            if (growth >= 0)
                QVERIFY2(growth < 8 * fileSize, qPrintable(QString::number(growth)));
        } else {
            // Refusing must cost next to nothing: 4 MB of growth for a file of 200 MB leaves no
            // room for loading it first and checking its size afterwards.
            QVERIFY2(elapsed < 100, qPrintable(QString::number(elapsed)));
            if (growth >= 0)
                QVERIFY2(growth < (4 << 20), qPrintable(QString::number(growth)));
        }
    }
};

QTEST_GUILESS_MAIN(DamagedFilesTest)
#include "tst_damagedfiles.moc"

/*
 * Checks the writing and reading of the XML answer file: exact bytes, refusals with their
 * messages, failed writes, and the time and memory taken by awkward input. Most tests are
 * table-driven, with input from the fixtures folder or built in place. Persons read are flattened
 * by Summary() to one text, so a single comparison covers their fields and answers. The position
 * registry is shared by the whole class: it is filled before the first test and cleared after the
 * last, and a TPerson finds its position there by name.
 */
#include "AnswerFile.h"
#include "LegacyEncodings.h"
#include "PeakMemory.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// One message stands both for malformed XML and for a path that cannot be read as a file, such as
// a missing file, a folder, a device or a pipe.
const QString XmlMessage = "Неправильный формат файла данных: файл не соответствует стандарту XML";
// These names have to match the registered positions letter for letter: they go to the TPerson
// constructor, which looks the position up, and they are pasted into expected texts.
const QString Teacher = "Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО";
const QString Director = "Директор общеобразовательного учреждения";
const QString Additional = "Педагог дополнительного образования";

// An empty name gives the path of the fixtures folder itself, which the "a folder" row of
// readRefuses relies on. TEST_SOURCE_DIR has to be a string literal, as it is joined with the next
// literal at compile time.
QString Fixture(const QString& name)
{
    return QStringLiteral(TEST_SOURCE_DIR "/fixtures/") + name;
}

std::unique_ptr<TArtifact> Artifact(const QString& code, const QStringList& answers,
                                    const QVector<int>& variants)
{
    // The count is narrowed to eight bits, so lists here may hold at most 255 answers; 256 would
    // become 0. Both lists are then replaced whole, and the caller keeps them equally long.
    auto artifact = std::make_unique<TArtifact>(code, std::uint8_t(answers.size()));
    artifact->Answers = answers;
    artifact->Variants = variants;
    return artifact;
}

// One line per person: the six texts, the position, then each artifact as
// code:answer/variant,... (empty answers stay empty between the commas).
QString Summary(const std::vector<std::unique_ptr<TPerson>>& persons)
{
    // As an example, answers "1" and "" with variants 2 and 0 under the code Professional give
    // "Professional:1/2,/0". An artifact without answers still leaves its code and colon, which
    // tells it from an artifact that is absent.
    QStringList lines;
    for (const auto& person : persons) {
        QStringList parts{person->FirstName,        person->LastName,
                          person->Patronymic,       person->Organization,
                          person->OrganizationCode, person->Position ? person->Position->Name : "<null>",
                          person->Category};
        for (const auto& artifact : person->Artifacts) {
            QStringList entries;
            // Variants.value(i) below yields 0 past the end, so a list of variants that is too
            // short would pass for zeroes without this mark.
            if (artifact->Answers.size() != artifact->Variants.size())
                entries << "<lengths differ>";
            for (qsizetype i = 0; i < artifact->Answers.size(); ++i)
                entries << artifact->Answers.at(i) + "/" + QString::number(artifact->Variants.value(i));
            parts << artifact->Code + ":" + entries.join(',');
        }
        lines << parts.join('|');
    }
    return lines.join('\n');
}

// Sets or clears the immutable attribute, which stops even root from
// creating files in a folder.
bool SetImmutable(const QString& path, bool immutable)
{
#ifdef Q_OS_WIN
    // Windows has no such attribute (a read-only folder still takes files).
    Q_UNUSED(path);
    Q_UNUSED(immutable);
    return false;
#else
    // O_DIRECTORY makes the call fail for anything but a folder. The attribute is reached through
    // an open descriptor, and reading is enough to open it with.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    // The present flags are read first and only one bit is changed, so the folder's other
    // attributes stay as they were. Either call fails on a file system without such flags, and the
    // second one also without the privilege to set this bit; the caller then gets false.
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    // False means the attribute was not changed. writeFailures skips its row on that answer when
    // locking, as the folder would still take files.
    return done;
#endif
}

} // namespace

// Each table-driven test is a pair: the slot ending in _data fills the rows, and the slot of the
// same name runs once per row. QtTest matches them by name, so both have to be renamed together.
class AnswerFileTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test. Without the registered names TPerson(Teacher)
    // would have no position, and reading would refuse the persons in the fixtures as having an
    // unknown one.
    void initTestCase()
    {
        // The six position names as the catalogue registers them; the reader
        // needs nothing else of the catalogue.
        for (const QString& name :
             {Director, Teacher, QString("Воспитатель или др. педагогический работник ДОУ"), Additional,
              QString("Педагогические работники учреждений начального проф. образования"),
              QString("Педагогические работники учреждений среднего проф. образования")})
            TPosition::Create(name, name);
    }
    void cleanupTestCase() { ClearPositions(); }

    // The rows fix which characters stay: Latin letters, Russian letters including Ё and ё, and
    // the digits 0 to 9. The reader cleans the organization this way, so "МОУ СОШ № 12" comes back
    // as "МОУСОШ12".
    void keepLettersAndDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("organization") << "МОУ СОШ № 12"
                                      << "МОУСОШ12";
        QTest::newRow("alphabet ends") << "АаЯяZzAa09"
                                       << "АаЯяZzAa09";
        QTest::newRow("yo is kept") << "Алёна Ёлкина"
                                    << "АлёнаЁлкина";
        QTest::newRow("punctuation only") << " .,-\"'«»()№/\\\t\r\n"
                                          << "";
        // The last letters are Cyrillic but not Russian, so accepting the whole Cyrillic block
        // would fail here.
        QTest::newRow("other alphabets") << "Ωλé日本ÄЇії"
                                         << "";
        // QChar::isDigit() would accept the fullwidth 1 and the Arabic-Indic 3, so the digits have
        // to be compared with the range 0 to 9.
        QTest::newRow("fullwidth and superscript digits") << "１²٣"
                                                          << "";
        // The emoji is two UTF-16 units, and both have to go; a half left behind would be invalid
        // text.
        QTest::newRow("surrogate pair") << "a😀b"
                                        << "ab";
        QTest::newRow("empty") << ""
                               << "";
    }
    void keepLettersAndDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(KeepLettersAndDigits(text), kept);
    }

    void categoriesKeepTheLatinC()
    {
        QCOMPARE(AnswerFile::Categories().size(), 3);
        // The Latin C (U+0043) looks the same as the Cyrillic С (U+0421) but is another character.
        // The reader compares categories exactly, and the row "category with Cyrillic С" shows the
        // lookalike refused, so retyping the word on a Russian keyboard breaks the match.
        QCOMPARE(AnswerFile::Categories().at(2).at(0).unicode(), char16_t(0x43));
    }

    // The artifacts column is taken apart again by roundTrip(): '|' separates artifacts, ':' ends
    // the code, ',' separates answers and the last '/' precedes the variant. An answer in this
    // column can therefore hold neither '|' nor ','.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>(
            "personalData");                    // first, last, patronymic, organization, code, category
        QTest::addColumn<QString>("artifacts"); // artifacts as Summary writes them
        QTest::addColumn<QString>("readBack");  // the whole person as Summary gives it after reading

        // Markup characters, both quotes, line ends, a tab, a surrogate pair and a closing
        // carriage return have to survive as they are. A bare carriage return in a file would
        // reach the reader as a line feed, because XML parsers normalize line ends.
        const QString odd = "x&y<z>\"q'\r\n\tΩλ😀é\r";
        const QString code = "A&B<C>\"D'E\r\n\tΩλ日本";
        // What is read differs from what was written. The blank before Иван goes, the organization
        // keeps only letters and digits, and unanswered questions at the end are lost:
        // "1/2,/0,3/4,/0" returns as "1/2,/0,3/4". A gap in the middle stays, since the answer
        // after it carries its own number.
        QTest::newRow("gaps, variants, odd characters")
            << "roundtrip-odd.xml" << Teacher
            << QStringList{" Иван", "Петров-Водкин", "Сергеевич", "МОУ СОШ № 12 «Ёлка» (г. Москва)",
                           code,    "Первая"}
            << "Professional:1/2,/0,3/4,/0|Computer science:13/1,2/2|Pedagogical problems:/0,6/1|"
               "Lesson value:2а/0,б/0|Psychology 1:/0,/0|Self rate:" +
                   odd + "/0,2/0"
            << "Иван|Петров-Водкин|Сергеевич|МОУСОШ12ЁлкагМосква|" + code + "|" + Teacher +
                   "|Первая|Professional:1/2,/0,3/4|Computer science:13/1,2/2|Pedagogical problems:/0,6/1|"
                   "Lesson value:2а/0,б/0|Psychology 1:|Self rate:" +
                   odd + "/0,2/0";
        const QString conformity = AnswerFile::Categories().at(2);
        // DSH-3 has no answer at all, yet its code returns with an empty list: the artifact is
        // written even when none of its questions is answered.
        QTest::newRow("empty organization code, empty artifact")
            << "roundtrip-nocode.xml" << Director
            << QStringList{"Анна", "Смирнова", "Олеговна", "Гимназия № 3", "", conformity}
            << "DSH-1:/0,2а/0|DSH-3:/0,/0"
            << "Анна|Смирнова|Олеговна|Гимназия3||" + Director + "|" + conformity + "|DSH-1:/0,2а/0|DSH-3:";
        QTest::newRow("no artifacts") << "roundtrip-noartifacts.xml" << Additional
                                      << QStringList{"Ольга", "Ким", "Ли", "ДДТ", "0", "Высшая"} << ""
                                      << "Ольга|Ким|Ли|ДДТ|0|" + Additional + "|Высшая";
    }
    // Each row goes three ways: Contents() against the fixture's bytes, Write() against the same
    // bytes on disk, and Read() against the expected summary. A change of the format needs both
    // the fixtures and the readBack column changed.
    void roundTrip()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, position);
        QFETCH(QStringList, personalData);
        QFETCH(QString, artifacts);
        QFETCH(QString, readBack);

        TPerson person(position);
        QVERIFY(person.Position);
        // The person's own texts are not what the writer takes.
        person.FirstName = "Не";
        person.Organization = "то";
        // Skipping empty parts matters for the row without artifacts, where splitting the empty
        // text would otherwise give one artifact with an empty code.
        for (const QString& entry : artifacts.split('|', Qt::SkipEmptyParts)) {
            const QString code = entry.section(':', 0, 0);
            QStringList answers;
            QVector<int> variants;
            for (const QString& slot : entry.section(':', 1).split(',')) {
                // Everything before the last slash is the answer, the rest the variant: "3/4"
                // gives "3" and 4, and "/0" gives an unanswered question with variant 0.
                answers << slot.section('/', 0, -2);
                variants << slot.section('/', -1).toInt();
            }
            person.AddArtifact(Artifact(code, answers, variants));
        }
        const TPersonalData data{personalData.at(0), personalData.at(1), personalData.at(2),
                                 personalData.at(3), personalData.at(4), personalData.at(5)};

        const QByteArray expected = FileBytes(Fixture(fixture));
        QVERIFY(!expected.isEmpty());
        const QByteArray contents = AnswerFile::Contents(data, person);
        // On a mismatch the actual bytes are left in the temporary folder under the fixture's
        // name, for comparing the two files. This has to precede QCOMPARE, which leaves the
        // function when it fails.
        if (contents != expected)
            WriteBytes(QDir::temp().filePath(fixture), contents);
        QCOMPARE(contents, expected);

        QTemporaryDir folder;
        const QString path = folder.filePath("answers.xml");
        const WriteResult written = AnswerFile::Write(path, data, person);
        QVERIFY2(written.Succeeded, qPrintable(written.ErrorDescription));
        QCOMPARE(FileBytes(path), expected);
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would also be noticed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"answers.xml"});

        AnswerFile::ReadResult read = AnswerFile::Read(path);
        QCOMPARE(read.Error, QString());
        QCOMPARE(read.Persons.size(), size_t(1));
        QCOMPARE(Summary(read.Persons), readBack);
        // The person read has to refer to the same registered position as the person written,
        // beyond having an equal name.
        QCOMPARE(read.Persons.front()->Position, person.Position);
    }

    void writerLeavesOutWhatXmlCannotCarry()
    {
        TPerson person(Teacher);
        // Between the letters stand control characters, lone halves of surrogate pairs and the two
        // noncharacters U+FFFE and U+FFFF. XML 1.0 allows none of them, but it does allow U+007F,
        // so "abc" followed by U+007F is what remains.
        const QString bad = QString("a\x01") + QChar(0xD800) + "b" + QChar(0xFFFF) + QChar(0xDC00) + "c\x1F" +
                            QChar(0xFFFE) + "\x7F";
        person.AddArtifact(Artifact("Self rate", {bad, QString("\x02") + QChar(0xDFFF), "1"}, {0, 0, 0}));
        const TPersonalData data{"Иван", "Петров", "Сергеевич", "Школа", "К" + bad, "Высшая"};
        const QByteArray contents = AnswerFile::Contents(data, person);
        QVERIFY(contents.contains("<organization code=\"Кabc\x7F\">"));
        // An answer made only of such characters is written as unanswered.
        QVERIFY(contents.contains(
            "<answer number=\"1\">abc\x7F</answer>\r\n\t\t\t\t<answer number=\"3\">1</answer>"));
        AnswerFile::ReadResult read = AnswerFile::Parse(contents);
        QCOMPARE(read.Error, QString());
        // Answer 2 is absent from the file, and the reader fills the gap from the number of answer
        // 3, so the list again has three entries with an empty one in the middle.
        QCOMPARE(Summary(read.Persons),
                 "Иван|Петров|Сергеевич|Школа|Кabc\x7F|" + Teacher + "|Высшая|Self rate:abc\x7F/0,/0,1/0");
    }

    void writerOmitsTheVariantsOfEmptyAnswersAndZeroes()
    {
        TPerson person(Teacher);
        // The empty first answer is dropped together with its variant 4, while variants 0 and -1
        // leave only the attribute out. The numbers 2 and 3 show that the answers keep their
        // places and are not counted afresh.
        person.AddArtifact(Artifact("Professional", {"", "2", "3"}, {4, 0, -1}));
        const QByteArray contents = AnswerFile::Contents({"И", "П", "С", "Ш", "", "Высшая"}, person);
        QVERIFY(contents.contains("\t\t\t<artifact code=\"Professional\">\r\n"
                                  "\t\t\t\t<answer number=\"2\">2</answer>\r\n"
                                  "\t\t\t\t<answer number=\"3\">3</answer>\r\n"
                                  "\t\t\t</artifact>\r\n"));
    }

    // The messages are compared whole, so a changed word in the reader needs its row changed as
    // well. The rows also settle which failure is reported when a file has several.
    void readRefuses_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        const QString format = "Неправильный формат файла данных: ";

        QTest::newRow("cut short") << "truncated.xml" << XmlMessage;
        QTest::newRow("empty file") << "empty-file.xml" << XmlMessage;
        QTest::newRow("no element") << "text-only.xml" << XmlMessage;
        QTest::newRow("second root") << "two-roots.xml" << XmlMessage;
        // The content error comes first in the file, yet the XML message is expected. A content
        // error can therefore be reported only once the rest of the file is known to be well
        // formed.
        QTest::newRow("malformed after a content error") << "content-error-then-malformed.xml" << XmlMessage;
        QTest::newRow("undeclared entity") << "undeclared-entity.xml" << XmlMessage;
        QTest::newRow("bad UTF-8") << "bad-utf8.xml" << XmlMessage;
        QTest::newRow("billion laughs") << "billion-laughs.xml" << XmlMessage;
        QTest::newRow("nested too deep") << "too-deep.xml" << XmlMessage;
        QTest::newRow("missing file") << "no-such-file.xml" << XmlMessage;
        QTest::newRow("a folder") << "" << XmlMessage;
        // The device never reaches an end, so a reader that took the whole file before checking
        // anything would not return.
        QTest::newRow("endless device") << "/dev/zero" << XmlMessage;
        // This is a mark, not a fixture: the test makes the pipe itself. An ordinary blocking open
        // for reading would wait for a writer that never comes.
        QTest::newRow("pipe without writer") << "fifo" << XmlMessage;
        QTest::newRow("root Persons") << "root-capital.xml" << format + "не найден корневой тег \"persons\"";
        QTest::newRow("other root") << "root-other.xml" << format + "не найден корневой тег \"persons\"";
        QTest::newRow("no person") << "no-person.xml"
                                   << "Указанный файл не содержит ответов аттестуемых";
        QTest::newRow("empty root") << "empty-root.xml"
                                    << "Указанный файл не содержит ответов аттестуемых";
        QTest::newRow("no name") << "no-name.xml" << format + "не указано имя аттестуемого";
        QTest::newRow("prefixed first") << "namespaced.xml" << format + "не указано имя аттестуемого";
        QTest::newRow("no last") << "no-last.xml" << format + "не указано фамилия аттестуемого";
        QTest::newRow("second person without patronymic")
            << "second-no-patronymic.xml" << format + "не указано отчество аттестуемого";
        QTest::newRow("no organization") << "no-organization.xml" << format + "не указана организация";
        QTest::newRow("no position") << "no-position.xml" << format + "не указана должность аттестуемого";
        // The organization is checked before the position.
        QTest::newRow("no position, no organization")
            << "no-position-no-organization.xml" << format + "не указана организация";
        QTest::newRow("no category") << "no-category.xml" << format + "не указана категория";
        // Unlike the first name, whose outer blanks are dropped, the position is compared as it
        // stands, and the message shows the blank inside the quotes.
        QTest::newRow("position with a trailing blank")
            << "position-trailing-blank.xml" << format + "неизвестная должность \"" + Teacher + " \"";
        QTest::newRow("position title")
            << "position-title.xml"
            << format + "неизвестная должность \"Педагогические работники учреждений среднего проф. "
                        "образования, преподающие проф. дисциплины\"";
        QTest::newRow("second person's position")
            << "second-unknown-position.xml" << format + "неизвестная должность \"Завуч\"";
        QTest::newRow("category with Cyrillic С")
            << "category-cyrillic-s.xml"
            << format + "неизвестная категория \"Соответствие занимаемой должности\"";
        QTest::newRow("category in lower case")
            << "category-lower-case.xml" << format + "неизвестная категория \"высшая\"";
        // Only plain decimal numbers from 1 to 255 pass. The limits guard against wrapping: 256
        // cut to eight bits would be 0, and 4294967297, which is 2 to the power 32 plus 1, cut to
        // 32 bits would pass as question 1.
        const QString number = format + "неправильный номер вопроса: ";
        QTest::newRow("number x") << "number-x.xml" << number + "\"x\"";
        QTest::newRow("number 0") << "number-zero.xml" << number + "\"0\"";
        QTest::newRow("number -3") << "number-negative.xml" << number + "\"-3\"";
        QTest::newRow("number 256") << "number-256.xml" << number + "\"256\"";
        QTest::newRow("number beyond 32 bits") << "number-overflow.xml" << number + "\"4294967297\"";
        QTest::newRow("number with a blank") << "number-blank.xml" << number + "\" 1\"";
        QTest::newRow("number empty") << "number-empty.xml" << number + "\"\"";
        QTest::newRow("number 1.0") << "number-fraction.xml" << number + "\"1.0\"";
        QTest::newRow("number 0x1") << "number-hex.xml" << number + "\"0x1\"";
        QTest::newRow("answer without number")
            << "answer-no-number.xml" << format + "у тега \"answer\" нет атрибута \"number\"";
        QTest::newRow("artifact without code")
            << "artifact-no-code.xml" << format + "у тега \"artifact\" нет атрибута \"code\"";
        QTest::newRow("empty first") << "first-empty.xml" << format + "пустой тег \"first\"";
        // The emptiness check has to follow the cleaning, since the text is there until its
        // characters are filtered out.
        QTest::newRow("organization cleaned to nothing")
            << "organization-empty.xml" << format + "пустой тег \"organization\"";
        QTest::newRow("empty answer") << "answer-empty.xml" << format + "пустой тег \"answer\"";
        QTest::newRow("first with a child")
            << "first-with-child.xml" << format + "тег \"first\" содержит вложенные теги";
        QTest::newRow("position with a child")
            << "position-with-child.xml" << format + "тег \"position\" содержит вложенные теги";
        QTest::newRow("answer with a child")
            << "answer-with-child.xml" << format + "тег \"answer\" содержит вложенные теги";
        // Among content errors alone the earliest in the file is reported, in contrast to
        // malformed XML, which takes precedence wherever it stands.
        QTest::newRow("first failure in document order")
            << "first-error-wins.xml" << format + "неизвестная категория \"Лучшая\"";
    }
    void readRefuses()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // A name with a leading slash is a system path and is used unchanged; other names are
        // looked up among the fixtures.
        QString path = fixture.startsWith('/') ? fixture : Fixture(fixture);
#ifdef Q_OS_WIN
        if (fixture == "fifo" || fixture.startsWith('/'))
            QSKIP("Windows has no devices or named pipes among its files");
#else
        if (fixture == "fifo") {
            // The pipe lives in the temporary folder and goes with it, so nothing has to be
            // removed by hand.
            path = folder.filePath("answers.xml");
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
#endif
        const AnswerFile::ReadResult read = AnswerFile::Read(path);
        QCOMPARE(read.Error, message);
        // A refusal hands out no partial result: when the second person is at fault, the first,
        // already complete, is not returned either.
        QVERIFY(read.Persons.empty());
    }

    // The first rows share one expected person, so encoding, byte-order mark, comments and
    // internal entities are shown to make no difference to the result.
    void readAccepts_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("persons"); // as Summary writes them

        const QString ivan = "Иван|Петров|Сергеевич|Школа5|77|" + Teacher + "|Высшая|Professional:2/3";
        QTest::newRow("one person") << "one-person.xml" << ivan;
        QTest::newRow("declaration, comment, instruction") << "declaration-comment-pi.xml" << ivan;
        QTest::newRow("UTF-8 with byte-order mark") << "bom-utf8.xml" << ivan;
        QTest::newRow("UTF-16 with byte-order mark") << "utf16-bom.xml" << ivan;
        QTest::newRow("UTF-16 big-endian") << "utf16be-bom.xml" << ivan;
        QTest::newRow("windows-1251 declared") << "windows-1251.xml" << ivan;
        QTest::newRow("KOI8-R declared") << "koi8-r.xml" << ivan;
        QTest::newRow("internal entity") << "internal-entity.xml" << ivan;
        // The entity expands to nothing instead of the file it names, which leaves the first name
        // empty, and the refusal follows from that. It is the one row here that expects an error.
        QTest::newRow("external entity is never loaded")
            << "external-entity.xml"
            << "Неправильный формат файла данных: пустой тег \"first\"";
        // An answer numbered 3 alone fills the two places before it, which gives "/0,/0,2/0". The
        // closing ":" is an artifact with an empty code and no answers, which is accepted. The
        // reader also takes the variant -1, which the writer would leave out.
        QTest::newRow("order, repeats, unknown elements")
            << "order-and-repeats.xml"
            << "Иван|Петров|Сергеевич|Школа5|1|" + Teacher +
                   "|Первая|Professional:/0,/0,2/0|DSH-1:б/4,а/-1|:";
        QTest::newRow("text forms") << "text-forms.xml"
                                    << "Иван|Петров|Сергеевич|Школа5| a b c \t\n\r&<|" + Teacher +
                                           "|Высшая|Professional: 1 /0,a\r\nb\nc\nd/0,/0,😀<>&\"'/2147483647";
        // The summary holds six answers, 248 empty places and one more answer, 255 in all, so the
        // last stands at the highest number allowed. Variants reach down to the smallest 32-bit
        // integer, and a value that does not convert counts as 0.
        QTest::newRow("variants that do and do not convert")
            << "variant-limits.xml"
            << "Иван|Петров|Сергеевич|Школа5||" + Teacher +
                   "|Высшая|Professional:1/0,2/-2147483648,3/0,1/0,2/0,1/3" + QString(",/0").repeated(248) +
                   ",2/1";
        QTest::newRow("category with Latin C") << "latin-c-category.xml"
                                               << "Иван|Петров|Сергеевич|Школа5|77|" + Teacher + "|" +
                                                      AnswerFile::Categories().at(2) + "|Professional:2/3";
        QTest::newRow("three persons in file order")
            << "three-persons.xml"
            << "Первый|Петров|Сергеевич|Школа5|77|" + Teacher + "|Высшая|Professional:2/3\n" +
                   "Второй|Петров|Сергеевич|Лицей||" + Teacher + "|Высшая|Professional:2/3\n" +
                   "Третий|Петров|Сергеевич|Школа5|77|" + Teacher + "|Высшая";
    }
    void readAccepts()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, persons);
        const AnswerFile::ReadResult read = AnswerFile::Read(Fixture(fixture));
        // An expected text that starts like an error message is compared with the error. The early
        // return is needed because the checks below require reading to have succeeded.
        if (persons.startsWith("Неправильный")) {
            QCOMPARE(read.Error, persons);
            return;
        }
        QCOMPARE(read.Error, QString());
        QCOMPARE(Summary(read.Persons), persons);
        for (const auto& person : read.Persons)
            QCOMPARE(person->Position, FindPosition(person->Position->Name));
    }

    // Read() must add nothing of its own to what Parse() makes of the same bytes, since
    // hostileFiles tests Parse() alone.
    void parseGivesWhatReadGives()
    {
        const AnswerFile::ReadResult fromBytes = AnswerFile::Parse(FileBytes(Fixture("three-persons.xml")));
        const AnswerFile::ReadResult fromFile = AnswerFile::Read(Fixture("three-persons.xml"));
        QCOMPARE(fromBytes.Error, QString());
        QCOMPARE(Summary(fromBytes.Persons), Summary(fromFile.Persons));
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("target");  // relative to a fresh folder
        QTest::addColumn<QString>("earlier"); // the earlier entry that must stay
        // The folder is not created on the way: the write fails, and the listing taken afterwards
        // has to match the one before.
        QTest::newRow("folder does not exist") << "missing/answers.xml"
                                               << "";
        QTest::newRow("parent is a regular file") << "plain.txt/answers.xml"
                                                  << "plain.txt";
        QTest::newRow("target is a folder") << "folder"
                                            << "folder/inside.xml";
        // The name has 252 + 4 = 256 bytes, one more than the 255 that common file systems allow.
        QTest::newRow("name beyond the system's limit") << QString(252, 'a') + ".xml"
                                                        << "";
        QTest::newRow("folder is immutable") << "locked/answers.xml"
                                             << "locked/answers.xml";
    }
    // A failed write must leave the folder as it was: earlier files keep their bytes, no entry
    // appears or vanishes, and the message names the target path in the system's own notation.
    void writeFailures()
    {
        QFETCH(QString, target);
        QFETCH(QString, earlier);
        QTemporaryDir folder;
        QDir root(folder.path());
        const QByteArray earlierBytes = "<persons>earlier</persons>\r\n";
        QVERIFY(root.mkpath("folder") && root.mkpath("locked"));
        QVERIFY(WriteBytes(root.filePath("plain.txt"), earlierBytes));
        QVERIFY(WriteBytes(root.filePath("folder/inside.xml"), earlierBytes));
        QVERIFY(WriteBytes(root.filePath("locked/answers.xml"), earlierBytes));
        if (!earlier.isEmpty() && !QFile::exists(root.filePath(earlier)))
            QVERIFY(WriteBytes(root.filePath(earlier), earlierBytes));
        const bool locking = target.startsWith("locked/");
        // The lock comes after the files are laid out, as nothing can be created in the folder
        // from here on.
        if (locking && !SetImmutable(root.filePath("locked"), true))
            QSKIP("the file system here has no immutable attribute");
        // The names are gathered in the root and both subfolders, since the temporary file might
        // be left beside the target in whichever of them the row uses.
        const auto before = [&] {
            QStringList entries;
            for (const QString& name : {QString("."), QString("folder"), QString("locked")})
                entries << QDir(root.filePath(name))
                               .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
            return entries;
        }();

        TPerson person(Teacher);
        person.AddArtifact(Artifact("Professional", {"1"}, {2}));
        const WriteResult result = AnswerFile::Write(
            root.filePath(target), {"Иван", "Петров", "Сергеевич", "Школа", "", "Высшая"}, person);
        // The lock has to go before the first check of the result. A failing check leaves the
        // function at once, and QTemporaryDir could not then delete the immutable folder.
        if (locking)
            QVERIFY(SetImmutable(root.filePath("locked"), false));

        QVERIFY(!result.Succeeded);
        QVERIFY2(result.ErrorDescription.contains(QDir::toNativeSeparators(root.filePath(target))),
                 qPrintable(result.ErrorDescription));
        QVERIFY(result.ErrorDescription.startsWith("Не удалось"));
        if (!earlier.isEmpty())
            QCOMPARE(FileBytes(root.filePath(earlier)), earlierBytes);
        QVERIFY(QFileInfo(root.filePath("folder")).isDir());
        // Nothing is left behind, the temporary file included.
        const QStringList after = [&] {
            QStringList entries;
            for (const QString& name : {QString("."), QString("folder"), QString("locked")})
                entries << QDir(root.filePath(name))
                               .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
            return entries;
        }();
        QCOMPARE(after, before);
    }

    // The new file takes the earlier one's place whole, readable by its owner
    // only, and nothing else is left in the folder; also for a name as long
    // as names can be, whose temporary file must fit as well.
    void writeReplacesAnEarlierFileWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short name") << "answers.xml";
        // The limit counts bytes: 125 Cyrillic letters of two bytes each and the five of "a.xml"
        // make 255. A temporary name built by adding to this one would be too long.
        const QString longest = QString(125, QChar(u'Ш')) + "a.xml";
        QCOMPARE(longest.toUtf8().size(), 255);
        QTest::newRow("255 bytes") << longest;
    }
    void writeReplacesAnEarlierFileWhole()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // The earlier file is far longer than the new one, so writing over it in place without
        // cutting it would leave a tail of x.
        QVERIFY(WriteBytes(path, QByteArray(100000, 'x')));
        // Others may read the earlier file, so a new file that simply took over its permissions
        // would fail the mode check below.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        TPerson person(Director);
        const TPersonalData data{"Иван", "Петров", "Сергеевич", "Школа", "", "Высшая"};
        const WriteResult result = AnswerFile::Write(path, data, person);
        QVERIFY2(result.Succeeded, qPrintable(result.ErrorDescription));
        QCOMPARE(FileBytes(path), AnswerFile::Contents(data, person));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{name});
#ifndef Q_OS_WIN
        // Windows keeps who may read a file in its access list, not in mode bits.
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The mask drops the file type from the mode and keeps the permission bits together with
        // the set-user, set-group and sticky bits, so the comparison is exact.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
#endif
    }

    // A refused reading must leave no state behind that disturbs the next write or read.
    void readAfterRefusalStillWrites()
    {
        QCOMPARE(AnswerFile::Read(Fixture("truncated.xml")).Error, XmlMessage);
        TPerson person(Teacher);
        person.AddArtifact(Artifact("Professional", {"1", "", "3"}, {1, 0, 2}));
        const TPersonalData data{"Иван", "Петров", "Сергеевич", "Школа", "", "Высшая"};
        QTemporaryDir folder;
        QVERIFY(AnswerFile::Write(folder.filePath("a.xml"), data, person).Succeeded);
        const AnswerFile::ReadResult read = AnswerFile::Read(folder.filePath("a.xml"));
        QCOMPARE(Summary(read.Persons),
                 "Иван|Петров|Сергеевич|Школа||" + Teacher + "|Высшая|Professional:1/1,/0,3/2");
    }

    // Files of a megabyte shaped to make a reader slow or greedy: each is
    // read or refused quickly, with memory in proportion to its size.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message"); // empty: read

        constexpr int megabyte = 1 << 20;
        // The cut lengths are those of the root's lines: "<persons>" with its line feed is 10
        // bytes, "</persons>" with its own is 11. The check below fails if the fixture's layout
        // changes.
        const QByteArray person =
            FileBytes(Fixture("one-person.xml")).mid(10).chopped(11); // without the root tags
        QVERIFY(person.startsWith("  <person>") && person.endsWith("</person>\n"));
        // The division rounds down, so the result stays within the size asked for: "<!---->" has 7
        // bytes and is repeated 149796 times for a megabyte.
        auto repeated = [](const QByteArray& unit, int size) { return unit.repeated(size / unit.size()); };

        QTest::newRow("deep nesting")
            << "<persons>" + repeated("<a>", megabyte / 2) + repeated("</a>", megabyte / 2) << XmlMessage;
        QTest::newRow("deep nesting, cut short") << "<persons>" + repeated("<a>", megabyte) << XmlMessage;
        QTest::newRow("billion laughs") << FileBytes(Fixture("billion-laughs.xml")) << XmlMessage;
        // Each three-byte reference stands for 4000 characters, so 349525 of them would expand to
        // about 1.4 billion. The entity is neither nested nor long, so a limit on either alone
        // would not stop it.
        QTest::newRow("quadratic entity")
            << "<!DOCTYPE persons [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]><persons><p>" +
                   repeated("&a;", megabyte) + "</p></persons>"
            << XmlMessage;
        // Each entity stays within the parser's own limit, but a chain of them
        // referenced many times would expand to tens of megabytes.
        QTest::newRow("entity chain") << [] {
            // Each entity adds one x to the one before it, so e1000 stands for 1000 characters,
            // and 20000 references of seven bytes each stand for 20 million.
            QByteArray file = "<!DOCTYPE persons [";
            for (int i = 1000; i > 1; --i)
                file += "<!ENTITY e" + QByteArray::number(i) + " 'x&e" + QByteArray::number(i - 1) + ";'>";
            return file + "<!ENTITY e1 'x'>]><persons><p>" + QByteArray("&e1000;").repeated(20000) +
                   "</p></persons>";
        }() << XmlMessage;
        QTest::newRow("many attributes") << "<persons" + [&] {
            QByteArray attributes;
            for (int i = 0; attributes.size() < megabyte; ++i)
                attributes += " a" + QByteArray::number(i) + "=''";
            return attributes;
        }() + "/>" << XmlMessage;
        QTest::newRow("many attributes in UTF-16") << [&] {
            QString tag = "<persons";
            for (int i = 0; tag.size() < megabyte / 2; ++i)
                tag += " a" + QString::number(i) + "=''";
            tag += "/>";
            // The mark FF FE announces little-endian text, while utf16() gives the machine's own
            // order, so the row assumes a little-endian machine. Half a megabyte of characters
            // makes a megabyte of bytes.
            return QByteArray("\xFF\xFE") +
                   QByteArray(reinterpret_cast<const char*>(tag.utf16()), tag.size() * 2);
        }() << XmlMessage;
        QTest::newRow("many namespaces") << "<persons" + [&] {
            QByteArray attributes;
            for (int i = 0; attributes.size() < megabyte; ++i)
                attributes += " xmlns:p" + QByteArray::number(i) + "='u'";
            return attributes;
        }() + "/>" << XmlMessage;
        QTest::newRow("attribute-heavy tags")
            << "<persons>" +
                   repeated(
                       "<x" +
                           [] {
                               // A hundred attributes is the most one tag may have. The file
                               // repeats such tags to a megabyte and is still read, so the limit
                               // holds for each tag and not for the whole file.
                               QByteArray attributes;
                               for (int i = 0; i < 100; ++i)
                                   attributes += " a" + QByteArray::number(i) + "=''";
                               return attributes;
                           }() +
                           "/>",
                       megabyte) +
                   person + "</persons>"
            << QString();
        // One attribute past the limit, in a small file, shows that the refusal comes from the
        // count and not from the size.
        QByteArray oneTooMany = "<persons><x";
        for (int i = 0; i < 101; ++i)
            oneTooMany += " a" + QByteArray::number(i) + "=''";
        QTest::newRow("a tag with 101 attributes") << oneTooMany + "/>" + person + "</persons>" << XmlMessage;
        // Only the '=' between attributes count, not those in values or text.
        const QByteArray equals(150, '=');
        // There are 150 signs in each place, above the limit of 100. The values also hold '>' and
        // the other kind of quote, so ending the tag or the value at the wrong one would miscount.
        QTest::newRow("equals signs in values and text")
            << "<persons><x a=\"" + equals + ">'\" b='" + equals + ">\"'>" + equals + "</x>" + person +
                   "</persons>"
            << QString();
        // A '<' in a value ends the tag for the parser, which refuses it there.
        QTest::newRow("many attributes between quoted '<'") << "<persons" + [&] {
            // Every fiftieth attribute has the value '<', with 49 ordinary ones in between. A
            // count that starts afresh at each '<' thus stays below 100 and does not refuse the
            // tag by itself.
            QByteArray attributes;
            for (int i = 0; attributes.size() < megabyte; ++i)
                attributes +=
                    (i % 50 == 49 ? " q" : " a") + QByteArray::number(i) + (i % 50 == 49 ? "='<'" : "=''");
            return attributes;
        }() + "/>" << XmlMessage;
        const QByteArray answers =
            "  <person><name><first>И</first><last>П</last><patronymic>С</patronymic></name><position>" +
            Teacher.toUtf8() +
            "</position><organization>Ш</organization><category>Высшая</category><artifacts>";
        // The answers all carry the number 7, so the artifact needs only seven places however
        // often the number is repeated, and the file is read.
        QTest::newRow("many answers") << "<persons>" + answers + "<artifact code='Professional'>" +
                                             repeated("<answer number='7' variant='2'>1</answer>", megabyte) +
                                             "</artifact></artifacts></person></persons>"
                                      << QString();
        // One answer numbered 255 makes an artifact of 255 places. At 60 bytes apiece, 17476
        // artifacts would need about 4.4 million places from one megabyte, so the reader limits
        // the total by the size of the file.
        QTest::newRow("many full artifacts")
            << "<persons>" + answers +
                   repeated("<artifact code=''><answer number='255'>1</answer></artifact>", megabyte) +
                   "</artifacts></person></persons>"
            << "Неправильный формат файла данных: слишком много номеров вопросов для файла такого размера";
        QTest::newRow("many persons") << "<persons>" + repeated(person, megabyte) + "</persons>" << QString();
        QTest::newRow("long text") << "<persons>" +
                                          QByteArray(person).replace("Иван", QByteArray(megabyte, 'x')) +
                                          "</persons>"
                                   << QString();
        QTest::newRow("many comments")
            << "<persons>" + repeated("<!---->", megabyte) + person + "</persons>" << QString();
        // The parser itself refuses names of more than a few thousand characters.
        QTest::newRow("long name") << "<persons><" + QByteArray(megabyte, 'n') + "/>" + person + "</persons>"
                                   << XmlMessage;
        // The same kind of declaration is harmless inside a comment, so a limit on declarations
        // must not count these. The next row puts them into the document type, where they are
        // refused.
        QTest::newRow("entity declarations in a comment")
            << "<persons><!--" + QByteArray("<!ENTITY e 'v'>").repeated(2000) + "-->" + person + "</persons>"
            << QString();
        QTest::newRow("many entity declarations")
            << "<!DOCTYPE persons [" +
                   [] {
                       QByteArray declarations;
                       for (int i = 0; declarations.size() < (1 << 20); ++i)
                           declarations += "<!ENTITY e" + QByteArray::number(i) + " 'v'>";
                       return declarations;
                   }() +
                   "]>\n<persons>" + person + "</persons>"
            << XmlMessage;
    }
    // Parse() is called directly, so the disk plays no part in the time. The result is checked
    // first, then the time, and the memory last, because that part may be skipped.
    void hostileFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);

        QElapsedTimer timer;
        timer.start();
        const AnswerFile::ReadResult read = AnswerFile::Parse(contents);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(read.Error, message);
        // Persons and message exclude each other: a file that is read gives at least one person, a
        // refused one gives none.
        QCOMPARE(read.Persons.empty(), !message.isEmpty());
        QVERIFY2(elapsed < TimeBound(500), qPrintable(QString("%1 ms").arg(elapsed)));

        if (UnderAddressSanitizer())
            QSKIP("the address sanitizer's own bookkeeping hides what the reader takes");
        // The contents are parsed a second time for this measurement, with the result thrown away.
        // A negative growth means that no figure could be had, not that memory was saved.
        const long growth = PeakMemoryGrowth([&contents] { AnswerFile::Parse(contents); });
        if (growth < 0)
            QSKIP("this system cannot measure the peak memory of a process");
        // The bound is ten times the input plus a fixed 4 MiB, so a file of 1 MiB may take less
        // than 14 MiB. The fixed part keeps small inputs from failing on ordinary overhead.
        QVERIFY2(growth < 10 * contents.size() + (4 << 20),
                 qPrintable(QString("%1 bytes for %2").arg(growth).arg(contents.size())));
    }

    // The reader's own tables for a Qt without those decoders (the Windows
    // build), against the system's decoder where Qt has one (ICU on Linux);
    // the fixtures above read through whichever the build has.
    void legacyEncodingsMatchTheSystemDecoder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("windows-1251") << QByteArray("windows-1251");
        QTest::newRow("KOI8-R") << QByteArray("KOI8-R");
    }
    void legacyEncodingsMatchTheSystemDecoder()
    {
        QFETCH(QByteArray, name);
        QByteArray bytes;
        // Byte 0 is left out, so index i holds the byte i + 1: index 127 is 0x80, the first one
        // beyond ASCII.
        for (int code = 1; code < 256; ++code)
            bytes.append(char(code));
        const QString own = LegacyEncodings::Decode(bytes, name);
        // Both encodings use one byte per character, and the comparison by index below depends on
        // it. The check stands before the possible skip, so it runs even where Qt has no such
        // decoder.
        QCOMPARE(own.size(), bytes.size());
        QStringDecoder system(name.constData());
        if (!system.isValid())
            QSKIP("this Qt has no decoder of its own to compare with");
        const QString expected = system.decode(bytes);
        for (int i = 0; i < bytes.size(); ++i) {
            // Where the code page has no character, decoders differ in what
            // they put in its place; the files hold none.
            if (own.at(i) == QChar::ReplacementCharacter)
                continue;
            // The cast to quint8 keeps bytes from 0x80 up from becoming negative where char is
            // signed, so the message names the byte in two hexadecimal digits.
            QVERIFY2(
                own.at(i) == expected.at(i),
                qPrintable(QStringLiteral("byte 0x%1").arg(quint8(bytes.at(i)), 2, 16, QLatin1Char('0'))));
        }
    }
};

// The tests need no window system, so this main creates only a core application and runs without a
// display.
QTEST_GUILESS_MAIN(AnswerFileTest)
#include "tst_answerfile.moc"

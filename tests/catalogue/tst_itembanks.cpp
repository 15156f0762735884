/*
 * Checks the item bank loader against expectations written out by hand. The banks are loaded once
 * into the shared store behind ItemBanks(), and the first tests compare that store with tables of
 * sizes, codes and text rules. The later tests copy the bank tree into a temporary folder,
 * sometimes damage one file there, and load it into a TItemBanks of their own, so the shared store
 * stays usable as the reference. One list of banks feeds most of the data-driven tests, so a bank
 * added to the catalogue has to be added to that list as well.
 */
#include "ItemBanks.h"

#include <QDirIterator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One expected bank, found by its module and test name together, since the same test name occurs
// in several modules.
struct BankSize
{
    QString Module;
    QString Test;
    // Counts strings, not records: a Professional bank of 8 records with 5 strings each has length
    // 40.
    int Length;
};

// The 43 banks and their lengths, listed here independently of the loader.
const QList<BankSize>& AllBanks()
{
    // Built by the lambda on the first call and kept from then on, so callers may hold the
    // reference and iterate over it repeatedly.
    static const QList<BankSize> banks = [] {
        QList<BankSize> list{{u"TeacherCommon"_s, u"Psychology 2"_s, 8},
                             {u"SchoolManager"_s, u"Professional"_s, 40},
                             {u"SchoolManager"_s, u"DSH-1"_s, 4},
                             {u"SchoolManager"_s, u"DSH-2"_s, 4},
                             {u"SchoolManager"_s, u"DSH-3"_s, 2}};
        // These four modules share one set of eight banks, which gives 32; with the 5 above and
        // the 6 of DOUTeacher below the total is 43.
        for (const QString& module :
             {u"SchoolTeacher"_s, u"UDODTeacher"_s, u"UNPOTeacher"_s, u"USPOTeacher"_s}) {
            list.append({{module, u"Professional"_s, 40},
                         {module, u"Computer science"_s, 12},
                         {module, u"Lesson value"_s, 4},
                         {module, u"Psychology 1"_s, 2},
                         {module, u"Psychology 3"_s, 4},
                         {module, u"Educational process"_s, 4},
                         {module, u"Pedagogical problems"_s, 32},
                         {module, u"Self rate"_s, 2}});
        }
        // Listed apart because this module has neither Psychology 3 nor Pedagogical problems.
        list.append({{u"DOUTeacher"_s, u"Professional"_s, 40},
                     {u"DOUTeacher"_s, u"Computer science"_s, 12},
                     {u"DOUTeacher"_s, u"Lesson value"_s, 4},
                     {u"DOUTeacher"_s, u"Psychology 1"_s, 2},
                     {u"DOUTeacher"_s, u"Educational process"_s, 4},
                     {u"DOUTeacher"_s, u"Self rate"_s, 2}});
        return list;
    }();
    return banks;
}

// The modules that have both a Computer science and a Self rate bank. SchoolManager and
// TeacherCommon have neither, so tests that loop over this list must not include them.
const QStringList TeacherModules{u"SchoolTeacher"_s, u"DOUTeacher"_s, u"UDODTeacher"_s, u"UNPOTeacher"_s,
                                 u"USPOTeacher"_s};

// Number of strings in one record of the test, or 0 for a name that selects no kind. Callers use
// the result as a loop step and a divisor, so the test names in the tables above must be ones
// FindTestKind knows.
int RecordSizeOf(const QString& test)
{
    const TTestKind* kind = FindTestKind(test);
    return kind ? kind->RecordSize() : 0;
}

// Every character that the Windows-1251 code page has beyond ASCII.
bool IsWindows1251(QChar c)
{
    // Holds what the two range checks below leave out. Ё and ё belong here because their code
    // points, U+0401 and U+0451, lie outside the run from А to я.
    static const QString upperHalf =
        u"\u0402\u0403\u201a\u0453\u201e\u2026\u2020\u2021\u20ac\u2030\u0409\u2039\u040a\u040c\u040b\u040f"
        u"\u0452\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u2122\u0459\u203a\u045a\u045c\u045b\u045f\u00a0"
        u"\u040e\u045e\u0408\u00a4\u0490\u00a6\u00a7\u0401\u00a9\u0404\u00ab\u00ac\u00ad\u00ae\u0407\u00b0"
        u"\u00b1\u0406\u0456\u0491\u00b5\u00b6\u00b7\u0451\u2116\u0454\u00bb\u0458\u0405\u0455\u0457"_s;
    // CR and LF are the only control characters let through; a tab in a bank string makes the test
    // fail.
    if (c == u'\r' || c == u'\n' || (c >= u' ' && c <= u'~'))
        return true;
    // The 64 letters from А to я are contiguous in Unicode, so one range covers both cases.
    if (c >= u'\u0410' && c <= u'\u044f')
        return true;
    return upperHalf.contains(c);
}

// Copies all files below one folder to another and keeps the subfolders. It returns nothing
// because QVERIFY2 leaves a failing function with a bare return.
void CopyTree(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Cutting off the root leaves the relative path with its leading slash:
        // ":/banks/SchoolManager/DSH1.json" under ":/banks" becomes "/SchoolManager/DSH1.json",
        // which is appended to the target folder.
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QVERIFY2(QFile::copy(source, target), qPrintable(target));
        // Files copied out of Qt resources arrive read-only. The tests that replace or rewrite a
        // bank need write access to the copy.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace

class ItemBanksTest : public QObject
{
    Q_OBJECT

private:
    // Looks in the shared store, so it is of use only after initTestCase has filled it. A pair
    // that was not loaded gives an empty array.
    const TDynamicStringArray& bank(const QString& module, const QString& test)
    {
        return ItemBanks().Bank(module, test);
    }

private slots:
    // Qt Test runs this once before the other tests and skips them if it fails. The loader reports
    // success as an empty string.
    void initTestCase()
    {
        const QString error = LoadItemBanks();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // One row per expected bank. Two later tests reuse these rows and simply do not fetch the
    // length.
    void everyBankHasItsSize_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("length");
        for (const BankSize& entry : AllBanks())
            QTest::addRow("%s %s", qPrintable(entry.Module), qPrintable(entry.Test))
                << entry.Module << entry.Test << entry.Length;
    }
    void everyBankHasItsSize()
    {
        QFETCH(QString, module);
        QFETCH(QString, test);
        QFETCH(int, length);
        QCOMPARE(bank(module, test).size(), length);
    }

    // Together with the size test this rules out surplus banks: each of the 43 listed banks is
    // found with a length above zero, so a count of 43 leaves no room for another.
    void onlyTheCatalogueBanksAreLoaded()
    {
        QCOMPARE(AllBanks().size(), 43);
        QCOMPARE(ItemBanks().Count(), 43);
        QVERIFY(bank(u"SchoolManager"_s, u"DSH-4"_s).isEmpty());
        QVERIFY(bank(u"DOUTeacher"_s, u"Psychology 3"_s).isEmpty());
    }

    // The expected codes stand at record 2 * (variant - 1) + (item - 1), so a list of eight covers
    // four variants of two items and a list of four covers two variants.
    void codesStandAtTheirIndexes_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QStringList>(
            "codes"); // in bank order: variant 1 of items 1 and 2, then variant 2...

        const QString professional = u"Professional"_s;
        QTest::newRow("SchoolManager Professional")
            << u"SchoolManager"_s << professional
            << QStringList{u"161"_s, u"171"_s, u"282"_s, u"292"_s, u"163"_s, u"173"_s, u"284"_s, u"294"_s};
        // Codes need not be unique within a bank: 113 and 102 both occur twice here.
        QTest::newRow("SchoolTeacher Professional")
            << u"SchoolTeacher"_s << professional
            << QStringList{u"101"_s, u"102"_s, u"112"_s, u"113"_s, u"123"_s, u"113"_s, u"122"_s, u"102"_s};
        QTest::newRow("DOUTeacher Professional")
            << u"DOUTeacher"_s << professional
            << QStringList{u"111"_s, u"112"_s, u"123"_s, u"124"_s, u"135"_s, u"136"_s, u"147"_s, u"148"_s};
        QTest::newRow("UDODTeacher Professional")
            << u"UDODTeacher"_s << professional
            << QStringList{u"911"_s, u"912"_s, u"923"_s, u"924"_s, u"935"_s, u"936"_s, u"947"_s, u"948"_s};
        QTest::newRow("UNPOTeacher Professional")
            << u"UNPOTeacher"_s << professional
            << QStringList{u"911"_s, u"912"_s, u"923"_s, u"924"_s, u"935"_s, u"936"_s, u"947"_s, u"948"_s};
        QTest::newRow("USPOTeacher Professional")
            << u"USPOTeacher"_s << professional
            << QStringList{u"826"_s, u"816"_s, u"827"_s, u"815"_s, u"825"_s, u"817"_s, u"828"_s, u"818"_s};

        const QString computerScience = u"Computer science"_s;
        const QStringList standardTasks{u"31к"_s, u"33к"_s, u"32к"_s, u"34к"_s};
        for (const QString& module :
             {u"SchoolTeacher"_s, u"DOUTeacher"_s, u"UNPOTeacher"_s, u"USPOTeacher"_s})
            QTest::addRow("%s Computer science", qPrintable(module))
                << module << computerScience << standardTasks;
        // Both variants carry the same codes here, because the second block of this bank repeats
        // the first.
        QTest::newRow("UDODTeacher Computer science")
            << u"UDODTeacher"_s << computerScience << QStringList{u"31к"_s, u"33к"_s, u"31к"_s, u"33к"_s};

        // DOUTeacher has no row because it has no bank of this test.
        const QString problems = u"Pedagogical problems"_s;
        QTest::newRow("SchoolTeacher Pedagogical problems")
            << u"SchoolTeacher"_s << problems << QStringList{u"1.1"_s, u"2.1"_s, u"1.2"_s, u"2.2"_s};
        QTest::newRow("UDODTeacher Pedagogical problems")
            << u"UDODTeacher"_s << problems << QStringList{u"1.1а"_s, u"2.1а"_s, u"1.2а"_s, u"2.2а"_s};
        QTest::newRow("UNPOTeacher Pedagogical problems")
            << u"UNPOTeacher"_s << problems << QStringList{u"1.1б"_s, u"2.1б"_s, u"1.2б"_s, u"2.2б"_s};
        QTest::newRow("USPOTeacher Pedagogical problems")
            << u"USPOTeacher"_s << problems << QStringList{u"1.1в"_s, u"2.1в"_s, u"1.2в"_s, u"2.2в"_s};
    }
    void codesStandAtTheirIndexes()
    {
        QFETCH(QString, module);
        QFETCH(QString, test);
        QFETCH(QStringList, codes);
        const TDynamicStringArray& items = bank(module, test);
        // The code is the first string of its record, so record r starts at r times this size.
        const int recordSize = RecordSizeOf(test);
        // Checked before the loop so that its indexes stay in range; for Computer science this is
        // 3 * 4 = 12.
        QCOMPARE(items.size(), recordSize * codes.size());
        for (int record = 0; record < codes.size(); ++record)
            QCOMPARE(items.at(record * recordSize), codes.at(record));
    }

    // Variant 4 of item 1 of the director's knowledge test starts at string 30;
    // item 2 in variant 3 of the secondary vocational one at 25.
    void recordStartsFollowTheVariantBlocks()
    {
        // Records have 5 strings here. Variant 4 of item 1 is record 2 * 3 + 0 = 6, so it starts
        // at 30; variant 3 of item 2 is record 2 * 2 + 1 = 5, so it starts at 25. The indexes are
        // literals so that a changed record size shows up here.
        QCOMPARE(bank(u"SchoolManager"_s, u"Professional"_s).at(30), u"284"_s);
        QCOMPARE(bank(u"USPOTeacher"_s, u"Professional"_s).at(25), u"817"_s);
    }

    void computerScienceTasks_data()
    {
        QTest::addColumn<QString>("module");
        for (const QString& module : TeacherModules)
            QTest::newRow(qPrintable(module)) << module;
    }
    void computerScienceTasks()
    {
        QFETCH(QString, module);
        const TDynamicStringArray& items = bank(module, u"Computer science"_s);
        QCOMPARE(items.size(), 12);
        // Each record is a code, a task text and an option count, which gives starts 0, 3, 6 and
        // 9.
        for (int start = 0; start < items.size(); start += 3) {
            // The count is stored as text, so it is compared with a string and not with a number.
            QCOMPARE(items.at(start + 2), u"3"_s);
            // The frame builds one check box per option line "1) ", "2) ", "3) ".
            const QString& task = items.at(start + 1);
            // Task texts may mix CR LF and lone LF, so pairs are reduced to LF before splitting.
            // This works on a copy because replace() changes the string it is called on.
            const QStringList lines = QString(task).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
            for (int option = 1; option <= 3; ++option) {
                const QString prefix = QString::number(option) + u") "_s;
                // The number has to open a line; the same characters in the middle of the question
                // do not count as an option.
                const bool found = std::any_of(lines.begin(), lines.end(), [&prefix](const QString& line) {
                    return line.startsWith(prefix);
                });
                QVERIFY2(found, qPrintable(task));
            }
        }
    }

    // Strings 0 to 5 are the two records of variant 1 and strings 6 to 11 those of variant 2. The
    // repetition test relies on this equality when it looks at the first half alone.
    void udodComputerScienceRepeatsItsFirstBlock()
    {
        const TDynamicStringArray& items = bank(u"UDODTeacher"_s, u"Computer science"_s);
        QCOMPARE(items.mid(6, 6), items.mid(0, 6));
    }

    void selfRateBanksAreEqual()
    {
        const TDynamicStringArray& first = bank(u"SchoolTeacher"_s, u"Self rate"_s);
        QCOMPARE(first.size(), 2);
        // The two rating points must differ from each other before the bank serves as the pattern
        // for the other modules.
        QVERIFY(first.at(0) != first.at(1));
        for (const QString& module : TeacherModules)
            QCOMPARE(bank(module, u"Self rate"_s), first);
    }

    void stringsAreCleanText_data() { everyBankHasItsSize_data(); }
    void stringsAreCleanText()
    {
        QFETCH(QString, module);
        QFETCH(QString, test);
        const TDynamicStringArray& items = bank(module, test);
        const int recordSize = RecordSizeOf(test);
        for (int index = 0; index < items.size(); ++index) {
            const QString& text = items.at(index);
            // The message is kept in a variable because QVERIFY2 takes a plain char pointer, which
            // must stay valid through the checks below. The bank text is inserted last, so a
            // percent sign in it cannot be taken for a placeholder.
            const QByteArray where =
                QStringLiteral("%1 %2 string %3: %4").arg(module, test).arg(index).arg(text).toUtf8();
            QVERIFY2(!text.isEmpty(), where.constData());
            // Also rejects a line break at either end, since trimmed() strips those along with
            // spaces.
            QVERIFY2(text == text.trimmed(), where.constData());
            QVERIFY2(std::all_of(text.begin(), text.end(), IsWindows1251), where.constData());
            // Line breaks are CR LF; only task texts of computer science also break with a lone LF.
            QString withoutPairs = text;
            // With the pairs gone, any CR or LF that remains stood alone: "a\r\nb\nc" becomes
            // "ab\nc", which passes for a task text only.
            withoutPairs.remove(u"\r\n"_s);
            QVERIFY2(!withoutPairs.contains(u'\r'), where.constData());
            // The place within the record gives the role. With records of 3, strings 1, 4, 7 and
            // 10 share the second role.
            const bool isTaskText = FindTestKind(test)->Roles.at(index % recordSize) == u"task"_s;
            if (!isTaskText)
                QVERIFY2(!withoutPairs.contains(u'\n'), where.constData());
        }
    }

    // No item is repeated within a bank, and within one record the options,
    // characteristics or actions differ, except where a bank repeats by design.
    void noRepeatedItems_data() { everyBankHasItsSize_data(); }
    void noRepeatedItems()
    {
        QFETCH(QString, module);
        QFETCH(QString, test);
        // Taken by value, because the next step may shorten it and the shared bank must stay
        // whole.
        TDynamicStringArray items = bank(module, test);
        if (module == u"UDODTeacher"_s && test == u"Computer science"_s)
            items = items.mid(0, 6);
        const int recordSize = RecordSizeOf(test);
        // True when records open with a code, which moves the item text to the second place.
        const bool coded = FindTestKind(test)->RoleIndex(CodeRoleName) == 0;

        // Psychology 2 has no codes either, but its records combine a text with choices, so it
        // goes through the record loop below.
        if (!coded && test != u"Psychology 2"_s) {
            // Statements, phrases and rating points: every string is an item text.
            QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
            return;
        }
        // The text that identifies the item: the question, task, situation or stimulus word.
        const int textRole = coded ? 1 : 0;
        // Texts are compared across the whole bank, whereas choices are compared only within their
        // own record. Codes are left out because they may repeat.
        QSet<QString> texts;
        for (int start = 0; start < items.size(); start += recordSize) {
            const QString& text = items.at(start + textRole);
            QVERIFY2(!texts.contains(text), qPrintable(text));
            texts.insert(text);
            // After the task text these records hold only the option count, so there are no
            // separate choices to compare.
            if (test == u"Computer science"_s)
                continue;
            // The rest of the record after the text: for Professional, strings 2 to 4 of its 5;
            // for Psychology 2, strings 1 to 3 of its 4.
            const TDynamicStringArray choices = items.mid(start + textRole + 1, recordSize - textRole - 1);
            QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), choices.size());
        }
    }

    // Loading from disk must give the same strings as the shared store. The temporary folder is
    // deleted when the test returns.
    void loadsFromAFolder()
    {
        QTemporaryDir folder;
        CopyTree(ItemBanksRoot(), folder.path());
        TItemBanks banks;
        QCOMPARE(LoadItemBanks(banks, folder.path()), QString());
        QCOMPARE(banks.Count(), 43);
        for (const BankSize& entry : AllBanks())
            QCOMPARE(banks.Bank(entry.Module, entry.Test), bank(entry.Module, entry.Test));
    }

    // Each row damages one bank of an otherwise good tree, so the error reported must be about
    // that bank. The problem column holds only the end of the message, without the closing full
    // stop.
    void faultyBankStopsTheLoad_data()
    {
        QTest::addColumn<QString>("fixture"); // file in faulty-banks/, or empty to delete the bank
        QTest::addColumn<QString>("bankFile");
        QTest::addColumn<QString>("bankName");
        QTest::addColumn<QString>("problem");

        QTest::newRow("wrong length") << u"three-points.json"_s << u"USPOTeacher/SelfRate.json"_s
                                      << u"USPOTeacher/Self rate"_s << u"банк содержит 3 строки вместо 2"_s;
        QTest::newRow("malformed")
            << u"malformed.json"_s << u"SchoolManager/DSH1.json"_s << u"SchoolManager/DSH-1"_s
            << u"текст не является правильным документом JSON в кодировке UTF-8 (ошибка в строке 6)"_s;
        QTest::newRow("short record")
            << u"short-record.json"_s << u"TeacherCommon/Psychology2.json"_s
            << u"TeacherCommon/Psychology 2"_s << u"запись 2 содержит 3 строки вместо 4"_s;
        QTest::newRow("empty string") << u"empty-statement.json"_s << u"DOUTeacher/Psychology1.json"_s
                                      << u"DOUTeacher/Psychology 1"_s << u"строка 1 записи 2 пуста"_s;
        QTest::newRow("not an object")
            << u"list-of-records.json"_s << u"UNPOTeacher/LessonValue.json"_s << u"UNPOTeacher/Lesson value"_s
            << u"ожидается объект JSON с полями «module», «test» и «records»"_s;
        QTest::newRow("other module")
            << u"other-module.json"_s << u"UDODTeacher/Psychology3.json"_s << u"UDODTeacher/Psychology 3"_s
            << u"поле «module» содержит «UNPOTeacher» вместо «UDODTeacher»"_s;
        QTest::newRow("option count in words")
            << u"option-count-in-words.json"_s << u"SchoolTeacher/ComputerScience.json"_s
            << u"SchoolTeacher/Computer science"_s
            << u"число вариантов ответа в записи 1 («три») должно быть записано цифрами"_s;
        QTest::newRow("record not a list")
            << u"record-not-a-list.json"_s << u"UDODTeacher/LessonValue.json"_s
            << u"UDODTeacher/Lesson value"_s << u"запись 1 должна быть списком строк"_s;
        QTest::newRow("number for text")
            << u"number-for-text.json"_s << u"SchoolManager/DSH3.json"_s << u"SchoolManager/DSH-3"_s
            << u"строка 1 записи 2 не является текстом"_s;
        QTest::newRow("Windows-1251 instead of UTF-8")
            << u"windows-1251.json"_s << u"DOUTeacher/Psychology1.json"_s << u"DOUTeacher/Psychology 1"_s
            << u"текст не является правильным документом JSON в кодировке UTF-8 (ошибка в строке 5)"_s;
        // The empty fixture name leaves the bank file deleted, with nothing put in its place.
        QTest::newRow("missing") << QString() << u"UNPOTeacher/Psychology3.json"_s
                                 << u"UNPOTeacher/Psychology 3"_s << u"файл не найден"_s;
    }
    void faultyBankStopsTheLoad()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, bankFile);
        QFETCH(QString, bankName);
        QFETCH(QString, problem);

        QTemporaryDir folder;
        CopyTree(ItemBanksRoot(), folder.path());
        // The full path is needed twice: to replace the file and to match the path quoted in the
        // error message.
        const QString target = folder.filePath(bankFile);
        // The good file has to go first, because QFile::copy does not overwrite an existing file.
        QVERIFY(QFile::remove(target));
        if (!fixture.isEmpty())
            QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/faulty-banks/") + fixture, target));

        TItemBanks banks;
        // A bank under a module name outside the catalogue. It reveals both a store cleared by the
        // failed load and one that took in the banks read before the fault.
        banks.Insert(u"Earlier"_s, u"Self rate"_s, {u"пункт"_s});
        const QString error = LoadItemBanks(banks, folder.path());
        // For the wrong length row this reads: Ошибка в банке заданий «USPOTeacher/Self rate»
        // (файл .../USPOTeacher/SelfRate.json): банк содержит 3 строки вместо 2.
        QCOMPARE(error, u"Ошибка в банке заданий «%1» (файл %2): %3."_s.arg(bankName, target, problem));
        // A failed load leaves what was loaded before untouched.
        QCOMPARE(banks.Count(), 1);
        QCOMPARE(banks.Bank(u"Earlier"_s, u"Self rate"_s), QStringList{u"пункт"_s});
    }

    // A bank saved by an editor that writes a byte order mark before UTF-8
    // text still loads, with the same strings.
    void byteOrderMarkIsAccepted()
    {
        QTemporaryDir folder;
        CopyTree(ItemBanksRoot(), folder.path());
        QFile file(folder.filePath(u"SchoolManager/DSH1.json"_s));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray text = file.readAll();
        QVERIFY(file.resize(0));
        // The mark is the three bytes EF BB BF, so the number of bytes written must be the old
        // size plus 3.
        QVERIFY(file.write("\xEF\xBB\xBF" + text) == text.size() + 3);
        // Closing flushes the buffered bytes to disk, so that the loader reads the complete file.
        file.close();
        TItemBanks banks;
        QCOMPARE(LoadItemBanks(banks, folder.path()), QString());
        QCOMPARE(banks.Bank(u"SchoolManager"_s, u"DSH-1"_s), bank(u"SchoolManager"_s, u"DSH-1"_s));
    }

    // With no files at all the loader must stop at the first bank it tries, so this test fixes
    // TeacherCommon/Psychology 2 as the start of the load order.
    void missingFolderNamesTheFirstBank()
    {
        QTemporaryDir folder;
        // A name inside a fresh temporary folder, so the path is certain not to exist.
        const QString root = folder.filePath(u"nowhere"_s);
        TItemBanks banks;
        QCOMPARE(
            LoadItemBanks(banks, root),
            u"Ошибка в банке заданий «TeacherCommon/Psychology 2» (файл %1/TeacherCommon/Psychology2.json): "
            u"файл не найден."_s.arg(root));
        QCOMPARE(banks.Count(), 0);
    }

    // Expected paths are root, module and file name. The file name drops spaces and hyphens and
    // starts each word with a capital, so "Self rate" gives SelfRate.json.
    void bankFileNames_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("path");
        QTest::newRow("one word") << u"SchoolManager"_s << u"Professional"_s
                                  << u":/banks/SchoolManager/Professional.json"_s;
        QTest::newRow("two words") << u"USPOTeacher"_s << u"Computer science"_s
                                   << u":/banks/USPOTeacher/ComputerScience.json"_s;
        QTest::newRow("number") << u"TeacherCommon"_s << u"Psychology 2"_s
                                << u":/banks/TeacherCommon/Psychology2.json"_s;
        QTest::newRow("hyphen") << u"SchoolManager"_s << u"DSH-1"_s << u":/banks/SchoolManager/DSH1.json"_s;
        QTest::newRow("lower-case second word")
            << u"DOUTeacher"_s << u"Self rate"_s << u":/banks/DOUTeacher/SelfRate.json"_s;
    }
    // Also fixes the default root as ":/banks", a path in the Qt resources compiled into the
    // program.
    void bankFileNames()
    {
        QFETCH(QString, module);
        QFETCH(QString, test);
        QFETCH(QString, path);
        QCOMPARE(ItemBankPath(ItemBanksRoot(), module, test), path);
    }
};

// Runs on QCoreApplication, since nothing in these tests creates a widget.
QTEST_GUILESS_MAIN(ItemBanksTest)
#include "tst_itembanks.moc"

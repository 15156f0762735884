/*
 * Checks how a test frame is made from the name of a kind and how it is tied to a person's stored
 * answers. The factory tests call CreateTestFrame directly on a page widget. The others pass a
 * kind and numbered strings to a FrameFixture, put stored records on its person with AddRecord and
 * then call Build, which finds or appends the record that frame->Artifact points to. Records have
 * to be added before Build, because it is there that lists are lengthened and variants drawn. Most
 * tests run once for each row of their _data function.
 */
#include "FrameTestSupport.h"
#include "PhraseFrame.h"
#include "ProgramTest.h"
#include "TestDSH3.h"
#include "TestPsychology2.h"

#include <QTextEdit>
#include <QtTest>

// Several data tables below have columns of this type, and Qt Test carries column values from
// addColumn to QFETCH by their meta type.
Q_DECLARE_METATYPE(QVector<int>)

class TestBaseFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and again before each data row. Each row
    // therefore starts from the same seed, whatever rows ran before it or are selected on the
    // command line.
    void init() { SeedVariantGenerator(20240601u); }

    void factoryMakesEveryKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("className");
        // Every kind of the table has a frame class of its own.
        const QHash<QString, QString> classes = {{"Professional", "TProfessionalFrame"},
                                                 {"DSH-1", "TDSH1Frame"},
                                                 {"DSH-2", "TDSH2Frame"},
                                                 {"DSH-3", "TDSH3Frame"},
                                                 {"DSH-4", "TDSH4Frame"},
                                                 {"Computer science", "TComputerScienceFrame"},
                                                 {"Lesson value", "TLessonValueFrame"},
                                                 {"Psychology 1", "TPsychology1Frame"},
                                                 {"Psychology 2", "TPsychology2Frame"},
                                                 {"Psychology 3", "TPsychology3Frame"},
                                                 {"Educational process", "TEducationalProcessFrame"},
                                                 {"Pedagogical problems", "TPedagogicalProblemsFrame"},
                                                 {"Self rate", "TSelfRateFrame"}};
        // Comparing the sizes first catches a kind that was added to the table but not here. The
        // loop below would otherwise give it an empty class name from classes.value.
        QCOMPARE(AllKinds().size(), classes.size());
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind << true << classes.value(kind);
        // The remaining rows expect a null pointer. Names are matched exactly, so a change of case
        // or a blank at the end is as unknown as a name that does not exist.
        QTest::newRow("letter case") << "dsh-1" << false << "";
        QTest::newRow("trailing blank") << "Self rate " << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("unknown") << "Chemistry" << false << "";
    }
    void factoryMakesEveryKind()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(QString, className);
        // The page is the parent of the frame, so the frame is deleted when the page leaves scope,
        // also when a failed check returns early.
        QWidget page;
        TTestFrame* frame = CreateTestFrame(name, &page);
        // An unknown name ends the test here with the null pointer as the right result. For a
        // known name a null pointer fails this check, and QCOMPARE then returns before the frame
        // is used.
        QCOMPARE(frame != nullptr, known);
        if (!frame)
            return;
        QCOMPARE(frame->parentWidget(), &page);
        QCOMPARE(frame->objectName(), className);
        // Every kind is a class of its own to Qt, also those that share a
        // design.
        QCOMPARE(QString::fromLatin1(frame->metaObject()->className()), className);
        // qobject_cast follows the chain of meta objects, so this shows that the class reported
        // above still leads back to TTestFrame.
        QCOMPARE(qobject_cast<TTestFrame*>(frame), frame);
        // One kind is two pixels narrower than the rest. Minimum, maximum and current size must
        // all agree, which means that a layout cannot stretch or shrink the frame.
        const QSize size(name == "Pedagogical problems" ? 930 : 932, 570);
        QCOMPARE(frame->size(), size);
        QCOMPARE(frame->minimumSize(), size);
        QCOMPARE(frame->maximumSize(), size);
    }

    // The frame classes the factory makes are those the table of kinds
    // names: no kind names a class the factory lacks, none is left over.
    void factoryServesTheTableOfKinds()
    {
        // Both lists are sorted because their order carries no meaning here. Duplicates stay in,
        // so a class that appears twice in one list and once in the other makes the comparison
        // fail.
        QStringList named;
        for (const TTestKind& kind : TestKinds())
            named << kind.Frame;
        QStringList classes = TestFrameClasses();
        named.sort();
        classes.sort();
        QCOMPARE(classes, named);
    }

    void factoryPicksTheRightClass()
    {
        // All frames made in this test share one page, which deletes them together at the end.
        QWidget page;
        // Kinds that look alike still get their own class.
        QVERIFY(dynamic_cast<TTestFrame*>(CreateTestFrame("DSH-4", &page)));
        QVERIFY(!qobject_cast<TPsychology2Frame*>(CreateTestFrame("DSH-4", &page)));
        QVERIFY(qobject_cast<TPsychology2Frame*>(CreateTestFrame("Psychology 2", &page)));
        QVERIFY(!qobject_cast<TDSH3Frame*>(CreateTestFrame("Psychology 1", &page)));
        QVERIFY(qobject_cast<TPhraseFrame*>(CreateTestFrame("Lesson value", &page)));
        // From here on the frames are told apart by a child that belongs to their design.
        // findChild searches by object name through all levels, so these names are part of what
        // the test fixes.
        QVERIFY(CreateTestFrame("DSH-4", &page)->findChild<QObject*>("Answer3"));
        QVERIFY(CreateTestFrame("DSH-1", &page)->findChild<QObject*>("Confidence"));
        QVERIFY(!CreateTestFrame("DSH-2", &page)->findChild<QObject*>("Confidence"));
        QVERIFY(CreateTestFrame("Self rate", &page)->findChild<QObject*>("Score"));
        QVERIFY(CreateTestFrame("Computer science", &page)->findChild<QObject*>("AnswersCheckListBox"));
        QVERIFY(CreateTestFrame("Pedagogical problems", &page)->findChild<QObject*>("Answer6"));
    }

    void bindCreatesARecordAtTheEnd_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void bindCreatesARecordAtTheEnd()
    {
        QFETCH(QString, kind);
        // Two items and a remainder that belongs to no item.
        const int perItem = StringsPerItem(kind);
        // The strings make two whole items and one string less than a third. With 20 strings per
        // item, as for Professional, that is 59 strings, and 59 / 20 gives 2 items with 19 left
        // over. For a kind with one string per item the remainder is zero.
        FrameFixture fixture(kind, FrameFixture::NumberedStrings(2 * perItem + perItem - 1));
        // This record comes first and has a different code, so Build must pass over it and append
        // its own record behind it.
        fixture.AddRecord("Other", {"1"}, {0});
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        QCOMPARE(fixture.person.Artifacts.size(), size_t(2));
        TArtifact* record = fixture.person.Artifacts.back().get();
        QCOMPARE(frame->Artifact, record);
        QCOMPARE(record->Code, kind);
        QCOMPARE(record->Answers, QStringList({"", ""}));
        QCOMPARE(record->Variants.size(), 2);
        QCOMPARE(frame->ItemCount(), 2);
        // A kind with several variants gets a draw from 1 to VariantCount for each item. A kind
        // without a choice keeps 0, which elsewhere marks an item whose variant is not drawn yet.
        for (int variant : record->Variants) {
            if (VariantCount(kind) > 1)
                QVERIFY(variant >= 1 && variant <= VariantCount(kind));
            else
                QCOMPARE(variant, 0);
        }
        // The other record is untouched.
        QCOMPARE(fixture.person.Artifacts.front()->Answers, QStringList({"1"}));
    }

    void bindFindsOrCreates_data()
    {
        // The column bound tells whether the stored record is taken over. If it is false, the
        // expected lists are those of a new record, while the stored one must keep its own.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QVector<int>>("variants");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QStringList>("expectedAnswers");
        QTest::addColumn<QVector<int>>("expectedVariants");

        // The test gives DSH-3 three strings, which make three items. One stored answer is
        // therefore followed by two empty ones, and the variants are filled with 0 because this
        // kind draws none.
        QTest::newRow("shorter is lengthened") << "DSH-3" << QStringList{"+"} << QVector<int>{0} << true
                                               << QStringList{"+", "", ""} << QVector<int>{0, 0, 0};
        QTest::newRow("as long stays") << "DSH-3" << QStringList{"+", "-", "0"} << QVector<int>{0, 0, 0}
                                       << true << QStringList{"+", "-", "0"} << QVector<int>{0, 0, 0};
        // Five answers for three items can remain from a longer list of items. The surplus is kept
        // to the last value, including the variant 9, so that no stored answer is lost.
        QTest::newRow("longer is never shortened")
            << "DSH-3" << QStringList{"+", "-", "0", "+", "-"} << QVector<int>{0, 0, 0, 0, 9} << true
            << QStringList{"+", "-", "0", "+", "-"} << QVector<int>{0, 0, 0, 0, 9};
        // Answers and variants are lengthened separately. Here the answers already have their
        // three entries and only the empty list of variants grows.
        QTest::newRow("fewer variants than answers")
            << "DSH-3" << QStringList{"+", "-", "0"} << QVector<int>{} << true << QStringList{"+", "-", "0"}
            << QVector<int>{0, 0, 0};
        QTest::newRow("letter case is another test")
            << "dsh-3" << QStringList{"+"} << QVector<int>{0} << false << QStringList{"", "", ""}
            << QVector<int>{0, 0, 0};
        QTest::newRow("trailing blank is another test")
            << "DSH-3 " << QStringList{"+"} << QVector<int>{0} << false << QStringList{"", "", ""}
            << QVector<int>{0, 0, 0};
    }
    void bindFindsOrCreates()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, answers);
        QFETCH(QVector<int>, variants);
        QFETCH(bool, bound);
        QFETCH(QStringList, expectedAnswers);
        QFETCH(QVector<int>, expectedVariants);

        FrameFixture fixture("DSH-3", FrameFixture::NumberedStrings(3));
        // The reference stays valid while Build appends another record, since Artifacts holds
        // pointers to the records and a growing container moves only the pointers.
        TArtifact& existing = fixture.AddRecord(code, answers, variants);
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        QCOMPARE(fixture.person.Artifacts.size(), size_t(bound ? 1 : 2));
        // The addresses are compared, not the contents, because a copy with equal answers would
        // not pass later answers on to the person's record.
        QCOMPARE(frame->Artifact == &existing, bound);
        QCOMPARE(frame->Artifact->Code, bound ? code : QStringLiteral("DSH-3"));
        QCOMPARE(frame->Artifact->Answers, expectedAnswers);
        QCOMPARE(frame->Artifact->Variants, expectedVariants);
        // A record that does not match must not be lengthened or given variants, even though it
        // differs from the wanted code only by case or a blank.
        if (!bound) {
            QCOMPARE(existing.Answers, answers);
            QCOMPARE(existing.Variants, variants);
        }
    }

    void bindTakesTheFirstOfTwoRecords()
    {
        // Forty strings at 20 per item make two items, so each record with a single answer is one
        // entry short.
        FrameFixture fixture("Professional", FrameFixture::NumberedStrings(40));
        TArtifact& first = fixture.AddRecord("Professional", {"1"}, {2});
        TArtifact& second = fixture.AddRecord("Professional", {"3"}, {0});
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        QCOMPARE(frame->Artifact, &first);
        QCOMPARE(first.Answers, QStringList({"1", ""}));
        // The stored variant 2 survives, while the entry added for the second item is drawn from 1
        // to 4.
        QCOMPARE(first.Variants[0], 2);
        QVERIFY(first.Variants[1] >= 1 && first.Variants[1] <= 4);
        // The second record also is too short and holds an undrawn 0. That it keeps one answer and
        // the 0 proves that work stops at the first match.
        QCOMPARE(second.Answers, QStringList({"3"}));
        QCOMPARE(second.Variants, QVector<int>({0}));
        QCOMPARE(fixture.person.Artifacts.size(), size_t(2));
    }

    void prepareTwiceChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void prepareTwiceChangesNothing()
    {
        QFETCH(QString, kind);
        FrameFixture fixture(kind, FrameFixture::NumberedStrings(3 * StringsPerItem(kind)));
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        // Copied before the repeated calls, because Prepare works on the same record and the old
        // values could not be compared afterwards.
        const QVector<int> variants = frame->Artifact->Variants;
        // The number of text views shows whether Prepare builds its widgets again. A second view
        // would lie unnoticed on the first, so the count is taken now and compared after the loop.
        const int views = static_cast<int>(frame->findChildren<QTextEdit*>().size());
        QCOMPARE(views, kind == "Pedagogical problems" || kind == "Computer science" ? 1 : 0);
        // Many draws, so a second draw would almost surely differ.
        for (int i = 0; i < 5; ++i)
            frame->Prepare();
        QCOMPARE(fixture.person.Artifacts.size(), size_t(1));
        QCOMPARE(frame->Artifact, fixture.person.Artifacts.front().get());
        QCOMPARE(frame->Artifact->Variants, variants);
        QCOMPARE(frame->Artifact->Answers.size(), 3);
        QCOMPARE(static_cast<int>(frame->findChildren<QTextEdit*>().size()), views);
    }

    void variantDraw_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVector<int>>("stored");
        QTest::addColumn<QVector<int>>("kept"); // -1: drawn anew
        QTest::newRow("Professional zeros")
            << "Professional" << QVector<int>{0, 0, 0} << QVector<int>{-1, -1, -1};
        QTest::newRow("Professional stored 3 survives")
            << "Professional" << QVector<int>{3, 0, 1} << QVector<int>{3, -1, 1};
        // Only 0 stands for not drawn. The values 7 and -2 lie outside 1 to 4 but are kept as they
        // were stored, and just the third item gets a draw.
        QTest::newRow("Professional out of range kept")
            << "Professional" << QVector<int>{7, -2, 0} << QVector<int>{7, -2, -1};
        QTest::newRow("Pedagogical problems")
            << "Pedagogical problems" << QVector<int>{2, 0, 0} << QVector<int>{2, -1, -1};
        QTest::newRow("Computer science")
            << "Computer science" << QVector<int>{0, 1, 0} << QVector<int>{-1, 1, -1};
        QTest::newRow("DSH-1 zeros stay") << "DSH-1" << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0};
        // A kind without variants never draws, so neither the zeros nor the 5 may change.
        QTest::newRow("Self rate keeps a stray number")
            << "Self rate" << QVector<int>{0, 5, 0} << QVector<int>{0, 5, 0};
        QTest::newRow("DSH-4 zeros stay") << "DSH-4" << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0};
    }
    void variantDraw()
    {
        QFETCH(QString, kind);
        QFETCH(QVector<int>, stored);
        QFETCH(QVector<int>, kept);
        FrameFixture fixture(kind, FrameFixture::NumberedStrings(3 * StringsPerItem(kind)));
        fixture.AddRecord(kind, {"", "", ""}, stored);
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        const QVector<int> variants = frame->Artifact->Variants;
        QCOMPARE(variants.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The mark -1 cannot be confused with a kept value, since no row stores -1. The row
            // with a negative variant uses -2 for that reason.
            if (kept[i] == -1)
                QVERIFY2(variants[i] >= 1 && variants[i] <= VariantCount(kind),
                         qPrintable(QString::number(variants[i])));
            else
                QCOMPARE(variants[i], kept[i]);
        }
    }

    void variantDrawIsUniform_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds()) {
            // Kinds without variants are left out, because their entries stay 0 and there is no
            // distribution to count.
            if (HasVariants(kind))
                QTest::newRow(qPrintable(kind)) << kind;
        }
    }
    void variantDrawIsUniform()
    {
        QFETCH(QString, kind);
        const int k = VariantCount(kind);
        // Without a stored record each of the 240 items gets its own draw, which is enough for a
        // rough count per variant. The number divides evenly by 2 and by 4.
        FrameFixture fixture(kind, FrameFixture::NumberedStrings(240 * StringsPerItem(kind)));
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        // The extra slot lets a variant from 1 to k serve directly as index. Slot 0 stays unused,
        // and the range check in the loop comes before the count so that the index is valid.
        QVector<int> counts(k + 1, 0);
        for (int variant : frame->Artifact->Variants) {
            QVERIFY(variant >= 1 && variant <= k);
            ++counts[variant];
        }
        // For k = 4 the expected count is 60, and each variant must be drawn 31 to 89 times. For k
        // = 2 it is 120 with 61 to 179 allowed. The wide limits catch a variant that is missing or
        // strongly favoured, not a slight bias.
        const int expected = 240 / k;
        for (int v = 1; v <= k; ++v)
            QVERIFY2(counts[v] > expected / 2 && counts[v] < expected * 3 / 2,
                     qPrintable(QStringLiteral("variant %1 drawn %2 times").arg(v).arg(counts[v])));
    }

    // Where the record of an item begins, for every variant, checked on the
    // text that the item shows (role 1 of the record for the coded kinds).
    // The starts are written out, independent of the table of kinds.
    void recordStartsShowTheRightStrings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("start");
        // Rows are variants and columns are items. The strings hold all items of variant 1, then
        // all items of variant 2 and so on. With two items of five strings a block is 10 long, so
        // item 1 of variant 3 begins at 2 * 10 + 5 = 25.
        const int professional[4][2] = {{0, 5}, {10, 15}, {20, 25}, {30, 35}};
        for (int v = 1; v <= 4; ++v)
            for (int i = 0; i < 2; ++i)
                QTest::addRow("Professional item %d variant %d", i, v)
                    << "Professional" << i << v << professional[v - 1][i];
        // The same layout with records of eight strings gives blocks of 16, and item 1 of variant
        // 2 begins at 16 + 8 = 24. The tasks below have three strings each and blocks of 6, so
        // there it is 6 + 3 = 9.
        const int problems[2][2] = {{0, 8}, {16, 24}};
        const int tasks[2][2] = {{0, 3}, {6, 9}};
        for (int v = 1; v <= 2; ++v)
            for (int i = 0; i < 2; ++i) {
                QTest::addRow("Pedagogical problems item %d variant %d", i, v)
                    << "Pedagogical problems" << i << v << problems[v - 1][i];
                QTest::addRow("Computer science item %d variant %d", i, v)
                    << "Computer science" << i << v << tasks[v - 1][i];
            }
        // Stored variants outside 1..k show the first block.
        QTest::newRow("Professional variant 5") << "Professional" << 1 << 5 << 5;
        // The start follows from the item alone here: item 0 begins at 0, and item 1 in the next
        // two rows begins at one record length, 3 or 8.
        QTest::newRow("Professional variant -1") << "Professional" << 0 << -1 << 0;
        QTest::newRow("Computer science variant 3") << "Computer science" << 1 << 3 << 3;
        QTest::newRow("Pedagogical problems variant 9") << "Pedagogical problems" << 1 << 9 << 8;
    }
    void recordStartsShowTheRightStrings()
    {
        QFETCH(QString, kind);
        QFETCH(int, item);
        QFETCH(int, variant);
        QFETCH(int, start);
        // Exactly two items, because the length of a variant's block depends on the number of
        // items and the written starts hold only for two.
        const QStringList items = FrameFixture::NumberedStrings(2 * StringsPerItem(kind));
        FrameFixture fixture(kind, items);
        // Both items begin with variant 1, so the item not under test has a stored value and needs
        // no draw.
        QVector<int> variants = {1, 1};
        variants[item] = variant;
        fixture.AddRecord(kind, {"", ""}, variants);
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        frame->ShowItem(item);
        // The strings are numbered and thus all different, so a wrong start shows up as a wrong
        // text. For Computer science item 1 variant 2 the start is 9 and the shown text is string
        // 10.
        QCOMPARE(ShownItemText(frame), items.at(start + 1));
        // Storing an answer writes to the record, which is where a variant outside the range might
        // be replaced by the one actually shown.
        frame->StoreAnswer(item);
        QCOMPARE(frame->Artifact->Variants[item], variant); // never rewritten
    }
};

PROGRAM_TEST_MAIN(TestBaseFrameTest)
#include "tst_testbaseframe.moc"

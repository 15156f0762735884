/*
 * Checks how TestingPlaces steps from item to item and counts answers, on small batteries of tests
 * written as one-line strings. Each data row gives such a string; Build turns it into answer
 * records and a TestingPlaces that is handed pointers to them. Places go in and come out as text,
 * "group test item" counted from 0, or "none", so a failing row shows readable values. One further
 * test changes a record after the build, to show that the answers are not a snapshot.
 */
#include "Commons.h"
#include "TestingPlaces.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A build written as text: groups apart by '|', tests apart by blanks, each
// test "<item count>/<its record>", the record one character per answer
// ('x' answered, '_' empty) or "-" for none. "2/x_x" is a test of two items
// whose record holds a surplus answer read from a file of a longer test.
struct Build
{
    // Owns the records, while places is handed only their raw pointers. The vector may grow
    // without moving the records themselves, and being declared before places it is destroyed
    // after it.
    std::vector<std::unique_ptr<TArtifact>> records;
    TestingPlaces places;

    explicit Build(const QString& layout)
    {
        // Empty parts are kept, so a group without tests still takes a group number.
        for (const QString& group : layout.split(QLatin1Char('|'))) {
            places.AddGroup();
            // Here empty parts are dropped: two blanks in a row make no extra test.
            for (const QString& test : group.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // Every test needs its '/': parts[1] is read unchecked. "0/" still yields two
                // parts, the second empty, and so a record with no answers, which is not the same
                // as "-".
                const QStringList parts = test.split(QLatin1Char('/'));
                const int items = parts[0].toInt();
                // The item count is passed on even without a record: "1/-" announces one item, yet
                // the rows below expect no place in it.
                if (parts[1] == QLatin1String("-")) {
                    places.AddTest(items, nullptr);
                    continue;
                }
                // The number of characters after the '/' sizes the record, not the item count, so
                // the two can differ on purpose. The cast limits a record to 255 answers.
                auto record = std::make_unique<TArtifact>(test, std::uint8_t(parts[1].size()));
                for (int n = 0; n < parts[1].size(); ++n)
                    record->Answers[n] = parts[1][n] == QLatin1Char('x') ? QStringLiteral("1") : QString();
                // The pointer has to be taken before the move below, which leaves record null.
                places.AddTest(items, record.get());
                records.push_back(std::move(record));
            }
        }
    }
};

QString Text(const std::optional<TestingPlace>& place)
{
    return place ? QStringLiteral("%1 %2 %3").arg(place->Group).arg(place->Test).arg(place->Item)
                 : QStringLiteral("none");
}

// The reverse of Text, except that "none" becomes a default TestingPlace and not an empty
// optional. The first row of moves relies on that default differing from "0 0 0": its next is "0 0
// 0", not "0 0 1".
TestingPlace Parse(const QString& text)
{
    if (text == QLatin1String("none"))
        return {};
    const QStringList parts = text.split(QLatin1Char(' '));
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
}

// Two groups: a test of two items, a test without items, one of three; a
// group whose only test has no record; then a test of one item.
const QString Battery = QStringLiteral("2/__ 0/ 3/___|1/-|1/_");

} // namespace

class TestingPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void moves_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");

        QTest::newRow("no place: next is the very first") << Battery << "none"
                                                          << "0 0 0"
                                                          << "none";
        QTest::newRow("first place: nothing before") << Battery << "0 0 0"
                                                     << "0 0 1"
                                                     << "none";
        QTest::newRow("over a test without items") << Battery << "0 0 1"
                                                   << "0 2 0"
                                                   << "0 0 0";
        QTest::newRow("back over a test without items") << Battery << "0 2 0"
                                                        << "0 2 1"
                                                        << "0 0 1";
        // Group 1 holds only "1/-", so the step from the last item of group 0 lands in group 2.
        QTest::newRow("over a group without a record") << Battery << "0 2 2"
                                                       << "2 0 0"
                                                       << "0 2 1";
        QTest::newRow("back over a group without a record") << Battery << "2 0 0"
                                                            << "none"
                                                            << "0 2 2";
        // Test 0 has items 0 and 1, so item 2 is treated like no place at all: next starts from
        // the very first, previous finds nothing.
        QTest::newRow("beyond the items is no place") << Battery << "0 0 2"
                                                      << "0 0 0"
                                                      << "none";
        QTest::newRow("a test without items is no place") << Battery << "0 1 0"
                                                          << "0 0 0"
                                                          << "none";
        // Four answers but two items: after item 1 comes the next group, not item 2.
        QTest::newRow("surplus answers are no places") << "2/xxxx|1/_"
                                                       << "0 0 1"
                                                       << "1 0 0"
                                                       << "0 0 0";
        // The opposite case, three items but one answer: only item 0 is a place. The smaller of
        // the two numbers decides.
        QTest::newRow("a short record has only its answers") << "3/_|1/_"
                                                             << "0 0 0"
                                                             << "1 0 0"
                                                             << "none";
        QTest::newRow("first test of a later group starts with no items") << "1/_|0/ 2/__"
                                                                          << "0 0 0"
                                                                          << "1 1 0"
                                                                          << "none";
        QTest::newRow("no build") << ""
                                  << "none"
                                  << "none"
                                  << "none";
        QTest::newRow("only empty tests") << "0/ 0/|0/"
                                          << "none"
                                          << "none"
                                          << "none";
    }
    // Both directions are asked from the same starting place on one build, so a row describes the
    // two neighbours of that place.
    void moves()
    {
        QFETCH(QString, layout);
        QFETCH(QString, from);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        const Build build(layout);
        QCOMPARE(Text(build.places.Next(Parse(from))), next);
        QCOMPARE(Text(build.places.Previous(Parse(from))), previous);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("firstUnanswered");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("perTest");

        // The total is 2 + 0 + 3 + 0 + 1 = 6: the item of the test without a record is left out,
        // hence its "0/0".
        QTest::newRow("nothing answered") << Battery << "0 0 0" << 0 << 6 << "0/2 0/0 0/3|0/0|0/1";
        QTest::newRow("the first open item in a later test") << "2/xx 0/ 3/xx_|1/x"
                                                             << "0 2 2" << 5 << 6 << "2/2 0/0 2/3|1/1";
        // The first test counts 2 of 2 although its record holds three x, and the x behind the
        // single item of the second test does not answer that item: 2 of 3 in all.
        QTest::newRow("surplus answers count for nothing") << "2/xx__x|1/_x"
                                                           << "1 0 0" << 2 << 3 << "2/2|0/1";
        QTest::newRow("an empty surplus answer is no open item") << "2/xx_"
                                                                 << "none" << 2 << 2 << "2/2";
        QTest::newRow("the last item is the open one") << "2/xx|0/|2/x_"
                                                       << "2 0 1" << 3 << 4 << "2/2|0/0|1/2";
        QTest::newRow("everything answered") << "1/x 2/xx|1/x"
                                             << "none" << 4 << 4 << "1/1 2/2|1/1";
        QTest::newRow("no build") << ""
                                  << "none" << 0 << 0 << "";
    }
    void counts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, firstUnanswered);
        QFETCH(int, answered);
        QFETCH(int, total);
        QFETCH(QString, perTest);
        const Build build(layout);
        QCOMPARE(Text(build.places.FirstUnanswered()), firstUnanswered);
        QCOMPARE(build.places.TotalAnswered(), answered);
        QCOMPARE(build.places.TotalItems(), total);
        // Rebuilds a string with the layout's own separators, "answered/items" per test, so one
        // comparison covers each test, also those with no items, and shows which one is off.
        QStringList groups;
        for (int group = 0; group < build.places.GroupCount(); ++group) {
            QStringList tests;
            for (int test = 0; test < build.places.TestCount(group); ++test)
                tests << QStringLiteral("%1/%2")
                             .arg(build.places.AnsweredCount(group, test))
                             .arg(build.places.ItemCount(group, test));
            groups << tests.join(QLatin1Char(' '));
        }
        QCOMPARE(groups.join(QLatin1Char('|')), perTest);
    }

    // The record is read as it stands at the question, not as it stood at
    // the build: an answer given later counts.
    void answersAreReadLive()
    {
        // Not const, unlike the builds above, because the test writes into a record.
        Build build(QStringLiteral("2/__"));
        QCOMPARE(Text(build.places.FirstUnanswered()), QStringLiteral("0 0 0"));
        // The same record that places was given a pointer to. The first open item then moves from
        // 0 to 1 without building again.
        build.records[0]->Answers[0] = QStringLiteral("2");
        QVERIFY(build.places.IsAnswered({0, 0, 0}));
        QCOMPARE(Text(build.places.FirstUnanswered()), QStringLiteral("0 0 1"));
        QCOMPARE(build.places.TotalAnswered(), 1);
    }
};

// Runs with a core application only, as nothing here needs a window or a screen.
QTEST_GUILESS_MAIN(TestingPlacesTest)
#include "tst_testingplaces.moc"

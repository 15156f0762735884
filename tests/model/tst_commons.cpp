/*
 * Checks the registry of positions and the plain model objects built on it: groups, tests,
 * artifacts and persons, plus two text helpers. The registry is shared by the whole process. Test
 * functions that need positions create them first, then look them up by name or through a person,
 * and the registry is emptied between runs. Expected indexes therefore count from zero in each
 * run.
 */
#include "Commons.h"

#include <QtTest>

class CommonsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Without it the four positions
    // of findPositionIsExact would pile up row after row, and findPositionOnEmptyRegistry would
    // meet leftovers.
    void cleanup() { ClearPositions(); }

    void findPositionIsExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected"); // index in Positions, -1 for null

        QTest::newRow("first") << "Директор" << 0;
        QTest::newRow("second") << "Педагог дополнительного образования" << 1;
        QTest::newRow("letter case") << "директор" << -1;
        QTest::newRow("trailing blank") << "Директор " << -1;
        QTest::newRow("leading blank") << " Директор" << -1;
        QTest::newRow("title is not a name") << "Педагог дополнительного образования детей" << -1;
        QTest::newRow("empty") << "" << -1;
        // The name is created twice, at indexes 2 and 3, and the search must stop at 2.
        QTest::newRow("duplicate name gives the first") << "Дубль" << 2;
    }
    void findPositionIsExact()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        // The order of these four calls fixes the indexes 0 to 3 that the data rows expect.
        TPosition::Create("Директор", "Директор");
        TPosition::Create("Педагог дополнительного образования", "Педагог дополнительного образования детей");
        TPosition& first = TPosition::Create("Дубль", "первый");
        TPosition::Create("Дубль", "второй");

        TPosition* found = FindPosition(name);
        if (expected < 0)
            QCOMPARE(found, nullptr);
        else
            QCOMPARE(found, Positions().at(expected).get());
        // Ties the found object to the reference Create returned, not just to a place in the
        // registry.
        if (name == "Дубль")
            QCOMPARE(found, &first);
    }

    void findPositionOnEmptyRegistry()
    {
        QVERIFY(Positions().empty());
        QCOMPARE(FindPosition(QString()), nullptr);
        QCOMPARE(FindPosition("Директор"), nullptr);
    }

    void registryKeepsConstructionOrder()
    {
        TPosition& a = TPosition::Create("A", "Title A");
        QCOMPARE(Positions().size(), size_t(1));
        QCOMPARE(Positions().at(0).get(), &a);
        TPosition& b = TPosition::Create("B", "Title B");
        // Uses a after a second Create: the registry holds pointers, so its growth must leave
        // earlier references valid.
        a.AddGroup(std::make_unique<TTestGroup>("Knowledge", "Tab", "Hint"));
        QCOMPARE(Positions().size(), size_t(2));
        QCOMPARE(Positions().at(1).get(), &b);
        QCOMPARE(b.Name, QString("B"));
        QCOMPARE(b.Title, QString("Title B"));
        QVERIFY(b.Groups.empty());
        // Both a and b refer to objects held by the registry, so neither is touched after this.
        ClearPositions();
        QVERIFY(Positions().empty());
    }

    void groupAndTestConstruction()
    {
        auto group = std::make_unique<TTestGroup>("Qualities", "Caption", "Hint\rline");
        QVERIFY(group->Tests.empty());
        auto test =
            std::make_unique<TTest>("DSH-1", "ДШ-1а", "hint", TDynamicStringArray{"а", "б", "в", "г"});
        // Taken before the move, which leaves test null. The comparison below shows that the group
        // holds the same object, not a copy.
        TTest* raw = test.get();
        group->AddTest(std::move(test));
        group->AddTest(std::make_unique<TTest>("DSH-2", "ДШ-2а", QString(), TDynamicStringArray{}));
        QCOMPARE(group->Tests.size(), size_t(2));
        QCOMPARE(group->Tests.front().get(), raw);
        QCOMPARE(raw->Items, QStringList({"а", "б", "в", "г"}));
        QCOMPARE(raw->Frame, nullptr);
        QVERIFY(group->Tests.back()->Items.isEmpty());
        // The carriage return is stored as it came; turning it into a line break is left to
        // DisplayText.
        QCOMPARE(group->Hint, QString("Hint\rline"));
    }

    void artifactConstruction_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
        // 255 is the largest value of std::uint8_t, so the cast below changes no row's count; 256
        // would wrap to 0.
        QTest::newRow("most") << 255;
    }
    void artifactConstruction()
    {
        QFETCH(int, count);
        TArtifact artifact("Professional", static_cast<std::uint8_t>(count));
        QCOMPARE(artifact.Code, QString("Professional"));
        QCOMPARE(artifact.Variants.size(), count);
        QCOMPARE(artifact.Answers.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(artifact.Variants.at(i), 0);
            QVERIFY(artifact.Answers.at(i).isEmpty());
        }
    }

    void personConstructionAndArtifacts()
    {
        // Must exist before the person is constructed, because the person's Position is expected
        // to be set as soon as the constructor returns.
        TPosition& position = TPosition::Create("Педагог", "Педагог");
        TPerson person("Педагог");
        QCOMPARE(person.Position, &position);
        QVERIFY(person.FirstName.isEmpty() && person.LastName.isEmpty() && person.Patronymic.isEmpty());
        QVERIFY(person.Organization.isEmpty() && person.OrganizationCode.isEmpty() &&
                person.Category.isEmpty());
        QVERIFY(person.Artifacts.empty());

        // AddArtifact returns the index of the new record, so three calls give 0, 1 and 2.
        QCOMPARE(person.AddArtifact(std::make_unique<TArtifact>("A", 1)), 0);
        QCOMPARE(person.AddArtifact(std::make_unique<TArtifact>("B", 1)), 1);
        QCOMPARE(person.AddArtifact(std::make_unique<TArtifact>("C", 1)), 2);
        QCOMPARE(person.Artifacts.at(2)->Code, QString("C"));

        // The extra parentheses keep the line from being parsed as the declaration of a function.
        TPerson nobody((QString()));
        QCOMPARE(nobody.Position, nullptr);
        // Differs from the created name in its first letter's case, which is enough to leave
        // Position null.
        TPerson unknown("педагог");
        QCOMPARE(unknown.Position, nullptr);
    }

    void displayTextBreaksLinesAtCarriageReturns_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\nb";
        QTest::newRow("blank line") << "a\r\rb"
                                    << "a\n\nb";
        // Replacing each carriage return by itself would give two line feeds here, so the pair has
        // to be taken as one.
        QTest::newRow("CR LF is one break") << "a\r\nb"
                                            << "a\nb";
        QTest::newRow("LF stays") << "a\nb"
                                  << "a\nb";
        QTest::newRow("no break") << "abc"
                                  << "abc";
    }
    void displayTextBreaksLinesAtCarriageReturns()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(DisplayText(stored), shown);
    }

    void applicationTitleIsRussian()
    {
        QVERIFY(!ApplicationTitle().isEmpty());
        // U+0430 is the Cyrillic small letter that looks like Latin "a" (U+0061); a title in Latin
        // letters fails here.
        QVERIFY(ApplicationTitle().contains(QChar(0x0430)));
    }
};

QTEST_GUILESS_MAIN(CommonsTest)
#include "tst_commons.moc"

/*
 * Checks the exact Russian sentences made for a screen reader from a place and the place before
 * it. Place() builds the values, the data function pairs them with the expected wording, and
 * arrival() compares ArrivalText() with it. WhereText() is checked apart, since it takes one place
 * and two counts. Indices count from 0 while the spoken item number counts from 1, so item 4 is
 * heard as 5.
 */
#include "PlaceSpeech.h"

#include <QtTest>

// The test table carries the type inside QVariant, which needs it declared as a meta-type.
Q_DECLARE_METATYPE(SpokenPlace)

// How a place of the testing window is worded for a screen reader: what is
// said on arrival depends on where the person came from.
class tst_PlaceSpeech : public QObject
{
    Q_OBJECT

    static SpokenPlace Place(int group, int test, int item, const QString& text = QStringLiteral("Вопрос?"))
    {
        // The tab and test texts are made from the indices, so Place(1, 0, 5) carries Вкладка1 and
        // Тест0, and a mixed-up field shows in the spoken text.
        SpokenPlace place;
        place.Group = group;
        place.TestIndex = test;
        place.Item = item;
        place.ItemCount = 12;
        place.Tab = QStringLiteral("Вкладка%1").arg(group);
        place.Test = QStringLiteral("Тест%1").arg(test);
        place.ItemText = text;
        return place;
    }

private slots:
    void arrival_data()
    {
        QTest::addColumn<SpokenPlace>("from");
        QTest::addColumn<SpokenPlace>("to");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("first arrival: tab, test, item, text")
            << SpokenPlace() << Place(0, 0, 0) << "Вкладка Вкладка0. Тест Тест0. Задание 1 из 12. Вопрос?";
        QTest::newRow("next item of the test: number and text only")
            << Place(0, 0, 0) << Place(0, 0, 1) << "Задание 2 из 12. Вопрос?";
        QTest::newRow("the same item again")
            << Place(0, 1, 3) << Place(0, 1, 3) << "Задание 4 из 12. Вопрос?";
        QTest::newRow("another test of the tab: the test named")
            << Place(1, 0, 5) << Place(1, 1, 0) << "Тест Тест1. Задание 1 из 12. Вопрос?";
        // The test index is 0 on both sides, so comparing that index alone would leave the test
        // unnamed.
        QTest::newRow("another tab with a test of the same number: both named")
            << Place(0, 0, 1) << Place(1, 0, 0) << "Вкладка Вкладка1. Тест Тест0. Задание 1 из 12. Вопрос?";
        QTest::newRow("no item text (phrase pairs)")
            << Place(0, 0, 0) << Place(0, 0, 1, QString()) << "Задание 2 из 12.";
        QTest::newRow("a text of several lines and spaces is one run")
            << Place(0, 0, 0) << Place(0, 0, 1, QStringLiteral("Ситуация:\n  первая строка\r\nвторая"))
            << "Задание 2 из 12. Ситуация: первая строка вторая.";
        QTest::newRow("no place: nothing") << Place(0, 0, 0) << SpokenPlace() << "";
    }
    void arrival()
    {
        QFETCH(SpokenPlace, from);
        QFETCH(SpokenPlace, to);
        QFETCH(QString, spoken);
        QCOMPARE(ArrivalText(from, to), spoken);
    }

    void whereAmI()
    {
        QCOMPARE(WhereText(Place(2, 1, 4), 7, 18),
                 QString("Вкладка Вкладка2. Тест Тест1. Задание 5 из 12. Отвечено всего: 7 из 18."));
        // Before any place, the count alone.
        QCOMPARE(WhereText(SpokenPlace(), 0, 0), QString("Отвечено всего: 0 из 0."));
    }
};

QTEST_GUILESS_MAIN(tst_PlaceSpeech)
#include "tst_placespeech.moc"

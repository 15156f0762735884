/*
 * Runs a table of texts through IsNameText and IsLastNameText and compares each answer with the
 * one written in the row. QtTest calls names once for every row that names_data adds, so a new
 * case needs only a new row. The flag passed to IsLastNameText is false for a last name still
 * being typed and true for a complete one.
 */
#include "NameRules.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The letters a name may hold and the one hyphen of a double last name, as
// the main window checks them while a name is typed and when a file is
// loaded.
class NameRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("name");             // first name, patronymic
        QTest::addColumn<bool>("lastNameTyped");    // last name while typed
        QTest::addColumn<bool>("lastNameComplete"); // last name when checked
        // An empty text passes all three checks, so a caller that requires a name has to test for
        // emptiness itself.
        QTest::newRow("empty") << "" << true << true << true;
        QTest::newRow("name") << u"Иванов"_s << true << true << true;
        // ё (U+0451) and Ё (U+0401) lie outside the range А (U+0410) to я (U+044F), so a test of
        // that range alone would refuse them.
        QTest::newRow("lower-case ё") << u"Пётр"_s << true << true << true;
        QTest::newRow("upper-case Ё") << u"ЁЛКИН"_s << true << true << true;
        QTest::newRow("А and я, the ends of the range") << u"Ая"_s << true << true << true;
        QTest::newRow("Latin letter") << u"Иванoв"_s << false << false << false; // Latin o
        QTest::newRow("Latin name") << u"Ivanov"_s << false << false << false;
        QTest::newRow("digit") << u"Иван1"_s << false << false << false;
        QTest::newRow("blank") << u"Иван Петрович"_s << false << false << false;
        QTest::newRow("Ukrainian і") << u"Олексій"_s << false << false << false;
        QTest::newRow("Ukrainian є") << u"Євген"_s << false << false << false;
        QTest::newRow("double last name") << u"Салтыков-Щедрин"_s << false << true << true;
        // The one row where typing and the final check differ: refusing the hyphen here would make
        // a double last name impossible to type.
        QTest::newRow("hyphen last, still typed") << u"Салтыков-"_s << false << true << false;
        QTest::newRow("hyphen first") << u"-Щедрин"_s << false << false << false;
        QTest::newRow("hyphen alone") << u"-"_s << false << false << false;
        QTest::newRow("two hyphens") << u"Римский-Корсаков-Щедрин"_s << false << false << false;
        QTest::newRow("two hyphens together") << u"Салтыков--Щедрин"_s << false << false << false;
        QTest::newRow("Latin after the hyphen") << u"Салтыков-Shchedrin"_s << false << false << false;
        QTest::newRow("dash, not hyphen") << u"Салтыков–Щедрин"_s << false << false << false;
    }
    void names()
    {
        QFETCH(QString, text);
        QFETCH(bool, name);
        QFETCH(bool, lastNameTyped);
        QFETCH(bool, lastNameComplete);
        QCOMPARE(IsNameText(text), name);
        QCOMPARE(IsLastNameText(text, false), lastNameTyped);
        QCOMPARE(IsLastNameText(text, true), lastNameComplete);
    }
};

QTEST_GUILESS_MAIN(NameRulesTest)
#include "tst_namerules.moc"

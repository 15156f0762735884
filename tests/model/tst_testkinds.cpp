/*
 * Checks two rules by tables of rows: at which index a role stands among the strings of a kind,
 * and which texts count as an option count. The first finds the kind by name and then asks it for
 * the role, with -1 for no such place. The second expects an optional that is empty for a refused
 * text, so that a count of zero stays distinct from no count.
 */
#include "TestKinds.h"

#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;

// The table of kinds as the frames and the bank loader read it: where a
// role stands, and the one rule for a task's option count.
class TestKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void roleIndex_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("index");
        QTest::newRow("code first") << "Professional"
                                    << "code" << 0 << 0;
        QTest::newRow("question") << "Professional"
                                  << "question" << 0 << 1;
        QTest::newRow("first option") << "Professional"
                                      << "option" << 0 << 2;
        // Occurrences count from zero among strings of the same role: the first option stands at
        // 2, so occurrence 2 is at 4, and occurrence 3 gives -1.
        QTest::newRow("third option") << "Professional"
                                      << "option" << 2 << 4;
        QTest::newRow("no fourth option") << "Professional"
                                          << "option" << 3 << -1;
        QTest::newRow("negative occurrence") << "Professional"
                                             << "option" << -1 << -1;
        // Index 7 has seven strings before it; five are the earlier actions, which leaves two of
        // other roles.
        QTest::newRow("sixth action") << "Pedagogical problems"
                                      << "action" << 5 << 7;
        QTest::newRow("second characteristic") << "Psychology 2"
                                               << "characteristic" << 1 << 2;
        QTest::newRow("option count") << "Computer science"
                                      << "option count" << 0 << 2;
        QTest::newRow("role of another kind") << "DSH-3"
                                              << "question" << 0 << -1;
        QTest::newRow("letter case") << "DSH-1"
                                     << "First phrase" << 0 << -1;
    }
    void roleIndex()
    {
        QFETCH(QString, kind);
        QFETCH(QString, role);
        QFETCH(int, occurrence);
        QFETCH(int, index);
        const TTestKind* found = FindTestKind(kind);
        // QVERIFY leaves the function on failure, so a null kind is not dereferenced below.
        QVERIFY(found);
        QCOMPARE(found->RoleIndex(role, occurrence), index);
    }

    void parseOptionCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("count");
        QTest::newRow("one digit") << "3" << true << 3;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("two digits") << "12" << true << 12;
        QTest::newRow("leading zero") << "07" << true << 7;
        // Digits beyond the range of int are still read, but held at the largest int. The result
        // is the same as for the exact maximum in the next row.
        QTest::newRow("too large for an int")
            << "99999999999999999999" << true << std::numeric_limits<int>::max();
        QTest::newRow("largest int") << "2147483647" << true << std::numeric_limits<int>::max();
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank before") << " 3" << false << 0;
        QTest::newRow("blank after") << "3 " << false << 0;
        QTest::newRow("plus") << "+3" << false << 0;
        QTest::newRow("minus") << "-2" << false << 0;
        QTest::newRow("words") << "три" << false << 0;
        // Unicode classes this and the next character as decimal digits, so a check with
        // QChar::isDigit would let them through; ASCII digits are required.
        QTest::newRow("fullwidth digit") << u"３"_s << false << 0;
        QTest::newRow("arabic-indic digit") << u"\u0663"_s << false << 0;
        QTest::newRow("digit and letter") << "3a" << false << 0;
    }
    void parseOptionCount()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(int, count);
        const std::optional<int> parsed = ParseOptionCount(text);
        QCOMPARE(parsed.has_value(), read);
        // Refused rows carry 0 just to fill the column, and reading the value of an empty optional
        // is undefined.
        if (read)
            QCOMPARE(*parsed, count);
    }
};

QTEST_GUILESS_MAIN(TestKindsTest)
#include "tst_testkinds.moc"

/*
 * Checks the catalogue built from the item banks against a table of positions, groups and tests
 * written out by hand. The banks are loaded once, and the catalogue is built before each case and
 * cleared after it. The table and the registry are walked side by side by index, so their order is
 * part of what is checked. The items themselves are not repeated here: they are compared with the
 * bank they should come from, which BankOf() finds.
 */
#include "Catalogue.h"
#include "Commons.h"
#include "ItemBanks.h"
#include "TestKinds.h"

#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The texts the catalogue must show, written out here on their own so that a
// slip in the catalogue's code cannot hide in a shared constant.
const QString KnowledgeTabHint =
    u"Здесь Вы можете ответить на вопросы первого теста.\r\rЧтобы ответить на вопрос, нажмите на один из пустых кружков в каждой группе.\r\rКнопка \"Далее\" вызывает переход к следующему вопросу.\r\rВы также можете в любой момент нажать кнопку \"Выход\",\rчтобы зафиксировать введенные ответы."_s;
// The tab hints break lines with \r alone, the two "Lesson value" hints with \r\n. The comparison
// is exact, so neither may be turned into the other.
const QString QualitiesTabHint =
    u"На данной вкладке вводятся ответы\rна группу тестов оценки показателя \"профессионализм\".\r\rЧтобы ответить на вопрос, нажмите на один из пустых кружков в каждой группе.\r\rКнопка \"Далее\" вызывает переход к следующему вопросу.\r\rРаскрывающийся список сверху содержит перечень\rдоступных тестов. Вы можете выбрать любой из них\rв любое время, чтобы исправить ошибку или пропустить тест.\r\rВы также можете в любой момент нажать кнопку \"Выход\",\rчтобы зафиксировать введенные ответы."_s;
// Differs from the hint of the knowledge tab only in its first sentence. The director has no such
// tab, so five of the six positions use it.
const QString RatingTabHint =
    u"Здесь Вы можете оценить свою деятельность.\r\rЧтобы ответить на вопрос, нажмите на один из пустых кружков в каждой группе.\r\rКнопка \"Далее\" вызывает переход к следующему вопросу.\r\rВы также можете в любой момент нажать кнопку \"Выход\",\rчтобы зафиксировать введенные ответы."_s;
// Speaks of "занятия" and serves the four teacher positions other than the school teacher, whose
// hint below speaks of "уроки".
const QString LessonValueHintClasses =
    u"Постарайтесь взглянуть на проводимые Вами занятия как бы со стороны и охарактеризовать их отличительные достоинства.\r\nДля этого в каждой из нижеприведённых пар фраз выберите ту фразу, которая, по Вашему мнению, более точно, чем соседняя фраза в данной паре, характеризует Ваши действия на большинстве занятий в последние месяцы."_s;
// The blank after \r\n belongs to the expected text, although the hint above has none there;
// removing it would fail the school teacher's row.
const QString LessonValueHintLessons =
    u"Постарайтесь взглянуть на проводимые Вами уроки как бы со стороны и охарактеризовать их отличительные достоинства.\r\n Для этого в каждой из нижеприведённых пар фраз выберите ту фразу, которая, по Вашему мнению, более точно, чем соседняя фраза в данной паре, характеризует Ваши действия на большинстве уроков в последние месяцы."_s;
// Used for the school teacher and for both vocational positions. The director and the pre-school
// teacher have no "Psychology 3" test.
const QString Psychology3HintStudents =
    u"В каждом из 9 нижеприводимых пунктов выберите один из двух вариантов (вариант под буквой «а» или вариант под буквой «б»), в целом относительно более для Вас приемлемый при решении сложных (проблемных) деловых вопросов (связанных с учебной или воспитательной деятельностью), неизбежно в целом ряде случаев возникающих при осуществлении такой функции педагога, как взаимодействие с учащимися (с отдельными учениками, их группами или с ученическими коллективами)."_s;
// Only the additional education teacher gets this text. It differs from the one above in its
// ending, which names "занимающиеся" in place of pupils.
const QString Psychology3HintClubMembers =
    u"В каждом из 9 нижеприводимых пунктов выберите один из двух вариантов (вариант под буквой «а» или вариант под буквой «б»), в целом относительно более для Вас приемлемый при решении сложных (проблемных) деловых вопросов (связанных с учебной или воспитательной деятельностью), неизбежно в целом ряде случаев возникающих при осуществлении такой функции педагога, как взаимодействие с занимающимися (с отдельными занимающимися, их группами, объединениями)."_s;

// Shared by the five teacher positions. The director's two tabs have captions of their own,
// written directly in the table.
const QString KnowledgeCaption = u"Тестирование профессионально значимых знаний"_s;
const QString QualitiesCaption = u"Тестирование умений, способностей и качеств"_s;
const QString RatingCaption = u"Оценка результативности деятельности"_s;
// The caption of a test inside the knowledge tab, not of the tab itself, which has
// KnowledgeCaption.
const QString ProfessionalCaption = u"Тестирование профессионально-технологических и правовых знаний"_s;

struct ExpectedTest
{
    QString Name;
    QString Caption;
    QString Hint;
    QString BankModule; // whose bank the test's items are
    // Counts strings, not items: 40 for "Professional" stands for two items of 20 strings each.
    int Length;
};

// The order of Tests is the order in the catalogue, since tests() compares them by index.
struct ExpectedGroup
{
    QString Name;
    QString Caption;
    QString Hint;
    QList<ExpectedTest> Tests;
};

// Module names the rows of the data-driven cases and is never compared with the catalogue. Name is
// what FindPosition() looks for; Title differs from it only for the two vocational positions,
// where it is longer.
struct ExpectedPosition
{
    QString Module;
    QString Name;
    QString Title;
    QList<ExpectedGroup> Groups;
};

// The whole expected catalogue in the order of registration: director, school, pre-school,
// additional education, primary vocational, secondary vocational, with indexes 0 to 5. Other cases
// count on these places and on the order of the groups, so a position added in the middle also
// means changing the indexes in testsOwnTheirItems(), findPosition_data() and
// selfRateCaptionIsItsGroupsCaption().
const QList<ExpectedPosition>& Expected()
{
    // Built on the first call, when the caption and hint constants above already have their
    // values, and then shared by all the cases.
    static const QList<ExpectedPosition> positions{
        {u"SchoolManager"_s,
         u"Директор общеобразовательного учреждения"_s,
         u"Директор общеобразовательного учреждения"_s,
         {{u"Knowledge"_s,
           u"Уровень квалификации"_s,
           KnowledgeTabHint,
           {{u"Professional"_s, u"Задания для \u0070уководителя общеобразовательного учреждения"_s,
             u"ОУ \u2013 общеобразовательное учреждение"_s, u"SchoolManager"_s, 40}}},
          {u"Qualities"_s,
           u"Профессионализм"_s,
           QualitiesTabHint,
           {{u"DSH-1"_s, u"ДШ-1а"_s,
             u"Ниже приведены попарно фразы, описывающие различные действия директора общеобразовательного учреждения как руководителя."_s,
             u"SchoolManager"_s, 4},
            {u"DSH-2"_s, u"ДШ-2а"_s, QString(), u"SchoolManager"_s, 4},
            {u"DSH-3"_s, u"ДШ-3"_s, QString(), u"SchoolManager"_s, 2},
            {u"DSH-4"_s, u"ДШ-4а"_s, QString(), u"TeacherCommon"_s, 8}}}}},
        {u"SchoolTeacher"_s,
         u"Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО"_s,
         u"Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО"_s,
         {{u"Knowledge"_s,
           KnowledgeCaption,
           KnowledgeTabHint,
           {{u"Professional"_s, ProfessionalCaption,
             u"ОУ – общеобразовательное учреждение (образовательное учреждение иного типа, реализующее общеобразовательные программы)"_s,
             u"SchoolTeacher"_s, 40}}},
          {u"Qualities"_s,
           QualitiesCaption,
           QualitiesTabHint,
           {{u"Computer science"_s, u"Владение ИКТ"_s, QString(), u"SchoolTeacher"_s, 12},
            {u"Lesson value"_s, u"Достоинства Вашего урока (мод.)"_s, LessonValueHintLessons,
             u"SchoolTeacher"_s, 4},
            {u"Psychology 1"_s, u"185"_s, QString(), u"SchoolTeacher"_s, 2},
            {u"Psychology 2"_s, u"30 мод."_s, QString(), u"TeacherCommon"_s, 8},
            {u"Psychology 3"_s, u"9 мод."_s, Psychology3HintStudents, u"SchoolTeacher"_s, 4},
            {u"Educational process"_s, u"Элементы учебно-воспитательного процесса (мод.)"_s, QString(),
             u"SchoolTeacher"_s, 4},
            {u"Pedagogical problems"_s, u"Педагогические задачи"_s, QString(), u"SchoolTeacher"_s, 32}}},
          {u"Rating"_s,
           RatingCaption,
           RatingTabHint,
           {{u"Self rate"_s, u"Оценка результативности деятельности"_s, QString(), u"SchoolTeacher"_s, 2}}}}},
        {u"DOUTeacher"_s,
         u"Воспитатель или др. педагогический работник ДОУ"_s,
         u"Воспитатель или др. педагогический работник ДОУ"_s,
         {{u"Knowledge"_s,
           KnowledgeCaption,
           KnowledgeTabHint,
           {{u"Professional"_s, ProfessionalCaption, u"ДОУ – дошкольное образовательное учреждение"_s,
             u"DOUTeacher"_s, 40}}},
          {u"Qualities"_s,
           QualitiesCaption,
           QualitiesTabHint,
           {{u"Computer science"_s, u"Владение ИКТ (мод. для ДОУ)"_s, QString(), u"DOUTeacher"_s, 12},
            {u"Lesson value"_s, u"Достоинства Вашего занятия (мод.)"_s, LessonValueHintClasses,
             u"DOUTeacher"_s, 4},
            {u"Psychology 1"_s, u"170"_s, QString(), u"DOUTeacher"_s, 2},
            {u"Psychology 2"_s, u"30 мод."_s, QString(), u"TeacherCommon"_s, 8},
            {u"Educational process"_s, u"Элементы дошкольного обучения и воспитания (мод.)"_s, QString(),
             u"DOUTeacher"_s, 4}}},
          {u"Rating"_s,
           RatingCaption,
           RatingTabHint,
           {{u"Self rate"_s, u"Оценка результативности деятельности"_s, QString(), u"DOUTeacher"_s, 2}}}}},
        {u"UDODTeacher"_s,
         u"Педагог дополнительного образования"_s,
         u"Педагог дополнительного образования"_s,
         {{u"Knowledge"_s,
           KnowledgeCaption,
           KnowledgeTabHint,
           {{u"Professional"_s, ProfessionalCaption, u"УДОД – учреждение дополнительного образования детей"_s,
             u"UDODTeacher"_s, 40}}},
          {u"Qualities"_s,
           QualitiesCaption,
           QualitiesTabHint,
           {{u"Computer science"_s, u"Владение ИКТ (мод. для доп. обр. детей)"_s, QString(), u"UDODTeacher"_s,
             12},
            {u"Lesson value"_s, u"Достоинства Вашего занятия (мод.)"_s, LessonValueHintClasses,
             u"UDODTeacher"_s, 4},
            {u"Psychology 1"_s, u"185 (для доп. обр. детей)"_s, QString(), u"UDODTeacher"_s, 2},
            {u"Psychology 2"_s, u"30 мод."_s, QString(), u"TeacherCommon"_s, 8},
            {u"Psychology 3"_s, u"9 мод."_s, Psychology3HintClubMembers, u"UDODTeacher"_s, 4},
            {u"Educational process"_s, u"Элементы процесса дополнительного образования детей (мод.)"_s,
             QString(), u"UDODTeacher"_s, 4},
            {u"Pedagogical problems"_s, u"Педагогические задачи (для доп. обр. детей)"_s, QString(),
             u"UDODTeacher"_s, 32}}},
          {u"Rating"_s,
           RatingCaption,
           RatingTabHint,
           {{u"Self rate"_s, u"Оценка результативности деятельности"_s, QString(), u"UDODTeacher"_s, 2}}}}},
        {u"UNPOTeacher"_s,
         u"Педагогические работники учреждений начального проф. образования"_s,
         u"Педагогические работники учреждений начального проф. образования, преподающие проф. дисциплины"_s,
         {{u"Knowledge"_s,
           KnowledgeCaption,
           KnowledgeTabHint,
           {{u"Professional"_s, ProfessionalCaption,
             u"УНПО – учреждение начального профессионального образования"_s, u"UNPOTeacher"_s, 40}}},
          {u"Qualities"_s,
           QualitiesCaption,
           QualitiesTabHint,
           {{u"Computer science"_s, u"Владение ИКТ (мод. для НПО)"_s, QString(), u"UNPOTeacher"_s, 12},
            {u"Lesson value"_s, u"Достоинства Вашего занятия (мод.)"_s, LessonValueHintClasses,
             u"UNPOTeacher"_s, 4},
            {u"Psychology 1"_s, u"185 (для НПО)"_s, QString(), u"UNPOTeacher"_s, 2},
            {u"Psychology 2"_s, u"30 мод."_s, QString(), u"TeacherCommon"_s, 8},
            {u"Psychology 3"_s, u"9 мод."_s, Psychology3HintStudents, u"UNPOTeacher"_s, 4},
            {u"Educational process"_s, u"Элементы учебно-воспитательного процесса (мод.)"_s, QString(),
             u"UNPOTeacher"_s, 4},
            {u"Pedagogical problems"_s, u"Педагогические задачи (для НПО)"_s, QString(), u"UNPOTeacher"_s,
             32}}},
          {u"Rating"_s,
           RatingCaption,
           RatingTabHint,
           {{u"Self rate"_s, u"Оценка результативности деятельности"_s, QString(), u"UNPOTeacher"_s, 2}}}}},
        {u"USPOTeacher"_s,
         u"Педагогические работники учреждений среднего проф. образования"_s,
         u"Педагогические работники учреждений среднего проф. образования, преподающие проф. дисциплины"_s,
         {{u"Knowledge"_s,
           KnowledgeCaption,
           KnowledgeTabHint,
           {{u"Professional"_s, ProfessionalCaption,
             u"УСПО – учреждение среднего профессионального образования"_s, u"USPOTeacher"_s, 40}}},
          {u"Qualities"_s,
           QualitiesCaption,
           QualitiesTabHint,
           {{u"Computer science"_s, u"Владение ИКТ (мод. для СПО)"_s, QString(), u"USPOTeacher"_s, 12},
            {u"Lesson value"_s, u"Достоинства Вашего занятия (мод.)"_s, LessonValueHintClasses,
             u"USPOTeacher"_s, 4},
            {u"Psychology 1"_s, u"185 (для СПО)"_s, QString(), u"USPOTeacher"_s, 2},
            {u"Psychology 2"_s, u"30 мод."_s, QString(), u"TeacherCommon"_s, 8},
            {u"Psychology 3"_s, u"9 мод."_s, Psychology3HintStudents, u"USPOTeacher"_s, 4},
            {u"Educational process"_s, u"Элементы учебно-воспитательного процесса (мод.)"_s, QString(),
             u"USPOTeacher"_s, 4},
            {u"Pedagogical problems"_s, u"Педагогические задачи (для СПО)"_s, QString(), u"USPOTeacher"_s,
             32}}},
          {u"Rating"_s,
           RatingCaption,
           RatingTabHint,
           {{u"Self rate"_s, u"Оценка результативности деятельности"_s, QString(), u"USPOTeacher"_s, 2}}}}},
    };
    return positions;
}

// The bank of the test as the loader read it; "Psychology 2" and "DSH-4"
// both read the one bank of TeacherCommon, filed under "Psychology 2".
const TDynamicStringArray& BankOf(const ExpectedTest& test)
{
    // The module alone decides: "DSH-4" with TeacherCommon leads to "Psychology 2", while "DSH-1"
    // with SchoolManager keeps its own name.
    const QString bankTest = test.BankModule == u"TeacherCommon"_s ? u"Psychology 2"_s : test.Name;
    return ItemBanks().Bank(test.BankModule, bankTest);
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test runs none of the cases, and the loader's own error text is what the
    // log shows.
    void initTestCase()
    {
        const QString error = LoadItemBanks();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // Built anew for each case, because testsOwnTheirItems() changes an item and no later case may
    // see that change.
    void init() { BuildCatalogue(ItemBanks()); }
    void cleanup() { ClearPositions(); }

    void positionsInRegistrationOrder()
    {
        // The count is compared first: a failed QCOMPARE leaves the function, so the loop never
        // asks for a position that is not there.
        QCOMPARE(Positions().size(), size_t(6));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(Positions().at(i)->Name, Expected().at(i).Name);
            QCOMPARE(Positions().at(i)->Title, Expected().at(i).Title);
        }
    }

    // Qt Test calls a _data function before init(), when the catalogue is not built yet. The rows
    // are therefore taken from Expected() and hold only indexes.
    void groups_data()
    {
        QTest::addColumn<int>("position");
        for (int i = 0; i < Expected().size(); ++i)
            QTest::newRow(qPrintable(Expected().at(i).Module)) << i;
    }
    void groups()
    {
        QFETCH(int, position);
        const ExpectedPosition& expected = Expected().at(position);
        const TPosition& actual = *Positions().at(position);
        // Both sizes are cast to int because QCOMPARE wants the same type on both sides, and the
        // standard and Qt containers count in different ones. Equal counts also keep the loop
        // below within both lists.
        QCOMPARE(int(actual.Groups.size()), int(expected.Groups.size()));
        for (int g = 0; g < expected.Groups.size(); ++g) {
            QCOMPARE(actual.Groups.at(g)->Name, expected.Groups.at(g).Name);
            QCOMPARE(actual.Groups.at(g)->Caption, expected.Groups.at(g).Caption);
            QCOMPARE(actual.Groups.at(g)->Hint, expected.Groups.at(g).Hint);
            // Only the number of tests is compared here; their contents are left to tests(), which
            // has a row for each of them.
            QCOMPARE(int(actual.Groups.at(g)->Tests.size()), int(expected.Groups.at(g).Tests.size()));
        }
    }

    // One row for each test of each position, 48 in all, named by module and test, such as
    // "SchoolTeacher Psychology 1". The module is needed in the name because tests like
    // "Professional" occur in all six positions.
    void tests_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("test");
        for (int p = 0; p < Expected().size(); ++p) {
            for (int g = 0; g < Expected().at(p).Groups.size(); ++g) {
                const ExpectedGroup& group = Expected().at(p).Groups.at(g);
                for (int t = 0; t < group.Tests.size(); ++t)
                    QTest::addRow("%s %s", qPrintable(Expected().at(p).Module),
                                  qPrintable(group.Tests.at(t).Name))
                        << p << g << t;
            }
        }
    }
    void tests()
    {
        QFETCH(int, position);
        QFETCH(int, group);
        QFETCH(int, test);
        const ExpectedTest& expected = Expected().at(position).Groups.at(group).Tests.at(test);
        const TPosition& actualPosition = *Positions().at(position);
        // The indexes come from the expected table, so a shorter catalogue has to fail here and
        // not by reaching past its end. The exact counts are compared in groups().
        QVERIFY(group < int(actualPosition.Groups.size()));
        QVERIFY(test < int(actualPosition.Groups.at(group)->Tests.size()));
        const TTest& actual = *actualPosition.Groups.at(group)->Tests.at(test);

        QCOMPARE(actual.Name, expected.Name);
        QCOMPARE(actual.Caption, expected.Caption);
        QCOMPARE(actual.Hint, expected.Hint);
        // A test fresh from the catalogue is not tied to any frame yet.
        QCOMPARE(actual.Frame, nullptr);
        // Checked apart from the contents: if a bank were read short, the test and its bank would
        // still be equal to each other, and only the length written in the table would show it.
        QCOMPARE(actual.Items.size(), expected.Length);
        QCOMPARE(actual.Items, BankOf(expected));

        // Every test of the catalogue yields exactly two items.
        const TTestKind* kind = FindTestKind(actual.Name);
        // The kind is looked up by the test's name, so a test whose name has no kind fails here,
        // before its numbers are used.
        QVERIFY(kind && kind->RecordSize() > 0);
        // The division drops a remainder, so 41 strings of 20 to an item would also give 2. The
        // length compared above rules that out.
        QCOMPARE(actual.Items.size() / kind->StringsPerItem(), 2);
    }

    // The set spans all the groups of one position, so a name may not recur even on another tab.
    // Between positions names do recur, and the set starts empty for each. For the school teacher
    // it must hold 9 names for 9 tests.
    void testNamesAreUniqueWithinAPosition()
    {
        for (const auto& position : Positions()) {
            QSet<QString> names;
            int count = 0;
            for (const auto& group : position->Groups) {
                for (const auto& test : group->Tests) {
                    names.insert(test->Name);
                    ++count;
                }
            }
            QCOMPARE(names.size(), count);
        }
    }

    void sharedBankGivesEqualItems()
    {
        // Eight strings, that is, two items of four strings each.
        const TDynamicStringArray shared = ItemBanks().Bank(u"TeacherCommon"_s, u"Psychology 2"_s);
        QCOMPARE(shared.size(), 8);
        int users = 0;
        for (const auto& position : Positions()) {
            for (const auto& group : position->Groups) {
                for (const auto& test : group->Tests) {
                    if (test->Name == u"Psychology 2"_s || test->Name == u"DSH-4"_s) {
                        QCOMPARE(test->Items, shared);
                        ++users;
                    }
                }
            }
        }
        // The director's "DSH-4" and the "Psychology 2" of the five teacher positions. Without
        // this count the case would also pass if the loops had met neither name.
        QCOMPARE(users, 6);
    }

    // Each test holds its own copy: changing one leaves the others and the bank as they were.
    void testsOwnTheirItems()
    {
        // Position 0 is the director, group 1 the qualities tab and test 3 "DSH-4"; the same
        // places in position 1 give the school teacher's "Psychology 2". Both are filled from one
        // bank, which makes them the pair where a shared array would show.
        TTest& dsh4 = *Positions().at(0)->Groups.at(1)->Tests.at(3);
        TTest& psychology2 = *Positions().at(1)->Groups.at(1)->Tests.at(3);
        QCOMPARE(psychology2.Name, u"Psychology 2"_s);
        // Taken before the change as a string of its own, so it keeps the old text whatever
        // happens to the arrays.
        const QString before = psychology2.Items.at(0);
        dsh4.Items[0] = u"изменено"_s;
        QCOMPARE(psychology2.Items.at(0), before);
        // The bank is asked again after the change, since a test that wrote through to it would
        // spoil each catalogue built later.
        QCOMPARE(ItemBanks().Bank(u"TeacherCommon"_s, u"Psychology 2"_s).at(0), before);
    }

    // The name has to match exactly: another letter case, a blank at the end or an empty name
    // finds nothing.
    void findPosition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected"); // index in Positions, -1 for null

        QTest::newRow("director") << u"Директор общеобразовательного учреждения"_s << 0;
        QTest::newRow("additional education") << u"Педагог дополнительного образования"_s << 3;
        QTest::newRow("secondary vocational by name")
            << u"Педагогические работники учреждений среднего проф. образования"_s << 5;
        // The secondary vocational position is used because its title is longer than its name, so
        // the row can show that the title is no key. For the director the two texts are equal and
        // would prove nothing.
        QTest::newRow("secondary vocational by title")
            << u"Педагогические работники учреждений среднего проф. образования, преподающие проф. дисциплины"_s
            << -1;
        QTest::newRow("letter case") << u"педагог дополнительного образования"_s << -1;
        QTest::newRow("trailing blank") << u"Педагог дополнительного образования "_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void findPosition()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        // Pointers are compared, not contents: the result has to be the registry's own object. The
        // registry goes on owning it, so it is valid only until ClearPositions().
        TPosition* found = FindPosition(name);
        if (expected < 0)
            QCOMPARE(found, nullptr);
        else
            QCOMPARE(found, Positions().at(expected).get());
    }

    // The caption of the one-test "Rating" tab and of its test are the same text.
    void selfRateCaptionIsItsGroupsCaption()
    {
        // Starts at 1 because the director has only two groups and therefore nothing at index 2.
        for (int p = 1; p < 6; ++p) {
            const TTestGroup& rating = *Positions().at(p)->Groups.at(2);
            // Makes sure that index 2 really is the rating tab before the captions are compared.
            QCOMPARE(rating.Name, u"Rating"_s);
            QCOMPARE(rating.Tests.at(0)->Caption, rating.Caption);
        }
    }

    // Captions and hints hold no Latin letter among Cyrillic words, except
    // the "p" that the director's knowledge test has always shown.
    void noStrayLatinLetters()
    {
        // Finds a Latin letter directly beside a Cyrillic one, in either order. Such letters can
        // look the same on screen, as Latin "p" and Cyrillic "р" do, so reading the text would not
        // reveal them. Ё and ё are listed apart because they lie outside the ranges А-Я and а-я. A
        // Latin word set off by blanks is let through.
        const QRegularExpression mixed(u"[А-Яа-яЁё][A-Za-z]|[A-Za-z][А-Яа-яЁё]"_s);
        for (const auto& position : Positions()) {
            for (const auto& group : position->Groups) {
                QVERIFY2(!mixed.match(group->Caption).hasMatch(), qPrintable(group->Caption));
                QVERIFY2(!mixed.match(group->Hint).hasMatch(), qPrintable(group->Caption));
                for (const auto& test : group->Tests) {
                    // The change is made in a copy, and only for this one phrase, so any other
                    // mixed word in the same caption is still found. The message shows the caption
                    // as it really is.
                    QString caption = test->Caption;
                    caption.replace(u"для \u0070уководителя"_s, u"для руководителя"_s);
                    QVERIFY2(!mixed.match(caption).hasMatch(), qPrintable(test->Caption));
                    QVERIFY2(!mixed.match(test->Hint).hasMatch(), qPrintable(test->Hint));
                }
            }
        }
    }
};

// No window is made here, so a core application without a display is enough, and the catalogue has
// to build without one.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"

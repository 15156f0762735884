/*
 * Holds the wording that several positions share and the steps that build a teacher position from
 * it. BuildTeacherPosition creates the position, then adds three groups in turn and fills each
 * with its tests through AddGroup and AddTest. The texts that differ come from
 * TTeacherPositionTexts, the item strings from the banks. A group has to exist before its tests
 * can be added, and nothing is kept here between calls.
 */
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;

namespace TeacherCommon {

const TDynamicStringArray& Psychology2Bank(const TItemBanks& banks)
{
    // TeacherCommon serves as a module name here: the file of this bank lies in a folder of that
    // name, apart from the positions' own.
    return banks.Bank(u"TeacherCommon"_s, u"Psychology 2"_s);
}

// Line breaks in hints are lone CR characters, except in the two
// "Lesson value" hints, which break with CR LF.
QString KnowledgeTabHint()
{
    return u"Здесь Вы можете ответить на вопросы первого теста.\r\r"
           u"Чтобы ответить на вопрос, нажмите на один из пустых кружков в каждой группе.\r\r"
           u"Кнопка \"Далее\" вызывает переход к следующему вопросу.\r\r"
           u"Вы также можете в любой момент нажать кнопку \"Выход\",\r"
           u"чтобы зафиксировать введенные ответы."_s;
}

QString QualitiesTabHint()
{
    return u"На данной вкладке вводятся ответы\r"
           u"на группу тестов оценки показателя \"профессионализм\".\r\r"
           u"Чтобы ответить на вопрос, нажмите на один из пустых кружков в каждой группе.\r\r"
           u"Кнопка \"Далее\" вызывает переход к следующему вопросу.\r\r"
           u"Раскрывающийся список сверху содержит перечень\r"
           u"доступных тестов. Вы можете выбрать любой из них\r"
           u"в любое время, чтобы исправить ошибку или пропустить тест.\r\r"
           u"Вы также можете в любой момент нажать кнопку \"Выход\",\r"
           u"чтобы зафиксировать введенные ответы."_s;
}

QString RatingTabHint()
{
    return u"Здесь Вы можете оценить свою деятельность.\r\r"
           u"Чтобы ответить на вопрос, нажмите на один из пустых кружков в каждой группе.\r\r"
           u"Кнопка \"Далее\" вызывает переход к следующему вопросу.\r\r"
           u"Вы также можете в любой момент нажать кнопку \"Выход\",\r"
           u"чтобы зафиксировать введенные ответы."_s;
}

QString LessonValueHintClasses()
{
    // Differs from LessonValueHintLessons in speaking of занятия where that one says уроки; a
    // change to the shared wording belongs in both.
    return u"Постарайтесь взглянуть на проводимые Вами занятия как бы со стороны и охарактеризовать их "
           u"отличительные достоинства.\r\n"
           u"Для этого в каждой из нижеприведённых пар фраз выберите ту фразу, которая, по Вашему "
           u"мнению, более точно, чем соседняя фраза в данной паре, характеризует Ваши действия на "
           u"большинстве занятий в последние месяцы."_s;
}

QString LessonValueHintLessons()
{
    return u"Постарайтесь взглянуть на проводимые Вами уроки как бы со стороны и охарактеризовать их "
           u"отличительные достоинства.\r\n "
           u"Для этого в каждой из нижеприведённых пар фраз выберите ту фразу, которая, по Вашему "
           u"мнению, более точно, чем соседняя фраза в данной паре, характеризует Ваши действия на "
           u"большинстве уроков в последние месяцы."_s;
}

QString Psychology3HintStudents()
{
    // The 9 is part of the wording here, in Psychology3HintClubMembers and in
    // PsychologyThreeCaption. Nothing computes it from the bank, so a bank with another number of
    // items needs all three edited.
    return u"В каждом из 9 нижеприводимых пунктов выберите один из двух вариантов (вариант под буквой "
           u"«а» или вариант под буквой «б»), в целом относительно более для Вас приемлемый при "
           u"решении сложных (проблемных) деловых вопросов (связанных с учебной или воспитательной "
           u"деятельностью), неизбежно в целом ряде случаев возникающих при осуществлении такой "
           u"функции педагога, как взаимодействие с учащимися (с отдельными учениками, их группами или "
           u"с ученическими коллективами)."_s;
}

QString Psychology3HintClubMembers()
{
    return u"В каждом из 9 нижеприводимых пунктов выберите один из двух вариантов (вариант под буквой "
           u"«а» или вариант под буквой «б»), в целом относительно более для Вас приемлемый при "
           u"решении сложных (проблемных) деловых вопросов (связанных с учебной или воспитательной "
           u"деятельностью), неизбежно в целом ряде случаев возникающих при осуществлении такой "
           u"функции педагога, как взаимодействие с занимающимися (с отдельными занимающимися, их "
           u"группами, объединениями)."_s;
}

QString KnowledgeTabCaption()
{
    return u"Тестирование профессионально значимых знаний"_s;
}

QString QualitiesTabCaption()
{
    return u"Тестирование умений, способностей и качеств"_s;
}

QString RatingCaption()
{
    return u"Оценка результативности деятельности"_s;
}

QString PsychologyTwoCaption()
{
    return u"30 мод."_s;
}

QString PsychologyThreeCaption()
{
    return u"9 мод."_s;
}

TTestGroup& AddGroup(TPosition& position, const QString& name, const QString& caption, const QString& hint)
{
    position.AddGroup(std::make_unique<TTestGroup>(name, caption, hint));
    // Relies on the position appending the new group at the end of Groups. The position takes over
    // the group; the reference names the object itself, so that tests can be added through it
    // after this call.
    return *position.Groups.back();
}

void AddTest(TTestGroup& group, const QString& name, const QString& caption, const QString& hint,
             const TDynamicStringArray& items)
{
    group.AddTest(std::make_unique<TTest>(name, caption, hint, items));
}

void BuildTeacherPosition(const TTeacherPositionTexts& texts, const TItemBanks& banks)
{
    // The return type is spelled out because the lambda would otherwise return a copy of the list.
    // The module is fixed here, so the calls below name only the test.
    const auto bank = [&](const QString& test) -> const TDynamicStringArray& {
        return banks.Bank(texts.Module, test);
    };
    TPosition& position = TPosition::Create(texts.Name, texts.Title);

    TTestGroup& knowledge = AddGroup(position, u"Knowledge"_s, KnowledgeTabCaption(), KnowledgeTabHint());
    // The test name is also the key of the bank. A key that matches no loaded bank gives the empty
    // list instead of an error, so both strings have to change together.
    AddTest(knowledge, u"Professional"_s, u"Тестирование профессионально-технологических и правовых знаний"_s,
            texts.ProfessionalHint, bank(u"Professional"_s));

    TTestGroup& qualities = AddGroup(position, u"Qualities"_s, QualitiesTabCaption(), QualitiesTabHint());
    AddTest(qualities, u"Computer science"_s, texts.ComputerScienceCaption, QString(),
            bank(u"Computer science"_s));
    AddTest(qualities, u"Lesson value"_s, texts.LessonValueCaption, texts.LessonValueHint,
            bank(u"Lesson value"_s));
    AddTest(qualities, u"Psychology 1"_s, texts.Psychology1Caption, QString(), bank(u"Psychology 1"_s));
    // Goes past the lambda, which would search the position's own module, while this bank lies
    // under the shared one.
    AddTest(qualities, u"Psychology 2"_s, PsychologyTwoCaption(), QString(), Psychology2Bank(banks));
    // Asks whether a hint is given, not whether it has text: an empty string would still add the
    // test.
    if (texts.Psychology3Hint)
        AddTest(qualities, u"Psychology 3"_s, PsychologyThreeCaption(), *texts.Psychology3Hint,
                bank(u"Psychology 3"_s));
    AddTest(qualities, u"Educational process"_s, texts.EducationalProcessCaption, QString(),
            bank(u"Educational process"_s));
    // Here the optional field carries the caption instead of the hint. With both optional tests
    // the group has seven tests, without them five.
    if (texts.PedagogicalProblemsCaption)
        AddTest(qualities, u"Pedagogical problems"_s, *texts.PedagogicalProblemsCaption, QString(),
                bank(u"Pedagogical problems"_s));

    // One caption serves both the tab and its single test.
    TTestGroup& rating = AddGroup(position, u"Rating"_s, RatingCaption(), RatingTabHint());
    AddTest(rating, u"Self rate"_s, RatingCaption(), QString(), bank(u"Self rate"_s));
}

} // namespace TeacherCommon

#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace SchoolTeacher {

void Build(const TItemBanks& banks)
{
    const QString module = u"SchoolTeacher"_s;
    TPosition& position = TPosition::Create(u"Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО"_s,
                                            u"Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО"_s);

    TTestGroup& knowledge = AddGroup(position, u"Knowledge"_s, KnowledgeTabCaption(), KnowledgeTabHint());
    AddTest(
        knowledge, u"Professional"_s, u"Тестирование профессионально-технологических и правовых знаний"_s,
        u"ОУ – общеобразовательное учреждение (образовательное учреждение иного типа, реализующее общеобразовательные программы)"_s,
        banks.Bank(module, u"Professional"_s));

    TTestGroup& qualities = AddGroup(position, u"Qualities"_s, QualitiesTabCaption(), QualitiesTabHint());
    AddTest(qualities, u"Computer science"_s, u"Владение ИКТ"_s, QString(),
            banks.Bank(module, u"Computer science"_s));
    AddTest(qualities, u"Lesson value"_s, u"Достоинства Вашего урока (мод.)"_s, LessonValueHintLessons(),
            banks.Bank(module, u"Lesson value"_s));
    AddTest(qualities, u"Psychology 1"_s, u"185"_s, QString(), banks.Bank(module, u"Psychology 1"_s));
    AddTest(qualities, u"Psychology 2"_s, PsychologyTwoCaption(), QString(), Psychology2Bank(banks));
    AddTest(qualities, u"Psychology 3"_s, PsychologyThreeCaption(), Psychology3HintStudents(),
            banks.Bank(module, u"Psychology 3"_s));
    AddTest(qualities, u"Educational process"_s, u"Элементы учебно-воспитательного процесса (мод.)"_s,
            QString(), banks.Bank(module, u"Educational process"_s));
    AddTest(qualities, u"Pedagogical problems"_s, u"Педагогические задачи"_s, QString(),
            banks.Bank(module, u"Pedagogical problems"_s));

    TTestGroup& rating = AddGroup(position, u"Rating"_s, RatingCaption(), RatingTabHint());
    AddTest(rating, u"Self rate"_s, RatingCaption(), QString(), banks.Bank(module, u"Self rate"_s));
}

} // namespace SchoolTeacher

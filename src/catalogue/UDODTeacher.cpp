#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace UDODTeacher {

void Build(const TItemBanks& banks)
{
    const QString module = u"UDODTeacher"_s;
    TPosition& position =
        TPosition::Create(u"Педагог дополнительного образования"_s, u"Педагог дополнительного образования"_s);

    TTestGroup& knowledge = AddGroup(position, u"Knowledge"_s, KnowledgeTabCaption(), KnowledgeTabHint());
    AddTest(knowledge, u"Professional"_s, u"Тестирование профессионально-технологических и правовых знаний"_s,
            u"УДОД – учреждение дополнительного образования детей"_s, banks.Bank(module, u"Professional"_s));

    TTestGroup& qualities = AddGroup(position, u"Qualities"_s, QualitiesTabCaption(), QualitiesTabHint());
    AddTest(qualities, u"Computer science"_s, u"Владение ИКТ (мод. для доп. обр. детей)"_s, QString(),
            banks.Bank(module, u"Computer science"_s));
    AddTest(qualities, u"Lesson value"_s, u"Достоинства Вашего занятия (мод.)"_s, LessonValueHintClasses(),
            banks.Bank(module, u"Lesson value"_s));
    AddTest(qualities, u"Psychology 1"_s, u"185 (для доп. обр. детей)"_s, QString(),
            banks.Bank(module, u"Psychology 1"_s));
    AddTest(qualities, u"Psychology 2"_s, PsychologyTwoCaption(), QString(), Psychology2Bank(banks));
    AddTest(qualities, u"Psychology 3"_s, PsychologyThreeCaption(), Psychology3HintClubMembers(),
            banks.Bank(module, u"Psychology 3"_s));
    AddTest(qualities, u"Educational process"_s,
            u"Элементы процесса дополнительного образования детей (мод.)"_s, QString(),
            banks.Bank(module, u"Educational process"_s));
    AddTest(qualities, u"Pedagogical problems"_s, u"Педагогические задачи (для доп. обр. детей)"_s, QString(),
            banks.Bank(module, u"Pedagogical problems"_s));

    TTestGroup& rating = AddGroup(position, u"Rating"_s, RatingCaption(), RatingTabHint());
    AddTest(rating, u"Self rate"_s, RatingCaption(), QString(), banks.Bank(module, u"Self rate"_s));
}

} // namespace UDODTeacher

#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace DOUTeacher {

void Build(const TItemBanks& banks)
{
    const QString module = u"DOUTeacher"_s;
    TPosition& position = TPosition::Create(u"Воспитатель или др. педагогический работник ДОУ"_s,
                                            u"Воспитатель или др. педагогический работник ДОУ"_s);

    TTestGroup& knowledge = AddGroup(position, u"Knowledge"_s, KnowledgeTabCaption(), KnowledgeTabHint());
    AddTest(knowledge, u"Professional"_s, u"Тестирование профессионально-технологических и правовых знаний"_s,
            u"ДОУ – дошкольное образовательное учреждение"_s, banks.Bank(module, u"Professional"_s));

    TTestGroup& qualities = AddGroup(position, u"Qualities"_s, QualitiesTabCaption(), QualitiesTabHint());
    AddTest(qualities, u"Computer science"_s, u"Владение ИКТ (мод. для ДОУ)"_s, QString(),
            banks.Bank(module, u"Computer science"_s));
    AddTest(qualities, u"Lesson value"_s, u"Достоинства Вашего занятия (мод.)"_s, LessonValueHintClasses(),
            banks.Bank(module, u"Lesson value"_s));
    AddTest(qualities, u"Psychology 1"_s, u"170"_s, QString(), banks.Bank(module, u"Psychology 1"_s));
    AddTest(qualities, u"Psychology 2"_s, PsychologyTwoCaption(), QString(), Psychology2Bank(banks));
    AddTest(qualities, u"Educational process"_s, u"Элементы дошкольного обучения и воспитания (мод.)"_s,
            QString(), banks.Bank(module, u"Educational process"_s));

    TTestGroup& rating = AddGroup(position, u"Rating"_s, RatingCaption(), RatingTabHint());
    AddTest(rating, u"Self rate"_s, RatingCaption(), QString(), banks.Bank(module, u"Self rate"_s));
}

} // namespace DOUTeacher

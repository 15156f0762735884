/*
 * Describes the position of teachers in secondary vocational education and passes that
 * description, together with the item banks, to the shared teacher builder.
 */
#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace USPOTeacher {

void Build(const TItemBanks& banks)
{
    // The _s suffix builds each QString from UTF-16 data, so the Cyrillic needs no decoding at run
    // time; it resolves only through the using directive for Qt::StringLiterals. Title extends
    // Name, so keep their common part in step.
    BuildTeacherPosition(
        {
            .Module = u"USPOTeacher"_s,
            .Name = u"Педагогические работники учреждений среднего проф. образования"_s,
            .Title =
                u"Педагогические работники учреждений среднего проф. образования, преподающие проф. дисциплины"_s,
            .ProfessionalHint = u"УСПО – учреждение среднего профессионального образования"_s,
            .ComputerScienceCaption = u"Владение ИКТ (мод. для СПО)"_s,
            .LessonValueCaption = u"Достоинства Вашего занятия (мод.)"_s,
            .LessonValueHint = LessonValueHintClasses(),
            .Psychology1Caption = u"185 (для СПО)"_s,
            .Psychology3Hint = Psychology3HintStudents(),
            .EducationalProcessCaption = u"Элементы учебно-воспитательного процесса (мод.)"_s,
            .PedagogicalProblemsCaption = u"Педагогические задачи (для СПО)"_s,
        },
        banks);
}

} // namespace USPOTeacher

/*
 * Describes the position of teachers in initial vocational education and passes that description,
 * together with the item banks, to the shared teacher builder.
 */
#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace UNPOTeacher {

void Build(const TItemBanks& banks)
{
    // Title repeats Name and adds that these teachers take the vocational subjects, so a change to
    // the common wording has to be made in both. The two hints come from function calls, not from
    // text written here.
    BuildTeacherPosition(
        {
            .Module = u"UNPOTeacher"_s,
            .Name = u"Педагогические работники учреждений начального проф. образования"_s,
            .Title =
                u"Педагогические работники учреждений начального проф. образования, преподающие проф. дисциплины"_s,
            .ProfessionalHint = u"УНПО – учреждение начального профессионального образования"_s,
            .ComputerScienceCaption = u"Владение ИКТ (мод. для НПО)"_s,
            .LessonValueCaption = u"Достоинства Вашего занятия (мод.)"_s,
            .LessonValueHint = LessonValueHintClasses(),
            .Psychology1Caption = u"185 (для НПО)"_s,
            .Psychology3Hint = Psychology3HintStudents(),
            .EducationalProcessCaption = u"Элементы учебно-воспитательного процесса (мод.)"_s,
            .PedagogicalProblemsCaption = u"Педагогические задачи (для НПО)"_s,
        },
        banks);
}

} // namespace UNPOTeacher

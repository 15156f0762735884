/*
 * Supplies the texts of one teacher position to the shared BuildTeacherPosition, which does all
 * the building.
 */
#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace SchoolTeacher {

void Build(const TItemBanks& banks)
{
    // Module picks the folder the banks come from, so it must match the name used there.
    // Psychology3Hint and PedagogicalProblemsCaption are both given, so both optional tests are
    // built. The initializers have to keep the order of the fields in the struct.
    BuildTeacherPosition(
        {
            .Module = u"SchoolTeacher"_s,
            .Name = u"Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО"_s,
            .Title = u"Учитель или преподаватель общеобр. дисциплин ОУ НПО/ОУ СПО"_s,
            .ProfessionalHint =
                u"ОУ – общеобразовательное учреждение (образовательное учреждение иного типа, реализующее общеобразовательные программы)"_s,
            .ComputerScienceCaption = u"Владение ИКТ"_s,
            .LessonValueCaption = u"Достоинства Вашего урока (мод.)"_s,
            .LessonValueHint = LessonValueHintLessons(),
            .Psychology1Caption = u"185"_s,
            .Psychology3Hint = Psychology3HintStudents(),
            .EducationalProcessCaption = u"Элементы учебно-воспитательного процесса (мод.)"_s,
            .PedagogicalProblemsCaption = u"Педагогические задачи"_s,
        },
        banks);
}

} // namespace SchoolTeacher

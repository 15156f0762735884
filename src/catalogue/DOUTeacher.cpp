/*
 * Supplies the texts of one teacher position and hands them, with the item banks, to the shared
 * BuildTeacherPosition.
 */
#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace DOUTeacher {

void Build(const TItemBanks& banks)
{
    // Designated initialisers must follow the order in which the members are declared, so a field
    // added here goes in its declared place. The fields set to std::nullopt carry no text for this
    // position.
    BuildTeacherPosition(
        {
            .Module = u"DOUTeacher"_s,
            .Name = u"Воспитатель или др. педагогический работник ДОУ"_s,
            .Title = u"Воспитатель или др. педагогический работник ДОУ"_s,
            .ProfessionalHint = u"ДОУ – дошкольное образовательное учреждение"_s,
            .ComputerScienceCaption = u"Владение ИКТ (мод. для ДОУ)"_s,
            .LessonValueCaption = u"Достоинства Вашего занятия (мод.)"_s,
            .LessonValueHint = LessonValueHintClasses(),
            .Psychology1Caption = u"170"_s,
            .Psychology3Hint = std::nullopt,
            .EducationalProcessCaption = u"Элементы дошкольного обучения и воспитания (мод.)"_s,
            .PedagogicalProblemsCaption = std::nullopt,
        },
        banks);
}

} // namespace DOUTeacher

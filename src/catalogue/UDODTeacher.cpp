/*
 * Supplies the wording for one teacher position, additional education of children, and hands it
 * with the caller's item banks to the shared teacher builder.
 */
#include "PositionModules.h"
#include "TeacherCommon.h"

using namespace Qt::StringLiterals;
using namespace TeacherCommon;

namespace UDODTeacher {

void Build(const TItemBanks& banks)
{
    // Designated initializers have to follow the order in which the struct declares its fields, so
    // a new entry goes at its declared place. A field left out here takes its default value.
    BuildTeacherPosition(
        {
            .Module = u"UDODTeacher"_s,
            .Name = u"Педагог дополнительного образования"_s,
            .Title = u"Педагог дополнительного образования"_s,
            .ProfessionalHint = u"УДОД – учреждение дополнительного образования детей"_s,
            .ComputerScienceCaption = u"Владение ИКТ (мод. для доп. обр. детей)"_s,
            .LessonValueCaption = u"Достоинства Вашего занятия (мод.)"_s,
            .LessonValueHint = LessonValueHintClasses(),
            .Psychology1Caption = u"185 (для доп. обр. детей)"_s,
            .Psychology3Hint = Psychology3HintClubMembers(),
            .EducationalProcessCaption = u"Элементы процесса дополнительного образования детей (мод.)"_s,
            .PedagogicalProblemsCaption = u"Педагогические задачи (для доп. обр. детей)"_s,
        },
        banks);
}

} // namespace UDODTeacher

#pragma once

#include "ItemBanks.h"

#include <QString>

#include <optional>

// What the positions share: the bank of stimulus words that "Psychology 2"
// of the teacher positions and "DSH-4" of the director use, the hints of
// the three kinds of tab and the instructions common to several teacher
// positions, and the small steps of building a position.
namespace TeacherCommon {

const TDynamicStringArray& Psychology2Bank(const TItemBanks& banks);

QString KnowledgeTabHint();
QString QualitiesTabHint();
QString RatingTabHint();
QString LessonValueHintClasses();
QString LessonValueHintLessons();
QString Psychology3HintStudents();
QString Psychology3HintClubMembers();

// Texts of the teacher positions' tabs.
QString KnowledgeTabCaption();
QString QualitiesTabCaption();
QString RatingCaption();
QString PsychologyTwoCaption();
QString PsychologyThreeCaption();

// Adds a group to the position and returns it, for adding its tests.
TTestGroup& AddGroup(TPosition& position, const QString& name, const QString& caption, const QString& hint);
void AddTest(TTestGroup& group, const QString& name, const QString& caption, const QString& hint,
             const TDynamicStringArray& items);

// The texts in which the teacher positions differ. All five have the same
// three tabs and the same tests, except that a position without
// "Psychology 3" or "Pedagogical problems" leaves those out.
struct TTeacherPositionTexts
{
    QString Module; // the folder of the position's banks
    QString Name;
    QString Title;
    QString ProfessionalHint;
    QString ComputerScienceCaption;
    QString LessonValueCaption;
    QString LessonValueHint;
    QString Psychology1Caption;
    std::optional<QString> Psychology3Hint;
    QString EducationalProcessCaption;
    std::optional<QString> PedagogicalProblemsCaption;
};

// Registers a teacher position and builds its tabs and tests.
void BuildTeacherPosition(const TTeacherPositionTexts& texts, const TItemBanks& banks);

} // namespace TeacherCommon

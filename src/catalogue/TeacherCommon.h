#pragma once

#include "ItemBanks.h"

#include <QString>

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

} // namespace TeacherCommon

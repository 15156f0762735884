#pragma once

#include "Commons.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <memory>

// The thirteen test names that have a frame kind, in the factory's order.
const QStringList& AllKinds();
// Strings per item (r x k) of each kind.
int StringsPerItem(const QString& kind);

// A person, one test and the frame of its kind, built the way the testing
// window builds them: parent page, Person and Test set, then Prepare.
struct FrameFixture
{
    // Item strings "строка 0", "строка 1", ... (count of them).
    static QStringList NumberedStrings(int count);

    FrameFixture(const QString& kind, const QStringList& items, const QString& hint = QString());
    // Adds a record to the person before the frame is prepared.
    TArtifact& AddRecord(const QString& code, const QStringList& answers, const QVector<int>& variants);
    // Creates the frame, prepares it and shows the page.
    TTestFrame* Build();

    TPerson person{QStringLiteral("Учитель")};
    std::unique_ptr<TTest> test;
    std::unique_ptr<QWidget> page;
    TTestFrame* frame = nullptr;
};

class TRadioGroup;
class TCheckListBox;

// The answer buttons Answer1, Answer2, ... of a frame, as many as it has.
QList<QAbstractButton*> AnswerButtons(TTestFrame* frame);
// Index of the checked one, or -1.
int CheckedAnswer(TTestFrame* frame);
// The captions of the answer buttons as the user reads them, or the entry
// texts of the check list.
QStringList ShownCaptions(TTestFrame* frame);
// The item text: the Question box, or the rich-text view.
QString ShownItemText(TTestFrame* frame);

// Clicks as a user does: on the caption text of a wrapping answer button, on
// the indicator of a radio group's button, on the text of a check list entry.
void ClickAnswer(TTestFrame* frame, int index);
void ClickGroupButton(TRadioGroup* group, int index);
void ClickEntry(TCheckListBox* list, int index);
// The ticked entries of the check list, their texts concatenated.
QString TickedEntries(TCheckListBox* list);

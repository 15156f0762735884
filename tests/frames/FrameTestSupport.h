#pragma once

#include "Commons.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"
#include "TestKinds.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// The layout of each kind comes from the program's table of test kinds;
// tst_catalogueframes holds that table against the real item banks, so a
// frame that disagrees with the table is wrong either way.

// The test names of every kind, in the table's order.
const QStringList& AllKinds();
// The kind of that test name; a name outside the table stops the test.
const TTestKind& KindOf(const QString& kind);
// Strings per item (r x k) of the kind.
int StringsPerItem(const QString& kind);
// Variants of each item (k): 1 for the kinds without variant blocks.
int VariantCount(const QString& kind);
// Whether the kind draws a variant per item (k > 1).
bool HasVariants(const QString& kind);
// items with the option count of each of their records of the kind set to
// count(record), for the kinds whose records have one; the other kinds'
// items come back as they are.
QStringList WithOptionCounts(QStringList items, const QString& kind, const std::function<int(int)>& count);

// What a frame says when the user moves on without an answer.
inline const QString GuardMessage = QStringLiteral("Сначала следует ответить на вопрос");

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

#pragma once

#include "Commons.h"

#include <QFrame>
#include <QStringView>

class QRandomGenerator;
struct TTestKind;

// Base of the question frames: shows one item of a test at a time and turns
// the state of its answer controls into the item's answer string.
//
// The testing window sets Person and Test, calls Prepare once, and then
// moves through the items with StoreAnswer(current) and ShowItem(target).
class TTestFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TTestFrame(QWidget* parent = nullptr);
    ~TTestFrame() override;

    // Not owned. Person and Test are set by the testing window before
    // Prepare; Artifact is set by BindArtifact and belongs to the person.
    TPerson* Person = nullptr;
    TTest* Test = nullptr;
    TArtifact* Artifact = nullptr;

    virtual void Prepare();
    virtual void StoreAnswer(int index);
    virtual void ShowItem(int index);

    // Keyboard answering, used by the testing window: picks the option the
    // frame shows under that number (1, 2, ...), as a click on it would, and
    // moves the focus there; false when the frame has no option of that
    // number. Each kind's header says how it numbers its options.
    virtual bool ChooseOption(int number);
    // Puts the keyboard focus, visibly, where the person answers the item
    // shown.
    virtual void FocusAnswer();

    // Finds the person's record for the test (the first with Code equal to
    // Test->Name) or creates it, and makes it hold at least count entries.
    void BindArtifact(int count);

    // The item count of the last Prepare: whole groups of r x k strings.
    int ItemCount() const { return itemCount; }

protected:
    // Every zero entry of Artifact->Variants for the test's own items becomes
    // a uniform draw of 1..count;
    // entries already drawn (or read from a file) stay.
    void DrawVariants(int count);

    // What every kind's Prepare starts with: the item count from the record
    // layout of the kind that Test->Name selects (none for a name that
    // selects no kind), the bound record, and the variant draw for the kinds
    // with more than one variant block.
    void BindItems();
    // The same for a layout given here rather than by the table: records of
    // recordSize strings in blocks variant blocks (frames of tests that no
    // catalogue kind describes, such as the doubles of the tests).
    void BindItems(int recordSize, int blocks);

    // Index in Test->Items where the record of item index begins, or -1 when
    // the index addresses no item (a record longer than the test). A stored
    // variant outside 1..k (a foreign or edited file) shows the first block;
    // the stored number itself is left alone.
    int RecordStart(int index) const;

    // Test->Items[stringIndex], or the empty text outside the list.
    QString ItemString(int stringIndex) const;
    // The string of that role (the first, or with occurrence n the
    // (n+1)-th of several) in the record of item index, where the table of
    // kinds places it for the kind bound by BindItems, ready for showing
    // (line breaks as LF); the empty text when the index addresses no item
    // or the kind has no such string.
    QString RecordText(int index, QStringView role, int occurrence = 0) const;

    // Artifact->Answers[index], or the empty text outside the record.
    QString StoredAnswer(int index) const;
    // Writes Artifact->Answers[index]; an index outside the record is ignored.
    void WriteAnswer(int index, const QString& answer);

private:
    void BindItems(int recordSize, int blocks, int items);

    // The kind whose table entry places the roles; null for a layout given
    // by hand.
    const TTestKind* kind = nullptr;
    int itemCount = 0;
    int recordLength = 1;
    int variantCount = 1;
};

// The one process-wide generator the variant draw uses. The main window
// seeds it once from the clock; tests seed it themselves.
QRandomGenerator& VariantGenerator();
void SeedVariantGenerator(quint32 seed);

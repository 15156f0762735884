#pragma once

#include "Commons.h"

#include <QFrame>

class QRandomGenerator;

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

    // Finds the person's record for the test (the first with Code equal to
    // Test->Name) or creates it, and makes it hold at least count entries.
    void BindArtifact(int count);

protected:
    // Every zero entry of Artifact->Variants becomes a uniform draw of 1..k;
    // entries already drawn (or read from a file) stay.
    void DrawVariants(int variantCount);
};

// The one process-wide generator the variant draw uses. The main window
// seeds it once from the clock; tests seed it themselves.
QRandomGenerator& VariantGenerator();
void SeedVariantGenerator(quint32 seed);

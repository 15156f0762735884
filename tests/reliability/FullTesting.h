#pragma once

#include "AnswerFile.h"

#include <QByteArray>

#include <memory>

// A complete testing of one person held in memory the way the main window
// holds it: personal data and one answer record per test of the largest
// position of the real catalogue, each as long as its frame makes it. The
// tests of this folder write and read it in its successive states, each
// answered one item further than the one before.

// Loads the item banks and builds the real catalogue; false (with the
// message on standard error) when the banks are faulty.
bool RegisterPositions();

class TFullTesting
{
public:
    TFullTesting();

    // Items of the whole battery; the states are 0 to ItemCount() answered.
    int ItemCount() const { return itemCount; }
    int StateCount() const { return itemCount + 1; }

    // Makes the first answered items (in catalogue order) carry their
    // answers and leaves the rest unanswered.
    void SetState(int answered);

    // The exact bytes of the answer file of a state.
    QByteArray StateContents(int answered);

    const TPersonalData& Data() const { return data; }
    const TPerson& Person() const { return *person; }

private:
    TPersonalData data;
    std::unique_ptr<TPerson> person;
    int itemCount = 0;
};

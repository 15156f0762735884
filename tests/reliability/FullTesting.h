#pragma once

#include "AnswerFile.h"

#include <QByteArray>

#include <memory>

// A complete testing of one teacher held in memory the way the main window
// holds it: personal data and one answer record per test, sized like a full
// battery. The tests of this folder write and read it in its successive
// states, each answered one item further than the one before.

// Registers the six positions under their names, as the catalogue does.
void RegisterPositions();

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

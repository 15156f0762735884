#pragma once

#include "Commons.h"
#include "PersonChoiceWindow.h"
#include "TestingWindow.h"

#include <QApplication>
#include <QCursor>
#include <QList>
#include <QQueue>

#include <functional>
#include <memory>
#include <vector>

// Stands in for the testing window: records what the main window asks of
// it and, like the real one, gives the person one answer record of two
// items per test of the position when it builds.
class FakeTestingWindow : public ITestingWindow
{
public:
    void BuildForPerson(TPerson* person) override
    {
        // The build before goes first, and its person must still be whole
        // then (a memory checker catches a freed one here).
        if (borrowed)
            borrowedRecords += int(borrowed->Artifacts.size());
        builds << person;
        const QCursor* cursor = QApplication::overrideCursor();
        buildCursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
        if (onBuild)
            onBuild();
        borrowed = person;
        if (!person || !person->Position)
            return;
        for (const auto& group : person->Position->Groups) {
            for (const auto& test : group->Tests) {
                bool found = false;
                for (const auto& artifact : person->Artifacts)
                    found = found || artifact->Code == test->Name;
                if (!found)
                    person->AddArtifact(std::make_unique<TArtifact>(test->Name, 2));
            }
        }
    }
    void GoToFirstUnanswered() override { ++firstUnansweredMoves; }
    CompletionResult CheckCompleteness() override
    {
        ++completenessChecks;
        return completeness.isEmpty() ? crSave : completeness.dequeue();
    }
    void ShowTestingWindow() override { ++shows; }
    void WaitForAutoSave() override
    {
        if (onWaitForAutoSave)
            onWaitForAutoSave();
        ++autoSaveWaits;
    }
    void DestroyBuild() override
    {
        if (borrowed) {
            borrowedRecords += int(borrowed->Artifacts.size());
            // Called before the owner lets the person go: it is still the
            // owner's then.
            letGoWhileOwned << (owner && owner() == borrowed);
        }
        borrowed = nullptr;
    }

    QList<TPerson*> builds;
    // The override cursor during each build (the arrow when there is none).
    QList<Qt::CursorShape> buildCursors;
    std::function<void()> onBuild;
    // The person of the last build, until DestroyBuild, as the real window
    // borrows it.
    TPerson* borrowed = nullptr;
    // The owner's current person, to check DestroyBuild comes in time.
    std::function<TPerson*()> owner;
    // Per DestroyBuild with a person borrowed: was it still the owner's?
    QList<bool> letGoWhileOwned;
    int borrowedRecords = 0;
    std::function<void()> onWaitForAutoSave;
    int autoSaveWaits = 0;
    int firstUnansweredMoves = 0;
    int completenessChecks = 0;
    int shows = 0;
    QQueue<CompletionResult> completeness;
};

// Stands in for the person choice dialog.
class FakePersonChoice : public IPersonChoiceWindow
{
public:
    void ChoosePerson(std::vector<std::unique_ptr<TPerson>> persons) override
    {
        ++openings;
        candidates = std::move(persons);
    }

    int openings = 0;
    std::vector<std::unique_ptr<TPerson>> candidates;
};

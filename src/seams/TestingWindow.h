#pragma once

#include "Commons.h"
#include "TestFormHost.h"

// The operations the main window uses of the testing window. The testing
// window offers them; main-window tests offer a double.
class ITestingWindow
{
public:
    virtual ~ITestingWindow() = default;

    // Builds tabs, frames and answer records for the person and makes group
    // 0, test 0, item 0 current; does not show the window. The person stays
    // the main window's: the testing window borrows it until DestroyBuild
    // or the next build.
    virtual void BuildForPerson(TPerson* person) = 0;
    // Removes the build, so that nothing in the window refers to the person
    // any longer. The main window calls it before it drops the person.
    virtual void DestroyBuild() = 0;
    // Moves to the first item without an answer, or to the very first item.
    virtual void GoToFirstUnanswered() = 0;
    // Stores the shown answer and checks that every item has one.
    virtual CompletionResult CheckCompleteness() = 0;
    // Shows the testing window (maximised).
    virtual void ShowTestingWindow() = 0;
    // Returns once no auto-save is being written any more (the testing
    // window writes it on a thread of its own). The main window calls it
    // before it removes the auto-save, which a write still under way would
    // bring back.
    virtual void WaitForAutoSave() = 0;
};

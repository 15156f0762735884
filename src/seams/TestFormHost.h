#pragma once

#include "WriteResult.h"

#include <QString>

// Result of the testing window's completeness check.
enum CompletionResult
{
    crContinue = 0, // stay in the testing window
    crLeave = 1,    // leave without saving
    crSave = 2,     // leave and save
};

// What the testing window needs of the main window. The main window offers
// it; tests offer a double, so the testing window runs without it.
class ITestFormHost
{
public:
    virtual ~ITestFormHost() = default;

    // Full path of the auto-save file.
    virtual QString AutoSaveFilePath() = 0;
    // Writes the current person's data and answer records to path.
    virtual WriteResult WriteAnswerFile(const QString& path) = 0;
    // The final save. False only when it could not start because there is
    // no desktop folder; the window that asked for it then stays open.
    virtual bool SaveAnswers() = 0;
    // Shows the main window again.
    virtual void ShowMainWindow() = 0;
};

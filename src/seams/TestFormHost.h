#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>

#include <functional>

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

    // Writes contents to path durably. Called on the testing window's
    // worker thread, so it may use nothing but its arguments.
    using DurableWrite = std::function<WriteResult(const QString& path, const QByteArray& contents)>;

    // Full path of the auto-save file.
    virtual QString AutoSaveFilePath() = 0;
    // The auto-save's bytes: the current person's data and answer records
    // as they stand. Made on the user-interface thread.
    virtual QByteArray AutoSaveContents() = 0;
    // How the auto-save is written; asked once, when the testing window is
    // made.
    virtual DurableWrite AutoSaveWriter() = 0;
    // The final save. False only when it could not start because there is
    // no desktop folder; the window that asked for it then stays open.
    virtual bool SaveAnswers() = 0;
    // Shows the main window again.
    virtual void ShowMainWindow() = 0;
};

#pragma once

#include <QString>

// Every modal interaction of the program goes through this one seam: plain
// messages, yes/no questions, error boxes and the two file dialogs. The
// program installs the Qt implementation at start-up; tests install a
// scripted double that records each text and answers from a queue.
class IDialogs
{
public:
    virtual ~IDialogs() = default;

    // Modal box with the text, one OK button and the application title.
    virtual void ShowMessage(const QString& text) = 0;
    // Modal question with Yes (the default) and No; true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // Error box with the description of a failure.
    virtual void ShowError(const QString& text) = 0;
    // Open-file dialog starting in startFolder (the system's choice when it
    // is empty or missing); empty when the user cancels.
    virtual QString GetOpenFileName(const QString& filter, const QString& startFolder) = 0;
    // Save-file dialog with the file name preset (no folder) and no question
    // about overwriting; empty when the user cancels.
    virtual QString GetSaveFileName(const QString& presetFileName, const QString& filter) = 0;
};

// The installed seam; installing null restores "none installed".
IDialogs& Dialogs();
void InstallDialogs(IDialogs* dialogs);

// Shorthands used throughout the windows.
bool AskYesNo(const QString& question);
void ShowMessage(const QString& text);

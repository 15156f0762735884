#pragma once

#include <QString>

// Every modal interaction of the program goes through this one seam: plain
// messages, yes/no questions, error boxes and the two file dialogs. The
// program installs the Qt implementation at start-up; tests install a
// scripted double that records each text and answers from a queue.
class IDialogs
{
public:
    // The user's answer to a question asked with Ask.
    enum class TAnswer
    {
        Yes,
        No,
        // «Отмена», or the box closed without an answer (Escape, the close
        // box, the window manager's close).
        Cancel,
    };
    // The buttons of such a question.
    enum class TChoices
    {
        YesNo,
        YesNoCancel,
    };

    virtual ~IDialogs() = default;

    // Modal box with the text, one OK button and the application title.
    virtual void ShowMessage(const QString& text) = 0;
    // Modal question with Yes (the default) and No; true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // Modal question with Yes (the default), No and, where offered, Cancel,
    // with an informative text under it when that is not empty. Closing the
    // box answers Cancel, never No: for questions where No destroys
    // something.
    virtual TAnswer Ask(const QString& question, const QString& informativeText, TChoices choices) = 0;
    // Error box with the description of a failure.
    virtual void ShowError(const QString& text) = 0;
    // Open-file dialog starting in startFolder (the system's choice when it
    // is empty or missing); empty when the user cancels.
    virtual QString GetOpenFileName(const QString& filter, const QString& startFolder) = 0;
    // Save-file dialog opened in startFolder, with the file name preset and
    // no question about overwriting; empty when the user cancels.
    virtual QString GetSaveFileName(const QString& presetFileName, const QString& filter,
                                    const QString& startFolder) = 0;
};

// The installed seam; installing null restores "none installed".
IDialogs& Dialogs();
void InstallDialogs(IDialogs* dialogs);

// Shorthands used throughout the windows.
bool AskYesNo(const QString& question);
void ShowMessage(const QString& text);

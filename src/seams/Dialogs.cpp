/*
 * Holds one borrowed pointer to the dialog implementation; InstallDialogs must run before any
 * other function here, or the program ends.
 */
#include "Dialogs.h"

#include <QtGlobal>

namespace {
IDialogs* installed = nullptr;
}

IDialogs& Dialogs()
{
    if (!installed)
        qFatal("No dialog seam is installed");
    return *installed;
}

void InstallDialogs(IDialogs* dialogs)
{
    installed = dialogs;
}

bool AskYesNo(const QString& question)
{
    return Dialogs().AskYesNo(question);
}

void ShowMessage(const QString& text)
{
    Dialogs().ShowMessage(text);
}

#pragma once

#include "Dialogs.h"

#include <memory>

class QFileDialog;
class QMessageBox;
class QWidget;

// The dialog seam as the user meets it: modal Qt message boxes titled with
// the application title, and Qt's file dialogs.
class QtDialogs : public IDialogs
{
public:
    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    Reply AskYesNoOr(const QString& question, const QString& otherButton) override;
    TAnswer Ask(const QString& question, const QString& informativeText, TChoices choices) override;
    void ShowError(const QString& text) override;
    QString GetOpenFileName(const QString& filter, const QString& startFolder) override;
    QString GetSaveFileName(const QString& presetFileName, const QString& filter,
                            const QString& startFolder) override;
    void ShowReceipt(const QString& text, const QString& receipt, const QString& folder) override;
};

// The boxes and dialogs QtDialogs runs, built apart so that their settings
// can be checked without running them.
std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* parent, const QString& text);
std::unique_ptr<QMessageBox> CreateQuestionBox(QWidget* parent, const QString& question);
// The box of IDialogs::Ask; AnswerOf tells its result as an answer.
std::unique_ptr<QMessageBox> CreateAskBox(QWidget* parent, const QString& question,
                                          const QString& informativeText, IDialogs::TChoices choices);
IDialogs::TAnswer AnswerOf(int boxResult);
std::unique_ptr<QMessageBox> CreateErrorBox(QWidget* parent, const QString& text);
// The Yes/No question with a third button, which has the ActionRole.
std::unique_ptr<QMessageBox> CreateThreeButtonQuestionBox(QWidget* parent, const QString& question,
                                                          const QString& otherButton);
// The success message with the receipt below it and "Открыть папку", whose
// click opens folder in the system's file manager (and closes the box).
std::unique_ptr<QMessageBox> CreateReceiptBox(QWidget* parent, const QString& text, const QString& receipt,
                                              const QString& folder);
std::unique_ptr<QFileDialog> CreateOpenDialog(QWidget* parent, const QString& filter,
                                              const QString& startFolder = QString());
std::unique_ptr<QFileDialog> CreateSaveDialog(QWidget* parent, const QString& presetFileName,
                                              const QString& filter, const QString& startFolder = QString());

// The program's locale is Russian whatever the system's. Qt's default
// locale may be changed only while no other thread runs, since every thread
// copies it (each read of a resource does): call this before the first
// thread is started; it needs no application.
void InstallRussianLocale();

// The toolkit's own texts (the file dialogs, the edits' context menus) in
// Russian, where its translation is installed. Call once the application
// exists, after InstallRussianLocale.
void InstallToolkitTranslations();

// The window a box or dialog belongs to: the active one, else the one on
// screen (right after another box closes, none is active yet).
QWidget* DialogParent();

// "Description|pattern|Description|pattern" as Qt's file dialogs take it:
// "Description (pattern);;Description (pattern)".
QString QtFileFilter(const QString& filter);

#pragma once

#include "Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

// The test double of the dialog seam: records every box the program shows
// and answers questions and file dialogs from queues. A question or file
// dialog that the test did not script fails the running test (instead of
// hanging on a modal box); a message or error box that the test never looked
// at (through shown() or texts()) fails it when the double goes, so no box
// slips by unnoticed. Installs itself on construction and uninstalls on
// destruction.
class ScriptedDialogs : public IDialogs
{
public:
    enum class Kind
    {
        Message,
        Question,
        Error,
        OpenFile,
        SaveFile
    };
    struct Shown
    {
        Kind kind;
        QString text;
        // The informative text of a question asked with Ask; the receipt of
        // a save's success message.
        QString informative = QString();
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Scripted answers, taken in order.
    void answerYes() { questionAnswers.enqueue(Scripted::Yes); }
    void answerNo() { questionAnswers.enqueue(Scripted::No); }
    // «Отмена», or the question closed without an answer; for AskYesNo,
    // whose box takes closing as No, that is No.
    void answerCancel() { questionAnswers.enqueue(Scripted::Cancel); }
    // The third button of a question asked with AskYesNoOr.
    void answerOther() { questionAnswers.enqueue(Scripted::Other); }
    void chooseFile(const QString& path) { fileAnswers.enqueue(path); }
    void cancelFileDialog() { fileAnswers.enqueue(QString()); }

    // Runs while a box is "open", as the user's other actions could then.
    std::function<void(const Shown&)> whileShown;

    // Every box shown, in order; looking counts as having seen them all.
    const QList<Shown>& shown() const;
    // The texts of all boxes shown, in order (seen, as with shown()).
    QStringList texts() const;
    // The texts of the boxes of one kind (seen, as with shown()).
    QStringList texts(Kind kind) const;
    // The start folders the open dialogs were opened with.
    QStringList openStartFolders;
    // The preset file names and start folders the save dialogs were opened
    // with.
    QStringList savePresets;
    QStringList saveStartFolders;
    // The choices each question asked with Ask offered, in order.
    QList<TChoices> askedChoices;
    // The third buttons of the questions asked with AskYesNoOr, in order.
    QStringList otherButtons;
    // The folders the receipts' "Открыть папку" would open.
    QStringList receiptFolders;
    // True when every scripted answer was used.
    bool allAnswersUsed() const { return questionAnswers.isEmpty() && fileAnswers.isEmpty(); }
    void clear();

    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    Reply AskYesNoOr(const QString& question, const QString& otherButton) override;
    TAnswer Ask(const QString& question, const QString& informativeText, TChoices choices) override;
    void ShowError(const QString& text) override;
    QString GetOpenFileName(const QString& filter, const QString& startFolder) override;
    QString GetSaveFileName(const QString& presetFileName, const QString& filter,
                            const QString& startFolder) override;
    // Recorded as a message of its text, with the receipt as informative.
    void ShowReceipt(const QString& text, const QString& receipt, const QString& folder) override;

private:
    // What a test scripted: the answers of every kind of question.
    enum class Scripted
    {
        Yes,
        No,
        Cancel,
        Other
    };

    void record(Kind kind, const QString& text, const QString& informative = QString());
    Scripted nextAnswer(const QString& question);

    QList<Shown> boxes;
    // How many of boxes the test has looked at.
    mutable qsizetype seen = 0;
    QQueue<Scripted> questionAnswers;
    QQueue<QString> fileAnswers;
    IDialogs* previous = nullptr;
};

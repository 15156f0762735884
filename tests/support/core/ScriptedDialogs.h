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
        // The informative text of a question asked with Ask.
        QString informative;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Scripted answers, taken in order.
    void answerYes() { questionAnswers.enqueue(TAnswer::Yes); }
    void answerNo() { questionAnswers.enqueue(TAnswer::No); }
    // «Отмена», or the question closed without an answer; for AskYesNo,
    // whose box takes closing as No, that is No.
    void answerCancel() { questionAnswers.enqueue(TAnswer::Cancel); }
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
    // True when every scripted answer was used.
    bool allAnswersUsed() const { return questionAnswers.isEmpty() && fileAnswers.isEmpty(); }
    void clear();

    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    TAnswer Ask(const QString& question, const QString& informativeText, TChoices choices) override;
    void ShowError(const QString& text) override;
    QString GetOpenFileName(const QString& filter, const QString& startFolder) override;
    QString GetSaveFileName(const QString& presetFileName, const QString& filter,
                            const QString& startFolder) override;

private:
    void record(Kind kind, const QString& text, const QString& informative = QString());
    TAnswer nextAnswer(const QString& question);

    QList<Shown> boxes;
    // How many of boxes the test has looked at.
    mutable qsizetype seen = 0;
    QQueue<TAnswer> questionAnswers;
    QQueue<QString> fileAnswers;
    IDialogs* previous = nullptr;
};

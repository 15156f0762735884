/*
 * Plays the user's side of the dialogs: each box is logged in one list, and questions and file
 * dialogs then take their reply from queues the test fills. Open and save dialogs share one queue,
 * so their replies must be queued in the order the dialogs appear. Reading the log moves a mark
 * past everything logged so far, and the destructor fails the test on a message or error beyond
 * that mark.
 */
#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs()
{
    InstallDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    InstallDialogs(nullptr);
    // With three boxes and seen at 2, only boxes[2] is checked; questions and file dialogs are
    // passed over, since an unscripted one has already failed.
    for (qsizetype i = seen; i < boxes.size(); ++i) {
        const Shown& box = boxes[i];
        if (box.kind == Kind::Message || box.kind == Kind::Error) {
            const QString what =
                box.kind == Kind::Message ? QStringLiteral("message") : QStringLiteral("error");
            QTest::qFail(qPrintable(QStringLiteral("Unexpected %1: %2").arg(what, box.text)), __FILE__,
                         __LINE__);
            return;
        }
    }
}

const QList<ScriptedDialogs::Shown>& ScriptedDialogs::shown() const
{
    seen = boxes.size();
    return boxes;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const auto& box : shown())
        result << box.text;
    return result;
}

QStringList ScriptedDialogs::texts(Kind kind) const
{
    QStringList result;
    // Going through shown() marks boxes of every kind as seen, so asking for errors alone also
    // covers an unread message.
    for (const auto& box : shown()) {
        if (box.kind == kind)
            result << box.text;
    }
    return result;
}

void ScriptedDialogs::clear()
{
    // Boxes not yet looked at are dropped without a failure; whileShown stays set.
    boxes.clear();
    seen = 0;
    savePresets.clear();
    saveStartFolders.clear();
    askedChoices.clear();
    openStartFolders.clear();
    questionAnswers.clear();
    fileAnswers.clear();
}

void ScriptedDialogs::record(Kind kind, const QString& text, const QString& informative)
{
    boxes.append({kind, text, informative});
    if (whileShown)
        whileShown(boxes.last());
}

void ScriptedDialogs::ShowMessage(const QString& text)
{
    record(Kind::Message, text);
}

ScriptedDialogs::TAnswer ScriptedDialogs::nextAnswer(const QString& question)
{
    if (questionAnswers.isEmpty()) {
        // qFail records the failure and returns, so the caller still needs an answer to go on.
        QTest::qFail(qPrintable(QStringLiteral("Unexpected question: ") + question), __FILE__, __LINE__);
        return TAnswer::Cancel;
    }
    return questionAnswers.dequeue();
}

bool ScriptedDialogs::AskYesNo(const QString& question)
{
    // The hook runs in here, before the answer is taken, so it can still queue one.
    record(Kind::Question, question);
    return nextAnswer(question) == TAnswer::Yes;
}

ScriptedDialogs::TAnswer ScriptedDialogs::Ask(const QString& question, const QString& informativeText,
                                              TChoices choices)
{
    record(Kind::Question, question, informativeText);
    askedChoices << choices;
    return nextAnswer(question);
}

void ScriptedDialogs::ShowError(const QString& text)
{
    record(Kind::Error, text);
}

QString ScriptedDialogs::GetOpenFileName(const QString& filter, const QString& startFolder)
{
    record(Kind::OpenFile, filter);
    openStartFolders << startFolder;
    if (fileAnswers.isEmpty()) {
        QTest::qFail("Unexpected open-file dialog", __FILE__, __LINE__);
        return QString();
    }
    return fileAnswers.dequeue();
}

QString ScriptedDialogs::GetSaveFileName(const QString& presetFileName, const QString& filter,
                                         const QString& startFolder)
{
    record(Kind::SaveFile, filter);
    savePresets << presetFileName;
    saveStartFolders << startFolder;
    if (fileAnswers.isEmpty()) {
        QTest::qFail("Unexpected save-file dialog", __FILE__, __LINE__);
        return QString();
    }
    return fileAnswers.dequeue();
}

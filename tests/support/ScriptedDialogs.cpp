/*
 * Stands in for the program's dialogs from construction to destruction, answering at once from
 * queues that a test fills beforehand. Each call is recorded before its answer is taken, so a
 * question or file dialog without a scripted answer still shows in the record, then fails the
 * test.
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
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const auto& box : shown)
        result << box.text;
    return result;
}

QStringList ScriptedDialogs::texts(Kind kind) const
{
    QStringList result;
    for (const auto& box : shown) {
        if (box.kind == kind)
            result << box.text;
    }
    return result;
}

void ScriptedDialogs::clear()
{
    // The whileShown callback stays set; only the record and the unused answers go.
    shown.clear();
    savePresets.clear();
    questionAnswers.clear();
    fileAnswers.clear();
}

void ScriptedDialogs::record(Kind kind, const QString& text)
{
    shown.append({kind, text});
    // Called after the append, so the callback finds its own box already recorded.
    if (whileShown)
        whileShown(shown.last());
}

void ScriptedDialogs::ShowMessage(const QString& text)
{
    record(Kind::Message, text);
}

bool ScriptedDialogs::AskYesNo(const QString& question)
{
    record(Kind::Question, question);
    if (questionAnswers.isEmpty()) {
        // qFail marks the test as failed but returns, so a value must still follow.
        QTest::qFail(qPrintable(QStringLiteral("Unexpected question: ") + question), __FILE__, __LINE__);
        return false;
    }
    return questionAnswers.dequeue();
}

void ScriptedDialogs::ShowError(const QString& text)
{
    record(Kind::Error, text);
}

QString ScriptedDialogs::GetOpenFileName(const QString& filter)
{
    record(Kind::OpenFile, filter);
    if (fileAnswers.isEmpty()) {
        QTest::qFail("Unexpected open-file dialog", __FILE__, __LINE__);
        return QString();
    }
    return fileAnswers.dequeue();
}

QString ScriptedDialogs::GetSaveFileName(const QString& presetFileName, const QString& filter)
{
    record(Kind::SaveFile, filter);
    savePresets << presetFileName;
    // Open and save dialogs share this queue, so their answers must be scripted in the order the
    // dialogs appear.
    if (fileAnswers.isEmpty()) {
        QTest::qFail("Unexpected save-file dialog", __FILE__, __LINE__);
        return QString();
    }
    return fileAnswers.dequeue();
}

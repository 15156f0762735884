#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs()
{
    InstallDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    InstallDialogs(nullptr);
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
    for (const auto& box : shown()) {
        if (box.kind == kind)
            result << box.text;
    }
    return result;
}

void ScriptedDialogs::clear()
{
    boxes.clear();
    seen = 0;
    savePresets.clear();
    receiptFolders.clear();
    otherButtons.clear();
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

ScriptedDialogs::Scripted ScriptedDialogs::nextAnswer(const QString& question)
{
    if (questionAnswers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected question: ") + question), __FILE__, __LINE__);
        return Scripted::Cancel;
    }
    return questionAnswers.dequeue();
}

bool ScriptedDialogs::AskYesNo(const QString& question)
{
    record(Kind::Question, question);
    const Scripted answer = nextAnswer(question);
    if (answer == Scripted::Other)
        QTest::qFail(qPrintable(QStringLiteral("A third button scripted for a Yes/No question: ") + question),
                     __FILE__, __LINE__);
    return answer == Scripted::Yes;
}

ScriptedDialogs::Reply ScriptedDialogs::AskYesNoOr(const QString& question, const QString& otherButton)
{
    record(Kind::Question, question);
    otherButtons << otherButton;
    switch (nextAnswer(question)) {
    case Scripted::Yes:
        return Reply::Yes;
    case Scripted::Other:
        return Reply::Other;
    case Scripted::No:
    case Scripted::Cancel:
        break;
    }
    // Its box takes closing as No.
    return Reply::No;
}

ScriptedDialogs::TAnswer ScriptedDialogs::Ask(const QString& question, const QString& informativeText,
                                              TChoices choices)
{
    record(Kind::Question, question, informativeText);
    askedChoices << choices;
    switch (nextAnswer(question)) {
    case Scripted::Yes:
        return TAnswer::Yes;
    case Scripted::No:
        return TAnswer::No;
    case Scripted::Cancel:
        break;
    case Scripted::Other:
        QTest::qFail(
            qPrintable(QStringLiteral("A third button scripted for a question without one: ") + question),
            __FILE__, __LINE__);
        break;
    }
    return TAnswer::Cancel;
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

void ScriptedDialogs::ShowReceipt(const QString& text, const QString& receipt, const QString& folder)
{
    receiptFolders << folder;
    record(Kind::Message, text, receipt);
}

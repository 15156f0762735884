#pragma once

#include <QString>

// Outcome of writing an answer file: success, or the description of what
// went wrong.
struct WriteResult
{
    bool Succeeded = false;
    QString ErrorDescription;
    // The cause alone, where one is known, as the user is told it ("на
    // диске не осталось свободного места").
    QString Cause;
    // What the failed write left behind, as the user is told it ("Не удалось
    // удалить временный файл ..."); empty where it left nothing.
    QString LeftBehind;

    static WriteResult Success() { return {true, QString(), QString(), QString()}; }
    static WriteResult Failure(const QString& description, const QString& cause = QString())
    {
        return {false, description, cause, QString()};
    }
    explicit operator bool() const { return Succeeded; }
};

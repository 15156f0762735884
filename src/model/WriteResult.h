#pragma once

#include <QString>

// Outcome of writing an answer file: success, or the description of what
// went wrong.
struct WriteResult
{
    bool Succeeded = false;
    QString ErrorDescription;

    static WriteResult Success() { return {true, QString()}; }
    static WriteResult Failure(const QString& description) { return {false, description}; }
    explicit operator bool() const { return Succeeded; }
};

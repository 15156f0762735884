#pragma once

#include "Commons.h"
#include "WriteResult.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

struct TPersonalData
{
    QString FirstName, LastName, Patronymic, Organization, OrganizationCode, Category;
};

QString KeepLettersAndDigits(const QString& text);

namespace AnswerFile {
QByteArray Contents(const TPersonalData& data, const TPerson& person);
WriteResult Write(const QString& path, const TPersonalData& data, const TPerson& person);
struct ReadResult
{
    std::vector<std::unique_ptr<TPerson>> Persons;
    QString Error;
};
ReadResult Read(const QString& path);
ReadResult Parse(const QByteArray& contents);
} // namespace AnswerFile

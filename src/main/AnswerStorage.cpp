#include "AnswerStorage.h"

#include "AnswerFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace AnswerStorage {

std::optional<QString> SystemDesktopFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty entry in the user's folder settings comes back as a relative
    // name, which would put the answers wherever the program was started.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return std::nullopt;
    return folder;
}

QString AutoSaveFilePath()
{
    return QDir(QDir::tempPath()).filePath(QString::fromLatin1(AutoSaveFileName));
}

QString AnswerFolderPath(const QString& desktopFolder)
{
    return QDir(desktopFolder).filePath(QString::fromLatin1(AnswerFolderName));
}

bool CreateFolder(const QString& folder)
{
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

QString AnswerFileName(const TPersonalData& data)
{
    return KeepLettersAndDigits(data.Organization) + QStringLiteral(". ") +
           KeepLettersAndDigits(data.LastName) + QLatin1Char(' ') + KeepLettersAndDigits(data.FirstName) +
           QLatin1Char(' ') + KeepLettersAndDigits(data.Patronymic) + QStringLiteral(".xml");
}

bool CanWriteFile(const QString& path)
{
    const QFileInfo target(path);
    if (target.exists()) {
        if (!target.isFile())
            return false;
        QFile existing(path);
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
    }
    // The new file is written next to the target and then put in its place,
    // so the folder itself must take a new file.
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".probe-XXXXXX")));
    return probe.open();
}

} // namespace AnswerStorage

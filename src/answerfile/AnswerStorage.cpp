#include "AnswerStorage.h"

#include "AnswerFileWriter.h"
#include "DurableSave.h"
#include "NativePath.h"
#include "TextCleaning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace AnswerStorage {

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool FitsAsName(const QString& name)
{
    return NativePath(name).size() <= FileSync::MaximumNameLength;
}

// A folder for the user alone, made so or put right.
void CreatePrivateFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().mkdir(folder, OwnerOnly);
    }
    if (!FileSync::IsPrivateFolder(NativePath(folder)))
        QFile::setPermissions(folder, OwnerOnly);
}

} // namespace

std::optional<QString> SystemDesktopFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty entry in the user's folder settings comes back as a relative
    // name, which would put the answers wherever the program was started.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return std::nullopt;
    return folder;
}

QString AutoSaveFolder()
{
    // On a shared computer the temporary folder may be the one of all
    // accounts (/tmp): another account would read the answers, or be
    // offered them at its start. A private one may live in memory only
    // (tmpfs), and the auto-save must outlast a power cut to be resumed.
    QString temporary = QDir::tempPath();
    const FileSync::TNativePath native = NativePath(temporary);
    if (FileSync::IsPrivateFolder(native) && FileSync::IsLastingFolder(native))
        return temporary;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return temporary;
    QString own = QDir(data).filePath(QString::fromLatin1(OwnFolderName));
    CreatePrivateFolder(own);
    return own;
}

QString AutoSaveFilePath()
{
    return QDir(AutoSaveFolder()).filePath(QString::fromLatin1(AutoSaveFileName));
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
    const QString organization = KeepLettersAndDigits(data.Organization);
    QString names = QStringLiteral(". ") + KeepLettersAndDigits(data.LastName) + QLatin1Char(' ') +
                    KeepLettersAndDigits(data.FirstName) + QLatin1Char(' ') +
                    KeepLettersAndDigits(data.Patronymic) + QStringLiteral(".xml");
    QString name = organization + names;
    if (FitsAsName(name))
        return name;
    // Cut between characters as a reader sees them, never inside one.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, organization);
    characters.toEnd();
    for (qsizetype end = characters.toPreviousBoundary(); end > 0; end = characters.toPreviousBoundary()) {
        name = organization.left(end) + names;
        if (FitsAsName(name))
            return name;
    }
    // The names alone are too long: no folder takes such a name, and the
    // user is asked for another one.
    return names;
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
    } else {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        probe.close();
        // An empty file that stays is replaced by the write that follows.
        if (!probe.remove())
            qWarning("The trial file stays: %s: %s", qPrintable(QDir::toNativeSeparators(path)),
                     qPrintable(probe.errorString()));
    }
    // The new file is written next to the target and then put in its place,
    // so the folder itself must take a new file.
    return CanCreateTemporaryFor(path);
}

} // namespace AnswerStorage

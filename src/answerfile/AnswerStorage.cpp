#include "AnswerStorage.h"

#include "AnswerFileReader.h"
#include "AnswerFileWriter.h"
#include "DurableSave.h"
#include "ErrorText.h"
#include "NativePath.h"
#include "TextCleaning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QThread>

namespace AnswerStorage {

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool FitsAsName(const QString& name)
{
    // In bytes of UTF-8 on every system: Linux's file systems count those,
    // and so does a share of a Linux server (Samba) that a Windows desktop
    // may be redirected to, or wine, which refuses or cuts a longer name. No
    // character takes fewer bytes of UTF-8 than units of UTF-16, so such a
    // name is within NTFS's 255 units as well.
    return size_t(name.toUtf8().size()) <= FileSync::MaximumNameLength;
}

WriteResult FolderFailure(const QString& folder, const std::error_code& error)
{
    const QString cause = ErrorText(error);
    return WriteResult::Failure(
        QStringLiteral("Не удалось создать папку \"%1\": %2").arg(QDir::toNativeSeparators(folder), cause),
        cause);
}

// Makes folder and the parents it lacks; the parents as any folder of the
// user's, the folder itself for its owner alone.
WriteResult MakeFolders(const QString& folder)
{
    QStringList missing;
    for (QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
         !QFileInfo(path).isDir() && !QDir(path).isRoot(); path = QFileInfo(path).absolutePath())
        missing.prepend(path);
    for (const QString& path : missing) {
        if (const std::error_code error = FileSync::MakeFolder(NativePath(path), path == missing.last()))
            return FolderFailure(path, error);
    }
    return WriteResult::Success();
}

// The program's own folder of the auto-save, where the temporary folder
// will not do; none when the temporary folder is used.
std::optional<QString> OwnAutoSaveFolder()
{
    // On a shared computer the temporary folder may be the one of all
    // accounts (/tmp): another account would read the answers, or be
    // offered them at its start. A private one may live in memory only
    // (tmpfs), and the auto-save must outlast a power cut to be resumed.
    const FileSync::TNativePath native = NativePath(QDir::tempPath());
    if (FileSync::IsPrivateFolder(native) && FileSync::IsLastingFolder(native))
        return std::nullopt;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return std::nullopt;
    return QDir(data).filePath(QString::fromLatin1(OwnFolderName));
}

// The program's own folder for the user alone, made so or put right: it
// is the program's, so unlike the answer folder it is closed again.
WriteResult CreatePrivateFolder(const QString& folder)
{
    if (WriteResult made = MakeFolders(folder); !made)
        return made;
#ifdef Q_OS_WIN
    // The folder has the access rights of the user's profile, which are the
    // user's own; permission bits mean nothing there.
    return WriteResult::Success();
#else
    if (!FileSync::IsPrivateFolder(NativePath(folder)) && !QFile::setPermissions(folder, OwnerOnly))
        return WriteResult::Failure(
            QStringLiteral("Папка \"%1\" доступна другим пользователям, и закрыть доступ к ней не удалось")
                .arg(QDir::toNativeSeparators(folder)));
    return WriteResult::Success();
#endif
}

// Whether the file at path holds exactly one person, and that is the one
// whose file contents are given.
bool HoldsThePerson(const QString& path, const QByteArray& contents)
{
    const AnswerFile::ReadResult existing = AnswerFile::Read(path);
    const AnswerFile::ReadResult written = AnswerFile::Parse(contents);
    if (existing.Persons.size() != 1 || written.Persons.size() != 1)
        return false;
    const TPerson& a = *existing.Persons.front();
    const TPerson& b = *written.Persons.front();
    const auto positionName = [](const TPerson& person) {
        return person.Position ? person.Position->Name : QString();
    };
    return a.LastName == b.LastName && a.FirstName == b.FirstName && a.Patronymic == b.Patronymic &&
           a.Organization == b.Organization && a.OrganizationCode == b.OrganizationCode &&
           positionName(a) == positionName(b) && a.Category == b.Category;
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
    const std::optional<QString> own = OwnAutoSaveFolder();
    if (!own)
        return QDir::tempPath();
    // A failure here shows in the write that follows, and at start-up
    // (PrepareAutoSaveFolder).
    CreatePrivateFolder(*own);
    return *own;
}

WriteResult PrepareAutoSaveFolder()
{
    const std::optional<QString> own = OwnAutoSaveFolder();
    return own ? CreatePrivateFolder(*own) : WriteResult::Success();
}

QString AutoSaveFilePath()
{
    return QDir(AutoSaveFolder()).filePath(QString::fromLatin1(AutoSaveFileName));
}

QString AnswerFolderPath(const QString& desktopFolder)
{
    return QDir(desktopFolder).filePath(QString::fromLatin1(AnswerFolderName));
}

WriteResult CreateOwnFolder(const QString& folder)
{
    return MakeFolders(folder);
}

QString AnswerFileName(const TPersonalData& data, int copy)
{
    const QString organization = KeepLettersAndDigits(data.Organization);
    QString names = QStringLiteral(". ") + KeepLettersAndDigits(data.LastName) + QLatin1Char(' ') +
                    KeepLettersAndDigits(data.FirstName) + QLatin1Char(' ') +
                    KeepLettersAndDigits(data.Patronymic) +
                    (copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString()) + QStringLiteral(".xml");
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

TAnswerFilePlace PlaceAnswerFile(const QString& folder, const TPersonalData& data, const TPerson& person)
{
    // Far more than one school ever has of one name.
    constexpr int MostCopies = 1000;
    const QByteArray contents = AnswerFile::Contents(data, person);
    for (int copy = 1; copy <= MostCopies; ++copy) {
        const QString path = QDir(folder).filePath(AnswerFileName(data, copy));
        const QFileInfo existing(path);
        if ((!existing.exists() && !existing.isSymLink()) || HoldsThePerson(path, contents))
            return {path, copy > 1};
    }
    return {QString(), true};
}

QString SaveDialogFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && !QDir::isRelativePath(documents) && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

WriteResult RemoveFile(const QString& path)
{
    constexpr int Attempts = 5;
    constexpr unsigned long PauseMs = 50;
    std::error_code error;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(PauseMs);
        error = FileSync::RemoveFile(NativePath(path));
        if (!error)
            return WriteResult::Success();
    }
    const QString cause = ErrorText(error);
    return WriteResult::Failure(
        QStringLiteral("Не удалось удалить файл \"%1\": %2").arg(QDir::toNativeSeparators(path), cause),
        cause);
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

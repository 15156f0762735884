#include "DurableSave.h"

#include "ErrorText.h"
#include "NativePath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int RandomLength = 6;
constexpr char16_t RandomAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsRandomCharacter(QChar character)
{
    const auto end = std::end(RandomAlphabet) - 1;
    return std::find(std::begin(RandomAlphabet), end, character.unicode()) != end;
}

// The file a write of path replaces: links are followed to their end, also
// to a file that does not exist yet.
QString FinalTarget(const QString& path)
{
    QFileInfo target(path);
    for (int depth = 0; depth < 64 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? path : target.absoluteFilePath();
}

QString NewTemporaryPath(const QString& target)
{
    QString name = TemporaryNamePrefix(target);
    for (int i = 0; i < RandomLength; ++i)
        name +=
            QChar(RandomAlphabet[QRandomGenerator::global()->bounded(int(std::size(RandomAlphabet) - 1))]);
    return QFileInfo(target).absoluteDir().filePath(name);
}

// Creates a new temporary file for target with contents; retries the rare
// name that is taken already.
FileSync::TFailure WriteTemporary(const QString& target, const QByteArray& contents, QString& temporary)
{
    FileSync::TFailure failure;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = NewTemporaryPath(target);
        failure =
            FileSync::WriteNewFile(NativePath(temporary), contents.constData(), std::size_t(contents.size()));
        if (!(failure.Step == FileSync::TStep::Create && failure.Error == std::errc::file_exists))
            break;
    }
    return failure;
}

// Removes what earlier writes of target that were killed left behind. One
// that stays only takes room, and the next write tries again: the write
// goes on, and the log tells why.
void RemoveLeftTemporaryFiles(const QString& target)
{
    const QString prefix = TemporaryNamePrefix(target);
    // No name filter: Qt matches one with a regular expression, whose
    // engine keeps a thread-local stack, and with MinGW that thread-local
    // crashed the program now and then as the auto-save's thread ended
    // (seen under wine). The names are compared below anyway.
    QDirIterator entries(QFileInfo(target).absolutePath(),
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        if (name.size() == prefix.size() + RandomLength && name.startsWith(prefix) &&
            std::all_of(name.cend() - RandomLength, name.cend(), IsRandomCharacter)) {
            QFile left(entries.filePath());
            if (!left.remove())
                qWarning("A temporary file left by an earlier write stays: %s: %s",
                         qPrintable(QDir::toNativeSeparators(left.fileName())),
                         qPrintable(left.errorString()));
        }
    }
}

// The failure of a write, told with the temporary file it could not take
// away again.
WriteResult WithTemporaryLeft(WriteResult failure, const QString& temporary)
{
    if (!QFile::remove(temporary) && QFileInfo::exists(temporary)) {
        failure.LeftBehind = QStringLiteral("Не удалось удалить временный файл \"%1\"")
                                 .arg(QDir::toNativeSeparators(temporary));
        failure.ErrorDescription += QStringLiteral(". ") + failure.LeftBehind;
    }
    return failure;
}

} // namespace

QString TemporaryNamePrefix(const QString& target)
{
    // A key of the name rather than the name itself: the target's name may
    // take all the length a name can have.
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(target).fileName().toUtf8(), QCryptographicHash::Sha256)
            .left(8)
            .toHex();
    return QStringLiteral(".attestation-") + QString::fromLatin1(key) + u'-';
}

WriteResult SaveDurably(const QString& path, const QByteArray& contents)
{
    auto failed = [&path](const QString& what, const std::error_code& why) {
        const QString cause = ErrorText(why);
        return WriteResult::Failure(
            QStringLiteral("%1 \"%2\": %3").arg(what, QDir::toNativeSeparators(path), cause), cause);
    };

    const QString target = FinalTarget(path);
    RemoveLeftTemporaryFiles(target);
    QString temporary;
    if (const FileSync::TFailure failure = WriteTemporary(target, contents, temporary)) {
        if (failure.Step == FileSync::TStep::Create)
            return failed(QStringLiteral("Не удалось создать файл"), failure.Error);
        return WithTemporaryLeft(failed(failure.Step == FileSync::TStep::Write
                                            ? QStringLiteral("Не удалось записать файл")
                                            : QStringLiteral("Не удалось записать файл на диск"),
                                        failure.Error),
                                 temporary);
    }
    if (const std::error_code error = FileSync::Replace(NativePath(temporary), NativePath(target)))
        return WithTemporaryLeft(failed(QStringLiteral("Не удалось заменить файл"), error), temporary);
    if (const std::error_code error = FileSync::SyncFolder(NativePath(QFileInfo(target).absolutePath())))
        return failed(QStringLiteral("Файл записан, но не удалось сохранить на диск папку файла"), error);
    return WriteResult::Success();
}

bool CanCreateTemporaryFor(const QString& path)
{
    const QString target = FinalTarget(path);
    QString temporary;
    const FileSync::TFailure failure = WriteTemporary(target, QByteArray(), temporary);
    if (failure.Step != FileSync::TStep::Create) {
        // The folder took the file, which is what was asked; one that stays
        // carries the temporary prefix, and the write that follows removes it.
        QFile trial(temporary);
        if (!trial.remove())
            qWarning("The trial temporary file stays: %s: %s",
                     qPrintable(QDir::toNativeSeparators(temporary)), qPrintable(trial.errorString()));
    }
    return !failure;
}

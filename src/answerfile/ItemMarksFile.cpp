/*
 * Turns marks into lines of text and back, and keeps them on disk. Contents and Parse work on
 * bytes alone, while Write and Read add the file; empty bytes stand for no marks throughout. Item
 * numbers count from 0 in memory and from 1 in the file.
 */
#include "ItemMarksFile.h"

#include "DurableSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace ItemMarksFile {

namespace {

constexpr char Header[] = "attestation-marks 1";
// As many items as an answer record can hold.
constexpr int LargestItemNumber = 255;

} // namespace

QString PathBeside(const QString& autoSavePath)
{
    return QFileInfo(autoSavePath).dir().filePath(QString::fromLatin1(FileName));
}

QByteArray Contents(const TItemMarks& marks)
{
    if (marks.IsEmpty())
        return QByteArray();
    QByteArray contents = QByteArray(Header) + '\n';
    for (const TItemMarks::Mark& mark : marks.All())
        contents += mark.first.toUtf8() + '\t' + QByteArray::number(mark.second + 1) + '\n';
    return contents;
}

TItemMarks Parse(const QByteArray& contents)
{
    TItemMarks marks;
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.isEmpty() || lines.front() != Header)
        return marks;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // The last tab splits the line, so a name may itself hold tabs; the empty piece after the
        // final line break has none and is skipped.
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab <= 0)
            continue;
        bool isNumber = false;
        const int number = line.mid(tab + 1).toInt(&isNumber);
        // The text "1" becomes item 0 and "255" item 254; "0", "256" and "12x" are passed over.
        if (!isNumber || number < 1 || number > LargestItemNumber)
            continue;
        marks.SetMarked(QString::fromUtf8(line.left(tab)), number - 1, true);
    }
    return marks;
}

WriteResult Write(const QString& path, const QByteArray& contents)
{
    if (contents.isEmpty()) {
        // No file is the same as no marks; one left over would bring back
        // marks the person took away.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return WriteResult::Failure(QStringLiteral("Не удалось удалить файл ") + path);
        return WriteResult::Success();
    }
    return SaveDurably(path, contents);
}

TItemMarks Read(const QString& path)
{
    QFile file(path);
    // A file over the limit gives no marks at all, rather than the first part of them.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > MaximumSize)
        return {};
    return Parse(file.read(MaximumSize));
}

void Remove(const QString& path)
{
    QFile::remove(path);
}

} // namespace ItemMarksFile

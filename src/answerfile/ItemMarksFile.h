#pragma once

#include "ItemMarks.h"
#include "WriteResult.h"

#include <QByteArray>
#include <QString>

// The small file beside the auto-save that keeps the "Вернуться позже"
// marks of the testing under way, so that they survive a crash with the
// answers. Written after each auto-save and removed with it; the auto-save
// and the answer file never hold a mark.
namespace ItemMarksFile {

inline constexpr char FileName[] = "Evaluation.marks";
// A file larger than this is not a marks file of this program.
inline constexpr qint64 MaximumSize = 64 * 1024;

// The marks file in the folder of the auto-save file.
QString PathBeside(const QString& autoSavePath);

// One line of a header, then one line per mark: the test's Name, a tab and
// the item number counted from 1; empty for no marks.
QByteArray Contents(const TItemMarks& marks);
// The marks a file's contents hold; lines that are not marks are passed
// over, so a damaged file loses only what is damaged.
TItemMarks Parse(const QByteArray& contents);

// Writes contents durably; empty contents (no marks) remove the file
// instead. Uses nothing but its arguments, so a worker thread may call it.
WriteResult Write(const QString& path, const QByteArray& contents);
// The marks at path; none when there is no such file or it is not one.
TItemMarks Read(const QString& path);
// Removes the file as far as it can, and tells nothing: one left behind is
// read only beside an auto-save, and every auto-save writes (or removes)
// the marks with it.
void Remove(const QString& path);

} // namespace ItemMarksFile

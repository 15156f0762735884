#pragma once

#include <QString>

#include <optional>

struct TPersonalData;

// Where answer files go: the answer folder on the desktop, the name of the
// final answer file and the auto-save file in the temporary folder. Knows
// nothing of windows; the main window reports what goes wrong.
namespace AnswerStorage {

// The folder on the desktop that takes the final answer files.
inline constexpr char AnswerFolderName[] = "Evaluation";
// The auto-save file in the temporary folder.
inline constexpr char AutoSaveFileName[] = "Evaluation.tmp";

// The user's desktop folder as the system reports it; none when the system
// gives no usable (absolute) path.
std::optional<QString> SystemDesktopFolder();

// The temporary folder joined with the auto-save file name.
QString AutoSaveFilePath();

// The desktop joined with the answer folder name.
QString AnswerFolderPath(const QString& desktopFolder);

// Creates the folder with its parents when missing; true when it exists as a
// folder afterwards.
bool CreateFolder(const QString& folder);

// The cleaned organization, ". ", then the cleaned last name, first name and
// patronymic separated by blanks, and ".xml".
QString AnswerFileName(const TPersonalData& data);

// Whether an answer file can be put at path. An existing file is only opened
// for appending, never emptied, and the folder is tried with a probe file of
// its own: the file at path changes only when the new one is complete.
bool CanWriteFile(const QString& path);

} // namespace AnswerStorage

#pragma once

#include <QString>

#include <optional>

struct TPersonalData;

// Where answer files go: the answer folder on the desktop, the name of the
// final answer file and the auto-save file. Knows nothing of windows; the
// main window reports what goes wrong.
namespace AnswerStorage {

// The folder on the desktop that takes the final answer files.
inline constexpr char AnswerFolderName[] = "Evaluation";
// The auto-save file in the user's own temporary folder.
inline constexpr char AutoSaveFileName[] = "Evaluation.tmp";
// The folder of the auto-save file, in the user's local application data,
// where the temporary folder is not the user's alone.
inline constexpr char OwnFolderName[] = "attestation";

// The user's desktop folder as the system reports it; none when the system
// gives no usable (absolute) path.
std::optional<QString> SystemDesktopFolder();

// The folder that holds the auto-save file: the temporary folder when only
// the user can change it (their own, writable by no one else); otherwise a
// folder of the user's local application data, made readable, writable and
// searchable by the user alone. Both survive a restart of the computer.
QString AutoSaveFolder();

// The auto-save folder joined with the auto-save file name.
QString AutoSaveFilePath();

// The desktop joined with the answer folder name.
QString AnswerFolderPath(const QString& desktopFolder);

// Creates the folder with its parents when missing; true when it exists as a
// folder afterwards.
bool CreateFolder(const QString& folder);

// The cleaned organization, ". ", then the cleaned last name, first name and
// patronymic separated by blanks, and ".xml"; the organization shortened,
// at a character boundary, as far as the name must be to fit the file
// systems' limit for a name. The names and ".xml" are never cut.
QString AnswerFileName(const TPersonalData& data);

// Whether an answer file can be put at path, tried with that very name. An
// existing file is only opened for appending, never emptied; a new name is
// created and removed again. The folder must also take the writer's
// temporary file.
bool CanWriteFile(const QString& path);

} // namespace AnswerStorage

#pragma once

#include "WriteResult.h"

#include <QString>

#include <optional>

class TPerson;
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

// Makes the auto-save folder ready, as AutoSaveFolder does, and tells what
// went wrong: the folder could not be made, or not be closed to others.
WriteResult PrepareAutoSaveFolder();

// The desktop joined with the answer folder name.
QString AnswerFolderPath(const QString& desktopFolder);

// Creates the folder with its parents when missing. The folder itself, when
// made here, is readable by its owner alone: its file names name everyone
// who took the test. One that exists already stays as it is (a folder the
// user made, or opened to an administrator). The failure names the folder
// and the cause.
WriteResult CreateOwnFolder(const QString& folder);

// The cleaned organization, ". ", then the cleaned last name, first name and
// patronymic separated by blanks, then for a copy above 1 " (copy)", and
// ".xml"; the organization shortened, at a character boundary, as far as
// the name must be to fit the file systems' limit for a name (255 bytes of
// UTF-8, and on Windows 255 UTF-16 units). The names and ".xml" are never
// cut.
QString AnswerFileName(const TPersonalData& data, int copy = 1);

// Where the final answer file of a person goes in folder.
struct TAnswerFilePlace
{
    // Empty when no name is left at all.
    QString Path;
    // The usual name holds someone else's answers, so Path is the first of
    // "… (2).xml", "… (3).xml", … that is free or holds this very person.
    bool UsualNameTaken = false;
};
// A file of the usual name is replaced only when it holds this very person:
// the last name, first name, patronymic, organization, organization code,
// position and category that the new file will hold, that is everything a
// file tells of its person. Two teachers of one name whose schools clean to
// one name differ in these; the same person saving again does not. A file
// that holds someone else, several persons or cannot be read is kept.
TAnswerFilePlace PlaceAnswerFile(const QString& folder, const TPersonalData& data, const TPerson& person);

// Where the save dialog opens: the user's documents folder, or the home
// folder where there is none.
QString SaveDialogFolder();

// Removes the file, trying again for a moment while something (a virus
// scanner, a backup) holds it; the failure names the file and the cause.
WriteResult RemoveFile(const QString& path);

// Whether an answer file can be put at path, tried with that very name. An
// existing file is only opened for appending, never emptied; a new name is
// created and removed again. The folder must also take the writer's
// temporary file.
bool CanWriteFile(const QString& path);

} // namespace AnswerStorage

#pragma once

// The few file system calls that make a save atomic and durable, once for
// POSIX and once for Windows. Plain C++ without Qt, so that the Windows part
// can be compiled wherever a Windows cross compiler is at hand.

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace FileSync {

// A path as the system takes it: bytes (UTF-8) on POSIX, UTF-16 on Windows.
using TNativePath = std::filesystem::path::string_type;

// What went wrong, and at which step.
enum class TStep
{
    None,
    Create,
    Write,
    Flush,
};

struct TFailure
{
    TStep Step = TStep::None;
    std::error_code Error;
    explicit operator bool() const { return Step != TStep::None; }
};

// Creates the file at path, which must not exist yet, readable and writable
// by its owner only, writes size bytes into it and returns once they are on
// disk. A file it created stays on failure; the caller removes it.
TFailure WriteNewFile(const TNativePath& path, const char* data, std::size_t size);

// Puts the file from in the place of to in one step: at every moment to is
// the old file or the new one, whole.
std::error_code Replace(const TNativePath& from, const TNativePath& to);

// Has the entries of folder (a file just put in place) on disk. Where the
// file system cannot do that at all, there is nothing more to do.
std::error_code SyncFolder(const TNativePath& folder);

// Makes one folder, whose parent exists; with ownerOnly readable, writable
// and searchable by its owner alone (on Windows it takes the access rights
// of its parent). A folder that is there already is no failure.
std::error_code MakeFolder(const TNativePath& folder, bool ownerOnly);

// Removes the file; one that is not there is no failure.
std::error_code RemoveFile(const TNativePath& path);

// Whether folder is a folder that only the current user can change: their
// own, and writable by no one else.
bool IsPrivateFolder(const TNativePath& folder);

// Whether what is kept in folder is still there after a reboot: false for a
// folder in memory only (tmpfs, ramfs), as a private temporary folder often
// is.
bool IsLastingFolder(const TNativePath& folder);

// The longest name of one entry that the file systems in use take, in bytes
// of UTF-8: 255 on ext4, XFS, Btrfs and tmpfs, and on a share of a Linux
// server whatever the client; NTFS, FAT32 and exFAT take 255 UTF-16 units,
// never fewer than the bytes.
inline constexpr std::size_t MaximumNameLength = 255;

} // namespace FileSync

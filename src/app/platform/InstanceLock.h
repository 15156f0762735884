#pragma once

// The lock that lets one copy of the program run per user. The system holds
// it for the process that took it and drops it when that process ends,
// however it ends, so a crashed or killed copy never leaves a lock behind
// that a later start would have to judge stale (a judgement by process id
// goes wrong where the ids are reused). Nothing is written into the file and
// nothing waits for the disk. Plain C++ without Qt, once for POSIX and once
// for Windows.

#include <cstdint>
#include <filesystem>

namespace InstanceLock {

// A path as the system takes it: bytes (UTF-8) on POSIX, UTF-16 on Windows.
using TNativePath = std::filesystem::path::string_type;

enum class TResult
{
    // This process holds the lock now.
    Taken,
    // Another process holds it.
    HeldByOther,
    // No lock can be made there (a folder at the path, a folder that cannot
    // be written): it guards nothing.
    Unavailable,
};

class TLock
{
public:
    TLock() = default;
    ~TLock();
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;

    // Takes the lock of the file at path, which is made if it is missing;
    // never waits for another holder.
    TResult Take(const TNativePath& path);
    bool IsHeld() const { return handle != NoHandle; }
    void Release();

private:
    static constexpr std::intptr_t NoHandle = -1;
    std::intptr_t handle = NoHandle;
};

} // namespace InstanceLock

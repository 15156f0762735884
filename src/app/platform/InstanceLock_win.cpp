#include "InstanceLock.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace InstanceLock {

TLock::~TLock()
{
    Release();
}

TResult TLock::Take(const TNativePath& path)
{
    if (IsHeld())
        return TResult::Taken;
    // Opened without sharing, the file cannot be opened again until this
    // handle is closed, which the system does when the process ends.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? TResult::HeldByOther : TResult::Unavailable;
    handle = reinterpret_cast<std::intptr_t>(file);
    return TResult::Taken;
}

void TLock::Release()
{
    if (!IsHeld())
        return;
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
    handle = NoHandle;
}

} // namespace InstanceLock

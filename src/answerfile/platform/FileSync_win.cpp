#include "FileSync.h"

#include <windows.h>

#include <algorithm>

namespace FileSync {

namespace {

std::error_code LastError()
{
    return {int(::GetLastError()), std::system_category()};
}

// Paths of MAX_PATH characters and more reach the file system only with the
// extended-length prefix; an answer file with a long name on a desktop deep
// in a profile gets there easily.
std::wstring Extended(const TNativePath& path)
{
    if (path.size() < MAX_PATH - 12 || path.rfind(L"\\\\?\\", 0) == 0)
        return path;
    if (path.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + path.substr(2);
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\')
        return L"\\\\?\\" + path;
    return path;
}

} // namespace

TFailure WriteNewFile(const TNativePath& path, const char* data, std::size_t size)
{
    // The file takes the access rights of its folder: the user's desktop and
    // local application data are the user's own.
    const HANDLE file = ::CreateFileW(Extended(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {TStep::Create, LastError()};
    TFailure failure;
    while (size > 0) {
        const DWORD chunk = DWORD(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr)) {
            failure = {TStep::Write, LastError()};
            break;
        }
        data += written;
        size -= written;
    }
    if (!failure && !::FlushFileBuffers(file))
        failure = {TStep::Flush, LastError()};
    if (!::CloseHandle(file) && !failure)
        failure = {TStep::Flush, LastError()};
    return failure;
}

std::error_code Replace(const TNativePath& from, const TNativePath& to)
{
    // With MOVEFILE_WRITE_THROUGH the call returns only once the move is on
    // disk.
    if (!::MoveFileExW(Extended(from).c_str(), Extended(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastError();
    return {};
}

std::error_code SyncFolder(const TNativePath&)
{
    // Replace has written the folder entry through already; Windows offers
    // no separate flush of a folder to a program without administrator
    // rights.
    return {};
}

std::error_code MakeFolder(const TNativePath& folder, bool)
{
    // The folder takes the access rights of its parent: in the user's
    // profile, the user's own.
    if (::CreateDirectoryW(Extended(folder).c_str(), nullptr))
        return {};
    const std::error_code failure = LastError();
    const DWORD attributes = ::GetFileAttributesW(Extended(folder).c_str());
    // Also where a file of that name stands: that is no folder.
    if (failure.value() == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return failure;
}

std::error_code RemoveFile(const TNativePath& path)
{
    if (::DeleteFileW(Extended(path).c_str()))
        return {};
    const std::error_code failure = LastError();
    if (failure.value() == ERROR_FILE_NOT_FOUND || failure.value() == ERROR_PATH_NOT_FOUND)
        return {};
    return failure;
}

bool IsPrivateFolder(const TNativePath&)
{
    // Whether a folder is private is a matter of its access control list,
    // which this does not read; the caller then keeps to the user's local
    // application data, which the profile makes the user's own.
    return false;
}

bool IsLastingFolder(const TNativePath&)
{
    // Windows keeps its temporary folder on the disk, and IsPrivateFolder
    // sends the auto-save to the local application data anyway.
    return true;
}

} // namespace FileSync

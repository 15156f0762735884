#include "FileSync.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/vfs.h>
#endif

namespace FileSync {

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

} // namespace

TFailure WriteNewFile(const TNativePath& path, const char* data, std::size_t size)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return {TStep::Create, LastError()};
    TFailure failure;
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failure = {TStep::Write, LastError()};
            break;
        }
        data += written;
        size -= std::size_t(written);
    }
    if (!failure && ::fsync(descriptor) != 0)
        failure = {TStep::Flush, LastError()};
    // A network file system may report a failed write only here.
    if (::close(descriptor) != 0 && !failure && errno != EINTR)
        failure = {TStep::Flush, LastError()};
    return failure;
}

std::error_code Replace(const TNativePath& from, const TNativePath& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return LastError();
    return {};
}

std::error_code SyncFolder(const TNativePath& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM ? std::error_code() : LastError();
    std::error_code failure;
    if (::fsync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        failure = LastError();
    ::close(descriptor);
    return failure;
}

std::error_code MakeFolder(const TNativePath& folder, bool ownerOnly)
{
    if (::mkdir(folder.c_str(), ownerOnly ? 0700 : 0777) == 0)
        return {};
    const std::error_code failure = LastError();
    struct stat status
    {
    };
    // Also where a file of that name stands: that is no folder.
    if (failure == std::errc::file_exists && ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    return failure;
}

std::error_code RemoveFile(const TNativePath& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return LastError();
    return {};
}

bool IsPrivateFolder(const TNativePath& folder)
{
    struct stat status
    {
    };
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    return status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsLastingFolder(const TNativePath& folder)
{
#if defined(__linux__)
    // The magic numbers of <linux/magic.h>, which a plain C++ file had
    // better not pull in.
    constexpr unsigned long TmpfsMagic = 0x01021994;
    constexpr unsigned long RamfsMagic = 0x858458f6;
    struct statfs status
    {
    };
    // A folder that cannot be asked is left to the writes, which report
    // their own failure.
    if (::statfs(folder.c_str(), &status) != 0)
        return true;
    const auto type = static_cast<unsigned long>(status.f_type);
    return type != TmpfsMagic && type != RamfsMagic;
#else
    // Elsewhere the temporary folder is kept on disk.
    static_cast<void>(folder);
    return true;
#endif
}

} // namespace FileSync

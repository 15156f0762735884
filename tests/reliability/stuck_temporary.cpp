// Preloaded into a test: a disk that fails a durable save half-way and then
// cannot take its temporary file away either. While STUCK_TEMPORARY names a
// step ("write", "flush" or "replace"), that step fails with EIO for the
// program's temporary files (".attestation-..."), and so does the removal
// of every temporary file whose step failed, until the variable is unset. Other files, and every call
// while the variable is unset, go through untouched.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iterator>
#include <limits.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* TemporaryMarker = "/.attestation-";

template <typename T> T Real(const char* symbol)
{
    return reinterpret_cast<T>(dlsym(RTLD_NEXT, symbol));
}

bool Armed(const char* step)
{
    const char* armed = std::getenv("STUCK_TEMPORARY");
    return armed && std::strcmp(armed, step) == 0;
}

bool IsTemporary(const char* path)
{
    return path && std::strstr(path, TemporaryMarker);
}

// The path a descriptor was opened with, as the system keeps it.
bool PathOf(int descriptor, char (&path)[PATH_MAX])
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    return true;
}

// The names of the temporary files whose step failed: random, so the name
// alone tells them apart whatever path reaches them.
std::mutex failedLock;
char failed[16][NAME_MAX + 1];
int failedCount = 0;

const char* NameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int Fail(const char* path)
{
    {
        const std::lock_guard<std::mutex> lock(failedLock);
        if (failedCount < int(std::size(failed))) {
            std::snprintf(failed[failedCount], sizeof failed[failedCount], "%s", NameOf(path));
            ++failedCount;
        }
    }
    errno = EIO;
    return -1;
}

bool HasFailed(const char* path)
{
    const std::lock_guard<std::mutex> lock(failedLock);
    for (int i = 0; i < failedCount; ++i) {
        if (std::strcmp(failed[i], NameOf(path)) == 0)
            return true;
    }
    return false;
}

bool FailsAt(const char* step, int descriptor, char (&path)[PATH_MAX])
{
    return Armed(step) && PathOf(descriptor, path) && IsTemporary(path);
}

// The flush fails only for a file with contents: the probe whether a
// folder takes a temporary file writes none, and is no save.
bool HasContents(int descriptor)
{
    struct stat status
    {
    };
    return ::fstat(descriptor, &status) == 0 && status.st_size > 0;
}

bool RemovalFails(const char* path)
{
    return std::getenv("STUCK_TEMPORARY") && IsTemporary(path) && HasFailed(path);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* data, size_t size)
{
    char path[PATH_MAX];
    if (FailsAt("write", descriptor, path))
        return Fail(path);
    return Real<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, data, size);
}

extern "C" int fsync(int descriptor)
{
    char path[PATH_MAX];
    if (FailsAt("flush", descriptor, path) && HasContents(descriptor))
        return Fail(path);
    return Real<int (*)(int)>("fsync")(descriptor);
}

extern "C" int rename(const char* from, const char* to)
{
    if (Armed("replace") && IsTemporary(from))
        return Fail(from);
    return Real<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int unlink(const char* path)
{
    if (RemovalFails(path)) {
        errno = EIO;
        return -1;
    }
    return Real<int (*)(const char*)>("unlink")(path);
}

extern "C" int unlinkat(int folder, const char* path, int flags)
{
    if (RemovalFails(path)) {
        errno = EIO;
        return -1;
    }
    return Real<int (*)(int, const char*, int)>("unlinkat")(folder, path, flags);
}

extern "C" int remove(const char* path)
{
    if (RemovalFails(path)) {
        errno = EIO;
        return -1;
    }
    return Real<int (*)(const char*)>("remove")(path);
}

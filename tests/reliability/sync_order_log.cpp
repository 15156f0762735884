// Preloaded into the auto-save writer by the kill test: writes one line
// per flush and rename to the file named by SYNC_ORDER_LOG ("fsync <path>",
// "rename <from> <to>"), so the test can check the order the durable save
// needs: the new file on disk, then put in place, then its folder on disk.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace {

void Log(const char* line)
{
    const char* path = std::getenv("SYNC_ORDER_LOG");
    if (!path)
        return;
    const int saved = errno;
    const int log = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log >= 0) {
        const ssize_t written = ::write(log, line, std::strlen(line));
        static_cast<void>(written);
        ::close(log);
    }
    errno = saved;
}

void LogFlush(int descriptor)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX] = {};
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length < 0)
        return;
    char line[PATH_MAX + 16];
    std::snprintf(line, sizeof line, "fsync %.*s\n", int(length), target);
    Log(line);
}

template <typename T> T Real(const char* symbol)
{
    return reinterpret_cast<T>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    const int result = Real<int (*)(int)>("fsync")(descriptor);
    if (result == 0)
        LogFlush(descriptor);
    return result;
}

extern "C" int fdatasync(int descriptor)
{
    const int result = Real<int (*)(int)>("fdatasync")(descriptor);
    if (result == 0)
        LogFlush(descriptor);
    return result;
}

extern "C" int rename(const char* from, const char* to)
{
    const int result = Real<int (*)(const char*, const char*)>("rename")(from, to);
    if (result == 0) {
        char line[2 * PATH_MAX + 16];
        std::snprintf(line, sizeof line, "rename %s %s\n", from, to);
        Log(line);
    }
    return result;
}

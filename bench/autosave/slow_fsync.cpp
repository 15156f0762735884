// Preloaded into the auto-save benchmark: every fsync and fdatasync waits
// SLOW_FSYNC_MS milliseconds (1500 unless set) before it runs, as on a
// network home folder or a roaming profile.
#include <cstdlib>
#include <dlfcn.h>
#include <time.h>

namespace {

using TSync = int (*)(int);

void Wait()
{
    const char* text = std::getenv("SLOW_FSYNC_MS");
    const long ms = text ? std::atol(text) : 1500;
    timespec delay{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&delay, &delay) != 0) {
    }
}

} // namespace

extern "C" int fsync(int descriptor)
{
    Wait();
    return reinterpret_cast<TSync>(dlsym(RTLD_NEXT, "fsync"))(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    Wait();
    return reinterpret_cast<TSync>(dlsym(RTLD_NEXT, "fdatasync"))(descriptor);
}

/*
 * Measures in bytes how far some work raises resident memory above its starting level, running it
 * in a forked child that sends the figure back through a pipe. A result of -1 means that no
 * measurement was made.
 */
#include "PeakMemory.h"

#include <QFile>

#ifdef Q_OS_WIN

// Windows resets no peak and forks no child to measure one in.
long PeakMemoryGrowth(const std::function<void()>&)
{
    return -1;
}

#else

#include <cstring>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long StatusKilobytes(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

long PeakMemoryGrowth(const std::function<void()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ::close(channel[0]);
        malloc_trim(0);
        long growth = -1;
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY);
        // Resets the peak to the current resident size, so VmHWM afterwards reflects the work
        // alone.
        if (clear >= 0 && ::write(clear, "5", 1) == 1) {
            const long before = StatusKilobytes("VmRSS:");
            work();
            const long peak = StatusKilobytes("VmHWM:");
            if (before >= 0 && peak >= 0)
                growth = (peak - before) * 1024;
        }
        [[maybe_unused]] const auto written = ::write(channel[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(channel[1]);
    long growth = -1;
    // A child that dies during the work writes nothing, so the read meets end of file and -1 is
    // returned.
    if (::read(channel[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return growth;
}

#endif

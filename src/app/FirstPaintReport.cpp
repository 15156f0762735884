#include "FirstPaintReport.h"

#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

void FirstPaintReport::Watch(QWidget* window)
{
    window->installEventFilter(new FirstPaintReport(window));
}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The backing store goes to the display right after the paint event;
        // the report comes after that.
        QMetaObject::invokeMethod(this, &FirstPaintReport::Report, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintReport::Report()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The processor time of every thread so far: on busy cores the wait
    // for the first paint grows with it rather than with the wall time.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
    };
    std::printf("first-paint %lld cpu %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
    std::fflush(stdout);
}

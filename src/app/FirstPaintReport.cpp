#include "FirstPaintReport.h"

#include <QEvent>
#include <QWidget>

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
    std::printf("first-paint %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

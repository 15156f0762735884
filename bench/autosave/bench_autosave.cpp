// autosave-bench [samples]
//
// Input to repaint in the testing window while an auto-save is under way on
// a slow disk. Run with the slow_fsync shim preloaded (bench/run-all.sh
// does), which makes every fsync wait 1.5 s: one auto-save then takes
// seconds. Each sample sends a key the way the keyboard does (Alt+Right to the
// next item, or the digit of an option) and runs the event loop until the
// window has repainted. Measured in the same run: the same inputs with no
// auto-save under way, and, as the window wrote it before, an auto-save
// written on the user-interface thread followed by the input.
#include "AnswerFile.h"
#include "AutoSaveWriter.h"
#include "Catalogue.h"
#include "DurableSave.h"
#include "ItemBanks.h"
#include "TestUnit.h"
#include "TestingWindowBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double FrameMs = 1000.0 / 60.0;

// Counts the paints of one window's widgets.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget* window) : Window(window) { qApp->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == Window)
            ++paints;
        return false;
    }

private:
    QWidget* Window;
};

struct Figures
{
    double median = 0;
    double worst = 0;
    int samples = 0;
};

Figures Summary(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), int(times.size())};
}

void Print(const char* what, Figures figures)
{
    std::printf("%-52s median %9.3f ms  worst %9.3f ms  (%d samples)\n", what, figures.median, figures.worst,
                figures.samples);
}

bool Report(const char* what, Figures figures)
{
    const bool met = figures.samples > 0 && figures.median < FrameMs && figures.worst < FrameMs;
    std::printf("%-52s median %9.3f ms  worst %9.3f ms  (%d samples)  goal < %4.1f ms  %s\n", what,
                figures.median, figures.worst, figures.samples, FrameMs, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    const TestingWindowBench::Application application(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 41;

    int largestCount = 0;
    const TPosition* largest = TestingWindowBench::LargestPosition(largestCount);
    if (!largest)
        return 2;
    const QByteArray slow = qgetenv("SLOW_FSYNC_MS");
    std::printf("position: %s; every fsync delayed by %s ms (%s)\n", qPrintable(largest->Name),
                slow.isEmpty() ? "1500" : slow.constData(),
                qEnvironmentVariableIsEmpty("LD_PRELOAD") ? "shim NOT preloaded" : "shim preloaded");

    QTemporaryDir folder;
    TestingWindowBench::Host host;
    host.path = folder.filePath(QStringLiteral("Evaluation.tmp"));
    TPerson person(largest->Name);
    TTestForm form(host);
    form.BuildForPerson(&person);
    host.person = &person;
    form.ShowTestingWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "the testing window did not become active\n");
        return 1;
    }
    auto* writer = form.findChild<AutoSaveWriter*>();
    if (!writer)
        return 1;
    PaintWatch watch(&form);

    // One input, then the event loop until the window has repainted.
    bool forward = true;
    int digit = 1;
    const auto inputToRepaint = [&](bool move) {
        QElapsedTimer clock;
        const int paintsBefore = watch.paints;
        clock.start();
        QWidget* focus = QApplication::focusWidget();
        if (move) {
            QTest::keyClick(focus, forward ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
            forward = !forward;
        } else {
            QTest::keyClick(focus, Qt::Key(Qt::Key_0 + digit));
            digit = digit % 3 + 1;
        }
        while (watch.paints == paintsBefore && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
        return clock.nsecsElapsed() / 1e6;
    };
    for (int warm = 0; warm < 4; ++warm)
        inputToRepaint(warm % 2 == 0);

    bool met = true;
    for (const bool move : {true, false}) {
        const char* input = move ? "Alt+Right (next item)" : "digit (an option)";
        std::vector<double> idle;
        idle.reserve(std::size_t(samples));
        for (int n = 0; n < samples; ++n)
            idle.push_back(inputToRepaint(move));
        Print(qPrintable(QStringLiteral("%1, no auto-save under way").arg(QString::fromUtf8(input))),
              Summary(idle));

        // Only samples with the write under way from before the input to
        // after the repaint count; a finished write is followed by another.
        std::vector<double> busy;
        busy.reserve(std::size_t(samples));
        int writes = 0;
        while (int(busy.size()) < samples && writes < 20) {
            if (writer->IsIdle()) {
                form.WaitForAutoSave();
                form.AutoSaveTimerTimer();
                ++writes;
            }
            const double ms = inputToRepaint(move);
            if (!writer->IsIdle())
                busy.push_back(ms);
        }
        met &= Report(qPrintable(QStringLiteral("%1, auto-save under way").arg(QString::fromUtf8(input))),
                      Summary(busy));
        form.WaitForAutoSave();
    }

    // As before: the auto-save written on the user-interface thread, the
    // input waiting behind it.
    std::vector<double> before;
    before.reserve(2);
    for (int n = 0; n < 2; ++n) {
        QElapsedTimer clock;
        clock.start();
        const WriteResult written = SaveDurably(host.path, host.AutoSaveContents());
        const double write = clock.nsecsElapsed() / 1e6;
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.ErrorDescription));
            met = false;
        }
        before.push_back(write + inputToRepaint(true));
    }
    Print("Alt+Right behind an auto-save on the UI thread (before)", Summary(before));

    form.hide();
    return met ? 0 : 1;
}

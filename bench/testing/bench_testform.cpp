// testform-bench [runs]
//
// Builds the testing window for the largest position (nine tests) and moves
// through it the way "Далее", the tabs and the test list do, on the
// offscreen platform. Each figure is the median and the worst of the runs;
// "with paint" includes the repaint of the window that the move causes.
// A move that stored a changed answer also updates the progress and the
// item marks, and arms the auto-save; the last figure adds that write (the
// real answer file writer, durable, into the temporary folder).
#include "AnswerFile.h"
#include "Catalogue.h"
#include "DurableSave.h"
#include "ItemBanks.h"
#include "TestBaseFrame.h"
#include "TestUnit.h"
#include "TestingWindowBench.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double BuildGoalMs = 100.0;
constexpr double StepGoalMs = 16.7;

struct Figures
{
    double median = 0;
    double worst = 0;
};

Figures Measure(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        clock.start();
        step();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool Report(const char* what, Figures figures, double goal)
{
    const bool met = figures.median < goal;
    std::printf("%-44s median %8.3f ms  worst %8.3f ms  goal < %5.1f ms  %s\n", what, figures.median,
                figures.worst, goal, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    const TestingWindowBench::Application application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 51;

    int largestCount = 0;
    const TPosition* largest = TestingWindowBench::LargestPosition(largestCount);
    if (!largest)
        return 2;
    std::printf("position: %s (%d tests), %d runs\n", qPrintable(largest->Name), largestCount, runs);

    QTemporaryDir folder;
    TestingWindowBench::Host host;
    host.path = folder.filePath(QStringLiteral("Evaluation.tmp"));
    TTestForm form(host);
    // Every person stays until the end, as the main window keeps its person
    // until the testing window has let go of it.
    std::vector<std::unique_ptr<TPerson>> persons;
    const auto newPerson = [&] {
        persons.push_back(std::make_unique<TPerson>(largest->Name));
        return persons.back().get();
    };

    bool met = true;
    met &= Report("first build (hidden window, cold)", Measure(1, [&] { form.BuildForPerson(newPerson()); }),
                  BuildGoalMs);
    met &= Report("build for a new person (hidden window)",
                  Measure(runs, [&] { form.BuildForPerson(newPerson()); }), BuildGoalMs);

    form.ShowTestingWindow();
    QCoreApplication::processEvents();
    met &= Report("build for a new person (shown, with paint)",
                  Measure(runs,
                          [&] {
                              form.BuildForPerson(newPerson());
                              QCoreApplication::processEvents();
                          }),
                  BuildGoalMs);

    // The qualities tab holds seven tests; its first and last (computer
    // science and pedagogical problems) carry the rich-text views.
    const int qualities = 1;
    const int lastTest = int(largest->Groups[qualities]->Tests.size()) - 1;
    bool there = false;
    const auto acrossTests = [&] {
        form.Navigate(qualities, there ? 0 : lastTest, 0);
        there = !there;
    };
    const auto acrossTabs = [&] {
        form.Navigate(there ? 0 : qualities, 0, 0);
        there = !there;
    };
    const auto nextItem = [&] {
        form.Navigate(qualities, 0, there ? 0 : 1);
        there = !there;
    };
    const auto withPaint = [](const std::function<void()>& step) {
        return [step] {
            step();
            QCoreApplication::processEvents();
        };
    };

    form.Navigate(qualities, 0, 0);
    QCoreApplication::processEvents();
    met &= Report("step across tests (Navigate)", Measure(runs, acrossTests), StepGoalMs);
    met &= Report("step across tests, with paint", Measure(runs, withPaint(acrossTests)), StepGoalMs);
    met &= Report("step across tabs (Navigate)", Measure(runs, acrossTabs), StepGoalMs);
    met &= Report("step across tabs, with paint", Measure(runs, withPaint(acrossTabs)), StepGoalMs);
    met &= Report("step to the next item, with paint", Measure(runs, withPaint(nextItem)), StepGoalMs);

    // Each step first chooses another option on the item shown, so that the
    // move stores a change: progress, marks and the armed auto-save.
    host.person = form.person();
    int option = 0;
    const auto changedAnswer = [&] {
        TTestFrame* shown = form.frames()[0];
        QList<QRadioButton*> rows;
        for (QRadioButton* row : shown->findChildren<QRadioButton*>()) {
            if (row->isVisible())
                rows << row;
        }
        if (!rows.isEmpty())
            rows[option++ % rows.size()]->click();
        form.Navigate(0, 0, there ? 0 : 1);
        there = !there;
    };
    form.Navigate(0, 0, 0);
    QCoreApplication::processEvents();
    met &= Report("step with a changed answer (progress, marks)", Measure(runs, changedAnswer), StepGoalMs);
    met &=
        Report("step with a changed answer, with paint", Measure(runs, withPaint(changedAnswer)), StepGoalMs);
    const int writesBefore = host.writes;
    std::printf("%-44s %s\n", "", "(the write below waits for the disk: fsync)");
    Report("step with a changed answer, paint, auto-save",
           Measure(runs,
                   [&] {
                       changedAnswer();
                       QCoreApplication::processEvents();
                       form.FlushPendingAutoSave();
                       form.WaitForAutoSave();
                   }),
           StepGoalMs);
    if (host.writes - writesBefore != runs) {
        std::fprintf(stderr, "expected one auto-save per step, got %d\n", host.writes - writesBefore);
        met = false;
    }

    form.hide();
    return met ? 0 : 1;
}

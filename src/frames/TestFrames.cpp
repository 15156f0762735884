#include "TestFrames.h"

#include "TestComputerScience.h"
#include "TestDSH1.h"
#include "TestDSH2.h"
#include "TestDSH3.h"
#include "TestDSH4.h"
#include "TestEducationalProcess.h"
#include "TestLessonValue.h"
#include "TestPedagogicalProblems.h"
#include "TestProfessional.h"
#include "TestPsychology1.h"
#include "TestPsychology2.h"
#include "TestPsychology3.h"
#include "TestSelfRate.h"

#include <functional>
#include <utility>

namespace {
using FrameMaker = std::function<TTestFrame*(QWidget*)>;

template <typename Frame> FrameMaker maker()
{
    return [](QWidget* parent) -> TTestFrame* { return new Frame(parent); };
}

// In the order of the testing window's table of kinds.
const std::pair<QString, FrameMaker>* kinds(int& count)
{
    static const std::pair<QString, FrameMaker> table[] = {
        {QStringLiteral("Professional"), maker<TProfessionalFrame>()},
        {QStringLiteral("DSH-1"), maker<TDSH1Frame>()},
        {QStringLiteral("DSH-2"), maker<TDSH2Frame>()},
        {QStringLiteral("DSH-3"), maker<TDSH3Frame>()},
        {QStringLiteral("DSH-4"), maker<TDSH4Frame>()},
        {QStringLiteral("Computer science"), maker<TComputerScienceFrame>()},
        {QStringLiteral("Lesson value"), maker<TLessonValueFrame>()},
        {QStringLiteral("Psychology 1"), maker<TPsychology1Frame>()},
        {QStringLiteral("Psychology 2"), maker<TPsychology2Frame>()},
        {QStringLiteral("Psychology 3"), maker<TPsychology3Frame>()},
        {QStringLiteral("Educational process"), maker<TEducationalProcessFrame>()},
        {QStringLiteral("Pedagogical problems"), maker<TPedagogicalProblemsFrame>()},
        {QStringLiteral("Self rate"), maker<TSelfRateFrame>()},
    };
    count = static_cast<int>(std::size(table));
    return table;
}
} // namespace

TTestFrame* CreateTestFrame(const QString& testName, QWidget* parent)
{
    int count = 0;
    const auto* table = kinds(count);
    for (int i = 0; i < count; ++i) {
        if (table[i].first == testName)
            return table[i].second(parent);
    }
    return nullptr;
}

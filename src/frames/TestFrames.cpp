/*
 * Turns a test's name into a new frame in two lookups: FindTestKind gives the kind, and the kind's
 * Frame string selects a maker function from one hash. A name without a kind and a kind whose
 * Frame has no entry both end in null, so callers must check the result. TestFrameClasses reads
 * the keys of that same hash.
 */
#include "TestFrames.h"

#include "TestComputerScience.h"
#include "TestDSH1.h"
#include "TestDSH2.h"
#include "TestDSH3.h"
#include "TestDSH4.h"
#include "TestEducationalProcess.h"
#include "TestKinds.h"
#include "TestLessonValue.h"
#include "TestPedagogicalProblems.h"
#include "TestProfessional.h"
#include "TestPsychology1.h"
#include "TestPsychology2.h"
#include "TestPsychology3.h"
#include "TestSelfRate.h"

#include <QHash>

namespace {
using FrameMaker = TTestFrame* (*)(QWidget*);

template <typename Frame> std::pair<QString, FrameMaker> maker()
{
    return {QString::fromLatin1(Frame::staticMetaObject.className()),
            [](QWidget* parent) -> TTestFrame* { return new Frame(parent); }};
}

// Every frame class, by its class name; the table of kinds says which kind
// each one shows.
const QHash<QString, FrameMaker>& makers()
{
    // Built at the first call and then kept, so the reference handed out stays valid.
    static const QHash<QString, FrameMaker> table = {
        maker<TProfessionalFrame>(),
        maker<TDSH1Frame>(),
        maker<TDSH2Frame>(),
        maker<TDSH3Frame>(),
        maker<TDSH4Frame>(),
        maker<TComputerScienceFrame>(),
        maker<TLessonValueFrame>(),
        maker<TPsychology1Frame>(),
        maker<TPsychology2Frame>(),
        maker<TPsychology3Frame>(),
        maker<TEducationalProcessFrame>(),
        maker<TPedagogicalProblemsFrame>(),
        maker<TSelfRateFrame>(),
    };
    return table;
}
} // namespace

TTestFrame* CreateTestFrame(const QString& testName, QWidget* parent)
{
    const TTestKind* kind = FindTestKind(testName);
    if (!kind)
        return nullptr;
    // value() gives a null pointer for an absent key, hence the test before the call.
    const FrameMaker make = makers().value(kind->Frame);
    return make ? make(parent) : nullptr;
}

QStringList TestFrameClasses()
{
    // QHash keeps no order, so compare these names as a set.
    return makers().keys();
}

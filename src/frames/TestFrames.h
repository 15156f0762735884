#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TTestFrame;

// A new frame of the kind that the test's Name selects in the table of kinds
// ("Professional", "DSH-1" ... "Self rate"; exact, case-sensitive), of the
// frame class the table names for it, owned by parent; null for a name that
// selects no kind.
TTestFrame* CreateTestFrame(const QString& testName, QWidget* parent);

// The class names of every frame the factory can make, so that a test can
// hold them against the table of kinds.
QStringList TestFrameClasses();

#pragma once

#include <QString>

class QWidget;
class TTestFrame;

// A new frame of the kind that the test's Name selects ("Professional",
// "DSH-1" ... "Self rate"; exact, case-sensitive), owned by parent; null for
// a name that no frame kind serves.
TTestFrame* CreateTestFrame(const QString& testName, QWidget* parent);

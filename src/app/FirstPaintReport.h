#pragma once

#include <QObject>

class QWidget;

// For the start-up benchmark only (built with ATTESTATION_REPORT_FIRST_PAINT):
// once the window has been painted for the first time and the picture
// handed to the display, writes "first-paint <nanoseconds since the epoch>"
// and the processor time used so far ("cpu <microseconds>") to the standard
// output, so that the benchmark can take it against the moment it launched
// the program.
class FirstPaintReport : public QObject
{
    Q_OBJECT

public:
    static void Watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaintReport(QObject* parent) : QObject(parent) {}
    void Report();
};

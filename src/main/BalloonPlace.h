#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

// Where the start balloon of the main window stands: beside the lamp it
// points to, and where it covers nothing if the window has room for that
// (above or left of the panel, in the margin a large or maximised window
// leaves); else over the panel, where it covers no control that has the
// keyboard focus. All rectangles in one coordinate system; `room` is what
// the window shows, `controls` what the panel holds, `focused` the control
// with the focus (empty for none).
QRect BalloonPlace(const QRect& lamp, const QSize& balloon, const QRect& room, const QVector<QRect>& controls,
                   const QRect& focused);

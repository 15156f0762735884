#pragma once

#include <QSize>
#include <QtGlobal>

class QWidget;

// Lays a question frame out for the zoom level and the height the testing
// window has for it. Where the frame fits, its controls stand at their
// designed places (scaled by the zoom). Where it does not, the box with the
// item's text shrinks to that text, but never below a few lines, keeping its
// scroll bar for a longer text, and what stands below it moves up, so that
// the question and its answers are seen together on a small screen.
// A zoomed frame wider than `availableWidth` is narrowed to it (never below
// its design width): its texts wrap within the width and what stands below
// a text that needs more lines moves down, so no line runs past the edge.
// Call again after every ShowItem: the text decides.
void LayOutFrame(QWidget* frame, qreal zoom, int availableWidth, int availableHeight);

// The box that shows the item's text; null for a kind whose texts are all
// on its answer buttons and labels.
QWidget* QuestionBox(const QWidget* frame);

// How much larger than at the design a frame of the design size is at the
// zoom; the testing window's panel grows by as much where there is room.
QSize ZoomedPanelGrowth(qreal zoom);

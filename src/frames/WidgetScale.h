#pragma once

#include <QtGlobal>

class QWidget;

// Draws a window part designed with fixed places at a multiple of its
// design: every place, size and face of the part and of the controls in it
// grows by the factor, so texts keep fitting their boxes. The design is
// remembered at the first call; a factor of 1 gives it back exactly.
//
// Only the controls the design placed are moved; what a control lays out
// itself (the buttons of a radio group, the inside of a text box or a list)
// follows its new size and face.
void ScaleWidgetTree(QWidget* root, qreal factor);

// A length of the design at the factor.
int ScaledLength(int length, qreal factor);

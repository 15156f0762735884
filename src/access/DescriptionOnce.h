#pragma once

class QWidget;

// A control with a long description (the hint of a lamp): a screen reader
// reads the description whenever the focus comes to the control, so a
// person who passes the lamp with Tab heard the whole hint at every round.
// The description is read the first time the control is reached; once the
// focus has left it, the reader hears the control's name only, until the
// program gives it a description again or its window is shown anew.
void ReadDescriptionOnce(QWidget* control);

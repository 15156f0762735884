#pragma once

class QStyle;
class QString;

// The toolkit's style with what it draws poorly on a screen at a fractional
// scale (125 %, 150 %) drawn anew: the borders of text boxes, lists and
// group boxes, whole on every side, on whole device pixels; and a scroll bar
// handle that stands out from its groove (a contrast of at least 3 to 1).
// Call once the application exists, before the windows are made.
void InstallProgramStyle();

// The same over the named style of the toolkit ("Fusion", "Windows"); the
// caller owns it.
QStyle* CreateProgramStyle(const QString& baseStyle);

#pragma once

#include <QFont>

// The windows name "Tahoma" and "MS Sans Serif", which a Debian machine does
// not have; both map to one free family with Cyrillic, so every screen looks
// the same on every machine.
void InstallFontSubstitutions();

// "Tahoma" at the given character height in pixels.
QFont TahomaFont(int pixelSize = 13);

#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

// What every window of the program shares: fonts, colours, the application
// icon and the hint timing.

// The windows name "Tahoma" and "MS Sans Serif", which a Debian machine does
// not have; both map to one free family with Cyrillic, so every screen looks
// the same on every machine.
void InstallFontSubstitutions();
// The same family for what the windows leave to the toolkit (message boxes,
// file dialogs, hints), so no box speaks in another face than the windows,
// at the system's size but never below the windows' 13 pixels.
// Call once the application exists, after InstallFontSubstitutions and
// after the style is set.
void InstallProgramFace();
// The fonts, the program's style and its face, in that order: a style set
// after the face gives the controls it polishes the system's face again
// (Windows' own style gives a message box's texts and buttons "MS Shell
// Dlg"). Call once the application exists, before the windows are made.
void InstallProgramLook();

// "Tahoma" at the given character height in pixels.
QFont TahomaFont(int pixelSize = 13);
// "MS Sans Serif" at the given character height in pixels.
QFont SansSerifFont(int pixelSize = 13);

// Background of the main and testing windows.
inline QColor CreamColour()
{
    return QColor(255, 251, 240);
}

// How long a hint stays on screen, for the long help texts of the lamps.
constexpr int HintHidePauseMs = 50000;

// The one application icon. The splash creates it from the resource "icon";
// every window takes it from here.
const QIcon& AppIcon();
void SetAppIcon(const QIcon& icon);

class QWidget;

// The main and testing windows open maximised and, restored, keep one fixed
// size in the middle of the screen: a border dragged is undone, and the
// window can be maximised again.
void ShowMaximisedWindow(QWidget* window);
// Call on every change of the window state (and once at creation).
void ApplyWindowState(QWidget* window, const QSize& restoredSize);

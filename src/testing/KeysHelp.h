#pragma once

#include <QString>
#include <QtGlobal>

class QLabel;

// The keys of the testing window: the whole list, which F1 shows in a box
// and the window gives a screen reader as its description, and the part of
// it the strip beside "Выход" has room for.

// Every key, one a line.
QString KeysList();

// Sets the strip's help in the program's text size at the zoom, never
// smaller: every key where its lines fit `room` pixels across and the
// label's height, else fewer keys and «F1 — все клавиши».
void FitKeysHelp(QLabel* help, int room, qreal zoom);

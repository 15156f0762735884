#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// A one-line edit for screen readers. Qt 6.4 gives an edit's text attributes
// an empty range at every offset; the screen reader joined those ranges and
// read the text short of its last letter ("Петров" for "Петрова"). This
// class tells one range of no attributes for the whole text, and otherwise
// what Qt tells: the text, the caret, the selection, the editing.
QAccessibleInterface* LineEditAccessible(const QString& className, QObject* object);

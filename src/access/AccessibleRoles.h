#pragma once

#include <QAccessible>
#include <QString>

class QObject;

// Qt reports a plain frame, and every frame class of the program without an
// accessibility class of its own, with the role of a window. A screen
// reader then takes the innermost such frame for the window, finds it never
// active and drops every focus change inside it: the testing window went
// silent. The factory gives those containers the role of a container
// instead: a filler when unnamed (a screen reader passes over it), a panel
// (grouping) when named, a separator for a line.
QAccessibleInterface* ContainerAccessible(const QString& className, QObject* object);

// Installs the factories for the whole program (containers, drop-down
// lists) and has edits said when Tab reaches them; once, after the
// application object exists.
void InstallAccessibleRoles();

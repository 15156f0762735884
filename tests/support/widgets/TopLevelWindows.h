#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

// The program's windows as the start-up tests find them, by their object
// names.

// The top-level window of that name, shown or not; null where there is none.
inline QWidget* TopLevelWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// The names of the top-level windows on screen.
inline QStringList VisibleWindows()
{
    QStringList visible;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible << widget->objectName();
    }
    return visible;
}

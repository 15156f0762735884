#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QTabBar;

// A tab bar named by its own accessible name. Qt 6.4 names a tab bar by its
// current tab whatever name the bar was given, so a screen reader said the
// tab's name twice and never "Группы тестов". The tabs stay the bar's
// children with their own names, the selected one selected; the bar's
// focus is on the current tab only while the bar itself has the focus.
// A bar without a name of its own is still named by its current tab.
QAccessibleInterface* TabBarAccessible(const QString& className, QObject* object);

// The name a screen reader hears for the bar's current tab; empty without
// tabs.
QString CurrentTabName(const QTabBar& bar);

// Has a bar's current tab said when the focus reaches the bar; once, after
// the application object exists.
void TellTabBarArrivals();

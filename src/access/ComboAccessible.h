#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// A drop-down list that offers only its entries. Qt 6.4 gives such a list no
// text and no selection a screen reader can read over AT-SPI, so the reader
// named the list and its label but never the entry shown ("Должность:
// выпадающий список"). This class gives the shown entry as the list's text,
// which the reader reads as its value, on the way in and whenever the list
// is read again.
QAccessibleInterface* ComboAccessible(const QString& className, QObject* object);

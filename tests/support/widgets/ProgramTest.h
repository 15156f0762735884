#pragma once

#include "WindowLook.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>

// QTEST_MAIN with the program's font mapping, so widgets measure text the
// way the program does.
#define PROGRAM_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        InstallFontSubstitutions();                                                                          \
        /* A test clicks faster than a person; the testing window would                                      \
           take its first clicks for the tail of a double-click. */                                          \
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);                                       \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

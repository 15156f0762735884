#pragma once

#include "WindowLook.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>

// The application as the program's tests want it, made once QApplication
// is: the program's font mapping, so widgets measure text the way the
// program does.
inline void PrepareProgramTest()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    InstallFontSubstitutions();
    // A test clicks faster than a person; the testing window would take its
    // first clicks for the tail of a double-click.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

// QTEST_MAIN with PrepareProgramTest.
#define PROGRAM_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        PrepareProgramTest();                                                                                \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

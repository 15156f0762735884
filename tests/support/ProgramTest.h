#pragma once

#include "WindowLook.h"

#include <QApplication>
#include <QTest>

// QTEST_MAIN with the program's font mapping, so widgets measure text the
// way the program does.
#define PROGRAM_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        InstallFontSubstitutions();                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

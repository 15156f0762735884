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

// Runs the test object in an application made ready by PrepareProgramTest.
template <typename TestObject> int RunProgramTest(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareProgramTest();
    TestObject tc;
    return QTest::qExec(&tc, argc, argv);
}

// QTEST_MAIN with PrepareProgramTest.
#define PROGRAM_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return RunProgramTest<TestObject>(argc, argv);                                                       \
    }

// The same on the offscreen platform's screens that the file (a path
// literal) lists; they are read before the application starts.
#define PROGRAM_TEST_MAIN_ON_SCREENS(TestObject, screens)                                                    \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" screens);                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return RunProgramTest<TestObject>(argc, argv);                                                       \
    }

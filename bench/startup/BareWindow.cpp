// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to put one window with one line of text on screen, with the fonts set
// up as for any window with words. Reports its first paint as the program
// does in the benchmark's build.
#include "FirstPaintReport.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(573, 369);
    QLabel line(QStringLiteral("Для начала работы нажмите любую клавишу"), &window);
    line.move(284, 325);
    FirstPaintReport::Watch(&window);
    window.show();
    return application.exec();
}

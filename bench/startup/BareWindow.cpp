// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to put one window on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(573, 369);
    window.show();
    return application.exec();
}

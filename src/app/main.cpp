#include "ProgramIdentity.h"
#include "Startup.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // The desktop matches the windows with the menu entry and its icon by
    // this name (on Wayland; on X11 by the window class).
    QGuiApplication::setDesktopFileName(QStringLiteral(APPLICATION_ID));
    QGuiApplication::setApplicationVersion(QStringLiteral(APPLICATION_VERSION));
    return RunProgram(argc, argv);
}

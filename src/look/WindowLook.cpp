#include "WindowLook.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace {
const QStringList substitutes = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

QIcon& icon()
{
    static QIcon instance;
    return instance;
}
} // namespace

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), substitutes);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}

void InstallProgramFace()
{
    QFont face = QApplication::font();
    face.setFamily(QStringLiteral("Tahoma"));
    QApplication::setFont(face);
}

QFont TahomaFont(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont SansSerifFont(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

const QIcon& AppIcon()
{
    return icon();
}

void SetAppIcon(const QIcon& appIcon)
{
    icon() = appIcon;
}

void ShowMaximisedWindow(QWidget* window)
{
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

void ApplyWindowState(QWidget* window, const QSize& restoredSize)
{
    const Qt::WindowStates state = window->windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    if (state & Qt::WindowMinimized)
        return;
    window->setFixedSize(restoredSize);
    if (const QScreen* shown = window->screen()) {
        QRect area = window->frameGeometry();
        area.moveCenter(shown->availableGeometry().center());
        window->move(area.topLeft());
    }
}

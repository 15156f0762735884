#include "WindowLook.h"

#include "ProgramStyle.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace {
const QStringList substitutes = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

QIcon& icon()
{
    static QIcon instance;
    return instance;
}

// Keeps a restored window at its one size. Its maximum stays open, since a
// window manager offers "maximise" only to a window that may grow (a
// minimum equal to the maximum takes the action away for good); a border
// dragged wider is undone instead. Checked once the events of the change
// are in, so that the state of a window being maximised is known.
class TRestoredSizeKeeper : public QObject
{
public:
    explicit TRestoredSizeKeeper(QWidget* keptWindow) : QObject(keptWindow), window(keptWindow)
    {
        setObjectName(QStringLiteral("RestoredSizeKeeper"));
        window->installEventFilter(this);
    }

    QSize Size;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && !checkPending) {
            checkPending = true;
            QTimer::singleShot(0, this, &TRestoredSizeKeeper::Check);
        }
        return false;
    }

private:
    void Check()
    {
        checkPending = false;
        // Only while the window is restored with the limits given here.
        const Qt::WindowStates state = window->windowState();
        if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
            window->minimumSize() == Size && window->size() != Size)
            window->resize(Size);
    }

    QWidget* window;
    bool checkPending = false;
};

TRestoredSizeKeeper& KeeperOf(QWidget* window)
{
    auto* keeper = window->findChild<TRestoredSizeKeeper*>(QStringLiteral("RestoredSizeKeeper"),
                                                           Qt::FindDirectChildrenOnly);
    return keeper ? *keeper : *new TRestoredSizeKeeper(window);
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
    // Never smaller than the windows' own text: the system's dialog font
    // Qt starts from is 8 pt (11 pixels) on Windows. A larger one, set for
    // older eyes, stays. Reckoned from the screen, not the font database,
    // which the splash's warm-up reads off this thread.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const qreal pixels = face.pixelSize() > 0 ? face.pixelSize() : face.pointSizeF() * dpi / 72.0;
    const int windowsText = TahomaFont().pixelSize();
    if (pixels < windowsText)
        face.setPixelSize(windowsText);
    QApplication::setFont(face);
}

void InstallProgramLook()
{
    InstallFontSubstitutions();
    InstallProgramStyle();
    InstallProgramFace();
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
    KeeperOf(window).Size = restoredSize;
    window->setMinimumSize(restoredSize);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(restoredSize);
    if (const QScreen* shown = window->screen()) {
        QRect area = window->frameGeometry();
        area.moveCenter(shown->availableGeometry().center());
        window->move(area.topLeft());
    }
}

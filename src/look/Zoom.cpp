#include "Zoom.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QSettings>
#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// A file in the user's own settings folder (~/.config/attestation on Linux,
// %APPDATA%\attestation on Windows), not the registry.
QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("attestation"),
                     QStringLiteral("attestation"));
}
const QString zoomKey = QStringLiteral("view/zoomPercent");

int NearestStep(int level)
{
    return *std::min_element(std::begin(TZoom::Steps), std::end(TZoom::Steps),
                             [level](int a, int b) { return std::abs(a - level) < std::abs(b - level); });
}

// Ctrl with the wheel over any widget of the window: one step per notch,
// taken from the window before a text box zooms its own text or a scroll
// bar turns pages.
class TZoomWheel : public QObject
{
public:
    explicit TZoomWheel(QWidget* zoomed) : QObject(zoomed), window(zoomed) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != window)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        turned += wheel->angleDelta().y();
        // A notch of a common wheel is 120; finer wheels add up to one.
        for (; turned >= QWheelEvent::DefaultDeltasPerStep; turned -= QWheelEvent::DefaultDeltasPerStep)
            WindowZoom().ZoomIn();
        for (; turned <= -QWheelEvent::DefaultDeltasPerStep; turned += QWheelEvent::DefaultDeltasPerStep)
            WindowZoom().ZoomOut();
        return true;
    }

private:
    QPointer<QWidget> window;
    int turned = 0;
};

} // namespace

TZoom::TZoom()
{
    bool isNumber = false;
    const int stored = UserSettings().value(zoomKey).toInt(&isNumber);
    percent = isNumber ? NearestStep(stored) : DesignPercent;
}

void TZoom::SetPercent(int level)
{
    const int step = NearestStep(level);
    if (step == percent)
        return;
    percent = step;
    UserSettings().setValue(zoomKey, step);
    emit Changed();
}

void TZoom::ZoomIn()
{
    const auto* next = std::upper_bound(std::begin(Steps), std::end(Steps), percent);
    if (next != std::end(Steps))
        SetPercent(*next);
}

void TZoom::ZoomOut()
{
    const auto* at = std::lower_bound(std::begin(Steps), std::end(Steps), percent);
    if (at != std::begin(Steps))
        SetPercent(*std::prev(at));
}

void TZoom::Reset()
{
    SetPercent(DesignPercent);
}

TZoom& WindowZoom()
{
    static TZoom* instance = new TZoom;
    return *instance;
}

void InstallZoomKeys(QWidget* window)
{
    const auto add = [window](const QKeySequence& keys, void (TZoom::*change)()) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &WindowZoom(), change);
    };
    add(QKeySequence::ZoomIn, &TZoom::ZoomIn);
    // «+» shares its key with «=» on most keyboards.
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TZoom::ZoomIn);
    add(QKeySequence::ZoomOut, &TZoom::ZoomOut);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), &TZoom::Reset);
    qApp->installEventFilter(new TZoomWheel(window));
}

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QListView>
#include <QTabBar>
#include <QWidget>

// The text of the point is read by the screen reader when it gets there:
// it is set after the focus notice, once the window has changed, and no
// change is announced, which would have it read twice.
class SpeechPoint : public QWidget
{
    Q_OBJECT

public:
    explicit SpeechPoint(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("SpeechPoint"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString Text;
};

namespace {

class SpeechPointInterface : public QAccessibleWidget
{
public:
    explicit SpeechPointInterface(SpeechPoint* point) : QAccessibleWidget(point, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const SpeechPoint*>(object())->Text;
        return {};
    }
};

void NotifyFocus(QWidget* widget)
{
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    // In a list and in the tab bar the reader reads the current entry, as
    // it does when Qt itself tells of that entry's focus.
    if (const auto* view = qobject_cast<const QListView*>(widget); view && view->currentIndex().isValid())
        focus.setChild(view->currentIndex().row());
    else if (const auto* tabs = qobject_cast<const QTabBar*>(widget); tabs && tabs->currentIndex() >= 0)
        focus.setChild(tabs->currentIndex());
    QAccessible::updateAccessibility(&focus);
}

} // namespace

QAccessibleInterface* SpeechPointAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(SpeechPoint::staticMetaObject.className()))
        return nullptr;
    auto* point = qobject_cast<SpeechPoint*>(object);
    return point ? new SpeechPointInterface(point) : nullptr;
}

Announcer::Announcer(QWidget* window) : QObject(window), Window(window), Point(new SpeechPoint(window)) {}

QString Announcer::pointText() const
{
    return Point->Text;
}

QWidget* Announcer::point() const
{
    return Point;
}

void Announcer::Begin()
{
    if (!Window)
        return;
    Begun = true;
    NotifyFocus(Point);
}

void Announcer::End(const QString& text)
{
    const bool begun = Begun;
    Begun = false;
    QWidget* focused = QApplication::focusWidget();
    if (!Window || !focused || focused->window() != Window->window())
        return;
    // Read when the reader gets to the point, which is after this change.
    Point->Text = text;
    if (!begun)
        NotifyFocus(Point);
    // The point stands beside the focused control, so that the reader names
    // no containers between the two on the way back.
    if (QWidget* beside = focused->parentWidget(); beside && Point->parentWidget() != beside) {
        Point->setParent(beside);
        Point->hide();
    }
    NotifyFocus(focused);
}

void Announcer::Announce(const QString& text)
{
    Begin();
    End(text);
}

#include "Announcer.moc"

#include "AccessibleRoles.h"

#include "Announcer.h"
#include "ComboAccessible.h"
#include "LineEditAccessible.h"
#include "TabBarAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>

namespace {

// A container's role follows its name, which a window may set after the
// interface was made.
class ContainerInterface : public QAccessibleWidget
{
public:
    explicit ContainerInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::Role role() const override
    {
        if (const auto* frame = qobject_cast<const QFrame*>(widget())) {
            const QFrame::Shape shape = frame->frameShape();
            if (shape == QFrame::HLine || shape == QFrame::VLine)
                return QAccessible::Separator;
        }
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

// The nearest class of Qt's own that the object is made of.
const char* NearestQtClass(const QObject* object)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const char* name = meta->className();
        if (name[0] == 'Q')
            return name;
    }
    return "";
}

// An edit moves its caret when it takes the focus, and Qt tells the screen
// reader of the caret before the focus: the reader then stands on the edit
// without reading its name, and a field reached with Tab was silent (or said
// only its text). The edit is said once it has the focus.
class EditArrival : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched);
                edit && !edit->isReadOnly() && edit->window()) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                    Announcer::ForWindow(edit->window())->Say(QString());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QAccessibleInterface* ContainerAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow())
        return nullptr;
    // Decided once, at the object's own class (asked first): a frame class
    // of the program, or a plain frame, that Qt has no class for.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // The pages of a tab widget stand in a stack that would be read as an
    // unnamed "layered pane" at every move into the pages.
    const char* qtClass = NearestQtClass(object);
    if (qstrcmp(qtClass, "QFrame") != 0 && qstrcmp(qtClass, "QStackedWidget") != 0)
        return nullptr;
    return new ContainerInterface(widget);
}

void InstallAccessibleRoles()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&SpeechPointAccessible);
    QAccessible::installFactory(&ComboAccessible);
    QAccessible::installFactory(&TabBarAccessible);
    QAccessible::installFactory(&LineEditAccessible);
    QAccessible::installFactory(&ContainerAccessible);
    if (qApp)
        qApp->installEventFilter(new EditArrival(qApp));
    TellTabBarArrivals();
}

/*
 * Moves a control's description aside when the focus leaves it and puts it back when its window is
 * shown, through an event filter on both.
 */
#include "DescriptionOnce.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class DescriptionOnce : public QObject
{
public:
    // The window is looked up once, here, so the control must already be in its final window.
    explicit DescriptionOnce(QWidget* control) : QObject(control), Control(control), Window(control->window())
    {
        control->installEventFilter(this);
        if (Window != control)
            Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Control && event->type() == QEvent::FocusOut &&
            !Control->accessibleDescription().isEmpty()) {
            Read = Control->accessibleDescription();
            Control->setAccessibleDescription(QString());
        } else if (watched == Window && event->type() == QEvent::Show && Control &&
                   Control->accessibleDescription().isEmpty()) {
            // Reached only while the description is empty: one the program has set since is kept.
            Control->setAccessibleDescription(Read);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* Control;
    QPointer<QWidget> Window;
    QString Read;
};

} // namespace

void ReadDescriptionOnce(QWidget* control)
{
    new DescriptionOnce(control);
}

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAccessibleInterface;
class QWidget;

// Has a screen reader say what it would not say by itself: where the person
// arrived and what is asked there, a choice made with a key, the place on
// request.
//
// Screen readers read a control when the keyboard focus comes to it, and of
// a control that changes under the focus they read the new name at most,
// without its state; a move to the next item that renames the focused
// option said only that new name, or nothing. So the announcer points the
// reader, with a focus notice, at a point of speech of its own that carries
// the text to say, while the window changes, and then points it back at the
// control that has the focus, which is then read whole: name, role and
// state. Keyboard focus itself never moves; only the accessibility notices
// do. Works with the screen readers of Qt 6.4, which has no announcement
// event of its own.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // The point of speech is a hidden control of `window`.
    explicit Announcer(QWidget* window);

    // Before a change of the window: what changes from now on is not read
    // piecemeal.
    void Begin();
    // After the change: `text` is said, then the control with the keyboard
    // focus is read as it now is.
    void End(const QString& text);
    // Both at once, for a window that does not change.
    void Announce(const QString& text);

    // What the point of speech says now (for the tests).
    QString pointText() const;
    // The point of speech itself (for the tests).
    QWidget* point() const;

private:
    QPointer<QWidget> Window;
    class SpeechPoint* Point = nullptr;
    bool Begun = false;
};

// The accessibility class of the point of speech; InstallAccessibleRoles
// installs it.
QAccessibleInterface* SpeechPointAccessible(const QString& className, QObject* object);

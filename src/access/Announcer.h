#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAccessibleInterface;
class QComboBox;
class QTimer;
class QWidget;

// Has a screen reader say what it would not say by itself: where the person
// arrived and what is asked there, the state of an option chosen with a key,
// the place on request, the entry of a list changed with the keys.
//
// Qt 6.4 has no announcement event, and what it tells of a changed name or
// description screen readers read only of the control they stand on (Orca
// not even the description, which Qt 6.4 sends in a form Orca cannot read),
// nor of an entry of a list. What they read wherever the focus is, is a
// notice that appears: the announcer keeps one, a pixel in the window's
// corner, and shows it anew with the text to say. The text is followed by
// the focused control in words, its name and its state ("выбрано",
// "отмечено"), since a reader says nothing of an option that stays under
// the focus while it is renamed or ticked.
//
// The notice is shown a moment after it is asked for, once the reader has
// read the focus change of the same move, so that the two come in order.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // For the controls of `window`.
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    // The announcer of a window, made at the first request.
    static Announcer* ForWindow(QWidget* window);

    // Says `text` (may be empty), then the focused control. A second text
    // asked for before the first is said replaces it.
    void Say(const QString& text);

    // A drop-down list of the window whose entry the person changes with
    // the keys, the list staying closed: the new entry is said.
    void FollowValue(QComboBox* list);

    // The focused control in words: its name, its state or value.
    static QString FocusedControlText();

    // How long a request waits before it is said.
    static constexpr int DelayMs = 250;

public slots:
    // Says what waits at once (the tests call it instead of waiting).
    void Flush();

private:
    QPointer<QWidget> Window;
    QTimer* Delay = nullptr;
    class SpeechPoint* Point = nullptr;
    QString Pending;
    bool Waiting = false;
    int Retries = 0;
    static constexpr int MaxRetries = 8;
};

// The accessibility class of the announcer's notice; InstallAccessibleRoles
// installs it.
QAccessibleInterface* SpeechPointAccessible(const QString& className, QObject* object);

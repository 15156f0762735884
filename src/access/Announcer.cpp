/*
 * Turns a request to speak into a notice that a screen reader reads aloud. Say stores the text and
 * starts a single-shot timer; Flush, run by the timer or called directly, waits for the focus to
 * be in the announcer's window and adds the focused control in words. It then puts the result into
 * a one-pixel child widget and shows and hides it. The widget's accessibility interface gives that
 * string as its name, so the string must be set before the widget is shown.
 */
#include "Announcer.h"

#include "TabBarAccessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

// The notice a screen reader reads when it appears, wherever the focus is.
// A pixel of the window's corner, drawn as nothing and never focused.
class SpeechPoint : public QWidget
{
    Q_OBJECT

public:
    explicit SpeechPoint(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("SpeechPoint"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        // Without an explicit hide, Qt would show this child along with its window, and an empty
        // notice would appear.
        hide();
    }
    QString Text;
};

namespace {

class SpeechPointInterface : public QAccessibleWidget
{
public:
    explicit SpeechPointInterface(SpeechPoint* point) : QAccessibleWidget(point, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        // Read from the widget at each query, so the same interface serves one notice after
        // another.
        if (kind == QAccessible::Name)
            return static_cast<const SpeechPoint*>(object())->Text;
        return {};
    }
};

// Puts the comma only between two parts that both exist: a ticked box without a name gives
// "отмечено", not ", отмечено".
QString Joined(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QStringLiteral(", ") + second;
}

// The view's current entry, where a screen reader stands in a list.
QModelIndex CurrentEntry(const QWidget* widget)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return view ? view->currentIndex() : QModelIndex();
}

QString ControlName(const QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

} // namespace

// The timer is a child of the announcer and the notice a child of the window, so neither needs
// deleting in the destructor.
Announcer::Announcer(QWidget* window)
    : QObject(window), Window(window), Delay(new QTimer(this)), Point(new SpeechPoint(window))
{
    setObjectName(QStringLiteral("Announcer"));
    Delay->setSingleShot(true);
    Delay->setInterval(DelayMs);
    connect(Delay, &QTimer::timeout, this, &Announcer::Flush);
}

Announcer::~Announcer() = default;

Announcer* Announcer::ForWindow(QWidget* window)
{
    // Found by the object name set in the constructor. A deeper search could return the announcer
    // of a dialog parented to this window, whose notice would appear in the dialog.
    if (auto* existing =
            window->findChild<Announcer*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(window);
}

QString Announcer::FocusedControlText()
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return {};
    const QModelIndex entry = CurrentEntry(focused);
    if (entry.isValid()) {
        QString name = entry.data(Qt::AccessibleTextRole).toString();
        if (name.isEmpty())
            name = entry.data(Qt::DisplayRole).toString();
        // An entry without a check state gives an invalid variant and is said by its name alone.
        const QVariant check = entry.data(Qt::CheckStateRole);
        if (!check.isValid())
            return name;
        return Joined(name, check.toInt() == Qt::Checked ? QStringLiteral("отмечено")
                                                         : QStringLiteral("не отмечено"));
    }
    if (const auto* list = qobject_cast<const QComboBox*>(focused))
        return Joined(ControlName(list), list->currentText());
    // On a tab bar the focus is on its current tab.
    if (const auto* bar = qobject_cast<const QTabBar*>(focused))
        return CurrentTabName(*bar);
    if (const auto* edit = qobject_cast<const QLineEdit*>(focused))
        return Joined(ControlName(edit), edit->text());
    // Must come before the test for buttons in general: a check box is a checkable button too and
    // would be said with "выбрано".
    if (const auto* box = qobject_cast<const QCheckBox*>(focused))
        return Joined(ControlName(box),
                      box->isChecked() ? QStringLiteral("отмечено") : QStringLiteral("не отмечено"));
    if (const auto* button = qobject_cast<const QAbstractButton*>(focused); button && button->isCheckable())
        return Joined(ControlName(button),
                      button->isChecked() ? QStringLiteral("выбрано") : QStringLiteral("не выбрано"));
    return ControlName(focused);
}

void Announcer::Say(const QString& text)
{
    // A bare re-reading of the control does not drop a text still waiting.
    if (!text.isEmpty() || !Waiting)
        Pending = text;
    Waiting = true;
    // Starting a running timer begins the wait again: requests at 0 and 100 ms give one notice, at
    // about 350 ms.
    Delay->start();
}

void Announcer::Flush()
{
    Delay->stop();
    // Flush may be called with nothing asked for; going on would say the focused control unasked.
    if (!Waiting)
        return;
    QWidget* focused = QApplication::focusWidget();
    // The request is dropped. With Waiting false, the next Say overwrites what is left in Pending,
    // even with an empty text.
    if (!Window || !Window->isVisible()) {
        Waiting = false;
        return;
    }
    // A window just shown gets the focus a moment later; what was asked is
    // said once it has it.
    if ((!focused || focused->window() != Window->window()) && ++Retries < MaxRetries) {
        // Counting from zero, seven tries without the focus start the timer again; the eighth,
        // about two seconds after the request, goes on and says the text without a control.
        Delay->start();
        return;
    }
    Waiting = false;
    Retries = 0;
    QString spoken = Pending;
    const QString control =
        focused && focused->window() == Window->window() ? FocusedControlText() : QString();
    if (!control.isEmpty()) {
        // "Готово" and the control "Имя, Анна" become "Готово. Имя, Анна". An empty text counts as
        // ended, so the control is then said with no full stop before it.
        const bool sentenceEnds = spoken.isEmpty() || spoken.endsWith(QLatin1Char('.')) ||
                                  spoken.endsWith(QLatin1Char('?')) || spoken.endsWith(QLatin1Char('!'));
        if (!sentenceEnds)
            spoken += QLatin1Char('.');
        spoken += (spoken.isEmpty() ? QString() : QStringLiteral(" ")) + control;
    }
    Pending.clear();
    if (spoken.isEmpty())
        return;
    Point->Text = spoken;
    // The reader reads a notice when it appears; hidden again at once, so
    // that it does not appear once more with its window.
    Point->show();
    Point->hide();
}

QAccessibleInterface* SpeechPointAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(SpeechPoint::staticMetaObject.className()))
        return nullptr;
    auto* point = qobject_cast<SpeechPoint*>(object);
    return point ? new SpeechPointInterface(point) : nullptr;
}

void Announcer::FollowValue(QComboBox* list)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
        // Changes made while the focus is elsewhere or the list is open are passed over. The empty
        // text lets Flush say the list's name and its new entry.
        if (list->hasFocus() && !list->view()->isVisible())
            Say(QString());
    });
}

#include "Announcer.moc"

/*
 * Describes a tab bar to screen readers as a list of its tabs, followed by its child widgets. A
 * tab has no widget, so the bar's interface makes an object for it at the first request, registers
 * it with Qt and keeps its id under the tab's index. Apart from that, an event filter on the
 * application asks the window's Announcer to speak when the focus reaches a tab bar. The Announcer
 * then takes the tab's name from CurrentTabName, so both ways give the same name.
 */
#include "TabBarAccessible.h"

#include "Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace {

// A tab's text without its mnemonic marks: "&&" stands for one ampersand.
QString WithoutMnemonics(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // Stepping over the second ampersand keeps it from being read as a mark of its own:
            // "R&&D" gives "R&D" and "&File" gives "File". A single one at the end is dropped.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain.append(text.at(++i));
            continue;
        }
        plain.append(text.at(i));
    }
    return plain;
}

QString TabName(const QTabBar* bar, int index)
{
    // A name set for accessibility is used as it stands; only the visible text has its marks
    // removed.
    const QString own = bar->accessibleTabName(index);
    return own.isEmpty() ? WithoutMnemonics(bar->tabText(index)) : own;
}

// Qt tells of the focus reaching the bar, and the screen reader says the
// bar's name alone. Told instead that the current tab has the focus, it
// says the tab alone: it never names the list of a tab. The tab is said
// after the bar, as a notice.
class TabBarArrival : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of the whole application, so the cheap tests come first.
        // While accessibility is inactive, no announcer is made.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            if (auto* bar = qobject_cast<QTabBar*>(watched); bar && bar->window())
                Announcer::ForWindow(bar->window())->Say(QString());
        }
        return QObject::eventFilter(watched, event);
    }
};

// One tab: a child of the bar without a widget of its own.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabInterface(QTabBar* owner, int position) : bar(owner), index(position) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // The object stands for a position, not for a certain tab. When the last of three tabs is
    // removed, the object with index 2 becomes invalid, and it is valid again once a third tab is
    // added. The guarded pointer covers a bar that has been destroyed.
    bool isValid() const override { return bar && index < bar->count(); }
    // With no QObject behind it, a tab cannot be looked up by object; it is registered by id in
    // TabBarInterface::child.
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Has to come first: the lines below use the bar, which may be gone.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = bar->currentIndex() == index;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        // Only while the bar has the focus is the current tab where the
        // focus is: elsewhere a reader would find two focused objects.
        state.focused = current && bar->hasFocus();
        state.invisible = !bar->isVisible() || !bar->isTabVisible(index);
        state.disabled = !bar->isEnabled() || !bar->isTabEnabled(index);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar->tabRect(index);
        return {bar->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name:
            return TabName(bar, index);
        case QAccessible::Description:
            return bar->tabToolTip(index);
        case QAccessible::Help:
            return bar->tabWhatsThis(index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* parent() const override
    {
        // Asked for at each call, so the tab holds no pointer to an interface that Qt may delete.
        return QAccessible::queryAccessibleInterface(bar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (isValid() && action == pressAction())
            bar->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const QTabBar* Bar() const { return bar.data(); }
    int Index() const { return index; }

private:
    QPointer<QTabBar> bar;
    const int index;
};

// The bar: the tabs first, in their order (the bar's own accessibility
// events name a tab by its index), then the bar's child widgets (its
// scroll buttons).
class TabBarInterface : public QAccessibleWidget
{
public:
    explicit TabBarInterface(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    ~TabBarInterface() override
    {
        // Deleting by id frees the tab and also takes it out of Qt's registry, which would
        // otherwise keep an id for a dead object.
        for (const QAccessible::Id id : std::as_const(tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        QString own = widget()->accessibleName();
        // A name given to the bar wins. Without one the bar answers with its current tab, and with
        // an empty name when no tab is current.
        if (!own.isEmpty() || bar()->currentIndex() < 0)
            return own;
        return TabName(bar(), bar()->currentIndex());
    }

    int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        const int count = bar()->count();
        // Widgets are numbered after the tabs: with three tabs and two scroll buttons there are
        // five children, and child 3 is widget 0. indexOfChild adds the same count back.
        if (index >= count)
            return QAccessibleWidget::child(index - count);
        // An index not asked for yet gives 0, which is no valid id. Later requests get the same
        // object, so an id the reader holds keeps its meaning.
        if (const QAccessible::Id id = tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabInterface(bar(), index);
        // Registering hands the tab over to Qt; the id kept here is what the destructor needs to
        // remove it.
        tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // A tab of another bar, or one whose position no longer exists, is not a child of this
        // bar.
        if (const auto* tab = dynamic_cast<const TabInterface*>(child))
            return tab->Bar() == bar() && tab->Index() < bar()->count() ? tab->Index() : -1;
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : bar()->count() + widgetIndex;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. Where no tab lies under it, Qt's class looks
        // among the child widgets.
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* focusChild() const override
    {
        const int current = bar()->currentIndex();
        // The keyboard focus is the bar's own; the current tab stands for it here, in agreement
        // with the focused state in TabInterface.
        return bar()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }

private:
    // Filled by child(), which is const, as the tabs are asked for.
    mutable QHash<int, QAccessible::Id> tabs;
};

} // namespace

QString CurrentTabName(const QTabBar& bar)
{
    return bar.currentIndex() < 0 ? QString() : TabName(&bar, bar.currentIndex());
}

void TellTabBarArrivals()
{
    // Each call adds another filter, so this belongs behind the guard in InstallAccessibleRoles.
    // The application object must exist and owns the filter.
    if (qApp)
        qApp->installEventFilter(new TabBarArrival(qApp));
}

QAccessibleInterface* TabBarAccessible(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<QTabBar*>(object);
    // Compared with the object's own class, so bars of classes derived from QTabBar are served
    // too.
    if (!bar || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new TabBarInterface(bar);
}

#include "AccessibleRoles.h"
#include "Announcer.h"
#include "DescriptionOnce.h"
#include "ProgramTest.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"
#include "TestKinds.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

#include <memory>

// What the platform bridge hands to a screen reader: the roles of the
// containers, the text of a drop-down list, and the announcer's notice.
// Screen readers take an object of a window role for the window itself and
// drop the focus changes inside it; the real one is in tests/screenreader.

namespace {

QAccessible::Role RoleOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

bool IsWindowRole(QAccessible::Role role)
{
    return role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Border;
}

// Every object below the top level that reports a window role.
void WindowRolesBelow(QAccessibleInterface* node, QStringList& found, int depth = 0)
{
    for (int i = 0; i < node->childCount() && depth < 60; ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (IsWindowRole(child->role()))
            found << (child->object() ? child->object()->metaObject()->className() : QString("?"));
        WindowRolesBelow(child, found, depth + 1);
    }
}

// The notices a window's announcer shows, each with what its accessible
// interface says at that moment. (The offscreen platform passes no events
// to a bridge; showing the notice is what makes the bridge send one.)
class NoticeWatcher : public QObject
{
public:
    explicit NoticeWatcher(QWidget* window)
        : point(window->findChild<QWidget*>(QStringLiteral("SpeechPoint")))
    {
        if (point)
            point->installEventFilter(this);
    }
    QStringList notices;
    QWidget* point;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == point && event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(point);
            notices << (iface && iface->role() == QAccessible::Notification ? iface->text(QAccessible::Name)
                                                                            : QStringLiteral("(no notice)"));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class tst_ScreenReaderTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallAccessibleRoles(); }

    void containerRoles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::newRow("plain frame") << "frame" << int(QAccessible::Client);
        QTest::newRow("named frame") << "named frame" << int(QAccessible::Grouping);
        QTest::newRow("line") << "line" << int(QAccessible::Separator);
        QTest::newRow("stack of pages") << "stack" << int(QAccessible::Client);
        QTest::newRow("question frame") << "question frame" << int(QAccessible::Client);
        QTest::newRow("label keeps its own class") << "label" << int(QAccessible::StaticText);
        QTest::newRow("a frame that is a window keeps Qt's role")
            << "window frame" << int(QAccessible::Border);
    }
    void containerRoles()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QWidget window;
        QWidget* widget = nullptr;
        std::unique_ptr<QWidget> own;
        if (kind == "frame" || kind == "named frame" || kind == "line") {
            auto* frame = new QFrame(&window);
            if (kind == "named frame")
                frame->setAccessibleName(QStringLiteral("Варианты ответа"));
            if (kind == "line")
                frame->setFrameShape(QFrame::HLine);
            widget = frame;
        } else if (kind == "stack") {
            widget = new QStackedWidget(&window);
        } else if (kind == "question frame") {
            widget = CreateTestFrame(QStringLiteral("Professional"), &window);
        } else if (kind == "label") {
            widget = new QLabel(QStringLiteral("Тест:"), &window);
        } else {
            own = std::make_unique<QFrame>();
            widget = own.get();
        }
        QVERIFY(widget);
        QCOMPARE(int(RoleOf(widget)), role);
    }

    // Every question frame, built as the testing window builds it: nothing
    // in it reports a window role.
    void noWindowRoleInAnyFrame()
    {
        for (const TTestKind& kind : TestKinds()) {
            QWidget window;
            TTestFrame* frame = CreateTestFrame(kind.Name, &window);
            QVERIFY2(frame, qPrintable(kind.Name));
            QStringList found;
            WindowRolesBelow(QAccessible::queryAccessibleInterface(&window), found);
            QVERIFY2(found.isEmpty(),
                     qPrintable(kind.Name + QStringLiteral(": ") + found.join(QStringLiteral(", "))));
        }
    }

    // A list that offers only its entries gives the entry shown as its text,
    // which a screen reader reads as its value.
    void listGivesItsEntryAsText()
    {
        QWidget window;
        auto* list = new QComboBox(&window);
        list->setAccessibleName(QStringLiteral("Тест"));
        list->addItems({QStringLiteral("ДШ-1а"), QStringLiteral("ДШ-2а")});
        list->setCurrentIndex(1);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), QString("Тест"));
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString("ДШ-2а"));
        QCOMPARE(iface->text(QAccessible::Value), QString("ДШ-2а"));
        list->setCurrentIndex(0);
        QCOMPARE(text->text(0, -1), QString("ДШ-1а"));
        // A list one types into keeps Qt's own class and text.
        auto* editable = new QComboBox(&window);
        editable->setEditable(true);
        QAccessibleInterface* typed = QAccessible::queryAccessibleInterface(editable);
        QCOMPARE(typed->role(), QAccessible::ComboBox);
        QVERIFY(typed->textInterface() != text);
    }

    // An edit's text is one run of no attributes: a screen reader reads the
    // text in the runs it is told of, and the empty runs of Qt 6.4 made it
    // drop the last letter. The text, the caret and the selection are
    // Qt's; a hidden text is not handed out.
    void editTellsItsWholeText()
    {
        QWidget window;
        auto* edit = new QLineEdit(QStringLiteral("Петрова"), &window);
        edit->setAccessibleName(QStringLiteral("Фамилия"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QString("Фамилия"));
        QCOMPARE(iface->text(QAccessible::Value), QString("Петрова"));
        QVERIFY(iface->state().editable && !iface->state().readOnly);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 7);
        for (const int offset : {0, 3, 6, 7}) {
            int start = -1;
            int end = -1;
            QVERIFY(text->attributes(offset, &start, &end).isEmpty());
            QCOMPARE(start, 0);
            QCOMPARE(end, 7);
        }
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end), QString("Петрова"));
        QCOMPARE(text->text(2, 5), QString("тро"));
        text->setSelection(0, 1, 4);
        QCOMPARE(edit->selectedText(), QString("етр"));
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 4);
        text->setCursorPosition(2);
        QCOMPARE(text->cursorPosition(), 2);
        iface->editableTextInterface()->replaceText(0, 1, QStringLiteral("В"));
        QCOMPARE(edit->text(), QString("Ветрова"));
        edit->setReadOnly(true);
        QVERIFY(iface->state().readOnly && !iface->state().editable);
        edit->setEchoMode(QLineEdit::Password);
        QVERIFY(iface->state().passwordEdit);
        QVERIFY(text->text(0, 7).isEmpty());
        QVERIFY(iface->text(QAccessible::Value) != QString("Ветрова"));
    }

    void focusedControlInWords_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("words");
        QTest::newRow("option not chosen") << "radio" << false << "Вариант, не выбрано";
        QTest::newRow("option chosen") << "radio" << true << "Вариант, выбрано";
        QTest::newRow("box not ticked") << "check" << false << "Флажок, не отмечено";
        QTest::newRow("box ticked") << "check" << true << "Флажок, отмечено";
        QTest::newRow("entry of a check list, by its spoken text, ticked")
            << "entry" << true << "2) Ввести формулу, отмечено";
        QTest::newRow("entry not ticked") << "entry" << false << "2) Ввести формулу, не отмечено";
        QTest::newRow("drop-down list: name and entry") << "list" << false << "Должность, Педагог";
        QTest::newRow("tab bar: its current tab") << "tabs" << false << "Самооценка";
    }
    void focusedControlInWords()
    {
        QFETCH(QString, control);
        QFETCH(bool, on);
        QFETCH(QString, words);
        QWidget window;
        QWidget* focused = nullptr;
        if (control == "radio") {
            auto* radio = new QRadioButton(QStringLiteral("Вариант"), &window);
            radio->setChecked(on);
            focused = radio;
        } else if (control == "check") {
            auto* box = new QCheckBox(QStringLiteral("Флажок"), &window);
            box->setChecked(on);
            focused = box;
        } else if (control == "entry") {
            auto* entries = new QListWidget(&window);
            for (int i = 1; i <= 3; ++i) {
                auto* entry = new QListWidgetItem(QString::number(i), entries);
                entry->setCheckState(on && i == 2 ? Qt::Checked : Qt::Unchecked);
                entry->setData(Qt::AccessibleTextRole, QStringLiteral("%1) Ввести формулу").arg(i));
            }
            entries->setCurrentRow(1);
            focused = entries;
        } else if (control == "tabs") {
            auto* bar = new QTabBar(&window);
            bar->setAccessibleName(QStringLiteral("Группы тестов"));
            bar->addTab(QStringLiteral("Знания"));
            bar->addTab(QStringLiteral("Самооценка"));
            bar->setCurrentIndex(1);
            focused = bar;
        } else {
            auto* list = new QComboBox(&window);
            list->setAccessibleName(QStringLiteral("Должность"));
            list->addItems({QStringLiteral("Директор"), QStringLiteral("Педагог")});
            list->setCurrentIndex(1);
            focused = list;
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focused->setFocus();
        QCOMPARE(Announcer::FocusedControlText(), words);
    }

    // A tab bar is named by its own name, not its current tab's; its tabs
    // are its children, by their own names, the current one selected, and
    // focused only while the bar has the focus.
    void tabBarNamedByItsOwnName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heard");
        QTest::newRow("named bar") << "Группы тестов"
                                   << "Группы тестов";
        QTest::newRow("bar without a name: its current tab") << ""
                                                             << "Самооценка";
    }
    void tabBarNamedByItsOwnName()
    {
        QFETCH(QString, name);
        QFETCH(QString, heard);
        QWidget window;
        auto* bar = new QTabBar(&window);
        bar->setAccessibleName(name);
        bar->addTab(QStringLiteral("&Знания && умения"));
        bar->addTab(QStringLiteral("Самооценка"));
        auto* other = new QPushButton(QStringLiteral("Далее"), &window);
        other->move(0, 60);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::TabFocusReason);
        bar->setCurrentIndex(1);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(iface->role(), QAccessible::PageTabList);
        QCOMPARE(iface->text(QAccessible::Name), heard);
        QVERIFY(iface->childCount() >= 2);
        const QStringList tabNames{"Знания & умения", "Самооценка"};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* tab = iface->child(i);
            QVERIFY(tab);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), tabNames.at(i));
            QCOMPARE(tab->state().selected, i == 1);
            QVERIFY(!tab->state().focused);
            QCOMPARE(tab->parent(), iface);
            QCOMPARE(iface->indexOfChild(tab), i);
            QCOMPARE(iface->child(i), tab); // one interface per tab
            QVERIFY(tab->rect().intersects(QRect(bar->mapToGlobal(QPoint()), bar->size())));
            QCOMPARE(iface->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        }
        // The scroll buttons come after the tabs, found where they are.
        for (int i = 2; i < iface->childCount(); ++i)
            QCOMPARE(iface->indexOfChild(iface->child(i)), i);
        QVERIFY(!iface->focusChild());

        bar->setFocus(Qt::TabFocusReason);
        QCOMPARE(iface->focusChild(), iface->child(1));
        QVERIFY(iface->child(1)->state().focused);
        QVERIFY(!iface->child(0)->state().focused);
        // A tab's press action makes it the current one.
        QAccessibleActionInterface* press = iface->child(0)->actionInterface();
        QVERIFY(press);
        QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bar->currentIndex(), 0);
        QVERIFY(iface->child(0)->state().selected && iface->child(0)->state().focused);
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!iface->child(0)->state().focused);
        QVERIFY(!iface->focusChild());
        // A tab taken away leaves no live child behind.
        QAccessibleInterface* last = iface->child(1);
        bar->removeTab(1);
        QVERIFY(!last->isValid());
        QCOMPARE(iface->indexOfChild(last), -1);
    }

    // The notice: the text, then the focused control; the latest text
    // wins, a bare re-reading keeps it; nothing for a hidden window.
    void noticeSaysTheTextThenTheControl()
    {
        QWidget window;
        auto* option = new QRadioButton(QStringLiteral("Устав ООН"), &window);
        Announcer speech(&window);
        NoticeWatcher watch(&window);
        QVERIFY(watch.point);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        option->setFocus();
        QVERIFY(watch.notices.isEmpty()); // not with its window
        QVERIFY(!watch.point->isVisible());

        speech.Say(QStringLiteral("Задание 1 из 2. Вопрос?"));
        QVERIFY(watch.notices.isEmpty()); // a moment later, not at once
        speech.Say(QStringLiteral("Задание 2 из 2. Второй вопрос?"));
        speech.Say(QString());
        speech.Flush();
        QCOMPARE(watch.notices, QStringList{"Задание 2 из 2. Второй вопрос? Устав ООН, не выбрано"});
        QVERIFY(!watch.point->isVisible());

        watch.notices.clear();
        option->setChecked(true);
        speech.Say(QString());
        speech.Flush();
        QCOMPARE(watch.notices, QStringList{"Устав ООН, выбрано"});

        // The same text twice is said twice: the notice appears anew.
        watch.notices.clear();
        speech.Say(QStringLiteral("Отвечено всего: 1 из 2."));
        speech.Flush();
        speech.Say(QStringLiteral("Отвечено всего: 1 из 2."));
        speech.Flush();
        QCOMPARE(watch.notices.size(), 2);

        // Nothing is said for a window that has gone.
        watch.notices.clear();
        speech.Say(QStringLiteral("Задание 1 из 2."));
        window.hide();
        speech.Flush();
        QVERIFY(watch.notices.isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(watch.notices.isEmpty());
    }

    // A lamp's long hint is read the first time the lamp is reached, then
    // no more until it is given again or its window is shown anew.
    void longDescriptionIsReadOnce()
    {
        QWidget window;
        auto* lamp = new QLabel(&window);
        lamp->setFocusPolicy(Qt::TabFocus);
        auto* other = new QPushButton(QStringLiteral("Далее"), &window);
        lamp->setAccessibleDescription(QStringLiteral("Длинная подсказка"));
        ReadDescriptionOnce(lamp);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto description = [lamp] {
            return QAccessible::queryAccessibleInterface(lamp)->text(QAccessible::Description);
        };
        lamp->setFocus(Qt::TabFocusReason);
        QCOMPARE(description(), QString("Длинная подсказка"));
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(description().isEmpty());
        lamp->setFocus(Qt::TabFocusReason);
        QVERIFY(description().isEmpty());
        // Given anew (the next tab's hint): read again.
        lamp->setAccessibleDescription(QStringLiteral("Другая подсказка"));
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(description().isEmpty());
        window.hide();
        window.show();
        QCOMPARE(description(), QString("Другая подсказка"));
    }
};

PROGRAM_TEST_MAIN(tst_ScreenReaderTree)
#include "tst_screenreadertree.moc"

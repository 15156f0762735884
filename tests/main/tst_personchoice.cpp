/*
 * Opens the person-choice dialog, works it with simulated clicks and keys, and checks which person
 * reaches a fake main window and when that window hides or returns. Qt Test runs init before a
 * test function or data row, so it starts with a new form and an emptied fake. Ownership of the
 * persons moves into the form with ChoosePerson and, on a choice, on to the fake's ShowPerson. The
 * tests therefore note raw addresses before the move and compare them afterwards, which proves
 * identity and not just equal names.
 */
#include "PersonChoice.h"
#include "ProgramTest.h"
#include "Sanitizer.h"
#include "WindowLook.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The main window as the dialog sees it, with a testing that may be under way.
class FakeMainWindow : public IPersonChoiceHost
{
public:
    void ShowPerson(std::unique_ptr<TPerson> person) override
    {
        // The address must be taken before the move, which leaves person null. A later call
        // destroys the earlier person, so older entries here are fit for comparing, not for
        // dereferencing.
        handed.push_back(person.get());
        current = std::move(person);
    }
    void ShowMainWindow() override
    {
        visible = true;
        // Counts the returns, because visible alone would look the same after one call or several.
        ++showings;
    }
    void HideMainWindow() override { visible = false; }

    std::unique_ptr<TPerson> current;
    std::vector<TPerson*> handed;
    // Starts true, so finding it false after an opening proves that the dialog called
    // HideMainWindow.
    bool visible = true;
    int showings = 0;
};

// The code stays empty unless given; the test of identical lines uses it to tell two otherwise
// equal persons apart.
std::unique_ptr<TPerson> makePerson(const QString& organization, const QString& lastName,
                                    const QString& firstName, const QString& patronymic,
                                    const QString& code = QString())
{
    auto person = std::make_unique<TPerson>(QStringLiteral("SchoolTeacher"));
    person->Organization = organization;
    person->LastName = lastName;
    person->FirstName = firstName;
    person->Patronymic = patronymic;
    person->OrganizationCode = code;
    return person;
}

// Persons together with their addresses. Moving the vector hands over the pointers, not the
// objects, so addresses stay usable as long as the new owner keeps the persons alive.
struct Opened
{
    std::vector<std::unique_ptr<TPerson>> persons;
    std::vector<TPerson*> addresses;
};

// Two of the persons are edge cases: one organization has a double space inside, another is empty.
// Rows follow this order, so addresses[1] belongs to row 1, Петрова.
Opened threePersons()
{
    Opened opened;
    opened.persons.push_back(makePerson("МОУ СОШ № 5", "Иванов", "Иван", "Иванович"));
    opened.persons.push_back(makePerson("Лицей  2", "Петрова", "Анна", "Сергеевна"));
    opened.persons.push_back(makePerson("", "Сидоров", "Пётр", "Ильич"));
    for (const auto& person : opened.persons)
        opened.addresses.push_back(person.get());
    return opened;
}

QStringList lines(const QListWidget& list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result << list.item(row)->text();
    return result;
}

} // namespace

class PersonChoiceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TPersonChoiceForm> form;
    FakeMainWindow mainWindow;
    // The list and the buttons belong to the form. These pointers dangle once cleanup has run,
    // until init looks them up again.
    QListWidget* list = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Clicks the middle of a row, which must exist, since item() gives null for a row out of
    // range.
    void clickLine(int row)
    {
        QListWidgetItem* item = list->item(row);
        // Scrolling comes first: the rectangle of a row out of view lies outside the viewport, and
        // a click there would miss it. It is in viewport coordinates, which is why the click goes
        // to the viewport and not to the list.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

private slots:
    void initTestCase()
    {
        QPixmap picture(32, 32);
        picture.fill(Qt::darkBlue);
        // A real icon gives the later comparison of cache keys its meaning: two null icons share
        // the key 0 and would compare equal.
        SetAppIcon(QIcon(picture));
    }

    void init()
    {
        // Also destroys the person left from the preceding test and sets showings back to 0.
        mainWindow = FakeMainWindow();
        form = std::make_unique<TPersonChoiceForm>();
        form->AttachMainWindow(&mainWindow);
        // Found by object name, so renaming a control in the form makes the check below fail, and
        // Qt Test then skips the test function instead of running it with null pointers.
        list = form->findChild<QListWidget*>("PersonList");
        selectButton = form->findChild<QPushButton*>("SelectButton");
        cancelButton = form->findChild<QPushButton*>("CancelButton");
        QVERIFY(list && selectButton && cancelButton && form->findChild<QLabel*>("Label1"));
    }

    // The form goes before the fake it points to. Left to the destructor, the order would be the
    // reverse, as form is declared first and so destroyed last.
    void cleanup() { form.reset(); }

    void looksLikeTheDialogOfTheProgram()
    {
        QVERIFY(!form->isVisible());
        // A member of a temporary is itself an rvalue, so the vector of unique_ptr moves into the
        // call without std::move.
        form->ChoosePerson(threePersons().persons);
        QCOMPARE(form->windowTitle(), QString("Выбор аттестуемого"));
        // Equal minimum and maximum mean that the user can't resize the dialog.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->font().family(), QString("Tahoma"));
        QCOMPARE(form->font().pixelSize(), 13);
        QCOMPARE(form->windowIcon().cacheKey(), AppIcon().cacheKey());
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!form->isModal());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->visualItemRect(list->item(1)).height(), 16);
        QCOMPARE(selectButton->text(), QString("Выбрать"));
        QCOMPARE(cancelButton->text(), QString("Отмена"));
        // The whole explanation is readable, not cut off at the label's edge.
        const QLabel* label = form->findChild<QLabel*>("Label1");
        QCOMPARE(label->text(), QString("Выбранный файл содержит данные нескольких аттестуемых. Укажите с "
                                        "ответами какого аттестуемого Вы будете работать."));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(form->metaObject()->className(), "TPersonChoiceForm");
    }

    // Run on several screens (tests/main/CMakeLists.txt): the designed size
    // wherever the screen holds it, else the screen's, with every control
    // reachable; no text cut off.
    void fitsTheScreen()
    {
        form->ChoosePerson(threePersons().persons);
        // The frame's geometry is dependable only once the window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRect available = form->screen()->availableGeometry();
        qInfo("available %dx%d at scale %.2f", available.width(), available.height(),
              form->devicePixelRatioF());
        // A fractional scale may round the window up by one logical pixel.
        QVERIFY(available.adjusted(0, 0, 1, 1).contains(form->frameGeometry()));
        // Both dimensions must suffice: 800 by 600 fails on the width, 1024 by 700 holds.
        const bool holds = available.width() >= 944 && available.height() >= 276;
        if (holds)
            QCOMPARE(form->size(), QSize(944, 276));
        auto* area = form->findChild<QScrollArea*>("ChoiceScrollArea");
        QCOMPARE(area->geometry(), form->rect());
        // The content scrolls from one end to the other.
        const QSize overflow = (QSize(944, 276) - area->viewport()->size()).expandedTo(QSize(0, 0));
        // A scroll bar's maximum is the content's size less the viewport's, never below 0. A
        // viewport of 800 by 260 leaves 144 to scroll across and 16 down.
        QCOMPARE(area->horizontalScrollBar()->maximum(), overflow.width());
        QCOMPARE(area->verticalScrollBar()->maximum(), overflow.height());
        for (QWidget* control : QList<QWidget*>{list, selectButton, cancelButton}) {
            const QRect inPanel(control->mapTo(area->widget(), QPoint()), control->size());
            // Both arguments pairs are in the content's coordinates: a centre and the margins
            // around it. The added 1 makes up for integer halving, so a width of 75 asks for 38 on
            // either side.
            area->ensureVisible(inPanel.center().x(), inPanel.center().y(), inPanel.width() / 2 + 1,
                                inPanel.height() / 2 + 1);
            // Mapped anew, since the scrolling has just moved the control within the viewport.
            const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
            const QRect viewport = area->viewport()->rect();
            // A control wider than the screen comes into view as far as it can.
            const bool whole = shown.width() <= viewport.width() && shown.height() <= viewport.height();
            // For a control that can't fit, the visible part must equal its size capped at the
            // viewport's: 900 wide in a viewport of 800 has to show 800.
            QVERIFY2(whole ? viewport.contains(shown)
                           : viewport.intersected(shown).size() == shown.size().boundedTo(viewport.size()),
                     qPrintable(control->objectName()));
        }
        if (!holds)
            return;
        const QLabel* label = form->findChild<QLabel*>("Label1");
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        for (const QPushButton* button : {selectButton, cancelButton})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width());
    }

    void everyControlSpeaksItsName()
    {
        form->ChoosePerson(threePersons().persons);
        const QList<QPair<QWidget*, QString>> named = {
            {list, "Аттестуемые"}, {selectButton, "Выбрать"}, {cancelButton, "Отмена"}};
        for (const auto& [widget, name] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
        // The explanation is the dialog's own label, read with the dialog;
        // as the list's description too it was read twice.
        QVERIFY(form->findChild<QLabel*>("Label1")->isVisibleTo(form.get()));
        QVERIFY(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description).isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
                 QString("Выбор аттестуемого"));
        // The lines are read as they are shown.
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list);
        // A lower bound is enough, as the accessible list may have children besides the three
        // lines; the search below finds the wanted one among them.
        QVERIFY(lines->childCount() >= 3);
        QStringList spoken;
        for (int i = 0; i < lines->childCount(); ++i)
            spoken << lines->child(i)->text(QAccessible::Name);
        QVERIFY2(spoken.contains("Лицей  2 Петрова Анна Сергеевна"), qPrintable(spoken.join('|')));
        // Goes through whatever Tab can reach, so a control added later without a spoken name
        // fails here. The bare object name doesn't count as one.
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus))
                continue;
            const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && name != widget->objectName(), qPrintable(widget->objectName()));
        }
    }

    void choosingTheSecondOfThreeHandsItOver()
    {
        Opened opened = threePersons();
        form->ChoosePerson(std::move(opened.persons));
        QVERIFY(form->isVisible());
        QVERIFY(!mainWindow.visible);
        // Organization, last name, first name and patronymic are joined by single spaces and not
        // tidied: the double space survives, and an empty organization leaves a leading space.
        QCOMPARE(lines(*list), QStringList({"МОУ СОШ № 5 Иванов Иван Иванович",
                                            "Лицей  2 Петрова Анна Сергеевна", " Сидоров Пётр Ильич"}));
        QCOMPARE(form->Candidates.size(), std::size_t(3));

        clickLine(1);
        QVERIFY(selectButton->isEnabled());
        QTest::mouseClick(selectButton, Qt::LeftButton);

        // Comparing the whole vector checks the person and also that there was exactly one
        // handover.
        QCOMPARE(mainWindow.handed, std::vector<TPerson*>({opened.addresses[1]}));
        QCOMPARE(mainWindow.current->LastName, QString("Петрова"));
        QVERIFY(!form->isVisible());
        QVERIFY(mainWindow.visible);
        QCOMPARE(mainWindow.showings, 1);
        QVERIFY(form->Candidates.empty());
    }

    void identicalLinesAreChosenByPosition_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }

    // A lookup by text would find the first person for both rows of data; the row "second" tells
    // that apart from a lookup by position.
    void identicalLinesAreChosenByPosition()
    {
        QFETCH(int, row);
        std::vector<std::unique_ptr<TPerson>> persons;
        persons.push_back(makePerson("Гимназия", "Орлова", "Мария", "Павловна", "первая"));
        persons.push_back(makePerson("Гимназия", "Орлова", "Мария", "Павловна", "вторая"));
        // Noted while the vector still owns the persons; after the move below, it can't be indexed
        // any more.
        TPerson* expected = persons[static_cast<std::size_t>(row)].get();
        form->ChoosePerson(std::move(persons));
        QCOMPARE(list->item(0)->text(), list->item(1)->text());

        clickLine(row);
        QTest::mouseClick(selectButton, Qt::LeftButton);
        QCOMPARE(mainWindow.handed, std::vector<TPerson*>({expected}));
        QCOMPARE(mainWindow.current->OrganizationCode, row == 0 ? QString("первая") : QString("вторая"));
    }

    void selectIsEnabledOnlyAfterASelection_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }

    void selectIsEnabledOnlyAfterASelection()
    {
        QFETCH(bool, byKeys);
        // The second round follows a selection and a cancel, so it shows that neither the
        // selection nor the enabled button carries over to the next opening.
        for (int opening = 1; opening <= 2; ++opening) {
            form->ChoosePerson(threePersons().persons);
            QVERIFY2(!selectButton->isEnabled(), qPrintable(QString("opening %1").arg(opening)));
            QVERIFY(list->selectedItems().isEmpty());
            // Pressing the disabled button hands nothing over.
            QTest::mouseClick(selectButton, Qt::LeftButton);
            QVERIFY(mainWindow.handed.empty());
            QVERIFY(form->isVisible());

            if (byKeys) {
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Down);
            } else {
                clickLine(2);
            }
            QVERIFY(selectButton->isEnabled());
            QVERIFY(!list->selectedItems().isEmpty());
            QTest::mouseClick(cancelButton, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        }

        form->ChoosePerson(threePersons().persons);
        // Both branches must end on the last line, row 2. The click with Ctrl below toggles that
        // row and would select it, not clear it, if another were selected.
        if (byKeys) {
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_End);
        } else {
            clickLine(2);
        }
        // Deselecting again keeps the button enabled, and pressing it then
        // has no line to take.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(2)).center());
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(selectButton->isEnabled());
        QTest::mouseClick(selectButton, Qt::LeftButton);
        QVERIFY(mainWindow.handed.empty());
        QVERIFY(form->isVisible());

        // The press without a line left the dialog usable, and the count of 1 shows that it handed
        // nothing over belatedly.
        clickLine(2);
        QTest::mouseClick(selectButton, Qt::LeftButton);
        QCOMPARE(mainWindow.handed.size(), std::size_t(1));
        QCOMPARE(mainWindow.current->LastName, QString("Сидоров"));
    }

    void enterChoosesOnlyOnceALineIsPicked()
    {
        Opened opened = threePersons();
        form->ChoosePerson(std::move(opened.persons));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(form->isVisible());
        QVERIFY(mainWindow.handed.empty());
        QVERIFY(!mainWindow.visible);

        // The first Down selects row 0 and the second row 1, hence addresses[1] below.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(mainWindow.handed.size(), std::size_t(1));
        QCOMPARE(mainWindow.handed.front(), opened.addresses[1]);
    }

    // A keyboard user starts with Down: it must reach the first person, not
    // skip her, however the list came by its focus. A list that gets the
    // focus with no current line makes its first line current unselected,
    // and Down then went to the second.
    void theFirstDownReachesTheFirstPerson_data()
    {
        QTest::addColumn<int>("focusReason");
        QTest::newRow("the dialog's activation") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
    }

    void theFirstDownReachesTheFirstPerson()
    {
        QFETCH(int, focusReason);
        Opened opened = threePersons();
        form->ChoosePerson(std::move(opened.persons));
        // A widget reports focus only in the active window, so the hasFocus check needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Focus is moved away first, because setFocus on a list that already has it would send no
        // new focus event with the reason under test.
        cancelButton->setFocus();
        list->setFocus(static_cast<Qt::FocusReason>(focusReason));
        QVERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(!selectButton->isEnabled());

        QTest::keyClick(list, Qt::Key_Down);
        // Current and selected are separate states in Qt. A row that is current but unselected is
        // the very case to rule out, so both are checked.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>({list->item(0)}));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(mainWindow.handed, std::vector<TPerson*>({opened.addresses[0]}));
    }

    void leavingWithoutChoiceKeepsTheTesting_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Отмена") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape") << "escape";
    }

    void leavingWithoutChoiceKeepsTheTesting()
    {
        QFETCH(QString, way);
        // Set directly and not through ShowPerson, so handed stays empty and any entry in it later
        // comes from the dialog.
        mainWindow.current = makePerson("Школа 1", "Кузнецов", "Олег", "Петрович");
        TPerson* underWay = mainWindow.current.get();

        form->ChoosePerson(threePersons().persons);
        // With a line selected, leaving has to ignore a choice that was ready to be taken, not
        // merely find none.
        clickLine(0);
        if (way == "cancel")
            QTest::mouseClick(cancelButton, Qt::LeftButton);
        else if (way == "close")
            QVERIFY(form->close());
        else
            QTest::keyClick(list, Qt::Key_Escape);

        QVERIFY(mainWindow.handed.empty());
        QCOMPARE(mainWindow.current.get(), underWay);
        QCOMPARE(mainWindow.current->LastName, QString("Кузнецов"));
        QVERIFY(!form->isVisible());
        QVERIFY(mainWindow.visible);
        // Exactly one return, whichever way the dialog was left; a path that both hides and closes
        // it could otherwise report twice unnoticed.
        QCOMPARE(mainWindow.showings, 1);
        QVERIFY(form->Candidates.empty());
    }

    void tenThousandPersonsOpenFast()
    {
        std::vector<std::unique_ptr<TPerson>> persons;
        persons.reserve(10000);
        for (int i = 0; i < 10000; ++i)
            persons.push_back(makePerson(QString("Школа № %1").arg(i), "Фамилия", "Имя", "Отчество"));
        TPerson* last = persons.back().get();

        // Started after the persons are built, so only the opening and the painting count towards
        // the limit.
        QElapsedTimer clock;
        clock.start();
        form->ChoosePerson(std::move(persons));
        // Painting the open dialog is part of opening it.
        const QPixmap shown = form->grab();
        const qint64 elapsed = clock.elapsed();
        qInfo("10000 persons opened and painted in %lld ms", elapsed);
        QVERIFY(!shown.isNull());
        QVERIFY2(elapsed < TimeBound(500), qPrintable(QString("took %1 ms").arg(elapsed)));

        QCOMPARE(list->count(), 10000);
        QCOMPARE(list->item(9999)->text(), QString("Школа № 9999 Фамилия Имя Отчество"));
        // The time for choosing is only logged, with no limit; the check that follows is on the
        // person handed over.
        clock.restart();
        clickLine(9999);
        QTest::mouseClick(selectButton, Qt::LeftButton);
        qInfo("choosing the last one took %lld ms", clock.elapsed());
        QCOMPARE(mainWindow.handed, std::vector<TPerson*>({last}));
    }
};

PROGRAM_TEST_MAIN(PersonChoiceTest)
#include "tst_personchoice.moc"

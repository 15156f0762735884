/*
 * Drives the program's windows from the splash to the main window with key and mouse events, while
 * scripted answers stand in for the user at the message dialogs. The banks and the catalogue are
 * loaded once; each case then starts with new windows, a new dialog script and no auto-save file.
 * A case about an interrupted testing must write the file and queue its answer before it calls
 * handOver(), because the question is asked and answered within that call.
 */
#include "AboutUnit.h"
#include "AnswerStorage.h"
#include "Catalogue.h"
#include "Commons.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "Startup.h"
#include "TestUnit.h"
#include "TopLevelWindows.h"
#include "UserInput.h"
#include "WindowLook.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Compared whole with the text of the dialog, so a change of a single character in the program's
// question fails the resume case.
const QString ResumeQuestion =
    QStringLiteral("Обнаружены несохраненные ответы. Продолжить предыдущее тестирование?");
// Has to be the name of a position in the catalogue, since the saved persons carry it and the main
// window takes them up again by it.
const QString Position = QStringLiteral("Педагог дополнительного образования");

QString autoSavePath()
{
    // Where the program keeps it on this machine (tests/reliability checks
    // the choice of folder).
    return AnswerStorage::AutoSaveFilePath();
}

// One person as the auto-save file holds it, with a single answer given. The template has %2
// before %1, so the arguments go by number and not by place: "Смирнова", "Ольга" puts Ольга into
// <first> and Смирнова into <last>. The four-argument arg() replaces all the places in one pass,
// so a percent sign within a name would not be taken for another place.
QString personElement(const QString& last, const QString& first, const QString& patronymic)
{
    return QStringLiteral(
               "\t<person>\r\n\t\t<name>\r\n\t\t\t<first>%2</first>\r\n\t\t\t<last>%1</last>\r\n"
               "\t\t\t<patronymic>%3</patronymic>\r\n\t\t</name>\r\n\t\t<position>%4</position>\r\n"
               "\t\t<organization code=\"17\">Гимназия2</organization>\r\n"
               "\t\t<category>Первая</category>\r\n\t\t<artifacts>\r\n"
               "\t\t\t<artifact code=\"Psychology 1\">\r\n\t\t\t\t<answer number=\"2\">+</answer>\r\n"
               "\t\t\t</artifact>\r\n\t\t</artifacts>\r\n\t</person>\r\n")
        .arg(last, first, patronymic, Position);
}

// Each element already ends with its own line break, so they are joined with nothing between them.
// The file is closed as the function returns, which puts the whole text on disk before the case
// goes on to handOver().
void writeAutoSave(const QStringList& persons)
{
    QFile file(autoSavePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("<persons>\r\n" + persons.join(QString()) + "</persons>\r\n").toUtf8());
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TProgramWindows> windows;
    std::unique_ptr<ScriptedDialogs> dialogs;
    // The windows on screen when the latest dialog appeared. It is also empty when no dialog came
    // at all, so a case must check the dialog's text as well.
    QStringList visibleWhileAsked;

    // The warning puts the missing object name in the log, which a null pointer alone would not
    // tell.
    template <typename T> T* find(QWidget& window, const char* name)
    {
        T* widget = window.findChild<T*>(name);
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }

    // Shift carries no text, so nothing could be typed by it. The hand-over is complete when this
    // returns: the cases look at the windows right after it, without waiting.
    void handOver() { QTest::keyClick(&windows->AboutForm(), Qt::Key_Shift); }

private slots:
    void initTestCase()
    {
        // LoadItemBanks() returns the error text, so empty means success. The catalogue is built
        // from the loaded banks, and the main window fills its position list from the catalogue;
        // hence banks, catalogue, windows, in this order.
        QVERIFY2(LoadItemBanks().isEmpty(), "the item banks of the program load");
        BuildCatalogue(ItemBanks());
    }

    void cleanupTestCase() { ClearPositions(); }

    void init()
    {
        // A run that was broken off may have left its file, and the resume question would then
        // come up in cases that expect none.
        QFile::remove(autoSavePath());
        // The script is in place before the windows are made, so it covers a dialog shown at any
        // point of their life.
        dialogs = std::make_unique<ScriptedDialogs>();
        visibleWhileAsked.clear();
        dialogs->whileShown = [this](const ScriptedDialogs::Shown&) { visibleWhileAsked = VisibleWindows(); };
        windows = std::make_unique<TProgramWindows>();
        windows->AboutForm().ShowSplash();
    }

    void cleanup()
    {
        // The windows go while the script can still answer for them, and the file goes last, so
        // that nothing they might write on their way out reaches the next case.
        windows.reset();
        dialogs.reset();
        QFile::remove(autoSavePath());
    }

    void onlyTheSplashIsShownAtStart()
    {
        QCOMPARE(VisibleWindows(), QStringList({"AboutForm"}));
        // The position list was filled from the complete registry.
        auto* positions = find<QComboBox>(windows->MainForm(), "PositionComboBox");
        QVERIFY(positions);
        QCOMPARE(positions->count(), 6);
    }

    void theSplashComesFirstAndMakesTheIcon()
    {
        // The windows made by init() would be counted among the existing ones, and their icon
        // would hide a splash that makes none; both are cleared first.
        windows.reset();
        SetAppIcon(QIcon());
        QStringList existing;
        bool iconMade = false;
        // The callback runs between the making of the splash and that of the other windows, so the
        // list taken in it shows what existed at that moment.
        windows = std::make_unique<TProgramWindows>([&](TAboutForm&) {
            for (QWidget* widget : QApplication::topLevelWidgets())
                existing << widget->objectName();
            iconMade = !AppIcon().isNull();
        });
        QCOMPARE(existing, QStringList({"AboutForm"}));
        QVERIFY(iconMade);
        // Each window exists once, all hidden until the splash is shown.
        QStringList created;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Top-level widgets without a name, such as helper popups, are not windows of the
            // program and are passed over.
            if (!widget->objectName().isEmpty())
                created << widget->objectName();
        }
        // Qt gives the top-level widgets in no fixed order.
        created.sort();
        QCOMPARE(created, QStringList({"AboutForm", "MainForm", "PersonChoiceForm", "TestForm"}));
        QVERIFY(VisibleWindows().isEmpty());
    }

    void withoutAutoSaveTheMainWindowComesAtOnce()
    {
        handOver();
        QVERIFY(dialogs->shown().isEmpty());
        QVERIFY(!windows->AboutForm().isVisible());
        QVERIFY(windows->MainForm().isVisible());
        QCOMPARE(find<QPushButton>(windows->MainForm(), "StartButton")->text(),
                 QString("Начать тестирование"));
    }

    // A key held on the splash a little longer than the repeat delay goes
    // on repeating into the window that has the focus next: Space into
    // «Фамилия», with the letter-check message. The key that hands over
    // never reaches a field, and the next key does.
    void theKeyThatHandsOverReachesNoField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // Whether the repeats come marked as such; a program busy with the
        // hand-over may see a repeat's release and press apart and take
        // them for a real release and a new press.
        QTest::addColumn<bool>("marked");
        QTest::newRow("Space") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("Space, repeats taken for new presses") << int(Qt::Key_Space) << " " << false;
        QTest::newRow("a letter") << int(Qt::Key_Z) << "я" << true;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << true;
    }
    void theKeyThatHandsOverReachesNoField()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, marked);
        // Events are built by hand because the repeat mark has to be chosen. They go straight to
        // the given widget, whether or not it has the focus.
        const auto send = [](QWidget* to, QEvent::Type type, int code, const QString& typed, bool repeat) {
            QKeyEvent event(type, code, Qt::NoModifier, typed, repeat);
            QApplication::sendEvent(to, &event);
        };
        // Only the press goes to the splash, and the main window must be there before any release:
        // this is how the key comes to be still held when the focus moves.
        send(&windows->AboutForm(), QEvent::KeyPress, key, text, false);
        QVERIFY(windows->MainForm().isVisible());
        auto* last = find<QLineEdit>(windows->MainForm(), "LastNameEdit");
        // A platform that does not activate the window leaves no focus widget at all, which is
        // accepted too.
        QVERIFY(last->hasFocus() || QApplication::focusWidget() == nullptr);
        // The system's repeats while the key is held, then its release, all
        // at the field that now has the focus.
        for (int i = 0; i < 3; ++i) {
            send(last, QEvent::KeyRelease, key, text, marked);
            send(last, QEvent::ShortcutOverride, key, text, marked);
            send(last, QEvent::KeyPress, key, text, marked);
        }
        // The true end of the hold, never marked as a repeat. In the unmarked row the earlier
        // releases look just like it, yet the presses after them must still type nothing.
        send(last, QEvent::KeyRelease, key, text, false);
        QCOMPARE(last->text(), QString());
        QVERIFY(dialogs->shown().isEmpty());

        TypeKeys(last, "Ян");
        QCOMPARE(last->text(), QString("Ян"));
    }

    void resumeIsOfferedWhileNoWindowIsVisible_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Yes") << "yes";
        QTest::newRow("No") << "no";
        // Escape, Alt+F4 or the close box: the testing stays for the next
        // start, and the main window opens empty.
        QTest::newRow("closed") << "closed";
    }

    void resumeIsOfferedWhileNoWindowIsVisible()
    {
        QFETCH(QString, answer);
        const bool accept = answer == "yes";
        writeAutoSave({personElement("Смирнова", "Ольга", "Игоревна")});
        if (accept)
            dialogs->answerYes();
        else if (answer == "no")
            dialogs->answerNo();
        else
            dialogs->answerCancel();

        handOver();
        QCOMPARE(dialogs->texts(), QStringList({ResumeQuestion}));
        QVERIFY(dialogs->shown().front().informative.startsWith("Аттестуемый: Смирнова Ольга Игоревна\r"));
        // An empty list proves something only because the text compared above shows that the
        // question did come.
        QVERIFY2(visibleWhileAsked.isEmpty(), qPrintable(visibleWhileAsked.join(", ")));
        QVERIFY(!windows->AboutForm().isVisible());
        QVERIFY(windows->MainForm().isVisible());
        // Taken, the testing keeps its file until the next auto-save; so
        // does a question closed without an answer.
        QCOMPARE(QFile::exists(autoSavePath()), answer != "no");

        TMainForm& mainForm = windows->MainForm();
        // For the main window a closed question counts as a No: empty fields and no current
        // person. The two differ only in whether the file is kept.
        QCOMPARE(find<QLineEdit>(mainForm, "LastNameEdit")->text(), accept ? QString("Смирнова") : QString());
        QCOMPARE(find<QPushButton>(mainForm, "StartButton")->text(),
                 accept ? QString("Продолжить тестирование") : QString("Начать тестирование"));
        QCOMPARE(mainForm.CurrentPerson() != nullptr, accept);
    }

    void severalPersonsInTheAutoSaveFileAreChosenFirst()
    {
        writeAutoSave(
            {personElement("Смирнова", "Ольга", "Игоревна"), personElement("Белов", "Антон", "Юрьевич")});
        // Answers only the resume question. The choice of a person is no scripted dialog but a
        // window of the program, left open when handOver() returns, and the case clicks in it
        // itself.
        dialogs->answerYes();
        handOver();

        // The dialog is the only window while it is open.
        TPersonChoiceForm& choice = windows->PersonChoiceForm();
        QCOMPARE(VisibleWindows(), QStringList({"PersonChoiceForm"}));
        auto* list = find<QListWidget>(choice, "PersonList");
        QCOMPARE(list->count(), 2);
        // Row 1 is the second person of the file. As Белов would come first by alphabet, finding
        // him here also shows that the list keeps the order of the file. The item's rectangle is
        // in viewport coordinates, so the click goes to the viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(find<QPushButton>(choice, "SelectButton"), Qt::LeftButton);

        QVERIFY(!choice.isVisible());
        QVERIFY(windows->MainForm().isVisible());
        QCOMPARE(find<QLineEdit>(windows->MainForm(), "LastNameEdit")->text(), QString("Белов"));
        QVERIFY(QFile::exists(autoSavePath()));
    }

    void everyWindowCarriesTheApplicationIcon()
    {
        // Equal cache keys mean the very same icon shared by the windows, not merely one that
        // looks alike.
        const qint64 icon = AppIcon().cacheKey();
        QVERIFY(!AppIcon().isNull());
        QCOMPARE(QApplication::windowIcon().cacheKey(), icon);
        QCOMPARE(windows->AboutForm().windowIcon().cacheKey(), icon);

        handOver();
        TMainForm& mainForm = windows->MainForm();
        QCOMPARE(mainForm.windowIcon().cacheKey(), icon);

        TypeKeys(find<QLineEdit>(mainForm, "LastNameEdit"), "Ершов");
        TypeKeys(find<QLineEdit>(mainForm, "FirstNameEdit"), "Глеб");
        TypeKeys(find<QLineEdit>(mainForm, "PatronymicEdit"), "Ильич");
        TypeKeys(find<QLineEdit>(mainForm, "OrganizationEdit"), "Школа 3");
        QTest::mouseClick(find<QPushButton>(mainForm, "StartButton"), Qt::LeftButton);
        // No message means that the form accepted the fields, so the testing has really begun.
        QVERIFY(dialogs->shown().isEmpty());
        QVERIFY(windows->TestForm().isVisible());
        QCOMPARE(windows->TestForm().windowIcon().cacheKey(), icon);

        std::vector<std::unique_ptr<TPerson>> persons;
        persons.push_back(std::make_unique<TPerson>(Position));
        persons.push_back(std::make_unique<TPerson>(Position));
        // The window takes over the persons, and the vector must not be used after the move.
        windows->PersonChoiceForm().ChoosePerson(std::move(persons));
        QCOMPARE(windows->PersonChoiceForm().windowIcon().cacheKey(), icon);
    }
};

PROGRAM_TEST_MAIN(StartupTest)
#include "tst_startup.moc"

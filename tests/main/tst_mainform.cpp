/*
 * Drives the main window as a user does, with keys, clicks and events sent to its controls, and
 * compares the boxes it shows, its current person and the files it leaves on disk. ScriptedDialogs
 * answers the boxes, and in most tests FakeTestingWindow and FakePersonChoice record what is asked
 * of the other windows. Window ties these to one form. A test queues its answers before the click
 * that brings up the boxes, because the boxes are answered while that click is being handled. Two
 * positions are registered once for the whole run, while the desktop folder, the auto-save and the
 * zoom are put back before each test.
 */
#include "AnswerFile.h"
#include "AnswerStorage.h"
#include "MainFormDoubles.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "TestBaseFrame.h"
#include "UserInput.h"
#include "WindowLook.h"
#include "Zoom.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>

#include <memory>

#include <sys/stat.h>

namespace {

// The boxes' texts letter for letter. The tests compare whole strings with them, so a change of
// wording in the program has to be made here as well.
const QString lettersOnly = QStringLiteral("Вводите фамилию, имя и отчество только русскими буквами!");
const QString saved = QStringLiteral("Файл с ответами успешно сохранен");
// Pairs of a label and a pattern, split by bars. ScriptedDialogs records a file dialog under its
// filter, which is why this string stands among the box texts in the expected lists.
const QString filter = QStringLiteral("Ответы аттестуемого|*.xml|Все файлы|*.*");
const QString resumeQuestion =
    QStringLiteral("Обнаружены несохраненные ответы. Продолжить предыдущее тестирование?");
const QString changeQuestion =
    QStringLiteral("При смене должности теряются все введенные ответы. Выбрать другую должность?");
const QString closeQuestion =
    QStringLiteral("Сохранить ваши персональные данные и ответы перед закрытием программы?");
const QString saveBeforeLoading =
    QStringLiteral("Сохранить ваши персональные данные и ответы перед загрузкой другого файла?");
const QString resetQuestion = QStringLiteral("Вы уверены что хотите сбросить все введенные ответы и "
                                             "персональные данные и начать тестирование заново?");
const QString startCaption = QStringLiteral("Начать тестирование");
const QString continueCaption = QStringLiteral("Продолжить тестирование");

// The first position has a name and a title that differ, so a mix-up of the two shows: answer
// files carry the name, the list on the form shows the title. The second position uses one text
// for both.
const QString teacherName = QStringLiteral("Учитель");
const QString teacherTitle = QStringLiteral("Учитель общеобразовательной школы");
const QString directorName = QStringLiteral("Директор");

// The exit code of the event loop when closing the window did not end it.
constexpr int keptRunning = 2;

// Put together from the home folder and not asked of the system, so the path stays the same after
// RemoveDesktopFolder has emptied the desktop entry. init() deletes this folder with all it holds,
// so the tests need a home folder of their own.
QString desktop()
{
    return QDir::homePath() + QStringLiteral("/Desktop");
}

QString answerFolder()
{
    return desktop() + QStringLiteral("/Evaluation");
}

// Where the save dialog opens: the documents folder the system names, made
// for the test, or the home folder.
QString documents()
{
    // A relative path counts as no folder, since it would be resolved against the working folder.
    // mkpath also succeeds when the folder is there already, so this can be called again and
    // again, and it gives the same answer each time as long as the system's settings stay the
    // same.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QDir().mkpath(folder))
        return QDir::homePath();
    return folder;
}

QString autoSavePath()
{
    // Where the program keeps it on this machine (tests/reliability checks
    // the choice of folder).
    return AnswerStorage::AutoSaveFilePath();
}

// The settings file from which QStandardPaths takes the user's folders on Linux.
// RemoveDesktopFolder writes it and init() deletes it, so a changed desktop entry lasts for one
// test.
QString userDirsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
           QStringLiteral("/user-dirs.dirs");
}

// An empty desktop entry in the user's folder settings: the system then
// names no usable desktop folder.
bool RemoveDesktopFolder()
{
    // A fresh home folder may have no settings folder yet, and opening the file would then fail.
    QDir().mkpath(QFileInfo(userDirsFile()).absolutePath());
    QFile file(userDirsFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("XDG_DESKTOP_DIR=\"\"\n");
    file.close();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Tells whether the entry had its effect. Where the system names a full desktop path all the
    // same, the result is false and the calling test skips itself, as its case cannot be set up
    // there.
    return desktop.isEmpty() || QDir::isRelativePath(desktop);
}

// Replaces what the file held before. A failed check in here returns from this helper alone: the
// test is marked as failed but runs on. The file is closed, and so written out, when the function
// returns, before the program gets to read it.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(contents);
}

// A missing file gives a marker text, so that it differs from an empty one and one comparison can
// check both whether a file is there and what it holds, as in kept ? autoSaved : "<missing>".
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Types text key by key, as the user does (any alphabet).
void paste(QLineEdit* edit, const QString& text)
{
    // The whole text arrives in a single change through the clipboard and replaces the selection,
    // if there is one. The letter check therefore sees it in one piece, whereas TypeKeys hands
    // over the letters one after the other.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// One person as an answer file holds it.
QByteArray personXml(const QString& last, const QString& first, const QString& patronymic,
                     const QString& organization, const QString& position, const QString& answers = {})
{
    // The five texts and the answers go in with one arg() call, so a percent sign inside a text is
    // not taken for a place mark. The parameters come last name first, the file wants the first
    // name first, hence the changed order below. Nothing is escaped: only answers may hold markup.
    // The code 77 and the category are fixed, and load() looks for them.
    return (QStringLiteral("<person><name><first>%1</first><last>%2</last><patronymic>%3</patronymic></name>"
                           "<position>%4</position><organization code=\"77\">%5</organization>"
                           "<category>Первая</category><artifacts>%6</artifacts></person>")
                .arg(first, last, patronymic, position, organization, answers))
        .toUtf8();
}

// One main window with its surroundings, shown and ready for input. A test makes one and works
// through it; tests that need the form before it is shown, or the real choice window, set up the
// parts themselves.
struct Window
{
    // The windows are attached before the form is shown, so that there is no moment at which it
    // can be used without them. The owner function asks the form afresh on each call, which lets
    // the fake compare the person it borrowed with the one the form holds at that very moment.
    Window()
    {
        form.AttachWindows(&testing, &choice);
        testing.owner = [this] { return form.CurrentPerson(); };
        form.ShowMainWindow();
    }

    // Searches the whole tree below the form by object name. The result is null when no child of
    // that type has the name, and the tests mostly use it unchecked, so a control renamed in the
    // form must be renamed here too.
    template <class T> T* child(const char* name) const { return form.findChild<T*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }

    // Typing adds to what a field holds, so the fields must be empty: in a new window, or after a
    // reset or a successful save. The last name comes first here, as on the form, while
    // TPersonalData begins with the first name. Without a code the code field is left alone.
    void fill(const QString& last, const QString& first, const QString& patronymic,
              const QString& organization, const QString& code = QString())
    {
        TypeKeys(edit("LastNameEdit"), last);
        TypeKeys(edit("FirstNameEdit"), first);
        TypeKeys(edit("PatronymicEdit"), patronymic);
        TypeKeys(edit("OrganizationEdit"), organization);
        TypeKeys(edit("OrganizationCodeEdit"), code);
    }
    // Passes the checks of the start button. The name of the saved file follows from these values:
    // "МОУ СОШ № 5" loses its blanks and the number sign, which gives "МОУСОШ5. Иванов Иван
    // Иванович.xml".
    void fillValid()
    {
        fill(QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Иванович"),
             QStringLiteral("МОУ СОШ № 5"), QStringLiteral("12"));
    }

    // A start that succeeds hides the main window and shows the testing window. Tests that go on
    // with the main window's controls call ShowMainWindow afterwards, as the return from the
    // testing window does.
    void start() { QTest::mouseClick(button("StartButton"), Qt::LeftButton); }

    // Every record of the current person fully answered.
    void answerEverything()
    {
        // Needs a testing under way, since there is no person otherwise. With the two items a
        // record gets from the fake, the answers become "1" and "2".
        for (const auto& artifact : form.CurrentPerson()->Artifacts) {
            for (int i = 0; i < artifact->Answers.size(); ++i)
                artifact->Answers[i] = QString::number(i + 1);
        }
    }

    // The person, the caption and the save button have to change together, so the three are
    // checked as one. The reset button is left out on purpose, because start mode comes with it
    // shown (after a reset or a save) as well as hidden (at first, or after a change of position).
    bool inStartMode() const
    {
        return !form.CurrentPerson() && button("StartButton")->text() == startCaption &&
               !button("SaveButton")->isEnabled();
    }
    bool inContinueMode() const
    {
        return form.CurrentPerson() && button("StartButton")->text() == continueCaption &&
               button("SaveButton")->isEnabled();
    }
    // The two lists have no blank entry, so for them the first entry counts as empty.
    bool fieldsEmpty() const
    {
        for (const char* name : {"LastNameEdit", "FirstNameEdit", "PatronymicEdit", "OrganizationEdit",
                                 "OrganizationCodeEdit"}) {
            if (!edit(name)->text().isEmpty())
                return false;
        }
        return combo("PositionComboBox")->currentIndex() == 0 &&
               combo("CategoryComboBox")->currentIndex() == 0;
    }

    // Closes the window inside a running event loop; 0 when that ended the
    // program, keptRunning when it did not.
    int closeInEventLoop()
    {
        // Inside the program's event loop, as the user closes the window; a
        // nested loop tells whether the close has ended the loops.
        QTimer::singleShot(0, &form, [this] {
            // Two loops are running when the form is closed. If the close quits the program, both
            // loops are told to end, "closing" no longer runs and exec() returns 0. If the window
            // refuses to close, "closing" still runs, and exit() ends both loops with the code 2.
            // Without that call the test would wait for ever.
            QEventLoop closing;
            QTimer::singleShot(0, &closing, [this, &closing] {
                form.close();
                if (closing.isRunning())
                    QCoreApplication::exit(keptRunning);
            });
            closing.exec();
        });
        return QCoreApplication::exec();
    }

    // The order matters: members are made from top to bottom and destroyed from bottom to top. The
    // dialogs are in place before the form is made, and the form goes first, while the two windows
    // it points to still exist.
    ScriptedDialogs dialogs;
    FakeTestingWindow testing;
    FakePersonChoice choice;
    TMainForm form;
};

} // namespace

// Lets the answer be a column of a test table; QTest::addColumn and QFETCH need the type to be
// known to Qt. It has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(IDialogs::TAnswer)

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by their names: initTestCase runs once at the start, init before
    // each test and each row of a table, cleanupTestCase once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    // A slot ending in _data fills the table of the test it is named after, and the test then runs
    // once for each row. The slots run in the order of their declaration here, whatever the order
    // of the bodies below.
    void controlsAndLayout();
    void tipHint();
    void nameLetterCheck_data();
    void nameLetterCheck();
    void caretAfterRefusal();
    void requiredFields_data();
    void requiredFields();
    void startAndContinue();
    void changeOfPosition_data();
    void changeOfPosition();
    void positionPickInStartMode();
    void reset_data();
    void reset();
    void closing_data();
    void closing();
    void closingKeptWithoutDesktop();
    void closingWithRequiredFieldEmpty_data();
    void closingWithRequiredFieldEmpty();
    void successfulSave();
    void answerFolderForTheOwnerAlone_data();
    void answerFolderForTheOwnerAlone();
    void sameNameSecondPerson_data();
    void sameNameSecondPerson();
    void saveWithUnansweredItem();
    void answerFolderNotWritable_data();
    void answerFolderNotWritable();
    void desktopMissing_data();
    void desktopMissing();
    void resume_data();
    void resume();
    void load_data();
    void load();
    void loadOverUnsavedAnswers_data();
    void loadOverUnsavedAnswers();
    void loadedNames_data();
    void loadedNames();
    void loadedOrganizationShowsItsStart();
    void loadStartsInAnswerFolder_data();
    void loadStartsInAnswerFolder();
    void busyWhileLoading();
    void resumeOfSeveralPersons_data();
    void resumeOfSeveralPersons();
    void everyControlSpeaksItsName();
    void keyboardRoad();
    void variantsSeededFromTheClock();
    void balloon();
    void formResize();
    void fitsTheScreen();
    void balloonStandsClear();
    void followsTheZoom();
    void testingWindowLetsGoBeforeThePersonGoes();
};

// The positions must be registered before the first form is made, since its list shows them in
// this order: the teacher at index 0, the director at 1. The number of tests decides how many
// records the fake adds at a build: two for the teacher, one ("Self rate") for the director. Some
// tests count on that single record.
void TestMainForm::initTestCase()
{
    ClearPositions();
    TPosition& teacher = TPosition::Create(teacherName, teacherTitle);
    auto knowledge =
        std::make_unique<TTestGroup>(QStringLiteral("Knowledge"), QStringLiteral("Знания"), QString());
    knowledge->AddTest(std::make_unique<TTest>(QStringLiteral("Professional"), QStringLiteral("Тест"),
                                               QString(), TDynamicStringArray{}));
    knowledge->AddTest(std::make_unique<TTest>(QStringLiteral("DSH-3"), QStringLiteral("Опрос"), QString(),
                                               TDynamicStringArray{}));
    teacher.AddGroup(std::move(knowledge));
    TPosition& director = TPosition::Create(directorName, directorName);
    auto rating = std::make_unique<TTestGroup>(QStringLiteral("Rating"), QStringLiteral("Оценка"), QString());
    rating->AddTest(std::make_unique<TTest>(QStringLiteral("Self rate"), QStringLiteral("Самооценка"),
                                            QString(), TDynamicStringArray{}));
    director.AddGroup(std::move(rating));
}

void TestMainForm::init()
{
    // The zoom belongs to the program and not to a window, so a test that ended at 200 % would
    // otherwise hand its zoom on to the next one.
    WindowZoom().Reset();
    QDir(desktop()).removeRecursively();
    QFile::remove(autoSavePath());
    QFile::remove(userDirsFile());
    // Called for its effect: it makes the folder, so that the program finds it later. It has to
    // come after the settings file is removed, because that file decides which folder the system
    // names.
    documents();
}

void TestMainForm::cleanupTestCase()
{
    ClearPositions();
}

void TestMainForm::controlsAndLayout()
{
    // A made-up icon, set before the window is created. cacheKey() is the same for copies of one
    // icon and differs for another, so the comparison below shows that the form carries this very
    // icon and not just one that looks alike.
    QPixmap iconPicture(16, 16);
    iconPicture.fill(Qt::red);
    SetAppIcon(QIcon(iconPicture));
    Window w;
    QCOMPARE(w.form.metaObject()->className(), "TMainForm");
    QCOMPARE(w.child<QScrollArea>("FormScrollArea")->widget(), w.child<QWidget>("FormPanel"));
    QCOMPARE(w.child<QScrollArea>("FormScrollArea")->parentWidget(), &w.form);
    QCOMPARE(w.form.windowIcon().cacheKey(), AppIcon().cacheKey());
    QCOMPARE(w.form.windowTitle(), ApplicationTitle());
    QCOMPARE(w.form.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w.form.font().pixelSize(), 13);
    QCOMPARE(w.form.palette().color(QPalette::Window), CreamColour());
    QVERIFY(w.form.windowState() & Qt::WindowMaximized);

    struct Place
    {
        const char* name;
        const char* parent;
        QRect geometry;
    };
    const Place places[] = {
        // The panel is the scroll area's content (its parent is the viewport).
        {"FormPanel", "qt_scrollarea_viewport", QRect(0, 0, 857, 313)},
        {"TipImage", "FormPanel", QRect(8, 8, 17, 27)},
        {"GroupBox1", "FormPanel", QRect(35, 10, 787, 89)},
        {"LastNameEdit", "GroupBox1", QRect(130, 21, 287, 24)},
        {"FirstNameEdit", "GroupBox1", QRect(487, 20, 290, 24)},
        {"PatronymicEdit", "GroupBox1", QRect(130, 51, 287, 24)},
        {"GroupBox2", "FormPanel", QRect(35, 105, 787, 112)},
        {"PositionComboBox", "GroupBox2", QRect(130, 20, 647, 24)},
        {"OrganizationEdit", "GroupBox2", QRect(130, 50, 647, 24)},
        {"OrganizationCodeEdit", "GroupBox2", QRect(130, 80, 55, 24)},
        {"CategoryComboBox", "GroupBox2", QRect(503, 80, 274, 24)},
        {"StartButton", "FormPanel", QRect(350, 227, 193, 25)},
        {"ResetButton", "FormPanel", QRect(747, 227, 75, 25)},
        {"Bevel1", "FormPanel", QRect(0, 265, 857, 2)},
        {"SaveButton", "FormPanel", QRect(285, 277, 129, 25)},
        {"LoadButton", "FormPanel", QRect(469, 277, 129, 25)},
        {"InitialHint", "FormPanel", QRect(31, 10, 252, 42)},
        {"Shape1", "InitialHint", QRect(0, 0, 252, 42)},
    };
    for (const Place& place : places) {
        auto* widget = w.child<QWidget>(place.name);
        QVERIFY2(widget, place.name);
        QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(place.parent));
        // The scroll area centres the panel, so its position depends on the size of the window,
        // and only its size can be compared. The other controls are measured from their own
        // parent, which makes their places independent of the screen.
        if (QLatin1String(place.name) != QLatin1String("FormPanel"))
            QCOMPARE(widget->geometry(), place.geometry);
        else
            QCOMPARE(widget->size(), place.geometry.size());
    }

    struct Text
    {
        const char* name;
        const char* parent;
        QPoint at;
        QString text;
    };
    const Text labels[] = {
        {"Label1", "GroupBox1", {8, 28}, QStringLiteral("Фамилия:")},
        {"Label2", "GroupBox1", {452, 24}, QStringLiteral("Имя:")},
        {"Label3", "GroupBox1", {8, 53}, QStringLiteral("Отчество:")},
        {"Label5", "GroupBox2", {8, 26}, QStringLiteral("Должность:")},
        {"Label4", "GroupBox2", {8, 55}, QStringLiteral("Организация:")},
        {"Label6", "GroupBox2", {8, 83}, QStringLiteral("Код организации:")},
        {"Label7", "GroupBox2", {250, 83}, QStringLiteral("Категория (соответствие должности):")},
        {"Label9", "InitialHint", {8, 5}, QStringLiteral("Для получения подсказки, наведите")},
        {"Label13", "InitialHint", {8, 21}, QStringLiteral("мышку на лампочку в любой момент")},
    };
    for (const Text& label : labels) {
        auto* widget = w.child<QLabel>(label.name);
        QVERIFY2(widget, label.name);
        QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(label.parent));
        QCOMPARE(widget->pos(), label.at);
        QCOMPARE(widget->text(), label.text);
    }
    QCOMPARE(w.child<QGroupBox>("GroupBox1")->title(), QStringLiteral(" Персональные данные "));
    QCOMPARE(w.child<QGroupBox>("GroupBox2")->title(), QStringLiteral(" Профессиональные данные "));
    QCOMPARE(w.button("StartButton")->text(), startCaption);
    QCOMPARE(w.button("ResetButton")->text(), QStringLiteral("Сброс"));
    QCOMPARE(w.button("SaveButton")->text(), QStringLiteral("Сохранить"));
    QCOMPARE(w.button("LoadButton")->text(), QStringLiteral("Загрузить"));
    // isHidden() tells whether the control itself was hidden, whatever its parents do. isVisible()
    // would also be false while the whole main window is hidden, which it is during the testing,
    // so the tests ask about the reset button in this way.
    QVERIFY(w.button("ResetButton")->isHidden());
    QVERIFY(!w.button("SaveButton")->isEnabled());
    QVERIFY(w.child<QWidget>("InitialHint")->isHidden());

    QComboBox* positions = w.combo("PositionComboBox");
    QCOMPARE(positions->count(), 2);
    QCOMPARE(positions->itemText(0), teacherTitle);
    QCOMPARE(positions->itemText(1), directorName);
    QCOMPARE(positions->currentIndex(), 0);
    QVERIFY(!positions->isEditable());
    QComboBox* categories = w.combo("CategoryComboBox");
    QCOMPARE(categories->count(), 3);
    QCOMPARE(categories->itemText(0), QStringLiteral("Высшая"));
    QCOMPARE(categories->itemText(1), QStringLiteral("Первая"));
    QCOMPARE(categories->itemText(2), QStringLiteral("Cоответствие занимаемой должности"));
    // The first letter is the Latin C, which looks just like the Cyrillic one. The string above is
    // typed with the Latin letter too, and this line keeps it from being "corrected" unnoticed.
    QCOMPARE(categories->itemText(2).at(0), QLatin1Char('C'));
    QCOMPARE(categories->currentIndex(), 0);
    QVERIFY(!categories->isEditable());

    auto* timer = w.form.findChild<QTimer*>(QStringLiteral("InitialHintTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);

    // The tab chain: the start button, the personal data, the professional
    // data, then save, load and reset, and last the lamp (reached by keys).
    const QStringList order = {"StartButton",          "LastNameEdit",     "FirstNameEdit",
                               "PatronymicEdit",       "PositionComboBox", "OrganizationEdit",
                               "OrganizationCodeEdit", "CategoryComboBox", "SaveButton",
                               "LoadButton",           "ResetButton",      "TipImage"};
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // start button. Labels and frames are in the ring too and are passed over by their focus
    // policy. Hidden and disabled controls count here, so the reset and save buttons appear
    // although Tab would skip them at this moment.
    QStringList chain;
    QWidget* widget = w.button("StartButton");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != w.button("StartButton"));
    QCOMPARE(chain, order);
}

void TestMainForm::tipHint()
{
    Window w;
    const QStringList expected = {
        QStringLiteral("Вы видите перед собой главное окно программы."),
        QString(),
        QStringLiteral("Здесь Вы можете ввести свои персональные данные."),
        QStringLiteral("Фамилию, имя и отчество можно вводить только русскими буквами."),
        QStringLiteral("В поле \"Категория\" выберите категорию, на которую Вы претендуете."),
        QString(),
        QStringLiteral("Затем нажмите кнопку \"Начать тестирование\" для ввода ответов"),
        QStringLiteral("на вопросы тестов."),
        QStringLiteral("При этом открываются окна ввода ответов, в соответствии с"),
        QStringLiteral("выбранной должностью. В них действуют такие же подсказки,"),
        QStringLiteral("которые помогут Вам в работе с программой."),
        QString(),
        QStringLiteral("По окончании тестирования ваши ответы будут сохранены "),
#ifdef Q_OS_WIN
        QStringLiteral("в папке \"Evaluation\" на рабочем столе Windows."),
#else
        QStringLiteral("в папке \"Evaluation\" на рабочем столе."),
#endif
        QString(),
        QStringLiteral("Нажав кнопку \"Загрузить\", можно загрузить ранее"),
        QStringLiteral("введенные персональные данные и ответы"),
        QStringLiteral("и отредактировать любые из них."),
    };
    // Guards the list above: either branch of the platform switch has to leave 18 lines. The
    // program keeps the text with a carriage return between the lines, and DisplayText turns it
    // into what the tooltip shows.
    QCOMPARE(expected.size(), 18);
    QCOMPARE(w.form.TipHint(), expected.join(QLatin1Char('\r')));

    auto* lamp = w.child<QLabel>("TipImage");
    QCOMPARE(lamp->toolTip(), DisplayText(w.form.TipHint()));
    QCOMPARE(lamp->toolTipDuration(), HintHidePauseMs);
    // Hovering shows the whole help text.
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), lamp->mapToGlobal(QPoint(4, 4)));
    // Sent straight to the lamp, so the test need not move the mouse and wait for the tooltip's
    // delay. sendEvent returns only after the lamp has dealt with the event, so the tooltip can be
    // checked at once.
    QApplication::sendEvent(lamp, &hover);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), DisplayText(w.form.TipHint()));
    // There is one tooltip for the whole program; left open, it would still be there in the next
    // test.
    QToolTip::hideText();
}

void TestMainForm::nameLetterCheck_data()
{
    // "typed" goes in key by key, then "pasted", if there is one, replaces the whole field at
    // once. "shown" is the text left in the end and "messages" the number of refusals. A refused
    // key costs that one letter; a refused paste costs the whole piece, and the text before it
    // comes back. So "-Иванов" leaves "Иванов" when typed and nothing when pasted, with one
    // message each time.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("messages");

    QTest::newRow("hyphen first") << QByteArray("LastNameEdit") << QStringLiteral("-Иванов") << QString()
                                  << QStringLiteral("Иванов") << 1;
    QTest::newRow("double surname typed") << QByteArray("LastNameEdit") << QStringLiteral("Салтыков-Щедрин")
                                          << QString() << QStringLiteral("Салтыков-Щедрин") << 0;
    QTest::newRow("double surname pasted")
        << QByteArray("LastNameEdit") << QString() << QStringLiteral("Петров-Водкин")
        << QStringLiteral("Петров-Водкин") << 0;
    // Accepted while typing, since the second half of the name may still follow. The start button
    // is what refuses a last name that ends like this, see requiredFields_data.
    QTest::newRow("hyphen last while typing") << QByteArray("LastNameEdit") << QStringLiteral("Иванов-")
                                              << QString() << QStringLiteral("Иванов-") << 0;
    QTest::newRow("doubled hyphen") << QByteArray("LastNameEdit") << QStringLiteral("Салтыков--Щедрин")
                                    << QString() << QStringLiteral("Салтыков-Щедрин") << 1;
    // A last name takes one hyphen, between letters, so the second one is refused even though the
    // first stands far from it. First names and patronymics take none at all, as the next rows
    // show.
    QTest::newRow("second hyphen") << QByteArray("LastNameEdit") << QStringLiteral("Римский-Корсаков-")
                                   << QString() << QStringLiteral("Римский-Корсаков") << 1;
    QTest::newRow("pasted hyphen first")
        << QByteArray("LastNameEdit") << QString() << QStringLiteral("-Иванов") << QString() << 1;
    QTest::newRow("hyphen in a first name") << QByteArray("FirstNameEdit") << QStringLiteral("Анна-Мария")
                                            << QString() << QStringLiteral("АннаМария") << 1;
    QTest::newRow("hyphen in a patronymic") << QByteArray("PatronymicEdit") << QStringLiteral("Иван-")
                                            << QString() << QStringLiteral("Иван") << 1;
    QTest::newRow("small ё in a first name") << QByteArray("FirstNameEdit") << QStringLiteral("Семён")
                                             << QString() << QStringLiteral("Семён") << 0;
    QTest::newRow("ё pasted") << QByteArray("FirstNameEdit") << QString() << QStringLiteral("Алёна")
                              << QStringLiteral("Алёна") << 0;
    // The letter in this row is the Latin one with two dots and not the Cyrillic ё. It looks the
    // same on the screen but is another character, so it is dropped and "Ална" remains.
    QTest::newRow("Latin ë") << QByteArray("FirstNameEdit") << QStringLiteral("Алëна") << QString()
                             << QStringLiteral("Ална") << 1;
    // One foreign letter spoils the whole paste: of "Пеtр" nothing is taken, and the field goes
    // back to the "Пет" typed before.
    QTest::newRow("Latin letter in a paste") << QByteArray("FirstNameEdit") << QStringLiteral("Пет")
                                             << QStringLiteral("Пеtр") << QStringLiteral("Пет") << 1;
    QTest::newRow("pasted valid name")
        << QByteArray("FirstNameEdit") << QString() << QStringLiteral("Петр") << QStringLiteral("Петр") << 0;
    // Ё and ё lie outside the unbroken run from А to я in Unicode, so a check of that range alone
    // would refuse them. The next row has the same name with Е, which lies inside the range.
    QTest::newRow("capital Ё first") << QByteArray("LastNameEdit") << QString() << QStringLiteral("Ёлкин")
                                     << QStringLiteral("Ёлкин") << 0;
    QTest::newRow("the same with Е") << QByteArray("LastNameEdit") << QString() << QStringLiteral("Елкин")
                                     << QStringLiteral("Елкин") << 0;
    QTest::newRow("small ё typed") << QByteArray("PatronymicEdit") << QStringLiteral("Семёнович") << QString()
                                   << QStringLiteral("Семёнович") << 0;
    // Each refused key brings its own message, so the two digits give two, and typing goes on
    // after both.
    QTest::newRow("digits") << QByteArray("PatronymicEdit") << QStringLiteral("Иван0в1ч") << QString()
                            << QStringLiteral("Иванвч") << 2;
    QTest::newRow("blank") << QByteArray("LastNameEdit") << QStringLiteral("Анна Мария") << QString()
                           << QStringLiteral("АннаМария") << 1;
    QTest::newRow("only a blank") << QByteArray("FirstNameEdit") << QStringLiteral(" ") << QString()
                                  << QString() << 1;
    QTest::newRow("apostrophe") << QByteArray("LastNameEdit") << QStringLiteral("Д'Артаньян") << QString()
                                << QStringLiteral("ДАртаньян") << 1;
    QTest::newRow("valid, all cases") << QByteArray("LastNameEdit") << QStringLiteral("АяЯаЖщ") << QString()
                                      << QStringLiteral("АяЯаЖщ") << 0;
}

void TestMainForm::nameLetterCheck()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, messages);

    Window w;
    QLineEdit* edit = w.edit(field.constData());
    TypeKeys(edit, typed);
    if (!pasted.isEmpty()) {
        // The typed text is selected first, so that the paste replaces it and does not add to it.
        edit->selectAll();
        paste(edit, pasted);
    }
    QCOMPARE(edit->text(), shown);
    // The same text repeated once per refusal. Comparing whole lists also catches a message of
    // another kind, or one too many.
    QStringList expected;
    for (int i = 0; i < messages; ++i)
        expected << lettersOnly;
    QCOMPARE(w.dialogs.texts(), expected);
    // After an accepted or a refused change alike, the caret stands at the end and nothing is
    // selected, so the next key goes on with the text and does not overwrite it.
    QCOMPARE(edit->cursorPosition(), shown.size());
    QVERIFY(!edit->hasSelectedText());
}

void TestMainForm::caretAfterRefusal()
{
    Window w;
    QLineEdit* edit = w.edit("LastNameEdit");
    TypeKeys(edit, QStringLiteral("Иванов"));
    // The caret is put after "Ив" and a digit is typed there. The refusal puts back the whole
    // accepted text, which moves the caret to its end, from 2 to 6. The letter typed next
    // therefore gives "Иванова" and not "Иваанов".
    edit->setCursorPosition(2);
    TypeKeys(edit, QStringLiteral("1"));
    QCOMPARE(edit->text(), QStringLiteral("Иванов"));
    QCOMPARE(edit->cursorPosition(), 6);
    QCOMPARE(w.dialogs.texts(), QStringList{lettersOnly});
    // The field goes on from the accepted text.
    TypeKeys(edit, QStringLiteral("а"));
    QCOMPARE(edit->text(), QStringLiteral("Иванова"));
    QCOMPARE(w.dialogs.texts().size(), 1);
}

void TestMainForm::requiredFields_data()
{
    // An empty message stands for a start that succeeds. The fields are checked in the order last
    // name, first name, patronymic, organization, and the first gap ends the check: with all of
    // them empty, only the last name is asked for.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("patronymic");
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("message");

    const QString last = QStringLiteral("Иванов");
    const QString first = QStringLiteral("Иван");
    const QString patronymic = QStringLiteral("Иванович");
    const QString school = QStringLiteral("МОУ СОШ № 5");
    const QString organizationMissing =
        QStringLiteral("Введите название образовательного учреждения, в котором Вы работаете");
    QTest::newRow("all empty") << QString() << QString() << QString() << QString()
                               << QStringLiteral("Укажите свою фамилию");
    QTest::newRow("no last name") << QString() << first << patronymic << school
                                  << QStringLiteral("Укажите свою фамилию");
    QTest::newRow("no first name") << last << QString() << patronymic << school
                                   << QStringLiteral("Укажите своё имя");
    QTest::newRow("no patronymic") << last << first << QString() << school
                                   << QStringLiteral("Укажите своё отчество");
    QTest::newRow("no organization") << last << first << patronymic << QString() << organizationMissing;
    QTest::newRow("organization of blanks")
        << last << first << patronymic << QStringLiteral("   ") << organizationMissing;
    // The organization becomes part of the file's name, where blanks and signs are dropped, so it
    // needs at least one letter or digit. A lone "Ё" or " 5 " is enough; "..", "/" and this row
    // leave nothing over.
    QTest::newRow("organization of signs")
        << last << first << patronymic << QStringLiteral("№ - \"\" .") << organizationMissing;
    QTest::newRow("organization of Ё alone")
        << last << first << patronymic << QStringLiteral("Ё") << QString();
    QTest::newRow("organization \"..\"")
        << last << first << patronymic << QStringLiteral("..") << organizationMissing;
    QTest::newRow("organization \"/\"")
        << last << first << patronymic << QStringLiteral("/") << organizationMissing;
    // A last name still ending in the hyphen of a double name is incomplete:
    // the letter check's message, and the hyphen goes.
    QTest::newRow("last name ending in a hyphen")
        << QStringLiteral("Салтыков-") << first << patronymic << school << lettersOnly;
    QTest::newRow("double last name")
        << QStringLiteral("Салтыков-Щедрин") << first << patronymic << school << QString();
    QTest::newRow("all filled") << last << first << patronymic << school << QString();
    QTest::newRow("organization of a digit")
        << last << first << patronymic << QStringLiteral(" 5 ") << QString();
}

void TestMainForm::requiredFields()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, patronymic);
    QFETCH(QString, organization);
    QFETCH(QString, message);

    Window w;
    w.fill(last, first, patronymic, organization);
    w.start();
    // The start takes the hyphen off an unfinished double name, so "Салтыков-" is shown as
    // "Салтыков" afterwards. In the other rows the field keeps what was typed.
    QCOMPARE(w.edit("LastNameEdit")->text(), last.endsWith(QLatin1Char('-')) ? last.chopped(1) : last);
    if (message.isEmpty()) {
        QVERIFY(w.dialogs.texts().isEmpty());
        QCOMPARE(w.testing.builds.size(), 1);
        QVERIFY(w.inContinueMode());
    } else {
        QCOMPARE(w.dialogs.texts(), QStringList{message});
        QVERIFY(w.testing.builds.isEmpty());
        QCOMPARE(w.testing.shows, 0);
        QVERIFY(w.inStartMode());
        QVERIFY(w.form.isVisible());
    }
}

void TestMainForm::startAndContinue()
{
    Window w;
    w.fillValid();
    PickEntry(w.combo("PositionComboBox"), 1);
    w.start();

    QVERIFY(w.dialogs.texts().isEmpty());
    QCOMPARE(w.testing.builds.size(), 1);
    // The fake keeps the bare pointer it was given. That it equals the form's current person shows
    // that the testing window works on the form's own person and not on a copy, so answers given
    // there are the ones saved later. The director has one test, hence one record.
    TPerson* person = w.testing.builds.first();
    QCOMPARE(person, w.form.CurrentPerson());
    QCOMPARE(person->Position->Name, directorName);
    QCOMPARE(person->Artifacts.size(), std::size_t(1));
    QCOMPARE(w.testing.shows, 1);
    QVERIFY(!w.form.isVisible());
    QVERIFY(w.inContinueMode());
    QVERIFY(!w.button("ResetButton")->isHidden());

    // Back from the testing window: continuing goes to the first unanswered
    // item of the same build.
    w.form.ShowMainWindow();
    w.start();
    QCOMPARE(w.testing.builds.size(), 1);
    // A second build would be a new start. Going on must leave the build and the person alone, so
    // the count stays at 1 and only the move to the first unanswered item and the second showing
    // are added.
    QCOMPARE(w.testing.firstUnansweredMoves, 1);
    QCOMPARE(w.testing.shows, 2);
    QCOMPARE(w.form.CurrentPerson(), person);
    QVERIFY(!w.form.isVisible());
}

void TestMainForm::changeOfPosition_data()
{
    // "started" and "picked" are indexes of the position list. An empty answer means that no
    // question is expected. "testingGoesOn" tells whether the person and the answers must still be
    // there afterwards.
    QTest::addColumn<int>("started");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("testingGoesOn");

    QTest::newRow("another position, No") << 0 << 1 << QStringLiteral("no") << true;
    QTest::newRow("another position, Yes") << 0 << 1 << QStringLiteral("yes") << false;
    // Picking the entry that is already chosen asks nothing, and the testing ends all the same:
    // the form is back in start mode.
    QTest::newRow("the same position") << 0 << 0 << QString() << false;
    // No re-selects the testing's own position, not simply the first entry.
    QTest::newRow("from the second position, No") << 1 << 0 << QStringLiteral("no") << true;
}

void TestMainForm::changeOfPosition()
{
    QFETCH(int, started);
    QFETCH(int, picked);
    QFETCH(QString, answer);
    QFETCH(bool, testingGoesOn);

    Window w;
    w.fillValid();
    if (started != 0)
        PickEntry(w.combo("PositionComboBox"), started);
    w.start();
    w.form.ShowMainWindow();
    TPerson* person = w.form.CurrentPerson();
    // Marks the person. The same answer found later shows that the testing was kept, and an empty
    // one in the new person that nothing was carried over.
    person->Artifacts.front()->Answers[0] = QStringLiteral("2");

    if (answer == QStringLiteral("yes"))
        w.dialogs.answerYes();
    else if (answer == QStringLiteral("no"))
        w.dialogs.answerNo();
    PickEntry(w.combo("PositionComboBox"), picked);

    QCOMPARE(w.dialogs.texts(), answer.isEmpty() ? QStringList() : QStringList{changeQuestion});
    // An answer still in the queue would mean that its question was never asked.
    QVERIFY(w.dialogs.allAnswersUsed());
    if (testingGoesOn) {
        QCOMPARE(w.form.CurrentPerson(), person);
        QCOMPARE(person->Artifacts.front()->Answers[0], QStringLiteral("2"));
        QCOMPARE(w.combo("PositionComboBox")->currentIndex(), started);
        QVERIFY(w.inContinueMode());
        QVERIFY(!w.button("ResetButton")->isHidden());
        return;
    }
    QVERIFY(w.inStartMode());
    // A change of position hides the reset button, whereas a reset and a save leave it shown. The
    // personal data stays in the fields, so that the next start needs no typing.
    QVERIFY(w.button("ResetButton")->isHidden());
    QCOMPARE(w.combo("PositionComboBox")->currentIndex(), picked);
    QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
    QCOMPARE(w.edit("OrganizationEdit")->text(), QStringLiteral("МОУ СОШ № 5"));

    // The next start builds a new, empty person for the position now chosen.
    w.start();
    QCOMPARE(w.testing.builds.size(), 2);
    TPerson* next = w.testing.builds.last();
    // The first person went only once the testing window had let go of it.
    QCOMPARE(w.testing.letGoWhileOwned, QList<bool>{true});
    // There are two positions, so an index other than 1 means the teacher.
    QCOMPARE(next->Position->Name, picked == 1 ? directorName : teacherName);
    QVERIFY(next->Artifacts.front()->Answers[0].isEmpty());
}

void TestMainForm::positionPickInStartMode()
{
    // Without a testing under way no answers can be lost, so the pick goes through without a
    // question.
    Window w;
    PickEntry(w.combo("PositionComboBox"), 1);
    QVERIFY(w.dialogs.texts().isEmpty());
    QCOMPARE(w.combo("PositionComboBox")->currentIndex(), 1);
    QVERIFY(w.inStartMode());
    QVERIFY(w.button("ResetButton")->isHidden());
}

void TestMainForm::reset_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestMainForm::reset()
{
    QFETCH(bool, confirmed);

    Window w;
    w.fillValid();
    // Both lists are moved off their first entry, as otherwise fieldsEmpty() could not tell
    // whether the reset had put them back.
    PickEntry(w.combo("PositionComboBox"), 1);
    PickEntry(w.combo("CategoryComboBox"), 2);
    w.start();
    w.form.ShowMainWindow();
    TPerson* person = w.form.CurrentPerson();

    if (confirmed)
        w.dialogs.answerYes();
    else
        w.dialogs.answerNo();
    QTest::mouseClick(w.button("ResetButton"), Qt::LeftButton);
    QCOMPARE(w.dialogs.texts(), QStringList{resetQuestion});

    if (!confirmed) {
        // Declined, the reset changes nothing: the same person, the same mode and the same entries
        // in the fields.
        QCOMPARE(w.form.CurrentPerson(), person);
        QVERIFY(w.inContinueMode());
        QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
        QCOMPARE(w.combo("CategoryComboBox")->currentIndex(), 2);
        return;
    }
    QVERIFY(w.inStartMode());
    QVERIFY(w.fieldsEmpty());
    // The button that was just pressed stays shown, although the form is in start mode again. No
    // new build follows either; that waits for the next start.
    QVERIFY(!w.button("ResetButton")->isHidden());
    QCOMPARE(w.testing.builds.size(), 1);
    // The emptied fields count as accepted: a refused letter now goes back to
    // the empty text, not to the earlier name.
    TypeKeys(w.edit("LastNameEdit"), QStringLiteral("-"));
    QCOMPARE(w.edit("LastNameEdit")->text(), QString());
    QCOMPARE(w.dialogs.texts().last(),
             QStringLiteral("Вводите фамилию, имя и отчество только русскими буквами!"));
}

void TestMainForm::closing_data()
{
    // Without a testing under way there is nothing to save and no question, so "save" counts only
    // in the other two rows.
    QTest::addColumn<bool>("testingUnderWay");
    QTest::addColumn<bool>("save");

    QTest::newRow("start mode") << false << false;
    QTest::newRow("continue mode, No") << true << false;
    QTest::newRow("continue mode, Yes") << true << true;
}

void TestMainForm::closing()
{
    QFETCH(bool, testingUnderWay);
    QFETCH(bool, save);

    Window w;
    // Stands for an auto-save of the testing. Its fate is the measure below: a save to the answer
    // file makes it needless and removes it, while an end without saving leaves it for the next
    // start.
    writeFile(autoSavePath(), "earlier state");
    w.fillValid();
    if (testingUnderWay) {
        w.start();
        w.form.ShowMainWindow();
        // Items stay unanswered: the closing saves without any check.
        if (save)
            w.dialogs.answerYes();
        else
            w.dialogs.answerNo();
    }
    // 0 means that the close ended the event loops, and so the program.
    QCOMPARE(w.closeInEventLoop(), 0);

    QStringList expected;
    if (testingUnderWay)
        expected << closeQuestion;
    if (save)
        expected << saved;
    QCOMPARE(w.dialogs.texts(), expected);
    QCOMPARE(w.testing.completenessChecks, 0);
    // The name is made of the cleaned organization and the full name. It must appear exactly when
    // the user answered Yes.
    const QString answerFile = answerFolder() + QStringLiteral("/МОУСОШ5. Иванов Иван Иванович.xml");
    QCOMPARE(QFile::exists(answerFile), save);
    QCOMPARE(QFile::exists(autoSavePath()), !save);
}

void TestMainForm::closingKeptWithoutDesktop()
{
    Window w;
    writeFile(autoSavePath(), "earlier state");
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    // Done after the start, so only the saving meets the missing folder. A system that names a
    // desktop regardless cannot show this case, and the test is skipped there.
    if (!RemoveDesktopFolder())
        QSKIP("This system names a desktop folder even with an empty desktop entry");

    // The save dialog is offered all the same; cancelling it keeps the
    // window.
    w.dialogs.answerYes();
    w.dialogs.cancelFileDialog();
    QCOMPARE(w.closeInEventLoop(), keptRunning);
    // The boxes in their order: the question, the error about the desktop folder, then the save
    // dialog, which is recorded by its filter. As the save does not come about, the close is
    // called off, and both the testing and its auto-save are kept.
    QCOMPARE(
        w.dialogs.texts(),
        (QStringList{closeQuestion, QStringLiteral("SHGetPathFromIDList failed : invalid pidl"), filter}));
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::Error).size(), 1);
    QVERIFY(w.form.isVisible());
    QVERIFY(w.inContinueMode());
    QCOMPARE(readFile(autoSavePath()), QByteArray("earlier state"));
}

void TestMainForm::closingWithRequiredFieldEmpty_data()
{
    // Each row spoils one field after a start that had passed the checks. The save on closing has
    // to check again, since these texts go into the file's name: an emptied last name would leave
    // a gap in it, and ".." or "/" would leave nothing of the organization.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text"); // typed into the emptied field
    QTest::addColumn<QString>("message");

    const QString organizationMissing =
        QStringLiteral("Введите название образовательного учреждения, в котором Вы работаете");
    QTest::newRow("last name emptied")
        << QByteArray("LastNameEdit") << QString() << QStringLiteral("Укажите свою фамилию");
    QTest::newRow("first name emptied")
        << QByteArray("FirstNameEdit") << QString() << QStringLiteral("Укажите своё имя");
    QTest::newRow("organization emptied")
        << QByteArray("OrganizationEdit") << QString() << organizationMissing;
    QTest::newRow("organization \"..\"")
        << QByteArray("OrganizationEdit") << QStringLiteral("..") << organizationMissing;
    QTest::newRow("organization \"/\"")
        << QByteArray("OrganizationEdit") << QStringLiteral("/") << organizationMissing;
    QTest::newRow("organization of blanks")
        << QByteArray("OrganizationEdit") << QStringLiteral("   ") << organizationMissing;
}

void TestMainForm::closingWithRequiredFieldEmpty()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    writeFile(autoSavePath(), "earlier state");
    // Back from the testing, the user empties a field and closes.
    QLineEdit* edit = w.edit(field.constData());
    // Selected and deleted by key, as a user empties a field. An empty text then types nothing, so
    // the field stays empty in those rows.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeKeys(edit, text);

    w.dialogs.answerYes();
    QCOMPARE(w.closeInEventLoop(), keptRunning);
    QCOMPARE(w.dialogs.texts(), (QStringList{closeQuestion, message}));
    QVERIFY(w.form.isVisible());
    QVERIFY(w.inContinueMode());
    // The check comes before the saving starts, so not even the answer folder has been made.
    QVERIFY(!QDir(answerFolder()).exists());
    QCOMPARE(readFile(autoSavePath()), QByteArray("earlier state"));

    // Closing without saving still ends the program; the auto-save stays.
    w.dialogs.answerNo();
    // The same window is closed a second time, which also shows that the refused close left it in
    // working order. The list of texts goes on from the first close, because it is not cleared in
    // between.
    QCOMPARE(w.closeInEventLoop(), 0);
    QCOMPARE(w.dialogs.texts(), (QStringList{closeQuestion, message, closeQuestion}));
    QCOMPARE(readFile(autoSavePath()), QByteArray("earlier state"));
    QVERIFY(!QDir(answerFolder()).exists());
}

void TestMainForm::successfulSave()
{
    Window w;
    writeFile(autoSavePath(), "earlier state");
    w.fillValid();
    PickEntry(w.combo("CategoryComboBox"), 1);
    w.start();
    w.form.ShowMainWindow();
    w.answerEverything();

    TPersonalData data;
    data.LastName = QStringLiteral("Иванов");
    data.FirstName = QStringLiteral("Иван");
    data.Patronymic = QStringLiteral("Иванович");
    data.Organization = QStringLiteral("МОУ СОШ № 5");
    data.OrganizationCode = QStringLiteral("12");
    data.Category = QStringLiteral("Первая");
    // Taken before the click, because a save that succeeds lets the person go. The category
    // matches entry 1 picked above, and the organization is given as typed; the writer turns it
    // into the form the file holds.
    const QByteArray expected = AnswerFile::Contents(data, *w.form.CurrentPerson());

    w.testing.completeness.enqueue(crSave);
    // The wait cursor of the write is gone before the message comes.
    QList<const QCursor*> cursorsAtBoxes;
    w.dialogs.whileShown = [&cursorsAtBoxes](const ScriptedDialogs::Shown&) {
        cursorsAtBoxes << QApplication::overrideCursor();
    };
    // An auto-save still being written would come back after the removal:
    // the main window waits for it first.
    QList<bool> autoSaveThereAtWait;
    w.testing.onWaitForAutoSave = [&] { autoSaveThereAtWait << QFile::exists(autoSavePath()); };
    QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);
    // The second save further down would otherwise add its box to the list. The hook also refers
    // to a local variable that is destroyed before w.
    w.dialogs.whileShown = nullptr;
    // One entry means one wait, and true means that the auto-save was still there at that time:
    // the form waits first and removes the file afterwards.
    QCOMPARE(autoSaveThereAtWait, QList<bool>{true});
    QCOMPARE(cursorsAtBoxes, QList<const QCursor*>{nullptr});
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    const QString path = answerFolder() + QStringLiteral("/МОУСОШ5. Иванов Иван Иванович.xml");
    // The folder holds this one file, so the write has left no half-written or temporary file
    // beside it.
    QCOMPARE(QDir(answerFolder()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    QCOMPARE(readFile(path), expected);
    QCOMPARE(w.dialogs.texts(), QStringList{saved});
    QCOMPARE(w.testing.completenessChecks, 1);
    QVERIFY(w.inStartMode());
    QVERIFY(w.fieldsEmpty());
    QVERIFY(!w.button("ResetButton")->isHidden());
    QVERIFY(!QFile::exists(autoSavePath()));

    // The same person saved again replaces the file without a question.
    w.dialogs.clear();
    w.fillValid();
    PickEntry(w.combo("CategoryComboBox"), 1);
    w.start();
    w.form.ShowMainWindow();
    // This time the items stay unanswered, so the contents differ from the first file, and the
    // comparison at the end can tell a replaced file from one left as it was. The queue of the
    // fake is empty by now, and it then answers crSave.
    const QByteArray second = AnswerFile::Contents(data, *w.form.CurrentPerson());
    QVERIFY(second != expected);
    QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);
    QCOMPARE(w.dialogs.texts(), QStringList{saved});
    QCOMPARE(readFile(path), second);
}

void TestMainForm::answerFolderForTheOwnerAlone_data()
{
    // Both columns are octal mode bits: 0700 opens the folder to its owner alone, 0755 also lets
    // others list it, 0770 lets the group in. Only a folder made by the program is closed to
    // others.
    QTest::addColumn<int>("made"); // the mode of a folder the user made; 0: none there
    QTest::addColumn<int>("mode");
    QTest::newRow("made by the program") << 0 << 0700;
    QTest::newRow("made by the user, open to others") << 0755 << 0755;
    QTest::newRow("made by the user, for a group") << 0770 << 0770;
}

// Other accounts must not list the answer folder: its file names name
// everyone who took the test. A folder the user made stays as it is.
void TestMainForm::answerFolderForTheOwnerAlone()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps who may read a folder in its access list, not in mode bits");
#endif
    QFETCH(int, made);
    QFETCH(int, mode);
    if (made) {
        QVERIFY(QDir().mkpath(answerFolder()));
        // Set in a step of its own, because the process's umask takes bits away from the mode of a
        // new folder, but not from a chmod. 0770 would often come out narrower otherwise.
        QVERIFY(::chmod(QFile::encodeName(answerFolder()).constData(), mode_t(made)) == 0);
    }
    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);
    QCOMPARE(w.dialogs.texts(), QStringList{saved});
    // The word struct is needed, as stat is also the name of the function called below. The braces
    // set its fields to zero.
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(answerFolder()).constData(), &status), 0);
    // st_mode also holds the kind of the file; the mask leaves the permission bits and the three
    // special bits, so a stray special bit would fail the test too.
    QCOMPARE(int(status.st_mode & 07777), mode);
}

void TestMainForm::sameNameSecondPerson_data()
{
    // The second person has the same three names in all rows, so the name of the file is the same
    // too. The columns hold what else can tell the two persons apart, and "replaces" whether they
    // count as one.
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("earlier"); // the file found under the name; empty: the first teacher's
    QTest::addColumn<bool>("replaces");

    // The first person is saved with "Школа № 1", code 11, category 1 and position 0. This row
    // repeats all four, so it is the same person. The rows after it change one thing each: "Школа
    // №1" with code 22, for one, cleans to the same "Школа1" but has another code.
    QTest::newRow("the same person again: replaced")
        << QStringLiteral("Школа № 1") << QStringLiteral("11") << 1 << 0 << QByteArray() << true;
    QTest::newRow("another school of one cleaned name: kept")
        << QStringLiteral("Школа №1") << QStringLiteral("22") << 1 << 0 << QByteArray() << false;
    QTest::newRow("the same school without a code: kept")
        << QStringLiteral("Школа № 1") << QString() << 1 << 0 << QByteArray() << false;
    QTest::newRow("another category: kept")
        << QStringLiteral("Школа № 1") << QStringLiteral("11") << 2 << 0 << QByteArray() << false;
    QTest::newRow("another position: kept")
        << QStringLiteral("Школа № 1") << QStringLiteral("11") << 1 << 1 << QByteArray() << false;
    // A file that does not read as answers cannot be shown to be this person's, so it is treated
    // like someone else's and left alone.
    QTest::newRow("a file that cannot be read: kept") << QStringLiteral("Школа № 1") << QStringLiteral("11")
                                                      << 1 << 0 << QByteArray("<persons><person>") << false;
}

// Two teachers of one name whose schools clean to one file name: the second
// save never takes the first one's file; it goes under the next free name,
// and the message says so. The same person saving again replaces the file.
void TestMainForm::sameNameSecondPerson()
{
    QFETCH(QString, organization);
    QFETCH(QString, code);
    QFETCH(int, category);
    QFETCH(int, position);
    QFETCH(QByteArray, earlier);
    QFETCH(bool, replaces);

    const QString usual = answerFolder() + QStringLiteral("/Школа1. Иванова Мария Ивановна.xml");
    const QString copy = answerFolder() + QStringLiteral("/Школа1. Иванова Мария Ивановна (2).xml");
    Window w;
    // One whole round through the form: fill in, start, answer, save. It returns what the file
    // must hold. It can be called again and again on one window, because each successful save
    // empties the fields and goes back to start mode. The first answer can be varied, so that two
    // rounds of one person give different contents.
    const auto saveAs = [&w](const QString& school, const QString& schoolCode, int categoryIndex,
                             int positionIndex, const QString& firstAnswer = QStringLiteral("1")) {
        w.fill(QStringLiteral("Иванова"), QStringLiteral("Мария"), QStringLiteral("Ивановна"), school,
               schoolCode);
        PickEntry(w.combo("PositionComboBox"), positionIndex);
        PickEntry(w.combo("CategoryComboBox"), categoryIndex);
        w.start();
        w.form.ShowMainWindow();
        w.answerEverything();
        w.form.CurrentPerson()->Artifacts.front()->Answers[0] = firstAnswer;
        // Taken before the click, as the save lets the person go. The first name comes first in
        // this structure.
        QByteArray contents = AnswerFile::Contents({QStringLiteral("Мария"), QStringLiteral("Иванова"),
                                                    QStringLiteral("Ивановна"), school, schoolCode,
                                                    w.combo("CategoryComboBox")->currentText()},
                                                   *w.form.CurrentPerson());
        QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);
        return contents;
    };
    if (earlier.isEmpty()) {
        // The first teacher's file is made by the program itself, and its bytes are kept in the
        // fetched variable. From here on "earlier" holds, in either branch, what the usual name
        // must still hold if the file is not replaced.
        saveAs(QStringLiteral("Школа № 1"), QStringLiteral("11"), 1, 0);
        QCOMPARE(w.dialogs.texts(), QStringList{saved});
        earlier = readFile(usual);
    } else {
        QVERIFY(QDir().mkpath(answerFolder()));
        writeFile(usual, earlier);
    }
    w.dialogs.clear();

    const QByteArray second = saveAs(organization, code, category, position);
    QVERIFY(w.inStartMode());
    if (replaces) {
        QCOMPARE(w.dialogs.texts(), QStringList{saved});
        QCOMPARE(readFile(usual), second);
        QVERIFY(!QFile::exists(copy));
        return;
    }
    // The notice is joined to the usual message by a carriage return, which starts a new line. It
    // names both files, so that the person can find their own.
    const QString movedLine = QStringLiteral("\rВ папке уже есть файл \"Школа1. Иванова Мария Ивановна.xml\" "
                                             "с ответами другого аттестуемого, поэтому ответы сохранены в "
                                             "файл \"Школа1. Иванова Мария Ивановна (2).xml\".");
    QCOMPARE(w.dialogs.texts(), QStringList{saved + movedLine});
    QCOMPARE(readFile(usual), earlier);
    QCOMPARE(readFile(copy), second);

    // The second teacher saving again replaces their own file, and the
    // first one's still stays.
    w.dialogs.clear();
    const QByteArray third = saveAs(organization, code, category, position, QStringLiteral("2"));
    // Without a difference the next comparisons could not tell whether the file was written again.
    // The copy "(2)" is recognised as this person's own and replaced, so no "(3)" appears and the
    // folder still holds two files.
    QVERIFY(third != second);
    QCOMPARE(w.dialogs.texts(), QStringList{saved + movedLine});
    QCOMPARE(readFile(usual), earlier);
    QCOMPARE(readFile(copy), third);
    QCOMPARE(QDir(answerFolder()).entryList(QDir::Files).size(), 2);
}

void TestMainForm::saveWithUnansweredItem()
{
    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    // crContinue stands for the wish to go on answering. The save is then dropped and the testing
    // window shown again, its second showing after the one at the start; no folder and no file are
    // made.
    w.testing.completeness.enqueue(crContinue);
    QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);
    QCOMPARE(w.testing.completenessChecks, 1);
    QCOMPARE(w.testing.shows, 2);
    QVERIFY(!w.form.isVisible());
    QVERIFY(!QDir(answerFolder()).exists());
    QVERIFY(w.inContinueMode());
}

void TestMainForm::answerFolderNotWritable_data()
{
    // "chosen" is a path below the desktop, and an empty one stands for a cancelled dialog. The
    // first failing path runs through "Evaluation", which is a plain file here, the second through
    // a folder that does not exist. Only the last row names a place that can be written.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("writes");

    const QString preset = QStringLiteral("МОУСОШ5. Иванов Иван Иванович.xml");
    QTest::newRow("dialog cancelled") << QString() << QString() << false;
    QTest::newRow("chosen file cannot be created")
        << QStringLiteral("Evaluation/") + preset << QStringLiteral("Невозможно сохранить ответы в Файл: ")
        << false;
    QTest::newRow("chosen folder missing") << QStringLiteral("nowhere/") + preset
                                           << QStringLiteral("Невозможно сохранить ответы в Файл: ") << false;
    QTest::newRow("chosen file elsewhere") << QStringLiteral("answers.xml") << saved << true;
}

void TestMainForm::answerFolderNotWritable()
{
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(bool, writes);

    // A regular file where the answer folder should be: the folder can be
    // neither created nor written, whoever runs the program.
    QDir().mkpath(desktop());
    writeFile(answerFolder(), "not a folder");
    writeFile(autoSavePath(), "earlier state");

    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    // An empty path is kept empty, so that the checks below can tell a cancelled dialog from a
    // chosen file.
    const QString path = chosen.isEmpty() ? QString() : desktop() + QLatin1Char('/') + chosen;
    if (path.isEmpty())
        w.dialogs.cancelFileDialog();
    else
        w.dialogs.chooseFile(path);
    QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);

    QCOMPARE(w.dialogs.savePresets, QStringList{QStringLiteral("МОУСОШ5. Иванов Иван Иванович.xml")});
    // In the user's documents, or home where there are none; never the
    // working folder.
    QCOMPARE(w.dialogs.saveStartFolders, QStringList{documents()});
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::SaveFile), QStringList{filter});
    // The folder that could not be made is named, with the cause.
    QStringList messages{QStringLiteral("Не удалось создать папку \"") + answerFolder() +
                         QStringLiteral("\": на этом месте уже есть файл с таким именем")};
    // The message of success stands alone, while the message of failure ends with the path, which
    // is added here.
    if (!message.isEmpty())
        messages << (message == saved ? saved : message + path);
#ifdef Q_OS_WIN
    // Windows users read their paths with backslashes.
    for (QString& text : messages)
        text = QDir::toNativeSeparators(text);
#endif
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::Message), messages);
    QCOMPARE(readFile(answerFolder()), QByteArray("not a folder"));
    if (writes) {
        QVERIFY(readFile(path).startsWith("<persons>"));
        QVERIFY(w.inStartMode());
        QVERIFY(!QFile::exists(autoSavePath()));
        return;
    }
    // With the dialog cancelled there are two boxes: the message about the folder and the dialog
    // itself. No further complaint follows a cancel.
    QVERIFY(!path.isEmpty() || w.dialogs.texts().size() == 2);
    if (!path.isEmpty())
        QVERIFY(!QFile::exists(path));
    QVERIFY(w.inContinueMode());
    QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
    QCOMPARE(readFile(autoSavePath()), QByteArray("earlier state"));
}

void TestMainForm::desktopMissing_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("save dialog cancelled") << false;
    QTest::newRow("file chosen in the documents") << true;
}

// With an empty desktop entry there is no answer folder, and the save
// dialog is offered instead of a dead end.
void TestMainForm::desktopMissing()
{
    QFETCH(bool, choose);
    // Done before the window is made, so the whole run of the form takes place without a desktop
    // folder. init() removes the setting before the next test.
    if (!RemoveDesktopFolder())
        QSKIP("This system names a desktop folder even with an empty desktop entry");
    writeFile(autoSavePath(), "earlier state");

    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    // Asked after the settings were changed, so this is the folder the program finds as well.
    const QString chosen = documents() + QStringLiteral("/МОУСОШ5. Иванов Иван Иванович.xml");
    if (choose)
        w.dialogs.chooseFile(chosen);
    else
        w.dialogs.cancelFileDialog();
    // The person is gone after a successful save, so the expected contents are taken now.
    const QByteArray contents = AnswerFile::Contents(
        {QStringLiteral("Иван"), QStringLiteral("Иванов"), QStringLiteral("Иванович"),
         QStringLiteral("МОУ СОШ № 5"), QStringLiteral("12"), w.combo("CategoryComboBox")->currentText()},
        *w.form.CurrentPerson());
    QTest::mouseClick(w.button("SaveButton"), Qt::LeftButton);
    // The error and the message are recorded as different kinds: this text belongs to the missing
    // desktop, while the outcome of the save comes as a plain message.
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::Error),
             QStringList{QStringLiteral("SHGetPathFromIDList failed : invalid pidl")});
    QCOMPARE(w.dialogs.savePresets, QStringList{QFileInfo(chosen).fileName()});
    QCOMPARE(w.dialogs.saveStartFolders, QStringList{documents()});
    QVERIFY(!QDir(answerFolder()).exists());
    if (choose) {
        QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{saved});
        QCOMPARE(readFile(chosen), contents);
        QVERIFY(w.inStartMode());
        QVERIFY(!QFile::exists(autoSavePath()));
        return;
    }
    QCOMPARE(w.dialogs.texts().size(), 2);
    QVERIFY(w.inContinueMode());
    QCOMPARE(readFile(autoSavePath()), QByteArray("earlier state"));
}

void TestMainForm::resume_data()
{
    // "autoSave" is the state of the file: "whole", "cut" (its first half) or empty for none.
    // "answer" is what the user does with the question, "resumed" whether the testing comes back,
    // and "kept" whether the file is still there afterwards.
    QTest::addColumn<QString>("autoSave");
    QTest::addColumn<IDialogs::TAnswer>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<bool>("kept");

    using TAnswer = IDialogs::TAnswer;
    // Whether the file stays does not follow from the resume alone: accepted, it is resumed and
    // kept; declined, neither; closed, not resumed but kept. A damaged file goes once its contents
    // have been refused, but stays when the question is merely closed.
    QTest::newRow("accepted") << QStringLiteral("whole") << TAnswer::Yes << QString() << true << true;
    QTest::newRow("declined") << QStringLiteral("whole") << TAnswer::No << QString() << false << false;
    // Escape, Alt+F4 or the close box: nothing decided, the testing kept
    // for the next start.
    QTest::newRow("closed") << QStringLiteral("whole") << TAnswer::Cancel << QString() << false << true;
    QTest::newRow("cut short") << QStringLiteral("cut") << TAnswer::Yes
                               << QStringLiteral(
                                      "Неправильный формат файла данных: файл не соответствует стандарту XML")
                               << false << false;
    QTest::newRow("cut short, closed")
        << QStringLiteral("cut") << TAnswer::Cancel << QString() << false << true;
    QTest::newRow("no auto-save file") << QString() << TAnswer::No << QString() << false << false;
}

void TestMainForm::resume()
{
    QFETCH(QString, autoSave);
    QFETCH(IDialogs::TAnswer, answer);
    QFETCH(QString, message);
    QFETCH(bool, resumed);
    QFETCH(bool, kept);

    if (!autoSave.isEmpty()) {
        // The previous run: a testing under way and its auto-save tick.
        Window previous;
        // This window lives only within the block. It is gone before the next form is made, as
        // after a real end of the program, and what is left of it is the file. Both lists are set
        // to entries other than the first, so that the resume has something to put back.
        previous.fillValid();
        PickEntry(previous.combo("PositionComboBox"), 1);
        PickEntry(previous.combo("CategoryComboBox"), 2);
        previous.start();
        previous.form.CurrentPerson()->Artifacts.front()->Answers[1] = QStringLiteral("0");
        // Written directly to the auto-save path, so the test need not wait for the timer that
        // would do it.
        QVERIFY(previous.form.WriteAnswerFile(previous.form.AutoSaveFilePath()));
        if (autoSave == QStringLiteral("cut")) {
            const QByteArray whole = readFile(autoSavePath());
            // Half a file ends somewhere inside the elements, so it is no longer well-formed XML.
            writeFile(autoSavePath(), whole.left(whole.size() / 2));
        }
    }

    const QByteArray autoSaved = readFile(autoSavePath());
    // Whose testing it is and when it was last saved.
    QString details;
    // A cut file cannot tell whose it is, so the question then shows the time alone. The time is
    // that of the file on disk, read after the last write above.
    if (autoSave == QStringLiteral("whole"))
        details = QStringLiteral("Аттестуемый: Иванов Иван Иванович\r");
    details += QStringLiteral("Последнее сохранение: ") +
               QFileInfo(autoSavePath()).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));

    // Put together by hand, because Window shows the main window in its constructor, and here the
    // question has to come first. The order is the same as there: the dialogs first, the form
    // last.
    ScriptedDialogs dialogs;
    FakeTestingWindow testing;
    FakePersonChoice choice;
    TMainForm form;
    form.AttachWindows(&testing, &choice);
    if (!autoSave.isEmpty()) {
        switch (answer) {
        case IDialogs::TAnswer::Yes:
            dialogs.answerYes();
            break;
        case IDialogs::TAnswer::No:
            dialogs.answerNo();
            break;
        case IDialogs::TAnswer::Cancel:
            dialogs.answerCancel();
            break;
        }
    }
    form.OfferResume();

    QStringList expected;
    if (!autoSave.isEmpty()) {
        expected << resumeQuestion;
        QCOMPARE(dialogs.shown().front().informative, details);
        // The box has two buttons. Closing it is still a third outcome, which the form has to keep
        // apart from No.
        QCOMPARE(dialogs.askedChoices, QList<IDialogs::TChoices>{IDialogs::TChoices::YesNo});
    }
    if (!message.isEmpty())
        expected << message;
    QCOMPARE(dialogs.texts(), expected);
    // A resumed testing keeps its file until the next auto-save or the
    // final save, as does a question closed without an answer; a declined
    // or refused one is gone.
    QCOMPARE(readFile(autoSavePath()), kept ? autoSaved : QByteArray("<missing>"));
    if (kept && !resumed) {
        // Asked again at the next start.
        ScriptedDialogs next;
        // The new dialogs take over from the ones above while they exist. This form has no other
        // windows attached, which is enough here, as a closed question builds nothing.
        TMainForm again;
        next.answerCancel();
        again.OfferResume();
        QCOMPARE(next.texts(), QStringList{resumeQuestion});
        QCOMPARE(readFile(autoSavePath()), autoSaved);
    }

    auto* last = form.findChild<QLineEdit*>(QStringLiteral("LastNameEdit"));
    auto* start = form.findChild<QPushButton*>(QStringLiteral("StartButton"));
    auto* save = form.findChild<QPushButton*>(QStringLiteral("SaveButton"));
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("ResetButton"));
    if (!resumed) {
        QVERIFY(!form.CurrentPerson());
        QVERIFY(testing.builds.isEmpty());
        QCOMPARE(last->text(), QString());
        QCOMPARE(start->text(), startCaption);
        QVERIFY(!save->isEnabled());
        QVERIFY(reset->isHidden());
        return;
    }
    QVERIFY(form.CurrentPerson());
    QCOMPARE(testing.builds, QList<TPerson*>{form.CurrentPerson()});
    QCOMPARE(form.CurrentPerson()->Position->Name, directorName);
    QCOMPARE(form.CurrentPerson()->Artifacts.front()->Answers[1], QStringLiteral("0"));
    QCOMPARE(last->text(), QStringLiteral("Иванов"));
    // The file holds the cleaned name, so "МОУ СОШ № 5" comes back without blanks and sign.
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("OrganizationEdit"))->text(),
             QStringLiteral("МОУСОШ5"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("OrganizationCodeEdit"))->text(),
             QStringLiteral("12"));
    QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("PositionComboBox"))->currentIndex(), 1);
    QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("CategoryComboBox"))->currentIndex(), 2);
    QCOMPARE(start->text(), continueCaption);
    QVERIFY(save->isEnabled());
    QVERIFY(!reset->isHidden());
    // The testing window has been built for the person but not shown: the user is left in the main
    // window and goes on with the start button.
    QCOMPARE(testing.shows, 0);
}

void TestMainForm::load_data()
{
    // Empty contents stand for a cancelled dialog, and "persons" is the number of persons the
    // program should find. The answer in the first person's record is numbered from 1, so number 2
    // is index 1 in the program, which is where the test looks for it.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("persons");

    const QByteArray petrov =
        personXml(QStringLiteral("Петров"), QStringLiteral("Петр"), QStringLiteral("Петрович"),
                  QStringLiteral("Лицей"), directorName,
                  QStringLiteral("<artifact code=\"Self rate\"><answer number=\"2\">1</answer>"
                                 "</artifact>"));
    const QByteArray sidorov = personXml(QStringLiteral("Сидоров"), QStringLiteral("Сидор"),
                                         QStringLiteral("Сидорович"), QStringLiteral("Школа"), teacherName);
    QTest::newRow("one person") << "<persons>" + petrov + "</persons>" << QString() << 1;
    QTest::newRow("two persons") << "<persons>" + petrov + sidorov + "</persons>" << QString() << 2;
    // The first person is complete, but the element after it is never closed. The file is refused
    // as a whole, so nothing of that first person may show up either.
    QTest::newRow("refused file")
        << "<persons>" + petrov + "<person>"
        << QStringLiteral("Неправильный формат файла данных: файл не соответствует стандарту XML") << 0;
    QTest::newRow("no person") << QByteArray("<persons></persons>")
                               << QStringLiteral("Указанный файл не содержит ответов аттестуемых") << 0;
    QTest::newRow("dialog cancelled") << QByteArray() << QString() << 0;
}

void TestMainForm::load()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QFETCH(int, persons);

    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    TPerson* underWay = w.form.CurrentPerson();
    const QString path = QDir::homePath() + QStringLiteral("/answers.xml");
    if (contents.isEmpty()) {
        w.dialogs.cancelFileDialog();
    } else {
        writeFile(path, contents);
        w.dialogs.chooseFile(path);
        // Not saved first (loadOverUnsavedAnswers asks the rest).
        w.dialogs.answerNo();
    }
    QTest::mouseClick(w.button("LoadButton"), Qt::LeftButton);

    // The order tells when the question comes: after a file has been chosen, so a cancelled dialog
    // asks nothing, and before the file's contents are complained about.
    QStringList expected{filter};
    if (!contents.isEmpty())
        expected << saveBeforeLoading;
    if (!message.isEmpty())
        expected << message;
    QCOMPARE(w.dialogs.texts(), expected);
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::OpenFile), QStringList{filter});

    if (persons == 1) {
        // Replaced; the program's own selection of the position is no
        // change of position.
        TPerson* loaded = w.form.CurrentPerson();
        QVERIFY(loaded && loaded != underWay);
        QCOMPARE(w.testing.builds, (QList<TPerson*>{underWay, loaded}));
        // The file gives one answer, number 2, and the record has room for both items, with the
        // first left empty.
        QCOMPARE(loaded->Artifacts.front()->Answers.size(), 2);
        QCOMPARE(loaded->Artifacts.front()->Answers[1], QStringLiteral("1"));
        QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Петров"));
        QCOMPARE(w.edit("FirstNameEdit")->text(), QStringLiteral("Петр"));
        QCOMPARE(w.edit("PatronymicEdit")->text(), QStringLiteral("Петрович"));
        QCOMPARE(w.edit("OrganizationEdit")->text(), QStringLiteral("Лицей"));
        QCOMPARE(w.edit("OrganizationCodeEdit")->text(), QStringLiteral("77"));
        QCOMPARE(w.combo("PositionComboBox")->currentIndex(), 1);
        QCOMPARE(w.combo("CategoryComboBox")->currentText(), QStringLiteral("Первая"));
        QVERIFY(w.inContinueMode());
        // The single showing comes from the start above. A load builds the testing window but
        // leaves the user in the main one.
        QCOMPARE(w.testing.shows, 1);
        return;
    }
    // Nothing of the file is taken over here.
    QCOMPARE(w.form.CurrentPerson(), underWay);
    QCOMPARE(w.testing.builds.size(), 1);
    QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
    QVERIFY(w.inContinueMode());
    // The choice opens for two persons and for no other count in the table. Until one is picked,
    // the testing under way stays as it is, as the checks above have shown.
    QCOMPARE(w.choice.openings, persons == 2 ? 1 : 0);
    if (persons == 2) {
        QCOMPARE(w.choice.candidates.size(), std::size_t(2));
        QCOMPARE(w.choice.candidates[0]->LastName, QStringLiteral("Петров"));
        QCOMPARE(w.choice.candidates[1]->LastName, QStringLiteral("Сидоров"));
        // The dialog hands the chosen one over; the testing under way is
        // replaced.
        std::unique_ptr<TPerson> chosen = std::move(w.choice.candidates[1]);
        // The bare pointer is taken before the person is moved into the form, which owns it from
        // then on. The pointer serves only to recognise it.
        TPerson* chosenPerson = chosen.get();
        w.form.ShowPerson(std::move(chosen));
        QCOMPARE(w.form.CurrentPerson(), chosenPerson);
        QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Сидоров"));
        QCOMPARE(w.combo("PositionComboBox")->currentIndex(), 0);
        QCOMPARE(w.testing.builds.last(), chosenPerson);
    }
}

void TestMainForm::loadOverUnsavedAnswers_data()
{
    // "saveMade" tells whether the save started by Yes goes through, and "loaded" whether the
    // chosen file replaces the testing. They part in two rows: No loads without saving, and with
    // no testing under way the file is loaded without a question.
    QTest::addColumn<bool>("underWay");
    QTest::addColumn<IDialogs::TAnswer>("answer");
    QTest::addColumn<bool>("saveMade"); // the save that Да starts goes through
    QTest::addColumn<bool>("loaded");

    using TAnswer = IDialogs::TAnswer;
    QTest::newRow("Да: saved, then loaded") << true << TAnswer::Yes << true << true;
    QTest::newRow("Да, the save not made: nothing loaded") << true << TAnswer::Yes << false << false;
    QTest::newRow("Нет: loaded without saving") << true << TAnswer::No << false << true;
    QTest::newRow("Отмена or closed: nothing happens") << true << TAnswer::Cancel << false << false;
    QTest::newRow("no testing under way: no question") << false << TAnswer::No << false << true;
}

// "Загрузить" while a testing is under way: its answers are offered to be
// saved first, since after the load and the next auto-save no copy of them
// would be left.
void TestMainForm::loadOverUnsavedAnswers()
{
    QFETCH(bool, underWay);
    QFETCH(IDialogs::TAnswer, answer);
    QFETCH(bool, saveMade);
    QFETCH(bool, loaded);

    const QString path = QDir::homePath() + QStringLiteral("/answers.xml");
    writeFile(path, "<persons>" +
                        personXml(QStringLiteral("Петров"), QStringLiteral("Петр"),
                                  QStringLiteral("Петрович"), QStringLiteral("Лицей"), directorName) +
                        "</persons>");
    writeFile(autoSavePath(), "earlier state");
    const QString answerFile = answerFolder() + QStringLiteral("/МОУСОШ5. Иванов Иван Иванович.xml");
    if (answer == IDialogs::TAnswer::Yes && !saveMade) {
        // The answer folder cannot be made, and the save dialog is cancelled.
        QVERIFY(QDir().mkpath(desktop()));
        // A plain file in the place of the folder makes the first way of saving fail for whoever
        // runs the test; the cancelled dialog further down closes the second way.
        writeFile(answerFolder(), "not a folder");
    }

    Window w;
    w.fillValid();
    if (underWay) {
        w.start();
        w.form.ShowMainWindow();
    }
    TPerson* person = w.form.CurrentPerson();
    // Stays empty when no testing is under way. Otherwise it is taken now, before the save lets
    // the person go.
    QByteArray contents;
    if (person)
        contents = AnswerFile::Contents({QStringLiteral("Иван"), QStringLiteral("Иванов"),
                                         QStringLiteral("Иванович"), QStringLiteral("МОУ СОШ № 5"),
                                         QStringLiteral("12"), w.combo("CategoryComboBox")->currentText()},
                                        *person);
    // The answers are queued in the order in which the boxes come: the open dialog, the question,
    // and for a failing save the save dialog.
    w.dialogs.chooseFile(path);
    if (underWay) {
        switch (answer) {
        case IDialogs::TAnswer::Yes:
            w.dialogs.answerYes();
            if (!saveMade)
                w.dialogs.cancelFileDialog();
            break;
        case IDialogs::TAnswer::No:
            w.dialogs.answerNo();
            break;
        case IDialogs::TAnswer::Cancel:
            w.dialogs.answerCancel();
            break;
        }
    }
    QTest::mouseClick(w.button("LoadButton"), Qt::LeftButton);

    QVERIFY(w.dialogs.allAnswersUsed());
    const QStringList questions = w.dialogs.texts(ScriptedDialogs::Kind::Question);
    QCOMPARE(questions, underWay ? QStringList{saveBeforeLoading} : QStringList());
    if (underWay)
        QCOMPARE(w.dialogs.askedChoices, QList<IDialogs::TChoices>{IDialogs::TChoices::YesNoCancel});
    // One comparison covers both cases: the right contents after a save, and no file at all
    // without one.
    QCOMPARE(readFile(answerFile), saveMade ? contents : QByteArray("<missing>"));
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::Message).contains(saved), saveMade);
    if (loaded) {
        // (The new person may take the freed place of the one saved.)
        QVERIFY(w.form.CurrentPerson());
        QCOMPARE(w.form.CurrentPerson()->LastName, QStringLiteral("Петров"));
        QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Петров"));
    } else {
        QCOMPARE(w.form.CurrentPerson(), person);
        QCOMPARE(w.edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
        QVERIFY(w.inContinueMode());
        QCOMPARE(readFile(autoSavePath()), QByteArray("earlier state"));
    }
}

void TestMainForm::loadedNames_data()
{
    // The letter check also runs over loaded names. "emptied" is the field it clears and "missing"
    // the message at the next start; both are empty for a file whose names pass.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("patronymic");
    QTest::addColumn<QByteArray>("emptied"); // the field the letter check refuses; none when empty
    QTest::addColumn<QString>("missing");    // what the start then asks for

    const QString lastName = QStringLiteral("Петрова");
    const QString firstName = QStringLiteral("Анна");
    const QString patronymic = QStringLiteral("Сергеевна");
    QTest::newRow("Latin first name") << lastName << QStringLiteral("Anna") << patronymic
                                      << QByteArray("FirstNameEdit") << QStringLiteral("Укажите своё имя");
    QTest::newRow("Latin last name") << QStringLiteral("Smith") << firstName << patronymic
                                     << QByteArray("LastNameEdit") << QStringLiteral("Укажите свою фамилию");
    QTest::newRow("hyphen in a patronymic")
        << lastName << firstName << QStringLiteral("Сергеевна-") << QByteArray("PatronymicEdit")
        << QStringLiteral("Укажите своё отчество");
    // A loaded name with a hyphen at its end is cleared as a whole, whereas the start button only
    // takes the hyphen off a typed one.
    QTest::newRow("last name ending in a hyphen")
        << QStringLiteral("Петрова-") << firstName << patronymic << QByteArray("LastNameEdit")
        << QStringLiteral("Укажите свою фамилию");
    QTest::newRow("ё and a double last name")
        << QStringLiteral("Салтыкова-Щедрина") << QStringLiteral("Алёна") << QStringLiteral("Семёновна")
        << QByteArray() << QString();
}

// A school name longer than its field is shown from its start after a
// load, as when it was typed and the field left, not cut to its end.
void TestMainForm::loadedOrganizationShowsItsStart()
{
    const QString school =
        QStringLiteral("Муниципальноебюджетноеобщеобразовательноеучреждениесредняяобщеобразовательнаяшкола12"
                       "суглублённымизучениемотдельныхпредметов");
    Window w;
    const QString path = QDir::homePath() + QStringLiteral("/answers.xml");
    writeFile(path, "<persons>" +
                        personXml(QStringLiteral("Петров"), QStringLiteral("Петр"),
                                  QStringLiteral("Петрович"), school, directorName) +
                        "</persons>");
    w.dialogs.chooseFile(path);
    QTest::mouseClick(w.button("LoadButton"), Qt::LeftButton);

    QLineEdit* organization = w.edit("OrganizationEdit");
    QCOMPARE(organization->text(), school);
    // Makes sure of the test itself: with a name that fits the field, the caret's place would not
    // matter. QLineEdit leaves the caret at the end after setText and scrolls there, so the form
    // has to move it to 0 for the start of the name to be seen.
    QVERIFY(organization->fontMetrics().horizontalAdvance(school) > organization->width());
    QCOMPARE(organization->cursorPosition(), 0);
}

void TestMainForm::loadedNames()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, patronymic);
    QFETCH(QByteArray, emptied);
    QFETCH(QString, missing);

    // During a testing of Иванов Иван Иванович another person's file is loaded.
    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    const QString path = QDir::homePath() + QStringLiteral("/answers.xml");
    writeFile(path, "<persons>" + personXml(last, first, patronymic, QStringLiteral("Школа"), teacherName) +
                        "</persons>");
    w.dialogs.chooseFile(path);
    w.dialogs.answerNo(); // not saved first
    QTest::mouseClick(w.button("LoadButton"), Qt::LeftButton);

    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::Message),
             emptied.isEmpty() ? QStringList() : QStringList{lettersOnly});
    QVERIFY(w.inContinueMode());
    // Each field holds the loaded person's text, or nothing: never the text
    // of the person before.
    const QList<QPair<const char*, QString>> fields = {
        {"LastNameEdit", last}, {"FirstNameEdit", first}, {"PatronymicEdit", patronymic}};
    // With a Latin first name, for example, the last name and the patronymic must be the loaded
    // ones and the first name empty; "Иван" in its place would belong to the person before.
    for (const auto& [name, value] : fields)
        QCOMPARE(w.edit(name)->text(), emptied == name ? QString() : value);
    QCOMPARE(w.edit("OrganizationEdit")->text(), QStringLiteral("Школа"));

    w.dialogs.clear();
    // Going on with a loaded person checks the required fields too, so a cleared field is asked
    // for before the testing window opens. The showing counted from the first start therefore
    // stays the only one.
    w.start();
    if (missing.isEmpty()) {
        QVERIFY(w.dialogs.texts().isEmpty());
        QCOMPARE(w.testing.shows, 2);
        return;
    }
    QCOMPARE(w.dialogs.texts(), QStringList{missing});
    QCOMPARE(w.testing.shows, 1);
    QVERIFY(w.form.isVisible());
}

void TestMainForm::loadStartsInAnswerFolder_data()
{
    // Which folder is there, and where the open dialog starts: an empty
    // name would leave it in the working folder, the program's own when
    // started from a shortcut.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("expected");
    QTest::newRow("answer folder there") << answerFolder() << answerFolder();
    QTest::newRow("no answer folder yet") << desktop() << desktop();
    QTest::newRow("no desktop either") << QString() << documents();
}

void TestMainForm::loadStartsInAnswerFolder()
{
    QFETCH(QString, made);
    QFETCH(QString, expected);
    // Made here and not in the table, because Qt Test fills the table before init(), which would
    // delete the folder again. With an empty name neither the desktop nor the answer folder
    // exists.
    if (!made.isEmpty())
        QVERIFY(QDir().mkpath(made));
    Window w;
    w.dialogs.cancelFileDialog();
    QTest::mouseClick(w.button("LoadButton"), Qt::LeftButton);
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::OpenFile), QStringList{filter});
    QCOMPARE(w.dialogs.openStartFolders, QStringList{QFileInfo(expected).absoluteFilePath()});
}

void TestMainForm::busyWhileLoading()
{
    Window w;
    const QString path = QDir::homePath() + QStringLiteral("/answers.xml");
    // The Latin first name is there on purpose: it brings up the letter check's message after the
    // load, a second box at which the cursor can be looked at.
    writeFile(path, "<persons>" +
                        personXml(QStringLiteral("Петров"), QStringLiteral("Petr"),
                                  QStringLiteral("Петрович"), QStringLiteral("Лицей"), directorName) +
                        "</persons>");
    w.dialogs.chooseFile(path);
    QStringList order;
    QList<const QCursor*> cursorsAtBoxes;
    // Runs while a box is up. The event posted at the open dialog is not handled until the program
    // lets its event loop run again. So "repaint" comes before "build" only if the form does that
    // between the closing of the dialog and the build.
    w.dialogs.whileShown = [&](const ScriptedDialogs::Shown& box) {
        cursorsAtBoxes << QApplication::overrideCursor();
        // Posted while the open dialog is up, like the repaint of its place.
        if (box.kind == ScriptedDialogs::Kind::OpenFile)
            QTimer::singleShot(0, &w.form, [&order] { order << QStringLiteral("repaint"); });
    };
    w.testing.onBuild = [&order] { order << QStringLiteral("build"); };
    QTest::mouseClick(w.button("LoadButton"), Qt::LeftButton);

    // The window is painted again before the file is read and the testing
    // window built for it; the build runs under the wait cursor; no box ever
    // shows it, and it is gone afterwards.
    QCOMPARE(order, (QStringList{QStringLiteral("repaint"), QStringLiteral("build")}));
    // One build, and under the wait cursor. The fake notes the cursor at the start of the build,
    // so it has to be set before the call.
    QCOMPARE(w.testing.buildCursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    QCOMPARE(w.dialogs.texts(), (QStringList{filter, lettersOnly}));
    QCOMPARE(cursorsAtBoxes, (QList<const QCursor*>{nullptr, nullptr}));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestMainForm::resumeOfSeveralPersons_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("one chosen") << true;
    QTest::newRow("choice cancelled") << false;
}

void TestMainForm::resumeOfSeveralPersons()
{
    QFETCH(bool, chosen);
    writeFile(autoSavePath(),
              "<persons>" +
                  personXml(QStringLiteral("Петров"), QStringLiteral("Петр"), QStringLiteral("Петрович"),
                            QStringLiteral("Лицей"), directorName) +
                  personXml(QStringLiteral("Сидоров"), QStringLiteral("Сидор"), QStringLiteral("Сидорович"),
                            QStringLiteral("Школа"), teacherName) +
                  "</persons>");
    ScriptedDialogs dialogs;
    FakeTestingWindow testing;
    // The real choice window instead of the fake, as the way back from it is being tested. The two
    // windows refer to each other, so each is attached to the other before the question is put.
    TPersonChoiceForm choice;
    TMainForm form;
    choice.AttachMainWindow(&form);
    form.AttachWindows(&testing, &choice);
    dialogs.answerYes();
    form.OfferResume();
    QCOMPARE(dialogs.texts(), QStringList{resumeQuestion});
    QVERIFY(choice.isVisible());

    auto* list = choice.findChild<QListWidget*>(QStringLiteral("PersonList"));
    // A list receives its clicks on the viewport, so the item's rectangle, which is in viewport
    // coordinates, gives the place. Item 1 is the second person; picking the first could be
    // mistaken for a default.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(choice.findChild<QPushButton*>(chosen ? QStringLiteral("SelectButton")
                                                            : QStringLiteral("CancelButton")),
                      Qt::LeftButton);
    QVERIFY(form.isVisible());
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("ResetButton"));
    if (!chosen) {
        // Cancelled, the main window is shown without a person and without the reset button.
        QVERIFY(!form.CurrentPerson());
        QVERIFY(reset->isHidden());
        return;
    }
    // A resume, as with an auto-save of one person: continue mode and "Сброс".
    QVERIFY(form.CurrentPerson());
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("LastNameEdit"))->text(), QStringLiteral("Сидоров"));
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("StartButton"))->text(), continueCaption);
    QVERIFY(!reset->isHidden());
    // A later load from a file is no resume: "Сброс", hidden by a change of
    // position, keeps its visibility.
    dialogs.answerYes();
    PickEntry(form.findChild<QComboBox*>(QStringLiteral("PositionComboBox")), 1);
    QCOMPARE(dialogs.texts(), (QStringList{resumeQuestion, changeQuestion}));
    QVERIFY(reset->isHidden());
    const QString path = QDir::homePath() + QStringLiteral("/answers.xml");
    writeFile(path, "<persons>" +
                        personXml(QStringLiteral("Петров"), QStringLiteral("Петр"),
                                  QStringLiteral("Петрович"), QStringLiteral("Лицей"), directorName) +
                        "</persons>");
    // One answer is enough here: the change of position has ended the testing, so the load finds
    // no unsaved answers to ask about.
    dialogs.chooseFile(path);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("LoadButton")), Qt::LeftButton);
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("LastNameEdit"))->text(), QStringLiteral("Петров"));
    QVERIFY(reset->isHidden());
}

void TestMainForm::everyControlSpeaksItsName()
{
    // With a testing under way, the start button carries its second caption, the save button is
    // enabled and the reset button is shown, so each of them can be asked and reached.
    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();

    struct Spoken
    {
        const char* control;
        QString name;
    };
    const Spoken spoken[] = {
        {"LastNameEdit", QStringLiteral("Фамилия")},
        {"FirstNameEdit", QStringLiteral("Имя")},
        {"PatronymicEdit", QStringLiteral("Отчество")},
        {"OrganizationEdit", QStringLiteral("Организация")},
        {"OrganizationCodeEdit", QStringLiteral("Код организации")},
        {"StartButton", continueCaption},
        {"ResetButton", QStringLiteral("Сброс")},
        {"SaveButton", QStringLiteral("Сохранить")},
        {"LoadButton", QStringLiteral("Загрузить")},
        {"TipImage", QStringLiteral("Подсказка")},
    };
    for (const Spoken& control : spoken) {
        // This is the object a screen reader gets for the control. Null would mean that the
        // control is unknown to it.
        QAccessibleInterface* spokenAs =
            QAccessible::queryAccessibleInterface(w.child<QWidget>(control.control));
        QVERIFY2(spokenAs, control.control);
        QCOMPARE(spokenAs->text(QAccessible::Name), control.name);
    }
    // The lists are labelled by their labels (on Linux a list's name is its
    // current entry).
    const QList<QPair<const char*, const char*>> labelled = {{"PositionComboBox", "Label5"},
                                                             {"CategoryComboBox", "Label7"}};
    for (const auto& [combo, label] : labelled) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.child<QWidget>(combo));
        // Qt keeps one accessible object per widget, so the relation's partner and the label's own
        // object can be compared as pointers.
        QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(w.child<QWidget>(label));
        bool found = false;
        for (const auto& relation : list->relations(QAccessible::Label))
            found = found || relation.first == labelFace;
        QVERIFY2(found, combo);
    }

    // Every control reached by Tab, and the dropped-down lists, have a name
    // of words, not an object name.
    for (QWidget* widget : w.form.findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        // Goes beyond the list above: a control added later without a name of its own fails here,
        // although nobody has listed it. Widgets out of Tab's reach are left out.
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty() && name != widget->objectName(),
                 qPrintable(widget->objectName() + QLatin1Char(' ') +
                            QLatin1String(widget->metaObject()->className())));
    }

    // The lamp's help text is its description; reached by keys, Space shows it.
    auto* lamp = w.child<QLabel>("TipImage");
    QCOMPARE(QAccessible::queryAccessibleInterface(lamp)->text(QAccessible::Description),
             DisplayText(w.form.TipHint()));
    // Only an active window gives its controls the keyboard focus, and QApplication::focusWidget()
    // would otherwise be null. The reset button stands right before the lamp in the tab order, so
    // one Tab leads there.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.button("ResetButton")->setFocus();
    QTest::keyClick(w.button("ResetButton"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lamp);
    QTest::keyClick(lamp, Qt::Key_Space);
    // By key the text comes as a box and not as a tooltip, and with its lines still split by
    // carriage returns.
    QCOMPARE(w.dialogs.texts(), QStringList{w.form.TipHint()});
}

void TestMainForm::keyboardRoad()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    // A person who starts typing types the last name.
    QCOMPARE(QApplication::focusWidget(), w.edit("LastNameEdit"));
    // Asks for the focus at each call, so the keys go to whatever control has it at that time. A
    // wrong tab order therefore shows as text in the wrong field.
    const auto typeHere = [](const QString& text) { TypeKeys(QApplication::focusWidget(), text); };
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    typeHere(QStringLiteral("Иванов"));
    press(Qt::Key_Tab);
    typeHere(QStringLiteral("Иван"));
    press(Qt::Key_Tab);
    typeHere(QStringLiteral("Иванович"));
    press(Qt::Key_Tab);
    // Moves the position list from the teacher to the director without opening it. The same key
    // further down takes the category from the first entry to the second.
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    typeHere(QStringLiteral("МОУ СОШ № 5"));
    press(Qt::Key_Tab);
    typeHere(QStringLiteral("12"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    // "Сохранить" is disabled in start mode; Enter on "Загрузить" opens the
    // file dialog.
    QCOMPARE(QApplication::focusWidget(), w.button("LoadButton"));
    w.dialogs.cancelFileDialog();
    press(Qt::Key_Enter);
    QCOMPARE(w.dialogs.texts(ScriptedDialogs::Kind::OpenFile), QStringList{filter});
    // Two steps lead from the load button round to the start button: the reset button is still
    // hidden and skipped, so the lamp is the only stop between them.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.button("StartButton"));
    press(Qt::Key_Return);

    QCOMPARE(w.testing.shows, 1);
    QVERIFY(w.inContinueMode());
    QCOMPARE(w.form.CurrentPerson()->Position->Name, directorName);
    QCOMPARE(w.edit("OrganizationEdit")->text(), QStringLiteral("МОУ СОШ № 5"));
    QCOMPARE(w.combo("CategoryComboBox")->currentIndex(), 1);
    // The one box is the file dialog opened on the way; the typed data has brought up no
    // complaint.
    QVERIFY(w.dialogs.texts().size() == 1);

    // Back from the testing window, Enter continues it.
    w.form.ShowMainWindow();
    // Asked of the form and not of the application: a window that has just been shown again may
    // not be active yet, but it already knows which of its controls has the focus.
    QCOMPARE(w.form.focusWidget(), w.button("StartButton"));
    QTest::keyClick(w.form.focusWidget(), Qt::Key_Return);
    QCOMPARE(w.testing.shows, 2);
    QCOMPARE(w.testing.firstUnansweredMoves, 1);
}

void TestMainForm::variantsSeededFromTheClock()
{
    // The main window seeds the generator of item variants at its creation;
    // two windows made a millisecond apart give two different sequences.
    const auto draws = [] {
        // The generator is shared by the program, so the numbers drawn right after a form is made
        // depend on the seed that form has set. A list of four makes an equal result by chance
        // next to impossible.
        QList<quint32> drawn;
        for (int i = 0; i < 4; ++i)
            drawn << VariantGenerator().generate();
        return drawn;
    };
    QList<quint32> first;
    {
        TMainForm form;
        first = draws();
    }
    const qint64 created = QDateTime::currentMSecsSinceEpoch();
    // Waits for the next millisecond. Two forms made within the same one could get the same seed
    // from the clock, and the test would fail now and then.
    while (QDateTime::currentMSecsSinceEpoch() == created) {
    }
    QList<quint32> second;
    {
        TMainForm form;
        second = draws();
    }
    QVERIFY(first != second);
}

void TestMainForm::balloon()
{
    Window w;
    auto* timer = w.form.findChild<QTimer*>(QStringLiteral("InitialHintTimer"));
    auto* balloon = w.child<QWidget>("InitialHint");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(balloon->isHidden());

    // First tick: the balloon comes up for five seconds.
    QMetaObject::invokeMethod(timer, "timeout");
    // The signal was set off by hand, so the test need not wait a second. The first tick shows the
    // balloon and changes the interval to 5000, the time it stays; the second hides it and stops
    // the timer.
    QVERIFY(!balloon->isHidden());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5000);
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(balloon->isHidden());
    QVERIFY(!timer->isActive());

    // Later showings: the tick shows and hides it in one go.
    w.form.hide();
    w.form.ShowMainWindow();
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(balloon->isHidden());
    // A single tick was enough this time: the timer is stopped without the second interval of five
    // seconds.
    QVERIFY(!timer->isActive());

    // A right-click on the shape closes the balloon at once.
    balloon->show();
    auto* shape = w.child<QWidget>("Shape1");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 10),
                                 shape->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(shape, &rightClick);
    QVERIFY(balloon->isHidden());
}

void TestMainForm::followsTheZoom()
{
    // The testing window's zoom keys work here too, and the panel, its
    // places and faces grow together; back at 100 % all is as designed.
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    auto* panel = w.child<QWidget>("FormPanel");
    QTest::keyClick(w.edit("LastNameEdit"), Qt::Key_Plus, Qt::ControlModifier);
    // One press of the key adds ten percent.
    QCOMPARE(WindowZoom().Percent(), 110);
    WindowZoom().SetPercent(150);
    // Each measure is multiplied by 1.5, with halves rounded up: 857 gives 1285.5 and so 1286, 313
    // gives 470. In the field, 130, 21, 287 and 24 become 195, 32, 431 and 36. The face goes from
    // 13 to 19.5, which is 20 pixels.
    QCOMPARE(panel->size(), QSize(1286, 470));
    QCOMPARE(w.edit("LastNameEdit")->geometry(), QRect(195, 32, 431, 36));
    QCOMPARE(QFontInfo(w.edit("LastNameEdit")->font()).pixelSize(), 20);
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
    // Every control can be scrolled into view.
    QCoreApplication::processEvents();
    auto* area = w.child<QScrollArea>("FormScrollArea");
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(panel))
            continue;
        const QRect inPanel(control->mapTo(panel, QPoint()), control->size());
        // ensureVisible takes a point and the margins around it. The centre with half the size as
        // margin covers the whole control, and the extra pixel makes up for the half lost in an
        // odd size.
        area->ensureVisible(inPanel.center().x(), inPanel.center().y(), inPanel.width() / 2 + 1,
                            inPanel.height() / 2 + 1);
        // All of it, or of one wider than the window as much as it holds.
        const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
        const QSize seen = area->viewport()->rect().intersected(shown).size();
        // A control larger than the viewport cannot be seen whole, so no more is asked than the
        // viewport holds, less two pixels each way. At 150 % the position list is about 971 pixels
        // wide, more than a small screen has.
        const QSize whole = shown.size().boundedTo(area->viewport()->size() - QSize(2, 2));
        QVERIFY2(seen.width() >= whole.width() && seen.height() >= whole.height(),
                 qPrintable(control->objectName()));
    }
    QTest::keyClick(w.edit("LastNameEdit"), Qt::Key_0, Qt::ControlModifier);
    // The measures below are the designed ones again. They would be off by a pixel if each step of
    // the zoom were worked out from the rounded sizes of the step before.
    QCOMPARE(WindowZoom().Percent(), 100);
    QCOMPARE(panel->size(), QSize(857, 313));
    QCOMPARE(w.edit("LastNameEdit")->geometry(), QRect(130, 21, 287, 24));
    QCOMPARE(w.edit("LastNameEdit")->font().pixelSize(), 13);
}

void TestMainForm::balloonStandsClear()
{
    // Also run on the school screens (tests/main/CMakeLists.txt). Beside
    // the lamp and inside the window, never over the field being typed
    // into, also after a Tab; in a maximised window with room around the
    // panel, over nothing at all. Its text grows with the zoom, and fits.
    for (const int zoom : {100, 150, 200})
        for (const bool maximised : {true, false}) {
            // Set before the window is made, so the form starts out at this zoom, unlike in
            // followsTheZoom, where it changes under an open window.
            WindowZoom().SetPercent(zoom);
            Window w;
            if (!maximised)
                w.form.showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(&w.form));
            auto* timer = w.form.findChild<QTimer*>(QStringLiteral("InitialHintTimer"));
            auto* balloon = w.child<QWidget>("InitialHint");
            auto* panel = w.child<QWidget>("FormPanel");
            // The controls have different parents, so their places are brought to the coordinates
            // of the window before they are compared.
            const auto inWindow = [&w](const QWidget* widget) {
                return QRect(widget->mapTo(&w.form, QPoint(0, 0)), widget->size());
            };
            QMetaObject::invokeMethod(timer, "timeout");
            QVERIFY(balloon->isVisible());
            const QRect panelPlace = inWindow(panel);
            // Whether the balloon can stand outside the panel: above it, when the gap is at least
            // its height, or to the left, when the gap is at least its width and 8 pixels more.
            // Only then is it held against the other controls too.
            const bool room =
                panelPlace.top() >= balloon->height() || panelPlace.left() >= balloon->width() + 8;
            for (const char* field : {"LastNameEdit", "FirstNameEdit"}) {
                // The balloon is already up while the focus moves from one field to the next, so
                // the second round checks that it gets out of the way of the newly entered field.
                // The reason for the focus is the same as after a Tab.
                w.edit(field)->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), w.edit(field));
                const QRect place = inWindow(balloon);
                const QString where = QStringLiteral("%1 %, %2, %3: balloon at %4,%5")
                                          .arg(zoom)
                                          .arg(maximised ? "maximised" : "restored", field)
                                          .arg(place.x())
                                          .arg(place.y());
                QVERIFY2(w.form.rect().contains(place), qPrintable(where));
                // Beside: less than a row of fields away.
                const int row = 24 * zoom / 100;
                // The balloon's rectangle is widened by one row on each side and has to touch the
                // lamp. A row is a field's height at the zoom, so 24 pixels at 100 % and 36 at 150
                // %.
                QVERIFY2(
                    place.adjusted(-row, -row, row, row).intersects(inWindow(w.child<QWidget>("TipImage"))),
                    qPrintable(where));
                QVERIFY2(!place.intersects(inWindow(w.edit(field))), qPrintable(where));
                if (!maximised || !room)
                    continue;
                for (QWidget* control : panel->findChildren<QWidget*>()) {
                    // The balloon and what lies on it are left out, since they overlap with the
                    // balloon by nature. Hidden controls cover nothing and are left out as well.
                    if (control->isVisibleTo(panel) && control != balloon && !balloon->isAncestorOf(control))
                        QVERIFY2(!place.intersects(inWindow(control)),
                                 qPrintable(where + QStringLiteral(" covers ") + control->objectName()));
                }
            }
            // As large as the window's other texts, and whole on the shape.
            const int face = QFontInfo(w.edit("LastNameEdit")->font()).pixelSize();
            // 13 pixels at 100 %, 19.5 and so 20 at 150 %, 26 at 200 %. The lines of the balloon
            // are then held against this same face.
            QCOMPARE(face, qRound(13 * zoom / 100.0));
            for (const char* line : {"Label9", "Label13"}) {
                auto* label = w.child<QLabel>(line);
                QCOMPARE(QFontInfo(label->font()).pixelSize(), face);
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width() &&
                             label->fontMetrics().height() <= label->height() &&
                             balloon->rect().contains(label->geometry()),
                         qPrintable(QStringLiteral("%1 % %2: %3x%4")
                                        .arg(zoom)
                                        .arg(line)
                                        .arg(label->width())
                                        .arg(label->height())));
            }
            // Its texts and its timing stay.
            QCOMPARE(w.child<QLabel>("Label9")->text(), QStringLiteral("Для получения подсказки, наведите"));
            QCOMPARE(timer->interval(), 5000);
            QMetaObject::invokeMethod(timer, "timeout");
            QVERIFY(balloon->isHidden());
        }
}

// The panel keeps its size and stays centred in the window; along a side
// where the window is smaller it scrolls from one end to the other.
void CheckPanelPlace(const QScrollArea& area, const QWidget& panel)
{
    // For a window at 100 % zoom that is not scrolled: the panel's designed size is fixed here,
    // and its place is compared with the centre. A failed check returns from here or from the
    // inner function only, and the calling test runs on, marked as failed.
    const QSize viewport = area.viewport()->size();
    QCOMPARE(panel.size(), QSize(857, 313));
    const auto check = [](int room, int extent, int offset, const QScrollBar* bar) {
        // In a viewport 1024 wide the panel starts at 512 - 428 = 84. Halving the difference of
        // 167 instead would give 83, one pixel off. In one only 640 wide, the bar has to reach 857
        // - 640 = 217, which brings the right edge into view.
        if (room >= extent) {
            // Centred, the halves rounded each on its own, as Qt aligns.
            QCOMPARE(offset, room / 2 - extent / 2);
            QCOMPARE(bar->maximum(), 0);
        } else {
            QCOMPARE(bar->maximum(), extent - room);
        }
    };
    check(viewport.width(), 857, panel.x(), area.horizontalScrollBar());
    check(viewport.height(), 313, panel.y(), area.verticalScrollBar());
}

void TestMainForm::formResize()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    auto* area = w.child<QScrollArea>("FormScrollArea");
    auto* panel = w.child<QWidget>("FormPanel");
    QCOMPARE(area->geometry(), w.form.rect());
    CheckPanelPlace(*area, *panel);

    w.form.showNormal();
    QVERIFY(!(w.form.windowState() & Qt::WindowMaximized));
    // One size, and still free to grow: a window manager offers to
    // maximise only a window whose maximum is above its minimum
    // (tests/look/restored-window.sh checks that under openbox).
    QCOMPARE(w.form.minimumSize(), w.form.size());
    QCOMPARE(w.form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(w.form.width() <= w.form.screen()->availableGeometry().width());
    const QSize restored = w.form.size();
    // The restored window is 16 pixels larger than the panel each way: 857 + 16 and 313 + 16. A
    // narrower screen gets a smaller window, for which no exact size is asked.
    if (w.form.screen()->availableGeometry().width() >= 873)
        QCOMPARE(restored, QSize(873, 329));
    QCOMPARE(area->geometry(), w.form.rect());
    CheckPanelPlace(*area, *panel);
    // A border dragged wider is undone.
    w.form.resize(restored + QSize(120, 80));
    QCoreApplication::processEvents();
    // The form undoes the change while the events are handled, so its size is read only after
    // that.
    QCOMPARE(w.form.size(), restored);
}

void TestMainForm::fitsTheScreen()
{
    // Run on several screens (tests/main/CMakeLists.txt): maximised and
    // restored, the window lies on the screen and every control can be
    // brought into view; where the screen holds the panel, no text is cut.
    Window w;
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const QRect available = w.form.screen()->availableGeometry();
    qInfo("available %dx%d at scale %.2f", available.width(), available.height(), w.form.devicePixelRatioF());
    // The lamp is drawn for the screen: at 200 % from its twice as large
    // picture (also at 125 %, drawn down), so it is sharp, and at its
    // designed size.
    const QPixmap lamp = w.child<QLabel>("TipImage")->pixmap();
    // There are two versions of the lamp, so the picture's own ratio is 1 or 2 and not the
    // screen's: a scale of 1.25 gives 2.0 here.
    QCOMPARE(lamp.devicePixelRatio(), w.form.devicePixelRatioF() > 1 ? 2.0 : 1.0);
    QCOMPARE(lamp.deviceIndependentSize().toSize(), QSize(17, 27));
    // A fractional scale may round the window up by one logical pixel.
    const QRect onScreen = available.adjusted(0, 0, 1, 1);
    auto* area = w.child<QScrollArea>("FormScrollArea");
    const QList<QWidget*> controls = w.form.findChildren<QWidget*>();
    // The maximised state comes first, because the form opens in it. The second round leaves the
    // window restored, and the exact size compared after the loop relies on that.
    for (const bool maximised : {true, false}) {
        if (!maximised)
            w.form.showNormal();
        QVERIFY(onScreen.contains(w.form.frameGeometry()));
        for (QWidget* control : controls) {
            // Leaves out what Tab does not reach, what is hidden, and the drop-down lists, which
            // are windows of their own and do not lie in the scroll area.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->window() != &w.form ||
                !control->isVisibleTo(&w.form))
                continue;
            // Scrolled to, the whole control comes into view.
            const QRect inPanel(control->mapTo(area->widget(), QPoint()), control->size());
            area->ensureVisible(inPanel.center().x(), inPanel.center().y(), inPanel.width() / 2 + 1,
                                inPanel.height() / 2 + 1);
            const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(control->objectName()));
        }
    }
    // On a screen smaller than the restored window the checks end here, as scroll bars are to be
    // expected there.
    if (available.width() < 873 || available.height() < 329)
        return;
    QCOMPARE(w.form.size(), QSize(873, 329));
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    for (const QLabel* label : w.form.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
    // Eight pixels are kept for the frame of the button, four on each side of the text.
    for (const QPushButton* button : w.form.findChildren<QPushButton*>())
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                 qPrintable(button->objectName()));
    for (const QComboBox* combo : w.form.findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The part of the list box that shows the text, without the arrow, as the current style
        // lays it out. Each entry has to fit, not just the chosen one, since the user may pick
        // another.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) <= field.width(),
                     qPrintable(combo->itemText(i)));
    }
    for (const QGroupBox* box : w.form.findChildren<QGroupBox*>())
        QVERIFY(box->fontMetrics().horizontalAdvance(box->title()) < box->width());
}

void TestMainForm::testingWindowLetsGoBeforeThePersonGoes()
{
    // The main window owns the person; the testing window refers to it
    // from its build until DestroyBuild. Every way a person goes (a reset,
    // another person shown, a change of position) lets the window go first.
    Window w;
    // The fake keeps the borrowed person from its build until DestroyBuild, and notes at that call
    // whether the form still owned it. That makes the order visible; the pointer alone would not
    // tell whether the person had gone before.
    w.fillValid();
    w.start();
    w.form.ShowMainWindow();
    QVERIFY(w.form.CurrentPerson());
    QCOMPARE(w.testing.borrowed, w.form.CurrentPerson());
    w.dialogs.answerYes();
    QTest::mouseClick(w.button("ResetButton"), Qt::LeftButton);
    QVERIFY(!w.form.CurrentPerson());
    QCOMPARE(w.testing.borrowed, nullptr);
    // One entry: the window was told once, and the person was still the form's current one at that
    // time.
    QCOMPARE(w.testing.letGoWhileOwned, QList<bool>{true});

    w.fillValid();
    w.start();
    QCOMPARE(w.testing.builds.size(), 2);
    // Made by hand and handed to the form, as the choice window does it. The testing started just
    // before is still under way, so this person takes the place of another.
    auto other = std::make_unique<TPerson>(directorName);
    other->LastName = QStringLiteral("Петров");
    other->FirstName = QStringLiteral("Петр");
    other->Patronymic = QStringLiteral("Петрович");
    TPerson* shown = other.get();
    w.form.ShowPerson(std::move(other));
    QCOMPARE(w.form.CurrentPerson(), shown);
    QCOMPARE(w.testing.borrowed, shown);
    // The second entry belongs to the person replaced just now: the window let go of it while the
    // form still had it, and only then was built for the new one.
    QCOMPARE(w.testing.letGoWhileOwned, (QList<bool>{true, true}));
}

PROGRAM_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"

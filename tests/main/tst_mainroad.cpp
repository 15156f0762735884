// The whole road of one testing as the user walks it, through the real main
// window, testing window, question frames and answer file.

#include "AnswerStorage.h"
#include "Catalogue.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "ProgramTest.h"
#include "RadioGroup.h"
#include "ScriptedDialogs.h"
#include "TestBaseFrame.h"
#include "TestUnit.h"
#include "UserInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Must match the catalogue's first position exactly: initTestCase compares the two, and wholeRoad
// picks entry 0 of the position box, expecting this name after a reload.
const QString directorName = QStringLiteral("Директор общеобразовательного учреждения");
const QString lettersOnly = QStringLiteral("Вводите фамилию, имя и отчество только русскими буквами!");
// Dialog texts are compared whole, so the \r between the two sentences is part of what is checked.
const QString allAnswered = QStringLiteral("Вы ответили на все вопросы!\rСохранить ваши ответы?");
const QString saved = QStringLiteral("Файл с ответами успешно сохранен");
// The organization is typed as "МОУ СОШ № 5", but spaces and the number sign are gone from the
// name on disk, giving "МОУСОШ5", then a full stop and the full name.
const QString answerFileName = QStringLiteral("МОУСОШ5. Иванов Иван Иванович.xml");

QString answerPath()
{
    return QDir::homePath() + QStringLiteral("/Desktop/Evaluation/") + answerFileName;
}

QString autoSavePath()
{
    // Where the program keeps it on this machine (tests/reliability checks
    // the choice of folder).
    return AnswerStorage::AutoSaveFilePath();
}

// A file that cannot be opened yields a marker with its path instead of empty bytes, so a failed
// comparison shows which file was missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing: ") + path.toUtf8() + '>';
    return file.readAll();
}

// What the user does on one item: the option (1-based) of the phrase or
// answer buttons, or of the radio group, and the strength button.
struct Choice
{
    // Compared with Test->Name of the frame on screen, so it also checks the order in which the
    // tests appear.
    QString test;
    int option;
    int strength; // 1-based button of Confidence; 0 for none
    // Text expected in the artifact's Answers after reloading. Where a strength is given, it
    // reflects both clicks: option 2 with strength 1 on DSH-1 is kept as "2б".
    QString answer;
};

// Steps in the order the window presents them. Each test has exactly two neighbouring entries,
// which the step % 2 index in wholeRoad relies on; resumeAfterInterruption uses the first three
// entries.
const QList<Choice>& Road()
{
    static const QList<Choice> road = {
        {"Professional", 2, 0, "2"}, {"Professional", 3, 0, "3"}, {"DSH-1", 2, 1, "2б"},
        {"DSH-1", 1, 3, "0а"},       {"DSH-2", 1, 0, "а"},        {"DSH-2", 2, 0, "б"},
        {"DSH-3", 3, 0, "-"},        {"DSH-3", 1, 0, "+"},        {"DSH-4", 3, 0, "3"},
        {"DSH-4", 1, 0, "1"},
    };
    return road;
}

// Returns null both when no frame is visible and when more than one is, so a non-null result
// proves that exactly one is on screen. A frame counts as visible only while the testing window
// itself is shown.
TTestFrame* ShownFrame(const TTestForm& testing)
{
    TTestFrame* shown = nullptr;
    for (TTestFrame* frame : testing.frames()) {
        if (frame->isVisible()) {
            if (shown)
                return nullptr;
            shown = frame;
        }
    }
    return shown;
}

// Frames come in two layouts: a radio group named Answer, whose buttons count from 0, or separate
// buttons named Answer1, Answer2 and so on. Option 2 is therefore Button(1) in the first and
// "Answer2" in the second.
QRadioButton* OptionButton(TTestFrame* frame, int option)
{
    if (auto* group = frame->findChild<TRadioGroup*>(QStringLiteral("Answer")))
        return group->Button(option - 1);
    return frame->findChild<QRadioButton*>(QStringLiteral("Answer%1").arg(option));
}

// Call only with a strength of 1 or more; 0 means no strength button is used and would ask the
// group for index -1. The result is null on a frame without a Confidence group.
QRadioButton* StrengthButton(TTestFrame* frame, int strength)
{
    auto* group = frame->findChild<TRadioGroup*>(QStringLiteral("Confidence"));
    return group ? group->Button(strength - 1) : nullptr;
}

} // namespace

// Qt Test runs the slots in declaration order, with initTestCase once before and cleanupTestCase
// once after them, so both tests share one catalogue.
class TestMainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeRoad();
    void resumeAfterInterruption();
};

void TestMainRoad::initTestCase()
{
    ClearPositions();
    // An empty string means the banks loaded. The catalogue is built from them, so this has to
    // succeed first.
    const QString error = LoadItemBanks();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    BuildCatalogue(ItemBanks());
    QVERIFY(FindPosition(directorName));
    QCOMPARE(Positions().front()->Name, directorName);
}

void TestMainRoad::cleanupTestCase()
{
    ClearPositions();
}

void TestMainRoad::wholeRoad()
{
    ScriptedDialogs dialogs;
    TMainForm form;
    TTestForm testing(form);
    TPersonChoiceForm personChoice;
    personChoice.AttachMainWindow(&form);
    form.AttachWindows(&testing, &personChoice);
    // Fixed variants for the file to compare with.
    SeedVariantGenerator(20261222);
    form.ShowMainWindow();

    // Widgets are found by object name, so renaming one in the form breaks these lookups at run
    // time, not at compile time.
    const auto edit = [&form](const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name)); };
    const auto button = [&form](const char* name) {
        return form.findChild<QPushButton*>(QLatin1String(name));
    };
    const auto combo = [&form](const char* name) { return form.findChild<QComboBox*>(QLatin1String(name)); };

    // A Latin letter slips in and is refused; the name goes on.
    TypeKeys(edit("LastNameEdit"), QStringLiteral("Ива"));
    TypeKeys(edit("LastNameEdit"), QStringLiteral("n"));
    TypeKeys(edit("LastNameEdit"), QStringLiteral("нов"));
    QCOMPARE(edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
    // The list holds every text since the script was created or last cleared, so this also proves
    // that the accepted letters raised no message.
    QCOMPARE(dialogs.texts(), QStringList{lettersOnly});
    TypeKeys(edit("FirstNameEdit"), QStringLiteral("Иван"));
    TypeKeys(edit("PatronymicEdit"), QStringLiteral("Иванович"));
    TypeKeys(edit("OrganizationEdit"), QStringLiteral("МОУ СОШ № 5"));
    TypeKeys(edit("OrganizationCodeEdit"), QStringLiteral("12"));
    PickEntry(combo("PositionComboBox"), 0);
    PickEntry(combo("CategoryComboBox"), 1);
    QTest::mouseClick(button("StartButton"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(testing.isVisible());

    auto* next = testing.findChild<QPushButton*>(QStringLiteral("NextButton"));
    auto* exit = testing.findChild<QPushButton*>(QStringLiteral("OKButton"));
    for (int step = 0; step < Road().size(); ++step) {
        const Choice& given = Road().at(step);
        TTestFrame* frame = ShownFrame(testing);
        QVERIFY(frame);
        QCOMPARE(frame->Test->Name, given.test);
        QRadioButton* option = OptionButton(frame, given.option);
        QVERIFY(option);
        // A radio button reacts only over its indicator and label, so the click goes near the left
        // edge at half height. The centre of a wide button with a short label could miss.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QVERIFY(option->isChecked());
        if (given.strength > 0) {
            QRadioButton* strength = StrengthButton(frame, given.strength);
            QVERIFY(strength);
            QTest::mouseClick(strength, Qt::LeftButton, {}, QPoint(8, strength->height() / 2));
            QVERIFY(strength->isChecked());
        }
        // Step 4 is the first DSH-2 item, with its option chosen but Next not yet pressed. The
        // tick is called directly, and the wait must come before the file is read.
        if (step == 4) {
            // A minute has passed: the auto-save tick writes the state.
            testing.AutoSaveTimerTimer();
            testing.WaitForAutoSave();
            QVERIFY(readFile(autoSavePath()).startsWith("<persons>"));
        }
        // Next is enabled on steps 0 to 8 and disabled on step 9, the last of ten.
        QCOMPARE(next->isEnabled(), step + 1 < Road().size());
        if (step + 1 < Road().size())
            QTest::mouseClick(next, Qt::LeftButton);
    }

    // The reply is set before the click because the question comes up while the click is being
    // handled.
    dialogs.answerYes();
    QTest::mouseClick(exit, Qt::LeftButton);
    QCOMPARE(dialogs.texts(), (QStringList{lettersOnly, allAnswered, saved}));
    QVERIFY(!testing.isVisible());
    QVERIFY(form.isVisible());
    // A successful save ends the session: no current person, empty fields and no auto-save file.
    QVERIFY(!form.CurrentPerson());
    QCOMPARE(edit("LastNameEdit")->text(), QString());
    QVERIFY(!QFile::exists(autoSavePath()));

    const QByteArray written = readFile(answerPath());
    const QByteArray expected = readFile(QStringLiteral(TEST_SOURCE_DIR "/fixtures/road-director.xml"));
    // On a mismatch the real output is kept in the build folder for comparing with the fixture,
    // before the check below ends the test.
    if (written != expected) {
        QFile actual(QStringLiteral(TEST_BINARY_DIR "/road-director.actual.xml"));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(written);
    }
    QCOMPARE(written, expected);

    // Loaded again: the fields and every answer come back.
    dialogs.clear();
    dialogs.chooseFile(answerPath());
    QTest::mouseClick(button("LoadButton"), Qt::LeftButton);
    QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList());
    QCOMPARE(edit("LastNameEdit")->text(), QStringLiteral("Иванов"));
    QCOMPARE(edit("FirstNameEdit")->text(), QStringLiteral("Иван"));
    QCOMPARE(edit("PatronymicEdit")->text(), QStringLiteral("Иванович"));
    QCOMPARE(edit("OrganizationEdit")->text(), QStringLiteral("МОУСОШ5"));
    QCOMPARE(edit("OrganizationCodeEdit")->text(), QStringLiteral("12"));
    QCOMPARE(combo("PositionComboBox")->currentText(), directorName);
    QCOMPARE(combo("CategoryComboBox")->currentText(), QStringLiteral("Первая"));
    QCOMPARE(button("StartButton")->text(), QStringLiteral("Продолжить тестирование"));

    // Continuing shows the first item, everything being answered, and every
    // item shows the answer given on the road.
    QTest::mouseClick(button("StartButton"), Qt::LeftButton);
    QVERIFY(testing.isVisible());
    for (int step = 0; step < Road().size(); ++step) {
        const Choice& given = Road().at(step);
        TTestFrame* frame = ShownFrame(testing);
        QVERIFY(frame);
        QCOMPARE(frame->Test->Name, given.test);
        // Steps 2 and 3, for example, are Answers 0 and 1 of DSH-1.
        QCOMPARE(frame->Artifact->Answers.at(step % 2), given.answer);
        QVERIFY(OptionButton(frame, given.option)->isChecked());
        if (given.strength > 0)
            QVERIFY(StrengthButton(frame, given.strength)->isChecked());
        if (step + 1 < Road().size())
            QTest::mouseClick(next, Qt::LeftButton);
    }
    // Answering no still returns to the main window, but unlike a save it keeps the current
    // person.
    dialogs.answerNo();
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(form.isVisible());
    QVERIFY(form.CurrentPerson());
}

void TestMainRoad::resumeAfterInterruption()
{
    // Removes the answer file left by wholeRoad; without this the last check, that no Evaluation
    // folder exists, would fail.
    QDir(QDir::homePath() + QStringLiteral("/Desktop")).removeRecursively();
    // Declared outside the block so that the variants outlive the first set of windows and can be
    // compared after the resume.
    QVector<int> drawnVariants;
    {
        // A testing under way: three items answered, the third still on
        // screen when the minute is up; then the program is killed.
        ScriptedDialogs dialogs;
        // Leaving this block destroys the windows without the exit button being pressed, which
        // stands for the kill.
        TMainForm form;
        TTestForm testing(form);
        TPersonChoiceForm choice;
        choice.AttachMainWindow(&form);
        form.AttachWindows(&testing, &choice);
        form.ShowMainWindow();
        TypeKeys(form.findChild<QLineEdit*>(QStringLiteral("LastNameEdit")), QStringLiteral("Петров"));
        TypeKeys(form.findChild<QLineEdit*>(QStringLiteral("FirstNameEdit")), QStringLiteral("Петр"));
        TypeKeys(form.findChild<QLineEdit*>(QStringLiteral("PatronymicEdit")), QStringLiteral("Петрович"));
        TypeKeys(form.findChild<QLineEdit*>(QStringLiteral("OrganizationEdit")),
                 QStringLiteral("Гимназия 2"));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("StartButton")), Qt::LeftButton);
        auto* next = testing.findChild<QPushButton*>(QStringLiteral("NextButton"));
        for (int step = 0; step < 3; ++step) {
            QRadioButton* option = OptionButton(ShownFrame(testing), Road().at(step).option);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            // Next is pressed after steps 0 and 1 only, leaving the first DSH-1 item on screen
            // with an option but no strength chosen.
            if (step < 2)
                QTest::mouseClick(next, Qt::LeftButton);
        }
        testing.AutoSaveTimerTimer();
        testing.WaitForAutoSave();
        drawnVariants = form.CurrentPerson()->Artifacts.front()->Variants;
        QVERIFY(dialogs.texts().isEmpty());
    }
    QVERIFY(QFile::exists(autoSavePath()));

    // The next start: the offer comes before the main window is shown.
    ScriptedDialogs dialogs;
    TMainForm form;
    TTestForm testing(form);
    TPersonChoiceForm choice;
    choice.AttachMainWindow(&form);
    form.AttachWindows(&testing, &choice);
    // The answer has to be ready before OfferResume asks its question.
    dialogs.answerYes();
    form.OfferResume();
    form.ShowMainWindow();
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral(
                                  "Обнаружены несохраненные ответы. Продолжить предыдущее тестирование?")});
    // Accepting the offer does not delete the auto-save file.
    QVERIFY(QFile::exists(autoSavePath()));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("LastNameEdit"))->text(), QStringLiteral("Петров"));
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("OrganizationEdit"))->text(),
             QStringLiteral("Гимназия2"));
    // isHidden looks at the button's own state, whatever the visibility of its parents.
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("ResetButton"))->isHidden());
    QVERIFY(!testing.isVisible());
    // The resumed testing must keep the variants already drawn, not draw new ones.
    QCOMPARE(form.CurrentPerson()->Artifacts.front()->Variants, drawnVariants);

    // "Сохранить" finds the item whose answer was on screen at the tick and
    // brings the testing window back on it.
    dialogs.clear();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("SaveButton")), Qt::LeftButton);
    QCOMPARE(dialogs.texts(),
             QStringList{QStringLiteral("Необходимо ответить на все вопросы!\rВы не ответили "
                                        "на вопрос №1 теста \"ДШ-1а\"")});
    QVERIFY(testing.isVisible());
    QVERIFY(!form.isVisible());
    TTestFrame* frame = ShownFrame(testing);
    QVERIFY(frame);
    QCOMPARE(frame->Test->Name, QStringLiteral("DSH-1"));
    // The option clicked before the interruption is not restored, which agrees with the message
    // naming question 1 as unanswered.
    QVERIFY(!OptionButton(frame, 1)->isChecked() && !OptionButton(frame, 2)->isChecked());
    // The refused save must leave nothing behind, not even the folder for answer files.
    QVERIFY(!QDir(QDir::homePath() + QStringLiteral("/Desktop/Evaluation")).exists());
}

PROGRAM_TEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"

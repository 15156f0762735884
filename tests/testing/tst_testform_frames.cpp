// The testing window with the real question frames of every kind.

#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "TestFormDoubles.h"

#include "TestComputerScience.h"
#include "TestDSH1.h"
#include "TestDSH2.h"
#include "TestDSH3.h"
#include "TestDSH4.h"
#include "TestEducationalProcess.h"
#include "TestLessonValue.h"
#include "TestPedagogicalProblems.h"
#include "TestProfessional.h"
#include "TestPsychology1.h"
#include "TestPsychology2.h"
#include "TestPsychology3.h"
#include "TestSelfRate.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <typeindex>

namespace {

// Builds a battery with one test of each question kind and drives TTestForm through it, checking
// the frames, the stored answers and the final save question. The table of kinds feeds both the
// builder and the expectations, so its order is also the expected order of tests, frames and
// answer records. The tests share one pattern: build the position, create a person for it, hand
// that person to the form, then answer and move on until the Next button is disabled. Pressing OK
// afterwards stores the last answer and raises the question.
struct Kind
{
    QString name;
    // Held as a type_index because a type_info cannot be copied into a struct; it is compared with
    // the frame's run-time class.
    std::type_index frameClass;
    // The builder supplies twice this many strings to give a test two items: 20 for "Professional"
    // makes 40 strings.
    int stringsPerItem; // r x k
};

// The order matters: the first and last entries get tabs of their own, and the tests use the index
// here for frames() and Artifacts too.
const QList<Kind>& Kinds()
{
    static const QList<Kind> kinds = {
        {"Professional", typeid(TProfessionalFrame), 20},
        {"DSH-1", typeid(TDSH1Frame), 2},
        {"DSH-2", typeid(TDSH2Frame), 2},
        {"DSH-3", typeid(TDSH3Frame), 1},
        {"DSH-4", typeid(TDSH4Frame), 4},
        {"Computer science", typeid(TComputerScienceFrame), 6},
        {"Lesson value", typeid(TLessonValueFrame), 2},
        {"Psychology 1", typeid(TPsychology1Frame), 1},
        {"Psychology 2", typeid(TPsychology2Frame), 4},
        {"Psychology 3", typeid(TPsychology3Frame), 2},
        {"Educational process", typeid(TEducationalProcessFrame), 2},
        {"Pedagogical problems", typeid(TPedagogicalProblemsFrame), 16},
        {"Self rate", typeid(TSelfRateFrame), 1},
    };
    return kinds;
}

// Every kind once, two items each: the first on its own tab, the last on
// its own tab, the rest on one tab between them.
TPosition& BuildEveryKindPosition()
{
    TPosition& position = TPosition::Create("Все виды", "Все виды");
    auto first = std::make_unique<TTestGroup>("Knowledge", "Знания", "Подсказка");
    auto middle = std::make_unique<TTestGroup>("Qualities", "Качества", "Подсказка");
    auto last = std::make_unique<TTestGroup>("Rating", "Оценка", "Подсказка");
    for (int k = 0; k < Kinds().size(); ++k) {
        const Kind& kind = Kinds()[k];
        QStringList strings;
        // For "Computer science" this runs to 12 strings, with "4" at s = 2, 5, 8 and 11, so each
        // item of six strings holds two such records.
        for (int s = 0; s < 2 * kind.stringsPerItem; ++s) {
            // A computer-science record ends in its number of options.
            if (kind.name == "Computer science" && s % 3 == 2)
                strings << QStringLiteral("4");
            else
                strings << QStringLiteral("%1: строка %2").arg(kind.name).arg(s);
        }
        // The kind's name is the test's first argument and comes back as the Code of its answer
        // record. With 13 kinds, k = 0 goes to the first group, k = 12 to the last and 1 to 11 to
        // the middle one.
        auto test = std::make_unique<TTest>(kind.name, "Тест " + kind.name, "Пояснение", strings);
        (k == 0 ? first : k == Kinds().size() - 1 ? last : middle)->AddTest(std::move(test));
    }
    // Added only once filled, since the moves leave these pointers empty. The order sets the tab
    // indexes 0, 1 and 2.
    position.AddGroup(std::move(first));
    position.AddGroup(std::move(middle));
    position.AddGroup(std::move(last));
    return position;
}

} // namespace

class TestFormFramesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even a failed one, when the function's local
    // form and person are already gone.
    void cleanup() { ClearPositions(); }

    // The form is only constructed here, so the picture must be present before BuildForPerson. The
    // label is one pixel taller than the picture, 27 against 26.
    void lampShowsThePictureOfTheResourceAtItsSize()
    {
        FakeHost host;
        TTestForm form(host);
        auto* lamp = form.findChild<QLabel*>("HintImage");
        QCOMPARE(lamp->size(), QSize(16, 27));
        QVERIFY(!lamp->pixmap().isNull());
        QCOMPARE(lamp->pixmap().size(), QSize(16, 26));
    }

    void eachTestGetsTheFrameOfItsKind()
    {
        ScriptedDialogs dialogs;
        FakeHost host;
        TPosition& position = BuildEveryKindPosition();
        auto person = std::make_unique<TPerson>(position.Name);
        {
            // The block ends the form's life before the person's, to whom it was given a plain
            // pointer.
            TTestForm form(host);
            form.BuildForPerson(person.get());

            // Building must accept the strings of all 13 kinds without a message box.
            QVERIFY(dialogs.shown().isEmpty());
            QCOMPARE(form.frames().size(), Kinds().size());
            auto* tabs = form.findChild<QTabWidget*>("TestGroupsControl");
            int n = 0;
            for (int g = 0; g < int(position.Groups.size()); ++g) {
                for (const auto& test : position.Groups[g]->Tests) {
                    const Kind& kind = Kinds()[n];
                    TTestFrame* frame = test->Frame;
                    // Must precede the typeid below, which throws std::bad_typeid on a
                    // dereferenced null pointer.
                    QVERIFY(frame);
                    QCOMPARE(std::type_index(typeid(*frame)), kind.frameClass);
                    QCOMPARE(frame, form.frames()[n]);
                    QCOMPARE(frame->mapTo(tabs->widget(g), QPoint(0, 0)), QPoint(14, 55));
                    // The form has not been shown, so isVisible() would be false for every frame;
                    // isHidden() still tells which one is set to appear, the very first.
                    QCOMPARE(frame->isHidden(), n != 0);
                    QCOMPARE(person->Artifacts[n]->Code, kind.name);
                    QCOMPARE(frame->Artifact, person->Artifacts[n].get());
                    QCOMPARE(frame->Artifact->Answers.size(), 2);
                    ++n;
                }
            }
            QCOMPARE(int(person->Artifacts.size()), n);
        }
    }

    // The whole battery answered through the real controls: every move
    // stores what was chosen, and the end asks to save.
    void aWholeBatteryAnsweredWithTheRealFrames()
    {
        ScriptedDialogs dialogs;
        FakeHost host;
        TPosition& position = BuildEveryKindPosition();
        auto person = std::make_unique<TPerson>(position.Name);
        {
            TTestForm form(host);
            host.window = &form;
            form.BuildForPerson(person.get());
            form.ShowTestingWindow();
            QCoreApplication::processEvents();
            auto* next = form.findChild<QPushButton*>("NextButton");

            int places = 0;
            for (;;) {
                // Read before the click, which moves the form on; the item number is needed
                // afterwards to look up the answer just given.
                const int group = form.currentGroup(), test = form.currentTest(), item = form.currentItem();
                TTestFrame* frame = position.Groups[group]->Tests[test]->Frame;
                QVERIFY(frame->isVisible());
                AnswerWithTheMouse(frame);
                ++places;
                // The button is disabled at the last item, so that answer is not stored by a move
                // but by the OK button.
                if (!next->isEnabled())
                    break;
                QTest::mouseClick(next, Qt::LeftButton);
                QVERIFY2(!frame->Artifact->Answers[item].isEmpty(),
                         qPrintable(QStringLiteral("%1, item %2").arg(frame->Test->Name).arg(item + 1)));
                // Stops an endless loop should the button never become disabled; the expected
                // count is 26.
                QVERIFY(places < 100);
            }
            QCOMPARE(places, 2 * Kinds().size());
            QCOMPARE(form.currentGroup(), 2);

            // Set before the click, because the question comes up while the click is being
            // handled.
            dialogs.answerYes();
            QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question),
                     QStringList({"Вы ответили на все вопросы!\rСохранить ваши ответы?"}));
            // The last answer reaches the auto-save before the save.
            QCOMPARE(host.calls,
                     QStringList({"AutoSaveFilePath", "AutoSaveContents", "SaveAnswers", "ShowMainWindow"}));
            // Also covers the last item, which left the loop before its answer could be checked.
            for (const auto& record : person->Artifacts) {
                for (const QString& answer : record->Answers)
                    QVERIFY2(!answer.isEmpty(), qPrintable(record->Code));
            }
        }
    }

    // Records read from a file with more answers than the test has items
    // (the reader takes up to 255): every kind offers only its own two
    // items, the surplus entries never count as open, and they go back into
    // the file exactly as they were read.
    void surplusAnswersOfEveryKindAreKept()
    {
        ScriptedDialogs dialogs;
        FakeHost host;
        TPosition& position = BuildEveryKindPosition();
        auto person = std::make_unique<TPerson>(position.Name);
        host.person = person.get();
        const QStringList surplus = {"", "лишний ответ", "7"};
        for (const Kind& kind : Kinds()) {
            // Added before BuildForPerson, under the kind's name as code, so the form finds a
            // record for each test. Each holds 2 + 3 = 5 answers.
            auto record = std::make_unique<TArtifact>(kind.name, std::uint8_t(2 + surplus.size()));
            record->Answers = QStringList({"", ""}) + surplus;
            record->Variants = {0, 0, 3, 0, 9};
            person->AddArtifact(std::move(record));
        }
        {
            TTestForm form(host);
            host.window = &form;
            form.BuildForPerson(person.get());
            form.ShowTestingWindow();
            QCoreApplication::processEvents();
            auto* next = form.findChild<QPushButton*>("NextButton");
            auto* tabs = form.findChild<QTabWidget*>("TestGroupsControl");

            int places = 0;
            for (;;) {
                // Starts from a valid frame, so the pointer is never null even if none is visible;
                // otherwise the visible one replaces it.
                TTestFrame* frame = form.frames()[0];
                for (TTestFrame* each : form.frames())
                    frame = each->isVisible() ? each : frame;
                // Searched on the current page, as each tab has its own selector of this name.
                auto* items = tabs->currentWidget()->findChild<QComboBox*>("ItemSelector");
                QCOMPARE(items->count(), 2);
                AnswerWithTheMouse(frame);
                ++places;
                if (!next->isEnabled())
                    break;
                QTest::mouseClick(next, Qt::LeftButton);
                QVERIFY(places < 100);
            }
            // Two places for each of 13 kinds make 26; walking the surplus entries as well would
            // give 65.
            QCOMPARE(places, 2 * Kinds().size());

            dialogs.answerNo();
            QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question),
                     QStringList({"Вы ответили на все вопросы!\rСохранить ваши ответы?"}));
            // Answering No leaves the auto-save as the only write.
            QCOMPARE(host.written.size(), 1); // the auto-save on leaving
            for (int n = 0; n < int(person->Artifacts.size()); ++n) {
                const TArtifact& record = *person->Artifacts[n];
                QCOMPARE(record.Answers.size(), 5);
                QVERIFY2(!record.Answers[0].isEmpty() && !record.Answers[1].isEmpty(),
                         qPrintable(record.Code));
                QCOMPARE(record.Answers.mid(2), surplus);
                // The auto-save lists the records in the order of Artifacts, so index n matches on
                // both sides.
                QCOMPARE(host.written[0][n], record.Answers);
                // Variants read with the surplus answers stay as read.
                QCOMPARE(record.Variants.size(), 5);
                // Only entries 2 to 4 are compared, since the first two belong to the items just
                // answered.
                QCOMPARE(record.Variants[2], 3);
                QCOMPARE(record.Variants[3], 0);
                QCOMPARE(record.Variants[4], 9);
            }
        }
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
PROGRAM_TEST_MAIN(TestFormFramesTest)
#include "tst_testform_frames.moc"

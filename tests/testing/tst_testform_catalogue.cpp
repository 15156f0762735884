// The testing window over the real catalogue with the real frames: whole
// positions as a person goes through them.

#include "Catalogue.h"
#include "ItemBanks.h"
#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "TestFormDoubles.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Drives the testing window over the catalogue built from the item banks, clicking real widgets
// and comparing the window's place, the person's records and the calls reaching a fake host. The
// banks load once, and each test or data row gets a newly built catalogue that is cleared after
// the test's locals, the window among them, are gone. The catalogue is shared state: building the
// window for a person stores frame pointers in its tests, and answers land in that person's
// records. One test walks whole positions, one checks a gap in loaded answers, and one rebuilds
// the window for another person.
class TestFormCatalogueTest : public QObject
{
    Q_OBJECT

    static QString PlaceOf(const TTestForm& form)
    {
        // Zero-based group, test and item, so "1 6 1" is the second group, its seventh test,
        // second item.
        return QStringLiteral("%1 %2 %3")
            .arg(form.currentGroup())
            .arg(form.currentTest())
            .arg(form.currentItem());
    }

private slots:
    void initTestCase()
    {
        const QString error = LoadItemBanks();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A fixed seed makes the generated variants repeat from run to run, so a failure can be
        // reproduced.
        SeedVariantGenerator(20261222);
    }
    void init() { BuildCatalogue(ItemBanks()); }
    void cleanup() { ClearPositions(); }

    void wholePosition_data()
    {
        // Qt Test calls this before init() builds the catalogue, so the rows are bare indexes; the
        // test itself checks that there are six positions.
        QTest::addColumn<int>("position");
        for (int p = 0; p < 6; ++p)
            QTest::addRow("position %d", p + 1) << p;
    }
    void wholePosition()
    {
        QFETCH(int, position);
        QCOMPARE(Positions().size(), size_t(6));
        TPosition& chosen = *Positions().at(position);
        ScriptedDialogs dialogs;
        FakeHost host;
        // Declared before the form, so the person is destroyed after the window whose frames point
        // to it.
        auto person = std::make_unique<TPerson>(chosen.Name);
        TTestForm form(host);
        host.window = &form;
        form.BuildForPerson(person.get());
        QVERIFY(dialogs.shown().isEmpty());

        // One tab per group, one record per test, in catalogue order.
        auto* tabs = form.findChild<QTabWidget*>("TestGroupsControl");
        QCOMPARE(tabs->count(), int(chosen.Groups.size()));
        QStringList names, codes;
        int places = 0;
        for (int g = 0; g < int(chosen.Groups.size()); ++g) {
            const TTestGroup& group = *chosen.Groups[g];
            QCOMPARE(tabs->tabText(g), group.Caption);
            // Both kinds of selector share one object name; the type given to findChild tells them
            // apart: a label for a lone test, a combo box for several.
            if (group.Tests.size() == 1) {
                QCOMPARE(tabs->widget(g)->findChild<QLabel*>("TestSelector")->text(),
                         group.Tests[0]->Caption);
            } else {
                auto* list = tabs->widget(g)->findChild<QComboBox*>("TestSelector");
                QVERIFY(list);
                QCOMPARE(list->count(), int(group.Tests.size()));
            }
            for (const auto& test : group.Tests) {
                names << test->Name;
                QVERIFY(test->Frame);
                QCOMPARE(test->Frame->Person, person.get());
                QCOMPARE(test->Frame->Test, test.get());
                QVERIFY(tabs->widget(g)->isAncestorOf(test->Frame));
                places += int(test->Frame->Artifact->Answers.size());
            }
        }
        for (const auto& record : person->Artifacts)
            codes << record->Code;
        QCOMPARE(codes, names);
        // Two items per test on average over the position: five tests give 10 places.
        QCOMPARE(places, 2 * int(names.size()));
        QCOMPARE(PlaceOf(form), QString("0 0 0"));

        // "Далее" through everything, answering each item with the mouse.
        form.ShowTestingWindow();
        // Lets the pending show and layout events run before the mouse needs real widget
        // positions.
        QCoreApplication::processEvents();
        auto* next = form.findChild<QPushButton*>("NextButton");
        auto* lamp = form.findChild<QLabel*>("HintImage");
        int visited = 0;
        for (;;) {
            // Frame and item are taken before the click on "Далее", because the click moves the
            // form on and the answer to check belongs to the place just left.
            TTestFrame* frame = chosen.Groups[form.currentGroup()]->Tests[form.currentTest()]->Frame;
            const int item = form.currentItem();
            QVERIFY(frame->isVisible());
            QCOMPARE(tabs->currentIndex(), form.currentGroup());
            QCOMPARE(lamp->parentWidget(), tabs->widget(form.currentGroup()));
            QCOMPARE(lamp->toolTip(), DisplayText(chosen.Groups[form.currentGroup()]->Hint));
            QVERIFY(!lamp->toolTip().contains('\r'));
            AnswerWithTheMouse(frame);
            ++visited;
            // The button goes dead on the last item, so that answer is not checked in this loop
            // but in the records after saving. With 10 places there are 10 visits and 9 clicks.
            if (!next->isEnabled())
                break;
            QTest::mouseClick(next, Qt::LeftButton);
            QVERIFY2(!frame->Artifact->Answers[item].isEmpty(),
                     qPrintable(QStringLiteral("%1, item %2").arg(frame->Test->Name).arg(item + 1)));
            // Stops the walk if the button never becomes disabled.
            QVERIFY(visited <= places);
        }
        QCOMPARE(visited, places);
        QCOMPARE(PlaceOf(form), QStringLiteral("%1 %2 1")
                                    .arg(chosen.Groups.size() - 1)
                                    .arg(chosen.Groups.back()->Tests.size() - 1));

        // Every tab opens on its first test.
        for (int g = 0; g < int(chosen.Groups.size()); ++g) {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(g).center());
            QCOMPARE(PlaceOf(form), QStringLiteral("%1 0 0").arg(g));
        }

        // All answered: leaving asks to save.
        dialogs.answerYes();
        // The reply is queued beforehand because the question comes up while the click is still
        // being handled.
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Question),
                 QStringList({"Вы ответили на все вопросы!\rСохранить ваши ответы?"}));
        // The last answer reaches the auto-save before the save.
        QCOMPARE(host.calls,
                 QStringList({"AutoSaveFilePath", "AutoSaveContents", "SaveAnswers", "ShowMainWindow"}));
        QVERIFY(!form.isVisible());
        for (const auto& record : person->Artifacts) {
            for (const QString& answer : record->Answers)
                QVERIFY2(!answer.isEmpty(), qPrintable(record->Code));
        }
        QCOMPARE(form.CheckCompleteness(), crSave);
    }

    void saveCommandNamesTheFirstUnansweredItemOfTheCatalogue()
    {
        ScriptedDialogs dialogs;
        FakeHost host;
        TPosition& teacher = *Positions().at(1);
        auto person = std::make_unique<TPerson>(teacher.Name);
        // As read from a file: every record there before the build, two
        // items without an answer.
        for (const auto& group : teacher.Groups) {
            for (const auto& test : group->Tests) {
                // The record's code is the test's name, the same pairing that the build produces
                // for a new person.
                auto record = std::make_unique<TArtifact>(test->Name, 2);
                record->Answers.fill("1");
                person->AddArtifact(std::move(record));
            }
        }
        // Two gaps: the second item of the first test, and the first item of the fifth. The later
        // gap has the lower item number, so the expected result shows that the search goes by test
        // first and by item second.
        person->Artifacts[0]->Answers[1].clear();
        person->Artifacts[4]->Answers[0].clear();
        TTestForm form(host);
        form.BuildForPerson(person.get());
        // Still nine: the build takes up the records already there instead of adding a second set.
        QCOMPARE(person->Artifacts.size(), size_t(9));

        // Only the first gap is reported, with index 1 shown as №2, and the window moves from its
        // starting place to that item.
        QCOMPARE(form.CheckCompleteness(), crContinue);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message),
                 QStringList({"Необходимо ответить на все вопросы!\rВы не ответили на вопрос №2 теста "
                              "\"Тестирование профессионально-технологических и правовых знаний\""}));
        QCOMPARE(PlaceOf(form), QString("0 0 1"));
    }

    void rebuildFromTheLargestPositionToTheSmallest()
    {
        ScriptedDialogs dialogs;
        FakeHost host;
        TPosition& teacher = *Positions().at(1);
        TPosition& director = *Positions().at(0);
        auto first = std::make_unique<TPerson>(teacher.Name);
        auto second = std::make_unique<TPerson>(director.Name);
        TTestForm form(host);
        form.BuildForPerson(first.get());
        form.ShowTestingWindow();
        form.Navigate(1, 6, 1);
        QCOMPARE(PlaceOf(form), QString("1 6 1"));
        const QVector<TTestFrame*> built = form.frames();
        // QPointer turns null when its frame is destroyed, whereas the plain pointers in the
        // copied list would dangle after the rebuild and must not be followed.
        QList<QPointer<TTestFrame>> previous(built.begin(), built.end());
        dialogs.answerNo();
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);

        // The first person is still alive here, since the old frames refer to it until the rebuild
        // has removed them.
        form.BuildForPerson(second.get());
        // The main window drops the first person once the window is rebuilt.
        first.reset();

        for (const auto& frame : previous)
            QVERIFY(frame.isNull());
        // The catalogue outlives the frames, so a pointer left in a test of the previous position
        // would dangle.
        for (const auto& group : teacher.Groups) {
            for (const auto& test : group->Tests)
                QCOMPARE(test->Frame, nullptr);
        }
        QCOMPARE(form.frames().size(), 5);
        // Counts the frames in the object tree as well as in the form's own list, so a leftover
        // child widget would show up.
        QCOMPARE(form.findChildren<TTestFrame*>().size(), 5);
        QCOMPARE(second->Artifacts.size(), size_t(5));
        form.ShowTestingWindow();
        auto* next = form.findChild<QPushButton*>("NextButton");
        int moves = 0;
        // The limit of 20 ends the loop should the button stay enabled; five tests of two items
        // need 10 - 1 = 9 moves.
        while (next->isEnabled() && moves < 20) {
            QTest::mouseClick(next, Qt::LeftButton);
            ++moves;
        }
        QCOMPARE(moves, 9);
        form.AutoSaveTimerTimer();
        // The save has to finish before the host's calls are read. The single path request counts
        // for the whole test, so neither leaving the first person nor the rebuild made one.
        form.WaitForAutoSave();
        QCOMPARE(host.calls.count("AutoSaveFilePath"), 1);
        form.hide();
    }
};

PROGRAM_TEST_MAIN(TestFormCatalogueTest)
#include "tst_testform_catalogue.moc"

/*
 * Drives the answer frames of the question kinds through the cycle of a testing session and
 * compares what they show and write with tables of expected values. The Built helper makes a bank
 * of strings, a record with stored answers and the frame that works on them. ShowItem turns a
 * stored answer into the state of the controls, simulated clicks or keys change that state, and
 * StoreAnswer writes it back to the record that the test reads through frame->Artifact. A stored
 * answer that a kind cannot represent is thus replaced or emptied by showing and storing the item.
 * Texts, hints, line breaks, keyboard use, task documents and zoom are checked on the same frames.
 */
#include "CheckListBox.h"
#include "FrameFit.h"
#include "FrameTestSupport.h"
#include "ProgramTest.h"
#include "RadioGroup.h"
#include "RichTextView.h"
#include "ScriptedDialogs.h"
#include "Zoom.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

// The variants column of itemStrings_data holds this type, and QtTest keeps column values by their
// meta-type.
Q_DECLARE_METATYPE(QVector<int>)

namespace {
// Two items' worth of numbered strings; the option counts of computer
// science are numbers 2, 3, 4, 5 in record order.
QStringList TwoItems(const QString& kind)
{
    // Two items are the smallest bank that lets a test leave an item and come back. The strings
    // are numbered from 0, so a text on the screen tells which position of the bank it was read
    // from.
    return WithOptionCounts(FrameFixture::NumberedStrings(2 * StringsPerItem(kind)), kind,
                            [](int record) { return record + 2; });
}

// Runs user actions on a phrase frame: "а" and "б" click the phrases, a
// digit clicks the Confidence button of that caption.
void Act(TTestFrame* frame, const QString& actions)
{
    // Skipping empty parts makes an empty action string mean no action at all, which the rows that
    // only show and store an answer rely on.
    for (const QString& action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (action == QStringLiteral("а")) {
            ClickAnswer(frame, 0);
        } else if (action == QStringLiteral("б")) {
            ClickAnswer(frame, 1);
        } else {
            // Looked up for each digit, as only the kinds with a strength have this group. A
            // failed check returns from Act alone: the test counts as failed, but the calling
            // function goes on after the call.
            TRadioGroup* confidence = frame->findChild<TRadioGroup*>(QStringLiteral("Confidence"));
            QVERIFY(confidence);
            // The digit is the caption, not the index. In the kinds with three strengths the
            // captions run 2, 1, 0, so the action "2" clicks button 0 and "0" clicks button 2.
            const int button = confidence->Items().indexOf(action);
            QVERIFY2(button >= 0, qPrintable(action));
            ClickGroupButton(confidence, button);
        }
    }
}

// One record on a bank and the frame built for it, made anew for each data row so that no control
// state passes from one row to the next. The frame pointer is not deleted here; tests check it for
// null before they use it.
struct Built
{
    // An empty item list stands for the two numbered items, so a test that needs special strings
    // takes TwoItems, changes single entries and passes the result.
    Built(const QString& kind, const QStringList& answers, const QStringList& items = {})
        : fixture(kind, items.isEmpty() ? TwoItems(kind) : items, QStringLiteral("Подсказка"))
    {
        // One variant number per answer: two answers give {1, 1} for a kind with variants and {0,
        // 0} for the others. With variant 1 the strings of item 0 are at the very start of the
        // bank, which is why tests can replace its text at a small fixed index.
        QVector<int> variants(answers.size(), HasVariants(kind) ? 1 : 0);
        // The record goes into the fixture before the frame is built, since the tests then expect
        // to find its answers under frame->Artifact.
        fixture.AddRecord(kind, answers, variants);
        frame = fixture.Build();
    }
    // A reference into the live record, not a copy, so a test sees what StoreAnswer wrote without
    // fetching it again. It goes through frame, which therefore must have been built.
    QStringList& answers() { return frame->Artifact->Answers; }
    FrameFixture fixture;
    TTestFrame* frame = nullptr;
};
// The heights of the runs of rows with ink in a picture of a white box:
// one per line of text.
QList<int> InkedLines(const QImage& picture)
{
    // One dark pixel, below half of the gray range, makes a row inked, and a row without any ends
    // the run. Ink in rows 3 to 12 and 20 to 29 gives {10, 10}. The letters of a line must
    // together cover its height: a lone letter with a detached dot would count as two lines.
    QList<int> lines;
    int run = 0;
    for (int y = 0; y < picture.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < picture.width() && !inked; ++x)
            inked = qGray(picture.pixel(x, y)) < 128;
        if (inked) {
            ++run;
        } else if (run > 0) {
            lines << run;
            run = 0;
        }
    }
    // Ink that reaches the last row of the picture has no blank row after it to close the run, so
    // the run is added here. A picture without ink gives an empty list.
    if (run > 0)
        lines << run;
    return lines;
}
} // namespace

// QtTest pairs the slots by name: a slot ending in _data fills the table, and the slot without the
// ending runs once per row of it. A new row is therefore enough to cover a new value, as long as
// it fills the columns in the order they were added.
class FramesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, so whatever draws from the variant generator starts from the same
    // state and no result depends on which rows ran earlier.
    void init() { SeedVariantGenerator(7u); }

    // "Professional", "DSH-4", "Psychology 2" and "Pedagogical problems":
    // one of the numbered answer buttons.
    void numberedAnswers_data()
    {
        // The column "stored" is the answer in the record before the item is shown and "written"
        // the one StoreAnswer must leave. The rule behind the rows: exactly one digit from 1 to
        // the number of buttons checks button digit - 1, and any other string checks nothing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown"); // checked button, -1 for none
        QTest::addColumn<int>("click"); // button the user clicks, -1 for none
        QTest::addColumn<QString>("written");

        for (const QString kind : {"Professional", "DSH-4", "Psychology 2"}) {
            // addRow formats its name in the manner of printf and needs plain bytes. The array is
            // a named variable so that the pointer from data() stays valid for the rows below.
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s 1", k.data()) << kind << "1" << 0 << -1 << "1";
            QTest::addRow("%s 2", k.data()) << kind << "2" << 1 << -1 << "2";
            QTest::addRow("%s 3", k.data()) << kind << "3" << 2 << -1 << "3";
            // These kinds have three buttons, so "4" has none to check. Showing the item leaves
            // the buttons clear, and storing it then replaces the "4" with an empty answer.
            QTest::addRow("%s 4", k.data()) << kind << "4" << -1 << -1 << "";
            // "02" and " 2" would both convert to the number 2. They must still be refused, as the
            // stored string has to match the digit exactly, not merely by its value.
            QTest::addRow("%s 02", k.data()) << kind << "02" << -1 << -1 << "";
            QTest::addRow("%s blank 2", k.data()) << kind << " 2" << -1 << -1 << "";
            QTest::addRow("%s plus", k.data()) << kind << "+" << -1 << -1 << "";
            QTest::addRow("%s empty", k.data()) << kind << "" << -1 << -1 << "";
            QTest::addRow("%s click 3", k.data()) << kind << "" << -1 << 2 << "3";
            // A click replaces the button that the stored answer checked: "3" shows as button 2,
            // the click moves the check to button 0, and "1" is written.
            QTest::addRow("%s click 1 over 3", k.data()) << kind << "3" << 2 << 0 << "1";
            QTest::addRow("%s click 2 over a bad one", k.data()) << kind << "4" << -1 << 1 << "2";
        }
        const QString problems = "Pedagogical problems";
        for (int i = 1; i <= 6; ++i)
            QTest::addRow("Pedagogical problems %d", i)
                << problems << QString::number(i) << i - 1 << -1 << QString::number(i);
        // 7 and 0 lie just outside the six buttons, one at each end of the range.
        QTest::newRow("Pedagogical problems 7") << problems << "7" << -1 << -1 << "";
        QTest::newRow("Pedagogical problems 06") << problems << "06" << -1 << -1 << "";
        QTest::newRow("Pedagogical problems 0") << problems << "0" << -1 << -1 << "";
        QTest::newRow("Pedagogical problems click 6") << problems << "" << -1 << 5 << "6";
        QTest::newRow("Pedagogical problems click 4 over 6") << problems << "6" << 5 << 3 << "4";
    }
    void numberedAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(int, shown);
        QFETCH(int, click);
        QFETCH(QString, written);

        // The second answer is empty, so that item 1 can show whether anything chosen for item 0
        // is carried over.
        Built built(kind, {stored, ""});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        // A copy taken before anything is shown, so that the comparison after StoreAnswer reveals
        // any change the frame makes to the variant numbers.
        const QVector<int> variants = frame->Artifact->Variants;
        frame->ShowItem(0);
        QCOMPARE(CheckedAnswer(frame), shown);
        if (click >= 0) {
            ClickAnswer(frame, click);
            QCOMPARE(CheckedAnswer(frame), click);
            QCOMPARE(built.answers()[0], stored); // nothing reaches the record before StoreAnswer
        }
        frame->StoreAnswer(0);
        // The whole list is compared, not only entry 0, so an answer written to the wrong item
        // fails here as well.
        QCOMPARE(built.answers(), QStringList({written, ""}));
        QCOMPARE(frame->Artifact->Variants, variants);

        // The next, unanswered item starts clear and stays unanswered.
        frame->ShowItem(1);
        QCOMPARE(CheckedAnswer(frame), -1);
        frame->StoreAnswer(1);
        QCOMPARE(built.answers(), QStringList({written, ""}));
        frame->ShowItem(0);
        // Going back reads the record again and must show what was stored: "3" gives button 2, and
        // an empty answer gives -1.
        QCOMPARE(CheckedAnswer(frame), written.isEmpty() ? -1 : written.toInt() - 1);
    }

    // "DSH-3", "Psychology 1" (Answer) and "Self rate" (Score).
    void groupAnswers_data()
    {
        // The answer characters stand for positions, and the kinds differ in them. In "DSH-3" and
        // "Psychology 1" the order is +, 0, -, so "0" is button 1; in "Self rate" the characters
        // are the points 0, 1, 2, so "0" is button 0.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("click");
        QTest::addColumn<QString>("written");

        for (const QString kind : {"DSH-3", "Psychology 1"}) {
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s plus", k.data()) << kind << "+" << 0 << -1 << "+";
            QTest::addRow("%s zero", k.data()) << kind << "0" << 1 << -1 << "0";
            QTest::addRow("%s minus", k.data()) << kind << "-" << 2 << -1 << "-";
            QTest::addRow("%s 2", k.data()) << kind << "2" << -1 << -1 << "";
            QTest::addRow("%s 1", k.data()) << kind << "1" << -1 << -1 << "";
            // One valid character is not enough when others stand beside it: "++" and " +" are
            // refused whole, so the frame may not read just the first or the last character.
            QTest::addRow("%s ++", k.data()) << kind << "++" << -1 << -1 << "";
            QTest::addRow("%s blank plus", k.data()) << kind << " +" << -1 << -1 << "";
            QTest::addRow("%s empty", k.data()) << kind << "" << -1 << -1 << "";
            QTest::addRow("%s click minus", k.data()) << kind << "" << -1 << 2 << "-";
            QTest::addRow("%s click plus over minus", k.data()) << kind << "-" << 2 << 0 << "+";
            QTest::addRow("%s click zero over a bad one", k.data()) << kind << "x" << -1 << 1 << "0";
        }
        const QString rate = "Self rate";
        QTest::newRow("Self rate 0") << rate << "0" << 0 << -1 << "0";
        QTest::newRow("Self rate 1") << rate << "1" << 1 << -1 << "1";
        QTest::newRow("Self rate 2") << rate << "2" << 2 << -1 << "2";
        // The signs of the other two kinds mean nothing for points, so a "Self rate" frame leaves
        // the group clear and writes an empty answer.
        QTest::newRow("Self rate minus") << rate << "-" << -1 << -1 << "";
        QTest::newRow("Self rate plus") << rate << "+" << -1 << -1 << "";
        QTest::newRow("Self rate 3") << rate << "3" << -1 << -1 << "";
        QTest::newRow("Self rate 02") << rate << "02" << -1 << -1 << "";
        QTest::newRow("Self rate empty") << rate << "" << -1 << -1 << "";
        QTest::newRow("Self rate click 2 points") << rate << "" << -1 << 2 << "2";
        QTest::newRow("Self rate click 0 points over 1") << rate << "1" << 1 << 0 << "0";
    }
    void groupAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(int, shown);
        QFETCH(int, click);
        QFETCH(QString, written);

        Built built(kind, {stored, ""});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        // The object name of the group depends on the kind, and findChild gives null for a wrong
        // name, so the check below must come before the first use.
        TRadioGroup* group = frame->findChild<TRadioGroup*>(kind == "Self rate" ? "Score" : "Answer");
        QVERIFY(group);
        frame->ShowItem(0);
        QCOMPARE(group->ItemIndex(), shown);
        if (click >= 0) {
            ClickGroupButton(group, click);
            QCOMPARE(group->ItemIndex(), click);
            QCOMPARE(built.answers()[0], stored);
        }
        frame->StoreAnswer(0);
        QCOMPARE(built.answers(), QStringList({written, ""}));

        frame->ShowItem(1);
        QCOMPARE(group->ItemIndex(), -1);
        // The buttons are looked at one by one because Qt does not let the checked button of an
        // exclusive group be cleared in the ordinary way. An index of -1 alone would not prove
        // that no button still looks checked.
        for (int i = 0; i < group->Count(); ++i)
            QVERIFY(!group->Button(i)->isChecked());
        frame->StoreAnswer(1);
        QCOMPARE(built.answers(), QStringList({written, ""}));
    }

    // The paired-phrase kinds, with the guard of the strength.
    void phraseAnswers_data()
    {
        // An answer is an optional strength digit followed by the letter of the phrase, as in
        // "2а". The "actions" column is played by Act, and "messages" is the number of times the
        // guard must complain while it runs.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("phrase");   // 0: а, 1: б, -1: none
        QTest::addColumn<int>("strength"); // Confidence index
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("written");

        // These two kinds have no strength, so only the single letter counts. "2а", valid in the
        // kinds below, is refused here and not cut down to "а".
        for (const QString kind : {"DSH-2", "Educational process"}) {
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s а", k.data()) << kind << "а" << 0 << -1 << "" << 0 << "а";
            QTest::addRow("%s б", k.data()) << kind << "б" << 1 << -1 << "" << 0 << "б";
            QTest::addRow("%s 2а is not whole", k.data()) << kind << "2а" << -1 << -1 << "" << 0 << "";
            // The Latin letter looks the same as the Cyrillic one but is another character, and it
            // selects no phrase.
            QTest::addRow("%s latin a", k.data()) << kind << "a" << -1 << -1 << "" << 0 << "";
            QTest::addRow("%s аб", k.data()) << kind << "аб" << -1 << -1 << "" << 0 << "";
            QTest::addRow("%s empty", k.data()) << kind << "" << -1 << -1 << "" << 0 << "";
            QTest::addRow("%s choose б", k.data()) << kind << "" << -1 << -1 << "б" << 0 << "б";
            QTest::addRow("%s а over б", k.data()) << kind << "б" << 1 << -1 << "а" << 0 << "а";
        }
        // The strengths "2", "1" and "0" are the buttons 0, 1 and 2, hence "1б" shows phrase 1
        // with strength index 1, and "0б" shows phrase 1 with index 2.
        for (const QString kind : {"DSH-1", "Psychology 3"}) {
            const QByteArray k = kind.toUtf8();
            QTest::addRow("%s 1б", k.data()) << kind << "1б" << 1 << 1 << "" << 0 << "1б";
            QTest::addRow("%s 2а", k.data()) << kind << "2а" << 0 << 0 << "" << 0 << "2а";
            QTest::addRow("%s 0б", k.data()) << kind << "0б" << 1 << 2 << "" << 0 << "0б";
            QTest::addRow("%s б alone", k.data()) << kind << "б" << 1 << -1 << "" << 0 << "б";
            // A strength that has no button is dropped while the letter is kept: "3а" shows the
            // first phrase without a strength and is stored again as "а".
            QTest::addRow("%s 3а", k.data()) << kind << "3а" << 0 << -1 << "" << 0 << "а";
            // In a longer string the last character still gives the phrase, but the strength is
            // not taken from it, although both digits in front would be valid by themselves.
            QTest::addRow("%s three characters", k.data()) << kind << "21а" << 0 << -1 << "" << 0 << "а";
            QTest::addRow("%s strength alone", k.data()) << kind << "2" << -1 << -1 << "" << 0 << "";
            QTest::addRow("%s strength without letter", k.data())
                << kind << "2x" << -1 << -1 << "" << 0 << "";
            QTest::addRow("%s latin letter", k.data()) << kind << "1a" << -1 << -1 << "" << 0 << "";
            QTest::addRow("%s empty", k.data()) << kind << "" << -1 << -1 << "" << 0 << "";
            // The strength is clicked while no phrase is chosen, so the guard complains once,
            // takes the strength back, and nothing is left to store.
            QTest::addRow("%s strength before phrase", k.data()) << kind << "" << -1 << -1 << "2" << 1 << "";
            // Changing the phrase keeps the strength: "а 2" stands for "2а", and the following "б"
            // turns it into "2б" without a message.
            QTest::addRow("%s phrase changed after strength", k.data())
                << kind << "" << -1 << -1 << "а 2 б" << 0 << "2б";
            QTest::addRow("%s phrase then 0", k.data()) << kind << "" << -1 << -1 << "б 0" << 0 << "0б";
            QTest::addRow("%s both changed", k.data()) << kind << "2б" << 1 << 0 << "а 1" << 0 << "1а";
            QTest::addRow("%s phrase only", k.data()) << kind << "" << -1 << -1 << "а" << 0 << "а";
        }
        // This kind offers the strengths 2 and 1 only. A stored "0а" therefore loses its digit and
        // is written as "а", where "DSH-1" would accept a strength of 0.
        const QString lesson = "Lesson value";
        QTest::newRow("Lesson value 0а") << lesson << "0а" << 0 << -1 << "" << 0 << "а";
        QTest::newRow("Lesson value 1б") << lesson << "1б" << 1 << 1 << "" << 0 << "1б";
        QTest::newRow("Lesson value 2а") << lesson << "2а" << 0 << 0 << "" << 0 << "2а";
        QTest::newRow("Lesson value а") << lesson << "а" << 0 << -1 << "" << 0 << "а";
        QTest::newRow("Lesson value three characters") << lesson << "xyа" << 0 << -1 << "" << 0 << "а";
        QTest::newRow("Lesson value strength before phrase") << lesson << "" << -1 << -1 << "1" << 1 << "";
        // The first "2" meets the guard and is cleared, "б" chooses the phrase, and the second "2"
        // then holds. One message and the answer "2б" remain, which shows that the guard does not
        // block the group after it has complained.
        QTest::newRow("Lesson value guard then answer") << lesson << "" << -1 << -1 << "2 б 2" << 1 << "2б";
        QTest::newRow("Lesson value phrase changed after strength")
            << lesson << "" << -1 << -1 << "б 1 а" << 0 << "1а";
    }
    void phraseAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(int, phrase);
        QFETCH(int, strength);
        QFETCH(QString, actions);
        QFETCH(int, messages);
        QFETCH(QString, written);

        // Declared before the frame, so it is in place while the frame is built and is destroyed
        // after it. The dialogs raised in between can be read through texts().
        ScriptedDialogs dialogs;
        Built built(kind, {stored, ""});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        auto* confidence = frame->findChild<TRadioGroup*>("Confidence");
        // The presence of the group is compared in both directions. Without this, the conditional
        // checks below would silently pass for a kind that should have the group but lacks it.
        const bool rated = kind != "DSH-2" && kind != "Educational process";
        QCOMPARE(confidence != nullptr, rated);

        frame->ShowItem(0);
        QCOMPARE(CheckedAnswer(frame), phrase);
        if (confidence)
            QCOMPARE(confidence->ItemIndex(), strength);
        QVERIFY(dialogs.texts().isEmpty()); // showing a stored answer never complains

        Act(frame, actions);
        // The expected list is the guard text repeated "messages" times, empty for 0, so a dialog
        // with another text fails as well as a wrong number of them.
        QCOMPARE(dialogs.texts(), QStringList(QVector<QString>(messages, GuardMessage)));
        // Only for rows without a phrase click. In "2 б 2" the guard also ran, but the last click
        // set a strength that has to stay.
        if (confidence && messages > 0 && !actions.contains(QStringLiteral("б")) &&
            !actions.contains(QStringLiteral("а")))
            QCOMPARE(confidence->ItemIndex(), -1); // the guard cleared the strength
        // Clicks change the controls only. The record keeps its old answer until StoreAnswer, even
        // when the guard has stepped in.
        QCOMPARE(built.answers()[0], stored);
        frame->StoreAnswer(0);
        QCOMPARE(built.answers(), QStringList({written, ""}));

        // An unanswered item leaves both phrases and the strength clear.
        frame->ShowItem(1);
        QCOMPARE(CheckedAnswer(frame), -1);
        if (confidence)
            QCOMPARE(confidence->ItemIndex(), -1);
        frame->StoreAnswer(1);
        QCOMPARE(built.answers(), QStringList({written, ""}));
        // Clearing the controls for the empty item also changes the phrase and the strength, and
        // that must not wake the guard: the count is still the one from the user's actions.
        QCOMPARE(dialogs.texts().size(), messages);
    }

    void guardRunsWhenTheProgramSelectsAStrength_data()
    {
        // The rows are the kinds that have the "Confidence" group.
        QTest::addColumn<QString>("kind");
        QTest::newRow("DSH-1") << "DSH-1";
        QTest::newRow("Psychology 3") << "Psychology 3";
        QTest::newRow("Lesson value") << "Lesson value";
    }
    void guardRunsWhenTheProgramSelectsAStrength()
    {
        QFETCH(QString, kind);
        ScriptedDialogs dialogs;
        Built built(kind, {"", ""});
        QVERIFY(built.frame);
        built.frame->ShowItem(0);
        auto* confidence = built.frame->findChild<TRadioGroup*>("Confidence");
        // Set by code and not by a click, so the guard has to follow the change of the index
        // itself. The exact one-element list also shows that resetting the index to -1 inside the
        // guard does not raise a second message.
        confidence->SetItemIndex(1);
        QCOMPARE(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{GuardMessage});
        QCOMPARE(confidence->ItemIndex(), -1);
        // With a phrase the same selection passes.
        ClickAnswer(built.frame, 0);
        confidence->SetItemIndex(1);
        QCOMPARE(confidence->ItemIndex(), 1);
        // Still the one message from the first attempt, so the selection after the phrase was
        // accepted without a word.
        QCOMPARE(dialogs.texts().size(), 1);
    }

    void computerScienceAnswers_data()
    {
        // An answer is the row of numbers of the ticked entries, one digit each. The stored string
        // is read character by character, characters that name no entry are skipped, and the
        // answer is written back in rising order without repeats.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("optionCount");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("clicks"); // entry numbers the user clicks
        QTest::addColumn<QString>("written");

        QTest::newRow("31") << "31"
                            << "3" << 3 << "13"
                            << ""
                            << "13";
        // Both characters name entry 1. It is ticked once rather than toggled twice, and the
        // answer comes back as "1".
        QTest::newRow("11") << "11"
                            << "3" << 3 << "1"
                            << ""
                            << "1";
        QTest::newRow("2") << "2"
                           << "3" << 3 << "2"
                           << ""
                           << "2";
        QTest::newRow("123") << "123"
                             << "3" << 3 << "123"
                             << ""
                             << "123";
        QTest::newRow("empty") << ""
                               << "3" << 3 << ""
                               << ""
                               << "";
        // With three entries there is no entry 4, so the digit ticks nothing and is lost when the
        // item is stored.
        QTest::newRow("digit beyond K") << "4"
                                        << "3" << 3 << ""
                                        << ""
                                        << "";
        QTest::newRow("letters among digits") << "1x3"
                                              << "3" << 3 << "13"
                                              << ""
                                              << "13";
        QTest::newRow("zero") << "0"
                              << "3" << 3 << ""
                              << ""
                              << "";
        // The string is not read as a number: the minus is skipped like any other foreign
        // character and the 1 ticks its entry.
        QTest::newRow("minus one") << "-1"
                                   << "3" << 3 << "1"
                                   << ""
                                   << "1";
        // The full-width digit one also has the digit value 1 in Unicode, so a test by digit value
        // would tick entry 1. Only the plain digits may count.
        QTest::newRow("other digits") << "１"
                                      << "3" << 3 << ""
                                      << ""
                                      << "";
        // A click on a ticked entry takes the tick away: from "13" the click on 1 leaves "3".
        QTest::newRow("untick one") << "13"
                                    << "3" << 3 << "13"
                                    << "1"
                                    << "3";
        QTest::newRow("untick every entry") << "13"
                                            << "3" << 3 << "13"
                                            << "13"
                                            << "";
        // The clicks go to entry 3 and then to entry 2, yet "23" is written, since the answer
        // follows the order of the entries and not that of the clicks.
        QTest::newRow("tick in any order") << ""
                                           << "3" << 3 << ""
                                           << "32"
                                           << "23";
        QTest::newRow("K of 5") << "5"
                                << "5" << 5 << "5"
                                << "4"
                                << "45";
        // Without a valid option count the list has no entries, so nothing can be ticked and the
        // stored "12" becomes an empty answer.
        QTest::newRow("K not a number") << "12"
                                        << "три" << 0 << ""
                                        << ""
                                        << "";
        QTest::newRow("K empty") << "1"
                                 << "" << 0 << ""
                                 << ""
                                 << "";
        QTest::newRow("K zero") << "1"
                                << "0" << 0 << ""
                                << ""
                                << "";
        QTest::newRow("K negative") << "1"
                                    << "-2" << 0 << ""
                                    << ""
                                    << "";
        // The bank loader's rule, the only one: digits and nothing else.
        QTest::newRow("K with a blank") << "1"
                                        << " 3" << 0 << ""
                                        << ""
                                        << "";
        QTest::newRow("K with a plus") << "1"
                                       << "+3" << 0 << ""
                                       << ""
                                       << "";
        // Twelve options give nine entries. An answer has one digit per ticked entry, so 9 is the
        // highest number it can name.
        QTest::newRow("K beyond one digit") << "9"
                                            << "12" << 9 << "9"
                                            << ""
                                            << "9";
    }
    void computerScienceAnswers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, optionCount);
        QFETCH(int, entries);
        QFETCH(QString, ticked);
        QFETCH(QString, clicks);
        QFETCH(QString, written);

        QStringList items = TwoItems("Computer science");
        // A record of this kind has three strings with the option count last, so in variant 1 the
        // counts of items 0 and 1 are at 2 and 5. The second is held at "3" whatever the row says,
        // which makes the rebuilt list of item 1 predictable even after an item without entries.
        items[2] = optionCount;
        items[5] = "3";
        Built built("Computer science", {stored, ""}, items);
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        auto* list = frame->findChild<TCheckListBox*>("AnswersCheckListBox");
        QVERIFY(list);
        frame->ShowItem(0);
        QCOMPARE(list->count(), entries);
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->text(), QString::number(i + 1));
        QCOMPARE(TickedEntries(list), ticked);
        // Each character is an entry number counted from 1, while the list counts from 0: "32"
        // clicks row 2 and then row 1.
        for (const QChar entry : clicks)
            ClickEntry(list, entry.digitValue() - 1);
        QCOMPARE(built.answers()[0], stored);
        frame->StoreAnswer(0);
        QCOMPARE(built.answers(), QStringList({written, ""}));

        // Every item rebuilds the entries: no tick carries over.
        frame->ShowItem(1);
        QCOMPARE(list->count(), 3);
        QCOMPARE(TickedEntries(list), QString());
        frame->StoreAnswer(1);
        QCOMPARE(built.answers(), QStringList({written, ""}));
    }

    // Which strings an item shows, for every kind. The positions are written
    // out here rather than taken from the table of kinds: this is where a
    // wrong record size or variant count in the table shows, also for the
    // kinds whose bank another kind shares (DSH-4 reads the Psychology 2 bank).
    void itemStrings_data()
    {
        // A variant is a block holding one record per item, and the blocks follow one another. A
        // record starts at ((variant - 1) * items + item) * record size. For "Professional" with
        // records of five strings, item 0 in variant 3 starts at (2 * 2 + 0) * 5 = 20, its text is
        // at 21 and its answers at 22 to 24.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("stringCount");
        QTest::addColumn<QVector<int>>("variants");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("captions");

        // Gives the same text that the fixture puts at index i of the numbered bank, counted from
        // 0.
        auto s = [](int i) { return QStringLiteral("строка %1").arg(i); };
        QTest::newRow("Professional item 0 variant 3")
            << "Professional" << 40 << QVector<int>{3, 1} << 0 << s(21) << QStringList{s(22), s(23), s(24)};
        QTest::newRow("Professional item 1 variant 1")
            << "Professional" << 40 << QVector<int>{3, 1} << 1 << s(6) << QStringList{s(7), s(8), s(9)};
        QTest::newRow("Professional item 1 variant 4")
            << "Professional" << 40 << QVector<int>{1, 4} << 1 << s(36) << QStringList{s(37), s(38), s(39)};
        // One string more than eight records need. It must neither add an item nor move the
        // variants: item 1 in variant 4 still starts at (3 * 2 + 1) * 5 = 35 and shows string 36.
        QTest::newRow("Professional of 41 strings")
            << "Professional" << 41 << QVector<int>{4, 4} << 1 << s(36) << QStringList{s(37), s(38), s(39)};
        // Records of four strings without variants, so item 1 starts at 4. The frame puts the
        // number in front of the caption itself; the "Professional" captions above carry none.
        for (const QString kind : {"DSH-4", "Psychology 2"}) {
            QTest::addRow("%s item 1", kind.toUtf8().data())
                << kind << 8 << QVector<int>{0, 0} << 1 << s(4)
                << QStringList{"1) " + s(5), "2) " + s(6), "3) " + s(7)};
            QTest::addRow("%s item 0", kind.toUtf8().data())
                << kind << 8 << QVector<int>{0, 0} << 0 << s(0)
                << QStringList{"1) " + s(1), "2) " + s(2), "3) " + s(3)};
        }
        for (const QString kind : {"DSH-3", "Psychology 1", "Self rate"})
            QTest::addRow("%s item 1", kind.toUtf8().data())
                << kind << 2 << QVector<int>{0, 0} << 1 << s(1) << QStringList{};
        // These records are just the two phrases, so there is no item text to show and item 1
        // starts at string 2.
        for (const QString kind : {"DSH-1", "DSH-2", "Psychology 3", "Lesson value", "Educational process"})
            QTest::addRow("%s item 1", kind.toUtf8().data())
                << kind << 4 << QVector<int>{0, 0} << 1 << QString()
                << QStringList{"а) " + s(2), "б) " + s(3)};
        // Records of eight strings: item 0 in variant 2 starts at 16 and its six actions at 18,
        // item 1 in variant 1 starts at 8 and its actions at 10.
        QStringList actions0, actions1;
        for (int i = 0; i < 6; ++i) {
            actions0 << QStringLiteral("%1) ").arg(i + 1) + s(18 + i);
            actions1 << QStringLiteral("%1) ").arg(i + 1) + s(10 + i);
        }
        QTest::newRow("Pedagogical problems item 0 variant 2")
            << "Pedagogical problems" << 32 << QVector<int>{2, 1} << 0 << s(17) << actions0;
        QTest::newRow("Pedagogical problems item 1 variant 1")
            << "Pedagogical problems" << 32 << QVector<int>{2, 1} << 1 << s(9) << actions1;
        // K of the records in order: 2, 3, 4, 5.
        QTest::newRow("Computer science item 0 variant 2")
            << "Computer science" << 12 << QVector<int>{2, 2} << 0 << s(7) << QStringList{"1", "2", "3", "4"};
        // The record starts at (1 * 2 + 1) * 3 = 9, so the task is string 10. It is record 3 of
        // the bank, whose option count is 3 + 2 = 5.
        QTest::newRow("Computer science item 1 variant 2")
            << "Computer science" << 12 << QVector<int>{2, 2} << 1 << s(10)
            << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("Computer science item 1 variant 1")
            << "Computer science" << 12 << QVector<int>{1, 1} << 1 << s(4) << QStringList{"1", "2", "3"};
    }
    void itemStrings()
    {
        QFETCH(QString, kind);
        QFETCH(int, stringCount);
        QFETCH(QVector<int>, variants);
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(QStringList, captions);

        const QStringList items = WithOptionCounts(FrameFixture::NumberedStrings(stringCount), kind,
                                                   [](int record) { return record + 2; });
        // Set up by hand and not through Built, which would give both items variant 1, while these
        // rows choose the variant for each item.
        FrameFixture fixture(kind, items);
        fixture.AddRecord(kind, {"", ""}, variants);
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        QCOMPARE(frame->ItemCount(), 2);
        // Show the other item first: everything item-specific is replaced.
        frame->ShowItem(1 - item);
        // This second call is the one under test; any text or caption left over from the other
        // item would show up in the comparisons below.
        frame->ShowItem(item);
        QCOMPARE(ShownItemText(frame), text);
        QCOMPARE(ShownCaptions(frame), captions);
    }

    void textsKeepTheirLineBreaks_data()
    {
        // The columns are bank indexes of the text and of the first caption of item 0, in variant
        // 1 where the kind has variants. -1 means that the kind has no such string or that the row
        // leaves it out.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("textString");
        QTest::addColumn<int>("captionString"); // -1: none
        QTest::newRow("Professional") << "Professional" << 1 << 2;
        QTest::newRow("DSH-4") << "DSH-4" << 0 << 1;
        QTest::newRow("Self rate") << "Self rate" << 0 << -1;
        QTest::newRow("DSH-1") << "DSH-1" << -1 << 0;
        QTest::newRow("Pedagogical problems") << "Pedagogical problems" << 1 << 2;
        QTest::newRow("Computer science") << "Computer science" << 1 << -1;
    }
    void textsKeepTheirLineBreaks()
    {
        QFETCH(QString, kind);
        QFETCH(int, textString);
        QFETCH(int, captionString);
        QStringList items = TwoItems(kind);
        // The three kinds of line break in one string. The pair \r\n has to become one break:
        // handling its two characters separately would leave an empty line after the first word.
        const QString broken = QStringLiteral("первая\r\nвторая\nтретья\rчетвертая");
        const QString shown = QStringLiteral("первая\nвторая\nтретья\nчетвертая");
        if (textString >= 0)
            items[textString] = broken;
        if (captionString >= 0)
            items[captionString] = broken;
        Built built(kind, {"", ""}, items);
        QVERIFY(built.frame);
        built.frame->ShowItem(0);
        if (textString >= 0)
            QCOMPARE(ShownItemText(built.frame), shown);
        // Only the end is compared, because some kinds put a number or a letter in front of the
        // caption.
        if (captionString >= 0)
            QVERIFY2(ShownCaptions(built.frame).first().endsWith(shown),
                     qPrintable(ShownCaptions(built.frame).first()));
    }

    void hintsComeFromTheTest_data()
    {
        // "Professional" adds its own words in front of the hint, the other three show it bare. In
        // each row the lone \r of the stored hint appears as a line break.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Professional") << "Professional"
                                      << "Используемое сокращение: ОУ -\nобщеобразовательное учреждение";
        QTest::newRow("DSH-1") << "DSH-1"
                               << "ОУ -\nобщеобразовательное учреждение";
        QTest::newRow("Psychology 3") << "Psychology 3"
                                      << "ОУ -\nобщеобразовательное учреждение";
        QTest::newRow("Lesson value") << "Lesson value"
                                      << "ОУ -\nобщеобразовательное учреждение";
    }
    void hintsComeFromTheTest()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        // No record is added, as the hint belongs to the test and not to an answer. It has to be
        // there as soon as the frame is built and must not change when an item is shown.
        FrameFixture fixture(kind, TwoItems(kind), QStringLiteral("ОУ -\rобщеобразовательное учреждение"));
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        auto* hint = frame->findChild<QLabel*>("Hint");
        QVERIFY(hint);
        QCOMPARE(hint->text(), shown);
        frame->ShowItem(1);
        QCOMPARE(hint->text(), shown);
    }

    void kindsWithoutHintIgnoreIt()
    {
        // The nine kinds that have no row in hintsComeFromTheTest_data. They are looped over in
        // one test, so the messages name the kind that failed.
        for (const QString kind :
             {"DSH-2", "DSH-3", "DSH-4", "Psychology 1", "Psychology 2", "Educational process",
              "Pedagogical problems", "Computer science", "Self rate"}) {
            FrameFixture fixture(kind, TwoItems(kind), QStringLiteral("Подсказка теста"));
            TTestFrame* frame = fixture.Build();
            QVERIFY(frame);
            frame->ShowItem(0);
            // Looks through the labels of the frame, not just for one named "Hint", so the text is
            // found wherever a frame might put it.
            for (QLabel* label : frame->findChildren<QLabel*>())
                QVERIFY2(!label->text().contains(QStringLiteral("Подсказка")), qPrintable(kind));
        }
    }

    // A record longer than the test: nothing item-specific is shown, nothing
    // outside the items is read, and StoreAnswer writes its own entry.
    void itemsBeyondTheTest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("Professional") << "Professional"
                                      << "2"
                                      << "2";
        QTest::newRow("DSH-4") << "DSH-4"
                               << "3"
                               << "3";
        QTest::newRow("DSH-3") << "DSH-3"
                               << "-"
                               << "-";
        QTest::newRow("Self rate") << "Self rate"
                                   << "1"
                                   << "1";
        QTest::newRow("DSH-1") << "DSH-1"
                               << "1б"
                               << "1б";
        QTest::newRow("Lesson value") << "Lesson value"
                                      << "2а"
                                      << "2а";
        QTest::newRow("DSH-2") << "DSH-2"
                               << "б"
                               << "б";
        QTest::newRow("Pedagogical problems") << "Pedagogical problems"
                                              << "5"
                                              << "5";
        // The other kinds have fixed controls that can hold an answer even without an item. Here
        // the entries come from the option count of the item; beyond the bank there are none, so
        // the stored "1" cannot be ticked and an empty answer is written.
        QTest::newRow("Computer science") << "Computer science"
                                          << "1"
                                          << "";
    }
    void itemsBeyondTheTest()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        ScriptedDialogs dialogs;
        // Four answers on a bank of two items: entry 3 holds an answer and entry 2 is empty, so
        // both cases beyond the bank are covered. The item count must come from the bank and not
        // from the length of the record.
        Built built(kind, {"", "", "", stored});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        QCOMPARE(frame->ItemCount(), 2);
        QCOMPARE(built.answers().size(), 4);
        // A real item goes first, so that its strings are on the screen and would be noticed if
        // item 3 failed to clear them.
        frame->ShowItem(0);
        frame->ShowItem(3);
        // The numbered strings of the bank contain this word, so its absence shows that none of
        // them is displayed.
        QVERIFY(!ShownItemText(frame).contains(QStringLiteral("строка")));
        for (const QString& caption : ShownCaptions(frame))
            QVERIFY2(!caption.contains(QStringLiteral("строка")), qPrintable(caption));
        frame->StoreAnswer(3);
        QCOMPARE(built.answers(), QStringList({"", "", "", written}));
        QVERIFY(dialogs.texts().isEmpty());
        // Item 2 is unanswered and must stay so; the answer shown for item 3 may not slip into it.
        frame->ShowItem(2);
        frame->StoreAnswer(2);
        QCOMPARE(built.answers(), QStringList({"", "", "", written}));
    }

    // The testing window may show an item while the frame is still hidden.
    void hiddenFrameShowsAndStores_data() { itemsBeyondTheTest_data(); }
    // Children of a hidden widget are not visible themselves, so a frame that asked its controls
    // for visibility when reading or setting an answer would fail here. The table is shared with
    // the test above.
    void hiddenFrameShowsAndStores()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        ScriptedDialogs dialogs;
        // The stored answer belongs to item 1, which exists in the bank, with empty answers on
        // both sides to catch a write to a neighbour.
        Built built(kind, {"", stored, ""});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        frame->hide();
        frame->ShowItem(1);
        frame->StoreAnswer(1);
        frame->ShowItem(0);
        frame->StoreAnswer(0);
        // Computer science has no entries beyond the items, but here item 1
        // is a real item with three options.
        QCOMPARE(built.answers(), QStringList({"", kind == "Computer science" ? stored : written, ""}));
        QVERIFY(dialogs.texts().isEmpty());
        frame->show();
        frame->ShowItem(1);
        QVERIFY(CheckedAnswer(frame) != -2); // never two buttons at once
        // Shown and stored once more after the frame became visible: the answer must survive this
        // second round unchanged.
        frame->StoreAnswer(1);
        QCOMPARE(built.answers()[1], kind == "Computer science" ? stored : written);
    }

    void typedQuestionTextIsNotKept_data()
    {
        // "editable" says whether the question box accepts typing. In either case the typed text
        // may reach neither the answers nor the next display of the item.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Professional") << "Professional" << true;
        QTest::newRow("Self rate") << "Self rate" << true;
        QTest::newRow("DSH-3") << "DSH-3" << false;
        QTest::newRow("Psychology 2") << "Psychology 2" << false;
    }
    void typedQuestionTextIsNotKept()
    {
        QFETCH(QString, kind);
        QFETCH(bool, editable);
        Built built(kind, {"", ""});
        QVERIFY(built.frame);
        built.frame->ShowItem(0);
        auto* question = built.frame->findChild<QPlainTextEdit*>("Question");
        QVERIFY(question);
        QCOMPARE(question->isReadOnly(), !editable);
        const QString shown = question->toPlainText();
        built.frame->activateWindow();
        // Setting the focus takes full effect only in an active window, so the test waits for that
        // before it types.
        QVERIFY(QTest::qWaitForWindowActive(built.fixture.page.get()));
        question->setFocus();
        // The cursor goes to the end so that the typed text is simply appended and the expected
        // text is the shown one plus " typed".
        question->moveCursor(QTextCursor::End);
        QTest::keyClicks(question, QStringLiteral(" typed"));
        QCOMPARE(question->toPlainText(), editable ? shown + QStringLiteral(" typed") : shown);
        built.frame->StoreAnswer(0);
        QCOMPARE(built.answers(), QStringList({"", ""}));
        // Showing the same item again must load its text from the bank even though the item number
        // did not change.
        built.frame->ShowItem(0);
        QCOMPARE(question->toPlainText(), shown);
    }

    // A user who only uses the keyboard: from the item text (or the first
    // phrase), Tab reaches the answer controls, Space selects, the arrows
    // move within a group.
    void keyboardAnswers_data()
    {
        // "start" is the object name of the widget that gets the focus, and "keys" lists key names
        // separated by blanks. In a group of buttons an arrow moves the focus and the selection
        // together: "Tab Space Down" chooses the first button and then the second, so "2" is
        // written.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("written");
        QTest::newRow("Professional") << "Professional"
                                      << "Question"
                                      << "Tab Space Down"
                                      << "2";
        QTest::newRow("DSH-4") << "DSH-4"
                               << "Question"
                               << "Tab Space Down Down"
                               << "3";
        QTest::newRow("Psychology 2") << "Psychology 2"
                                      << "Question"
                                      << "Tab Space"
                                      << "1";
        QTest::newRow("Pedagogical problems") << "Pedagogical problems"
                                              << "SituationView"
                                              << "Tab Space Down Down"
                                              << "3";
        QTest::newRow("DSH-3") << "DSH-3"
                               << "Question"
                               << "Tab Space Right"
                               << "0";
        QTest::newRow("Psychology 1") << "Psychology 1"
                                      << "Question"
                                      << "Tab Space Right Right"
                                      << "-";
        QTest::newRow("Self rate") << "Self rate"
                                   << "Question"
                                   << "Tab Space Right Right"
                                   << "2";
        // The phrase kinds start on the first phrase itself, so Space selects it at once without a
        // Tab before it.
        QTest::newRow("DSH-2") << "DSH-2"
                               << "Answer1"
                               << "Space Down"
                               << "б";
        QTest::newRow("Educational process") << "Educational process"
                                             << "Answer1"
                                             << "Space"
                                             << "а";
        // Space chooses "а", Tab goes on to the strengths, Space takes the first one, "2", and
        // Right moves to "1", which gives "1а". The phrase comes first, so the guard has no reason
        // to complain.
        QTest::newRow("DSH-1") << "DSH-1"
                               << "Answer1"
                               << "Space Tab Space Right"
                               << "1а";
        QTest::newRow("Psychology 3") << "Psychology 3"
                                      << "Answer1"
                                      << "Space Down Tab Space Right Right"
                                      << "0б";
        QTest::newRow("Lesson value") << "Lesson value"
                                      << "Answer1"
                                      << "Space Tab Space"
                                      << "2а";
        // In the check list an arrow only moves the current row and ticks nothing. A second Space
        // is needed for entry 2, and both ticks remain.
        QTest::newRow("Computer science") << "Computer science"
                                          << "TaskView"
                                          << "Tab Space Down Space"
                                          << "12";
    }
    void keyboardAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, written);
        ScriptedDialogs dialogs;
        Built built(kind, {"", ""});
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        frame->ShowItem(0);
        built.fixture.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(built.fixture.page.get()));
        auto* first = frame->findChild<QWidget*>(start);
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        // A key name missing from this table would give key 0 and not an error, so new rows have
        // to keep to these names or extend it.
        const QHash<QString, Qt::Key> names = {{"Tab", Qt::Key_Tab},   {"Space", Qt::Key_Space},
                                               {"Down", Qt::Key_Down}, {"Right", Qt::Key_Right},
                                               {"Left", Qt::Key_Left}, {"Up", Qt::Key_Up}};
        for (const QString& key : keys.split(' ')) {
            // Asked again before each key, since Tab moves the focus and the next key must go to
            // the widget that has it by then, as it would for a user.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, qPrintable(key));
            QTest::keyClick(focused, names.value(key));
        }
        QVERIFY(dialogs.texts().isEmpty());
        frame->StoreAnswer(0);
        QCOMPARE(built.answers()[0], written);
    }

    void richTextViews_data()
    {
        // Each row names the view and the place it must take inside the frame when no zoom has
        // been applied.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Pedagogical problems") << "Pedagogical problems"
                                              << "SituationView" << QRect(16, 49, 897, 120);
        QTest::newRow("Computer science") << "Computer science"
                                          << "TaskView" << QRect(16, 55, 900, 440);
    }
    void richTextViews()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QStringList items = TwoItems(kind);
        QStringList words;
        for (int i = 0; i < 400; ++i)
            words << QStringLiteral("ситуация%1").arg(i);
        // String 1 is the text of item 0 in variant 1 for both kinds. Item 1 keeps its short
        // numbered text for the check at the end.
        items[1] = words.join(' ');
        // Before Prepare there is no view.
        QWidget page;
        QVERIFY(!CreateTestFrame(kind, &page)->findChild<QTextEdit*>());

        Built built(kind, {"", ""}, items);
        FrameFixture& fixture = built.fixture;
        TTestFrame* frame = built.frame;
        QVERIFY(frame);
        auto* view = frame->findChild<QTextEdit*>(name);
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), frame);
        QCOMPARE(view->geometry(), geometry);
        QVERIFY(view->isVisible());
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(view->font().pointSize(), 10);
        QCOMPARE(view->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByKeyboard);

        frame->ShowItem(0);
        // Pending layout work is done first, so that the scroll bar ranges read next belong to the
        // text just shown. A maximum of 0 means there is nothing to scroll.
        QApplication::processEvents();
        // A long text wraps and scrolls down, never sideways.
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        // The user cannot change it.
        fixture.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.page.get()));
        view->setFocus();
        QTest::keyClicks(view, QStringLiteral("edit"));
        QTest::keyClick(view, Qt::Key_Backspace);
        QTest::keyClick(view, Qt::Key_Delete);
        // Typing, Backspace and Delete must all have been ignored, and the text must still equal
        // the bank string to the character.
        QCOMPARE(view->toPlainText(), items[1]);
        // A short text needs no scroll bar.
        frame->ShowItem(1);
        QApplication::processEvents();
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    }

    void taskDocuments_data()
    {
        // A task whose first character is $ names a document to show in place of the text. If that
        // document cannot be used, the view shows a message made from the name after the dollar.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bold");
        QTest::newRow("document") << "$sample"
                                  << "Задание из документа." << true;
        QTest::newRow("missing document") << "$нет такого" << MissingTaskDocumentText("нет такого") << false;
        QTest::newRow("dollar alone") << "$" << MissingTaskDocumentText("") << false;
        // A name that contains a path is treated like a missing document, and the message repeats
        // the name as it was written.
        QTest::newRow("outside the tasks")
            << "$../tasks/sample" << MissingTaskDocumentText("../tasks/sample") << false;
        QTest::newRow("dollar later is plain") << "Цена $sample"
                                               << "Цена $sample" << false;
    }
    void taskDocuments()
    {
        QFETCH(QString, task);
        QFETCH(QString, shown);
        QFETCH(bool, bold);
        QStringList items = TwoItems("Computer science");
        // Strings 1 and 4 are the tasks of items 0 and 1 in variant 1: the one from the row and a
        // plain text that contains markup.
        items[1] = task;
        items[4] = QStringLiteral("<b>простой</b> текст");
        Built built("Computer science", {"2", ""}, items);
        QVERIFY(built.frame);
        auto* view = built.frame->findChild<QTextEdit*>("TaskView");
        built.frame->ShowItem(0);
        QVERIFY2(view->toPlainText().contains(shown), qPrintable(view->toPlainText()));
        bool hasBold = false;
        // The format belongs to the fragments inside a block, so they are visited one by one; a
        // single bold fragment is enough. Bold text proves that the document was shown with its
        // formatting and not as bare characters.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                hasBold = hasBold || it.fragment().charFormat().fontWeight() >= QFont::Bold;
        QCOMPARE(hasBold, bold);
        // The options and the answer work as with a plain task.
        auto* list = built.frame->findChild<TCheckListBox*>("AnswersCheckListBox");
        // The first record has two options, so the stored "2" ticks the last entry.
        QCOMPARE(TickedEntries(list), QStringLiteral("2"));
        built.frame->StoreAnswer(0);
        QCOMPARE(built.answers()[0], QStringLiteral("2"));
        // A plain task after a document is plain again: markup shows as typed.
        built.frame->ShowItem(1);
        QCOMPARE(view->toPlainText(), items[4]);
    }

    // A task document that fixes its sizes (in points and in pixels) grows
    // with the zoom like every other text, from the sizes it came with
    // however often the zoom changes, and is the same document again at
    // 100 %.
    void taskDocumentsZoom()
    {
        QStringList items = TwoItems("Computer science");
        items[1] = QStringLiteral("$fixed-sizes");
        Built built("Computer science", {"", ""}, items);
        auto* view = built.frame->findChild<QTextEdit*>("TaskView");
        built.frame->ShowItem(0);
        // The markup of the document before any layout by this test, kept to be compared after the
        // zoom has gone through its steps and back.
        const QString design = view->document()->toHtml();
        // Lays the frame out at a percentage and returns the heights of the text lines as they are
        // drawn. Measuring the picture catches a size that was changed in the document but has no
        // effect on the screen.
        const auto layOut = [&](int percent) {
            // As the testing window does, with room for the whole frame.
            LayOutFrame(built.frame, percent / 100.0, 4000, 4000);
            return InkedLines(view->viewport()->grab().toImage());
        };
        // The starting point is measured after a layout at 100 %, in the same way as the later
        // steps. "before" moves along with the loop, while atDesign stays fixed.
        QList<int> before = layOut(100);
        QCOMPARE(before.size(), 2);
        const QList<int> atDesign = before;
        // The growth check compares a step with the one before it, so it needs steps in rising
        // order.
        for (int percent : TZoom::Steps) {
            // Twice, as a second layout at one level must not grow it again.
            layOut(percent);
            const QList<int> lines = layOut(percent);
            // Two lines, as at 100 %: a wrapped or vanished line would change the number, and the
            // loop below indexes both lists up to 1.
            QCOMPARE(lines.size(), 2);
            // Two checks per line: above 100 % it must be taller than at the previous step, and
            // its height must fit the zoom. A line of 20 px at 100 % should be 30 px at 150 %,
            // with 2 + 1.5 = 3.5 px allowed either way, so 27 to 33 px pass.
            for (int line = 0; line < 2; ++line) {
                if (percent > 100)
                    QVERIFY2(lines[line] > before[line],
                             qPrintable(QStringLiteral("%1 %: line %2 of %3 px, was %4")
                                            .arg(percent)
                                            .arg(line + 1)
                                            .arg(lines[line])
                                            .arg(before[line])));
                // As much larger as the zoom, give or take the pixel a glyph
                // rounds to.
                QVERIFY2(qAbs(lines[line] - atDesign[line] * percent / 100.0) <= 2 + percent / 100.0,
                         qPrintable(QStringLiteral("%1 %: line %2 of %3 px, %4 at 100 %")
                                        .arg(percent)
                                        .arg(line + 1)
                                        .arg(lines[line])
                                        .arg(atDesign[line])));
            }
            // Nothing cut: the text wraps within the box and its end is in
            // view.
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(view->verticalScrollBar()->maximum(), 0);
            before = lines;
        }
        // Returning to 100 % must restore both the markup and the picture exactly. Sizes computed
        // from the previous step and not from the original ones would collect rounding differences
        // and fail here.
        layOut(100);
        QCOMPARE(view->document()->toHtml(), design);
        QCOMPARE(InkedLines(view->viewport()->grab().toImage()), atDesign);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output is included below, after
// the complete class.
PROGRAM_TEST_MAIN(FramesTest)
#include "tst_frames.moc"

/*
 * Pins the look of the test frames for every kind that AllKinds() returns, or for the kinds a
 * table names: where controls sit, what they say, which fonts they use and whether text still fits
 * after zooming or narrowing. Qt Test runs each check once per row of the data slot of the same
 * name. A check builds its own frame through a local FrameFixture, so rows do not pass state to
 * one another. In most checks ShowItem and, where used, LayOutFrame come before the measuring,
 * because the geometry and fonts are read from the live widgets afterwards. The expected places
 * come from one table keyed by design, which kinds sharing a layout reach through DesignOf.
 */
#include "CheckListBox.h"
#include "FrameFit.h"
#include "FrameTestSupport.h"
#include "ProgramTest.h"
#include "RadioGroup.h"
#include "WrappingRadioButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Places of the designed controls: "name left top width height", the
// answer buttons relative to their group box.
const QHash<QString, QStringList>& Places()
{
    // Built on the first call and then shared by reference. Keys are design names as DesignOf
    // returns them, so a kind added to AllKinds() needs an entry here or a mapping there: value()
    // gives an empty list for an unknown key, and the placement loop then has nothing to compare.
    // Fields are split at single spaces, so a control name must not contain one.
    static const QHash<QString, QStringList> places = {
        {"Professional",
         {"Label1 16 16 546 16", "Hint 16 36 897 32", "Question 16 74 897 63", "GroupBox1 16 152 897 385",
          "Answer1 16 16 865 120", "Answer2 16 134 865 120", "Answer3 16 252 865 120"}},
        {"DSH-4",
         {"Label1 16 16 905 32", "Question 16 65 905 96", "GroupBox1 16 184 897 345", "Answer1 16 16 865 110",
          "Answer2 16 116 865 110", "Answer3 16 226 865 110"}},
        {"DSH-3",
         {"Label1 16 16 905 32", "Label2 16 54 905 32", "Question 16 112 905 112", "Answer 16 242 273 47"}},
        {"Self rate",
         {"Label1 16 16 394 16", "Label2 16 48 719 16", "Label3 16 64 874 16", "Label4 16 94 910 32",
          "Label5 16 128 874 33", "Label6 16 162 874 33", "Question 16 218 910 71", "Score 16 313 433 48"}},
        {"DSH-2",
         {"Label3 16 16 905 44", "Label4 16 58 921 16", "GroupBox1 16 96 897 249", "Answer1 16 16 865 112",
          "Answer2 16 128 865 112"}},
        {"DSH-1",
         {"Hint 16 16 905 17", "Label1 16 39 905 18", "Label2 16 63 905 34", "Label3 16 103 905 55",
          "Label5 16 160 905 18", "Label4 16 184 905 18", "GroupBox1 16 224 897 249", "Answer1 16 16 865 112",
          "Answer2 16 134 865 112", "Confidence 16 493 377 44"}},
        {"Psychology 3",
         {"Hint 16 16 905 65", "Label2 16 87 905 34", "Label3 16 127 905 18", "Label4 16 143 905 18",
          "Label5 16 167 905 18", "GroupBox1 16 208 897 249", "Answer1 16 16 865 112",
          "Answer2 16 128 865 112", "Confidence 16 485 377 44"}},
        {"Lesson value",
         {"Hint 16 16 905 54", "Label3 16 76 905 16", "Label4 16 98 921 16", "Label5 16 120 905 16",
          "Label6 16 142 905 16", "GroupBox1 16 182 897 249", "Answer1 16 16 865 112",
          "Answer2 16 128 865 112", "Confidence 16 453 281 44"}},
        {"Pedagogical problems",
         {"Label1 16 10 897 33", "SituationView 16 49 897 120", "GroupBox1 16 176 897 383",
          "Answer1 16 16 865 60", "Answer2 16 74 865 60", "Answer3 16 132 865 60", "Answer4 16 194 865 60",
          "Answer5 16 254 865 60", "Answer6 16 314 865 60"}},
        {"Computer science",
         {"Question 16 16 905 40", "TaskView 16 55 900 440", "Label1 16 501 106 16",
          "AnswersCheckListBox 16 523 905 36"}},
    };
    return places;
}

// Maps a kind to the key of its layout in Places(). Three kinds borrow another kind's layout, for
// example "Psychology 2" is checked against the "DSH-4" places; other names pass through
// unchanged. Only places are shared this way: the texts have their own rows in fixedTexts_data.
QString DesignOf(const QString& kind)
{
    if (kind == "Psychology 2")
        return "DSH-4";
    if (kind == "Psychology 1")
        return "DSH-3";
    if (kind == "Educational process")
        return "DSH-2";
    return kind;
}

// Labels whose width follows their text.
bool WidthFollowsText(const QString& kind, const QString& name)
{
    // For these labels the table's width is a lower bound, since the real width depends on the
    // font the machine offers. Professional's Label1, listed as 546 wide, passes at 560 but fails
    // at 540.
    return (kind == "Professional" || kind == "Computer science") && name == "Label1";
}

// Supplies the strings a fixture is built from. For "Computer science" the entries at 2, 5, 8 and
// so on up to 38, thirteen in all, become "3". nothingIsCutOff recognises those entries by that
// value and leaves them alone when it lengthens the others, so the two places must agree.
QStringList Items(const QString& kind)
{
    QStringList items = FrameFixture::NumberedStrings(40);
    if (kind == "Computer science")
        for (int i = 2; i < 40; i += 3)
            items[i] = "3";
    // Other kinds get the 40 numbered strings unchanged.
    return items;
}
} // namespace

// Qt Test finds the checks through the meta-object, so they must stay private slots, and a data
// slot must keep the name of its check plus "_data". Column names and types in a data slot must
// match the QFETCH lines of its check exactly, or the fetch fails at run time.
class FrameLookTest : public QObject
{
    Q_OBJECT

private slots:
    void placesAndSizes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void placesAndSizes()
    {
        QFETCH(QString, kind);
        FrameFixture fixture(kind, Items(kind), "Подсказка");
        TTestFrame* frame = fixture.Build();
        // QVERIFY returns from the slot when it fails, so the null test has to stand before the
        // first use of the frame. The same guard follows each Build() below.
        QVERIFY(frame);
        frame->ShowItem(0);
        // The list is returned by value, and the range loop keeps that temporary alive until the
        // last place has been checked.
        for (const QString& place : Places().value(DesignOf(kind))) {
            const QStringList parts = place.split(' ');
            // findChild searches all descendants, so it also reaches answer buttons nested in a
            // group box. geometry() is relative to the direct parent, which is why the table gives
            // those buttons box coordinates.
            QWidget* control = frame->findChild<QWidget*>(parts[0]);
            QVERIFY2(control, qPrintable(parts[0]));
            // "Hint 16 36 897 32" becomes a rectangle with its left top corner at (16, 36), 897
            // wide and 32 high.
            const QRect expected(parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
            const QRect actual = control->geometry();
            // Comparing whole rectangles would tie these labels to one machine's font, so only
            // corner and height must match exactly.
            if (WidthFollowsText(kind, parts[0])) {
                QCOMPARE(actual.topLeft(), expected.topLeft());
                QCOMPARE(actual.height(), expected.height());
                QVERIFY(actual.width() >= expected.width());
            } else {
                QCOMPARE(actual, expected);
            }
            // Box-relative coordinates could match under a wrong parent too, so the parent is
            // checked as well. The pattern wants exactly one digit at the end: "Answer1" matches,
            // while the "Answer" group of DSH-3 and "AnswersCheckListBox" do not.
            if (QRegularExpression("^Answer\\d$").match(parts[0]).hasMatch())
                QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
        }
    }

    void fixedTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Shared by Label4 of "Educational process" and Label6 of "Lesson value", so a change here
        // alters both expectations.
        const QString choose =
            "Отказываться от выбора нельзя и в каждой паре необходимо выбрать только одну из двух фраз.";
        // Shared by Label4 of "DSH-2" and Label5 of both "DSH-1" and "Psychology 3".
        const QString zero = "Выбором «0» старайтесь, по возможности, не пользоваться.";
        // Texts are compared character for character. The space after the final full stop here is
        // part of the expectation, and so is the one after the colon in Label1 of "Self rate".
        QTest::newRow("Professional Label1")
            << "Professional"
            << "Label1"
            << "Прочитав задание, выберите в нем наиболее, на Ваш взгляд, правильный (полный) ответ. ";
        // The list holds plain C strings, so each element is converted to a QString, which the
        // typed "kind" column requires. addRow formats the row name like printf, and the UTF-8
        // temporary lives until the end of the statement, long enough for that.
        for (const QString kind : {"DSH-4", "Psychology 2"})
            QTest::addRow("%s Label1", kind.toUtf8().data())
                << kind << "Label1"
                << "В каждом из пунктов к предложенному слову подберите одну из трех характеристик (под "
                   "цифрами "
                   "1,2,3), которая, по Вашему мнению, подходит к данному слову больше двух остальных.";
        for (const QString kind : {"DSH-3", "Psychology 1"}) {
            QTest::addRow("%s Label1", kind.toUtf8().data())
                << kind << "Label1"
                << "На каждое утверждение предлагаемого опросника нужно ответить знаком \"+\" (если Вы "
                   "согласны с "
                   "утверждением), либо знаком \"-\" (если Вы не согласны с утверждением), либо знаком \"0\" "
                   "(если "
                   "Вы не знаете, или не уверены, как ответить).";
            QTest::addRow("%s Label2", kind.toUtf8().data())
                << kind << "Label2"
                << "Рекомендуется долго не задумываться над ответом, так как каждое отдельное утверждение "
                   "ничего не "
                   "определяет. Несмотря на это, очень важно отвечать как можно более правдиво.";
        }
        QTest::newRow("Self rate Label1") << "Self rate"
                                          << "Label1"
                                          << "По каждому пункту анкеты проделайте, пожалуйста, следующее: ";
        QTest::newRow("Self rate Label2")
            << "Self rate"
            << "Label2"
            << "1) заполните анкету самооценки устойчивых результатов деятельности "
               "применительно к межаттестационному периоду;";
        QTest::newRow("Self rate Label3") << "Self rate"
                                          << "Label3"
                                          << "2) на основе Вашего анализа (обобщения) данных, представленных "
                                             "в сведениях об аттестуемом, дайте "
                                             "себе оценку по данному пункту в баллах:";
        QTest::newRow("Self rate Label4")
            << "Self rate"
            << "Label4"
            << "0 баллов - результаты Вашей работы, характеризуемые формулировкой данного пункта, по Вашему "
               "мнению, "
               "отсутствуют или явно недостаточны с позиции требований должностных обязанностей;";
        QTest::newRow("Self rate Label5")
            << "Self rate"
            << "Label5"
            << "1 балл - результаты Вашей работы, характеризуемые формулировкой данного пункта, по Вашему "
               "мнению, "
               "минимально достаточны с позиции требований должностных обязанностей;";
        QTest::newRow("Self rate Label6")
            << "Self rate"
            << "Label6"
            << "2 балла - результаты Вашей работы, характеризуемые формулировкой данного пункта, по Вашему "
               "мнению, "
               "более чем достаточны или превышают требования должностных обязанностей";
        QTest::newRow("DSH-2 Label3") << "DSH-2"
                                      << "Label3"
                                      << "В каждом из 15 нижеприводимых пунктов выберите один из двух "
                                         "вариантов, относительно более для Вас "
                                         "приемлемый при решении проблемных вопросов, неизбежно возникающих "
                                         "в целом ряде ситуаций делового "
                                         "общения с подчиненными.";
        QTest::newRow("DSH-2 Label4") << "DSH-2"
                                      << "Label4" << zero;
        // This kind takes its places from "DSH-2" but words both labels differently, so it needs
        // rows of its own.
        QTest::newRow("Educational process Label3")
            << "Educational process"
            << "Label3"
            << "В каждой из нижеприведенных пар фраз выберите ту фразу, которая, по Вашему мнению, более "
               "точно, чем "
               "соседняя фраза в данной паре, характеризует мотивы Вашей активности в профессиональной "
               "деятельности.";
        QTest::newRow("Educational process Label4") << "Educational process"
                                                    << "Label4" << choose;
        QTest::newRow("DSH-1 Label1") << "DSH-1"
                                      << "Label1"
                                      << "Вы должны сделать следующее:";
        QTest::newRow("DSH-1 Label2")
            << "DSH-1"
            << "Label2"
            << "1) в каждой паре фраз выберите одну фразу, описывающую действие, которое лично Вам в целом "
               "лучше "
               "удается осуществлять (по сравнению с действием, описываемым соседней в этой паре фразой);";
        QTest::newRow("DSH-1 Label3") << "DSH-1"
                                      << "Label3"
                                      << "2) далее оцените, пожалуйста, степень предпочтения выбранной фразы "
                                         "в каждой паре: либо в 2 балла "
                                         "(описываемое выбранной фразой действие удается лучше, чем "
                                         "действие, описываемое соседней в данной "
                                         "паре фразой, всегда или безусловно чаще), либо в 1 балл (выбранное "
                                         "действие удается лучше несколько "
                                         "чаще).";
        QTest::newRow("DSH-1 Label5") << "DSH-1"
                                      << "Label5" << zero;
        QTest::newRow("DSH-1 Label4") << "DSH-1"
                                      << "Label4"
                                      << "Проделайте это обязательно с каждой парой фраз.";
        QTest::newRow("Psychology 3 Label2")
            << "Psychology 3"
            << "Label2"
            << "Выбираемые также (помимо букв «а» или «б») при этом цифры «1» или «2» в ту или иную сторону "
               "(в "
               "сторону варианта под буквой «а» или в сторону варианта под буквой «б») означают:";
        QTest::newRow("Psychology 3 Label3")
            << "Psychology 3"
            << "Label3"
            << "«1»- данный вариант несколько более приемлем, чем противоположный вариант в данном пункте;";
        QTest::newRow("Psychology 3 Label4")
            << "Psychology 3"
            << "Label4"
            << "«2»- данный вариант явно более приемлем, чем противоположный вариант в данном пункте.";
        QTest::newRow("Psychology 3 Label5") << "Psychology 3"
                                             << "Label5" << zero;
        QTest::newRow("Lesson value Label3") << "Lesson value"
                                             << "Label3"
                                             << "Выбираемые при этом цифры «1» или «2» в ту или иную сторону "
                                                "( в сторону фразы под буквой «а» или в "
                                                "сторону фразы под буквой «б») означают:";
        QTest::newRow("Lesson value Label4") << "Lesson value"
                                             << "Label4"
                                             << "«1» - данная фраза точнее дает характеристику, чем "
                                                "противоположная фраза этой пары, но в небольшой "
                                                "степени;";
        // The two spaces before the fifth word belong to the expected text; collapsing them would
        // fail the comparison.
        QTest::newRow("Lesson value Label5")
            << "Lesson value"
            << "Label5"
            << "«2» - данная фраза дает такую характеристику точнее в  большой степени.";
        QTest::newRow("Lesson value Label6") << "Lesson value"
                                             << "Label6" << choose;
        QTest::newRow("Pedagogical problems Label1")
            << "Pedagogical problems"
            << "Label1"
            << "Для выполнения предложенного Вам набора задач Вы должны, применительно к каждой из таких "
               "задач, "
               "внимательно прочитать описание данной в начале неё педагогической ситуации и ответить на "
               "поставленный в задаче вопрос, выбрав один ответ из шести предлагаемых в ней.";
        QTest::newRow("Computer science Question")
            << "Computer science"
            << "Question"
            << "Прочитав каждое задание, выберите в нем наиболее, на Ваш взгляд, правильный (полный) ответ, "
               "или "
               "правильные (полные) ответы – в соответствии с требованием каждого конкретного задания, и "
               "укажите его "
               "номер (их номера).";
        QTest::newRow("Computer science Label1") << "Computer science"
                                                 << "Label1"
                                                 << "Варианты ответа:";
    }
    void fixedTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, text);
        FrameFixture fixture(kind, Items(kind), "Подсказка");
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        // Looking the child up as a QLabel checks its type as well: a control of that name but of
        // another class gives null and fails the next line.
        auto* label = frame->findChild<QLabel*>(name);
        QVERIFY(label);
        // This first comparison runs before the check shows an item, so the text must already be
        // in place when Build() returns.
        QCOMPARE(label->text(), text);
        // Only an explicit rich text format is refused; plain and automatic formats both pass.
        QCOMPARE(label->textFormat() == Qt::RichText, false);
        // Fixed texts never change while items are shown.
        frame->ShowItem(1);
        // Going to item 1 and back to item 0 exercises a change of item in both directions before
        // the text is compared again.
        frame->ShowItem(0);
        QCOMPARE(label->text(), text);
    }

    void captionsAndChoices_data()
    {
        // One table serves two sorts of box. Rows for plain group boxes carry 0 columns and an
        // empty list, rows for radio groups carry the real column count and captions, and the
        // check tells them apart by the type of the box it finds.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("columns"); // radio groups only
        QTest::addColumn<QStringList>("items");
        // The leading and trailing spaces of both captions are compared too.
        const QString answers = " Варианты ответа: ";
        const QString strength = " Степень предпочтения выбранной фразы: ";
        for (const QString kind : {"Professional", "DSH-4", "Psychology 2", "DSH-1", "DSH-2", "Psychology 3",
                                   "Lesson value", "Educational process", "Pedagogical problems"})
            QTest::addRow("%s GroupBox1", kind.toUtf8().data())
                << kind << "GroupBox1" << answers << 0 << QStringList{};
        // The order of the captions is part of the expectation: "+", "0", "-" must stand in just
        // this order, both in the group's item list and on its buttons.
        for (const QString kind : {"DSH-3", "Psychology 1"})
            QTest::addRow("%s Answer", kind.toUtf8().data())
                << kind << "Answer" << answers << 3 << QStringList{"+", "0", "-"};
        QTest::newRow("Self rate Score") << "Self rate"
                                         << "Score"
                                         << " Оценка: " << 3 << QStringList{"0 баллов", "1 балл", "2 балла"};
        for (const QString kind : {"DSH-1", "Psychology 3"})
            QTest::addRow("%s Confidence", kind.toUtf8().data())
                << kind << "Confidence" << strength << 3 << QStringList{"2", "1", "0"};
        // Has a row of its own because it offers two strengths in two columns, where "DSH-1" and
        // "Psychology 3" offer a third, "0".
        QTest::newRow("Lesson value Confidence") << "Lesson value"
                                                 << "Confidence" << strength << 2 << QStringList{"2", "1"};
    }
    void captionsAndChoices()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, columns);
        QFETCH(QStringList, items);
        FrameFixture fixture(kind, Items(kind));
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        // Searching for the base class finds plain boxes and radio groups alike; the cast further
        // down decides which checks apply.
        auto* box = frame->findChild<QGroupBox*>(name);
        QVERIFY(box);
        QCOMPARE(box->title(), title);
        QCOMPARE(box->font().family(), QStringLiteral("Tahoma"));
        if (auto* group = qobject_cast<TRadioGroup*>(box)) {
            QCOMPARE(group->Columns(), columns);
            QCOMPARE(group->Items(), items);
            // The captions are read from the buttons themselves, so a group whose item list is
            // right but whose buttons show something else still fails.
            QStringList captions;
            for (int i = 0; i < group->Count(); ++i)
                captions << group->Button(i)->text();
            QCOMPARE(captions, items);
        } else {
            // Reached when the box is not a radio group. A row that expects columns then fails
            // here instead of passing on its title and font alone.
            QVERIFY(columns == 0);
        }
    }

    void facesAndSizes_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void facesAndSizes()
    {
        QFETCH(QString, kind);
        FrameFixture fixture(kind, Items(kind), "Подсказка");
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        // pixelSize() returns -1 for a font whose size was set in points, so this also demands a
        // size given in pixels.
        QCOMPARE(frame->font().pixelSize(), 13);
        // Covers all descendants, including helper widgets that Qt creates inside scrolling
        // controls. Those that match none of the casts below are passed over.
        for (QWidget* control : frame->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            // Group boxes, check lists and wrapping radio buttons must name Tahoma in every kind,
            // labels only in the two kinds given here. A label or text view outside this set must
            // name some other family, so extending the font to another label means changing this
            // condition.
            const bool tahoma = qobject_cast<QGroupBox*>(control) || qobject_cast<TCheckListBox*>(control) ||
                                qobject_cast<TWrappingRadioButton*>(control) ||
                                (kind == "Lesson value" && qobject_cast<QLabel*>(control)) ||
                                (kind == "Computer science" && (name == "Question" || name == "Label1"));
            // family() returns the name that was asked for, not the font found for it, so the
            // result does not depend on Tahoma being installed. The size check below uses
            // QFontInfo instead, which reports the font really in use.
            if (tahoma)
                QVERIFY2(control->font().family() == "Tahoma", qPrintable(name));
            else if (qobject_cast<QLabel*>(control) || qobject_cast<QPlainTextEdit*>(control))
                QVERIFY2(control->font().family() != "Tahoma", qPrintable(name));
            // 13-pixel text, unless a label had to be narrowed or shrunk to fit.
            if (qobject_cast<QPlainTextEdit*>(control) || qobject_cast<TWrappingRadioButton*>(control))
                QCOMPARE(QFontInfo(control->font()).pixelSize(), 13);
        }
        const auto* list = frame->findChild<TCheckListBox*>("AnswersCheckListBox");
        // Kinds without the list skip these checks. Its presence in "Computer science" is secured
        // by placesAndSizes, which fails if the control is missing.
        if (list) {
            QCOMPARE(list->Columns(), 6);
            QCOMPARE(list->ItemHeight(), 16);
        }
    }

    // A zoomed frame grows every face once, also the faces that name only a
    // family and take their size from the frame (the computer-science list,
    // whose tick boxes grow with its face): from its first zoom on, whether
    // that is the design's size or not.
    void facesGrowOnceWithTheZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        // newRow takes the finished string as it is, so the percent sign in the row name needs no
        // escaping, unlike in addRow's format. A zoom of 1.25 is named "125 %".
        for (const qreal zoom : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(qRound(zoom * 100)))) << zoom;
    }
    void facesGrowOnceWithTheZoom()
    {
        QFETCH(qreal, zoom);
        FrameFixture fixture("Computer science", Items("Computer science"), "Подсказка");
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        frame->ShowItem(0);
        // The room of 4000 by 4000 is generous: the widest entries of this design end at 16 + 905
        // = 921, or 1842 at double zoom. Narrowing therefore plays no part in the sizes measured
        // here.
        LayOutFrame(frame, zoom, 4000, 4000);
        // At 1.5 the expected size is 19.5 rounded to 20. Scaling that a second time would give
        // about 30, so growing twice is told from growing once. At 1.0 the expected size stays 13.
        const int face = qRound(13 * zoom);
        QCOMPARE(QFontInfo(frame->font()).pixelSize(), face);
        auto* list = frame->findChild<TCheckListBox*>("AnswersCheckListBox");
        QVERIFY(list);
        QCOMPARE(QFontInfo(list->font()).pixelSize(), face);
        // The row height scales from its design value of 16 with the same rounding: 1.1 gives
        // 17.6, so 18, and 1.25 gives 20.
        QCOMPARE(list->ItemHeight(), qRound(16 * zoom));
        // Back at the design, the design's faces.
        LayOutFrame(frame, 1, 4000, 4000);
        QCOMPARE(QFontInfo(list->font()).pixelSize(), 13);
    }

    // A zoomed frame narrowed to a small screen's area wraps its texts and
    // moves what follows them down: no label is cut, none is covered.
    void narrowedFrameCutsNoText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qreal>("zoom");
        // Each kind is paired with each of the three zooms, and the row name carries both, so a
        // failure tells which combination broke.
        for (const QString& kind : AllKinds()) {
            for (const qreal zoom : {1.25, 1.5, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(kind).arg(qRound(zoom * 100))))
                    << kind << zoom;
        }
    }
    void narrowedFrameCutsNoText()
    {
        QFETCH(QString, kind);
        QFETCH(qreal, zoom);
        FrameFixture fixture(kind, Items(kind), "Подсказка");
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        frame->ShowItem(0);
        // The frame area of the testing window on a 1024x768 screen.
        LayOutFrame(frame, zoom, 990, 4000);
        // Direct children share the frame's coordinates, so their rectangles can be intersected as
        // they are. Buttons inside a group box are measured from that box and would give false
        // overlaps.
        const auto children = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // isVisibleTo() asks whether the label would show if the frame did, so the answer
            // holds even when the frame itself is not on screen. Hidden and empty labels have no
            // text to cut.
            if (!label->isVisibleTo(frame) || label->text().isEmpty())
                continue;
            // A wrapping label needs the height its text takes at the present width; the size hint
            // serves for one that does not wrap.
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable(QStringLiteral("%1 needs %2, has %3")
                                                               .arg(label->objectName())
                                                               .arg(needed)
                                                               .arg(label->height())));
            for (QWidget* other : children) {
                // The label is compared with its visible siblings other than labels, such as group
                // boxes and text views.
                if (other == label || !other->isVisibleTo(frame) || qobject_cast<QLabel*>(other))
                    continue;
                // Uses the height the text needs, not the label's own, so an empty strip at the
                // bottom of a tall label may lie under another control.
                const QRect text(label->x(), label->y(), label->width(), needed);
                // The computer-science design lets its instruction's box
                // reach a pixel into the task's box; more covers a line.
                QVERIFY2(text.intersected(other->geometry()).height() <= 2,
                         qPrintable(label->objectName() + " under " + other->objectName()));
            }
        }
    }

    // The texts of one panel are drawn in one face: where one label had to
    // be condensed to fit, the labels beside it are condensed alike, so no
    // line of an instruction looks smaller than the next.
    void oneFacePerPanel_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void oneFacePerPanel()
    {
        QFETCH(QString, kind);
        FrameFixture fixture(kind, Items(kind), "Подсказка");
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        frame->ShowItem(0);
        QHash<QString, QString> faces; // design family: what is drawn
        // The first label met in each family sets the reference for the later ones. Labels of
        // different families in one frame are not compared with each other.
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            const QFont font = label->font();
            // An unset stretch is reported as AnyStretch; counting it as 100 keeps such a label
            // equal to one set explicitly to normal width. Size is taken from QFontInfo, so two
            // labels differ only if their resolved pixel size or stretch does.
            const QString drawn = QStringLiteral("%1 px, stretch %2")
                                      .arg(QFontInfo(font).pixelSize())
                                      .arg(font.stretch() == QFont::AnyStretch ? 100 : font.stretch());
            const QString family = font.family();
            if (!faces.contains(family))
                faces.insert(family, drawn);
            QVERIFY2(faces.value(family) == drawn,
                     qPrintable(label->objectName() + ": " + drawn + " beside " + faces.value(family)));
        }
    }

    // Nothing is cut off in this machine's face: every label holds its text,
    // every caption fits its box, and a long option fits its button.
    void nothingIsCutOff_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : AllKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void nothingIsCutOff()
    {
        QFETCH(QString, kind);
        QStringList items = Items(kind);
        QStringList words;
        // Joined with spaces, the 60 words make 589 characters, enough to force wrapping, while
        // the spaces leave places to break the line.
        for (int i = 0; i < 60; ++i)
            words << QStringLiteral("вариант%1").arg(i);
        for (int i = 0; i < items.size(); ++i) {
            // The items must be lengthened before the fixture is constructed, since it receives
            // the list there.
            if (items[i] != "3")
                items[i] = words.join(' ');
        }
        // A hint as long as the catalogue's longest fits its place.
        FrameFixture fixture(kind, items,
                             "Используемые в вопросах сокращения: ОУ - общеобразовательное учреждение");
        TTestFrame* frame = fixture.Build();
        QVERIFY(frame);
        frame->ShowItem(0);
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(),
                     qPrintable(label->objectName() + " " + QString::number(needed)));
            // A label that does not wrap cannot move surplus text to a second line, so its width
            // has to be checked along with its height.
            if (!label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
            // Some designed boxes reach past the frame's edge; their text must not.
            const QRect text = QFontMetrics(label->font())
                                   .boundingRect(QRect(0, 0, label->width(), 10000),
                                                 label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            QVERIFY2(label->x() + text.width() <= frame->width(), qPrintable(label->objectName()));
        }
        for (QGroupBox* box : frame->findChildren<QGroupBox*>()) {
            // Demands 8 pixels beyond the bare width of the title: a title 200 pixels wide needs a
            // box at least 208 wide.
            const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->title());
            QVERIFY2(titleWidth + 8 <= box->width(), qPrintable(box->objectName()));
        }
        for (QAbstractButton* button : AnswerButtons(frame)) {
            // The cast is unchecked, so this relies on AnswerButtons returning nothing but
            // TWrappingRadioButton objects. Another button class in that list would make the calls
            // below undefined.
            auto* wrapping = static_cast<TWrappingRadioButton*>(button);
            const QRect text = wrapping->TextRect();
            // Measured with the caption's own font and within the width of the text area, not of
            // the whole button, because that is where the lines break. The tall rectangle lets the
            // wrapped text take its full height before it is compared with the button's.
            const QRect needed =
                QFontMetrics(wrapping->CaptionFont())
                    .boundingRect(QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, wrapping->text());
            QVERIFY2(needed.height() <= button->height(), qPrintable(button->objectName()));
            // geometry() and the parent's rect() use the same coordinates, so this checks that the
            // button lies wholly inside its box. In the "Professional" design the last answer ends
            // at 252 + 120 = 372, within the box's 385.
            QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
        }
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file, not a header. The included name must follow this file's own name, so renaming the file
// means changing the include too.
PROGRAM_TEST_MAIN(FrameLookTest)
#include "tst_framelook.moc"

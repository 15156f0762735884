#include "Catalogue.h"
#include "Commons.h"
#include "ItemBanks.h"
#include "ProgramTest.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every text the frame shows: labels, buttons, text views and list entries.
QStringList ShownTexts(const QWidget& frame)
{
    QStringList texts;
    for (const QLabel* label : frame.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : frame.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QTextEdit* view : frame.findChildren<QTextEdit*>())
        texts << view->toPlainText();
    for (const QPlainTextEdit* view : frame.findChildren<QPlainTextEdit*>())
        texts << view->toPlainText();
    for (const QListWidget* list : frame.findChildren<QListWidget*>()) {
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
    }
    return texts;
}

bool Shows(const QWidget& frame, const QString& text)
{
    const QStringList texts = ShownTexts(frame);
    return std::any_of(texts.begin(), texts.end(),
                       [&text](const QString& shown) { return shown.contains(text); });
}

// The text that identifies an item of the kind, in the record that starts at start.
QString ItemText(const TTest& test, int start)
{
    const bool coded = test.Name == u"Professional"_s || test.Name == u"Computer science"_s ||
                       test.Name == u"Pedagogical problems"_s;
    QString text = DisplayText(test.Items.at(start + (coded ? 1 : 0)));
    // A task text lists its options on lines of their own; its first line is the question.
    return text.section(u'\n', 0, 0);
}

} // namespace

// The catalogue as the testing window meets it: every test of every
// position gets a frame of its kind, which finds two items in the bank and
// shows each from the record the layout puts it in.
class CatalogueFramesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString error = LoadItemBanks();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        SeedVariantGenerator(20260101);
    }
    void init() { BuildCatalogue(ItemBanks()); }
    void cleanup() { ClearPositions(); }

    void everyTestShowsTwoItems_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("test");
        BuildCatalogue(ItemBanks());
        for (int p = 0; p < int(Positions().size()); ++p) {
            const TPosition& position = *Positions().at(p);
            for (int g = 0; g < int(position.Groups.size()); ++g) {
                for (int t = 0; t < int(position.Groups.at(g)->Tests.size()); ++t)
                    QTest::addRow("%d %s", p + 1, qPrintable(position.Groups.at(g)->Tests.at(t)->Name))
                        << p << g << t;
            }
        }
        ClearPositions();
    }
    void everyTestShowsTwoItems()
    {
        QFETCH(int, position);
        QFETCH(int, group);
        QFETCH(int, test);
        TPosition& chosen = *Positions().at(position);
        TTest& shownTest = *chosen.Groups.at(group)->Tests.at(test);
        TPerson person(chosen.Name);
        QCOMPARE(person.Position, &chosen);

        QWidget host;
        TTestFrame* frame = CreateTestFrame(shownTest.Name, &host);
        QVERIFY2(frame, qPrintable(shownTest.Name));
        frame->Person = &person;
        frame->Test = &shownTest;
        frame->Prepare();
        QCOMPARE(frame->ItemCount(), 2);
        QVERIFY(frame->Artifact);
        QCOMPARE(frame->Artifact->Code, shownTest.Name);
        QCOMPARE(frame->Artifact->Answers.size(), 2);

        const TRecordLayout layout = RecordLayout(shownTest.Name);
        for (int item = 0; item < 2; ++item) {
            const int variant = layout.VariantCount > 1 ? frame->Artifact->Variants.at(item) : 1;
            QVERIFY(variant >= 1 && variant <= layout.VariantCount);
            frame->ShowItem(item);
            const int start = layout.RecordSize * (2 * (variant - 1) + item);
            const QString expected = ItemText(shownTest, start);
            QVERIFY2(Shows(*frame, expected), qPrintable(expected));
        }
    }
};

PROGRAM_TEST_MAIN(CatalogueFramesTest)
#include "tst_catalogueframes.moc"

#include "Catalogue.h"
#include "Commons.h"
#include "ItemBanks.h"
#include "ProgramTest.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"
#include "TestKinds.h"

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

// How a string of a record reads on screen. A task text lists its options on
// lines of their own, which the frame shows as check list entries; its first
// line is the question.
QString ShownForm(const QString& string)
{
    return DisplayText(string).section(u'\n', 0, 0);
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

    // Every kind of the table has a frame, and every test of the catalogue a kind.
    void everyKindHasAFrame()
    {
        QCOMPARE(TestKinds().size(), 13);
        QWidget host;
        for (const TTestKind& kind : TestKinds())
            QVERIFY2(CreateTestFrame(kind.Name, &host), qPrintable(kind.Name));
        for (const auto& position : Positions()) {
            for (const auto& group : position->Groups) {
                for (const auto& test : group->Tests)
                    QVERIFY2(FindTestKind(test->Name), qPrintable(test->Name));
            }
        }
    }

    // The layout comes from the kind the test's name selects, never from the
    // frame: a name that selects no kind (here only in letter case) has no items.
    void nameOfNoKindGivesNoItems()
    {
        TPerson person(Positions().front()->Name);
        TTest test(u"professional"_s, u"Тест"_s, QString(),
                   ItemBanks().Bank(u"SchoolManager"_s, u"Professional"_s));
        QWidget host;
        TTestFrame* frame = CreateTestFrame(u"Professional"_s, &host);
        frame->Person = &person;
        frame->Test = &test;
        frame->Prepare();
        QCOMPARE(frame->ItemCount(), 0);
        QVERIFY(frame->Artifact);
        QCOMPARE(frame->Artifact->Answers.size(), 0);
    }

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

        // Every string of the record shows but the code, and the option count
        // gives the number of entries to tick: the frame reads the record with
        // the table's layout and roles.
        const TTestKind* kind = FindTestKind(shownTest.Name);
        QVERIFY(kind);
        for (int item = 0; item < 2; ++item) {
            const int variant = kind->VariantCount > 1 ? frame->Artifact->Variants.at(item) : 1;
            QVERIFY(variant >= 1 && variant <= kind->VariantCount);
            frame->ShowItem(item);
            const int start = kind->RecordSize() * (2 * (variant - 1) + item);
            for (int role = 0; role < kind->RecordSize(); ++role) {
                const QString& name = kind->Roles.at(role);
                const QString string = shownTest.Items.at(start + role);
                const QByteArray where = (name + u": "_s + string).toUtf8();
                if (name == CodeRoleName) {
                    QVERIFY2(!ShownTexts(*frame).contains(string), where.constData());
                } else if (name == OptionCountRoleName) {
                    const auto* entries = frame->findChild<QListWidget*>();
                    QVERIFY(entries);
                    QCOMPARE(QString::number(entries->count()), string);
                } else {
                    QVERIFY2(Shows(*frame, ShownForm(string)), where.constData());
                }
            }
        }
    }
};

PROGRAM_TEST_MAIN(CatalogueFramesTest)
#include "tst_catalogueframes.moc"

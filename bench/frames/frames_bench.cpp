// frames-bench: how long a frame of every kind takes to get ready (creation,
// Prepare and the first ShowItem) and to move on one item (StoreAnswer of the
// shown item and ShowItem of the next), with the real widgets on the
// offscreen platform. Either must stay far under one frame of the screen
// (16.7 ms) so moving through the items never stutters.
#include "Commons.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"
#include "TestKinds.h"
#include "WindowLook.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {
QString Words(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("слово%1").arg(i);
    return words.join(' ');
}

// Items of the size a real bank has, or (long) far longer: every string as
// long as a situation, so every option is shrunk to fit its place. The text
// of a record (its first string after the code) is long, option counts are
// K = 3, the rest are options.
QStringList Items(const QString& kind, int itemCount, bool longTexts)
{
    const TTestKind& layout = *FindTestKind(kind);
    const int textRole = layout.RoleIndex(CodeRoleName) == 0 ? 1 : 0;
    const QString option = Words(longTexts ? 90 : 25);
    const QString text = Words(longTexts ? 300 : 120);
    QStringList items;
    for (int i = 0; i < itemCount * layout.StringsPerItem(); ++i) {
        const int role = i % layout.RecordSize();
        if (layout.Roles.at(role) == OptionCountRoleName)
            items << QStringLiteral("3");
        else if (role == textRole)
            items << QStringLiteral("%1 %2").arg(i).arg(text);
        else
            items << QStringLiteral("%1 %2").arg(i).arg(option);
    }
    return items;
}

// An answer each kind understands, so ShowItem has something to select.
QString Answer(const QString& kind)
{
    if (kind == "DSH-3" || kind == "Psychology 1")
        return QStringLiteral("+");
    if (kind == "DSH-1" || kind == "Psychology 3" || kind == "Lesson value")
        return QStringLiteral("1б");
    if (kind == "DSH-2" || kind == "Educational process")
        return QStringLiteral("а");
    if (kind == "Computer science")
        return QStringLiteral("13");
    return QStringLiteral("2");
}
} // namespace

class FramesBench : public QObject
{
    Q_OBJECT

private slots:
    void prepareAndFirstShow_data() { kinds(); }
    void prepareAndFirstShow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, longTexts);
        TTest test(kind, kind, QStringLiteral("Подсказка"), Items(kind, 2, longTexts));
        QWidget page;
        page.resize(960, 640);
        page.show();
        QBENCHMARK
        {
            TPerson person(QStringLiteral("Учитель"));
            std::unique_ptr<TTestFrame> frame(CreateTestFrame(kind, &page));
            frame->Person = &person;
            frame->Test = &test;
            frame->Prepare();
            frame->ShowItem(0);
            frame->show();
            QApplication::processEvents(); // lays out and paints it
        }
    }

    void storeAndShow_data() { kinds(); }
    void storeAndShow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, longTexts);
        TTest test(kind, kind, QStringLiteral("Подсказка"), Items(kind, 40, longTexts));
        TPerson person(QStringLiteral("Учитель"));
        QWidget page;
        page.resize(960, 640);
        std::unique_ptr<TTestFrame> frame(CreateTestFrame(kind, &page));
        frame->Person = &person;
        frame->Test = &test;
        frame->Prepare();
        for (QString& answer : frame->Artifact->Answers)
            answer = Answer(kind);
        page.show();
        int item = 0;
        frame->ShowItem(item);
        QApplication::processEvents();
        QBENCHMARK
        {
            frame->StoreAnswer(item);
            item = (item + 1) % 40;
            frame->ShowItem(item);
            // Paints what changed, as the event loop does before the user
            // sees the new item.
            QApplication::processEvents();
        }
    }

private:
    static void kinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("longTexts");
        for (const TTestKind& kind : TestKinds())
            QTest::newRow(qPrintable(kind.Name)) << kind.Name << false;
        for (const TTestKind& kind : TestKinds())
            QTest::newRow(qPrintable(kind.Name + " (long)")) << kind.Name << true;
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    InstallFontSubstitutions();
    FramesBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "frames_bench.moc"

// The real frames of every kind in the testing window on a small screen
// (1366x768 at 125 %, a logical 1093x614) and on a large one: each item
// opens with its question and every answer control in sight, the focus
// stays in sight wherever it goes, and the zoom keeps all of that.

#include "Catalogue.h"
#include "FrameControls.h"
#include "FrameSight.h"
#include "ItemBanks.h"
#include "ProgramTest.h"
#include "ScriptedDialogs.h"
#include "TestFormDoubles.h"
#include "WindowLook.h"
#include "WrappingRadioButton.h"
#include "Zoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>
#include <QTabWidget>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

namespace {

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The box with the item's text, where the kind has one.
QWidget* TextBoxOf(QWidget* frame)
{
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child)) && child->isVisible())
            return child;
    }
    return nullptr;
}

// Every control of the frame the person answers with.
QList<QWidget*> AnswerControls(QWidget* frame)
{
    QList<QWidget*> controls;
    for (QWidget* widget : frame->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<TCheckListBox*>(widget))
            controls << widget;
    }
    return controls;
}

// Where a label's text is drawn: as wide as the label (a one-line text as
// wide as itself), as tall as its lines, placed by the label's alignment.
QRect LabelTextRect(const QLabel* label)
{
    const QRect inside = label->contentsRect();
    const int height = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    const int width =
        label->wordWrap() ? inside.width() : std::min(inside.width(), label->sizeHint().width());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, height), inside);
}

QString Describe(const QWidget* widget, const QRect& rect)
{
    return QStringLiteral("%1 %2,%3 %4x%5")
        .arg(widget->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class TestFormSightTest : public QObject
{
    Q_OBJECT

    // The area a widget takes in the viewport of the frame area.
    static QRect InViewport(const QScrollArea* area, const QWidget* widget)
    {
        return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    }

    void open(const QString& screenName, int position)
    {
        TPosition& chosen = *Positions().at(position);
        person = std::make_shared<TPerson>(chosen.Name);
        host = std::make_unique<FakeHost>();
        host->person = person.get();
        form = std::make_unique<TTestForm>(*host);
        form->BuildForPerson(person.get());
        QScreen* screen = ScreenNamed(screenName);
        QVERIFY(screen);
        form->setScreen(screen);
        form->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
    }

    QScrollArea* currentArea() const
    {
        return form->findChild<QTabWidget*>("TestGroupsControl")
            ->currentWidget()
            ->findChild<QScrollArea*>("FrameArea");
    }
    TTestFrame* currentFrame() const
    {
        return form->frames().isEmpty() ? nullptr
                                        : form->person()
                                              ->Position->Groups[form->currentGroup()]
                                              ->Tests[form->currentTest()]
                                              ->Frame;
    }

    // Fails with what stands outside: the question box, an answer control,
    // or the control with the focus.
    void verifyItemInSight(const QString& where)
    {
        QScrollArea* area = currentArea();
        TTestFrame* frame = currentFrame();
        const QRect visible = area->viewport()->rect();
        QList<QWidget*> wanted = AnswerControls(frame);
        QVERIFY2(!wanted.isEmpty(), qPrintable(where));
        if (QWidget* question = TextBoxOf(frame))
            wanted.prepend(question);
        if (QWidget* focused = QApplication::focusWidget(); focused && frame->isAncestorOf(focused))
            wanted.prepend(focused);
        for (QWidget* widget : std::as_const(wanted)) {
            const QRect at = InViewport(area, widget);
            QVERIFY2(visible.contains(at),
                     qPrintable(where + QStringLiteral(": ") + Describe(widget, at) +
                                QStringLiteral(" outside %1x%2").arg(visible.width()).arg(visible.height())));
        }
        // Every label's text in view, and no control of the frame drawn
        // over it.
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QRect text = LabelTextRect(label);
            const QRect at = text.translated(label->mapTo(area->viewport(), QPoint(0, 0)));
            QVERIFY2(visible.contains(at),
                     qPrintable(where + QStringLiteral(": text of ") + Describe(label, at) +
                                QStringLiteral(" outside %1x%2").arg(visible.width()).arg(visible.height())));
            const QRect inFrame = text.translated(label->mapTo(frame, QPoint(0, 0)));
            for (QWidget* other : frame->findChildren<QWidget*>()) {
                if (other == label || !other->isVisible() || other->isAncestorOf(label) ||
                    label->isAncestorOf(other))
                    continue;
                // A label by its text: its box may reach under the next.
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                const QRect place =
                    otherLabel ? LabelTextRect(otherLabel).translated(other->mapTo(frame, QPoint(0, 0)))
                               : QRect(other->mapTo(frame, QPoint(0, 0)), other->size());
                QVERIFY2(!place.intersects(inFrame),
                         qPrintable(where + QStringLiteral(": text of ") + Describe(label, inFrame) +
                                    QStringLiteral(" under ") + Describe(other, place)));
            }
        }
    }

    // One item of each kind: the first test of that name in the catalogue.
    struct KindPlace
    {
        QString name;
        int position;
        int group;
        int test;
    };
    static QList<KindPlace> Kinds()
    {
        QList<KindPlace> kinds;
        QStringList seen;
        for (int p = 0; p < int(Positions().size()); ++p) {
            const TPosition& position = *Positions().at(p);
            for (int g = 0; g < int(position.Groups.size()); ++g) {
                for (int t = 0; t < int(position.Groups[g]->Tests.size()); ++t) {
                    const QString name = position.Groups[g]->Tests[t]->Name;
                    if (seen.contains(name))
                        continue;
                    seen << name;
                    kinds.append({name, p, g, t});
                }
            }
        }
        return kinds;
    }
    // The place of the kind of that name, as a row names it.
    static KindPlace KindNamed(const QString& name)
    {
        const QList<KindPlace> kinds = Kinds();
        const auto found = std::find_if(kinds.begin(), kinds.end(),
                                        [&name](const KindPlace& kind) { return kind.name == name; });
        return found != kinds.end() ? *found : KindPlace{};
    }

private slots:
    void initTestCase()
    {
        const QString error = LoadItemBanks();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        SeedVariantGenerator(20261226);
    }
    void init()
    {
        BuildCatalogue(ItemBanks());
        WindowZoom().SetPercent(100);
    }
    void cleanup()
    {
        form.reset();
        person.reset();
        host.reset();
        ClearPositions();
    }

    // Every item of every kind, as it opens: its question, its answers and
    // its instructions in sight without a turn of the wheel, no text cut at
    // an edge or drawn over, also where a title bar and a panel take room.
    void everyItemOpensInSight_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("zoom");
        BuildCatalogue(ItemBanks());
        for (const KindPlace& kind : Kinds()) {
            QTest::addRow("%s, 1093x614", qPrintable(kind.name)) << "1093x614" << kind.name << 100;
            // Less a window manager's title bar, and a desktop panel too.
            for (const char* smaller : {"1093x598", "1093x570"})
                QTest::addRow("%s, %s", qPrintable(kind.name), smaller) << smaller << kind.name << 100;
            for (int zoom : {125, 150})
                QTest::addRow("%s, 1920x1080 at %d %%", qPrintable(kind.name), zoom)
                    << "1920x1080" << kind.name << zoom;
        }
        ClearPositions();
    }
    void everyItemOpensInSight()
    {
        QFETCH(QString, screen);
        QFETCH(QString, kind);
        QFETCH(int, zoom);
        WindowZoom().SetPercent(zoom);
        const KindPlace place = KindNamed(kind);
        open(screen, place.position);
        const int items =
            form->person()->Position->Groups[place.group]->Tests[place.test]->Frame->ItemCount();
        QVERIFY(items > 0);
        for (int item = 0; item < items; ++item) {
            form->Navigate(place.group, place.test, item);
            QCoreApplication::processEvents();
            verifyItemInSight(QStringLiteral("item %1").arg(item + 1));
        }
    }

    // Where the frame is wider than the view (1024×768 at 125 %, a logical
    // 819×614), every item opens at the frame's left edge: no line of its
    // texts starts left of the view, the first letters cut off.
    void everyItemOpensAtTheLeftEdge_data()
    {
        QTest::addColumn<QString>("kind");
        BuildCatalogue(ItemBanks());
        for (const KindPlace& kind : Kinds())
            QTest::newRow(qPrintable(kind.name)) << kind.name;
        ClearPositions();
    }
    void everyItemOpensAtTheLeftEdge()
    {
        QFETCH(QString, kind);
        const KindPlace place = KindNamed(kind);
        open(QStringLiteral("819x614"), place.position);
        const int items =
            form->person()->Position->Groups[place.group]->Tests[place.test]->Frame->ItemCount();
        for (int item = 0; item < items; ++item) {
            form->Navigate(place.group, place.test, item);
            QCoreApplication::processEvents();
            QScrollArea* area = currentArea();
            for (QLabel* label : currentFrame()->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const QRect at =
                    LabelTextRect(label).translated(label->mapTo(area->viewport(), QPoint(0, 0)));
                QVERIFY2(
                    at.left() >= 0,
                    qPrintable(QStringLiteral("item %1: text of %2").arg(item + 1).arg(Describe(label, at))));
            }
        }
    }

    // An option picked with a digit comes into view with its focus, also
    // when the person had scrolled away from it.
    void aDigitsPickComesIntoView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("control");
        QTest::newRow("a point of the self-rating") << "Self rate" << 3 << "ScoreButton3";
        QTest::newRow("the sixth action") << "Pedagogical problems" << 6 << "Answer6";
        QTest::newRow("a strength") << "Lesson value" << 4 << "ConfidenceButton2";
    }
    void aDigitsPickComesIntoView()
    {
        QFETCH(QString, kind);
        QFETCH(int, digit);
        QFETCH(QString, control);
        WindowZoom().SetPercent(200);
        const KindPlace place = KindNamed(kind);
        open("1093x614", place.position);
        form->Navigate(place.group, place.test, 0);
        QCoreApplication::processEvents();
        if (kind == "Lesson value") {
            // A strength is taken once a phrase is chosen.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        }
        QScrollArea* area = currentArea();
        auto* picked = currentFrame()->findChild<QWidget*>(control);
        QVERIFY(picked);
        // Scrolled away from the option, as with the wheel.
        area->horizontalScrollBar()->setValue(0);
        for (int value : {0, area->verticalScrollBar()->maximum()}) {
            area->verticalScrollBar()->setValue(value);
            if (!area->viewport()->rect().contains(InViewport(area, picked)))
                break;
        }
        QVERIFY(!area->viewport()->rect().contains(InViewport(area, picked)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + digit));
        QCOMPARE(QApplication::focusWidget(), picked);
        const QRect at = InViewport(area, picked);
        QVERIFY2(area->viewport()->rect().contains(at), qPrintable(Describe(picked, at)));
    }

    // The keys and the wheel change the level in steps, within 100-200 %;
    // the frame grows with it, and the level is there at the next start.
    void zoomKeysAndWheel()
    {
        KindPlace knowledge;
        for (const KindPlace& kind : Kinds()) {
            if (kind.name == QLatin1String("Professional"))
                knowledge = kind;
        }
        open("1920x1080", knowledge.position);
        form->Navigate(knowledge.group, knowledge.test, 0);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && currentFrame()->isAncestorOf(focused));
        const auto press = [&](int key) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        };
        press(Qt::Key_Plus);
        QCOMPARE(WindowZoom().Percent(), 110);
        press(Qt::Key_Equal);
        QCOMPARE(WindowZoom().Percent(), 125);
        QCOMPARE(currentFrame()->size(), QSize(1165, 713));
        press(Qt::Key_Minus);
        QCOMPARE(WindowZoom().Percent(), 110);

        // Ctrl with the wheel over the question's box zooms the window, not
        // the box's own text, and does not scroll it.
        QWidget* box = TextBoxOf(currentFrame());
        QVERIFY(box);
        QWidget* inside = static_cast<QAbstractScrollArea*>(box)->viewport();
        const int boxFace = box->fontInfo().pixelSize();
        const QPoint at = inside->rect().center();
        QWheelEvent notch(at, inside->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(inside, &notch);
        QCOMPARE(WindowZoom().Percent(), 125);
        QVERIFY2(qAbs(box->fontInfo().pixelSize() - qRound(boxFace * 125.0 / 110)) <= 1,
                 qPrintable(QString::number(box->fontInfo().pixelSize())));

        for (int n = 0; n < 6; ++n)
            press(Qt::Key_Plus);
        QCOMPARE(WindowZoom().Percent(), 200);
        QCOMPARE(TZoom().Percent(), 200);
        press(Qt::Key_0);
        QCOMPARE(WindowZoom().Percent(), 100);
        press(Qt::Key_Minus);
        QCOMPARE(WindowZoom().Percent(), 100);
        // Back at the design: the frame is exactly as designed.
        QCOMPARE(currentFrame()->size(), QSize(932, 570));
        // In the user's own settings, read afresh.
        QCOMPARE(TZoom().Percent(), 100);
        WindowZoom().SetPercent(150);
#ifdef Q_OS_WIN
        // Windows keeps a user's ini settings in the roaming application data.
        const QString settingsFolder = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
        const QString settingsFolder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
        QVERIFY(QFile::exists(settingsFolder + QStringLiteral("/attestation/attestation.ini")));
        QCOMPARE(TZoom().Percent(), 150);
    }

    // At every step, on the small screen and on a large one: no text cut,
    // every control can be brought into view, the focus is in view.
    void everyZoomStepKeepsEverythingInReach_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("zoom");
        for (const char* screen : {"1093x614", "1920x1080"}) {
            for (int zoom : TZoom::Steps)
                QTest::addRow("%s at %d %%", screen, zoom) << QString::fromLatin1(screen) << zoom;
        }
    }
    void everyZoomStepKeepsEverythingInReach()
    {
        QFETCH(QString, screen);
        QFETCH(int, zoom);
        WindowZoom().SetPercent(zoom);
        for (const KindPlace& kind : Kinds()) {
            open(screen, kind.position);
            form->Navigate(kind.group, kind.test, 0);
            QCoreApplication::processEvents();
            TTestFrame* frame = currentFrame();
            QScrollArea* area = currentArea();
            const QRect visible = area->viewport()->rect();
            const auto inSight = [&](QWidget* widget) {
                const QRect at = InViewport(area, widget);
                // All of it, or of one larger than the area as much as the
                // area holds, up to the room left around it.
                const QSize shown = visible.intersected(at).size();
                const QSize wanted = at.size().boundedTo(visible.size() - QSize(2, 2) * TFrameSight::Margin);
                return shown.width() >= wanted.width() && shown.height() >= wanted.height();
            };
            // As it opens, no text cut at an edge: whole in view, or out.
            for (QLabel* label : frame->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const QRect at =
                    LabelTextRect(label).translated(label->mapTo(area->viewport(), QPoint(0, 0)));
                QVERIFY2(visible.contains(at) || !visible.intersects(at),
                         qPrintable(kind.name + QStringLiteral(": text of ") + Describe(label, at)));
            }
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused && frame->isAncestorOf(focused), qPrintable(kind.name));
            QVERIFY2(inSight(focused),
                     qPrintable(kind.name + QStringLiteral(": focus on ") + focused->objectName()));

            // Texts whole: labels and captions fit their boxes, no answer is
            // shrunk past reading, nothing of the frame lies outside it.
            for (QLabel* label : frame->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    QVERIFY2(LabelTextFits(label),
                             qPrintable(kind.name + QStringLiteral(": ") + label->objectName()));
            }
            for (QGroupBox* box : frame->findChildren<QGroupBox*>())
                QVERIFY2(GroupTitleFits(box),
                         qPrintable(kind.name + QStringLiteral(": ") + box->objectName()));
            const QList<TWrappingRadioButton*> answers = frame->findChildren<TWrappingRadioButton*>();
            for (auto* answer : answers) {
                QVERIFY2(answer->toolTip().isEmpty(),
                         qPrintable(kind.name + QStringLiteral(": ") + answer->objectName()));
                // No caption drawn over another, nor past its button.
                const QRect caption = answer->TextRect().translated(answer->mapTo(frame, QPoint(0, 0)));
                QVERIFY2(QRect(answer->mapTo(frame, QPoint(0, 0)), answer->size()).contains(caption),
                         qPrintable(kind.name + QStringLiteral(": ") + Describe(answer, caption)));
                for (auto* other : answers) {
                    if (other != answer && other->isVisible())
                        QVERIFY2(!caption.intersects(QRect(other->mapTo(frame, QPoint(0, 0)), other->size())),
                                 qPrintable(kind.name + QStringLiteral(": ") + Describe(answer, caption) +
                                            QStringLiteral(" under ") + other->objectName()));
                }
            }
            for (QWidget* part : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A label by its text, which may end before its box.
                QRect drawn = part->geometry();
                if (qobject_cast<QLabel*>(part))
                    drawn.setWidth(std::min(drawn.width(), part->sizeHint().width()));
                if (part->isVisible())
                    QVERIFY2(frame->rect().contains(drawn),
                             qPrintable(kind.name + QStringLiteral(": ") + Describe(part, part->geometry())));
            }

            // Every control, when it takes the focus, comes into view.
            QList<QWidget*> controls = AnswerControls(frame);
            if (QWidget* question = TextBoxOf(frame))
                controls << question;
            for (QWidget* control : std::as_const(controls)) {
                if (!(control->focusPolicy() & Qt::TabFocus))
                    continue;
                control->setFocus(Qt::TabFocusReason);
                QVERIFY2(inSight(control), qPrintable(kind.name + QStringLiteral(": ") +
                                                      Describe(control, InViewport(area, control))));
            }
        }
    }

private:
    std::shared_ptr<TPerson> person;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TTestForm> form;
    ScriptedDialogs dialogs;
};

PROGRAM_TEST_MAIN_ON_SCREENS(TestFormSightTest, TEST_SOURCE_DIR "/fixtures/screens.json")

#include "tst_testform_sight.moc"

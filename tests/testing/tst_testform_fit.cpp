// The testing window on the screens teachers have: one that holds the
// design, and the small ones (1366x768 at 125 %, 1024x768, 1280x720) where
// the window must still show every control; and what a screen reader hears
// of the window's own controls.

#include "ProgramTest.h"
#include "ReviewWindow.h"
#include "ScriptedDialogs.h"
#include "TestFormDoubles.h"
#include "WindowLook.h"
#include "Zoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

class TestFormFitTest : public QObject, protected TestFormFixture
{
    Q_OBJECT

    static QScreen* ScreenNamed(const QString& name)
    {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == name)
                return screen;
        }
        return nullptr;
    }
    // Opens the window the way the main window does, on that screen.
    void showOn(QScreen* screen)
    {
        form->BuildForPerson(person.get());
        form->setScreen(screen);
        form->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
        form->ShowTestingWindow();
        QCoreApplication::processEvents();
    }
    // True when the whole of the widget lies inside the window's client
    // area, and the window inside the screen's available area.
    bool onScreen(const QWidget* widget) const
    {
        const QRect inWindow(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
        return form->rect().contains(inWindow) &&
               form->screen()->availableGeometry().contains(form->frameGeometry());
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // The key help in the program's text size at every zoom, never
    // smaller, and whole: every key, or those the strip holds and F1,
    // which shows every key in a box; a screen reader has every key as the
    // window's description.
    void keyHelpFollowsTheZoom_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("zoom");
        for (const char* screen : {"1093x614", "1280x1024", "1920x1080"}) {
            for (int zoom : TZoom::Steps)
                QTest::addRow("%s at %d %%", screen, zoom) << QString::fromLatin1(screen) << zoom;
        }
    }
    void keyHelpFollowsTheZoom()
    {
        QFETCH(QString, screen);
        QFETCH(int, zoom);
        auto restore = qScopeGuard([] { WindowZoom().Reset(); });
        QScreen* target = ScreenNamed(screen);
        QVERIFY(target);
        showOn(target);
        WindowZoom().SetPercent(zoom);
        auto* label = child<QLabel>("KeysHelpLabel");
        QCOMPARE(QFontInfo(label->font()).pixelSize(), qRound(13 * zoom / 100.0));
        QVERIFY(label->isVisibleTo(form.get()));
        QVERIFY2(label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height(),
                 qPrintable(
                     QStringLiteral("%1x%2").arg(label->sizeHint().width()).arg(label->sizeHint().height())));
        // At the panel's right edge, as designed, also in a panel the zoom
        // widened; clear of "Выход".
        QCOMPARE(child<QWidget>("Panel2")->width() - 1 - label->geometry().right(), 4);
        QVERIFY(label->geometry().right() - label->sizeHint().width() >
                child<QWidget>("OKButton")->geometry().right());
        const QStringList keys = {"Alt+→",    "Alt+←",  "Ctrl+Tab", "1–9", "Enter", "Ctrl+«+»",
                                  "Ctrl+«−»", "Ctrl+0", "F2",       "F3",  "F4"};
        const QString strip = label->text();
        const bool every =
            std::all_of(keys.cbegin(), keys.cend(), [&](const QString& key) { return strip.contains(key); });
        QVERIFY2(every || strip.endsWith(QStringLiteral("F1 — все клавиши")), qPrintable(strip));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(dialogs->shown().size(), 1);
        const QString list = dialogs->shown().last().text;
        for (const QString& key : keys + QStringList{"F1"})
            QVERIFY2(list.contains(key), qPrintable(key));
        QCOMPARE(form->accessibleDescription(), list);
    }

    // On a screen that holds the design nothing moves.
    void opensMaximisedAndRestoresToAFixedCentredSize()
    {
        showOn(ScreenNamed("1280x1024"));
        QVERIFY(form->isVisible());
        QVERIFY(form->isMaximized());
        QWidget* panel = child<QWidget>("FormPanel");
        QCOMPARE(panel->geometry(), QRect((form->width() - 1000) / 2, (form->height() - 700) / 2, 1000, 700));
        for (QScrollArea* area : form->findChildren<QScrollArea*>("FrameArea")) {
            QVERIFY(!area->verticalScrollBar()->isVisible());
            QVERIFY(!area->horizontalScrollBar()->isVisible());
        }

        form->showNormal();
        QCoreApplication::processEvents();
        QVERIFY(!form->isMaximized());
        QCOMPARE(form->size(), QSize(999, 700));
        // One size only: a border dragged is undone, while the maximum stays
        // open so that the window manager still offers to maximise it.
        QCOMPARE(form->minimumSize(), QSize(999, 700));
        QCOMPARE(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        form->resize(1100, 760);
        QCoreApplication::processEvents();
        QCOMPARE(form->size(), QSize(999, 700));
        // Centred up to the width of the window frame, which the platform
        // may or may not count in.
        const QPoint middle = form->screen()->availableGeometry().center();
        const int margin = form->frameGeometry().width() - form->width();
        QVERIFY2(qAbs(form->frameGeometry().center().x() - middle.x()) <= margin &&
                     qAbs(form->frameGeometry().center().y() - middle.y()) <= margin,
                 qPrintable(QStringLiteral("window at %1,%2").arg(form->x()).arg(form->y())));
        // 1 pixel narrower than the panel: -1 / 2 truncates to 0.
        QCOMPARE(panel->geometry(), QRect(0, 0, 1000, 700));

        form->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(form->isMaximized());
        QVERIFY(form->size() != QSize(999, 700));
    }

    void everyControlStaysOnScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("restored");

        for (bool restored : {false, true}) {
            const char* state = restored ? "restored" : "maximised";
            QTest::addRow("1366x768 at 125 %%, %s", state) << "1093x614" << true << restored;
            QTest::addRow("1024x768, %s", state) << "1024x768" << false << restored;
            // The platform's window frame is 2 pixels: 716 pixels are left,
            // enough for the panel.
            QTest::addRow("1280x720, %s", state) << "1280x720" << false << restored;
            QTest::addRow("1280x1024, %s", state) << "1280x1024" << false << restored;
        }
        // Narrower than the panel: the frames scroll sideways as well.
        QTest::newRow("1024x768 at 125 %, maximised") << "819x614" << true << false;
    }
    void everyControlStaysOnScreen()
    {
        QFETCH(QString, screen);
        QFETCH(bool, scrolls);
        QFETCH(bool, restored);
        QScreen* target = ScreenNamed(screen);
        QVERIFY(target);
        showOn(target);
        if (restored) {
            form->showNormal();
            QCoreApplication::processEvents();
        }
        QCOMPARE(form->screen(), target);

        for (int g = 0; g < tabs()->count(); ++g) {
            tabs()->setCurrentIndex(g);
            QCoreApplication::processEvents();
            QWidget* page = tabs()->widget(g);
            QList<QWidget*> fixed = {tabs()->tabBar(),
                                     child<QWidget>("NextButton"),
                                     child<QWidget>("OKButton"),
                                     child<QWidget>("HintImage"),
                                     child<QWidget>("OverallProgressLabel"),
                                     child<QWidget>("TestProgressLabel"),
                                     page->findChild<QWidget*>("TestSelector"),
                                     page->findChild<QWidget*>("ItemSelector"),
                                     page->findChild<QWidget*>("TestLabel"),
                                     page->findChild<QWidget*>("ItemLabel"),
                                     child<QWidget>("ReviewButton"),
                                     child<QWidget>("MarkedCountLabel"),
                                     page->findChild<QWidget*>("ReturnLaterBox")};
            // The key help where the panel has its designed width; where it
            // has not, the help is not cut but left to the window's
            // description.
            auto* help = child<QLabel>("KeysHelpLabel");
            if (form->width() >= 999)
                fixed << help;
            else
                QVERIFY(!help->isVisible());
            QVERIFY(form->accessibleDescription().contains(QStringLiteral("F1 — все клавиши")));
            for (QWidget* control : fixed) {
                QVERIFY(control);
                QVERIFY2(control->isVisible() && onScreen(control),
                         qPrintable(control->objectName() + QStringLiteral(" %1,%2 %3x%4 in %5x%6 at %7,%8")
                                                                .arg(control->mapTo(form.get(), QPoint()).x())
                                                                .arg(control->mapTo(form.get(), QPoint()).y())
                                                                .arg(control->width())
                                                                .arg(control->height())
                                                                .arg(form->width())
                                                                .arg(form->height())
                                                                .arg(form->frameGeometry().x())
                                                                .arg(form->frameGeometry().y())));
            }

            // The frame area scrolls where the frame does not fit, and its
            // last row can be brought into view.
            auto* area = page->findChild<QScrollArea*>("FrameArea");
            QVERIFY(onScreen(area));
            TTestFrame* frame = firstFrameOf(g);
            QVERIFY(frame->isVisible());
            QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
            const QPoint lastPixel =
                frame->mapTo(area->viewport(), QPoint(frame->width() - 1, frame->height() - 1));
            QVERIFY2(area->viewport()->rect().contains(lastPixel),
                     qPrintable(QStringLiteral("%1,%2").arg(lastPixel.x()).arg(lastPixel.y())));
        }
        // A move starts the next item at its top.
        QTest::mouseClick(child<QPushButton>("NextButton"), Qt::LeftButton);
        auto* area = tabs()->currentWidget()->findChild<QScrollArea*>("FrameArea");
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }

    // "Обзор ответов" opens inside the screen's free area, its rows and its
    // button in sight, on the small screens as on the large one.
    void reviewFitsTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* name : {"1280x1024", "1093x614", "1024x768", "1280x720", "819x614"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void reviewFitsTheScreen()
    {
        QFETCH(QString, screen);
        QScreen* target = ScreenNamed(screen);
        showOn(target);
        QTest::mouseClick(child<QPushButton>("ReviewButton"), Qt::LeftButton);
        TReviewWindow* review = form->review();
        QVERIFY(review && review->isVisible());
        QCoreApplication::processEvents();
        QVERIFY2(target->availableGeometry().contains(review->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(review->frameGeometry().x())
                                .arg(review->frameGeometry().y())
                                .arg(review->frameGeometry().width())
                                .arg(review->frameGeometry().height())));
        for (QWidget* part :
             {static_cast<QWidget*>(review->tree()), review->findChild<QWidget*>("ReviewCloseButton"),
              review->findChild<QWidget*>("ReviewKeysLabel")}) {
            QVERIFY(part && part->isVisible());
            QVERIFY(review->rect().contains(QRect(part->mapTo(review, QPoint()), part->size())));
        }
        // The current row is in sight.
        QTreeView* tree = review->tree();
        QVERIFY(tree->viewport()->rect().intersects(tree->visualRect(tree->currentIndex())));
    }

    // Every control of the window's own that a person can reach says what
    // it is; the frames' controls are the frames' own business.
    // Also run at 200 % (tests/testing/CMakeLists.txt): the lamp is drawn
    // from its twice as large picture above 100 %, at its designed size.
    void lampIsDrawnForTheScreen()
    {
        showOn(QGuiApplication::primaryScreen());
        const QPixmap lamp = child<QLabel>("HintImage")->pixmap();
        QVERIFY(!lamp.isNull());
        QCOMPARE(lamp.devicePixelRatio(), form->devicePixelRatioF() > 1 ? 2.0 : 1.0);
        QCOMPARE(lamp.deviceIndependentSize().toSize(), QSize(16, 26));
    }

    void everyControlHasAName()
    {
        showOn(ScreenNamed("1280x1024"));
        int checked = 0;
        for (int g = 0; g < tabs()->count(); ++g) {
            tabs()->setCurrentIndex(g);
            QCoreApplication::processEvents();
            for (QWidget* control : form->findChildren<QWidget*>()) {
                const bool interactive = (control->focusPolicy() & Qt::TabFocus) ||
                                         qobject_cast<QAbstractButton*>(control) ||
                                         qobject_cast<QComboBox*>(control);
                if (!interactive || !control->isVisible())
                    continue;
                bool inFrame = false;
                for (QWidget* part = control; part; part = part->parentWidget())
                    inFrame = inFrame || qobject_cast<TTestFrame*>(part);
                if (inFrame)
                    continue;
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
                QVERIFY(spoken);
                const QString name = spoken->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty() && name != control->objectName(),
                         qPrintable(control->objectName() + QStringLiteral(": ") + name));
                ++checked;
            }
        }
        QVERIFY(checked >= 6);

        // The selectors by what they select, and labelled by the label
        // before them (on Linux a list speaks its current entry as its name
        // and takes its label from that relation; on Windows it speaks the
        // accessible name).
        tabs()->setCurrentIndex(1);
        QWidget* page = tabs()->widget(1);
        const QList<std::pair<const char*, const char*>> selectors = {{"TestSelector", "TestLabel"},
                                                                      {"ItemSelector", "ItemLabel"}};
        const QStringList names = {"Тест", "Задание №"};
        for (int n = 0; n < selectors.size(); ++n) {
            auto* list = page->findChild<QComboBox*>(selectors[n].first);
            auto* label = page->findChild<QLabel*>(selectors[n].second);
            QCOMPARE(list->accessibleName(), names[n]);
            QCOMPARE(label->buddy(), list);
            QStringList labelledBy;
            for (const auto& relation :
                 QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label))
                labelledBy << relation.first->text(QAccessible::Name);
            QCOMPARE(labelledBy, QStringList({label->text()}));
        }
        auto* lamp = child<QLabel>("HintImage");
        QVERIFY(lamp->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(lamp);
        QCOMPARE(hint->text(QAccessible::Name), QString("Подсказка"));
        QCOMPARE(hint->text(QAccessible::Description), DisplayText(battery->Groups[1]->Hint));
        // Reached with Tab, it shows its hint as the mouse does.
        lamp->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), DisplayText(battery->Groups[1]->Hint));
        // The tabs by their captions.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs()->tabBar());
        QStringList captions;
        for (int n = 0; n < bar->childCount(); ++n) {
            if (bar->child(n)->role() == QAccessible::PageTab)
                captions << bar->child(n)->text(QAccessible::Name);
        }
        QCOMPARE(captions, QStringList({"Знания", "Качества", "Оценка"}));
    }

private:
    // The frame a tab opens on.
    TTestFrame* firstFrameOf(int group) const { return battery->Groups[group]->Tests[0]->Frame; }
};

PROGRAM_TEST_MAIN_ON_SCREENS(TestFormFitTest, TEST_SOURCE_DIR "/fixtures/screens.json")

#include "tst_testform_fit.moc"

/*
 * Drives the splash form with real key and mouse events and checks its look, its scaling and the
 * way it hands over to the main window. Each test gets a fresh splash from init, attached to a
 * FakeMainWindow that only records the calls it receives. The hand-over has a fixed order: the
 * splash hides, the resume offer runs with no window visible, then the main window is shown. Tests
 * that trigger it end in verifyHandedOverOnce, which reads that order back from the recorded
 * state.
 */
#include "AboutUnit.h"
#include "Commons.h"
#include "ProgramTest.h"
#include "TopLevelWindows.h"
#include "WindowLook.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The main window as the splash sees it: records what was visible while the
// resume offer ran.
class FakeMainWindow : public ISplashHost
{
public:
    // Takes its snapshot inside the call, because by the time a test can look, the main window is
    // already shown and the order of the steps can no longer be seen.
    void OfferResume() override
    {
        ++offers;
        visibleDuringOffer = VisibleWindows();
        mainWindowShownBeforeOffer = window.isVisible();
    }
    void ShowMainWindow() override
    {
        ++showings;
        window.show();
    }

    QWidget window;
    int offers = 0;
    int showings = 0;
    QStringList visibleDuringOffer;
    // Stays false when the offer never runs, so it means something only together with offers being
    // 1.
    bool mainWindowShownBeforeOffer = false;
};

} // namespace

class AboutFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeMainWindow> mainWindow;
    // Holds a plain pointer to mainWindow through AttachMainWindow. Declared after it, the splash
    // is also destroyed first if cleanup has not run.
    std::unique_ptr<TAboutForm> splash;

    // Gives null when the splash has no label of that name.
    QLabel* label(const char* name) { return splash->findChild<QLabel*>(name); }

    // A failed check returns from this helper only, not from the test that called it, so callers
    // make it their last step.
    void verifyHandedOverOnce()
    {
        QVERIFY(!splash->isVisible());
        QCOMPARE(mainWindow->offers, 1);
        QCOMPARE(mainWindow->showings, 1);
        QVERIFY(mainWindow->window.isVisible());
        QVERIFY(!mainWindow->mainWindowShownBeforeOffer);
        // An empty list shows that the splash was hidden before the offer ran, not just by the end
        // of the hand-over.
        QVERIFY2(mainWindow->visibleDuringOffer.isEmpty(),
                 qPrintable(mainWindow->visibleDuringOffer.join(",")));
    }

private slots:
    void init()
    {
        // Both icons are emptied before the splash is made; otherwise an icon left by the previous
        // test would satisfy creationMakesTheApplicationIcon.
        SetAppIcon(QIcon());
        QApplication::setWindowIcon(QIcon());
        mainWindow = std::make_unique<FakeMainWindow>();
        mainWindow->window.setObjectName("MainForm");
        splash = std::make_unique<TAboutForm>();
        splash->AttachMainWindow(mainWindow.get());
        splash->ShowSplash();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
    }

    void cleanup()
    {
        splash.reset();
        mainWindow.reset();
    }

    void looksLikeTheSplash()
    {
        QCOMPARE(splash->objectName(), QString("AboutForm"));
        QCOMPARE(splash->size(), QSize(573, 369));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash->isVisible());
        const QImage shown = splash->grab().toImage();
        QCOMPARE(shown.pixelColor(565, 4), QColor(Qt::white));

        QLabel* symbol = label("Symbol");
        QVERIFY(symbol);
        QCOMPARE(symbol->geometry(), QRect(8, 8, 250, 350));
        QVERIFY(!symbol->pixmap().isNull());
        // At least, not exactly: on a screen with a higher pixel ratio the pixmap holds more
        // pixels than the label's 250x350.
        QVERIFY(symbol->pixmap().width() >= 250 && symbol->pixmap().height() >= 350);
        // The emblem, not a white gap, is what stands in the picture's place.
        QVERIFY(shown.pixelColor(130, 20) != QColor(Qt::white));

        struct Expected
        {
            const char* name;
            QPoint place;
            QString text;
        };
        for (const Expected& expected : {Expected{"StartLabel", {284, 325}, "Для начала работы"},
                                         Expected{"Label11", {284, 341}, "нажмите любую клавишу"}}) {
            QLabel* hint = label(expected.name);
            QVERIFY(hint);
            QCOMPARE(hint->pos(), expected.place);
            QCOMPARE(hint->text(), expected.text);
            QCOMPARE(hint->palette().color(QPalette::WindowText), QColor(128, 0, 0));
            QCOMPARE(hint->font().family(), QString("Tahoma"));
            QCOMPARE(hint->font().pixelSize(), 13);
        }
        // The application title stands on the right, in several lines.
        QLabel* title = label("TitleLabel");
        QVERIFY(title->x() >= 271);
        // The line breaks are turned back into blanks, so the title may be broken at other words
        // without failing here, as long as its wording stays the same.
        QCOMPARE(title->text().split('\n').join(' '), ApplicationTitle());
        QVERIFY(title->text().count('\n') >= 1);

        // The version, where a user looks for it, clear of every other text.
        QLabel* version = label("VersionLabel");
        QVERIFY(version);
        // At least two numbers are required: "Версия 1.2" passes, "Версия 1" does not.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Версия \\d+(\\.\\d+)+$")).match(version->text()).hasMatch(),
            qPrintable(version->text()));
        QVERIFY(splash->rect().contains(version->geometry()));
        // A label cuts off text that is too wide without any error, so the width the text needs is
        // compared with the width it has.
        QVERIFY(version->sizeHint().width() <= version->width());
        for (QLabel* other : splash->findChildren<QLabel*>()) {
            if (other != version)
                QVERIFY2(!other->geometry().intersects(version->geometry()), qPrintable(other->objectName()));
        }
    }

    void theEmblemIsDescribedForAScreenReader()
    {
        QCOMPARE(splash->metaObject()->className(), "TAboutForm");
        QAccessibleInterface* emblem = QAccessible::queryAccessibleInterface(label("Symbol"));
        QVERIFY(emblem);
        QCOMPARE(emblem->text(QAccessible::Name), QString("Эмблема программы"));
        QVERIFY(emblem->text(QAccessible::Description).contains("любая клавиша"));
    }

    // The splash keeps its design where it fits and otherwise shrinks as a
    // whole, its proportions kept and no text cut off.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("1366x768 at 125 %") << QSize(1093, 614) << QSize(573, 369);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(573, 369);
        QTest::newRow("exactly the design") << QSize(573, 369) << QSize(573, 369);
        // The tighter side decides: 430/573 is about 0.75 while 600/369 is above 1. The height
        // becomes 369 * 430 / 573 = 276.9, cut to 276.
        QTest::newRow("narrow") << QSize(430, 600) << QSize(430, 276);
        // Here the height decides: 573 * 300 / 369 = 465.9, cut to 465.
        QTest::newRow("low") << QSize(800, 300) << QSize(465, 300);
    }

    void fitsTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        splash->FitInto(available);
        QCOMPARE(splash->size(), expected);
        // Sizes and fonts are whole pixels, so the checks below allow a difference of 1. For the
        // width 430 the scale is 0.7504 and the picture should be about 187.6 by 262.7.
        const double scale = double(expected.width()) / 573;
        QLabel* symbol = label("Symbol");
        QVERIFY(qAbs(symbol->width() - 250 * scale) <= 1 && qAbs(symbol->height() - 350 * scale) <= 1);
        for (QLabel* text : splash->findChildren<QLabel*>()) {
            if (text == symbol)
                continue;
            QVERIFY(splash->rect().contains(text->geometry()));
            // Font sizes of the unscaled design, in pixels. At the scale 0.7504 the title's 24
            // becomes about 18 and the hints' 13 about 9.8.
            const int designed = text->objectName() == "TitleLabel"     ? 24
                                 : text->objectName() == "VersionLabel" ? 11
                                                                        : 13;
            QVERIFY(qAbs(text->font().pixelSize() - designed * scale) <= 1);
            // A wrapped text has no single natural width; what can overflow is its height at the
            // width it was given.
            const QSize needed = text->wordWrap() ? QSize(text->width(), text->heightForWidth(text->width()))
                                                  : text->sizeHint();
            QVERIFY2(needed.width() <= text->width() && needed.height() <= text->height(),
                     qPrintable(QString("%1 needs %2x%3 in %4x%5")
                                    .arg(text->objectName())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(text->width())
                                    .arg(text->height())));
        }
        // Shrunk, it is still the splash, and a second fit starts from the
        // design again.
        splash->FitInto(QSize(2000, 2000));
        // Room to spare does not enlarge the splash: 573x369 is its upper limit.
        QCOMPARE(splash->size(), QSize(573, 369));
        QCOMPARE(label("StartLabel")->font().pixelSize(), 13);
    }

    // Also run on a screen at 200 % (see CMakeLists.txt): the emblem is the
    // version drawn for the screen's pixel ratio.
    void theEmblemIsDrawnForTheScreen()
    {
        const qreal ratio = splash->devicePixelRatioF();
        const QPixmap emblem = label("Symbol")->pixmap();
        QCOMPARE(emblem.devicePixelRatio(), ratio);
        // QPixmap::size counts device pixels, so at a ratio of 2 the emblem must be 500x700, not a
        // 250x350 picture stretched to fit.
        QCOMPARE(emblem.size(), QSize(250, 350) * ratio);
        QCOMPARE(splash->grab().devicePixelRatio(), ratio);
    }

    void creationMakesTheApplicationIcon()
    {
        QVERIFY(!AppIcon().isNull());
        // Copies of one QIcon share a cache key, so equal keys prove that the application and the
        // splash use the very icon AppIcon returns.
        QCOMPARE(QApplication::windowIcon().cacheKey(), AppIcon().cacheKey());
        QCOMPARE(splash->windowIcon().cacheKey(), AppIcon().cacheKey());
        const QImage drawn = AppIcon().pixmap(64, 64).toImage();
        QVERIFY(!drawn.isNull());
        // An icon loaded separately from the resource has a key of its own, so this comparison has
        // to be made on the drawn pixels.
        QCOMPARE(drawn, QIcon(":/icon").pixmap(64, 64).toImage());
    }

    void anyKeyHandsOver_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("receiver");
        // A modifier pressed alone types no text, so these rows fail if the splash reacts only to
        // keys that produce a character.
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "AboutForm";
        QTest::newRow("Control alone") << int(Qt::Key_Control) << "AboutForm";
        QTest::newRow("Enter") << int(Qt::Key_Return) << "AboutForm";
        QTest::newRow("a letter") << int(Qt::Key_A) << "AboutForm";
        // A control never takes a key that the splash should see first.
        QTest::newRow("Space, sent to the picture") << int(Qt::Key_Space) << "Symbol";
        QTest::newRow("Escape, sent to a label") << int(Qt::Key_Escape) << "Label11";
    }

    void anyKeyHandsOver()
    {
        QFETCH(int, key);
        QFETCH(QString, receiver);
        // findChild searches only below the splash and would not find the form itself, hence the
        // separate case.
        QWidget* target = receiver == "AboutForm" ? splash.get() : splash->findChild<QWidget*>(receiver);
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(key));
        verifyHandedOverOnce();
    }

    void clickOnThePictureHandsOver()
    {
        // The point is relative to the label: the middle of its 250x350 area.
        QTest::mouseClick(label("Symbol"), Qt::LeftButton, {}, QPoint(125, 175));
        verifyHandedOverOnce();
    }

    void clickElsewhereDoesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("нажмите любую клавишу") << "Label11";
        QTest::newRow("Для начала работы") << "StartLabel";
        QTest::newRow("title") << "TitleLabel";
        QTest::newRow("background") << "AboutForm";
    }

    void clickElsewhereDoesNothing()
    {
        QFETCH(QString, where);
        QWidget* target = where == "AboutForm" ? splash.get() : splash->findChild<QWidget*>(where);
        QVERIFY(target);
        // The form's point lies near its top right corner, well clear of the picture, which ends
        // at x = 258. For a label, 4, 4 is just inside its own corner.
        const QPoint point = where == "AboutForm" ? QPoint(560, 8) : QPoint(4, 4);
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
        // Even on the picture only the left button counts.
        QTest::mouseClick(label("Symbol"), Qt::RightButton, {}, QPoint(125, 175));
        QVERIFY(splash->isVisible());
        QCOMPARE(mainWindow->offers, 0);
        QCOMPARE(mainWindow->showings, 0);
        QVERIFY(!mainWindow->window.isVisible());
    }

    void closingOtherwiseKeepsTheSplash()
    {
        // QWidget::close returns false when the close event is refused. The key press afterwards
        // shows that the refusal leaves the splash still able to hand over.
        QVERIFY(!splash->close());
        QVERIFY(splash->isVisible());
        QCOMPARE(mainWindow->offers, 0);
        QTest::keyClick(splash.get(), Qt::Key_Alt);
        verifyHandedOverOnce();
    }

    void handsOverOnlyOnce()
    {
        QTest::keyClick(splash.get(), Qt::Key_Shift);
        QTest::keyClick(splash.get(), Qt::Key_Shift);
        QTest::mouseClick(label("Symbol"), Qt::LeftButton, {}, QPoint(10, 10));
        // Called directly, the handler runs even though the splash is hidden by now, so the
        // hand-over itself has to remember that it has been done.
        splash->SymbolClick();
        verifyHandedOverOnce();
    }
};

PROGRAM_TEST_MAIN(AboutFormTest)
#include "tst_aboutform.moc"

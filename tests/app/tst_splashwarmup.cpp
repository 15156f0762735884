#include "AboutUnit.h"
#include "ProgramTest.h"
#include "SplashWarmUp.h"
#include "Startup.h"
#include "WindowLook.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

// The splash made with the pictures decoded on another thread at start-up
// is the splash that decodes its own, pixel for pixel, on a screen at 100 %
// and (run again with QT_SCALE_FACTOR=2) at 200 %.
class SplashWarmUpTest : public QObject
{
    Q_OBJECT

private slots:
    void theSplashIsDrawnAsWithItsOwnPictures()
    {
        InstallProgramFace();
        const TAboutForm own;
        const QImage ownIcon64 = AppIcon().pixmap(64, 64).toImage();
        const QImage ownIcon128 = AppIcon().pixmap(128, 128).toImage();

        TSplashWarmUp warmUp;
        const TAboutForm warmed([&warmUp] { return warmUp.TakePictures(); });

        const QPixmap emblem = warmed.findChild<QLabel*>("Symbol")->pixmap();
        QVERIFY(!emblem.isNull());
        QCOMPARE(emblem.devicePixelRatio(), warmed.devicePixelRatioF());
        QCOMPARE(emblem.toImage(), own.findChild<QLabel*>("Symbol")->pixmap().toImage());
        QCOMPARE(const_cast<TAboutForm&>(warmed).grab().toImage(),
                 const_cast<TAboutForm&>(own).grab().toImage());

        // Both versions of the icon, each for its size.
        QCOMPARE(QApplication::windowIcon().cacheKey(), AppIcon().cacheKey());
        QCOMPARE(warmed.windowIcon().cacheKey(), AppIcon().cacheKey());
        QCOMPARE(AppIcon().availableSizes(), QList<QSize>({QSize(64, 64), QSize(128, 128)}));
        QVERIFY(!ownIcon64.isNull());
        QCOMPARE(AppIcon().pixmap(64, 64).toImage(), ownIcon64);
        QCOMPARE(AppIcon().pixmap(128, 128).toImage(), ownIcon128);
    }
};

// As the program does before anything else; without it the warm-up's font
// thread crashed as it ended under wine.
[[maybe_unused]] const bool RegularExpressionsInterpreted = (KeepRegularExpressionsInterpreted(), true);

PROGRAM_TEST_MAIN(SplashWarmUpTest)
#include "tst_splashwarmup.moc"

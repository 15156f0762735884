/*
 * Checks which picture LoadPicture and LoadIcon hand out for a given screen scale, for the
 * program's resources as well as for files made on the spot. The made pictures are of one colour
 * and differ between versions in size or colour, so a width or a single pixel tells which file was
 * taken. savePicture puts them into a temporary folder of the running test, so the tests share no
 * files and may run in any order. A missing file and a file that holds no picture must both come
 * back as null.
 */
#include "Pictures.h"
#include "ProgramTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture of one colour saved as a file of the given name.
bool savePicture(const QString& path, const QSize& size, const QColor& colour, const char* format)
{
    // RGB32 has no alpha channel, so the same image can be saved as JPEG, which stores none, and
    // as PNG.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheSplashPicture()
    {
        const QPixmap picture = LoadPicture(":/symbol", "jpeg", 1.0);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(250, 350));
        // At a ratio of 1.0 device pixels and designed pixels are the same, so (125, 12) is
        // half-way across the width of 250.
        const QImage image = picture.toImage();
        // The sky at the top is blue.
        const QRgb sky = image.pixel(125, 12);
        QVERIFY(qBlue(sky) > qRed(sky) + 30);
    }

    // The program's own pictures come with versions for 200 % screens.
    void theProgramsPicturesAreSharpAtTwiceTheScale()
    {
        const QPixmap symbol = LoadPicture(":/symbol", "jpeg", 2.0);
        // size() counts device pixels: twice the designed 250 by 350.
        QCOMPARE(symbol.size(), QSize(500, 700));
        QCOMPARE(symbol.devicePixelRatio(), 2.0);
        const QPixmap icon = LoadIcon(":/icon", "png").pixmap(QSize(64, 64), 2.0);
        QCOMPARE(icon.size(), QSize(128, 128));
        // Drawn from the large version, not scaled up from the small one.
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(":/icon@2x").convertToFormat(QImage::Format_ARGB32));
    }

    void decodesTheIconWithItsTransparency()
    {
        const QIcon icon = LoadIcon(":/icon", "png");
        QVERIFY(!icon.isNull());
        // QImage compares the pixel format along with the pixels, so both sides are brought to
        // ARGB32 before they are compared.
        const QImage image = QImage(":/icon").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(image.hasAlphaChannel());
        const QImage drawn = icon.pixmap(image.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn, image);
        QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), 255);
    }

    void whatIsNoPictureGivesNone()
    {
        QTemporaryDir folder;
        QFile text(folder.filePath("text.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Это не картинка");
        // Closed before the loaders read it, since the text may still sit in the file's buffer
        // until then.
        text.close();
        for (const QString& path : {QString(":/no-such-picture"), text.fileName()}) {
            QVERIFY(LoadPicture(path, "png", 1.0).isNull());
            QVERIFY(LoadPicture(path, "png", 2.0).isNull());
            QVERIFY(LoadIcon(path, "png").isNull());
        }
    }

    // Which version a screen gets, from the pictures that stand side by side.
    void picksTheVersionForTheScreen_data()
    {
        // expectedWidth is the width of the file taken, in device pixels: 10 for the plain one, 20
        // for "@2x", 30 for "@3x". A ratio between two versions takes the larger (1.25 gives 20),
        // and one above the largest takes that largest (3.0 with "@2x" alone gives 20).
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<double>("expectedRatio");
        const QStringList both{"@2x"};
        QTest::newRow("ordinary screen") << "symbol.jpg" << both << 1.0 << 10 << 1.0;
        QTest::newRow("125 %") << "symbol.jpg" << both << 1.25 << 20 << 2.0;
        QTest::newRow("200 %") << "symbol.jpg" << both << 2.0 << 20 << 2.0;
        QTest::newRow("300 %, nearest below") << "symbol.jpg" << both << 3.0 << 20 << 2.0;
        QTest::newRow("300 %, its own") << "symbol.jpg" << QStringList{"@2x", "@3x"} << 3.0 << 30 << 3.0;
        QTest::newRow("200 %, none drawn") << "symbol.jpg" << QStringList() << 2.0 << 10 << 1.0;
        QTest::newRow("resource name without suffix") << "symbol" << both << 2.0 << 20 << 2.0;
    }

    void picksTheVersionForTheScreen()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, versions);
        QFETCH(double, ratio);
        QFETCH(int, expectedWidth);
        QFETCH(double, expectedRatio);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(savePicture(path, QSize(10, 14), Qt::blue, "JPEG"));
        for (const QString& version : versions) {
            // The digit after the "@": "@2x" gives 2, and so a picture of 20 by 28.
            const int times = version.mid(1, 1).toInt();
            QVERIFY(savePicture(folder.filePath("symbol" + version + ".jpg"), QSize(10, 14) * times, Qt::blue,
                                "JPEG"));
        }
        const QPixmap picture = LoadPicture(path, "jpeg", ratio);
        QCOMPARE(picture.width(), expectedWidth);
        QCOMPARE(picture.devicePixelRatio(), expectedRatio);
        // Whatever version, it is drawn at the designed size.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(10, 14));
    }

    void theIconHoldsEveryVersion()
    {
        QTemporaryDir folder;
        // Each version has its own colour, and PNG keeps colours exactly, so one pixel from the
        // middle names the file it came from.
        QVERIFY(savePicture(folder.filePath("icon.png"), QSize(32, 32), Qt::red, "PNG"));
        QVERIFY(savePicture(folder.filePath("icon@2x.png"), QSize(64, 64), Qt::green, "PNG"));
        QVERIFY(savePicture(folder.filePath("icon-16.png"), QSize(16, 16), Qt::blue, "PNG"));
        const QIcon icon = LoadIcon(folder.filePath("icon.png"), "png");
        // The small size is drawn apart, not scaled down.
        QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8), QColor(Qt::blue));
        // A screen at 200 % draws the icon from the large version, not
        // scaled up; an ordinary one from the designed one.
        const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(sharp.toImage().pixelColor(40, 40), QColor(Qt::green));
        const QPixmap ordinary = icon.pixmap(QSize(32, 32), 1.0);
        QCOMPARE(ordinary.size(), QSize(32, 32));
        QCOMPARE(ordinary.toImage().pixelColor(20, 20), QColor(Qt::red));
    }
};

PROGRAM_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"

// The pictures a desktop shows of the program: every picture of the
// resources has a twice as large "@2x" twin of the same drawing, which Qt
// takes on screens at 200 %, and the icon theme holds the icon at each size
// the install rules put in hicolor.

#include "ProgramIdentity.h"

#include <QImage>
#include <QImageReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QImage read(const QString& path)
{
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The mean difference of the channels, alpha included, over all pixels.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void hasTwiceAsLargeTwins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("designed");
        QTest::newRow("splash picture") << u"symbol"_s << QSize(250, 350);
        QTest::newRow("icon") << u"icon"_s << QSize(64, 64);
        QTest::newRow("lamp") << u"lamp"_s << QSize(16, 26);
        QTest::newRow("hint lamp") << u"tip-lamp"_s << QSize(17, 27);
    }

    void hasTwiceAsLargeTwins()
    {
        QFETCH(QString, name);
        QFETCH(QSize, designed);
        const QImage single = read(u":/"_s + name);
        QCOMPARE(single.size(), designed);

        QImageReader reader(u":/"_s + name + u"@2x"_s);
        const QImage twin = reader.read();
        QCOMPARE(twin.size(), designed * 2);
        // Named so that Qt reads it as drawn for two pixels per point.
        QCOMPARE(twin.devicePixelRatio(), 2.0);

        // The same drawing: scaled down it all but matches the designed
        // picture (a stale or foreign twin differs by tens of levels).
        const QImage scaled = twin.convertToFormat(QImage::Format_ARGB32)
                                  .scaled(designed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(single, scaled);
        QVERIFY2(difference < 6, qPrintable(u"mean difference %1"_s.arg(difference)));
    }

    void iconThemeHoldsEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void iconThemeHoldsEverySize()
    {
        QFETCH(int, size);
        const QString path =
            QStringLiteral(TEST_SOURCE_DIR "/../../dist/icons/%1x%1/" APPLICATION_ID ".png").arg(size);
        const QImage image = read(path);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // The rounded tile: transparent corners, an opaque middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        // The same drawing as the program's own icon.
        const QImage own =
            read(u":/icon@2x"_s).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(image, own);
        QVERIFY2(difference < 12, qPrintable(u"mean difference %1"_s.arg(difference)));
    }
};

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"

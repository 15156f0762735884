/*
 * Tests the JPEG and PNG readers by comparing what they return with Qt's own codecs, with known
 * pixels, or with a null image where the input must be refused. Input comes from two embedded
 * resources, from images encoded in memory, and from copies of either with bytes changed at chosen
 * offsets. Qt Test runs a slot ending in _data first, then calls the slot of the same name once
 * per row, where QFETCH reads the row's value. No state passes from one test to another.
 */
#include "JpegPicture.h"
#include "PngPicture.h"
#include "ProgramTest.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

// A file that can't be opened gives an empty array and no failure of its own, so a test that needs
// the content has to check for it.
QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Walks the size of the first image, so the second must be at least as large. The result is the
// worst single channel, not a sum: (10, 20, 30) against (12, 17, 30) gives 3. Alpha takes no part.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Quality 95 keeps JPEG losses small; PNG stays lossless whatever the value.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheSplashPicture()
    {
        const QByteArray bytes = resource(":/symbol");
        // A JPEG starts with these two bytes. An array left empty by an unopened resource stops
        // here, before the decoder is blamed.
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        const QImage picture = DecodeJpeg(bytes);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 250 && picture.height() >= 350);
        QCOMPARE(LoadJpeg(":/symbol"), picture);

        // The same pixels as a second, independent decoder gives, so no
        // channel is swapped and no row shifted.
        QImage reference = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
        // The sizes must agree first, since the comparison reads the reference at the picture's
        // coordinates.
        QCOMPARE(reference.size(), picture.size());
        // Two correct decoders may round the inverse transform and the colour conversion
        // differently, hence the small allowance.
        QVERIFY(largestChannelDifference(picture, reference) <= 4);
        // The sky at the top is blue, the rule near the foot is gold.
        const QRgb sky = picture.pixel(125, 12);
        // With red and blue exchanged this difference would change its sign, so a swap shows even
        // without the reference.
        QVERIFY(qBlue(sky) > qRed(sky) + 30);
    }

    void decodesGreyAndColouredPictures_data()
    {
        QTest::addColumn<QImage>("original");
        // The colour edge lies at x = 20. With chroma halved, a chroma block spans 16 pixels, so
        // the edge falls in the block from 16 to 31, while the sampled columns 2, 8 and 37 lie
        // outside it.
        QImage colours(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x)
                colours.setPixel(x, y, x < 20 ? qRgb(220, 30, 30) : qRgb(30, 30, 220));
        }
        QTest::newRow("red and blue") << colours;
        // Both sides are one more than a multiple of 16 (33 = 2 × 16 + 1, 17 = 16 + 1), so the
        // last column and row sit in blocks that are mostly padding, which must not reach the
        // picture.
        QImage grey(33, 17, QImage::Format_Grayscale8);
        grey.fill(128);
        QTest::newRow("grey, odd size") << grey;
    }

    void decodesGreyAndColouredPictures()
    {
        QFETCH(QImage, original);
        const QImage decoded = DecodeJpeg(encoded(original, "JPEG"));
        QCOMPARE(decoded.size(), original.size());
        // Chroma subsampling blurs the colour edge; away from it the colours
        // come back as they were.
        const QImage expected = original.convertToFormat(QImage::Format_RGB32);
        for (const QPoint point : {QPoint(2, 2), QPoint(8, 20), QPoint(original.width() - 3, 5),
                                   QPoint(original.width() - 3, original.height() - 3)}) {
            const QRgb got = decoded.pixel(point);
            const QRgb want = expected.pixel(point);
            QVERIFY2(std::abs(qRed(got) - qRed(want)) <= 12 && std::abs(qGreen(got) - qGreen(want)) <= 12 &&
                         std::abs(qBlue(got) - qBlue(want)) <= 12,
                     qPrintable(QString("at %1,%2: %3 instead of %4")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(QColor(got).name(), QColor(want).name())));
        }
    }

    void refusesWhatIsNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray symbol = resource(":/symbol");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("text") << QByteArray("Это не картинка");
        QTest::newRow("a PNG picture") << resource(":/icon");
        // The length is given because the data hold zero bytes; without it the array would end
        // after the first four. The segment length 0x0010 covers bytes 4 to 19, so the noise
        // begins just where the next marker should.
        QTest::newRow("start marker, then noise")
            << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
                          "\x12\x34\x56\x78\x9A\xBC\xDE\xF0",
                          28);
        QTest::newRow("header cut short") << symbol.left(40);
        QByteArray huge = encoded(QImage(8, 8, QImage::Format_RGB32), "JPEG");
        // Frame header claims 65000 × 65000 pixels.
        const qsizetype frame = huge.indexOf("\xFF\xC0");
        // indexOf gives -1 when the marker is absent, and the writes below would then hit the
        // wrong bytes.
        QVERIFY(frame > 0);
        // After the marker come two length bytes and one for the precision, then height and width,
        // high byte first: 0xFDE8 = 253 × 256 + 232 = 65000.
        huge[frame + 5] = char(0xFD);
        huge[frame + 6] = char(0xE8);
        huge[frame + 7] = char(0xFD);
        huge[frame + 8] = char(0xE8);
        QTest::newRow("absurd size") << huge;
    }

    void refusesWhatIsNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodeJpeg(bytes).isNull());
    }

    void survivesADamagedPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray symbol = resource(":/symbol");
        QTest::newRow("cut in the middle") << symbol.left(symbol.size() / 2);
        QByteArray scrambled = symbol;
        // Inverts every 97th byte from a third of the way in. The last two bytes, where a JPEG has
        // its end marker, stay as they are.
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 97)
            scrambled[i] = char(~scrambled[i]);
        QTest::newRow("scrambled data") << scrambled;
        QByteArray noTables = symbol;
        const qsizetype tables = noTables.indexOf("\xFF\xDB");
        QVERIFY(tables > 0);
        // The segment's length field is untouched, so a reader can still step over it to the next
        // marker.
        noTables[tables + 1] = char(0xFE); // the quantisation tables become a comment
        QTest::newRow("no quantisation tables") << noTables;
    }

    void survivesADamagedPicture()
    {
        QFETCH(QByteArray, bytes);
        // Either refused or decoded as well as the data allow, at its size.
        const QImage picture = DecodeJpeg(bytes);
        if (!picture.isNull())
            QCOMPARE(picture.size(), QSize(250, 350));
    }

    void missingFileGivesNoPicture()
    {
        QVERIFY(LoadJpeg(":/no-such-picture").isNull());
        QVERIFY(LoadPng(":/no-such-picture").isNull());
    }

    void decodesTheIconWithItsTransparency()
    {
        const QImage icon = LoadPng(":/icon");
        QVERIFY(!icon.isNull());
        QVERIFY(icon.hasAlphaChannel());
        // Lossless: exactly what Qt's own reader gives.
        const QImage reference = QImage(":/icon", "PNG").convertToFormat(QImage::Format_ARGB32);
        // Equality of images includes their format, so both sides are brought to the same one and
        // only the pixels decide.
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32), reference);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    }

    void decodesPicturesOfEveryKind_data()
    {
        QTest::addColumn<QImage>("original");
        // The alpha is 25 × (x + y), of which qRgba keeps the low eight bits: a sum of 10 gives
        // 250, a sum of 11 gives 275 - 256 = 19. Pixel (0, 0) is fully transparent yet has blue
        // 200, and that colour must survive too.
        QImage translucent(9, 7, QImage::Format_ARGB32);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x)
                translucent.setPixel(x, y, qRgba(20 * x, 30 * y, 200, 25 * (x + y)));
        }
        QTest::newRow("translucent colours") << translucent;
        QImage grey(5, 3, QImage::Format_Grayscale8);
        grey.fill(77);
        QTest::newRow("grey") << grey;
        // For an indexed image setPixel takes a place in the colour table, not a colour, so this
        // is a red and blue chequerboard.
        QImage indexed(6, 6, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x)
                indexed.setPixel(x, y, (x + y) % 2);
        }
        QTest::newRow("palette") << indexed;
    }

    void decodesPicturesOfEveryKind()
    {
        QFETCH(QImage, original);
        // The comparison includes the format, so DecodePng has to return ARGB32 for grey and
        // palette pictures as well.
        QCOMPARE(DecodePng(encoded(original, "PNG")), original.convertToFormat(QImage::Format_ARGB32));
    }

    void refusesWhatIsNoPng_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray icon = resource(":/icon");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("a JPEG picture") << resource(":/symbol");
        QTest::newRow("signature only") << icon.left(8);
        QTest::newRow("cut in the middle") << icon.left(icon.size() / 2);
        QByteArray scrambled = icon;
        // The signature and header chunk fill the first 33 bytes and the closing chunk the last
        // 12. Both stay whole, so the damage lies in the chunks between them.
        for (qsizetype i = 40; i < scrambled.size() - 12; i += 31)
            scrambled[i] = char(~scrambled[i]);
        QTest::newRow("scrambled data") << scrambled;
        // Width and height follow 8 bytes of signature, 4 of chunk length and 4 of chunk type, so
        // they start at 16 and 20, each four bytes with the high byte first.
        QByteArray huge = icon;
        // The header claims 65000 × 65000 pixels (its checksum then fails too).
        huge[16] = 0;
        huge[17] = 0;
        huge[18] = char(0xFD);
        huge[19] = char(0xE8);
        huge[20] = 0;
        huge[21] = 0;
        huge[22] = char(0xFD);
        huge[23] = char(0xE8);
        QTest::newRow("absurd size") << huge;
    }

    void refusesWhatIsNoPng()
    {
        QFETCH(QByteArray, bytes);
        // Stricter than for JPEG: a PNG cut in the middle or scrambled must give no picture at
        // all, not a partial one.
        QVERIFY(DecodePng(bytes).isNull());
    }
};

// The test class is declared in a source file, so the moc output has to be included here, after
// the class.
PROGRAM_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"

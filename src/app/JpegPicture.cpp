#include "JpegPicture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// A picture of more pixels than this is refused before any memory is taken
// for it: a damaged header must not make the program allocate gigabytes.
constexpr unsigned long long MaxPixels = 64ULL * 1024 * 1024;

struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf failure;
};

struct JpegSession
{
    jpeg_decompress_struct info;
    JpegErrorManager error;
};

// libjpeg's default on a fatal error ends the process; here the decoding
// is abandoned instead.
[[noreturn]] void abandonDecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->failure, 1);
}

// Warnings of damaged data would go to stderr; the program keeps no log.
void ignoreMessage(j_common_ptr) {}

inline QRgb rgbFromCmyk(const JSAMPLE* pixel, bool inverted)
{
    int c = pixel[0], m = pixel[1], y = pixel[2], k = pixel[3];
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

// The decoding proper. A fatal libjpeg error leaves this function by
// longjmp, so it keeps only trivially destructible locals.
bool readPicture(JpegSession& session, const QByteArray& bytes, QImage& image)
{
    jpeg_decompress_struct& info = session.info;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > MaxPixels)
        return false;

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (!jpeg_start_decompress(&info))
        return false;
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    const int components = info.output_components;
    if ((cmyk && components != 4) || (!cmyk && components != 3))
        return false;

    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // Adobe writes CMYK inverted; the marker tells.
    const bool inverted = info.saw_Adobe_marker;
    // Freed with the session by jpeg_destroy_decompress.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(width * components), 1);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            return false;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        const JSAMPLE* pixel = row[0];
        for (int x = 0; x < width; ++x, pixel += components)
            target[x] = cmyk ? rgbFromCmyk(pixel, inverted) : qRgb(pixel[0], pixel[1], pixel[2]);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Holds the jump target. Nothing local to this function changes between
// setjmp and a longjmp back to it.
bool decodeGuarded(JpegSession& session, const QByteArray& bytes, QImage& image)
{
    if (setjmp(session.error.failure))
        return false;
    jpeg_create_decompress(&session.info);
    return readPicture(session, bytes, image);
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    JpegSession session{};
    session.info.err = jpeg_std_error(&session.error.base);
    session.error.base.error_exit = abandonDecoding;
    session.error.base.output_message = ignoreMessage;

    QImage image;
    const bool decoded = decodeGuarded(session, bytes, image);
    jpeg_destroy_decompress(&session.info);
    return decoded ? image : QImage();
}

QImage LoadJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeJpeg(file.readAll());
}

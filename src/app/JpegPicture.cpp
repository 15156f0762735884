#include "JpegPicture.h"

#include <QFile>
#include <QSysInfo>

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

// libjpeg converts grey and colour pictures itself, straight into the rows
// of the image: blue, green, red, opaque alpha is QImage's RGB32 in memory.
// (CMYK pictures, which it cannot convert so, are refused.)
bool readRows(jpeg_decompress_struct& info, QImage& image)
{
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
    }
    return true;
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

    info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    if (!jpeg_start_decompress(&info))
        return false;
    if (info.output_components != 4)
        return false;

    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    if (image.isNull())
        return false;
    if (!readRows(info, image))
        return false;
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

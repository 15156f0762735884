#include "PngPicture.h"

#include <QFile>
#include <QSysInfo>

#include <png.h>

namespace {

// As for the splash picture: a damaged header must not make the program
// allocate gigabytes.
constexpr unsigned long long MaxPixels = 64ULL * 1024 * 1024;

} // namespace

QImage DecodePng(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    png_image picture{};
    picture.version = PNG_IMAGE_VERSION;
    // Frees the structure itself when it fails.
    if (!png_image_begin_read_from_memory(&picture, bytes.constData(), static_cast<size_t>(bytes.size())))
        return {};
    if (static_cast<unsigned long long>(picture.width) * picture.height > MaxPixels) {
        png_image_free(&picture);
        return {};
    }
    // Blue, green, red, alpha in memory is QImage's ARGB32 (not premultiplied).
    picture.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(picture.width), static_cast<int>(picture.height), QImage::Format_ARGB32);
    if (image.isNull()) {
        png_image_free(&picture);
        return {};
    }
    // The row stride counts 8-bit components, that is, bytes. The structure
    // is freed on success and on failure.
    if (!png_image_finish_read(&picture, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()),
                               nullptr))
        return {};
    return image;
}

QImage LoadPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodePng(file.readAll());
}

#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// The largest ratio a version is looked for at.
constexpr int LargestRatio = 4;

// The version of the picture drawn at the given ratio, or an empty string.
QString versionAt(const QString& path, int ratio)
{
    const QFileInfo picture(path);
    const QString stem =
        picture.path() + QLatin1Char('/') + picture.completeBaseName() + QStringLiteral("@%1x").arg(ratio);
    QStringList candidates;
    if (!picture.suffix().isEmpty())
        candidates << stem + QLatin1Char('.') + picture.suffix();
    // A resource named without its file's suffix may have a version that
    // kept it.
    candidates << stem << stem + QStringLiteral(".png") << stem + QStringLiteral(".jpg");
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QImage read(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    // The format is known: only its own reader is asked, rather than every
    // image plugin of Qt's, each loaded to be asked whether it reads it.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage ReadPicture(const QString& path, const char* format, qreal devicePixelRatio)
{
    const int wanted = std::clamp(static_cast<int>(std::ceil(devicePixelRatio)), 1, LargestRatio);
    for (int ratio = wanted; ratio > 1; --ratio) {
        const QString version = versionAt(path, ratio);
        if (version.isEmpty())
            continue;
        QImage picture = read(version, format);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(ratio);
            return picture;
        }
    }
    return read(path, format);
}

QPixmap LoadPicture(const QString& path, const char* format, qreal devicePixelRatio)
{
    return QPixmap::fromImage(ReadPicture(path, format, devicePixelRatio));
}

QList<QImage> ReadIconVersions(const QString& path, const char* format)
{
    const QFileInfo picture(path);
    const QString stem = picture.completeBaseName();
    QStringList versions{path};
    const QDir folder = picture.dir();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        const QString base = QFileInfo(name).completeBaseName();
        if (base.size() > stem.size() && base.startsWith(stem) &&
            QStringLiteral("-_@").contains(base.at(stem.size())))
            versions << folder.filePath(name);
    }
    QList<QImage> drawn;
    for (const QString& version : versions) {
        // A version read from "name@2x" carries its pixel ratio.
        QImage image = read(version, format);
        if (!image.isNull())
            drawn << image;
    }
    return drawn;
}

QIcon IconOf(const QList<QImage>& versions)
{
    QIcon icon;
    for (const QImage& version : versions)
        icon.addPixmap(QPixmap::fromImage(version));
    return icon;
}

QIcon LoadIcon(const QString& path, const char* format)
{
    return IconOf(ReadIconVersions(path, format));
}

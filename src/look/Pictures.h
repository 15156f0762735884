#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

// The program's pictures, decoded by Qt's own image readers. A picture may
// come in high-resolution versions beside it, named as Qt names them
// ("symbol@2x.jpg" beside "symbol.jpg", or "symbol@2x" beside a resource
// named "symbol"), drawn at two (three, ...) times the size.

// The format ("jpeg", "png") is the one the pictures are stored in, and
// the only one tried: told, it spares start-up the loading of every image
// plugin of Qt's, each asked whether it reads the bytes. A picture stored
// in another format reads as null.

// The picture for a screen of the given device pixel ratio: the version
// drawn for that ratio when there is one (or the nearest below it), marked
// with its ratio so that it is drawn at its designed size; a null pixmap
// when the picture cannot be read or decoded.
QPixmap LoadPicture(const QString& path, const char* format, qreal devicePixelRatio);
// The same as an image, which any thread may decode (a pixmap is made on
// the GUI thread only).
QImage ReadPicture(const QString& path, const char* format, qreal devicePixelRatio);

// An icon with the picture, every high-resolution version of it and every
// size drawn apart beside it ("icon-16.png", "icon-48" beside "icon"), so
// that each screen and size picks the sharpest.
QIcon LoadIcon(const QString& path, const char* format);
// The versions LoadIcon puts in the icon, as images for any thread, and the
// icon made of them on the GUI thread.
QList<QImage> ReadIconVersions(const QString& path, const char* format);
QIcon IconOf(const QList<QImage>& versions);

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG picture held in memory with libjpeg. Returns a null image
// when the bytes are no JPEG picture, or one too damaged or too large to
// decode; libjpeg's own recovery fills a picture that is merely cut short.
QImage DecodeJpeg(const QByteArray& bytes);

// Reads a file or resource and decodes it; a null image when it cannot be
// read or decoded.
QImage LoadJpeg(const QString& path);

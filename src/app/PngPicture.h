#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a PNG picture held in memory with libpng, transparency kept.
// Returns a null image when the bytes are no PNG picture, or one too damaged
// or too large to decode. Going to libpng directly spares start-up Qt's
// search through every image plugin for a reader.
QImage DecodePng(const QByteArray& bytes);

// Reads a file or resource and decodes it; a null image when it cannot be
// read or decoded.
QImage LoadPng(const QString& path);

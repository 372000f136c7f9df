#pragma once
// Pictures encoded in memory by Qt's image writers, ready to go to a file
// (FileWrite.h) or a stream in one piece.

#include "PictureMetadata.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace platform {

// Encodes `picture` as `format`, one of Qt's format names: "png" (8 bits a
// channel, RGB), "jpeg" and "webp" (at `quality`, 1 to 100), "tiff" (LZW),
// "ppm" (binary); "heic", "avif" and "jxl" (PictureEncoders.h, at `quality`,
// lossless at 100). Throws std::runtime_error "Cannot write file <name>:
// <reason>" when the writer refuses the picture. The HEIC, AVIF and JPEG
// XL writers put `metadata` into the file themselves; for the other
// formats it is embedPictureMetadata's to add.
QByteArray encodePicture(const QImage &picture, const char *format, int quality,
                         const std::string &name, const PictureMetadata *metadata = nullptr);

} // namespace platform

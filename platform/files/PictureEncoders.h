#pragma once
// The writers of the formats that Qt has no writer for: HEIC (libheif with
// x265), AVIF (libavif) and JPEG XL (libjxl). Each takes an opaque 24-bit
// picture and a quality of 1 to 100, 100 meaning lossless where the
// format allows, and throws "Cannot write file <name>: <reason>". The
// metadata goes in as given: EXIF, XMP and the ICC profile, which then
// stands for the sRGB these files otherwise say.

#include "PictureMetadata.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace platform::encoders {

// JPEG from a Format_BGR888 picture, as Qt's writer would write it at
// 72 dpi, without its converted copy.
QByteArray encodeJpeg(const QImage &bgr, int quality, const std::string &name);
QByteArray encodeHeic(const QImage &rgb, int quality, const std::string &name,
                      const MetadataBlobs &metadata = {});
QByteArray encodeAvif(const QImage &rgb, int quality, const std::string &name,
                      const MetadataBlobs &metadata = {});
QByteArray encodeJxl(const QImage &rgb, int quality, const std::string &name,
                     const MetadataBlobs &metadata = {});

} // namespace platform::encoders

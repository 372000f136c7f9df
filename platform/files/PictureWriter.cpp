#include "PictureWriter.h"

#include "PictureEncoders.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <stdexcept>

namespace platform {

QByteArray encodePicture(const QImage &picture, const char *format, int quality,
                         const std::string &name, const PictureMetadata *metadata)
{
    const auto fail = [&](const QString &reason) {
        throw std::runtime_error("Cannot write file " + name + ": " + reason.toStdString());
    };
    if (picture.isNull())
        fail(QStringLiteral("an empty picture has no %1 form").arg(QString::fromLatin1(format).toUpper()));
    const auto blobs = [&] {
        return metadata ? metadataBlobs(*metadata, picture.width(), picture.height(), name)
                        : MetadataBlobs();
    };
    if (std::strcmp(format, "heic") == 0)
        return encoders::encodeHeic(picture, quality, name, blobs());
    if (std::strcmp(format, "avif") == 0)
        return encoders::encodeAvif(picture, quality, name, blobs());
    if (std::strcmp(format, "jxl") == 0)
        return encoders::encodeJxl(picture, quality, name, blobs());
    if (std::strcmp(format, "jpeg") == 0 && picture.format() == QImage::Format_BGR888)
        return encoders::encodeJpeg(picture, quality, name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (std::strcmp(format, "jpeg") == 0 || std::strcmp(format, "webp") == 0)
        writer.setQuality(quality);
    if (std::strcmp(format, "tiff") == 0)
        writer.setCompression(1); // LZW in Qt's TIFF writer
    // Three 8-bit channels and no alpha, whatever the picture's layout.
    QImage rgb = picture.format() == QImage::Format_RGB888 ||
                         picture.format() == QImage::Format_RGB32
                     ? picture
                     : picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        fail(QStringLiteral("Not enough memory"));
    // A fixed resolution (72 dpi): Qt's default depends on the screen, and
    // the same picture would give different bytes in the program and the
    // renderer.
    constexpr int kDotsPerMeter = 2835;
    rgb.setDotsPerMeterX(kDotsPerMeter);
    rgb.setDotsPerMeterY(kDotsPerMeter);
    if (!writer.write(rgb))
        fail(writer.errorString());
    return bytes;
}

} // namespace platform

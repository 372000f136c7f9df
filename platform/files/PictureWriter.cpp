#include "PictureWriter.h"

#include "PictureEncoders.h"
#include "MessageText.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

// Leaves Qt's writer at its own default compression.
constexpr int kQtCompression = -1;

// How each format is written. A new output format is a row here, under the
// name that the format table of imaging/ gives it.
struct WriterRow {
    const char *format; // Qt's name for it, which callers pass
    // The format's own encoder, which puts the metadata in itself; none for
    // the formats that Qt's writer writes.
    QByteArray (*encode)(const QImage &rgb, int quality, const std::string &name,
                         const MetadataBlobs &metadata);
    // Qt's writer's bytes straight from a Format_BGR888 picture, without
    // its converted copy; none where Qt's writer is the only way.
    QByteArray (*encodeBgr)(const QImage &bgr, int quality, const std::string &name);
    bool takesQuality; // Qt's writer is handed the quality
    int compression;   // handed to Qt's writer unless kQtCompression
};

constexpr WriterRow kWriters[] = {
    {"png", nullptr, nullptr, false, kQtCompression},
    {"jpeg", nullptr, encoders::encodeJpeg, true, kQtCompression},
    {"tiff", nullptr, nullptr, false, 1}, // LZW in Qt's TIFF writer
    {"webp", nullptr, nullptr, true, kQtCompression},
    {"ppm", nullptr, nullptr, false, kQtCompression},
    {"heic", encoders::encodeHeic, nullptr, false, kQtCompression},
    {"avif", encoders::encodeAvif, nullptr, false, kQtCompression},
    {"jxl", encoders::encodeJxl, nullptr, false, kQtCompression},
};

const WriterRow *WriterFor(const char *format)
{
    for (const WriterRow &row : kWriters)
        if (std::strcmp(row.format, format) == 0)
            return &row;
    return nullptr;
}

} // namespace

QByteArray encodePicture(const QImage &picture, const char *format, int quality,
                         const std::string &name, const PictureMetadata *metadata)
{
    const auto fail = [&](const QString &reason) {
        //: %1 is the file's name, %2 why
        throw std::runtime_error(
            fillIn(QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"),
                   {name, reason.toStdString()}));
    };
    const QString formatName = QString::fromLatin1(format).toUpper();
    if (picture.isNull())
        //: %1 is a picture format: PNG, JPEG...
        fail(QCoreApplication::translate("PictureFiles", "an empty picture has no %1 form")
                 .arg(formatName));
    const WriterRow *row = WriterFor(format);
    if (!row)
        //: %1 is a picture format: PNG, JPEG...
        fail(QCoreApplication::translate("PictureFiles", "no writer for the %1 format")
                 .arg(formatName));
    if (row->encode)
        return row->encode(picture, quality, name,
                           metadata ? metadataBlobs(*metadata, picture.width(), picture.height(), name)
                                    : MetadataBlobs());
    if (row->encodeBgr && picture.format() == QImage::Format_BGR888)
        return row->encodeBgr(picture, quality, name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (row->takesQuality)
        writer.setQuality(quality);
    if (row->compression != kQtCompression)
        writer.setCompression(row->compression);
    // Three 8-bit channels and no alpha, whatever the picture's layout.
    QImage rgb = picture.format() == QImage::Format_RGB888 ||
                         picture.format() == QImage::Format_RGB32
                     ? picture
                     : picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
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

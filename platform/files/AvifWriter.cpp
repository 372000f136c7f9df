// AVIF through libavif. (libheif's own AV1 encoder aborts inside aom on
// Debian 12, which would end the program.) Lossy as 4:2:0 at a quantizer
// from the quality; lossless (quality 100) as 4:4:4 with the identity
// matrix, so that the RGB values come back exactly.

#include "PictureEncoders.h"

#include "MessageText.h"

#include <avif/avif.h>

#include <algorithm>

#include <memory>
#include <stdexcept>

namespace platform::encoders {

namespace {

struct DestroyImage {
    void operator()(avifImage *i) const { avifImageDestroy(i); }
};
struct DestroyEncoder {
    void operator()(avifEncoder *e) const { avifEncoderDestroy(e); }
};

} // namespace

QByteArray encodeAvif(const QImage &picture, int quality, const std::string &name,
                      const MetadataBlobs &metadata)
{
    const auto fail = [&](const QString &why) {
        //: %1 is the file's name, %2 why
        throw std::runtime_error(fillIn(
            QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"),
            {name, why.toStdString()}));
    };
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
    const bool lossless = quality >= 100;
    std::unique_ptr<avifImage, DestroyImage> image(
        avifImageCreate(uint32_t(rgb.width()), uint32_t(rgb.height()), 8,
                        lossless ? AVIF_PIXEL_FORMAT_YUV444 : AVIF_PIXEL_FORMAT_YUV420));
    if (!image)
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
    image->yuvRange = AVIF_RANGE_FULL;
    if (lossless)
        image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY;

    avifRGBImage pixels;
    avifRGBImageSetDefaults(&pixels, image.get());
    pixels.format = AVIF_RGB_FORMAT_RGB;
    pixels.depth = 8;
    pixels.pixels = rgb.bits();
    pixels.rowBytes = uint32_t(rgb.bytesPerLine());
    avifResult result = avifImageRGBToYUV(image.get(), &pixels);
    if (result != AVIF_RESULT_OK)
        fail(QString::fromUtf8(avifResultToString(result)));

    const auto data = [](const QByteArray &b) { return reinterpret_cast<const uint8_t *>(b.constData()); };
    if (!metadata.iccProfile.isEmpty())
        avifImageSetProfileICC(image.get(), data(metadata.iccProfile), size_t(metadata.iccProfile.size()));
    // libavif writes the offset of the TIFF header before the EXIF itself.
    if (metadata.exif.size() > 4)
        avifImageSetMetadataExif(image.get(), data(metadata.exif) + 4, size_t(metadata.exif.size() - 4));
    if (!metadata.xmp.isEmpty())
        avifImageSetMetadataXMP(image.get(), data(metadata.xmp), size_t(metadata.xmp.size()));

    std::unique_ptr<avifEncoder, DestroyEncoder> encoder(avifEncoderCreate());
    if (!encoder)
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
    // Quality 1 to 99 over the quantizers 63 (worst) to 0 (best).
    const int quantizer = lossless ? AVIF_QUANTIZER_LOSSLESS
                                   : std::clamp((100 - quality) * 63 / 99, 0, 63);
    encoder->minQuantizer = encoder->maxQuantizer = quantizer;
    encoder->speed = 6;
    avifRWData out = AVIF_DATA_EMPTY;
    result = avifEncoderWrite(encoder.get(), image.get(), &out);
    if (result != AVIF_RESULT_OK) {
        avifRWDataFree(&out);
        //: %1 is libavif's reason
        fail(QCoreApplication::translate("PictureFiles", "the AVIF encoder failed: %1")
                 .arg(QString::fromUtf8(avifResultToString(result))));
    }
    QByteArray bytes(reinterpret_cast<const char *>(out.data), qsizetype(out.size));
    avifRWDataFree(&out);
    return bytes;
}

} // namespace platform::encoders

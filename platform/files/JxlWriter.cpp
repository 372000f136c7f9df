// JPEG XL through libjxl: lossy at a distance from the quality (the scale
// of libjxl's own cjxl), lossless at quality 100.

#include "PictureEncoders.h"

#include "MessageText.h"

#include <jxl/encode.h>
#include <jxl/encode_cxx.h>

#include <cmath>
#include <stdexcept>

namespace platform::encoders {

QByteArray encodeJxl(const QImage &picture, int quality, const std::string &name,
                     const MetadataBlobs &metadata)
{
    // Throws with the file's name and the reason. encoder is released during the unwinding.
    const auto fail = [&](const QString &why) {
        //: %1 is the file's name, %2 why
        throw std::runtime_error(fillIn(
            QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"),
            {name, why.toStdString()}));
    };
    // Eight-bit RGB with three channels, matching both the basic info and the pixel format given
    // to the frame below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
    JxlEncoderPtr encoder = JxlEncoderMake(nullptr);
    if (!encoder)
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
    JxlEncoder *e = encoder.get();
    const bool lossless = quality >= 100;
    const bool profile = !metadata.iccProfile.isEmpty();
    const bool boxes = !metadata.exif.isEmpty() || !metadata.xmp.isEmpty();
    // Boxes must be enabled before addBox runs, and they are enabled only when there is EXIF or
    // XMP to store.
    if (boxes && JxlEncoderUseBoxes(e) != JXL_ENC_SUCCESS)
        fail(QCoreApplication::translate(
            "PictureFiles", "the JPEG XL encoder refused the metadata"));

    JxlBasicInfo info;
    // Starts from libjxl's defaults, then overrides the size, the depth and the channel count.
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(rgb.width());
    info.ysize = uint32_t(rgb.height());
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    // With a profile of the file's own the values are coded as they are,
    // not through XYB: that would need the profile turned into XYB and
    // back, which libjxl cannot do for every profile.
    info.uses_original_profile = lossless || profile ? JXL_TRUE : JXL_FALSE;
    if (JxlEncoderSetBasicInfo(e, &info) != JXL_ENC_SUCCESS)
        fail(QCoreApplication::translate(
            "PictureFiles", "the JPEG XL encoder refused the picture's size"));
    // A stored ICC profile is used when there is one. Otherwise the colour encoding is declared as
    // sRGB, not grey (JXL_FALSE).
    if (profile) {
        if (JxlEncoderSetICCProfile(e, reinterpret_cast<const uint8_t *>(metadata.iccProfile.constData()),
                                    size_t(metadata.iccProfile.size())) != JXL_ENC_SUCCESS)
            fail(QCoreApplication::translate(
                "PictureFiles", "the JPEG XL encoder refused the picture's colour profile"));
    } else {
        JxlColorEncoding colour;
        JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
        if (JxlEncoderSetColorEncoding(e, &colour) != JXL_ENC_SUCCESS)
            fail(QCoreApplication::translate("PictureFiles", "the JPEG XL encoder refused sRGB"));
    }
    // Empty contents add no box. JXL_FALSE stores each box uncompressed.
    const auto addBox = [&](const char *type, const QByteArray &contents) {
        if (!contents.isEmpty() &&
            JxlEncoderAddBox(e, type, reinterpret_cast<const uint8_t *>(contents.constData()),
                             size_t(contents.size()), JXL_FALSE) != JXL_ENC_SUCCESS)
            fail(QCoreApplication::translate(
                "PictureFiles", "the JPEG XL encoder refused the metadata"));
    };
    addBox("Exif", metadata.exif);
    addBox("xml ", metadata.xmp);

    // The settings belong to the encoder, and nullptr starts them from the defaults.
    JxlEncoderFrameSettings *settings = JxlEncoderFrameSettingsCreate(e, nullptr);
    if (lossless) {
        JxlEncoderSetFrameLossless(settings, JXL_TRUE);
    } else {
        const double q = quality;
        // The distance falls linearly from 6.4 at quality 30 to 0.1 at quality 100; quality 90
        // gives 0.1 + 10 × 0.09 = 1.0. Below 30 it grows steeply: quality 10 gives 6.4 + 2.5^4 /
        // 6.25 = 12.65, and quality 0 gives 45.46, which the cap cuts to 25.
        const double distance = q >= 30 ? 0.1 + (100 - q) * 0.09
                                        : 6.4 + std::pow(2.5, (30 - q) / 5.0) / 6.25;
        JxlEncoderSetFrameDistance(settings, float(std::min(distance, 25.0)));
    }
    // The alignment is Qt's bytesPerLine, so libjxl steps over the padding at the end of each row.
    const JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, size_t(rgb.bytesPerLine())};
    if (JxlEncoderAddImageFrame(settings, &format, rgb.constBits(), size_t(rgb.sizeInBytes())) !=
        JXL_ENC_SUCCESS)
        fail(QCoreApplication::translate(
            "PictureFiles", "the JPEG XL encoder refused the picture"));
    // Once the input is closed, JxlEncoderProcessOutput can finish with JXL_ENC_SUCCESS rather
    // than waiting for more frames.
    JxlEncoderCloseInput(e);

    // The buffer starts at 64 KiB and doubles each time libjxl reports NEED_MORE_OUTPUT, and the
    // next call resumes at offset used.
    QByteArray bytes(65536, Qt::Uninitialized);
    size_t used = 0;
    for (;;) {
        uint8_t *next = reinterpret_cast<uint8_t *>(bytes.data()) + used;
        size_t avail = size_t(bytes.size()) - used;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(e, &next, &avail);
        // Turned back into an offset before the resize, because the resize may move the buffer and
        // leave next pointing into freed memory.
        used = size_t(next - reinterpret_cast<uint8_t *>(bytes.data()));
        if (status == JXL_ENC_SUCCESS)
            break;
        if (status != JXL_ENC_NEED_MORE_OUTPUT)
            fail(QCoreApplication::translate("PictureFiles", "the JPEG XL encoder failed"));
        bytes.resize(bytes.size() * 2);
    }
    // Drops the unwritten tail left after the last doubling.
    bytes.resize(qsizetype(used));
    return bytes;
}

} // namespace platform::encoders

// HEIC through libheif and its HEVC encoder (x265).

#include "PictureEncoders.h"

#include "MessageText.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform::encoders {

namespace {

// Deleters for std::unique_ptr, so each libheif object made below is released on every way out of
// encodeHeic, including the exceptions thrown by fail.
struct FreeContext {
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct ReleaseEncoder {
    void operator()(heif_encoder *e) const { heif_encoder_release(e); }
};
struct ReleaseHandle {
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ReleaseImage {
    void operator()(heif_image *i) const { heif_image_release(i); }
};

// Our own words, handed through libheif and translated once out of it.
constexpr char kNoMemoryForOutput[] =
    QT_TRANSLATE_NOOP("PictureFiles", "not enough memory for the encoded picture");

// The writer's callback. userdata is the QByteArray that heif_context_write is given below, and
// each chunk libheif hands over is appended in the order it arrives.
heif_error append(heif_context *, const void *data, size_t size, void *userdata)
{
    // No exception may cross libheif: no memory is its own write error.
    try {
        static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
    } catch (...) {
        // The message is the untranslated kNoMemoryForOutput text, which check recognises by its
        // content and translates on this side of libheif.
        return {heif_error_Encoding_error, heif_suberror_Cannot_write_output_data,
                kNoMemoryForOutput};
    }
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray encodeHeic(const QImage &picture, int quality, const std::string &name,
                      const MetadataBlobs &metadata)
{
    // Throws with the file's name and the reason. Everything allocated before the throw is held by
    // a unique_ptr, so it is freed while the stack unwinds.
    const auto fail = [&](const QString &why) {
        //: %1 is the file's name, %2 why
        throw std::runtime_error(fillIn(
            QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"),
            {name, why.toStdString()}));
    };
    // Returns on success and otherwise always throws. A missing message gets a generic reason,
    // this file's own text is translated, and any other text is libheif's, passed on untranslated.
    const auto check = [&](const heif_error &e) {
        if (e.code == heif_error_Ok)
            return;
        if (!e.message)
            fail(QCoreApplication::translate("PictureFiles", "the HEIC encoder failed"));
        if (std::strcmp(e.message, kNoMemoryForOutput) == 0)
            fail(QCoreApplication::translate("PictureFiles", kNoMemoryForOutput));
        fail(QString::fromUtf8(e.message)); // libheif's own words
    };
    // Three bytes a pixel, matching the interleaved RGB image below and the width * 3 bytes copied
    // per row. A null result is taken to mean there was no memory.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        fail(QCoreApplication::translate("PictureFiles", "Not enough memory"));
    std::unique_ptr<heif_context, FreeContext> context(heif_context_alloc());
    heif_encoder *rawEncoder = nullptr;
    // Either a failed lookup or a null encoder means no HEVC plugin is available.
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder)
                .code != heif_error_Ok ||
        !rawEncoder)
        fail(QCoreApplication::translate(
            "PictureFiles",
            "HEIC cannot be written here: libheif has no HEVC encoder (libheif-plugin-x265)"));
    std::unique_ptr<heif_encoder, ReleaseEncoder> encoder(rawEncoder);
    // Quality 100 or more is lossless; anything lower is passed to libheif unchanged. The result
    // of the chroma setting is not checked.
    if (quality >= 100) {
        check(heif_encoder_set_lossless(encoder.get(), 1));
        // Without halving the colour's resolution; libheif still goes
        // through YCbCr, so this is as close as HEIC comes.
        heif_encoder_set_parameter_string(encoder.get(), "chroma", "444");
    }
    else
        check(heif_encoder_set_lossy_quality(encoder.get(), quality));

    heif_image *rawImage = nullptr;
    check(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                            heif_chroma_interleaved_RGB, &rawImage));
    std::unique_ptr<heif_image, ReleaseImage> image(rawImage);
    check(heif_image_add_plane(image.get(), heif_channel_interleaved, rgb.width(), rgb.height(), 8));
    int stride = 0;
    // libheif's stride and Qt's bytesPerLine may differ, so the rows are copied one at a time. For
    // a width of 10, that is 30 bytes per row, and the padding is never copied.
    uint8_t *plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + ptrdiff_t(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    // The profile's bytes are attached as a raw "prof" profile, and only when there are any.
    if (!metadata.iccProfile.isEmpty())
        check(heif_image_set_raw_color_profile(image.get(), "prof", metadata.iccProfile.constData(),
                                               size_t(metadata.iccProfile.size())));
    heif_image_handle *rawHandle = nullptr;
    // EXIF and XMP are attached to the handle this call produces, so they must follow the
    // encoding. Only the EXIF bytes after the first four are passed, so a blob of four bytes or
    // fewer adds no EXIF at all.
    check(heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, &rawHandle));
    std::unique_ptr<heif_image_handle, ReleaseHandle> handle(rawHandle);
    // libheif writes the offset of the TIFF header before the EXIF itself.
    if (metadata.exif.size() > 4)
        check(heif_context_add_exif_metadata(context.get(), handle.get(),
                                             metadata.exif.constData() + 4,
                                             int(metadata.exif.size() - 4)));
    if (!metadata.xmp.isEmpty())
        check(heif_context_add_XMP_metadata(context.get(), handle.get(), metadata.xmp.constData(),
                                            int(metadata.xmp.size())));

    QByteArray bytes;
    // Version 1 of the writer struct. append receives &bytes as its userdata.
    heif_writer writer{1, append};
    // A failed append comes back here as a heif_error, and check turns it into the translated
    // out-of-memory reason.
    check(heif_context_write(context.get(), &writer, &bytes));
    return bytes;
}

} // namespace platform::encoders

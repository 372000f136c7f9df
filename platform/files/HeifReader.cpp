// HEIF pictures (HEIC, with HEVC) and AVIF (AV1) through libheif: the
// primary image, its rotation and mirroring applied, channels of 10 and 12
// bits rounded to 8 by the rule every other format follows.

#include "PictureDecoders.h"

#include "BitmapReader.h"
#include "MessageText.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::decoders {

namespace {

// Deleters for std::unique_ptr, so that each libheif context, handle and image is released on
// every exit from its scope, including an exception.
struct FreeContext {
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct ReleaseHandle {
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ReleaseImage {
    void operator()(heif_image *i) const { heif_image_release(i); }
};

// Reads four bytes at `at` as a big-endian unsigned number, with no bounds check: the caller must
// ensure `at + 4 <= b.size()`. For example, bytes 00 00 00 18 give 24.
uint32_t be32(const QByteArray &b, qsizetype at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint8_t(b[at + 3]);
}

} // namespace

// Checks the major brand first, then every compatible brand. An AVIF brand returns at once. A HEIF
// brand only marks the kind as Heic and the scan goes on, so "mif1" followed by "avif" still gives
// Avif. With no known brand, the result is None.
HeifKind heifKindOf(const QByteArray &head)
{
    // An ISO media file starts with its file type box: size, "ftyp", the
    // major brand, a version, then compatible brands.
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return HeifKind::None;
    // Clamped to the bytes at hand, so a box claiming more than was read never reads past them. A
    // claimed size below 12, including 0, scans no brand and yields None.
    const qsizetype boxSize = std::min<qsizetype>(be32(head, 0), head.size());
    HeifKind kind = HeifKind::None;
    // Steps from the major brand at 8 to 16, passing over the minor version at 12, then by 4. For
    // a 24-byte box, the brands read are at 8, 16 and 20.
    for (qsizetype at = 8; at + 4 <= boxSize; at += at == 8 ? 8 : 4) {
        const QByteArray brand = head.mid(at, 4);
        if (brand == "avif" || brand == "avis")
            return HeifKind::Avif;
        if (brand == "heic" || brand == "heix" || brand == "heim" || brand == "heis" ||
            brand == "hevc" || brand == "hevx" || brand == "mif1" || brand == "msf1")
            kind = HeifKind::Heic;
    }
    return kind;
}

namespace {

// Whether the file's item properties hold a rotation or mirroring: the
// container's own transform, which libheif applies and which then stands
// instead of the EXIF orientation.
bool hasContainerTransform(const QByteArray &bytes)
{
    // Walks the top-level boxes by their 32-bit sizes and looks only inside the first "meta" box.
    // A box whose size is below 8 ends the walk with false, unless it is that meta box.
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const qsizetype size = qsizetype(be32(bytes, at));
        if (bytes.mid(at + 4, 4) == "meta") {
            // A meta box with a size below 8 is taken to run to the file's end. A size past the
            // end is cut there by mid().
            const QByteArray meta = bytes.mid(at, size < 8 ? bytes.size() - at : size);
            // A property box's size and type stand together.
            return meta.contains("irot") || meta.contains("imir");
        }
        if (size < 8)
            return false;
        at += size;
    }
    return false;
}

// The EXIF orientation of the primary image, read from its Exif item.
int exifOrientationOf(heif_image_handle *handle)
{
    // Returns 1 when there is no Exif block or it cannot be read. Only the first Exif block's ID
    // is fetched.
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle, "Exif");
    if (count <= 0)
        return 1;
    heif_item_id id = 0;
    heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1);
    const size_t size = heif_image_handle_get_metadata_size(handle, id);
    // An empty block, or one over 64 MiB, is passed over before any memory is taken for it.
    if (size == 0 || size > (size_t(64) << 20))
        return 1;
    QByteArray exif(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, id, exif.data()).code != heif_error_Ok)
        return 1;
    return exifOrientation(exif);
}

} // namespace

// Checks for a decoder first, then parses the bytes in place, takes the primary image and decodes
// it to interleaved RGB or RGBA. Eight-bit samples are copied row by row. Deeper samples are
// scaled either to 8 bits (opaque) or to 16 bits (with alpha).
Decoded decodeHeif(const QByteArray &bytes, const std::string &name, HeifKind kind)
{
    const char *format = kind == HeifKind::Avif ? "AVIF" : "HEIF";
    const auto fail = [&](const heif_error &e) {
        //: %1 is the format, HEIF or AVIF; %2 libheif's reason
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles", "%1 damaged (%2)"),
                            {format, e.message ? e.message : ""}));
    };
    const heif_compression_format codec =
        kind == HeifKind::Avif ? heif_compression_AV1 : heif_compression_HEVC;
    // Checked before parsing, so a missing codec plugin gets its own message instead of "damaged".
    if (!heif_have_decoder_for_format(codec))
        refuse(name, fillIn(kind == HeifKind::Avif
                                ? QCoreApplication::translate(
                                      "PictureFiles",
                                      "AVIF pictures cannot be read here: libheif has no AV1 "
                                      "decoder (libheif-plugin-dav1d or -aomdec)")
                                : QCoreApplication::translate(
                                      "PictureFiles",
                                      "HEIF pictures cannot be read here: libheif has no HEVC "
                                      "decoder (libheif-plugin-libde265)")));

    std::unique_ptr<heif_context, FreeContext> context(heif_context_alloc());
    if (!context)
        notEnoughMemory(name, 0, 0);
    // Set before reading, so libheif itself rejects images with a side above kMaxBitmapSide.
    heif_context_set_maximum_image_size_limit(context.get(), int(kMaxBitmapSide));
    // libheif reads straight from `bytes` without a copy, so `bytes` must outlive `context`; it
    // does, being the caller's argument.
    heif_error e = heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                              size_t(bytes.size()), nullptr);
    if (e.code != heif_error_Ok)
        fail(e);
    heif_image_handle *rawHandle = nullptr;
    e = heif_context_get_primary_image_handle(context.get(), &rawHandle);
    if (e.code != heif_error_Ok)
        fail(e);
    std::unique_ptr<heif_image_handle, ReleaseHandle> handle(rawHandle);
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    // The announced size is checked before decoding takes the memory for the pixels.
    checkAnnouncedSize(name, width, height);

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    // The luma depth decides the path: above 8 bits, the samples are requested as little-endian
    // 16-bit values.
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle.get());
    const bool deep = bits > 8;
    const heif_chroma chroma =
        deep ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
             : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    heif_image *rawImage = nullptr;
    // Rotation and mirroring (irot, imir) are applied by default.
    e = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, chroma, nullptr);
    if (e.code != heif_error_Ok)
        fail(e);
    std::unique_ptr<heif_image, ReleaseImage> image(rawImage);
    int stride = 0;
    // Rows may be padded, so they are read through `stride`, not `w * channels`.
    const uint8_t *plane =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || w <= 0 || h <= 0)
        //: %1 is the format, HEIF or AVIF
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles", "%1 damaged (no pixels)"),
                            {format}));
    // The decoded size is checked again: a 90-degree rotation swaps the width and height of the
    // handle.
    checkAnnouncedSize(name, w, h);

    Decoded out;
    // At least one frame, even when the context reports no top-level image.
    out.frames = std::max(1, heif_context_get_number_of_top_level_images(context.get()));
    // When the container holds irot or imir, libheif has already turned the pixels, and applying
    // the EXIF orientation as well would turn them twice.
    if (!hasContainerTransform(bytes))
        out.orientation = exifOrientationOf(handle.get());
    const int channels = alpha ? 4 : 3;
    if (!deep) {
        QImage picture(w, h, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        if (picture.isNull())
            notEnoughMemory(name, w, h);
        // Copies exactly `w * channels` bytes of each row, dropping the plane's padding.
        for (int y = 0; y < h; ++y)
            std::memcpy(picture.scanLine(y), plane + ptrdiff_t(y) * stride, size_t(w) * channels);
        out.image = std::move(picture);
        return out;
    }
    // Deeper channels: opaque ones rounded straight to 8 bits; with alpha,
    // widened to 16 bits for the laying over white.
    const uint32_t max = (1u << heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved)) - 1;
    // With alpha, the 16 bits per channel keep the full depth for the later blending; opaque
    // pictures go straight to 8 bits.
    QImage picture(w, h, alpha ? QImage::Format_RGBA64 : QImage::Format_RGB888);
    if (picture.isNull())
        notEnoughMemory(name, w, h);
    // Set only on the opaque path, once any sample has no exact 8-bit value. With 10 bits (max
    // 1023), 1023 maps exactly to 255, but 512 gives 130560 % 1023 = 639, so `fine` becomes true,
    // and 512 rounds to 128.
    bool fine = false;
    for (int y = 0; y < h; ++y) {
        const auto *from = reinterpret_cast<const uint16_t *>(plane + ptrdiff_t(y) * stride);
        if (alpha) {
            auto *to = reinterpret_cast<uint16_t *>(picture.scanLine(y));
            for (int i = 0; i < w * channels; ++i) {
                // Samples above the declared range are clamped to `max`, so the scaling never
                // exceeds the target's top value.
                const uint32_t v = std::min<uint32_t>(from[i], max);
                // Rounded scaling to 16 bits: with 10 bits, 1023 gives 65535 and 512 gives 32800.
                to[i] = uint16_t((v * 65535u + max / 2) / max);
            }
        } else {
            uint8_t *to = picture.scanLine(y);
            for (int i = 0; i < w * channels; ++i) {
                const uint32_t v = std::min<uint32_t>(from[i], max);
                fine = fine || (v * 255u) % max != 0;
                to[i] = uint8_t((v * 255u + max / 2) / max);
            }
        }
    }
    out.deepChannels = fine;
    // The depth libheif reports for the decoded plane, for example 10 or 12.
    out.channelBits = heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved);
    out.image = std::move(picture);
    return out;
}

// Never refuses: a file libheif cannot open, or one without a primary image, yields empty blobs.
MetadataBlobs heifMetadata(const QByteArray &bytes)
{
    MetadataBlobs blobs;
    std::unique_ptr<heif_context, FreeContext> context(heif_context_alloc());
    if (!context ||
        heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   size_t(bytes.size()), nullptr)
                .code != heif_error_Ok)
        return blobs;
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return blobs;
    std::unique_ptr<heif_image_handle, ReleaseHandle> handle(rawHandle);

    // A part's announced size is checked against the file before any
    // memory is taken for it: a damaged location table may claim anything.
    const auto take = [&](size_t size, const auto &read, QByteArray &to, bool &unreadable) {
        // A size of 0 means the part is absent and is not counted as unreadable. A size larger
        // than the whole file marks the part unreadable without allocating.
        if (size == 0 || size > size_t(bytes.size())) {
            unreadable = unreadable || size != 0;
            return;
        }
        QByteArray data(qsizetype(size), Qt::Uninitialized);
        if (read(data.data()).code == heif_error_Ok)
            to = std::move(data);
        else
            unreadable = true;
    };
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle.get(), nullptr);
    std::vector<heif_item_id> ids(size_t(std::max(count, 0)));
    if (count > 0)
        heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), nullptr, ids.data(), count);
    for (const heif_item_id id : ids) {
        const char *type = heif_image_handle_get_metadata_type(handle.get(), id);
        const char *content = heif_image_handle_get_metadata_content_type(handle.get(), id);
        const bool exif = type && std::strcmp(type, "Exif") == 0;
        const bool xmp = type && std::strcmp(type, "mime") == 0 && content &&
                         std::strcmp(content, "application/rdf+xml") == 0;
        // Keeps only the first Exif block and the first XMP block. Later duplicates and blocks of
        // any other type are skipped.
        if (!(exif && blobs.exif.isEmpty()) && !(xmp && blobs.xmp.isEmpty()))
            continue;
        const auto read = [&](void *to) { return heif_image_handle_get_metadata(handle.get(), id, to); };
        // Each block is routed by its type: Exif blocks fill the Exif fields, everything else that
        // reaches here fills the XMP fields.
        take(heif_image_handle_get_metadata_size(handle.get(), id), read,
             exif ? blobs.exif : blobs.xmp, exif ? blobs.exifUnreadable : blobs.xmpUnreadable);
    }
    // An ICC profile ('prof' or 'rICC'); an nclx description is no profile.
    bool profileUnreadable = false;
    // The profile's unreadable flag is kept in a local and goes no further than this function.
    const auto readProfile = [&](void *to) {
        return heif_image_handle_get_raw_color_profile(handle.get(), to);
    };
    take(heif_image_handle_get_raw_color_profile_size(handle.get()), readProfile,
         blobs.iccProfile, profileUnreadable);
    // Without one, the colours the nclx box names.
    heif_color_profile_nclx *nclx = nullptr;
    // libheif hands over the description even with an error (unknown
    // primaries): it is freed either way.
    const bool named = blobs.iccProfile.isEmpty() &&
                       heif_image_handle_get_nclx_color_profile(handle.get(), &nclx).code == heif_error_Ok;
    if (named && nclx)
        blobs.namedColours = NamedColours{{nclx->color_primary_white_x, nclx->color_primary_white_y},
                                          {nclx->color_primary_red_x, nclx->color_primary_red_y},
                                          {nclx->color_primary_green_x, nclx->color_primary_green_y},
                                          {nclx->color_primary_blue_x, nclx->color_primary_blue_y},
                                          int(nclx->transfer_characteristics),
                                          0};
    if (nclx)
        heif_nclx_color_profile_free(nclx);
    return blobs;
}

} // namespace platform::decoders

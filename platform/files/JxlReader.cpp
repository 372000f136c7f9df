// JPEG XL through libjxl: the first frame, its orientation applied, 16-bit
// values rounded to 8 bits by the rule every other format follows.

#include "PictureDecoders.h"

#include "MessageText.h"

#include <jxl/decode.h>
#include <jxl/decode_cxx.h>

#include <cstring>

namespace platform::decoders {

bool isJxl(const QByteArray &head)
{
    // A bare code stream, or the container's signature box.
    return head.startsWith("\xff\x0a") ||
           head.startsWith(QByteArray("\0\0\0\x0cJXL \x0d\x0a\x87\x0a", 12));
}

Decoded decodeJxl(const QByteArray &bytes, const std::string &name)
{
    const auto damaged = [&](const QString &what) {
        //: %1 says what is wrong: "the file ends early"...
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles", "JPEG XL damaged (%1)"),
                            {what.toStdString()}));
    };
    JxlDecoderPtr decoder = JxlDecoderMake(nullptr);
    if (!decoder)
        notEnoughMemory(name, 0, 0);
    JxlDecoder *d = decoder.get();
    if (JxlDecoderSubscribeEvents(d, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS)
        damaged(QCoreApplication::translate("PictureFiles", "the decoder refused its settings"));
    // The input is left open: a file cut short then asks for more, which
    // is told as such, where a closed input has libjxl print its own
    // complaint on the terminal.
    JxlDecoderSetInput(d, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));

    JxlBasicInfo info{};
    JxlPixelFormat pixels{};
    QImage image;
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(d);
        if (status == JXL_DEC_ERROR)
            damaged(QCoreApplication::translate("PictureFiles", "the decoder stopped with an error"));
        if (status == JXL_DEC_NEED_MORE_INPUT)
            damaged(QCoreApplication::translate("PictureFiles", "the file ends early"));
        if (status == JXL_DEC_BASIC_INFO) {
            if (JxlDecoderGetBasicInfo(d, &info) != JXL_DEC_SUCCESS)
                damaged(QCoreApplication::translate("PictureFiles", "no picture size"));
            // The sides after the orientation, which may swap them.
            const bool turned = info.orientation >= 5;
            const int64_t w = turned ? info.ysize : info.xsize, h = turned ? info.xsize : info.ysize;
            checkAnnouncedSize(name, w, h);
            const bool alpha = info.alpha_bits > 0;
            const bool deep = info.bits_per_sample > 8;
            pixels = {alpha ? 4u : 3u, deep ? JXL_TYPE_UINT16 : JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
            const QImage::Format format = deep ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                               : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
            image = QImage(int(w), int(h), format);
            if (image.isNull())
                notEnoughMemory(name, w, h);
            if (!alpha && deep) {
                // Four channels in the image, three from the decoder: the
                // decoder writes its own rows and they are spread below.
                pixels.num_channels = 4;
            }
            pixels.align = size_t(image.bytesPerLine());
        } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            size_t needed = 0;
            if (JxlDecoderImageOutBufferSize(d, &pixels, &needed) != JXL_DEC_SUCCESS ||
                needed > size_t(image.sizeInBytes()))
                damaged(QCoreApplication::translate("PictureFiles", "its pixels do not fit its size"));
            if (JxlDecoderSetImageOutBuffer(d, &pixels, image.bits(), size_t(image.sizeInBytes())) !=
                JXL_DEC_SUCCESS)
                damaged(QCoreApplication::translate("PictureFiles", "its pixels cannot be taken"));
        } else if (status == JXL_DEC_FULL_IMAGE) {
            break;
        } else if (status == JXL_DEC_SUCCESS) {
            damaged(QCoreApplication::translate("PictureFiles", "no picture in it"));
        }
    }
    if (pixels.num_channels == 4 && !(info.alpha_bits > 0)) {
        // Opaque: the fourth channel of RGBX64 is made full.
        for (int y = 0; y < image.height(); ++y) {
            auto *p = reinterpret_cast<uint16_t *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                p[4 * x + 3] = 65535;
        }
    }
    Decoded out;
    out.channelBits = int(info.bits_per_sample);
    out.image = std::move(image);
    return out;
}

namespace {

// Whether the container's boxes all end within the file (a bare code
// stream has none). libjxl cannot tell a box cut short at the end of its
// input from one that is whole unless the input is closed, and closed
// input has it complain on the terminal about a file cut short.
bool boxesWhole(const QByteArray &bytes)
{
    if (!bytes.startsWith(QByteArray("\0\0\0\x0cJXL ", 8)))
        return true;
    const auto big = [&](qsizetype at, int n) {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | uint8_t(bytes[at + i]);
        return v;
    };
    const auto size = uint64_t(bytes.size());
    uint64_t at = 0;
    while (at < size) {
        if (size - at < 8)
            return false;
        uint64_t box = big(qsizetype(at), 4), header = 8;
        if (box == 0)
            return true; // to the end of the file
        if (box == 1) {
            if (size - at < 16)
                return false;
            box = big(qsizetype(at + 8), 8);
            header = 16;
        }
        if (box < header || box > size - at)
            return false;
        at += box;
    }
    return true;
}

} // namespace

MetadataBlobs jxlMetadata(const QByteArray &bytes)
{
    MetadataBlobs blobs;
    JxlDecoderPtr decoder = JxlDecoderMake(nullptr);
    if (!decoder)
        return blobs;
    JxlDecoder *d = decoder.get();
    if (JxlDecoderSubscribeEvents(d, JXL_DEC_COLOR_ENCODING | JXL_DEC_BOX) != JXL_DEC_SUCCESS)
        return blobs;
    // Without Brotli compressed boxes stay unread and are said to be so.
    const bool unpacks = JxlDecoderSetDecompressBoxes(d, JXL_TRUE) == JXL_DEC_SUCCESS;
    JxlDecoderSetInput(d, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    // Left open, as for the picture: the end of the input is then asked
    // for more, and a box read up to it is whole when every box is.
    const bool whole = boxesWhole(bytes);

    // A box's contents go into `box` while `into` is set; Brotli may unpack
    // far more than the file holds, so a box is taken up to a bound.
    constexpr qsizetype kMostBoxBytes = 64 << 20;
    QByteArray box;
    QByteArray *into = nullptr;
    bool *unreadable = nullptr;
    const auto finishBox = [&](bool complete) {
        if (!into)
            return;
        box.chop(qsizetype(JxlDecoderReleaseBoxBuffer(d)));
        if (complete)
            *into = std::move(box);
        else
            *unreadable = true;
        box.clear();
        into = nullptr;
    };
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(d);
        if (status == JXL_DEC_COLOR_ENCODING) {
            // Only a profile the file itself holds: a named colour encoding
            // would come back as a profile made up by libjxl.
            JxlColorEncoding named;
            size_t size = 0;
            const bool isNamed = JxlDecoderGetColorAsEncodedProfile(
                                     d, nullptr, JXL_COLOR_PROFILE_TARGET_ORIGINAL, &named) == JXL_DEC_SUCCESS;
            // libjxl's transfer numbers are H.273's, but for a plain power curve.
            // A grey picture's three channels take sRGB's primaries.
            const bool grey = named.color_space == JXL_COLOR_SPACE_GRAY;
            if (isNamed && (grey || named.color_space == JXL_COLOR_SPACE_RGB))
                blobs.namedColours = NamedColours{
                    {named.white_point_xy[0], named.white_point_xy[1]},
                    {grey ? 0.64 : named.primaries_red_xy[0], grey ? 0.33 : named.primaries_red_xy[1]},
                    {grey ? 0.30 : named.primaries_green_xy[0], grey ? 0.60 : named.primaries_green_xy[1]},
                    {grey ? 0.15 : named.primaries_blue_xy[0], grey ? 0.06 : named.primaries_blue_xy[1]},
                    named.transfer_function == JXL_TRANSFER_FUNCTION_GAMMA ? NamedColours::kTransferGamma
                                                                           : int(named.transfer_function),
                    named.gamma};
            if (!isNamed &&
                JxlDecoderGetICCProfileSize(d, nullptr, JXL_COLOR_PROFILE_TARGET_ORIGINAL, &size) ==
                    JXL_DEC_SUCCESS &&
                size > 0 && size <= size_t(bytes.size()) * 8 + 4096) {
                QByteArray icc(qsizetype(size), Qt::Uninitialized);
                if (JxlDecoderGetColorAsICCProfile(d, nullptr, JXL_COLOR_PROFILE_TARGET_ORIGINAL,
                                                   reinterpret_cast<uint8_t *>(icc.data()),
                                                   size) == JXL_DEC_SUCCESS)
                    blobs.iccProfile = std::move(icc);
            }
        } else if (status == JXL_DEC_BOX) {
            finishBox(true);
            JxlBoxType type;
            if (JxlDecoderGetBoxType(d, type, JXL_TRUE) != JXL_DEC_SUCCESS)
                continue;
            const bool exif = std::memcmp(type, "Exif", 4) == 0 && blobs.exif.isEmpty();
            const bool xmp = std::memcmp(type, "xml ", 4) == 0 && blobs.xmp.isEmpty();
            JxlBoxType raw;
            if (!unpacks && JxlDecoderGetBoxType(d, raw, JXL_FALSE) == JXL_DEC_SUCCESS &&
                std::memcmp(raw, "brob", 4) == 0) {
                blobs.exifUnreadable = blobs.exifUnreadable || exif;
                blobs.xmpUnreadable = blobs.xmpUnreadable || xmp;
                continue;
            }
            if (!exif && !xmp)
                continue;
            into = exif ? &blobs.exif : &blobs.xmp;
            unreadable = exif ? &blobs.exifUnreadable : &blobs.xmpUnreadable;
            box = QByteArray(65536, Qt::Uninitialized);
            JxlDecoderSetBoxBuffer(d, reinterpret_cast<uint8_t *>(box.data()), size_t(box.size()));
        } else if (status == JXL_DEC_BOX_NEED_MORE_OUTPUT && into) {
            const qsizetype used = box.size() - qsizetype(JxlDecoderReleaseBoxBuffer(d));
            if (box.size() >= kMostBoxBytes) {
                box.clear(); // the rest of it is skipped
                *unreadable = true;
                into = nullptr;
                continue;
            }
            box.resize(box.size() * 2);
            JxlDecoderSetBoxBuffer(d, reinterpret_cast<uint8_t *>(box.data()) + used,
                                   size_t(box.size() - used));
        } else {
            // The end, or a file that ends within a box: what was complete
            // is kept.
            finishBox(status == JXL_DEC_SUCCESS ||
                      (status == JXL_DEC_NEED_MORE_INPUT && whole));
            break;
        }
    }
    return blobs;
}

} // namespace platform::decoders

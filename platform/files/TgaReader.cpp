// TGA through stb_image, which reads every variant (true colour, grey and
// colour-mapped, raw and run-length encoded, 15/16, 24 and 32 bits, either
// vertical origin). What it leaves to its caller is done here: the
// right-to-left origin, whether the attribute bits are alpha (the image
// descriptor's count, and the version 2 extension area's attribute type,
// which may also say premultiplied), and a file that ends before its
// last pixel, which stb_image fills with zeros without a word.

#include "PictureDecoders.h"

#include "MessageText.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstring>
#include <limits>
#include <memory>

namespace platform::decoders {

namespace {

struct TgaHeader {
    int idLength, mapType, imageType, mapFirst, mapLength, mapDepth, width, height, depth,
        descriptor;
};

int u16(const uint8_t *p) { return p[0] | p[1] << 8; }

TgaHeader headerOf(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.constData());
    return {p[0], p[1], p[2], u16(p + 3), u16(p + 5), p[7], u16(p + 12), u16(p + 14), p[16], p[17]};
}

constexpr char kFooter[] = "TRUEVISION-XFILE.";

// The version 2 extension area's attribute type: 3 alpha, 4 premultiplied
// alpha, 0 to 2 no alpha; -1 when the file has no extension area.
int attributeType(const QByteArray &bytes)
{
    if (!hasTgaFooter(bytes))
        return -1;
    const auto *end = reinterpret_cast<const uint8_t *>(bytes.constData()) + bytes.size();
    const uint32_t at = uint32_t(end[-26]) | uint32_t(end[-25]) << 8 | uint32_t(end[-24]) << 16 |
                        uint32_t(end[-23]) << 24;
    constexpr uint32_t kTypeAt = 494, kAreaSize = 495;
    if (at == 0 || at > uint64_t(bytes.size()) - 26 || uint64_t(bytes.size()) - 26 - at < kAreaSize)
        return -1;
    return reinterpret_cast<const uint8_t *>(bytes.constData())[at + kTypeAt];
}

// Whether the pixel data, raw or run-length encoded, is all there.
bool pixelsComplete(const QByteArray &bytes, const TgaHeader &h)
{
    const uint64_t size = uint64_t(bytes.size());
    uint64_t at = 18 + uint64_t(h.idLength);
    if (h.mapType == 1)
        at += uint64_t(h.mapLength) * ((h.mapDepth + 7) / 8);
    const uint64_t pixelBytes = uint64_t(h.depth + 7) / 8;
    const uint64_t pixels = uint64_t(h.width) * uint64_t(h.height);
    if (h.imageType < 8)
        return at + pixels * pixelBytes <= size;
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.constData());
    for (uint64_t done = 0; done < pixels;) {
        if (at >= size)
            return false;
        const uint8_t packet = p[at++];
        const uint64_t count = (packet & 127) + 1;
        at += packet & 128 ? pixelBytes : count * pixelBytes;
        done += count;
    }
    return at <= size;
}

} // namespace

bool hasTgaFooter(const QByteArray &bytes)
{
    return bytes.size() >= 26 &&
           std::memcmp(bytes.constData() + bytes.size() - 18, kFooter, sizeof kFooter) == 0;
}

bool isTgaHeader(const QByteArray &head)
{
    if (head.size() < 18)
        return false;
    const TgaHeader h = headerOf(head);
    const int type = h.imageType & ~8;
    if (h.width == 0 || h.height == 0 || (h.descriptor & 0xc0) != 0 || h.mapType > 1)
        return false;
    const auto mapDepthOk = [&] {
        return h.mapDepth == 15 || h.mapDepth == 16 || h.mapDepth == 24 || h.mapDepth == 32;
    };
    switch (type) {
    case 1:
        return h.mapType == 1 && h.mapLength > 0 && mapDepthOk() && (h.depth == 8 || h.depth == 16);
    case 2:
        return h.depth == 15 || h.depth == 16 || h.depth == 24 || h.depth == 32;
    case 3:
        return h.depth == 8 || h.depth == 16;
    default:
        return false;
    }
}

Decoded decodeTga(const QByteArray &bytes, const std::string &name)
{
    if (!isTgaHeader(bytes))
        refuse(name, fillIn(QCoreApplication::translate(
                         "PictureFiles", "TGA header describes no picture that can be read")));
    const TgaHeader h = headerOf(bytes);
    checkAnnouncedSize(name, h.width, h.height);

    // stb_image leaves the rows of a raw file cut short as it found its
    // memory: such a file is filled up with zeros (black) first.
    const bool complete = pixelsComplete(bytes, h);
    QByteArray input = bytes;
    if (!complete && h.imageType < 8) {
        const uint64_t needed = 18 + uint64_t(h.idLength) +
                                (h.mapType == 1 ? uint64_t(h.mapLength) * ((h.mapDepth + 7) / 8) : 0) +
                                uint64_t(h.width) * uint64_t(h.height) * uint64_t((h.depth + 7) / 8);
        input.append(QByteArray(qsizetype(needed - uint64_t(bytes.size())), '\0'));
    }
    if (input.size() > std::numeric_limits<int>::max())
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles",
                                                        "TGA of more bytes than its reader takes")));
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void *)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc *>(input.constData()),
                              int(input.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) {
        const std::string why = stbi_failure_reason() ? stbi_failure_reason() : "";
        if (why == "outofmem")
            notEnoughMemory(name, h.width, h.height);
        //: %1 is stb_image's reason
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles", "TGA damaged (%1)"), {why}));
    }

    // Alpha where the attribute bits say so, as the reference readers
    // take them; an extension area may say premultiplied, or that the
    // bits are undefined (1, 2). Its type 0 is what most writers leave
    // there unset, and does not overrule the bits.
    const int attributes = attributeType(bytes);
    const bool hasAlphaSource = channels == 2 || channels == 4;
    const bool alpha = hasAlphaSource && attributes != 1 && attributes != 2 &&
                       ((h.descriptor & 15) > 0 || attributes == 3 || attributes == 4);
    const QImage::Format format = !alpha             ? QImage::Format_RGBX8888
                                  : attributes == 4 ? QImage::Format_RGBA8888_Premultiplied
                                                    : QImage::Format_RGBA8888;
    QImage image(width, height, format);
    if (image.isNull())
        notEnoughMemory(name, width, height);
    const bool rightToLeft = h.descriptor & 16;
    for (int y = 0; y < height; ++y) {
        const uint32_t *from = reinterpret_cast<const uint32_t *>(pixels.get()) + size_t(y) * width;
        auto *to = reinterpret_cast<uint32_t *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[rightToLeft ? width - 1 - x : x] = from[x];
        if (!alpha)
            for (int x = 0; x < width; ++x)
                reinterpret_cast<uint8_t *>(to + x)[3] = 255;
    }
    Decoded out;
    out.image = std::move(image);
    if (!complete)
        out.damage.push_back(fillIn(QCoreApplication::translate(
            "PictureFiles", "the file ends before its last pixel; the rest is shown black")));
    return out;
}

} // namespace platform::decoders

/*
 * Recognises a picture file from its first bytes and finds the width and height its header
 * announces, reading further only through `readAt`. sniffPicture tries the signatures in a fixed
 * order and hands the first match to that format's size reader; every reader records a size only
 * through setSize. A file that matches no signature counts as a picture only if one of Qt's
 * readers recognises it. byteBound then turns the Announced result into the most bytes such a file
 * may take.
 */
#include "PictureSniff.h"

#include "PictureDecoders.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cctype>

namespace platform::decoders {

namespace {

// Room beside the pixels for metadata (extended XMP with depth maps, large
// colour profiles), trailers such as a phone's motion clip, and padding.
constexpr int64_t kSlackBytes = int64_t(64) << 20;
// A format whose size could not be found cheaply is read up to this.
constexpr int64_t kUnknownSizeBytes = int64_t(256) << 20;
// Bytes a pixel can take: 16-bit RGBA raw is 8, float TIFF 16, plain-text
// netpbm up to 18; the rest is room for further pages and frames, which
// the file may hold although only the first is read.
constexpr int64_t kBytesPerPixel = 64;
// Formats of many frames or pages repeat the first one's size.
constexpr int64_t kFramesBytesPerPixel = 256;
// Headers looked through before giving up on finding a size.
constexpr int kMaxSegments = 4096;
// Most bytes of a HEIF meta box searched for sizes; a larger box is searched only in its first 16
// MiB.
constexpr int64_t kMaxMetaBox = int64_t(16) << 20;

// Bytes are widened as unsigned so shifts never sign-extend; each reader expects `at` and the
// bytes after it to lie within `b`.
uint32_t byteAt(const QByteArray &b, qsizetype at) { return uint8_t(b[at]); }
uint32_t be16(const QByteArray &b, qsizetype at) { return byteAt(b, at) << 8 | byteAt(b, at + 1); }
uint32_t le16(const QByteArray &b, qsizetype at) { return byteAt(b, at + 1) << 8 | byteAt(b, at); }
uint32_t be32(const QByteArray &b, qsizetype at) { return be16(b, at) << 16 | be16(b, at + 2); }
uint32_t le32(const QByteArray &b, qsizetype at) { return le16(b, at + 2) << 16 | le16(b, at); }
// Three little-endian bytes, as WebP's VP8X header stores its width and height less one.
uint32_t le24(const QByteArray &b, qsizetype at) { return byteAt(b, at + 2) << 16 | le16(b, at); }

// A zero or negative side is ignored, leaving the earlier size (0 x 0 by default), so byteBound
// falls back to kUnknownSizeBytes.
void setSize(Announced &a, int64_t width, int64_t height)
{
    if (width > 0 && height > 0) {
        a.width = width;
        a.height = height;
    }
}

// The frame header that follows the markers before a JPEG's first scan.
void jpegSize(Announced &a, int64_t fileSize, const ReadAt &readAt)
{
    // Starts after the start-of-image marker; nine bytes hold a marker, its length and a frame
    // header's precision, height and width.
    int64_t at = 2;
    for (int n = 0; n < kMaxSegments && at < fileSize; ++n) {
        const QByteArray m = readAt(at, 9);
        if (m.size() < 2 || uint8_t(m[0]) != 0xff)
            return;
        const uint32_t code = byteAt(m, 1);
        if (code == 0xff) { // fill byte
            ++at;
            continue;
        }
        // TEM and the restart markers RST0 to RST7 carry no length field, so only the two marker
        // bytes are skipped.
        if (code == 0x01 || (code >= 0xd0 && code <= 0xd7)) {
            at += 2;
            continue;
        }
        // Reaching a scan or the end of the image before any frame header means the size cannot be
        // found without the entropy-coded data.
        if (code == 0xda || code == 0xd9 || m.size() < 4)
            return;
        // Frame markers span C0 to CF, except C4 (Huffman tables), C8 and CC (arithmetic
        // conditioning), which share the range.
        const bool frame = code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 &&
                           code != 0xcc;
        if (frame) {
            if (m.size() >= 9)
                setSize(a, be16(m, 7), be16(m, 5));
            return;
        }
        // The length counts itself but not the marker: a segment at 2 with length 16 puts the next
        // marker at 20.
        at += 2 + be16(m, 2);
    }
}

// Width and length from a TIFF's first directory.
void tiffSize(Announced &a, const QByteArray &head, const ReadAt &readAt)
{
    // 'II' means little-endian and 'MM' big-endian; 42 must follow in that order.
    const bool little = head[0] == 'I';
    const auto u16 = [little](const QByteArray &b, qsizetype at) {
        return little ? le16(b, at) : be16(b, at);
    };
    const auto u32 = [little](const QByteArray &b, qsizetype at) {
        return little ? le32(b, at) : be32(b, at);
    };
    if (head.size() < 8 || u16(head, 2) != 42)
        return;
    const int64_t ifd = u32(head, 4);
    const QByteArray count = readAt(ifd, 2);
    if (count.size() < 2)
        return;
    // Caps the entry count so a damaged count cannot ask for a huge read; a short read near the
    // file's end simply ends the loop.
    const uint32_t entries = std::min<uint32_t>(u16(count, 0), 1000);
    const QByteArray table = readAt(ifd + 2, int64_t(entries) * 12);
    int64_t width = 0, height = 0;
    for (qsizetype at = 0; at + 12 <= table.size(); at += 12) {
        const uint32_t tag = u16(table, at), type = u16(table, at + 2);
        // A SHORT value (type 3) sits in the first two bytes of the value field, a LONG (type 4)
        // in all four; other types give 0, which setSize ignores.
        const int64_t value = type == 3 ? u16(table, at + 8) : type == 4 ? u32(table, at + 8) : 0;
        if (tag == 256)
            width = value;
        else if (tag == 257)
            height = value;
    }
    setSize(a, width, height);
}

// The largest image spatial extent ('ispe') in a HEIF's meta box, wherever
// the box stands among the top-level ones: the primary image or its grid.
void heifSize(Announced &a, int64_t fileSize, const ReadAt &readAt)
{
    int64_t at = 0;
    // Walks the top-level boxes; 16 bytes cover a header with a 64-bit size.
    for (int n = 0; n < kMaxSegments && at + 8 <= fileSize; ++n) {
        const QByteArray box = readAt(at, 16);
        if (box.size() < 8)
            return;
        int64_t size = be32(box, 0);
        // Size 1 means a 64-bit size follows the type; size 0 means the box runs to the file's
        // end.
        if (size == 1 && box.size() == 16)
            size = int64_t(uint64_t(be32(box, 8)) << 32 | be32(box, 12));
        else if (size == 0)
            size = fileSize - at;
        // A size smaller than the header would stop the walk from moving forward.
        if (size < 8)
            return;
        if (box.mid(4, 4) == "meta") {
            const QByteArray meta = readAt(at, std::min(size, kMaxMetaBox));
            int64_t best = 0;
            // Searches the raw bytes for 'ispe' rather than parsing the box tree: four bytes of
            // version and flags follow the type, then width at +8 and height at +12. The largest
            // area wins, so a grid's whole extent beats its tiles.
            for (qsizetype i = meta.indexOf("ispe"); i >= 0 && i + 16 <= meta.size();
                 i = meta.indexOf("ispe", i + 4)) {
                const int64_t w = be32(meta, i + 8), h = be32(meta, i + 12);
                if (w * h > best) {
                    best = w * h;
                    setSize(a, w, h);
                }
            }
            return;
        }
        at += size;
    }
}

// A JPEG XL code stream's size header, bit by bit from the lowest.
class Bits {
public:
    explicit Bits(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // Takes `n` bits, least significant first; `at_` counts bits. Running past the bytes marks the
    // header cut short and returns 0.
    uint32_t take(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++at_) {
            if ((at_ >> 3) >= bytes_.size()) {
                short_ = true;
                return 0;
            }
            v |= uint32_t(byteAt(bytes_, qsizetype(at_ >> 3)) >> (at_ & 7) & 1) << i;
        }
        return v;
    }
    int64_t sized()
    {
        // A two-bit selector picks a field of 9, 13, 18 or 30 bits, whose value plus one is the
        // side: selector 1 reads 13 bits.
        static const int widths[] = {9, 13, 18, 30};
        return int64_t(take(widths[take(2)])) + 1;
    }
    bool cutShort() const { return short_; }

private:
    QByteArray bytes_;
    int64_t at_ = 0;
    bool short_ = false;
};

void jxlCodestreamSize(Announced &a, const QByteArray &stream)
{
    // After the FF 0A signature the size header starts at byte 2; 16 bytes hold its largest form.
    if (!stream.startsWith("\xff\x0a"))
        return;
    Bits bits(stream.mid(2, 16));
    const bool small = bits.take(1);
    // A small picture gives sides as multiples of 8 in five bits: a value of 3 means 32 pixels.
    const int64_t height = small ? (int64_t(bits.take(5)) + 1) * 8 : bits.sized();
    const uint32_t ratio = bits.take(3);
    int64_t width = 0;
    // Ratio codes 1 to 7 derive the width from the height: with height 300 and code 3, the width
    // is 300 * 4 / 3 = 400.
    static const int num[] = {1, 1, 12, 4, 3, 16, 5, 2}, den[] = {1, 1, 10, 3, 2, 9, 4, 1};
    if (ratio == 0)
        width = small ? (int64_t(bits.take(5)) + 1) * 8 : bits.sized();
    else
        width = height * num[ratio] / den[ratio];
    // A header that ran past the bytes read gives no size.
    if (!bits.cutShort())
        setSize(a, width, height);
}

void jxlSize(Announced &a, const QByteArray &head, int64_t fileSize, const ReadAt &readAt)
{
    // A bare code stream carries its size header right after the signature; otherwise the file is
    // a sequence of boxes.
    if (head.startsWith("\xff\x0a")) {
        jxlCodestreamSize(a, head);
        return;
    }
    int64_t at = 0;
    for (int n = 0; n < 64 && at + 8 <= fileSize; ++n) {
        const QByteArray box = readAt(at, 16);
        if (box.size() < 8)
            return;
        int64_t size = be32(box, 0), header = 8;
        if (size == 1 && box.size() == 16) {
            size = int64_t(uint64_t(be32(box, 8)) << 32 | be32(box, 12));
            header = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        const QByteArray type = box.mid(4, 4);
        if (type == "jxlc" || type == "jxlp") {
            // A partial code-stream box puts a four-byte index before its code-stream bytes.
            const int64_t skip = header + (type == "jxlp" ? 4 : 0);
            jxlCodestreamSize(a, readAt(at + skip, 24));
            return;
        }
        if (size < header)
            return;
        at += size;
    }
}

// Width and height, the first two numbers after a netpbm's magic number,
// comments skipped.
void netpbmSize(Announced &a, const QByteArray &head)
{
    // Skips the 'P' and its digit, then whitespace and '#' comments up to the line's end; at most
    // ten digits per number keep it within int64_t, and a missing number leaves the size unset.
    int64_t numbers[2] = {0, 0};
    qsizetype at = 2;
    for (int64_t &number : numbers) {
        while (at < head.size() && (std::isspace(uint8_t(head[at])) || head[at] == '#')) {
            if (head[at] == '#')
                while (at < head.size() && head[at] != '\n')
                    ++at;
            else
                ++at;
        }
        qsizetype digits = 0;
        for (; at < head.size() && std::isdigit(uint8_t(head[at])) && digits < 10; ++at, ++digits)
            number = number * 10 + (head[at] - '0');
        if (digits == 0)
            return;
    }
    setSize(a, numbers[0], numbers[1]);
}

void webpSize(Announced &a, const QByteArray &head)
{
    // The RIFF size counts the bytes after the 'RIFF' tag and itself, hence +8; it is kept even
    // when the head is too short for a size.
    a.containerBytes = int64_t(le32(head, 4)) + 8;
    if (head.size() < 30)
        return;
    const QByteArray chunk = head.mid(12, 4);
    if (chunk == "VP8X") {
        setSize(a, int64_t(le24(head, 24)) + 1, int64_t(le24(head, 27)) + 1);
        // Bit 1 of the VP8X flags marks animation, which makes the container alone bound the file.
        a.frames = byteAt(head, 20) & 0x02; // animated
    }
    else if (chunk == "VP8 ")
        setSize(a, le16(head, 26) & 0x3fff, le16(head, 28) & 0x3fff);
    else if (chunk == "VP8L" && byteAt(head, 20) == 0x2f) {
        // After the 0x2f signature byte, 14 bits of width less one and 14 of height less one.
        const uint32_t bits = le32(head, 21);
        setSize(a, int64_t(bits & 0x3fff) + 1, int64_t(bits >> 14 & 0x3fff) + 1);
    }
}

void bitmapSize(Announced &a, const QByteArray &head)
{
    if (head.size() < 26)
        return;
    // A 12-byte header is the OS/2 form with 16-bit sides; otherwise both are signed 32-bit, and a
    // negative height (rows stored top-down) is taken as its absolute value.
    if (le32(head, 14) == 12) {
        setSize(a, le16(head, 18), le16(head, 20));
        return;
    }
    const int64_t height = int32_t(le32(head, 22));
    setSize(a, int32_t(le32(head, 18)), height < 0 ? -height : height);
}

// A format that one of Qt's readers recognises by the name or the first
// bytes, as the picture reader then asks them.
bool qtReads(const QByteArray &head, const QByteArray &suffix)
{
    // First asks the reader for the name's extension whether it takes the head, then Qt's
    // detection from content; TGA, BMP, DIB and WBMP answers count as not read here.
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    if (!suffix.isEmpty() && suffix != "tga" &&
        QImageReader::supportedImageFormats().contains(suffix) &&
        QImageReader(&buffer, suffix).canRead())
        return true;
    // The first reader may have moved the buffer, so detection starts again from byte 0.
    buffer.seek(0);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return !format.isEmpty() && format != "wbmp" && format != "tga" && format != "bmp" &&
           format != "dib";
}

// TGA has no signature: a plausible header must come with a TGA extension or the 26-byte footer at
// the file's end.
bool isTgaFile(const QByteArray &head, const QByteArray &suffix, int64_t fileSize,
               const ReadAt &readAt)
{
    if (!isTgaHeader(head))
        return false;
    if (suffix == "tga" || suffix == "icb" || suffix == "vda" || suffix == "vst")
        return true;
    return fileSize >= 26 && hasTgaFooter(readAt(fileSize - 26, 26));
}

} // namespace

Announced sniffPicture(const QByteArray &head, const QByteArray &suffix, int64_t fileSize,
                       const ReadAt &readAt)
{
    Announced a;
    a.picture = true;
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        // PNG may hold APNG frames; IHDR gives width at 16 and height at 20.
        a.frames = true; // APNG
        if (head.size() >= 24 && head.mid(12, 4) == "IHDR")
            setSize(a, be32(head, 16), be32(head, 20));
    } else if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        a.frames = true;
        if (head.size() >= 10)
            setSize(a, le16(head, 6), le16(head, 8));
    } else if (head.startsWith("BM")) {
        bitmapSize(a, head);
    } else if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
               std::isspace(uint8_t(head[2]))) {
        netpbmSize(a, head);
    } else if (isTgaFile(head, suffix, fileSize, readAt)) {
        setSize(a, le16(head, 12), le16(head, 14));
    } else if (heifKindOf(head) != HeifKind::None) {
        heifSize(a, fileSize, readAt);
    } else if (isJxl(head)) {
        jxlSize(a, head, fileSize, readAt);
    } else if (isJpeg(head)) {
        jpegSize(a, fileSize, readAt);
    } else if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        webpSize(a, head);
    } else if (head.startsWith("II*") || head.startsWith(QByteArray("MM\0*", 4))) {
        a.frames = true;
        tiffSize(a, head, readAt);
    } else {
        a.picture = qtReads(head, suffix);
    }
    return a;
}

// A 1000 x 1000 still bounds at 1,000,000 * 64 + 64 MiB = 131,108,864 bytes, or 323,108,864 with
// frames (256 per pixel); no known size gives 256 MiB. An animated WebP is bounded by its
// container plus slack, a still one by the smaller of that and its pixel bound.
int64_t byteBound(const Announced &a)
{
    int64_t bound = kUnknownSizeBytes;
    if (a.width > 0 && a.height > 0)
        bound = a.width * a.height * (a.frames ? kFramesBytesPerPixel : kBytesPerPixel) +
                kSlackBytes;
    // An animated WebP is as long as its container says; a still one no
    // longer than its picture takes either.
    if (a.containerBytes >= 0)
        bound = a.frames ? a.containerBytes + kSlackBytes
                         : std::min(bound, a.containerBytes + kSlackBytes);
    return bound;
}

} // namespace platform::decoders

// PBM, PGM and PPM, plain (ASCII) and raw, as the netpbm format pages give
// them. Values of any maximum are scaled to 8 bits by one rule, rounded to
// the nearest (the rule of 16-bit PNG); a plain PBM's bits need no white
// space between them.

#include "PictureDecoders.h"

#include "MessageText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform::decoders {

namespace {

class Scanner {
public:
    explicit Scanner(const QByteArray &bytes)
        : at_(reinterpret_cast<const uint8_t *>(bytes.constData())), end_(at_ + bytes.size())
    {
    }

    bool atEnd() const { return at_ >= end_; }
    size_t left() const { return size_t(end_ - at_); }
    const uint8_t *here() const { return at_; }
    // Skip is clamped to what is left, so neither the header's two letters nor a raw row can move
    // the cursor past the end.
    void skip(size_t n) { at_ += std::min(n, left()); }

    // White space and comments, which run from "#" to the end of the line.
    void skipSpace()
    {
        while (at_ < end_) {
            if (*at_ == '#') {
                // A comment stops before either line ending, and the next round of the loop then
                // skips that ending as white space.
                while (at_ < end_ && *at_ != '\n' && *at_ != '\r')
                    ++at_;
            } else if (std::isspace(*at_)) {
                ++at_;
            } else {
                return;
            }
        }
    }

    // A decimal number after white space; false when there is none. Values
    // beyond `cap` stay at cap + 1, which every caller refuses.
    bool number(uint64_t cap, uint64_t &value)
    {
        skipSpace();
        if (at_ >= end_ || !std::isdigit(*at_))
            return false;
        value = 0;
        while (at_ < end_ && std::isdigit(*at_)) {
            // Clamping each step at cap + 1 keeps value * 10 from overflowing: with cap 65535,
            // "70000" goes 7, 70, 700, 7000, then 65536.
            value = std::min<uint64_t>(value * 10 + uint64_t(*at_ - '0'), cap + 1);
            ++at_;
        }
        return true;
    }

    // One bit of a plain PBM: a "0" or "1", white space or none before it.
    bool bit(int &value)
    {
        skipSpace();
        if (at_ >= end_ || (*at_ != '0' && *at_ != '1'))
            return false;
        // One character at a time, so "0110" gives four bits with no space between them.
        value = *at_++ - '0';
        return true;
    }

private:
    const uint8_t *at_, *end_;
};

} // namespace

Decoded decodeNetpbm(const QByteArray &bytes, const std::string &name)
{
    Scanner in(bytes);
    // Refuse is noreturn, so the code below sees only the six kinds P1 to P6: P1 to P3 are plain,
    // P1 and P4 are bitmaps, and P3 and P6 carry three channels.
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '6')
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles", "not a netpbm picture")));
    const int kind = bytes[1] - '0';
    in.skip(2);
    const bool plain = kind <= 3;
    const bool bitmap = kind == 1 || kind == 4;
    const int channels = kind == 3 || kind == 6 ? 3 : 1;

    uint64_t width = 0, height = 0, maxval = 1;
    // The cap keeps an absurd side at 2^32 + 1 rather than overflowing, so the int64_t passed to
    // checkAnnouncedSize stays exact.
    constexpr uint64_t kSideCap = uint64_t(1) << 32;
    if (!in.number(kSideCap, width) || !in.number(kSideCap, height))
        refuse(name, fillIn(QCoreApplication::translate(
                         "PictureFiles", "netpbm header damaged: no width and height")));
    if (width == 0 || height == 0)
        refuse(name, fillIn(QCoreApplication::translate(
                         "PictureFiles", "netpbm header announces a picture of no pixels")));
    checkAnnouncedSize(name, int64_t(width), int64_t(height));
    // A bitmap has no maximum in its header and keeps maxval 1, which makes 1 black-or-white bit
    // and a channelBits of 1 below.
    if (!bitmap && (!in.number(65535, maxval) || maxval == 0 || maxval > 65535))
        refuse(name, fillIn(QCoreApplication::translate(
                         "PictureFiles",
                         "netpbm header damaged: its maximum value is not between 1 and 65535")));
    // A raw raster starts after exactly one white space character.
    if (!plain) {
        if (in.atEnd() || !std::isspace(*in.here()))
            refuse(name, fillIn(QCoreApplication::translate(
                             "PictureFiles", "netpbm header damaged: no white space before the pixels")));
        // Exactly one byte and not skipSpace, because the raster's first byte may itself look like
        // white space or "#".
        in.skip(1);
    }

    const int w = int(width), h = int(height);
    QImage image(w, h, channels == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    if (image.isNull())
        notEnoughMemory(name, w, h);
    // Rows that the file never reaches stay white, as the damage message below tells.
    image.fill(Qt::white);

    Decoded out;
    bool overMax = false, fine = false;
    // The value is rounded to the nearest 8-bit level: with maxval 65535 and v 32768, (8355840 +
    // 32767) / 65535 gives 128; with maxval 1, v 1 gives 255.
    const auto scale = [&](uint64_t v) -> uint8_t {
        if (v > maxval) {
            overMax = true;
            v = maxval;
        }
        // This is set only for maxval above 255 when some value falls between two 8-bit levels,
        // for example v 1 of maxval 1023.
        fine = fine || (maxval > 255 && (v * 255) % maxval != 0);
        return uint8_t((v * 255 + maxval / 2) / maxval);
    };
    // Raw values take two bytes once maxval passes 255, read big-endian below.
    const int bytesPerValue = maxval > 255 ? 2 : 1;
    int rowsRead = 0;
    for (int y = 0; y < h; ++y) {
        uint8_t *row = image.scanLine(y);
        bool whole = true;
        if (bitmap && plain) {
            for (int x = 0; x < w && whole; ++x) {
                int b = 0;
                whole = in.bit(b);
                if (whole)
                    row[x] = b ? 0 : 255;
            }
        } else if (bitmap) {
            // Raw PBM rows are padded to whole bytes, most significant bit first: a width of 10
            // takes 2 bytes, and a set bit is black.
            const size_t rowBytes = (size_t(w) + 7) / 8;
            whole = in.left() >= rowBytes;
            if (whole) {
                for (int x = 0; x < w; ++x)
                    row[x] = (in.here()[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
                in.skip(rowBytes);
            }
        } else if (plain) {
            // The cap of 65535 lets number return up to 65536; scale clamps anything above maxval
            // and notes it.
            for (int i = 0; i < w * channels && whole; ++i) {
                uint64_t v = 0;
                whole = in.number(65535, v);
                if (whole)
                    row[i] = scale(v);
            }
        } else {
            // For example, a P6 of width 3 with 16-bit values needs 3 * 3 * 2 = 18 bytes a row.
            const size_t rowBytes = size_t(w) * size_t(channels) * size_t(bytesPerValue);
            whole = in.left() >= rowBytes;
            if (whole) {
                const uint8_t *p = in.here();
                for (size_t i = 0; i < size_t(w) * size_t(channels); ++i)
                    row[i] = scale(bytesPerValue == 2 ? uint64_t(p[2 * i]) << 8 | p[2 * i + 1]
                                                      : p[i]);
                in.skip(rowBytes);
            }
        }
        // A short row is not counted; the values already put into it stay, and the rest of it
        // remains white.
        if (!whole)
            break;
        ++rowsRead;
    }
    if (rowsRead == 0)
        refuse(name, fillIn(QCoreApplication::translate(
                         "PictureFiles", "netpbm file ends before its first row of pixels")));
    if (rowsRead < h)
        out.damage.push_back(fillIn(QCoreApplication::translate(
                                        "PictureFiles",
                                        "the file ends after %1 of its %2 rows; the rest is shown white"),
                                    {std::to_string(rowsRead), std::to_string(h)}));
    if (overMax)
        out.damage.push_back(fillIn(
            QCoreApplication::translate("PictureFiles", "values above the maximum its header gives")));
    out.deepChannels = fine;
    // channelBits counts the bits of maxval: 255 gives 8, 1023 gives 10, 65535 gives 16.
    for (uint64_t top = maxval; top > 0; top >>= 1)
        ++out.channelBits;
    out.image = std::move(image);
    return out;
}

} // namespace platform::decoders

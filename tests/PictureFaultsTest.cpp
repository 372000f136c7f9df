// The corners of the older formats that real files use and decoders get
// wrong, each with a small fixture written here byte by byte: 16-bit PNG
// with a transparent colour, every TGA variant, TIFF with premultiplied
// alpha, netpbm's values and plain bits, GIFs made of several image blocks,
// and damaged files that still give a picture and say so. Then every
// refusal's message names the file.

#include "Win.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

const Bgr kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{0, 0, 255}, kGreen{0, 255, 0},
    kBlue{255, 0, 0};

class PictureFaults : public ::testing::Test {
protected:
    std::string Path(const std::string &name) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    void Write(const std::string &name, const QByteArray &bytes) const
    {
        WriteFile(Path(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }

    // Loads `bytes` saved as `name`; fails the test when it is refused.
    // Every picture read is also saved in each format written and read
    // back: no reader may give a picture that makes an unreadable file.
    std::unique_ptr<TWin> Load(const std::string &name, const QByteArray &bytes) const
    {
        Write(name, bytes);
        std::unique_ptr<TWin> win;
        try {
            TWin::LoadBitmapFile(win, Path(name));
        } catch (const std::exception &e) {
            ADD_FAILURE() << name << " refused: " << e.what();
            return win;
        }
        for (const char *ext : {"png", "jpg", "tif", "webp", "bmp"}) {
            const std::string saved = Path(std::string("saved-again.") + ext);
            try {
                win->SavePictureFile(saved);
                std::unique_ptr<TWin> back;
                TWin::LoadBitmapFile(back, saved);
                EXPECT_EQ(back->width(), win->width()) << name << " saved as " << ext;
                EXPECT_EQ(back->height(), win->height()) << name << " saved as " << ext;
                EXPECT_TRUE(back->Extras.warnings.empty()) << name << " saved as " << ext;
            } catch (const std::exception &e) {
                ADD_FAILURE() << name << " saved as " << ext << ": " << e.what();
            }
        }
        return win;
    }

    std::string Refusal(const std::string &name) const
    {
        std::unique_ptr<TWin> win;
        try {
            TWin::LoadBitmapFile(win, Path(name));
        } catch (const std::exception &e) {
            EXPECT_TRUE(win->empty());
            return e.what();
        }
        return {};
    }

    static void ExpectRows(TWin &win, const std::vector<std::vector<Bgr>> &rows)
    {
        ASSERT_EQ(win.height(), int(rows.size()));
        ASSERT_EQ(win.width(), int(rows[0].size()));
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                EXPECT_EQ(GetPixel(win, int(x), int(y)), rows[y][x]) << "x " << x << ", y " << y;
    }

    QTemporaryDir dir_;
};

QByteArray Le16(unsigned v) { return QByteArray(1, char(v & 255)) + char(v >> 8); }
QByteArray Le32(uint32_t v) { return Le16(v & 0xffff) + Le16(v >> 16); }
QByteArray Be16(unsigned v) { return QByteArray(1, char(v >> 8)) + char(v & 255); }
QByteArray Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xffff); }

// ---- 1. PNG: a 16-bit transparent colour ------------------------------------

uint32_t Crc32(const QByteArray &bytes)
{
    uint32_t crc = 0xffffffffu;
    for (char ch : bytes) {
        crc ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

QByteArray Chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    return Be32(uint32_t(data.size())) + body + Be32(Crc32(body));
}

// A PNG of one row per entry of `rows` (raw bytes after the filter byte).
QByteArray Png(int width, int depth, int colourType, const std::vector<QByteArray> &rows,
               const QByteArray &trns, const QByteArray &plte = {})
{
    QByteArray raw;
    for (const QByteArray &row : rows)
        raw += QByteArray(1, '\0') + row;
    const QByteArray zlib = qCompress(raw).mid(4); // qCompress prefixes the length
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                     Chunk("IHDR", Be32(uint32_t(width)) + Be32(uint32_t(rows.size())) +
                                       char(depth) + char(colourType) + QByteArray(3, '\0'));
    if (!plte.isEmpty())
        png += Chunk("PLTE", plte);
    if (!trns.isEmpty())
        png += Chunk("tRNS", trns);
    return png + Chunk("IDAT", zlib) + Chunk("IEND", {});
}

TEST_F(PictureFaults, APngTransparentColourIsExactlyThatColourAtEveryDepth)
{
    struct Case {
        const char *name;
        QByteArray png;
        std::vector<Bgr> row;
    };
    // The transparent colour, one that differs from it only in its low
    // byte (opaque, and rounded: 0x1234 / 257 = 18.1), and red.
    const QByteArray rgb16 = Be16(0x1234) + Be16(0x5678) + Be16(0x9abc);
    const QByteArray near16 = Be16(0x1234) + Be16(0x5678) + Be16(0x9abd);
    const QByteArray red16 = Be16(0xffff) + Be16(0) + Be16(0);
    const std::vector<Case> cases = {
        {"rgb16.png", Png(3, 16, 2, {rgb16 + near16 + red16}, rgb16),
         {kWhite, {154, 86, 18}, kRed}},
        {"grey16.png", Png(3, 16, 0, {Be16(0x8001) + Be16(0x8000) + Be16(0)}, Be16(0x8001)),
         {kWhite, {128, 128, 128}, kBlack}},
        {"rgb8.png", Png(2, 8, 2, {QByteArray("\x01\x02\x03\x01\x02\x04", 6)}, Be16(1) + Be16(2) + Be16(3)),
         {kWhite, {4, 2, 1}}},
        {"palette.png",
         Png(2, 8, 3, {QByteArray("\x00\x01", 2)}, QByteArray("\x00", 1),
             QByteArray("\x00\x00\xff\xff\x00\x00", 6)),
         {kWhite, kRed}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto win = Load(c.name, c.png);
        ASSERT_TRUE(win);
        ExpectRows(*win, {c.row});
        EXPECT_TRUE(win->Extras.translucent);
        EXPECT_TRUE(win->Extras.damage.empty());
    }
}

// ---- 2. TGA: every variant ----------------------------------------------------

// The picture every TGA case holds, top row first: a red row over blue,
// green and white.
const std::vector<std::vector<Bgr>> kTgaPicture = {{kRed, kRed, kRed}, {kBlue, kGreen, kWhite}};

struct TgaPixels {
    // The bytes of each of the four colours (red, blue, green, white).
    std::function<QByteArray(int colour)> encode;
    int depth;
};

// A 3 x 2 TGA of kTgaPicture. `descriptor` holds the attribute bits and
// the origin; rows go in the order it says, and right to left when it says
// so. RLE: the red row as one run packet, the other row as raw pixels.
QByteArray Tga(int type, const TgaPixels &pixels, int descriptor, const QByteArray &id = {},
               const QByteArray &map = {}, int mapDepth = 0, const QByteArray &extension = {})
{
    const int topRow[3] = {0, 0, 0}, bottomRow[3] = {1, 2, 3};
    const bool topFirst = descriptor & 0x20, rightToLeft = descriptor & 0x10;
    QByteArray data;
    const auto row = [&](const int (&colours)[3], bool same) {
        int order[3] = {colours[0], colours[1], colours[2]};
        if (rightToLeft)
            std::swap(order[0], order[2]);
        if (type >= 9 && same)
            return QByteArray(1, char(0x82)) + pixels.encode(order[0]);
        QByteArray bytes = type >= 9 ? QByteArray(1, char(0x02)) : QByteArray();
        for (int c : order)
            bytes += pixels.encode(c);
        return bytes;
    };
    data = topFirst ? row(topRow, true) + row(bottomRow, false)
                    : row(bottomRow, false) + row(topRow, true);
    const int mapLength = mapDepth ? int(map.size()) / ((mapDepth + 7) / 8) : 0;
    QByteArray header = QByteArray(1, char(id.size())) + char(mapDepth ? 1 : 0) + char(type) +
                        Le16(0) + Le16(unsigned(mapLength)) + char(mapDepth) + Le16(0) + Le16(0) +
                        Le16(3) + Le16(2) + char(pixels.depth) + char(descriptor);
    QByteArray file = header + id + map + data;
    if (!extension.isEmpty()) {
        const uint32_t at = uint32_t(file.size());
        file += extension + Le32(at) + Le32(0) + QByteArray("TRUEVISION-XFILE.\0", 18);
    }
    return file;
}

TEST_F(PictureFaults, EveryTgaVariantReadsAsThePicture)
{
    // Red, blue, green, white in each pixel layout.
    const int rgb[4][3] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 255}};
    const TgaPixels bgr24{[&](int c) { return QByteArray(1, char(rgb[c][2])) + char(rgb[c][1]) + char(rgb[c][0]); }, 24};
    const TgaPixels bgra32{[&](int c) { return bgr24.encode(c) + char(255); }, 32};
    const TgaPixels rgb16{[&](int c) {
                              return Le16(unsigned(rgb[c][0] / 255 * 31) << 10 |
                                          unsigned(rgb[c][1] / 255 * 31) << 5 | unsigned(rgb[c][2] / 255 * 31));
                          },
                          16};
    const TgaPixels index8{[](int c) { return QByteArray(1, char(c)); }, 8};
    QByteArray map24;
    for (int c = 0; c < 4; ++c)
        map24 += bgr24.encode(c);

    struct Case {
        const char *name;
        QByteArray tga;
    };
    const std::vector<Case> cases = {
        {"raw24, bottom-left", Tga(2, bgr24, 0x00)},
        {"raw24, top-left", Tga(2, bgr24, 0x20)},
        {"raw24, bottom-right", Tga(2, bgr24, 0x10)},
        {"raw24, top-right", Tga(2, bgr24, 0x30)},
        {"rle24", Tga(10, bgr24, 0x00)},
        {"rle24, top-left", Tga(10, bgr24, 0x20)},
        {"raw32 with alpha bits", Tga(2, bgra32, 0x28)},
        {"rle32", Tga(10, bgra32, 0x08)},
        {"raw16", Tga(2, rgb16, 0x20)},
        {"rle15", Tga(10, TgaPixels{rgb16.encode, 15}, 0x00)},
        {"colour-mapped", Tga(1, index8, 0x20, {}, map24, 24)},
        {"colour-mapped rle", Tga(9, index8, 0x00, {}, map24, 24)},
        {"with an image id", Tga(2, bgr24, 0x20, QByteArray("hello"))},
        {"rle with an image id", Tga(10, bgr24, 0x00, QByteArray("identification"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto win = Load("picture.tga", c.tga);
        ASSERT_TRUE(win);
        ExpectRows(*win, kTgaPicture);
        EXPECT_FALSE(win->Extras.any()) << win->Extras.describe() << win->Extras.describeDamage();
    }

    // Grey: levels 255 and 29, 150, 76 (what red, blue, green and white
    // would be, picked to tell the rows apart).
    const int grey[4] = {200, 29, 150, 76};
    const TgaPixels grey8{[&](int c) { return QByteArray(1, char(grey[c])); }, 8};
    const std::vector<std::vector<Bgr>> greyPicture = {{{200, 200, 200}, {200, 200, 200}, {200, 200, 200}},
                                                       {{29, 29, 29}, {150, 150, 150}, {76, 76, 76}}};
    for (const Case &c : {Case{"grey", Tga(3, grey8, 0x20)}, Case{"grey rle", Tga(11, grey8, 0x00)}}) {
        SCOPED_TRACE(c.name);
        const auto win = Load("grey.tga", c.tga);
        ASSERT_TRUE(win);
        ExpectRows(*win, greyPicture);
    }
}

TEST_F(PictureFaults, TgaAlphaIsWhatTheAttributeBitsSay)
{
    // One pixel: half-transparent red, stored premultiplied or not.
    const auto one = [](int descriptor, QByteArray pixel, const QByteArray &extension = {},
                        bool runLength = false) {
        QByteArray header = QByteArray(2, '\0') + char(runLength ? 10 : 2) + QByteArray(5, '\0') +
                            Le16(0) + Le16(0) + Le16(1) + Le16(1) + char(32) + char(descriptor);
        QByteArray file = header + (runLength ? QByteArray(1, '\x80') : QByteArray()) + pixel;
        if (!extension.isEmpty()) {
            const uint32_t at = uint32_t(file.size());
            file += extension + Le32(at) + Le32(0) + QByteArray("TRUEVISION-XFILE.\0", 18);
        }
        return file;
    };
    const auto extensionOfType = [](int type) {
        QByteArray area(495, '\0');
        area[0] = char(495 & 255);
        area[1] = char(495 >> 8);
        area[494] = char(type);
        return area;
    };
    const QByteArray straight("\0\0\xff\x80", 4), premultiplied("\0\0\x80\x80", 4);
    struct Case {
        const char *name;
        QByteArray tga;
        Bgr pixel;
    };
    for (const Case &c : {
             Case{"eight attribute bits: alpha", one(0x28, straight), {127, 127, 255}},
             Case{"no attribute bits: opaque", one(0x20, straight), {0, 0, 255}},
             Case{"extension: alpha", one(0x28, straight, extensionOfType(3)), {127, 127, 255}},
             Case{"extension: premultiplied", one(0x28, premultiplied, extensionOfType(4)), {127, 127, 255}},
             Case{"extension: undefined attribute data", one(0x28, straight, extensionOfType(2)), {0, 0, 255}},
             Case{"extension of type 0 under eight attribute bits: alpha",
                  one(0x28, straight, extensionOfType(0)), {127, 127, 255}},
             Case{"extension of type 0, no attribute bits: opaque",
                  one(0x20, straight, extensionOfType(0)), {0, 0, 255}},
             Case{"run-length, eight attribute bits: alpha",
                  one(0x28, straight, extensionOfType(0), true), {127, 127, 255}},
         }) {
        SCOPED_TRACE(c.name);
        const auto win = Load("alpha.tga", c.tga);
        ASSERT_TRUE(win);
        ExpectRows(*win, {{c.pixel}});
    }
}

// ---- 3. TIFF: associated alpha -----------------------------------------------

// An uncompressed little-endian TIFF of one row, `depth` bits a sample,
// RGBA (or grey and alpha, for pixels of two samples), whose ExtraSamples
// is `extra` (1 associated, 2 unassociated).
QByteArray Tiff(const std::vector<std::vector<unsigned>> &pixels, int depth, int extra)
{
    const unsigned samples = unsigned(pixels[0].size());
    QByteArray data;
    for (const auto &p : pixels)
        for (unsigned v : p)
            data += depth == 16 ? Le16(v) : QByteArray(1, char(v));
    const uint32_t width = uint32_t(pixels.size());
    struct Entry {
        unsigned tag, type;
        uint32_t count, value;
    };
    const uint32_t dataAt = 8, bitsAt = dataAt + uint32_t(data.size());
    const uint32_t ifdAt = bitsAt + 8;
    // Two 16-bit values fit in the entry itself.
    const uint32_t bits = samples == 2 ? uint32_t(depth) | uint32_t(depth) << 16 : bitsAt;
    const std::vector<Entry> entries = {
        {256, 4, 1, width},       {257, 4, 1, 1},           {258, 3, samples, bits},
        {259, 3, 1, 1},           {262, 3, 1, samples == 2 ? 1u : 2u}, {273, 4, 1, dataAt},
        {277, 3, 1, samples},     {278, 4, 1, 1},           {279, 4, 1, uint32_t(data.size())},
        {284, 3, 1, 1},           {338, 3, 1, uint32_t(extra)}};
    QByteArray tiff = QByteArray("II*\0", 4) + Le32(ifdAt) + data;
    for (int i = 0; i < 4; ++i)
        tiff += Le16(unsigned(depth));
    tiff += Le16(unsigned(entries.size()));
    for (const Entry &e : entries)
        tiff += Le16(e.tag) + Le16(e.type) + Le32(e.count) +
                (e.type == 3 && e.count == 1 ? Le16(e.value) + Le16(0) : Le32(e.value));
    return tiff + Le32(0);
}

TEST_F(PictureFaults, TiffAlphaIsTakenAsItsExtraSamplesSay)
{
    // Clear, and red at half alpha: premultiplied (128, 0, 0, 128) is full
    // red; straight it is dark red. Over white: (255, 127, 127) and
    // (191, 127, 127).
    struct Case {
        const char *name;
        QByteArray tiff;
        Bgr half;
    };
    for (const Case &c : {
             Case{"associated, 8 bits", Tiff({{0, 0, 0, 0}, {128, 0, 0, 128}}, 8, 1), {127, 127, 255}},
             Case{"unassociated, 8 bits", Tiff({{0, 0, 0, 0}, {128, 0, 0, 128}}, 8, 2), {127, 127, 191}},
             Case{"associated, 16 bits",
                  Tiff({{0, 0, 0, 0}, {32896, 0, 0, 32896}}, 16, 1), {127, 127, 255}},
             Case{"unassociated, 16 bits",
                  Tiff({{0, 0, 0, 0}, {32896, 0, 0, 32896}}, 16, 2), {127, 127, 191}},
             // Grey 128 at half alpha: premultiplied it is white, straight
             // it is 191 over white.
             Case{"grey, associated", Tiff({{0, 0}, {128, 128}}, 8, 1), {255, 255, 255}},
             Case{"grey, unassociated", Tiff({{0, 0}, {128, 128}}, 8, 2), {191, 191, 191}},
             Case{"grey, unassociated, 16 bits", Tiff({{0, 0}, {32896, 32896}}, 16, 2), {191, 191, 191}},
         }) {
        SCOPED_TRACE(c.name);
        const auto win = Load("alpha.tif", c.tiff);
        ASSERT_TRUE(win);
        ExpectRows(*win, {{kWhite, c.half}});
        EXPECT_TRUE(win->Extras.translucent);
    }
}

// ---- 4 and 5. netpbm: one rounding rule, plain bits without spaces --------

TEST_F(PictureFaults, NetpbmValuesRoundToTheNearestEightBitValueAsPngDoes)
{
    // v * 255 / maxval to the nearest: 33024 / 257 = 128.498 gives 128 and
    // 33025 / 257 = 128.502 gives 129 (truncating gave 128).
    QByteArray raw16 = "P5\n5 1\n65535\n";
    for (unsigned v : {0u, 129u, 33024u, 33025u, 65407u})
        raw16 += Be16(v);
    struct Case {
        const char *name;
        QByteArray bytes;
        std::vector<int> levels;
        bool deep;
    };
    for (const Case &c : {
             Case{"grey16.pgm", raw16, {0, 1, 128, 129, 255}, true},
             Case{"plain16.pgm", "P2 5 1 65535 0 129 33024 33025 65407\n", {0, 1, 128, 129, 255}, true},
             Case{"colour16.ppm", QByteArray("P6 1 1 65535\n") + Be16(33025) + Be16(257 * 9) + Be16(65535),
                  {129, 9, 255}, true},
             Case{"ten-bit.pgm", "P2 3 1 1023 511 512 1023", {127, 128, 255}, true},
             Case{"four-bit.pgm", "P2 3 1 15 7 8 15", {119, 136, 255}, false},
             Case{"eight.pgm", QByteArray("P5 2 1 255\n\x05\xfa", 13), {5, 250}, false},
             Case{"wide-but-exact.pgm", QByteArray("P5 1 1 65535\n") + Be16(257 * 77), {77}, false},
         }) {
        SCOPED_TRACE(c.name);
        const auto win = Load(c.name, c.bytes);
        ASSERT_TRUE(win);
        if (c.levels.size() == 3 && std::string(c.name).find("ppm") != std::string::npos) {
            EXPECT_EQ(GetPixel(*win, 0, 0), (Bgr{c.levels[2], c.levels[1], c.levels[0]}));
        } else {
            ASSERT_EQ(win->width(), int(c.levels.size()));
            for (size_t x = 0; x < c.levels.size(); ++x)
                EXPECT_EQ(GetPixel(*win, int(x), 0), (Bgr{c.levels[x], c.levels[x], c.levels[x]}))
                    << "x " << x;
        }
        EXPECT_EQ(win->Extras.deepChannels, c.deep);
    }
}

TEST_F(PictureFaults, PlainPbmBitsNeedNoWhiteSpaceBetweenThem)
{
    const std::vector<std::vector<Bgr>> picture = {{kWhite, kBlack, kWhite},
                                                   {kBlack, kWhite, kBlack}};
    for (const char *text : {"P1\n3 2\n0 1 0\n1 0 1\n", "P1\n3 2\n010\n101\n", "P1 3 2 010101",
                             "P1\n# a comment\n3 2\n01\n0\n1 01"}) {
        SCOPED_TRACE(text);
        const auto win = Load("bits.pbm", QByteArray(text));
        ASSERT_TRUE(win);
        ExpectRows(*win, picture);
    }
}

// ---- 6. GIF: the blocks of the first frame ------------------------------------

// LZW data of `indices` with the smallest code size 2: every index a
// literal code of 3 bits, the table cleared before it can grow a bit.
// `extra` codes go after the pixels, before the end code.
QByteArray Lzw(const std::vector<int> &indices, const std::vector<int> &extra = {})
{
    QByteArray packed;
    uint32_t bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= uint32_t(code) << count;
        count += 3;
        while (count >= 8) {
            packed += char(bits & 255);
            bits >>= 8;
            count -= 8;
        }
    };
    for (int index : indices) {
        put(4); // clear
        put(index);
    }
    for (int code : extra)
        put(code);
    put(5); // end
    if (count > 0)
        packed += char(bits & 255);
    QByteArray blocks(1, '\x02');
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray part = packed.mid(at, 255);
        blocks += char(part.size()) + part;
    }
    return blocks + '\0';
}

// A graphic control extension: disposal, delay (hundredths) and the
// transparent index (-1: none).
QByteArray Control(int disposal, int delay, int transparent = -1)
{
    const char packed = char(disposal << 2 | (transparent >= 0 ? 1 : 0));
    return QByteArray("\x21\xf9\x04", 3) + packed + Le16(unsigned(delay)) +
           char(transparent >= 0 ? transparent : 0) + '\0';
}

// An image block at (left, top) with a local table of four colours (or
// two, when `palette` holds two).
QByteArray Block(int left, int top, int width, int height, const QByteArray &palette,
                 const std::vector<int> &indices, const std::vector<int> &extra = {})
{
    const char packed = palette.size() == 6 ? char(0x80) : char(0x81);
    return QByteArray(1, '\x2c') + Le16(unsigned(left)) + Le16(unsigned(top)) +
           Le16(unsigned(width)) + Le16(unsigned(height)) + packed + palette +
           Lzw(indices, extra);
}

// A GIF89a with a logical screen of `width` x `height` and no global table.
QByteArray Gif(int width, int height, const QByteArray &blocks)
{
    return QByteArray("GIF89a") + Le16(unsigned(width)) + Le16(unsigned(height)) +
           QByteArray("\0\0\0", 3) + blocks + ';';
}

const QByteArray kWarm("\xff\x00\x00" "\x00\xff\x00" "\x00\x00\xff" "\xff\xff\xff", 12); // red green blue white
const QByteArray kCool("\x00\x00\x00" "\x80\x80\x80" "\x00\xff\xff" "\xff\x00\xff", 12); // black grey cyan magenta

// A GIF89a with a logical screen of `width` x `height`, a global table
// (`palette`, two or four colours) and `background` as its background.
QByteArray GifOnScreen(int width, int height, const QByteArray &palette, int background,
                       const QByteArray &blocks)
{
    const char packed = palette.size() == 6 ? char(0x80) : char(0x81);
    return QByteArray("GIF89a") + Le16(unsigned(width)) + Le16(unsigned(height)) + packed +
           char(background) + '\0' + palette + blocks + ';';
}

// LZW data of 8-bit `indices` as an encoder that fills the code table to
// its 4096 codes and then goes on with 12-bit codes, never clearing it.
QByteArray LzwFillingTheTable(const std::vector<int> &indices)
{
    std::map<std::pair<int, int>, int> table; // (prefix code, index) -> code
    int next = 258, size = 9;
    QByteArray packed;
    uint32_t bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= uint32_t(code) << count;
        for (count += size; count >= 8; count -= 8, bits >>= 8)
            packed += char(bits & 255);
    };
    put(256);
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const auto found = table.find({prefix, indices[i]});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        put(prefix);
        if (next < 4096) {
            table[{prefix, indices[i]}] = next++;
            if (next > (1 << size) && size < 12)
                ++size;
        }
        prefix = indices[i];
    }
    put(prefix);
    put(257);
    if (count > 0)
        packed += char(bits & 255);
    QByteArray blocks(1, '\x08');
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray part = packed.mid(at, 255);
        blocks += char(part.size()) + part;
    }
    return blocks + '\0';
}

// The first frame is the first image block on the clear screen, whatever
// its delay, as browsers show it; each further block is a frame.
TEST_F(PictureFaults, AGifIsItsFirstImageBlock)
{
    struct Case {
        const char *name;
        QByteArray gif;
        std::vector<std::vector<Bgr>> rows;
        int frames;
    };
    const QByteArray left = Block(0, 0, 2, 1, kWarm, {0, 1});
    const QByteArray right = Block(2, 0, 2, 1, kCool, {2, 3});
    const std::vector<Case> cases = {
        {"blocks without delays are frames of their own", Gif(4, 1, left + right),
         {{kRed, kGreen, kWhite, kWhite}}, 2},
        {"a block with a delay", Gif(4, 1, Control(1, 50) + left + right),
         {{kRed, kGreen, kWhite, kWhite}}, 2},
        {"a transparent index shows the clear screen",
         Gif(4, 1, Control(1, 0, 1) + Block(0, 0, 4, 1, kWarm, {0, 1, 2, 1}) + right),
         {{kRed, kWhite, kBlue, kWhite}}, 2},
        {"a disposal to the background changes nothing of the first frame",
         Gif(4, 1, Control(2, 0) + left + right), {{kRed, kGreen, kWhite, kWhite}}, 2},
        {"five blocks, some with delays",
         Gif(2, 1, Control(0, 10) + left + Control(0, 10) + left + left + Control(0, 10) + left + left),
         {{kRed, kGreen}}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto win = Load("blocks.gif", c.gif);
        ASSERT_TRUE(win);
        ExpectRows(*win, c.rows);
        EXPECT_EQ(win->Extras.frames, c.frames);
        EXPECT_TRUE(win->Extras.warnings.empty()) << win->Extras.warnings.front();
    }
}

// Files of the GIF test suites' kinds: a first block of no width or height
// shows the logical screen's background, as one with no image data does
// (which is damage, said once); a plain-text extension is said, since it
// is not shown; an encoder that fills the LZW table and goes on without
// clearing it is read to the last pixel.
TEST_F(PictureFaults, GifCornersOfTheTestSuitesAreReadAsBrowsersShowThem)
{
    const QByteArray cyanScreen("\x00\xff\xff" "\xff\x00\x00", 6);
    const QByteArray noWidth = QByteArray(1, '\x2c') + Le16(0) + Le16(0) + Le16(0) + Le16(1) +
                               '\0' + Lzw({});
    const QByteArray descriptor = QByteArray(1, '\x2c') + Le16(0) + Le16(0) + Le16(2) + Le16(1) + '\0';
    const QByteArray noData = descriptor + QByteArray("\x02\0", 2);
    const QByteArray plainText = QByteArray("\x21\x01\x0c", 3) + QByteArray(12, '\x01') +
                                 QByteArray("\x05hello\0", 7);
    struct Case {
        const char *name;
        QByteArray gif;
        std::vector<std::vector<Bgr>> rows;
        const char *said; // a part of the one warning, or null for none
        bool damage;
    };
    const Bgr cyan{255, 255, 0};
    const std::vector<Case> cases = {
        {"zero-width.gif", GifOnScreen(2, 1, cyanScreen, 0, noWidth), {{cyan, cyan}}, nullptr, false},
        {"no-data.gif", GifOnScreen(2, 1, cyanScreen, 0, noData), {{cyan, cyan}}, "no data", true},
        {"no-code-size.gif", GifOnScreen(2, 1, cyanScreen, 0, descriptor), {{cyan, cyan}}, "no data", true},
        {"plain-text.gif", Gif(2, 1, plainText + Block(0, 0, 2, 1, kWarm, {0, 1})),
         {{kRed, kGreen}}, "plain-text extension", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto win = Load(c.name, c.gif);
        ASSERT_TRUE(win);
        ExpectRows(*win, c.rows);
        if (!c.said) {
            EXPECT_TRUE(win->Extras.warnings.empty()) << win->Extras.warnings.front();
            continue;
        }
        ASSERT_EQ(win->Extras.warnings.size(), 1u);
        EXPECT_EQ(win->Extras.warnings[0].rfind(Path(c.name) + ": ", 0), 0u) << win->Extras.warnings[0];
        EXPECT_NE(win->Extras.warnings[0].find(c.said), std::string::npos) << win->Extras.warnings[0];
        EXPECT_EQ(win->Extras.damage.empty(), !c.damage);
    }

    // Pseudo-random indices fill the table within a few thousand pixels.
    std::vector<int> indices(200 * 100);
    uint32_t state = 1;
    for (int &index : indices) {
        state = state * 1103515245u + 12345u;
        index = int(state >> 16 & 255);
    }
    QByteArray grey(256 * 3, '\0');
    for (int i = 0; i < 256; ++i)
        grey[3 * i] = grey[3 * i + 1] = grey[3 * i + 2] = char(i);
    const QByteArray full = QByteArray("GIF89a") + Le16(200) + Le16(100) + char(0xf7) + '\0' +
                            '\0' + grey + QByteArray(1, '\x2c') + Le16(0) + Le16(0) + Le16(200) +
                            Le16(100) + '\0' + LzwFillingTheTable(indices) + ';';
    const auto win = Load("table-full.gif", full);
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->Extras.warnings.empty());
    for (int y = 0; y < 100; y += 33)
        for (int x = 0; x < 200; x += 7) {
            const int v = indices[size_t(y * 200 + x)];
            ASSERT_EQ(GetPixel(*win, x, y), (Bgr{v, v, v})) << x << ", " << y;
        }
    const int last = indices.back();
    EXPECT_EQ(GetPixel(*win, 199, 99), (Bgr{last, last, last}));
}

// ---- 7. damaged files: a picture, and what was damaged -----------------------

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

TEST_F(PictureFaults, ADamagedFileOpensWithItsDamageNamed)
{
    QImage photo(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            photo.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    const QByteArray jpeg = Encoded(photo, "jpeg");
    const QByteArray png = Encoded(photo, "png");
    // Index 3 in a table of two; in the second row, a code (7) that the
    // table does not hold yet.
    const QByteArray beyond = Gif(2, 1, Block(0, 0, 2, 1, kWarm.left(6), {0, 3}));
    const QByteArray badCode = Gif(2, 2, Block(0, 0, 2, 2, kWarm, {0, 1, 2}, {4, 7}));

    struct Case {
        const char *name;
        QByteArray bytes;
        const char *damage; // a part of what is said
        int width, height;
    };
    const std::vector<Case> cases = {
        {"cut.jpg", jpeg.left(jpeg.size() * 2 / 3), "JPEG", 64, 64},
        {"cut.png", png.left(png.size() / 2), "rows", 64, 64},
        {"beyond.gif", beyond, "beyond its colour table", 2, 1},
        {"code.gif", badCode, "image block", 2, 2},
        {"cut.ppm", QByteArray("P6 2 2 255\n\x01\x02\x03\x04\x05\x06\x07", 18), "1 of its 2 rows", 2, 2},
        {"cut.tga", Tga(2, TgaPixels{[](int) { return QByteArray("\x10\x20\x30", 3); }, 24}, 0x20).left(18 + 12),
         "ends before its last pixel", 3, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto win = Load(c.name, c.bytes);
        ASSERT_TRUE(win);
        EXPECT_EQ(win->width(), c.width);
        EXPECT_EQ(win->height(), c.height);
        ASSERT_FALSE(win->Extras.damage.empty());
        EXPECT_NE(win->Extras.describeDamage().find(c.damage), std::string::npos)
            << win->Extras.describeDamage();
        ASSERT_EQ(win->Extras.warnings.size(), win->Extras.damage.size());
        EXPECT_EQ(win->Extras.warnings[0], Path(c.name) + ": " + win->Extras.damage[0]);
        EXPECT_TRUE(win->Extras.any()) << "saving over it asks first";
        if (std::string(c.name) == "cut.tga") {
            // What the file does not hold is black, whatever memory held.
            EXPECT_EQ(GetPixel(*win, 2, 1), kBlack);
            EXPECT_EQ(GetPixel(*win, 0, 0), (Bgr{0x10, 0x20, 0x30}));
        }
    }
}

// ---- messages -------------------------------------------------------------------

TEST_F(PictureFaults, EveryRefusalNamesTheFileAndSaysWhy)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    QByteArray badSignature = Encoded(image, "png");
    badSignature[4] = '\n'; // a text-mode transfer's CR LF to LF
    badSignature.remove(5, 1);
    const QByteArray hugePng = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                               Chunk("IHDR", Be32(200000) + Be32(200000) + QByteArray("\x08\x02\0\0\0", 5)) +
                               Chunk("IDAT", QByteArray("\x78\x9c", 2));
    std::filesystem::create_directory(Path("adir"));
    Write("photo.png", "a text file, not a photo\n");
    Write("signature.png", badSignature);
    Write("huge.png", hugePng);
    Write("refused.tga", QByteArray(18, '\0') + "junk");
    Write("cut.gif", QByteArray("GIF89a\x04\0", 8));
    Write("bitmap.png", QByteArray("BM\x10\0", 4));

    struct Case {
        const char *name;
        const char *why;
    };
    for (const Case &c : {
             Case{"photo.png", "not a picture Lumivane can read (the content is not PNG)"},
             Case{"signature.png", "not a picture Lumivane can read (PNG signature damaged)"},
             Case{"huge.png", "too large to open: 200000 x 200000 pixels; at most 536870912 pixels can be opened"},
             Case{"refused.tga", "not a picture Lumivane can read (the content is not TGA)"},
             Case{"adir", "cannot open it: it is a folder, not a picture"},
             Case{"missing.png", "cannot open it: there is no such file"},
             Case{"cut.gif", "GIF damaged"},
             Case{"bitmap.png", "Stream read error"},
         }) {
        SCOPED_TRACE(c.name);
        const std::string message = Refusal(c.name);
        EXPECT_EQ(message.rfind(Path(c.name) + ": " + c.why, 0), 0u) << message;
    }
}

} // namespace

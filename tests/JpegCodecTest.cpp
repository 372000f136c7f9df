// The direct JPEG paths against the general ones they stand in for: a
// JPEG decoded straight into a surface's rows gives the pixels, damage and
// refusals that Qt's reader gives, and one encoded from those rows the
// bytes that Qt's writer gives. The files are made here with libjpeg, in
// every kind that cameras, scanners and editors write.

#include "Win.h"
#include "PictureReader.h"
#include "PictureWriter.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct JpegKind {
    const char *name;
    int width, height;
    J_COLOR_SPACE stored; // JCS_YCbCr, JCS_GRAYSCALE, JCS_RGB or JCS_CMYK
    int hSampling, vSampling; // of the first component
    bool progressive;
    int restartRows;
    int quality;
};

// A picture with smooth areas, edges and noise, so that every part of the
// codec has work: its value at (x, y) for channel c.
uint8_t Sample(int x, int y, int c, std::mt19937 &noise)
{
    const int smooth = (x * 7 + y * 3 + c * 50) & 255;
    const int edge = ((x / 5 + y / 3) & 1) ? 60 : 0;
    return uint8_t((smooth + edge + int(noise() % 24)) & 255);
}

QByteArray MakeJpeg(const JpegKind &kind)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    const bool cmyk = kind.stored == JCS_CMYK;
    const bool grey = kind.stored == JCS_GRAYSCALE;
    info.image_width = JDIMENSION(kind.width);
    info.image_height = JDIMENSION(kind.height);
    info.input_components = cmyk ? 4 : grey ? 1 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, kind.stored);
    jpeg_set_quality(&info, kind.quality, TRUE);
    info.comp_info[0].h_samp_factor = kind.hSampling;
    info.comp_info[0].v_samp_factor = kind.vSampling;
    info.restart_in_rows = kind.restartRows;
    if (kind.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::mt19937 noise(unsigned(kind.width * 131 + kind.height));
    std::vector<uint8_t> row(size_t(kind.width) * size_t(info.input_components));
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < kind.width; ++x)
            for (int c = 0; c < info.input_components; ++c)
                row[size_t(x * info.input_components + c)] = Sample(x, int(info.next_scanline), c, noise);
        JSAMPROW at = row.data();
        jpeg_write_scanlines(&info, &at, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The same bytes with an APP1 segment holding the EXIF block `tiff`.
QByteArray WithExif(const QByteArray &jpeg, const QByteArray &tiff)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    return jpeg.left(2) + QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 255) +
           payload + jpeg.mid(2);
}

// An EXIF directory of one SHORT entry, `tag` = `value`, then the offset
// of the next directory.
QByteArray OneEntryDirectory(uint16_t tag, uint8_t value, uint8_t next)
{
    return QByteArray("\x01\0", 2) + char(tag & 255) + char(tag >> 8) +
           QByteArray("\x03\0\x01\0\0\0", 6) + char(value) + QByteArray("\0\0\0", 3) + char(next) +
           QByteArray("\0\0\0", 3);
}

// The same bytes with an APP1 EXIF block that gives `orientation`.
QByteArray WithOrientation(const QByteArray &jpeg, uint8_t orientation)
{
    return WithExif(jpeg, QByteArray("II*\0\x08\0\0\0", 8) + OneEntryDirectory(0x0112, orientation, 0));
}

struct DirectRead {
    bool taken = false;
    QImage image; // Format_BGR888, filled through its rows as a surface is
    platform::PictureExtras extras;
};

DirectRead ReadDirect(const QByteArray &bytes)
{
    DirectRead r;
    r.taken = platform::decodePictureInto(bytes, "photo.jpg", &r.extras, [&](int width, int height) {
        r.image = QImage(width, height, QImage::Format_BGR888);
        r.image.fill(Qt::magenta); // what no decoder writes
        return platform::PixelRows{r.image.bits(), r.image.bytesPerLine()};
    });
    return r;
}

const JpegKind kKinds[] = {
    {"4:2:0", 67, 45, JCS_YCbCr, 2, 2, false, 0, 92},
    {"4:2:2", 33, 20, JCS_YCbCr, 2, 1, false, 0, 75},
    {"4:4:4", 40, 31, JCS_YCbCr, 1, 1, false, 0, 100},
    {"4:4:0", 17, 29, JCS_YCbCr, 1, 2, false, 0, 60},
    {"progressive", 70, 50, JCS_YCbCr, 2, 2, true, 0, 85},
    {"restart markers", 64, 48, JCS_YCbCr, 2, 2, false, 1, 80},
    {"grey", 30, 22, JCS_GRAYSCALE, 1, 1, false, 0, 90},
    {"RGB stored", 25, 18, JCS_RGB, 1, 1, false, 0, 90},
    {"one pixel", 1, 1, JCS_YCbCr, 2, 2, false, 0, 90},
    {"low quality", 48, 33, JCS_YCbCr, 2, 2, false, 0, 5},
};

TEST(JpegDirect, GivesThePixelsAndDamageOfTheGeneralWay)
{
    for (const JpegKind &kind : kKinds) {
        const QByteArray whole = MakeJpeg(kind);
        QByteArray flipped = whole;
        for (qsizetype at = whole.size() / 2; at < whole.size() - 8; at += 97)
            flipped[at] = char(flipped[at] ^ 0x5a);
        const struct {
            const char *what;
            QByteArray bytes;
        } variants[] = {{"whole", whole},
                        {"cut short", whole.left(whole.size() * 2 / 3)},
                        {"bits flipped", flipped}};
        for (const auto &v : variants) {
            SCOPED_TRACE(std::string(kind.name) + ", " + v.what);
            platform::PictureExtras general;
            QImage expected;
            std::string refusal;
            try {
                expected = platform::decodePicture(v.bytes, "photo.jpg", &general);
            } catch (const std::runtime_error &e) {
                refusal = e.what();
            }
            const DirectRead direct = ReadDirect(v.bytes);
            if (!direct.taken) {
                // Only a file the general way refuses may be handed back.
                EXPECT_FALSE(refusal.empty()) << "a readable " << kind.name << " JPEG went the general way";
                continue;
            }
            ASSERT_TRUE(refusal.empty()) << "read directly, refused the general way: " << refusal;
            ASSERT_EQ(direct.image.size(), expected.size());
            EXPECT_TRUE(direct.image == expected) << "pixels differ";
            EXPECT_EQ(direct.extras.damage, general.damage);
            EXPECT_EQ(direct.extras.warnings, general.warnings);
            EXPECT_EQ(direct.extras.frames, 1);
            EXPECT_FALSE(direct.extras.translucent || direct.extras.deepChannels);
            if (std::string(v.what) == "whole") {
                EXPECT_TRUE(direct.extras.damage.empty());
            }
        }
    }
}

TEST(JpegDirect, LeavesWhatNeedsMoreToTheGeneralWay)
{
    const QByteArray plain = MakeJpeg(kKinds[0]);
    const struct {
        const char *what;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"upright by its EXIF", WithOrientation(plain, 1), true},
        {"turned by its EXIF", WithOrientation(plain, 6), false},
        {"mirrored by its EXIF", WithOrientation(plain, 2), false},
        {"CMYK", MakeJpeg({"cmyk", 20, 10, JCS_CMYK, 1, 1, false, 0, 90}), false},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n", 8), false},
        {"only a signature", QByteArray("\xff\xd8\xff", 3), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadDirect(c.bytes).taken, c.taken);
    }
}

TEST(JpegDirect, BothWaysTurnByThePicturesOwnDirectoryOnly)
{
    // The second EXIF directory describes the thumbnail: its orientation
    // is not the picture's.
    const JpegKind &kind = kKinds[1]; // 33 x 20
    const QByteArray plain = MakeJpeg(kind);
    const auto twoDirectories = [](uint16_t firstTag, uint8_t first, uint8_t second) {
        return QByteArray("II*\0\x08\0\0\0", 8) + OneEntryDirectory(firstTag, first, 8 + 18) +
               OneEntryDirectory(0x0112, second, 0);
    };
    const struct {
        const char *what;
        QByteArray bytes;
        bool turned;
    } cases[] = {
        {"thumbnail turned, picture says nothing", WithExif(plain, twoDirectories(0x0100, 33, 6)), false},
        {"thumbnail turned, picture upright", WithExif(plain, twoDirectories(0x0112, 1, 6)), false},
        {"picture turned, thumbnail upright", WithExif(plain, twoDirectories(0x0112, 6, 1)), true},
        // libjpeg skips what is no marker, and so does the general way.
        {"picture turned, after stray bytes",
         plain.left(2) + QByteArray("\x12\xff\x00\x34", 4) + WithOrientation(plain, 6).mid(2), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage general = platform::decodePicture(c.bytes, "photo.jpg", nullptr);
        EXPECT_EQ(general.size(), c.turned ? QSize(kind.height, kind.width) : QSize(kind.width, kind.height));
        const DirectRead direct = ReadDirect(c.bytes);
        if (direct.taken) {
            EXPECT_TRUE(direct.image == general) << "the direct way shows another picture";
        }
    }
}

TEST(JpegDirect, AFileLibjpegGivesUpOnAfterThePixelsIsTheGeneralWaysToRefuse)
{
    // A table marker with a bogus length amid the picture's data: the rows
    // are decoded, then the marker is read and libjpeg gives up.
    const QByteArray plain = MakeJpeg(kKinds[0]);
    const qsizetype at = plain.size() * 3 / 5;
    const QByteArray broken = plain.left(at) + QByteArray("\xff\xc4\x00\x03\xff", 5) + plain.mid(at);
    std::string general;
    try {
        platform::decodePicture(broken, "photo.jpg", nullptr);
    } catch (const std::runtime_error &e) {
        general = e.what();
    }
    ASSERT_FALSE(general.empty()) << "the general way read it";
    const DirectRead direct = ReadDirect(broken);
    ASSERT_FALSE(direct.taken);
    ASSERT_FALSE(direct.image.isNull()) << "libjpeg gave up before the rows were asked for";
    std::unique_ptr<TWin> win = std::make_unique<TWin>(5, 5);
    try {
        TWin::LoadPictureBytes(win, broken, "photo.jpg");
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(e.what(), general);
    }
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->empty());
}

TEST(JpegDirect, TooLargeIsRefusedBeforeAnyPixelMemory)
{
    // A header announcing 60000 x 60000 pixels, and nothing after it.
    QByteArray jpeg = MakeJpeg(kKinds[0]);
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    for (int i : {5, 7}) { // height, then width, big-endian
        jpeg[sof + i] = char(0xea);
        jpeg[sof + i + 1] = char(0x60);
    }
    bool allocated = false;
    try {
        platform::decodePictureInto(jpeg, "big.jpg", nullptr, [&](int, int) {
            allocated = true;
            return platform::PixelRows{};
        });
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("big.jpg: too large to open: 60000 x 60000 pixels"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(allocated);
}

TEST(JpegDirect, EncodesTheBytesOfTheGeneralWriter)
{
    std::mt19937 noise(7);
    for (const QSize size : {QSize(1, 1), QSize(7, 5), QSize(33, 17), QSize(250, 130)}) {
        QImage bgr(size, QImage::Format_BGR888);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    bgr.scanLine(y)[3 * x + c] = Sample(x, y, c, noise);
        // The general writer takes any other layout.
        const QImage rgb32 = bgr.convertToFormat(QImage::Format_RGB32);
        for (int quality : {1, 50, 75, 92, 95, 100}) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                         " at " + std::to_string(quality));
            EXPECT_EQ(platform::encodePicture(bgr, "jpeg", quality, "out.jpg"),
                      platform::encodePicture(rgb32, "jpeg", quality, "out.jpg"));
        }
    }
}

} // namespace

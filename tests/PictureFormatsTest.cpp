// Pictures other than BMP through the surface: every format read into 24
// bits (orientation, transparency, 16-bit channels, palettes, grey, frames),
// written by the name's extension, and the faults of reading them.

#include "PictureFormat.h"
#include "Win.h"
#include "PictureReader.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Each test gets its own QTemporaryDir, which Qt removes with its contents when the fixture is
// destroyed, so file names can repeat across tests without clashing.
class PictureFormats : public ::testing::Test {
protected:
    // Joins a file name onto the temporary directory and returns the full path as a std::string.
    std::string Path(const std::string &name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

    void Write(const std::string &name, const QByteArray &bytes) const
    {
        // Copies the Qt byte array into the vector form that WriteFile takes, so hand-built and
        // Qt-encoded fixtures reach the disk unchanged.
        WriteFile(Path(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }

    // Encodes `image` with Qt's writer for `format`.
    static QByteArray Encode(const QImage &image, const char *format, int quality = -1)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // A quality of -1 keeps Qt's own default; only the grey JPEG case passes a value.
        writer.setQuality(quality);
        // This is EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in
        // functions returning void; on failure the test goes on with whatever bytes were produced.
        EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
        return bytes;
    }

    // Returns the message of a std::runtime_error thrown by LoadBitmapFile, or an empty string
    // when loading succeeds; other exception types pass through to the test. win is left as the
    // loader set it, so callers inspect it afterwards.
    static std::string LoadError(std::unique_ptr<TWin> &win, const std::string &path)
    {
        try {
            TWin::LoadBitmapFile(win, path);
        } catch (const std::runtime_error &e) {
            return e.what();
        }
        return {};
    }

    QTemporaryDir dir_;
};

std::vector<uint8_t> Head(const std::vector<uint8_t> &bytes, size_t n)
{
    // Takes at most the first n bytes, so a short file yields a short vector that compares unequal
    // instead of reading past the end.
    return {bytes.begin(), bytes.begin() + std::min(n, bytes.size())};
}

std::vector<uint8_t> Bytes(const char *text, size_t n)
{
    // Takes an explicit length so that signatures with embedded NUL bytes, such as the TIFF head,
    // keep them; a C-string conversion would stop at the first NUL.
    return {reinterpret_cast<const uint8_t *>(text), reinterpret_cast<const uint8_t *>(text) + n};
}

// ---- writing by the name's extension ----------------------------------------

struct SaveCase {
    const char *name;
    std::vector<uint8_t> signature; // empty: the exact BMP of SaveBitmapFile
    // When lossless is set, the read-back must match every pixel exactly; otherwise only the mean
    // difference is bounded.
    bool lossless;
};

// Saves one gradient picture under each name, checks the file's leading bytes for the expected
// format, then reads it back and compares every pixel.
TEST_F(PictureFormats, SaveWritesTheFormatTheNameAsksForAndReadsBack)
{
    // Smooth, so that the lossy formats keep it recognisable.
    const auto picture =
        MakeSurface(21, 13, [](int x, int y) { return Bgr{x * 12, y * 19, (x + y) * 7}; });
    // The reference BMP is what every case with an empty signature must equal byte for byte,
    // including the name that has no extension.
    picture->SaveBitmapFile(Path("reference.bmp"));
    const std::vector<uint8_t> bmp = ReadFile(Path("reference.bmp"));
    // Extensions match regardless of case (b.PNG, d.JPEG); .jfif counts as JPEG and .dib as BMP.
    const std::vector<SaveCase> cases = {
        {"a.png", Bytes("\x89PNG\r\n\x1a\n", 8), true},
        {"b.PNG", Bytes("\x89PNG\r\n\x1a\n", 8), true},
        {"c.jpg", Bytes("\xff\xd8\xff", 3), false},
        {"d.JPEG", Bytes("\xff\xd8\xff", 3), false},
        {"e.tif", Bytes("II*\0", 4), true},
        {"f.tiff", Bytes("II*\0", 4), true},
        {"g.webp", Bytes("RIFF", 4), false},
        {"h.ppm", Bytes("P6", 2), true},
        {"i.bmp", {}, true},
        {"j.dib", {}, true},
        {"k.jfif", Bytes("\xff\xd8\xff", 3), false},
        {"no-extension", {}, true},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        picture->SavePictureFile(Path(c.name));
        const std::vector<uint8_t> written = ReadFile(Path(c.name));
        // An empty signature means the BMP path, so the whole file is compared rather than just
        // its head.
        if (c.signature.empty())
            EXPECT_EQ(written, bmp);
        else
            EXPECT_EQ(Head(written, c.signature.size()), c.signature);

        std::unique_ptr<TWin> back;
        ASSERT_NO_THROW(TWin::LoadBitmapFile(back, Path(c.name)));
        ASSERT_EQ(back->width(), 21);
        ASSERT_EQ(back->height(), 13);
        // A plain 24-bit picture read back must report none of the extras the reader records, such
        // as transparency or deep channels.
        EXPECT_FALSE(back->Extras.any());
        int worst = 0, total = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 21; ++x) {
                const Bgr a = GetPixel(*picture, x, y), b = GetPixel(*back, x, y);
                // d is the largest of the three channel differences at one pixel; worst keeps the
                // maximum over the picture, and total keeps the sum used for the mean.
                const int d = std::max({std::abs(a.b - b.b), std::abs(a.g - b.g), std::abs(a.r - b.r)});
                worst = std::max(worst, d);
                total += d;
            }
        // With 21 x 13 = 273 pixels, the integer mean stays under 8 only while total is at most
        // 2183.
        if (c.lossless)
            EXPECT_EQ(worst, 0);
        else
            EXPECT_LT(total / (21 * 13), 8) << "the same picture, give or take";
    }
}

// Every row of the format table, whatever it holds: the format's own name
// (in any case) and its extension choose it, the Open dialog offers that
// extension, and a picture saved under it is written in that format (the
// same head as the format's own encoding, and unlike a BMP but for BMP)
// and opens again as the same picture, give or take a lossy format's loss.
TEST_F(PictureFormats, EveryFormatOfTheTableIsChosenByItsNameAndReadsBack)
{
    // Channel values stay within a byte: at the far corner, x * 12 = 240, y * 19 = 228 and (x + y)
    // * 7 = 224.
    const auto picture =
        MakeSurface(21, 13, [](int x, int y) { return Bgr{x * 12, y * 19, (x + y) * 7}; });
    // Reduces an encoding to its first 12 bytes; this test compares heads, not whole files.
    const auto headOf = [](const QByteArray &bytes) {
        return Head(std::vector<uint8_t>(bytes.begin(), bytes.end()), 12);
    };
    // This is BMP's own head, which the file of every other row must differ from.
    const std::vector<uint8_t> bmpHead =
        headOf(picture->EncodePicture(PictureFormat::Bmp, kDefaultPictureQuality, "a.bmp"));
    // These are the extensions the Open dialog offers, checked against each spelling below.
    const QStringList openable = platform::pictureExtensions();
    std::set<PictureFormat> seen;
    // The set seen makes the test fail if two names in PictureFormatNames map to one format.
    for (const std::string &name : PictureFormatNames()) {
        SCOPED_TRACE(name);
        const std::optional<PictureFormat> format = PictureFormatNamed(name);
        ASSERT_TRUE(format.has_value());
        EXPECT_TRUE(seen.insert(*format).second) << "two rows for one format";
        EXPECT_EQ(PictureFormatName(*format), name);
        // Looking up the uppercased name must give the same format, so PictureFormatNamed ignores
        // case.
        EXPECT_EQ(PictureFormatNamed(QString::fromStdString(name).toUpper().toStdString()), format);

        const std::string extension = PictureFormatExtension(*format);
        const std::string upper = QString::fromStdString(extension).toUpper().toStdString();
        // The dot in "some.folder" must not count; only the text after the last dot of the file
        // name chooses the format.
        EXPECT_EQ(PictureFormatForName("some.folder/photo." + upper), *format);
        // Every spelling of the format's extension, in any case, is the
        // format, and the Open dialog offers it.
        for (const std::string &spelling : PictureFormatExtensionsOf(*format)) {
            const std::string shouted = QString::fromStdString(spelling).toUpper().toStdString();
            EXPECT_EQ(PictureFormatForName("photo." + spelling), *format) << spelling;
            EXPECT_EQ(PictureFormatForName("photo." + shouted), *format) << shouted;
            EXPECT_TRUE(openable.contains(QString::fromStdString(spelling)))
                << "the Open dialog does not offer ." << spelling;
        }

        // The file is named by the format's primary extension, so SavePictureFile has only that
        // name to choose the format from.
        const std::string file = Path("row." + extension);
        ASSERT_NO_THROW(picture->SavePictureFile(file));
        const std::vector<uint8_t> written = ReadFile(file);
        // The file on disk must start exactly as EncodePicture's output for the same format and
        // name does.
        EXPECT_EQ(Head(written, 12),
                  headOf(picture->EncodePicture(*format, kDefaultPictureQuality, file)));
        if (*format == PictureFormat::Bmp)
            EXPECT_EQ(Head(written, 12), bmpHead);
        else
            EXPECT_NE(Head(written, 12), bmpHead);

        std::unique_ptr<TWin> back;
        ASSERT_NO_THROW(TWin::LoadBitmapFile(back, file));
        ASSERT_EQ(back->width(), 21);
        ASSERT_EQ(back->height(), 13);
        EXPECT_FALSE(back->Extras.any()) << back->Extras.describe();
        int total = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 21; ++x) {
                const Bgr a = GetPixel(*picture, x, y), b = GetPixel(*back, x, y);
                total += std::max({std::abs(a.b - b.b), std::abs(a.g - b.g), std::abs(a.r - b.r)});
            }
        // Only the mean is bounded here, even for lossless formats, because one loop covers lossy
        // and lossless rows alike.
        EXPECT_LT(total / (21 * 13), 8) << "the same picture, give or take";
    }
}

// A name without an extension is a BMP; every extension the readers open
// but no writer writes, and any other, is refused before anything is
// written, naming the file and the formats written.
TEST_F(PictureFormats, ANameOfAFormatNotWrittenIsRefused)
{
    // A name with no dot, a dot only in the directory part, or a single leading dot all count as
    // having no extension and fall back to BMP.
    for (const char *name : {"photo", "my.pictures/photo", ".hidden"})
        EXPECT_EQ(PictureFormatForName(name), PictureFormat::Bmp) << name;
    // Every refusal message ends with this fixed list of written formats, after a semicolon.
    const std::string written = "it writes BMP, PNG, JPEG, TIFF, WebP, PPM, HEIC, AVIF and JPEG XL.";
    struct Case {
        std::string name, reason;
    };
    // An unknown name is judged by its last extension only, so archive.tar.gz is refused as .gz,
    // and the message keeps the name's own case.
    std::vector<Case> cases = {
        {"notes.txt", ".txt names no picture format Lumivane writes"},
        {"photo.JPEG2", ".JPEG2 names no picture format Lumivane writes"},
        {"archive.tar.gz", ".gz names no picture format Lumivane writes"},
    };
    // Every extension the Open dialog offers is written or refused as read only.
    for (const QString &e : platform::pictureExtensions()) {
        const std::string extension = e.toStdString();
        // An offered extension that PictureFormatNamed does not recognise is one the program reads
        // but cannot write; its message names it in upper case.
        if (!PictureFormatNamed(extension))
            cases.push_back({"photo." + extension,
                             "Lumivane reads " + e.toUpper().toStdString() +
                                 " pictures but cannot write them"});
    }
    // The three fixed cases plus at least five read-only extensions give the floor of 8.
    EXPECT_GE(cases.size(), 8u) << "GIF, TGA, PGM, PBM and PNM are only read";
    const auto picture = MakeSurface(3, 2, [](int x, int y) { return Bgr{x, y, 9}; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // find_last_of returns npos when there is no slash, and npos + 1 wraps to 0, so the whole
        // name is kept.
        const std::string file = Path(c.name.substr(c.name.find_last_of('/') + 1));
        try {
            picture->SavePictureFile(file);
            ADD_FAILURE() << "written";
        } catch (const UnwritableName &e) {
            // The exact text is checked: the path, ": ", the reason, "; ", then the list of
            // written formats.
            EXPECT_EQ(std::string(e.what()), file + ": " + c.reason + "; " + written);
        }
        // The refused name must not exist afterwards, not even as an empty file.
        EXPECT_FALSE(fs::exists(file));
    }
}

// Inspects the bytes of the written files directly instead of going through a reader.
TEST_F(PictureFormats, PngIsEightBitRgbAndTiffIsLzwCompressed)
{
    // A grey ramp along x that is the same on every row, so the TIFF's rows repeat.
    const auto picture = MakeSurface(40, 30, [](int x, int) { return Bgr{x, x, x}; });
    picture->SavePictureFile(Path("p.png"));
    const std::vector<uint8_t> png = ReadFile(Path("p.png"));
    ASSERT_GT(png.size(), 26u);
    // PNG's header data starts at byte 16, after the 8-byte signature, the 4-byte length and the
    // 4-byte type; width and height take 8 bytes, which puts bit depth at byte 24 and colour type
    // at byte 25.
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 2) << "colour type: RGB without alpha";

    picture->SavePictureFile(Path("t.tiff"));
    const std::vector<uint8_t> tiff = ReadFile(Path("t.tiff"));
    ASSERT_EQ(Head(tiff, 4), Bytes("II*\0", 4));
    // Reads a little-endian 16-bit value, as the II byte-order mark promises; at() throws instead
    // of reading past a short file.
    const auto u16 = [&](size_t at) { return unsigned(tiff.at(at) | tiff.at(at + 1) << 8); };
    // The first IFD's offset is the little-endian 32-bit value at bytes 4 to 7; the top byte is
    // widened first so the shift by 24 is done in size_t.
    const size_t ifd = tiff[4] | tiff[5] << 8 | tiff[6] << 16 | size_t(tiff[7]) << 24;
    unsigned compression = 0, samples = 0;
    // An IFD starts with a 16-bit entry count, followed by 12-byte entries: tag, type, count, and
    // a 4-byte value field at offset 8, where a single SHORT sits in the first two bytes.
    for (unsigned i = 0, n = u16(ifd); i < n; ++i) {
        const size_t entry = ifd + 2 + 12 * i;
        // TIFF tag 259 is Compression and 277 is SamplesPerPixel; three samples means RGB with no
        // alpha.
        if (u16(entry) == 259)
            compression = u16(entry + 8);
        if (u16(entry) == 277)
            samples = u16(entry + 8);
    }
    EXPECT_EQ(compression, 5u) << "5 is LZW";
    EXPECT_EQ(samples, 3u);
    // Uncompressed, the pixels alone would take 40 * 30 * 3 = 3600 bytes.
    EXPECT_LT(tiff.size(), 40u * 30u * 3u) << "repeating rows compress";
}

TEST_F(PictureFormats, AnEmptySurfaceHasNoPngFormAndNothingIsWritten)
{
    // A surface of zero width and zero height.
    TWin empty(0, 0);
    try {
        empty.SavePictureFile(Path("empty.png"));
        ADD_FAILURE() << "an empty picture was written as a PNG";
    } catch (const std::runtime_error &e) {
        // rfind at position 0 is a starts-with test: the message must begin with "Cannot write
        // file ", the PNG's path and a colon.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot write file " + Path("empty.png") + ": ", 0), 0u)
            << e.what();
    }
    EXPECT_FALSE(fs::exists(Path("empty.png")));
    // As a BMP it is the picture of no pixels, as ever.
    EXPECT_NO_THROW(empty.SavePictureFile(Path("empty")));
    // A name without an extension writes a BMP, and with no pixels that BMP is just the 14-byte
    // file header and the 40-byte info header.
    EXPECT_EQ(ReadFile(Path("empty")).size(), 54u);
}

// ---- reading ----------------------------------------------------------------

// A JPEG of `image` with an EXIF block that gives `orientation`.
QByteArray JpegWithOrientation(const QImage &image, uint8_t orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.write(image);
    // APP1: "Exif\0\0", a big-endian TIFF header, one IFD of one entry:
    // tag 0x0112 (orientation), type SHORT, count 1.
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08" "\0\x01" "\x01\x12\0\x03\0\0\0\x01", 18) +
                            QByteArray(1, '\0') + QByteArray(1, char(orientation)) +
                            QByteArray("\0\0" "\0\0\0\0", 6);
    // The TIFF part is 18 + 1 + 1 + 6 = 26 bytes, with the orientation in the low byte of the
    // big-endian SHORT.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two length bytes but not the marker, so 6 + 26 = 32
    // payload bytes give 34.
    const int length = int(payload.size()) + 2;
    const QByteArray app1 = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 255) + payload;
    // The first two bytes are JPEG's start-of-image marker; the APP1 segment is spliced in right
    // after them, ahead of the rest of the encoded image.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

TEST_F(PictureFormats, JpegOrientationIsApplied)
{
    // Stored 16 x 8: red on the left, blue on the right. Orientation 6 shows
    // it turned a quarter clockwise: 8 x 16, red on top.
    QImage stored(16, 8, QImage::Format_RGB32);
    // Columns 0 to 7 are red and columns 8 to 15 are blue.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            stored.setPixel(x, y, x < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    struct Case {
        uint8_t orientation;
        int width, height;
        Bgr topLeft, bottomRight;
    };
    // Bgr lists blue first, so pure red is {0, 0, 255}.
    const Bgr red{0, 0, 255}, blue{255, 0, 0};
    // Orientation 1 leaves the picture as stored, 8 turns it a quarter anticlockwise so blue comes
    // to the top, and 3 turns it halfway round so blue is on the left.
    for (const Case &c : {Case{1, 16, 8, red, blue}, Case{6, 8, 16, red, blue},
                          Case{8, 8, 16, blue, red}, Case{3, 16, 8, blue, red}}) {
        SCOPED_TRACE(int(c.orientation));
        Write("photo.jpg", JpegWithOrientation(stored, c.orientation));
        std::unique_ptr<TWin> win;
        ASSERT_NO_THROW(TWin::LoadBitmapFile(win, Path("photo.jpg")));
        ASSERT_EQ(win->width(), c.width);
        ASSERT_EQ(win->height(), c.height);
        // A tolerance of 40 per channel allows for JPEG's colour loss.
        const auto near = [](Bgr a, Bgr b) {
            return std::abs(a.b - b.b) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.r - b.r) < 40;
        };
        // Samples one pixel in from two opposite corners.
        EXPECT_TRUE(near(GetPixel(*win, 1, 1), c.topLeft)) << GetPixel(*win, 1, 1);
        EXPECT_TRUE(near(GetPixel(*win, c.width - 2, c.height - 2), c.bottomRight))
            << GetPixel(*win, c.width - 2, c.height - 2);
    }
}

TEST_F(PictureFormats, TransparencyIsCompositedOntoWhite)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));  // opaque: as it is
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));       // clear: white
    image.setPixel(2, 0, qRgba(255, 0, 0, 128));   // half red over white
    image.setPixel(3, 0, qRgba(0, 0, 255, 1));     // almost clear
    Write("alpha.png", Encode(image, "png"));
    std::unique_ptr<TWin> win;
    ASSERT_NO_THROW(TWin::LoadBitmapFile(win, Path("alpha.png")));
    EXPECT_EQ(GetPixel(*win, 0, 0), (Bgr{30, 20, 10}));
    EXPECT_EQ(GetPixel(*win, 1, 0), (Bgr{255, 255, 255}));
    // 255 * 128/255 + 255 * 127/255 = 255; 0 + 255 * 127/255 = 127.
    EXPECT_EQ(GetPixel(*win, 2, 0), (Bgr{127, 127, 255}));
    // With alpha 1 of 255, blue is 255 * 1/255 + 255 * 254/255 = 255, while red and green get only
    // the white share, 254.
    EXPECT_EQ(GetPixel(*win, 3, 0), (Bgr{255, 254, 254}));
    // Blending marks the surface as translucent, and describe() names just that extra here.
    EXPECT_TRUE(win->Extras.translucent);
    EXPECT_FALSE(win->Extras.deepChannels);
    EXPECT_EQ(win->Extras.describe(), "transparency");

    // An alpha channel that is opaque everywhere loses nothing.
    image.fill(qRgba(1, 2, 3, 255));
    Write("opaque.png", Encode(image, "png"));
    // Reusing win checks that a second load replaces the earlier picture along with its extras.
    ASSERT_NO_THROW(TWin::LoadBitmapFile(win, Path("opaque.png")));
    EXPECT_EQ(GetPixel(*win, 3, 0), (Bgr{3, 2, 1}));
    EXPECT_FALSE(win->Extras.any());
}

TEST_F(PictureFormats, SixteenBitChannelsRoundToTheNearestEightBitValue)
{
    // v / 257 rounded: 128.498 gives 128, 128.502 gives 129; 254.498 and
    // 254.502 likewise.
    struct Case {
        uint16_t value;
        int want;
    };
    const std::vector<Case> cases = {{0, 0}, {128, 0}, {129, 1}, {33024, 128}, {33025, 129},
                                     {65406, 254}, {65407, 255}, {65535, 255}};
    // RGBX64 holds 16 bits per channel and ignores alpha; in each pixel, red and blue get the test
    // value and green gets its complement.
    QImage image(int(cases.size()), 1, QImage::Format_RGBX64);
    for (size_t i = 0; i < cases.size(); ++i)
        reinterpret_cast<QRgba64 *>(image.scanLine(0))[i] =
            QRgba64::fromRgba64(cases[i].value, 65535 - cases[i].value, cases[i].value, 65535);
    const QByteArray png = Encode(image, "png");
    // Makes sure Qt kept 16 bits per channel; otherwise the cases would not exercise the rounding.
    ASSERT_EQ(uint8_t(png[24]), 16) << "the fixture is a 16-bit PNG";
    Write("deep.png", png);
    std::unique_ptr<TWin> win;
    ASSERT_NO_THROW(TWin::LoadBitmapFile(win, Path("deep.png")));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].value);
        // Green mirrors the other channels: for 33024 it holds 32511, which divided by 257 is
        // 126.502, so it rounds to 127 = 255 - 128.
        EXPECT_EQ(GetPixel(*win, int(i), 0), (Bgr{cases[i].want, 255 - cases[i].want, cases[i].want}));
    }
    // These values are not multiples of 257, so 8 bits cannot hold them exactly, and the reader is
    // expected to report deepChannels.
    EXPECT_TRUE(win->Extras.deepChannels);
    EXPECT_FALSE(win->Extras.translucent);

    // Sixteen bits that hold only eight bits' worth lose nothing.
    image.fill(QColor::fromRgba64(257 * 7, 257 * 200, 0));
    // Each channel is an exact multiple of 257, and v * 257 / 257 = v, so nothing is lost and no
    // extra may be reported.
    Write("wide.png", Encode(image, "png"));
    ASSERT_NO_THROW(TWin::LoadBitmapFile(win, Path("wide.png")));
    // Red 7, green 200 and blue 0, listed blue first.
    EXPECT_EQ(GetPixel(*win, 0, 0), (Bgr{0, 200, 7}));
    EXPECT_FALSE(win->Extras.any());
}

TEST_F(PictureFormats, PalettesGreyAndTheSmallerFormatsExpandToColour)
{
    QImage indexed(3, 1, QImage::Format_Indexed8);
    // The pixels take indices 2, 0 and 1, so the expected row is the table's third, first and
    // second colours, each written in Bgr order.
    indexed.setColorTable({qRgb(200, 10, 20), qRgb(0, 255, 0), qRgb(5, 6, 7)});
    indexed.setPixel(0, 0, 2);
    indexed.setPixel(1, 0, 0);
    indexed.setPixel(2, 0, 1);
    QImage grey(3, 1, QImage::Format_Grayscale8);
    grey.scanLine(0)[0] = 0;
    grey.scanLine(0)[1] = 77;
    grey.scanLine(0)[2] = 255;

    // A two-frame GIF of one pixel (palette: red, blue), written by hand.
    const QByteArray frame("\x2c\0\0\0\0\x01\0\x01\0\0" "\x02\x02\x44\x01\0", 15);
    // The same image block appears twice, so the reader must count 2 frames while showing the
    // first frame's red pixel.
    const QByteArray gif = QByteArray("GIF89a\x01\0\x01\0\x80\0\0" "\xff\0\0\0\0\xff", 19) +
                           frame + frame + ";";
    // TGA: uncompressed true colour, 2 x 1, top-left origin, BGR bytes,
    // then the version 2 footer.
    const QByteArray tga = QByteArray("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x01\0\x18\x20", 18) +
                           QByteArray("\x01\x02\x03\xfa\xfb\xfc", 6) + QByteArray(8, '\0') +
                           QByteArray("TRUEVISION-XFILE.", 18);

    struct Case {
        const char *name;
        QByteArray bytes;
        std::vector<Bgr> row;
        int frames;
    };
    // Each expected row lists only the pixels that are checked; the grey JPEG lists none, so it
    // only has to load with one frame.
    const std::vector<Case> cases = {
        {"palette.png", Encode(indexed, "png"), {{7, 6, 5}, {20, 10, 200}, {0, 255, 0}}, 1},
        {"grey.png", Encode(grey, "png"), {{0, 0, 0}, {77, 77, 77}, {255, 255, 255}}, 1},
        {"grey.jpg", Encode(QImage(8, 8, QImage::Format_Grayscale8), "jpeg", 100), {}, 1},
        // Each image block is a frame, with a delay or without.
        {"two.gif", gif, {{0, 0, 255}}, 2},
        {"small.tga", tga, {{1, 2, 3}, {250, 251, 252}}, 1},
        {"grey.pgm", QByteArray("P5\n2 1\n255\n\x10\xf0", 13), {{16, 16, 16}, {240, 240, 240}}, 1},
        {"bits.pbm", QByteArray("P4\n3 1\n\xa0", 8), {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}}, 1},
        {"text.ppm", QByteArray("P3\n1 1\n255\n9 8 7\n"), {{7, 8, 9}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        std::unique_ptr<TWin> win;
        ASSERT_NO_THROW(TWin::LoadBitmapFile(win, Path(c.name)));
        // The ASSERT stops the case before GetPixel can touch an empty surface.
        ASSERT_FALSE(win->empty());
        for (size_t x = 0; x < c.row.size(); ++x)
            EXPECT_EQ(GetPixel(*win, int(x), 0), c.row[x]) << "x " << x;
        // Every still format reports exactly one frame.
        EXPECT_EQ(win->Extras.frames, c.frames);
    }
}

TEST_F(PictureFormats, TheBmpReaderDecidesByTheNameOrTheContent)
{
    const auto picture = MakeSurface(5, 3, Distinct);
    picture->SaveBitmapFile(Path("real.bmp"));
    const QByteArray png = [&] {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        return Encode(image, "png");
    }();
    // The same PNG is written under a lower-case and an upper-case .bmp name.
    Write("renamed.bmp", png);
    Write("RENAMED.BMP", png);
    // Real BMP bytes are copied under a .png name.
    fs::copy_file(Path("real.bmp"), Path("bitmap.png"));
    Write("unknown.dat", QByteArray(100, 'x'));

    std::unique_ptr<TWin> win;
    // A PNG under a BMP name is no BMP, in any case of the name.
    EXPECT_EQ(LoadError(win, Path("renamed.bmp")), "Bitmap image is not valid");
    // A failed load still leaves win pointing at an empty surface rather than null, since the test
    // dereferences it.
    EXPECT_TRUE(win->empty());
    EXPECT_EQ(LoadError(win, Path("RENAMED.BMP")), "Bitmap image is not valid");
    // A BMP under another name is read by its content.
    EXPECT_EQ(LoadError(win, Path("bitmap.png")), "");
    // The last pixel matching shows the BMP was read in full despite its .png name.
    EXPECT_EQ(GetPixel(*win, 4, 2), Distinct(4, 2));
    // What no reader knows is no picture.
    EXPECT_EQ(LoadError(win, Path("unknown.dat")),
              Path("unknown.dat") + ": not a picture Lumivane can read");
    // The failure also empties the picture loaded just before.
    EXPECT_TRUE(win->empty());
}

// Each damaged file must fail with a message that begins with its path and carries the format
// reader's reason, and it must leave the surface empty.
TEST_F(PictureFormats, ADamagedPictureGetsItsReadersReasonWithItsName)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(qRgb(90, 100, 110));
    const QByteArray jpeg = Encode(image, "jpeg");
    const QByteArray png = Encode(image, "png");
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // The three cases are a JPEG cut at 200 bytes, an 11-byte JPEG head, and a PNG cut 7 bytes
    // past its 33-byte signature and header chunk.
    for (const Case &c : {Case{"cut.jpg", jpeg.left(200)},
                          Case{"nodata.jpg", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)},
                          Case{"cut.png", png.left(40)}}) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        // The surface starts at 3 x 3 so the test can see the failure clear it.
        auto win = std::make_unique<TWin>(3, 3);
        const std::string message = LoadError(win, Path(c.name));
        EXPECT_EQ(message.rfind(Path(c.name) + ": ", 0), 0u) << message;
        EXPECT_GT(message.size(), Path(c.name).size() + 2) << "a reason follows the name";
        // The BMP reader's message must not stand in for the real reader's reason.
        EXPECT_EQ(message.find("Bitmap image is not valid"), std::string::npos) << message;
        EXPECT_TRUE(win->empty());
    }
}

// The CRC-32 of PNG chunks.
uint32_t Crc32(const QByteArray &bytes)
{
    // This is the standard reflected CRC-32 that PNG uses: start from all ones, feed each byte's
    // bits low first through polynomial 0xedb88320, and complement the result.
    uint32_t crc = 0xffffffffu;
    for (char ch : bytes) {
        crc ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

QByteArray Be32(uint32_t v)
{
    // Writes the most significant byte first; each char() keeps only the low 8 bits of its shift.
    return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}

// A PNG signature and header announcing `width` x `height`, then no pixels.
QByteArray PngAnnouncing(uint32_t width, uint32_t height)
{
    // The chunk type plus its 13 data bytes (width, height, then five format bytes); the CRC below
    // covers these, not the length.
    const QByteArray ihdr = QByteArray("IHDR") + Be32(width) + Be32(height) +
                            QByteArray("\x08\x02\0\0\0", 5);
    // The start of a data chunk, where a reader's look at the headers ends.
    const QByteArray idat = QByteArray("IDAT\x78\x9c", 6);
    // The sequence is the signature, then IHDR as length 13, type, data and CRC, then an IDAT of
    // length 2 and its CRC; there is no end chunk, so a reader that goes past the headers runs out
    // of data.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr)) + Be32(2) +
           idat + Be32(Crc32(idat));
}

// A header announcing a picture that is too big must be refused from its numbers alone.
TEST_F(PictureFormats, TheAnnouncedSizeIsCheckedBeforeDecoding)
{
    struct Case {
        uint32_t width, height;
    };
    // 32768 x 16385 is 536903680 pixels, 32768 over the limit; 200000 x 1 and 1 x 131073 have few
    // pixels but are still expected to be refused, so side length counts too.
    for (const Case &c : {Case{200000, 1}, Case{1, 131073}, Case{100000, 100000}, Case{32768, 16385}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Write("huge.png", PngAnnouncing(c.width, c.height));
        auto win = std::make_unique<TWin>(2, 2);
        // The message gives the announced size and the fixed limit of 536870912 pixels.
        EXPECT_EQ(LoadError(win, Path("huge.png")),
                  Path("huge.png") + ": too large to open: " + std::to_string(c.width) + " x " +
                      std::to_string(c.height) + " pixels; at most 536870912 pixels can be opened");
        EXPECT_TRUE(win->empty());
    }
    // Within the limits the same header is read on, and fails for want of
    // pixels, not for its size.
    Write("small.png", PngAnnouncing(4, 4));
    // The surface starts at 2 x 2; only the path prefix of the message is checked, since the
    // reason comes from the decoder.
    auto win = std::make_unique<TWin>(2, 2);
    const std::string message = LoadError(win, Path("small.png"));
    EXPECT_EQ(message.rfind(Path("small.png") + ": ", 0), 0u) << message;
}

TEST_F(PictureFormats, BytesInMemoryAreReadAsAFileIs)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(1, 1, qRgba(9, 8, 7, 255));
    std::unique_ptr<TWin> win;
    // The third argument names the source in error messages in place of a path.
    ASSERT_NO_THROW(TWin::LoadPictureBytes(win, Encode(image, "png"), "standard input"));
    // Clear pixels come out white, as they do when read from files.
    EXPECT_EQ(GetPixel(*win, 0, 0), (Bgr{255, 255, 255}));
    EXPECT_EQ(GetPixel(*win, 1, 1), (Bgr{7, 8, 9}));
    EXPECT_TRUE(win->Extras.translucent);

    const auto picture = MakeSurface(5, 3, Distinct);
    picture->SaveBitmapFile(Path("p.bmp"));
    const std::vector<uint8_t> bmp = ReadFile(Path("p.bmp"));
    // BMP bytes given from memory decode just as the file does.
    ASSERT_NO_THROW(TWin::LoadPictureBytes(
        win, QByteArray(reinterpret_cast<const char *>(bmp.data()), qsizetype(bmp.size())), "x"));
    EXPECT_EQ(GetPixel(*win, 4, 2), Distinct(4, 2));
    // EncodePicture for BMP must produce exactly the bytes that SaveBitmapFile wrote.
    EXPECT_EQ(picture->EncodePicture(PictureFormat::Bmp, 95, "x"),
              QByteArray(reinterpret_cast<const char *>(bmp.data()), qsizetype(bmp.size())));

    // Empty input throws and leaves an empty surface.
    EXPECT_THROW(TWin::LoadPictureBytes(win, QByteArray(), "x"), std::runtime_error);
    EXPECT_TRUE(win->empty());
    try {
        // Four bytes of a JPEG head must fail, with the message starting with the source name.
        TWin::LoadPictureBytes(win, QByteArray("\xff\xd8\xff\xe0", 4), "standard input");
        ADD_FAILURE() << "four bytes read as a JPEG";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(std::string(e.what()).rfind("standard input: ", 0), 0u) << e.what();
    }
}

} // namespace

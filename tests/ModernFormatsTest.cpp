// HEIC, AVIF and JPEG XL: written by the name's extension at a quality
// (lossless at 100 where the format allows) and read back; rotation and
// mirroring, alpha and deeper channels of files made by the formats' own
// tools; damaged files refused with their name.

#include "PictureFormat.h"
#include "Win.h"
#include "TestSupport.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace testing_support;

namespace {

// Each test gets its own temporary directory, removed with the fixture; Path places a file name
// inside it.
class ModernFormats : public ::testing::Test {
protected:
    std::string Path(const std::string &name) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    // Runs one of the formats' own tools; false when it failed.
    static bool Run(const std::string &command)
    {
        // A status of 0 from std::system means the shell command exited with 0. The tools' output
        // goes to /dev/null, so a failure shows only as the command text in the assertion.
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

    QTemporaryDir dir_;
};

// A gradient that stays within 8 bits on the 33 x 17 picture: at (32, 16) it gives 224, 208 and
// 240.
Bgr Smooth(int x, int y) { return {x * 7, y * 13, (x + y) * 5}; }

// worst is the largest single-channel difference; mean averages each pixel's largest channel
// difference.
struct Difference {
    int worst = 0;
    double mean = 0;
};

// Walks a's size only, so callers check that both pictures match in size first. The mean divides
// by the pixel count, 561 for 33 x 17.
Difference Compare(TWin &a, TWin &b)
{
    Difference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Bgr p = GetPixel(a, x, y), q = GetPixel(b, x, y);
            const int m = std::max({std::abs(p.b - q.b), std::abs(p.g - q.g), std::abs(p.r - q.r)});
            d.worst = std::max(d.worst, m);
            total += m;
        }
    d.mean = double(total) / (a.width() * a.height());
    return d;
}

TEST_F(ModernFormats, EachIsWrittenByItsNameAndReadsBack)
{
    const auto picture = MakeSurface(33, 17, Smooth); // odd sides, for 4:2:0
    struct Case {
        const char *name;
        int quality;
        QByteArray signature; // at offset 4 for the ISO media files
        int worst;            // the largest difference a channel may show
        double mean;
    };
    // Quality 100 allows no difference for AVIF and JPEG XL but up to 3 for HEIC. Upper-case
    // extensions check that the format is picked regardless of case, and quality 30 gets a wider
    // margin.
    for (const Case &c : {
             Case{"a.heic", kDefaultPictureQuality, "ftypheic", 40, 6},
             Case{"b.HEIF", 100, "ftypheic", 3, 1},
             Case{"c.avif", kDefaultPictureQuality, "ftypavif", 40, 6},
             Case{"d.avif", 100, "ftypavif", 0, 0},
             Case{"e.jxl", kDefaultPictureQuality, "", 40, 6},
             Case{"f.JXL", 100, "", 0, 0},
             Case{"g.jxl", 30, "", 80, 12},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_THROW(picture->SavePictureFile(Path(c.name), c.quality));
        const std::vector<uint8_t> bytes = ReadFile(Path(c.name));
        // More than 12 bytes keeps the 8-byte read at offset 4 inside the file.
        ASSERT_GT(bytes.size(), 12u);
        // A bare JPEG XL code stream begins with 0xff 0x0a, while HEIC and AVIF start with an ftyp
        // box whose type and brand follow its 4-byte size.
        if (c.signature.isEmpty())
            EXPECT_TRUE(bytes[0] == 0xff && bytes[1] == 0x0a) << "a JPEG XL code stream";
        else
            EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(bytes.data()) + 4, 8), c.signature);

        std::unique_ptr<TWin> back;
        ASSERT_NO_THROW(TWin::LoadBitmapFile(back, Path(c.name)));
        ASSERT_EQ(back->width(), 33);
        ASSERT_EQ(back->height(), 17);
        // A picture the program wrote itself should come back with no extras noted; describe()
        // says which ones if any are.
        EXPECT_FALSE(back->Extras.any()) << back->Extras.describe();
        const Difference d = Compare(*picture, *back);
        EXPECT_LE(d.worst, c.worst);
        EXPECT_LE(d.mean, c.mean);
    }
    // Format names are matched without regard to case, and "heif" names the Heic format.
    EXPECT_EQ(PictureFormatNamed("heif"), PictureFormat::Heic);
    EXPECT_EQ(PictureFormatNamed("AVIF"), PictureFormat::Avif);
    EXPECT_EQ(PictureFormatNamed("jxl"), PictureFormat::Jxl);
}

TEST_F(ModernFormats, RotationAlphaAndDepthOfTheToolsFilesAreApplied)
{
    // Stored 4 x 2: red on the left, blue on the right, one clear pixel in
    // the bottom right corner.
    QImage stored(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            stored.setPixel(x, y, x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QString png = QString::fromStdString(Path("in.png"));
    ASSERT_TRUE(QImageWriter(png, "png").write(stored));
    // clear differs from stored only in its bottom-right pixel, which has zero alpha.
    QImage clear = stored;
    clear.setPixel(3, 1, qRgba(0, 0, 0, 0));
    const QString clearPng = QString::fromStdString(Path("clear.png"));
    ASSERT_TRUE(QImageWriter(clearPng, "png").write(clear));

    const Bgr red{0, 0, 255}, blue{255, 0, 0}, white{255, 255, 255};
    struct Case {
        const char *name;
        std::string command;
        int width, height;
        Bgr topLeft, bottomRight;
        bool translucent, deep;
    };
    const std::string in = Path("in.png"), out = Path("out");
    // For "irot 1", the 4 x 2 picture becomes 2 x 4: the blue top-right corner goes to the top
    // left and the red bottom-left corner to the bottom right. In the alpha case, the clear pixel
    // is expected to read as white.
    for (const Case &c : {
             // A quarter turn anticlockwise: the right side goes up.
             Case{"irot 1", "avifenc --lossless --irot 1 " + in + " " + out, 2, 4, blue, red, false, false},
             // Mirrored about the vertical axis: left and right trade.
             Case{"imir 1", "avifenc --lossless --imir 1 " + in + " " + out, 4, 2, blue, red, false, false},
             Case{"alpha", "avifenc --lossless " + Path("clear.png") + " " + out, 4, 2, red, white, true, false},
             Case{"ten bits", "avifenc -d 10 --min 0 --max 0 -y 444 " + in + " " + out, 4, 2, red, blue, false, true},
             Case{"jxl lossless", "cjxl -d 0 " + in + " " + out, 4, 2, red, blue, false, false},
             Case{"heic", "heif-enc -q 95 -o " + out + " " + in, 4, 2, red, blue, false, false},
         }) {
        SCOPED_TRACE(c.name);
        // A tool that is missing or fails stops this case and prints the command.
        ASSERT_TRUE(Run(c.command)) << c.command;
        std::unique_ptr<TWin> win;
        ASSERT_NO_THROW(TWin::LoadBitmapFile(win, out));
        ASSERT_EQ(win->width(), c.width);
        ASSERT_EQ(win->height(), c.height);
        // A margin of 40 per channel covers the lossy HEIC file and the ten-bit case.
        const auto near = [](Bgr a, Bgr b) {
            return std::abs(a.b - b.b) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.r - b.r) < 40;
        };
        EXPECT_TRUE(near(GetPixel(*win, 0, 0), c.topLeft)) << GetPixel(*win, 0, 0);
        EXPECT_TRUE(near(GetPixel(*win, c.width - 1, c.height - 1), c.bottomRight))
            << GetPixel(*win, c.width - 1, c.height - 1);
        EXPECT_EQ(win->Extras.translucent, c.translucent);
        EXPECT_EQ(win->Extras.deepChannels, c.deep);
    }
}

// Each file is written whole, cut to half its bytes and loaded. The refusal must be a
// std::runtime_error naming the file, and nothing may be loaded.
TEST_F(ModernFormats, DamagedFilesAreRefusedWithTheirName)
{
    const auto picture = MakeSurface(16, 16, Smooth);
    for (const char *name : {"cut.heic", "cut.avif", "cut.jxl"}) {
        SCOPED_TRACE(name);
        picture->SavePictureFile(Path(name), 90);
        std::vector<uint8_t> bytes = ReadFile(Path(name));
        bytes.resize(bytes.size() / 2);
        WriteFile(Path(name), bytes);
        std::unique_ptr<TWin> win;
        try {
            TWin::LoadBitmapFile(win, Path(name));
            ADD_FAILURE() << "half a file read";
        } catch (const std::runtime_error &e) {
            // rfind with a start of 0 can only match at position 0, so this tests that the message
            // begins with the path and ": ".
            EXPECT_EQ(std::string(e.what()).rfind(Path(name) + ": ", 0), 0u) << e.what();
        }
        EXPECT_TRUE(win->empty());
    }
}

} // namespace

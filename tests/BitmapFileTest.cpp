// Bitmap files: the exact bytes written, the round trip, each way a load
// fails and what it leaves behind, and hostile headers. Failed saves are in
// SaveFaultTest.cpp.

#include "Win.h"
#include "BitmapReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// ---- hand-made files -------------------------------------------------------

void Put16(std::vector<uint8_t> &b, uint32_t v)
{
    // Writes the low byte first, so the value lands little-endian as BMP fields require; bits
    // above 16 are dropped.
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// Low half first, then the high half: 78 becomes 78, 0, 0, 0, as in the expected bytes below.
void Put32(std::vector<uint8_t> &b, uint32_t v)
{
    Put16(b, v);
    Put16(b, v >> 16);
}

// The fields of a BMP file, each of which a test may spoil.
struct Bmp {
    // The value written as the header's size; it also picks the layout that bytes() writes, and a
    // spoiled value here is how tests announce headers the reader doesn't know.
    uint32_t headerSize = 40;
    int32_t width = 1;
    // Signed as in the file; a negative height declares rows stored top-down, as the TopDown24
    // case uses.
    int32_t height = 1;
    uint16_t planes = 1;
    uint16_t bitCount = 24;
    // 0 is uncompressed; the tests also use 1 for run-length 8-bit data and 3 for colours taken
    // through the mask fields.
    uint32_t compression = 0;
    // 0 means the colour table is as large as the bit count allows, e.g. 256 entries at 8 bits,
    // which ColourTableShorterThanAnnounced relies on.
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> masks;   // after the 40 bytes (or inside a V4 header)
    std::vector<uint8_t> palette;  // raw colour table bytes
    std::vector<uint8_t> pixels;   // raw pixel data
    // Unset means the pixels start right after the headers and colour table; a test sets it to
    // point elsewhere, as DataOffsetPastTheEnd does with 5000.
    std::optional<uint32_t> dataOffset;

    std::vector<uint8_t> bytes() const
    {
        std::vector<uint8_t> info;
        Put32(info, headerSize);
        // The 12-byte header holds width and height in 16 bits each and nothing more, so masks,
        // compression and colour count are not written.
        if (headerSize == 12) {
            Put16(info, uint32_t(width));
            Put16(info, uint32_t(height));
            Put16(info, planes);
            Put16(info, bitCount);
        } else {
            Put32(info, uint32_t(width));
            Put32(info, uint32_t(height));
            Put16(info, planes);
            Put16(info, bitCount);
            Put32(info, compression);
            // The image-size field always carries the real pixel byte count, even when a test
            // later cuts the file.
            Put32(info, uint32_t(pixels.size()));
            Put32(info, 0);
            Put32(info, 0);
            Put32(info, coloursUsed);
            Put32(info, 0);
            for (uint32_t m : masks)
                Put32(info, m);
            // Pads but never cuts: a header size below what was written, such as 0, still leaves
            // 40 bytes, so the announced size and the real layout disagree. With 108 and four
            // masks, 56 bytes get 52 zeros.
            while (info.size() < headerSize)
                info.push_back(0);
        }
        // For Valid24(3, 2): 14 + 40 + 0 = 54.
        const uint32_t offset = dataOffset.value_or(uint32_t(14 + info.size() + palette.size()));
        std::vector<uint8_t> file = {'B', 'M'};
        // The total length comes from the complete parts, so a file later passed through Truncated
        // still announces its full size.
        Put32(file, uint32_t(14 + info.size() + palette.size() + pixels.size()));
        Put32(file, 0);
        Put32(file, offset);
        file.insert(file.end(), info.begin(), info.end());
        file.insert(file.end(), palette.begin(), palette.end());
        file.insert(file.end(), pixels.begin(), pixels.end());
        return file;
    }
};

// Pixel rows bottom-up, each padded to four bytes, from top-down rows of
// already packed bytes.
std::vector<uint8_t> BottomUp(const std::vector<std::vector<uint8_t>> &topDownRows)
{
    std::vector<uint8_t> data;
    // Walks the rows from the last (bottom) to the first, since rows of a positive height are
    // stored bottom-up.
    for (auto row = topDownRows.rbegin(); row != topDownRows.rend(); ++row) {
        data.insert(data.end(), row->begin(), row->end());
        // Padding the running total works per row because every earlier row already ended on a
        // multiple of four: 3 pixels of 24 bits are 9 bytes, padded to 12.
        while (data.size() % 4)
            data.push_back(0);
    }
    return data;
}

// A valid 24-bit file of `width` x `height` pixels coloured by Distinct.
Bmp Valid24(int width, int height)
{
    Bmp b;
    b.width = width;
    b.height = height;
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const Bgr p = Distinct(x, y);
            // Blue first, then green, then red, the byte order of a 24-bit BMP pixel.
            row.insert(row.end(), {uint8_t(p.b), uint8_t(p.g), uint8_t(p.r)});
        }
        rows.push_back(row);
    }
    b.pixels = BottomUp(rows);
    return b;
}

// ASSERT failures here return from this helper only; the calling test goes on, but gtest still
// marks it failed.
void ExpectPixels(TWin &w, int width, int height, const std::function<Bgr(int, int)> &colour)
{
    ASSERT_EQ(w.width(), width);
    ASSERT_EQ(w.height(), height);
    ASSERT_NE(w.Bits, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(GetPixel(w, x, y), colour(x, y)) << "pixel " << x << "," << y;
}

// The pointer must survive a failed load: the surface is kept but emptied, with no size, no bits
// and no handle.
void ExpectEmpty(const std::unique_ptr<TWin> &w)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width(), 0);
    EXPECT_EQ(w->height(), 0);
    EXPECT_EQ(w->Bits, nullptr);
    EXPECT_EQ(w->BitmapHandle, nullptr);
}

// Loads into a reference that holds a placeholder, as the program does.
std::unique_ptr<TWin> LoadOverPlaceholder(const std::string &name)
{
    // Starts at 32 x 32 so a load has something to replace; an empty result then shows the old
    // surface was cleared.
    auto w = std::make_unique<TWin>(32, 32);
    TWin::LoadBitmapFile(w, name);
    return w;
}

// ---- what the writer writes -----------------------------------------------

TEST(SaveBitmapFileTest, ThreeByTwoIsSeventyEightBytesBottomRowFirst)
{
    TempDir dir;
    // Each pixel gets three consecutive values, 1 to 18 over the six pixels, so the file bytes can
    // be read off in order.
    auto w = MakeSurface(3, 2, [](int x, int y) {
        const int n = (y * 3 + x) * 3;
        return Bgr{n + 1, n + 2, n + 3};
    });
    // What the padding bytes of the surface hold must not reach the file.
    for (int y = 0; y < 2; ++y)
        for (int pad = 9; pad < 12; ++pad)
            w->Bits[y * w->Stride + pad] = 0xAA;
    w->SaveBitmapFile(dir.file("a.bmp"));

    // 78 = 54 header bytes + 2 rows of 12; the image-size field is 24 and the pixels start at
    // offset 54.
    const std::vector<uint8_t> want = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                // file header
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,             // size, w, h, planes, bits
        0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // compression, image size, res
        0, 0, 0, 0, 0, 0, 0, 0,                                       // colours
        10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0,                  // bottom row
        1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0,                           // top row
    };
    EXPECT_EQ(ReadFile(dir.file("a.bmp")), want);
}

TEST(SaveBitmapFileTest, OneByOneIsFiftyEightBytes)
{
    TempDir dir;
    auto w = MakeSurface(1, 1, [](int, int) { return Bgr{200, 100, 50}; });
    w->SaveBitmapFile(dir.file("one.bmp"));
    // 58 = 54 + one row of 3 bytes padded to 4; the image-size field is 4.
    const std::vector<uint8_t> want = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,
        24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        200, 100, 50, 0,
    };
    EXPECT_EQ(ReadFile(dir.file("one.bmp")), want);
}

struct SizeCase {
    int width, height;
};

class RoundTripTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RoundTripTest, SavedFileLoadsBackWithTheSamePixels)
{
    const SizeCase c = GetParam();
    TempDir dir;
    auto original = MakeSurface(c.width, c.height, Distinct);
    original->SaveBitmapFile(dir.file("p.bmp"));

    const std::vector<uint8_t> bytes = ReadFile(dir.file("p.bmp"));
    const size_t stride = size_t(original->Stride);
    // The saved row length equals the surface's Stride, so the file is 54 bytes plus Stride per
    // row, with no colour table.
    ASSERT_EQ(bytes.size(), 54 + stride * size_t(c.height));

    auto loaded = LoadOverPlaceholder(dir.file("p.bmp"));
    ExpectPixels(*loaded, c.width, c.height, Distinct);
    EXPECT_EQ(loaded->Stride, original->Stride);
}

// Widths 1, 2, 3, 5, 7 and 101 give rows of 3, 6, 9, 15, 21 and 303 bytes, needing 1 to 3 padding
// bytes; widths 4 and 64 need none; 1 x 7 and 64 x 33 try taller pictures.
INSTANTIATE_TEST_SUITE_P(Sizes, RoundTripTest,
                         ::testing::Values(SizeCase{1, 1}, SizeCase{2, 1}, SizeCase{3, 2},
                                           SizeCase{4, 4}, SizeCase{5, 3}, SizeCase{7, 1},
                                           SizeCase{1, 7}, SizeCase{101, 3}, SizeCase{64, 33}));

TEST(SaveBitmapFileTest, EmptySurfaceSavesAndLoadsBackEmpty)
{
    TempDir dir;
    TWin empty(0, 0);
    empty.SaveBitmapFile(dir.file("empty.bmp"));
    // Only the 54 header bytes: no rows and no colour table.
    EXPECT_EQ(ReadFile(dir.file("empty.bmp")).size(), 54u);
    std::unique_ptr<TWin> loaded;
    // An empty saved picture loads without an error, but as an empty surface, the same state a
    // failed load leaves.
    EXPECT_NO_THROW(loaded = LoadOverPlaceholder(dir.file("empty.bmp")));
    ExpectEmpty(loaded);
}

TEST(SaveBitmapFileTest, ReplacesAnExistingFileKeepingItsPermissions)
{
    TempDir dir;
    const std::string name = dir.file("keep.bmp");
    MakeSurface(4, 4, Distinct)->SaveBitmapFile(name);
    // Set after the first save, so the second save must carry these permissions over onto the
    // replacement.
    fs::permissions(name, fs::perms(0640));

    auto newer = MakeSurface(2, 3, [](int x, int y) { return Bgr{9, x, y}; });
    newer->SaveBitmapFile(name);

    auto loaded = LoadOverPlaceholder(name);
    ExpectPixels(*loaded, 2, 3, [](int x, int y) { return Bgr{9, x, y}; });
    EXPECT_EQ(fs::status(name).permissions() & fs::perms::all, fs::perms(0640));
    // Only the target remains, so any temporary file used while replacing must be gone.
    EXPECT_EQ(ListFolder(dir.path()), (std::set<std::string>{"keep.bmp"}));
}

// ---- loading ---------------------------------------------------------------

TEST(LoadBitmapFileTest, ReplacesThePlaceholderWithThePicture)
{
    TempDir dir;
    WriteFile(dir.file("p.bmp"), Valid24(5, 3).bytes());
    auto w = LoadOverPlaceholder(dir.file("p.bmp"));
    ExpectPixels(*w, 5, 3, Distinct);
    // Loading again into a surface of another size replaces it too.
    WriteFile(dir.file("q.bmp"), Valid24(2, 6).bytes());
    // The same pointer, now holding a 5 x 3 picture, takes a 2 x 6 one.
    TWin::LoadBitmapFile(w, dir.file("q.bmp"));
    ExpectPixels(*w, 2, 6, Distinct);
}

// An empty file is no picture: refused with its name, leaving an empty
// surface as every failed load does.
TEST(LoadBitmapFileTest, ZeroLengthFileIsRefused)
{
    TempDir dir;
    const std::string name = dir.file("zero.bmp");
    WriteFile(name, {});
    // A placeholder, so the empty surface afterwards is the load's doing.
    auto w = std::make_unique<TWin>(32, 32);
    try {
        TWin::LoadBitmapFile(w, name);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(std::string(e.what()), name + ": it is empty, not a picture");
    }
    ExpectEmpty(w);
}

struct FailureCase {
    const char *name;
    std::vector<uint8_t> bytes;
    std::string message; // empty: the "too large" message, checked by prefix
};

// Takes the Bmp by value, so spoiling a copy leaves shared bases such as good and eightBit
// untouched.
Bmp With(Bmp b, const std::function<void(Bmp &)> &change)
{
    change(b);
    return b;
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size)
{
    // Shrinks to the given size; a size beyond the end would instead pad with zeros, which no case
    // here does.
    bytes.resize(size);
    return bytes;
}

// Grey entries i, i, i, 0 in blue, green, red, reserved order; Palette(256) is 1024 bytes.
std::vector<uint8_t> Palette(int entries)
{
    std::vector<uint8_t> p;
    for (int i = 0; i < entries; ++i)
        p.insert(p.end(), {uint8_t(i), uint8_t(i), uint8_t(i), 0});
    return p;
}

const char *const kNotValid = "Bitmap image is not valid";
const char *const kReadError = "Stream read error";

std::vector<FailureCase> FailureCases()
{
    // 3 x 2 at 24 bits: 54 header bytes and two rows of 12, 78 bytes in all.
    const Bmp good = Valid24(3, 2);
    std::vector<uint8_t> notBm = good.bytes();
    notBm[0] = 'X';
    notBm[1] = 'Y';
    std::vector<uint8_t> ba = good.bytes();
    ba[1] = 'A';
    // One row of four 8-bit pixels needs no padding; after the 1024-byte table the pixels start at
    // 1078.
    const Bmp eightBit = With(Bmp{}, [](Bmp &b) {
        b.width = 4;
        b.height = 1;
        b.bitCount = 8;
        b.palette = Palette(256);
        b.pixels = {0, 1, 2, 3};
    });
    // Cuts are measured from the complete files: 13 ends inside the 14-byte file header, 14 + 30
    // inside the 40-byte information header. Of the size cases, 131073 x 2 must be refused as too
    // large although its 262,146 pixels are far below the total cap; 40000 x 40000 is 1.6 billion,
    // above 536,870,912; 23170 x 23170 is 536,848,900, just below it.
    return {
        {"NotBM", notBm, kNotValid},
        {"BA", ba, kNotValid},
        {"OneByte", {'B'}, kReadError},
        {"ShorterThanTheFileHeader", Truncated(good.bytes(), 13), kReadError},
        {"NotBMAndShorterThanTheFileHeader", {'G', 'I', 'F', '8', '9'}, kReadError},
        {"FileHeaderOnly", Truncated(good.bytes(), 14), kReadError},
        {"InfoHeaderCutShort", Truncated(good.bytes(), 14 + 30), kReadError},
        {"PixelDataOneByteShort", Truncated(good.bytes(), good.bytes().size() - 1), kReadError},
        {"NoPixelData", Truncated(good.bytes(), 54), kReadError},
        {"ColourTablePastTheEnd", Truncated(eightBit.bytes(), 54 + 100 * 4), kReadError},
        {"ColoursUsedPastTheEnd",
         Truncated(With(eightBit, [](Bmp &b) { b.coloursUsed = 4; b.palette = Palette(4); }).bytes(),
                   54 + 3 * 4),
         kReadError},
        // The pixels follow a table of 4 colours where 256 are announced.
        {"ColourTableShorterThanAnnounced",
         With(eightBit, [](Bmp &b) { b.palette = Palette(4); }).bytes(), kReadError},
        {"DataOffsetPastTheEnd", With(good, [](Bmp &b) { b.dataOffset = 5000; }).bytes(),
         kReadError},
        {"UnknownHeaderSize", With(good, [](Bmp &b) { b.headerSize = 41; }).bytes(), kNotValid},
        {"HeaderSizeZero", With(good, [](Bmp &b) { b.headerSize = 0; }).bytes(), kNotValid},
        {"TwoPlanes", With(good, [](Bmp &b) { b.planes = 2; }).bytes(), kNotValid},
        {"SevenBitsAPixel", With(good, [](Bmp &b) { b.bitCount = 7; }).bytes(), kNotValid},
        {"ZeroBitsAPixel", With(good, [](Bmp &b) { b.bitCount = 0; }).bytes(), kNotValid},
        {"RunLengthAt24Bits", With(good, [](Bmp &b) { b.compression = 1; }).bytes(), kNotValid},
        {"UnknownCompression", With(good, [](Bmp &b) { b.compression = 4; }).bytes(), kNotValid},
        {"NegativeWidth", With(good, [](Bmp &b) { b.width = -3; }).bytes(), kNotValid},
        // Sizes no picture could be allocated for, announced by tiny files.
        {"TooWide", With(good, [](Bmp &b) { b.width = (1 << 17) + 1; }).bytes(), ""},
        {"TooManyPixels", With(good, [](Bmp &b) { b.width = 40000; b.height = 40000; }).bytes(),
         "Bitmap image is too large: 40000 x 40000 pixels; at most 536870912 pixels can be "
         "opened"},
        {"WidthIntMax", With(good, [](Bmp &b) { b.width = INT32_MAX; }).bytes(), ""},
        {"HeightIntMin", With(good, [](Bmp &b) { b.height = INT32_MIN; }).bytes(), ""},
        {"HugeTopDown", With(good, [](Bmp &b) { b.height = -200000; }).bytes(), ""},
        {"HugeOs2Header",
         With(good, [](Bmp &b) { b.headerSize = 12; b.width = 65535; b.height = 65535; }).bytes(),
         ""},
        {"HugeRunLength",
         With(eightBit, [](Bmp &b) { b.compression = 1; b.width = 30000; b.height = 30000; })
             .bytes(),
         ""},
        // Just within the limit: refused for its missing pixel data, before
        // two gigabytes are set aside for it.
        {"LargestAllowedButTruncated",
         With(good, [](Bmp &b) { b.width = 23170; b.height = 23170; }).bytes(), kReadError},
    };
}

class LoadFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailureTest, ThrowsItsMessageAndLeavesAnEmptySurface)
{
    const FailureCase &c = GetParam();
    TempDir dir;
    const std::string name = dir.file("bad.bmp");
    WriteFile(name, c.bytes);

    auto w = std::make_unique<TWin>(32, 32);
    std::string message;
    try {
        TWin::LoadBitmapFile(w, name);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        message = e.what();
    }
    // An empty expected message stands for the too-large refusal, whose exact text depends on the
    // sizes; rfind at position 0 is a starts-with test.
    if (c.message.empty()) {
        EXPECT_EQ(message.rfind("Bitmap image is too large: ", 0), 0u) << message;
    } else {
        EXPECT_EQ(message, c.message);
    }
    ExpectEmpty(w);

    // The decoder in memory agrees with the file reader.
    const QByteArray bytes(reinterpret_cast<const char *>(c.bytes.data()), qsizetype(c.bytes.size()));
    EXPECT_THROW(platform::decodeBitmap(bytes), std::runtime_error);
}

// Each case's name becomes its test name, so names must stay unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Files, LoadFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const ::testing::TestParamInfo<FailureCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(LoadBitmapFileTest, MissingFileNamesTheFileAsPassed)
{
    TempDir dir;
    // A path in the temporary folder, a relative one through a folder that doesn't exist, and an
    // empty name: the message must repeat each exactly as passed.
    for (const std::string &name :
         {dir.file("missing.bmp"), std::string("no-such-folder/../missing.bmp"), std::string()}) {
        auto w = std::make_unique<TWin>(32, 32);
        try {
            TWin::LoadBitmapFile(w, name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + name);
        }
        ExpectEmpty(w);
    }
}

TEST(LoadBitmapFileTest, FolderCannotBeOpened)
{
    TempDir dir;
    auto w = std::make_unique<TWin>(32, 32);
    // The temporary folder itself, whose name has no ".bmp" ending.
    const std::string name = dir.path().string();
    try {
        TWin::LoadBitmapFile(w, name);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        // A name not ending in ".bmp": the message says why.
        EXPECT_EQ(std::string(e.what()), name + ": cannot open it: it is a folder, not a picture");
    }
    ExpectEmpty(w);
}

TEST(LoadBitmapFileTest, UnreadableFileCannotBeOpened)
{
    // Root ignores the permission bits, so the file would open and the test would show nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads any file";
    TempDir dir;
    const std::string name = dir.file("secret.bmp");
    WriteFile(name, Valid24(2, 2).bytes());
    // No permission bits at all, so opening for reading fails for an ordinary user.
    fs::permissions(name, fs::perms::none);
    auto w = std::make_unique<TWin>(32, 32);
    try {
        TWin::LoadBitmapFile(w, name);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + name);
    }
    ExpectEmpty(w);
}

// ---- other variants the reader accepts ----------------------------------

struct VariantCase {
    const char *name;
    Bmp file;
    int width, height;
    std::function<Bgr(int, int)> colour;
};

std::vector<VariantCase> VariantCases()
{
    std::vector<VariantCase> cases;

    // Rows stored top-down: a negative height.
    {
        Bmp b = Valid24(3, 2);
        std::vector<std::vector<uint8_t>> rows;
        // Rows are gathered from y = 1 up to y = 0; BottomUp reverses them, so the data starts
        // with the top row, which the height of -2 declares.
        for (int y = 1; y >= 0; --y) { // BottomUp reverses: give bottom first
            std::vector<uint8_t> row;
            for (int x = 0; x < 3; ++x) {
                const Bgr p = Distinct(x, y);
                row.insert(row.end(), {uint8_t(p.b), uint8_t(p.g), uint8_t(p.r)});
            }
            rows.push_back(row);
        }
        b.pixels = BottomUp(rows);
        b.height = -2;
        cases.push_back({"TopDown24", b, 3, 2, Distinct});
    }
    // Eight bits through a colour table of blue, green, red, reserved.
    {
        Bmp b;
        b.width = 3;
        b.height = 2;
        b.bitCount = 8;
        // Only three table entries, so the pixels start at 54 + 12 = 66.
        b.coloursUsed = 3;
        b.palette = {10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0};
        // Indices in top-down order; each 3-byte row is padded to 4.
        b.pixels = BottomUp({{0, 1, 2}, {2, 2, 1}});
        const auto colour = [](int x, int y) {
            // The same indices as the rows above; entry i holds 10 + 30i, 20 + 30i, 30 + 30i, e.g.
            // index 2 gives 70, 80, 90.
            static const int index[2][3] = {{0, 1, 2}, {2, 2, 1}};
            const int i = index[y][x];
            return Bgr{10 + 30 * i, 20 + 30 * i, 30 + 30 * i};
        };
        cases.push_back({"Palette8", b, 3, 2, colour});
    }
    // One bit a pixel, nine pixels a row: the row spills into a second byte.
    {
        Bmp b;
        b.width = 9;
        b.height = 2;
        b.bitCount = 1;
        // Entry 0 is black, entry 1 white.
        b.palette = {0, 0, 0, 0, 255, 255, 255, 0};
        // The leftmost pixel is the high bit: 0b10101010 then 0b10000000 sets the even columns 0
        // to 8 of the top row, which BottomUp stores second. Nine bits take two bytes, padded to
        // four.
        b.pixels = BottomUp({{0b10101010, 0b10000000}, {0b11110000, 0b00000000}});
        const auto colour = [](int x, int y) {
            // Row 0 lights x = 0, 2, 4, 6, 8; row 1 lights x = 0 to 3.
            const bool on = y == 0 ? (x % 2 == 0) : (x < 4);
            const int v = on ? 255 : 0;
            return Bgr{v, v, v};
        };
        cases.push_back({"Mono", b, 9, 2, colour});
    }
    // 32 bits, the fourth byte unused.
    {
        Bmp b;
        b.width = 2;
        b.height = 2;
        b.bitCount = 32;
        // No padding at 4 bytes a pixel; the first eight bytes are the bottom row.
        b.pixels = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};
        const auto colour = [](int x, int y) {
            // For y = 1, x = 0, the bottom row's first pixel: n = 0, giving 1, 2, 3.
            const int n = ((1 - y) * 2 + x) * 3; // bottom row first
            return Bgr{n + 1, n + 2, n + 3};
        };
        cases.push_back({"Rgb32", b, 2, 2, colour});
    }
    // 32 bits with an alpha mask: the colour is taken as it is, never
    // blended with black.
    {
        Bmp b;
        // 108 bytes, a V4 header: the four masks follow the first 40 bytes and zeros fill the
        // rest.
        b.headerSize = 108;
        b.width = 2;
        b.height = 1;
        b.bitCount = 32;
        b.compression = 3;
        // Red, green, blue and alpha masks on a little-endian 32-bit word, so in memory each
        // pixel's bytes are blue, green, red, alpha.
        b.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
        // The second pixel has alpha 128; its colour must still come out as 40, 50, 60.
        b.pixels = {10, 20, 30, 0, 40, 50, 60, 128};
        const auto colour = [](int x, int) {
            return x == 0 ? Bgr{10, 20, 30} : Bgr{40, 50, 60};
        };
        cases.push_back({"Argb32", b, 2, 1, colour});
    }
    // The 12-byte header of the oldest variant.
    {
        Bmp b = Valid24(3, 2);
        // 16-bit width and height and no compression or colour-count fields; the pixels start at
        // 14 + 12 = 26.
        b.headerSize = 12;
        cases.push_back({"Os2Header", b, 3, 2, Distinct});
    }
    // Run-length coded eight bits: a run of three, then two runs of one.
    {
        Bmp b;
        b.width = 5;
        b.height = 1;
        b.bitCount = 8;
        b.compression = 1;
        b.palette = Palette(256);
        // Pairs of count and index: three of 7, one of 9, one of 11; then 0, 1, the end-of-bitmap
        // escape. The grey table maps index v to v, v, v.
        b.pixels = {3, 7, 1, 9, 1, 11, 0, 1};
        const auto colour = [](int x, int) {
            const int v = x < 3 ? 7 : x == 3 ? 9 : 11;
            return Bgr{v, v, v};
        };
        cases.push_back({"RunLength8", b, 5, 1, colour});
    }
    return cases;
}

class VariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(VariantTest, LoadsUprightAsBlueGreenRed)
{
    const VariantCase &c = GetParam();
    TempDir dir;
    WriteFile(dir.file("v.bmp"), c.file.bytes());
    // Loaded over a placeholder, then compared top row first against the expected colour function.
    auto w = LoadOverPlaceholder(dir.file("v.bmp"));
    ExpectPixels(*w, c.width, c.height, c.colour);
}

INSTANTIATE_TEST_SUITE_P(Formats, VariantTest, ::testing::ValuesIn(VariantCases()),
                         [](const ::testing::TestParamInfo<VariantCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

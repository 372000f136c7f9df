// Colour conversions against LittleCMS itself: the exact kernel over every
// 8-bit colour, the profiles a picture can describe itself with, and the
// pairs that need no conversion at all.

#include "ColourConversion.h"
#include "ColourProfiles.h"
#include "PictureProfile.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <QtEndian>
#include <vector>

namespace {

using colour::Conversion;
using colour::Profile;

// Blue-green-red triples: every one of the 2^24 colours, or every
// `stride`-th of them.
std::vector<uint8_t> Colours(uint32_t stride)
{
    // One blue, green and red byte per colour, in that order, as the loop below appends them.
    std::vector<uint8_t> v;
    // Room for ceil(2^24 / stride) colours at most: with stride 61, 16777216 / 61 = 275036, and
    // the +1 covers the 275037th colour that starts at c = 0.
    v.reserve(3 * ((size_t(1) << 24) / stride + 1));
    // The low byte of c is blue, the middle byte green and the high byte red, so stride 1 walks
    // every 24-bit colour exactly once.
    for (uint32_t c = 0; c < (1u << 24); c += stride)
        v.insert(v.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
    return v;
}

// Widens each triple to blue-green-red plus a fourth byte of 255, then converts the whole buffer
// in place through LittleCMS. The result is the byte-for-byte answer the program's BgrToXrgb must
// give.
std::vector<uint8_t> ExpectedQuads(const std::vector<uint8_t> &bgr, const QByteArray &from,
                                   const QByteArray &to)
{
    const size_t n = bgr.size() / 3;
    std::vector<uint8_t> quads(4 * n);
    for (size_t i = 0; i < n; ++i) {
        quads[4 * i] = bgr[3 * i];
        quads[4 * i + 1] = bgr[3 * i + 1];
        quads[4 * i + 2] = bgr[3 * i + 2];
        // The comparison covers all four bytes, so the program's output must carry 255 in the
        // fourth byte, as the grey test below also checks.
        quads[4 * i + 3] = 255;
    }
    // Reference uses its default TYPE_BGRA_8 and perceptual intent, both ways on the same buffer.
    testprofiles::Reference(from, to, quads.data(), n);
    return quads;
}

// One conversion to check: two functions that produce ICC bytes, and whether the program is
// expected to take its own kernel or leave the work to LittleCMS.
struct Pair {
    const char *name;
    QByteArray (*from)();
    QByteArray (*to)();
    bool kernel; // matrix-shaper both ways: the exact kernel runs
};

// The five matrix-shaper pairs include a tabulated curve on either side; the last two involve the
// CLUT profile and must not take the kernel.
const Pair kPairs[] = {
    {"P3 to sRGB", testprofiles::DisplayP3, testprofiles::Srgb, true},
    {"sRGB to P3", testprofiles::Srgb, testprofiles::DisplayP3, true},
    {"Adobe RGB to sRGB", testprofiles::AdobeRgbCompatible, testprofiles::Srgb, true},
    {"P3 to a wide tabulated monitor", testprofiles::DisplayP3, testprofiles::WideTabulated, true},
    {"wide tabulated to Adobe RGB", testprofiles::WideTabulated, testprofiles::AdobeRgbCompatible, true},
    {"table-based to sRGB", testprofiles::TableBased, testprofiles::Srgb, false},
    {"P3 to a table-based monitor", testprofiles::DisplayP3, testprofiles::TableBased, false},
};

TEST(ColourConversion, EveryColourIsLittleCmssOwnConversion)
{
    // The Highway target override is set per target inside this loop and cleared at its end, so
    // each pair starts from the real CPU's targets.
    for (const Pair &pair : kPairs) {
        SCOPED_TRACE(pair.name);
        const QByteArray from = pair.from(), to = pair.to();
        // AdobeRgbCompatible reads a system file and gives empty bytes when it is not installed,
        // which stops the test here rather than comparing against nothing.
        ASSERT_FALSE(from.isEmpty());
        // Between returns null only when no conversion is needed, as the next test shows; every
        // pair here differs, so a null result is a failure.
        const auto conversion = Conversion::Between(Profile::FromIcc(from), Profile::FromIcc(to));
        ASSERT_NE(conversion, nullptr);
        EXPECT_EQ(conversion->UsesKernel(), pair.kernel);
        // The kernel is proven on every colour, on every CPU target it is
        // built for; where LittleCMS converts by itself, a spread of colours
        // shows that it is called the same way.
        const std::vector<uint8_t> bgr = Colours(pair.kernel ? 1 : 61);
        const std::vector<uint8_t> expected = ExpectedQuads(bgr, from, to);
        // The CPU targets the matrix-shaper kernel was built for, most capable first.
        std::vector<int64_t> targets = colour::MatrixShaperTargets();
        ASSERT_FALSE(targets.empty());
        // The last entry must be the portable target. Every machine can run it, so every pair is
        // checked on it even where the CPU offers nothing wider.
        ASSERT_TRUE(targets.back() == HWY_EMU128 || targets.back() == HWY_SCALAR)
            << "the portable kernel is not compiled in: " << hwy::TargetName(targets.back());
        // Without the kernel there is no per-target code to choose between, so one pass is enough.
        if (!pair.kernel)
            targets.resize(1);
        for (int64_t target : targets) {
            SCOPED_TRACE(hwy::TargetName(target));
            // Pretend the CPU supports only this target, then redo Highway's dispatch choice so
            // the next call runs that target's code.
            hwy::SetSupportedTargetsForTest(target);
            hwy::GetChosenTarget().Update(hwy::SupportedTargets());
            if (pair.kernel) {
                // Confirms the override took effect; otherwise every pass would silently test the
                // same code.
                ASSERT_EQ(colour::MatrixShaperActiveTarget(), target);
            }
            // Four output bytes per input triple.
            std::vector<uint8_t> got(bgr.size() / 3 * 4);
            conversion->BgrToXrgb(bgr.data(), got.data(), bgr.size() / 3);
            size_t differing = 0, first = 0;
            for (size_t i = 0; i < got.size(); ++i)
                if (got[i] != expected[i] && differing++ == 0)
                    first = i / 4;
            EXPECT_EQ(differing, 0u) << "first at pixel " << first;
        }
        // A zero mask ends the override, so later pairs and tests see the CPU's own targets again.
        hwy::SetSupportedTargetsForTest(0);
    }
}

TEST(ColourConversion, SrgbInAnyEncodingNeedsNoConversion)
{
    // The program's built-in sRGB, which every file-borne sRGB below must be recognised as.
    const Profile srgb = Profile::Srgb();
    const QByteArray debianSrgb = [] {
        // The sRGB profile at this system path differs in its bytes from the one LittleCMS writes,
        // yet both must count as the same space.
        QFile f(QStringLiteral("/usr/share/color/icc/sRGB.icc"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(debianSrgb.isEmpty());
    // A null conversion means pixels pass through unchanged.
    EXPECT_EQ(Conversion::Between(Profile::FromIcc(debianSrgb), srgb), nullptr);
    EXPECT_EQ(Conversion::Between(Profile::FromIcc(testprofiles::Srgb()), srgb), nullptr);
    // Two separately built but identical profiles also need nothing.
    EXPECT_EQ(Conversion::Between(Profile::FromIcc(testprofiles::DisplayP3()),
                                  Profile::FromIcc(testprofiles::DisplayP3())),
              nullptr);
    // A genuinely different space must still produce a conversion, so the checks above cannot pass
    // by Between always returning null.
    EXPECT_NE(Conversion::Between(Profile::FromIcc(testprofiles::DisplayP3()), srgb), nullptr);
    // A PNG's gAMA of 1/2.2 alone is not sRGB's curve.
    EXPECT_NE(Conversion::Between(Profile::FromPngChunks(45455, std::nullopt), srgb), nullptr);
}

// The length field counts only the data: a gAMA chunk is 4 + 4 + 4 + 4 = 16 bytes. Four zero bytes
// sit where the CRC goes.
QByteArray PngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<uint32_t>(uint32_t(data.size()), chunk.data());
    return chunk + type + data + QByteArray(4, '\0');
}

// Packs each value as four big-endian bytes, the way PNG stores gAMA and cHRM numbers.
QByteArray BigEndianValues(std::initializer_list<uint32_t> values)
{
    QByteArray out;
    for (uint32_t v : values) {
        char b[4];
        qToBigEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

TEST(ColourConversion, WhatAPictureSaysOfItsColours)
{
    // PNG stores gamma times 100000, so 55556 is 0.55556, about 1/1.8.
    const QByteArray gama = PngChunk("gAMA", BigEndianValues({55556})); // 1/1.8
    // White point then red, green and blue x,y, each times 100000: 0.3127,0.3290 and Display P3's
    // primaries, the same ones named(true, ...) uses.
    const QByteArray chrm = PngChunk("cHRM", BigEndianValues({31270, 32900, 68000, 32000, 26500,
                                                               69000, 15000, 6000}));
    // Metadata carrying only an embedded ICC profile.
    const auto icc = [](const QByteArray &profile) {
        platform::PictureMetadata m;
        m.iccProfile = profile;
        return m;
    };
    // Metadata carrying only raw PNG chunks, in file order.
    const auto chunks = [](std::vector<QByteArray> pngChunks) {
        platform::PictureMetadata m;
        m.pngChunks = std::move(pngChunks);
        return m;
    };
    // Colours a HEIF, AVIF or JPEG XL names: BT.709 primaries (sRGB's) or
    // Display P3's, and an H.273 transfer curve.
    const auto named = [](bool p3, int transfer) {
        // Both variants share the D65 white point 0.3127,0.3290 and differ only in their primaries
        // and the transfer value passed in.
        platform::PictureMetadata m;
        m.namedColours = p3 ? platform::NamedColours{{0.3127, 0.3290}, {0.680, 0.320}, {0.265, 0.690},
                                                     {0.150, 0.060}, transfer, 0}
                            : platform::NamedColours{{0.3127, 0.3290}, {0.64, 0.33}, {0.30, 0.60},
                                                     {0.15, 0.06}, transfer, 0};
        return m;
    };
    // srgb: the picture's profile needs no conversion to sRGB. unusable: the metadata could not be
    // used, and the result falls back to sRGB, as every unusable case also expects srgb.
    struct Case {
        const char *name;
        platform::PictureMetadata metadata;
        bool srgb, unusable;
    } cases[] = {
        {"nothing", {}, true, false},
        {"a P3 profile", icc(testprofiles::DisplayP3()), false, false},
        {"damaged", icc(testprofiles::DisplayP3().left(200)), true, true},
        {"not a profile", icc(QByteArray(600, 'x')), true, true},
        {"sRGB chunk over gAMA", chunks({gama, PngChunk("sRGB", QByteArray(1, '\0'))}), true, false},
        {"gAMA and cHRM", chunks({gama, chrm}), false, false},
        {"gAMA alone", chunks({gama}), false, false},
        {"a zero gAMA", chunks({PngChunk("gAMA", BigEndianValues({0}))}), true, true},
        {"named sRGB", named(false, 13), true, false},
        {"named BT.709", named(false, 1), false, false},
        {"named Display P3", named(true, 13), false, false},
        {"named P3 with a power curve", [&] { auto m = named(true, -1); m.namedColours->gamma = 1 / 2.2; return m; }(), false, false},
        {"named PQ", named(true, 16), true, true},
    };
    // Each case must give a profile, even when its metadata is broken, so callers always have
    // something to convert from.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const colour::PictureProfile p = colour::ProfileOfPicture(c.metadata);
        ASSERT_FALSE(p.profile.isNull());
        EXPECT_EQ(p.unusable, c.unusable);
        // Asks whether the picture's profile converts to sRGB, rather than comparing profiles
        // directly.
        EXPECT_EQ(Conversion::Between(p.profile, Profile::Srgb()) == nullptr, c.srgb);
    }
}

// Only RGB and grey profiles are accepted: a Lab profile gives a null profile, while a grey one is
// taken.
TEST(ColourConversion, ProfilesOfOtherSpacesAreRefused)
{
    // Saved closes each profile handle it is given, so neither lab nor grey is closed here.
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    EXPECT_TRUE(Profile::FromIcc(testprofiles::Saved(lab)).isNull());
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    // A 2.2 power curve, which the grey profile uses for its single channel.
    cmsToneCurve *curve = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(&d65, curve);
    cmsFreeToneCurve(curve);
    // A grey profile shows its pictures through its curve on all three channels.
    const Profile fromGrey = Profile::FromIcc(testprofiles::Saved(grey));
    ASSERT_FALSE(fromGrey.isNull());
    const auto conversion = Conversion::Between(fromGrey, Profile::Srgb());
    ASSERT_NE(conversion, nullptr);
    // One mid-grey pixel; a grey picture's three channels carry the same value.
    const uint8_t mid[3] = {128, 128, 128};
    uint8_t out[4];
    conversion->BgrToXrgb(mid, out, 1);
    // Equal outputs on all three channels show the one curve was applied to each.
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[1], out[2]);
    // The fourth output byte is 255, the same as in the colour comparisons.
    EXPECT_EQ(out[3], 255);
}

} // namespace

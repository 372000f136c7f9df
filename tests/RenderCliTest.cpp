// The headless renderer run as a program on small pictures: what it writes,
// and its exit codes for success, failed loads and saves, and usage errors.

#include "Win.h"
#include "RenderRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>


#include "Knobs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// -1 is none of the codes the tests expect (0, 1 and 2), so an Outcome that no run has filled
// cannot pass as any of them.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs the renderer with `args`, without a shell, capturing both streams.
Outcome Render(const TempDir &dir, const std::vector<std::string> &args)
{
    // RunRenderer runs the program in dir; stdout comes back through outText() and stderr as err.
    const RenderOutcome o = RunRenderer(dir, args);
    return {o.exitCode, o.outText(), o.err};
}

bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Builds a width x height surface whose pixel (x, y) is colour(x, y) and writes it out as a bitmap
// file.
void SavePicture(const std::string &name, int width, int height,
                 const std::function<Bgr(int, int)> &colour)
{
    MakeSurface(width, height, colour)->SaveBitmapFile(name);
}

std::unique_ptr<TWin> LoadPicture(const std::string &name)
{
    // Starts empty; the loaded picture's size comes from the file, and the callers' size checks
    // rely on that.
    auto w = std::make_unique<TWin>(0, 0);
    TWin::LoadBitmapFile(w, name);
    return w;
}

// The size is checked first so the pixel loop never reads outside the picture; the first differing
// pixel stops the check and is reported with its coordinates.
void ExpectPicture(const std::string &name, int width, int height,
                   const std::function<Bgr(int, int)> &colour)
{
    auto w = LoadPicture(name);
    ASSERT_EQ(w->width(), width);
    ASSERT_EQ(w->height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(GetPixel(*w, x, y), colour(x, y)) << name << " pixel " << x << "," << y;
}

std::function<Bgr(int, int)> Uniform(Bgr p)
{
    return [p](int, int) { return p; };
}

// Puts rowMajor[y * width + x] into all three channels; with width 4, pixel (1, 1) takes index 5.
std::function<Bgr(int, int)> Grey(std::vector<int> rowMajor, int width)
{
    return [=](int x, int y) {
        const int v = rowMajor[size_t(y * width + x)];
        return Bgr{v, v, v};
    };
}

// The starting colour of every composite destination, so pixels the source does not reach can be
// told apart.
constexpr Bgr kOld{251, 252, 253};

TEST(RenderCliTest, HelpPrintsTheUsageAndVersionTheVersion)
{
    TempDir dir;
    const Outcome o = Render(dir, {"--help"});
    EXPECT_EQ(o.exitCode, 0);
    // rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(o.out.rfind("Usage:\n", 0), 0u) << o.out;
    EXPECT_TRUE(Contains(o.out, "lumivane-render adjust")) << o.out;
    EXPECT_TRUE(Contains(o.out, "lumivane-render composite")) << o.out;
    EXPECT_TRUE(Contains(o.out, "lumivane-render stats")) << o.out;
    EXPECT_TRUE(o.err.empty()) << o.err;

    const Outcome v = Render(dir, {"--version"});
    EXPECT_EQ(v.exitCode, 0);
    // LUMIVANE_VERSION is a string macro joined to the literals at compile time, so the build
    // fixes the expected line.
    EXPECT_EQ(v.out, "lumivane-render (Lumivane) " LUMIVANE_VERSION "\n");
    EXPECT_TRUE(v.err.empty()) << v.err;
}

// Every option the usage names stands in the manual page's synopsis.
TEST(RenderCliTest, TheManualPagesSynopsisListsEveryOption)
{
    TempDir dir;
    // The options come from the usage text the program prints, so an option added to the help but
    // not to the page fails here.
    const std::string usage = Render(dir, {"--help"}).out;
    std::ifstream page(LUMIVANE_SOURCE_DIR "/dist/lumivane-render.1.in");
    ASSERT_TRUE(page);
    std::stringstream text;
    text << page.rdbuf();
    const std::string all = text.str();
    // The synopsis is the text from the SYNOPSIS heading up to the DESCRIPTION heading, and both
    // headings must exist.
    const size_t from = all.find(".SH SYNOPSIS"), to = all.find(".SH DESCRIPTION");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::string synopsis = all.substr(from, to - from);
    // roff's escaped dashes as they are read.
    for (size_t at; (at = synopsis.find("\\-")) != std::string::npos;)
        synopsis.erase(at, 1);
    std::set<std::string> options;
    // Each "--" starts an option that runs over letters, digits and dashes, so "--alpha-mode N"
    // gives "--alpha-mode"; a bare "--" and the help and version options are skipped.
    for (size_t at = 0; (at = usage.find("--", at)) != std::string::npos;) {
        size_t end = at + 2;
        // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
        while (end < usage.size() && (std::isalnum(static_cast<unsigned char>(usage[end])) || usage[end] == '-'))
            ++end;
        const std::string option = usage.substr(at, end - at);
        if (option.size() > 2 && option != "--help" && option != "--version")
            options.insert(option);
        at = end;
    }
    // Requiring more than 20 options catches a scan that found almost nothing and so checked
    // almost nothing.
    EXPECT_GT(options.size(), 20u);
    for (const std::string &option : options) {
        // An option equal to "--" plus a knob's option name from kKnobs is exempt from the literal
        // check.
        const bool knob = std::any_of(kKnobs.begin(), kKnobs.end(),
                                      [&](const Knob &k) { return option == std::string("--") + k.option; });
        // The knobs' options are filled in from their table.
        if (!knob) {
            EXPECT_TRUE(Contains(synopsis, option)) << option << " is missing from the synopsis";
        }
    }
    // The knob options do not appear literally in the template; this placeholder must stand where
    // they are filled in.
    EXPECT_TRUE(Contains(synopsis, "@KNOB_OPTIONS_SYNOPSIS@"));
}

// "--option=value" is "--option value".
TEST(RenderCliTest, AnOptionsValueMayFollowAnEqualsSign)
{
    TempDir dir;
    SavePicture(dir.file("in.bmp"), 5, 3, Distinct);
    // The spaced run gives the reference file; the joined run must match it byte for byte and
    // differ from the input, which shows the values took effect.
    ASSERT_EQ(Render(dir, {"adjust", "--red", "10", "--contrast", "-40", dir.file("in.bmp"),
                           dir.file("spaced.bmp")}).exitCode, 0);
    const Outcome o = Render(dir, {"adjust", "--red=10", "--contrast=-40", dir.file("in.bmp"),
                                   dir.file("joined.bmp")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(ReadFile(dir.file("joined.bmp")), ReadFile(dir.file("spaced.bmp")));
    EXPECT_NE(ReadFile(dir.file("joined.bmp")), ReadFile(dir.file("in.bmp")));
}

// ---- adjust --------------------------------------------------------------------

TEST(RenderCliTest, AdjustWithEveryKnobAtZeroKeepsThePicture)
{
    TempDir dir;
    SavePicture(dir.file("in.bmp"), 5, 3, Distinct);
    const Outcome o = Render(dir, {"adjust", dir.file("in.bmp"), dir.file("out.bmp")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // The files are compared byte for byte, not just pixel for pixel: with every knob at zero, the
    // whole bitmap is written back unchanged.
    EXPECT_EQ(ReadFile(dir.file("out.bmp")), ReadFile(dir.file("in.bmp")));
}

TEST(RenderCliTest, AdjustLeavesTheOddColumnAndRowAsLoaded)
{
    // The working copy is a second load of the input, so what the render
    // does not reach keeps the input's pixels.
    TempDir dir;
    SavePicture(dir.file("in.bmp"), 5, 3, Distinct);
    // With smoothfx 3 (inversion, as in the Invert case) on a 5 x 3 picture, only the 4 x 2 part
    // with x < 4 and y < 2 is inverted; the odd last column and row keep the input's pixels.
    const Outcome o =
        Render(dir, {"adjust", "--smoothfx", "3", dir.file("in.bmp"), dir.file("out.bmp")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    ExpectPicture(dir.file("out.bmp"), 5, 3, [](int x, int y) {
        const Bgr p = Distinct(x, y);
        return x < 4 && y < 2 ? Bgr{255 - p.b, 255 - p.g, 255 - p.r} : p;
    });
}

// One knob case: name becomes the test name, knobs are the options passed, and a uniform picture
// of pixel must render to a uniform want. Channels are in b, g, r order.
struct KnobCase {
    const char *name;
    std::vector<std::string> knobs;
    Bgr pixel, want;
};

class AdjustKnobTest : public ::testing::TestWithParam<KnobCase> {};

TEST_P(AdjustKnobTest, RendersAsTheKnobPanel)
{
    const KnobCase &c = GetParam();
    TempDir dir;
    // Both sides of 4 x 2 are even, so the render covers every pixel and the whole output must be
    // want.
    SavePicture(dir.file("in.bmp"), 4, 2, Uniform(c.pixel));
    std::vector<std::string> args = {"adjust"};
    args.insert(args.end(), c.knobs.begin(), c.knobs.end());
    args.push_back(dir.file("in.bmp"));
    args.push_back(dir.file("out.bmp"));
    const Outcome o = Render(dir, args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    ExpectPicture(dir.file("out.bmp"), 4, 2, Uniform(c.want));
}

// As the expectations give them: brightness adds to every channel (100 + 10 = 110) and clamps at
// 0. Contrast c scales each channel by 1 + c / 512 and truncates, so 256 turns 3, 5, 7 into 4, 7,
// 10, -512 gives black, and -1024 with brightness 255 turns 10 into 245. For this pixel, intensity
// i moves each channel away from 60 by a factor of 1 + i / 512, so 512 turns 30 and 90 into 0 and
// 120, and -2048 turns them into 150 and 0 after clamping.
INSTANTIATE_TEST_SUITE_P(
    Knobs, AdjustKnobTest,
    ::testing::Values(
        KnobCase{"Brightness", {"--brightness", "10"}, {100, 100, 100}, {110, 110, 110}},
        KnobCase{"BrightnessClamps", {"--brightness", "-255"}, {100, 100, 100}, {0, 0, 0}},
        KnobCase{"RedTint", {"--red", "10"}, {100, 100, 100}, {90, 90, 120}},
        KnobCase{"GreenTint", {"--green", "-10"}, {100, 100, 100}, {110, 80, 110}},
        KnobCase{"BlueTint", {"--blue", "5"}, {100, 100, 100}, {110, 95, 95}},
        KnobCase{"ContrastDoubles", {"--contrast", "512"}, {100, 60, 20}, {200, 120, 40}},
        KnobCase{"ContrastHalfTruncates", {"--contrast", "256"}, {3, 5, 7}, {4, 7, 10}},
        KnobCase{"ContrastZero", {"--contrast", "-512"}, {100, 60, 20}, {0, 0, 0}},
        KnobCase{"ContrastNegative", {"--contrast", "-1024", "--brightness", "255"},
                 {10, 20, 30}, {245, 235, 225}},
        KnobCase{"Intensity", {"--intensity", "512"}, {30, 60, 90}, {0, 60, 120}},
        KnobCase{"IntensityLowest", {"--intensity", "-2048"}, {30, 60, 90}, {150, 60, 0}},
        KnobCase{"Invert", {"--smoothfx", "3"}, {10, 20, 30}, {245, 235, 225}},
        KnobCase{"Black", {"--smoothfx", "4", "--brightness", "7"}, {10, 20, 30}, {7, 7, 7}},
        KnobCase{"FullSmearOfAUniformPicture", {"--smoothfx", "-128"}, {10, 20, 30},
                 {10, 20, 30}},
        KnobCase{"AllSeven",
                 {"--red", "3", "--green", "-4", "--blue", "5", "--brightness", "6", "--contrast",
                  "512", "--intensity", "256", "--smoothfx", "0"},
                 {30, 60, 90},
                 // blue: 30 x 2 + (6 + 10 - 3 + 4) - (60 - 30) x 0.5 = 62
                 {62, 110, 206}}),
    [](const ::testing::TestParamInfo<KnobCase> &info) { return std::string(info.param.name); });

TEST(RenderCliTest, AdjustNoiseStartsAtTheSameSeedInEveryRun)
{
    TempDir dir;
    SavePicture(dir.file("in.bmp"), 4, 2, Distinct);
    // Two separate runs write two files, and both must hold the same fixed greys, so the noise
    // does not vary from run to run.
    for (const char *out : {"a.bmp", "b.bmp"}) {
        const Outcome o =
            Render(dir, {"adjust", "--smoothfx", "1", dir.file("in.bmp"), dir.file(out)});
        ASSERT_EQ(o.exitCode, 0) << o.err;
        ExpectPicture(dir.file(out), 4, 2, Grey({0, 8, 219, 51, 69, 171, 81, 41}, 4));
    }
}

// ---- composite -----------------------------------------------------------------

struct CompositeCase {
    const char *name;
    int srcW, srcH, destW, destH;
    std::vector<std::string> options;
    std::function<Bgr(int, int)> want; // destination after the run
};

// Source pixels are Distinct(x, y); the destination starts as kOld.
Bgr SourceAt(int x, int y) { return Distinct(x, y); }

class CompositeCliTest : public ::testing::TestWithParam<CompositeCase> {};

// The destination is uniform kOld and the source is Distinct; the output is checked against want,
// and then the destination file is checked for being unchanged.
TEST_P(CompositeCliTest, DrawsTheSourceOntoTheDestination)
{
    const CompositeCase &c = GetParam();
    TempDir dir;
    SavePicture(dir.file("dest.bmp"), c.destW, c.destH, Uniform(kOld));
    SavePicture(dir.file("src.bmp"), c.srcW, c.srcH, SourceAt);
    std::vector<std::string> args = {"composite", "--dest", dir.file("dest.bmp"), "--source",
                                     dir.file("src.bmp"), "--out", dir.file("out.bmp")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome o = Render(dir, args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    ExpectPicture(dir.file("out.bmp"), c.destW, c.destH, c.want);
    // The inputs are only read.
    ExpectPicture(dir.file("dest.bmp"), c.destW, c.destH, Uniform(kOld));
}

// The expected destination with the source's top-left at (left, top): pixels with x0 <= x < x1 and
// y0 <= y < y1 show the source pixel at (x - left, y - top), and the rest stay kOld. For Center
// 4,2 with a 4 x 2 source, left 2 and top 1 cover x 2 to 5 and y 1 to 2.
std::function<Bgr(int, int)> Placed(int left, int top, int x0, int y0, int x1, int y1)
{
    return [=](int x, int y) {
        return x >= x0 && x < x1 && y >= y0 && y < y1 ? SourceAt(x - left, y - top) : kOld;
    };
}

// The source's centre goes to the --center point: a 4 x 4 source centred at (-1, 1) has its
// top-left at (-3, -1), so only column 0 and rows 0 to 2 land on the destination. The noise case
// expects the same greys as the last four of the adjust noise case.
INSTANTIATE_TEST_SUITE_P(
    Options, CompositeCliTest,
    ::testing::Values(
        // Default centre: the source's own centre, so it lands at (0, 0).
        CompositeCase{"Defaults", 4, 2, 6, 4, {}, Placed(0, 0, 0, 0, 4, 2)},
        CompositeCase{"Center", 4, 2, 6, 4, {"--center", "4,2"}, Placed(2, 1, 2, 1, 6, 3)},
        CompositeCase{"NegativeCenterClips", 4, 4, 6, 4, {"--center", "-1,1"},
                      Placed(-3, -1, 0, 0, 1, 3)},
        CompositeCase{"Crop", 6, 4, 6, 4, {"--crop", "1,1,2,0"}, Placed(0, 0, 1, 1, 4, 4)},
        CompositeCase{"RepeatZeroDrawsNothing", 4, 2, 6, 4, {"--repeat", "0"}, Uniform(kOld)},
        CompositeCase{"AlphaModeOutOfRange", 4, 2, 6, 4, {"--alpha-mode", "257"}, Uniform(kOld)},
        CompositeCase{"ScaleAndAngleWithinLimits", 4, 2, 6, 4,
                      {"--scale", "1.9,1", "--angle", "0.5", "--drift", "0.25"},
                      Placed(0, 0, 0, 0, 4, 2)},
        CompositeCase{"FullSmear", 4, 2, 4, 2, {"--effect", "-128"}, Uniform(Distinct(0, 0))},
        CompositeCase{"Brightness", 2, 2, 2, 2, {"--brightness", "-300"}, Uniform({0, 0, 0})},
        CompositeCase{"BrightnessUnclamped", 2, 2, 2, 2, {"--brightness", "256", "--clamp", "0"},
                      SourceAt},
        CompositeCase{"Tint", 2, 2, 2, 2, {"--tint", "0,0,1", "--brightness", "1"},
                      [](int x, int y) {
                          const Bgr p = SourceAt(x, y);
                          return Bgr{p.b + 3, p.g, p.r};
                      }},
        CompositeCase{"RealContrast", 2, 2, 2, 2, {"--contrast", "0.5"},
                      [](int x, int y) {
                          const Bgr p = SourceAt(x, y);
                          return Bgr{p.b / 2, p.g / 2, p.r / 2};
                      }},
        CompositeCase{"RealIntensity", 2, 2, 2, 2, {"--intensity", "-1"},
                      [](int x, int y) {
                          const Bgr p = SourceAt(x, y);
                          const int g = (p.b + p.g + p.r) / 3;
                          return Bgr{g, g, g};
                      }},
        // The noise continues from call to call within one run.
        CompositeCase{"RepeatContinuesTheNoise", 2, 2, 2, 2, {"--effect", "1", "--repeat", "2"},
                      Grey({69, 171, 81, 41}, 2)},
        // Half opacity over kOld, with the key colour of the source's (0, 0).
        CompositeCase{"AlphaModeKeyed", 2, 2, 2, 2, {"--alpha-mode", "64"},
                      [](int x, int y) {
                          if (x == 0 && y == 0)
                              return kOld;
                          const Bgr p = SourceAt(x, y);
                          return Bgr{(p.b + kOld.b) / 2, (p.g + kOld.g) / 2, (p.r + kOld.r) / 2};
                      }}),
    [](const ::testing::TestParamInfo<CompositeCase> &info) { return std::string(info.param.name); });

// ---- failures --------------------------------------------------------------------

struct FailCase {
    const char *name;
    // {IN}: a valid picture, {BAD}: not a bitmap, {SHORT}: cut short,
    // {MISSING}: no such file, {OUT}: the output, {NOFOLDER}: an output in a
    // missing folder, {DIR}: a folder.
    std::vector<std::string> args;
    // The expected exit code: 1 for a failed load or save, 2 for a usage error.
    int exitCode;
    std::string message; // must appear on stderr, names replaced as in args
};

class FailureTest : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailureTest, ExitsWithItsCodeAndWritesNothing)
{
    const FailCase &c = GetParam();
    TempDir dir;
    // Every case gets the same folder contents: a valid picture, a non-bitmap, a cut-short bitmap
    // and an empty subfolder, all listed before the run so anything the run writes shows up.
    SavePicture(dir.file("in.bmp"), 4, 2, Distinct);
    // A GIF signature followed by zeros: a file that can be read but is not a bitmap.
    WriteFile(dir.file("bad.bmp"), {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<uint8_t> cut = ReadFile(dir.file("in.bmp"));
    // The first 10 bytes of a valid bitmap, so reading fails part way through.
    cut.resize(10);
    WriteFile(dir.file("short.bmp"), cut);
    // The folder cases use this subfolder as input or output, and it must still be empty after the
    // run.
    fs::create_directory(dir.file("folder"));
    const auto before = ListFolder(dir.path());

    const auto substitute = [&](std::string s) {
        const std::pair<std::string, std::string> names[] = {
            {"{NOFOLDER}", dir.file("missing/out.bmp")}, {"{MISSING}", dir.file("missing.bmp")},
            {"{SHORT}", dir.file("short.bmp")},          {"{BAD}", dir.file("bad.bmp")},
            {"{OUT}", dir.file("out.bmp")},              {"{DIR}", dir.file("folder")},
            {"{IN}", dir.file("in.bmp")}};
        // Moving past the inserted value keeps a value that contains its own key from being
        // replaced again.
        for (const auto &[key, value] : names)
            for (size_t at = 0; (at = s.find(key, at)) != std::string::npos; at += value.size())
                s.replace(at, key.size(), value);
        return s;
    };
    std::vector<std::string> args;
    for (const std::string &a : c.args)
        args.push_back(substitute(a));

    const Outcome o = Render(dir, args);
    EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
    // The message is substituted too, so it must name the real paths.
    EXPECT_TRUE(Contains(o.err, substitute(c.message))) << "stderr: " << o.err;
    if (c.exitCode == 2) {
        // A usage error is one line and a pointer to the help, not the usage.
        EXPECT_EQ(o.err.rfind("lumivane-render: ", 0), 0u) << "stderr: " << o.err;
        // Exactly two newlines: the message line and the pointer to the help, never the full
        // usage.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 2) << "stderr: " << o.err;
        EXPECT_TRUE(Contains(o.err, "\nTry 'lumivane-render --help' for more information.\n"))
            << "stderr: " << o.err;
    }
    // No output or partial file may be left in the folder, and the subfolder must stay empty.
    EXPECT_EQ(ListFolder(dir.path()), before) << "a file was written or left behind";
    EXPECT_TRUE(fs::is_empty(dir.file("folder")));
}

// A complete, valid composite command; CompositeWith appends one faulty option to it, so each
// usage case fails on that option alone.
const std::vector<std::string> kComposite = {"composite", "--dest", "{IN}", "--source", "{IN}",
                                             "--out", "{OUT}"};

std::vector<std::string> CompositeWith(std::vector<std::string> extra)
{
    std::vector<std::string> args = kComposite;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Load and save failures exit with 1; the message names the path where a file could not be opened
// or created, and a folder given as input gets a message of its own.
INSTANTIATE_TEST_SUITE_P(
    LoadsAndSaves, FailureTest,
    ::testing::Values(
        FailCase{"MissingInput", {"adjust", "{MISSING}", "{OUT}"}, 1, "Cannot open file {MISSING}"},
        FailCase{"NotABitmap", {"adjust", "{BAD}", "{OUT}"}, 1, "Bitmap image is not valid"},
        FailCase{"CutShort", {"adjust", "{SHORT}", "{OUT}"}, 1, "Stream read error"},
        FailCase{"InputIsAFolder", {"adjust", "{DIR}", "{OUT}"}, 1,
                 "{DIR}: cannot open it: it is a folder, not a picture"},
        FailCase{"OutputInAMissingFolder", {"adjust", "{IN}", "{NOFOLDER}"}, 1,
                 "Cannot create file {NOFOLDER}"},
        FailCase{"OutputIsAFolder", {"adjust", "{IN}", "{DIR}"}, 1, "Cannot create file {DIR}"},
        FailCase{"CompositeMissingSource",
                 {"composite", "--dest", "{IN}", "--source", "{MISSING}", "--out", "{OUT}"}, 1,
                 "Cannot open file {MISSING}"},
        FailCase{"CompositeBadDest",
                 {"composite", "--dest", "{BAD}", "--source", "{IN}", "--out", "{OUT}"}, 1,
                 "Bitmap image is not valid"},
        FailCase{"CompositeOutputInAMissingFolder",
                 {"composite", "--dest", "{IN}", "--source", "{IN}", "--out", "{NOFOLDER}"}, 1,
                 "Cannot create file {NOFOLDER}"}),
    [](const ::testing::TestParamInfo<FailCase> &info) { return std::string(info.param.name); });

// Usage errors exit with 2. The range cases sit next to values accepted elsewhere: intensity -2049
// beside -2048, and smoothfx -129 beside -128. 2147483648 is one past the largest 32-bit signed
// int, and the 20-digit red value exceeds any 64-bit integer. --tint is a composite option, so
// adjust rejects it.
INSTANTIATE_TEST_SUITE_P(
    Usage, FailureTest,
    ::testing::Values(
        FailCase{"NoArguments", {}, 2, "no command"},
        FailCase{"UnknownCommand", {"render", "{IN}", "{OUT}"}, 2, "unknown command"},
        FailCase{"AdjustWithoutFiles", {"adjust"}, 2, "adjust needs INPUT and OUTPUT"},
        FailCase{"AdjustWithOneFile", {"adjust", "{IN}"}, 2, "adjust needs INPUT and OUTPUT"},
        FailCase{"AdjustWithThreeFiles", {"adjust", "{IN}", "{OUT}", "{OUT}"}, 2,
                 "adjust needs INPUT and OUTPUT"},
        FailCase{"UnknownOption", {"adjust", "--hue", "3", "{IN}", "{OUT}"}, 2, "unknown option --hue"},
        FailCase{"OptionOfTheOtherCommand", {"adjust", "--tint", "1,2,3", "{IN}", "{OUT}"}, 2,
                 "unknown option --tint"},
        FailCase{"MissingValue", {"adjust", "{IN}", "{OUT}", "--red"}, 2, "--red needs a value"},
        FailCase{"UnknownOptionWithEquals", {"adjust", "--hue=3", "{IN}", "{OUT}"}, 2,
                 "unknown option --hue"},
        FailCase{"EmptyValueAfterEquals", {"adjust", "--red=", "{IN}", "{OUT}"}, 2,
                 "--red: not an integer: ''"},
        FailCase{"RedTooHigh", {"adjust", "--red", "256", "{IN}", "{OUT}"}, 2, "--red"},
        FailCase{"GreenTooLow", {"adjust", "--green", "-256", "{IN}", "{OUT}"}, 2, "--green"},
        FailCase{"BlueNotANumber", {"adjust", "--blue", "abc", "{IN}", "{OUT}"}, 2, "--blue"},
        FailCase{"BrightnessNotAnInteger", {"adjust", "--brightness", "1.5", "{IN}", "{OUT}"}, 2,
                 "--brightness"},
        FailCase{"BrightnessEmpty", {"adjust", "--brightness", "", "{IN}", "{OUT}"}, 2,
                 "--brightness"},
        FailCase{"ContrastTooHigh", {"adjust", "--contrast", "1025", "{IN}", "{OUT}"}, 2,
                 "--contrast"},
        FailCase{"IntensityTooLow", {"adjust", "--intensity", "-2049", "{IN}", "{OUT}"}, 2,
                 "--intensity"},
        FailCase{"SmoothFxTooHigh", {"adjust", "--smoothfx", "6", "{IN}", "{OUT}"}, 2, "--smoothfx"},
        FailCase{"SmoothFxTooLow", {"adjust", "--smoothfx", "-129", "{IN}", "{OUT}"}, 2,
                 "--smoothfx"},
        FailCase{"BeyondSixtyFourBits", {"adjust", "--red", "99999999999999999999", "{IN}", "{OUT}"},
                 2, "--red"},
        FailCase{"CompositeWithoutDest", {"composite", "--source", "{IN}", "--out", "{OUT}"}, 2,
                 "--dest"},
        FailCase{"CompositeWithoutSource", {"composite", "--dest", "{IN}", "--out", "{OUT}"}, 2,
                 "--source"},
        FailCase{"CompositeWithoutOut", {"composite", "--dest", "{IN}", "--source", "{IN}"}, 2,
                 "--out"},
        FailCase{"CompositeStrayArgument", CompositeWith({"extra"}), 2, "extra"},
        FailCase{"CenterOneValue", CompositeWith({"--center", "1"}), 2, "--center"},
        FailCase{"CenterThreeValues", CompositeWith({"--center", "1,2,3"}), 2, "--center"},
        FailCase{"CenterNotNumbers", CompositeWith({"--center", "a,b"}), 2, "--center"},
        FailCase{"CenterBeyond32Bits", CompositeWith({"--center", "2147483648,0"}), 2,
                 "--center"},
        FailCase{"ScaleOneValue", CompositeWith({"--scale", "1"}), 2, "--scale"},
        FailCase{"ScaleNotANumber", CompositeWith({"--scale", "x,1"}), 2, "--scale"},
        FailCase{"AngleNotANumber", CompositeWith({"--angle", "12deg"}), 2, "--angle"},
        FailCase{"AngleTooLarge", CompositeWith({"--angle", "1e50"}), 2, "--angle"},
        FailCase{"PivotOneValue", CompositeWith({"--pivot", "3"}), 2, "--pivot"},
        FailCase{"AlphaModeNotAnInteger", CompositeWith({"--alpha-mode", "1.5"}), 2,
                 "--alpha-mode"},
        FailCase{"AlphaModeBeyond32Bits", CompositeWith({"--alpha-mode", "3000000000"}), 2,
                 "--alpha-mode"},
        FailCase{"ContrastNotANumber", CompositeWith({"--contrast", "high"}), 2, "--contrast"},
        FailCase{"TintTwoValues", CompositeWith({"--tint", "1,2"}), 2, "--tint"},
        FailCase{"CropThreeValues", CompositeWith({"--crop", "1,2,3"}), 2, "--crop"},
        FailCase{"EffectEmpty", CompositeWith({"--effect", ""}), 2, "--effect"},
        FailCase{"ClampNotAnInteger", CompositeWith({"--clamp", "yes"}), 2, "--clamp"},
        FailCase{"RepeatNegative", CompositeWith({"--repeat", "-1"}), 2, "--repeat"}),
    [](const ::testing::TestParamInfo<FailCase> &info) { return std::string(info.param.name); });

} // namespace

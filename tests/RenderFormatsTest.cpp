// The renderer with pictures of every format: standard input and output,
// --format and --quality, batches into a folder, and the stricter reading of
// its command line.

#include "Win.h"
#include "RenderRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <algorithm>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

using Outcome = RenderOutcome;

// Runs the renderer in `dir` with `args`, standard input from `input` (or
// /dev/null), standard output into a file or onto `output` when given.
Outcome Render(const TempDir &dir, const std::vector<std::string> &args,
               const std::string &input = "/dev/null", const std::string &output = "")
{
    // The braced triple passes, in order, the file to feed on standard input, the destination for
    // standard output (empty leaves that choice to RunRenderer) and dir.path(), so every relative
    // name in args is meant inside the test's own folder.
    return RunRenderer(dir, args, {input, output, dir.path()});
}

bool Contains(const std::string &text, const std::string &part)
{
    // An empty part always counts as contained, since find of an empty string returns 0.
    return text.find(part) != std::string::npos;
}

bool StartsWith(const std::vector<uint8_t> &bytes, const std::string &signature)
{
    // The size check comes first so std::equal never reads past the end of bytes. Each char is
    // cast to uint8_t because char may be signed: '\x89' is -119 as a signed char but 0x89 (137)
    // once cast, matching the byte read from the file.
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char a, uint8_t b) { return uint8_t(a) == b; });
}

std::unique_ptr<TWin> Load(const std::string &path)
{
    std::unique_ptr<TWin> win;
    // LoadBitmapFile fills win through its reference argument, and whatever it leaves there is
    // handed back to the caller.
    TWin::LoadBitmapFile(win, path);
    return win;
}

// A gradient, so every pixel differs from its neighbours: (2,3) gives {18,33,20}. On the default
// 24x16 picture the largest pixel, at (23,15), is {207,165,152}, so every channel stays below 256.
Bgr Smooth(int x, int y) { return {x * 9, y * 11, (x + y) * 4}; }

// A picture saved under `name` (its format by the extension).
void Save(const TempDir &dir, const std::string &name, int width = 24, int height = 16)
{
    // A missing or unknown extension is left to SavePictureFile to resolve.
    MakeSurface(width, height, Smooth)->SavePictureFile(dir.file(name));
}

TEST(RenderFormats, StandardInputAndOutputCarryTheSameBytesAsFiles)
{
    TempDir dir;
    Save(dir, "in.png");
    // This file run is the reference: an output named .bmp, with the same knob as the stream runs
    // below.
    ASSERT_EQ(Render(dir, {"adjust", "--brightness", "9", "in.png", "file.bmp"}).exitCode, 0);
    const std::vector<uint8_t> viaFiles = ReadFile(dir.file("file.bmp"));

    // Read from standard input, written to standard output: a BMP.
    Outcome o = Render(dir, {"adjust", "--brightness", "9", "-", "-"}, dir.file("in.png"));
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, viaFiles);
    // A clean stream run must also stay silent on standard error, or a pipeline would show stray
    // text.
    EXPECT_TRUE(o.err.empty()) << o.err;

    // --format names the stream's format.
    o = Render(dir, {"adjust", "--brightness", "9", "--format", "png", "in.png", "-"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    ASSERT_TRUE(StartsWith(o.out, "\x89PNG")) << "not a PNG";
    // The PNG is written back to disk so it can be decoded with the same loader as the BMP.
    WriteFile(dir.file("stream.png"), o.out);
    const auto fromStream = Load(dir.file("stream.png"));
    const auto fromFile = Load(dir.file("file.bmp"));
    // PNG and BMP are both lossless, so every pixel of the 24x16 picture must agree exactly; the
    // loop bounds are Save's default size.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(GetPixel(*fromStream, x, y), GetPixel(*fromFile, x, y)) << x << "," << y;

    // Damaged input on standard input is named as such.
    WriteFile(dir.file("bad.jpg"), {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F'});
    // Standard input has no file name, so the error must call it "standard input".
    o = Render(dir, {"adjust", "-", "out.bmp"}, dir.file("bad.jpg"));
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(Contains(o.err, "lumivane-render: standard input: ")) << o.err;
    // A failed read must not leave even an empty output file behind.
    EXPECT_FALSE(fs::exists(dir.file("out.bmp")));
}

TEST(RenderFormats, ADamagedInputIsRenderedWithOneLineNamingTheDamage)
{
    TempDir dir;
    Save(dir, "whole.jpg", 64, 48);
    const std::vector<uint8_t> whole = ReadFile(dir.file("whole.jpg"));
    // Only the first two thirds of the bytes are kept; a 3000-byte JPEG keeps 2000.
    WriteFile(dir.file("cut.jpg"), {whole.begin(), whole.begin() + ptrdiff_t(whole.size() * 2 / 3)});
    const Outcome o = Render(dir, {"adjust", "cut.jpg", "out.png"});
    // A cut JPEG is still rendered, with exit code 0 and an output file, and is only reported,
    // unlike the refusals in the next test.
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(fs::exists(dir.file("out.png")));
    // One line, the renderer's, naming the file: libjpeg's own words do not
    // reach the terminal by themselves.
    EXPECT_EQ(o.err.rfind("lumivane-render: cut.jpg: ", 0), 0u) << o.err;
    // Exactly one newline, so no second line from the decoder slips through alongside the
    // renderer's own.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
}

TEST(RenderFormats, EveryRefusalNamesTheFile)
{
    TempDir dir;
    // Content that does not match its extension.
    WriteFile(dir.file("photo.png"), {'t', 'e', 'x', 't'});
    const std::string noise = "noise, not a bitmap, long enough for its headers";
    // Text long enough to be read as headers, so the failure comes from the bitmap check rather
    // than from running out of bytes.
    WriteFile(dir.file("noise.bmp"), {noise.begin(), noise.end()});
    // A folder named like an input, refused when opened.
    fs::create_directory(dir.file("adir"));
    struct Case {
        const char *name;
        const char *message;
    };
    for (const Case &c : {
             Case{"photo.png", "photo.png: not a picture Lumivane can read (the content is not PNG)"},
             Case{"noise.bmp", "noise.bmp: Bitmap image is not valid"},
             Case{"adir", "adir: cannot open it: it is a folder, not a picture"},
             Case{"gone.png", "gone.png: cannot open it: there is no such file"},
         }) {
        SCOPED_TRACE(c.name);
        // Both commands are run. The composite names the file twice, as dest and source, yet the
        // exact match below demands a single line, so each failure is reported once.
        for (const std::vector<std::string> &args :
             {std::vector<std::string>{"adjust", c.name, "out.png"},
              std::vector<std::string>{"composite", "--dest", c.name, "--source", c.name, "--out",
                                       "out.png"}}) {
            const Outcome o = Render(dir, args);
            EXPECT_EQ(o.exitCode, 1);
            // An exact match: prefix, file name, message and one trailing newline, nothing more.
            EXPECT_EQ(o.err, std::string("lumivane-render: ") + c.message + "\n");
        }
    }
}

TEST(RenderFormats, AFullStandardOutputIsAFailure)
{
    TempDir dir;
    Save(dir, "in.bmp");
    // Writes to /dev/full fail with ENOSPC, so the run must notice the failed write and not report
    // success.
    const Outcome o = Render(dir, {"adjust", "in.bmp", "-"}, "/dev/null", "/dev/full");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(Contains(o.err, "Cannot write standard output: No space left on device")) << o.err;
}

TEST(RenderFormats, TheOutputsNameOrFormatDecidesWhatIsWritten)
{
    TempDir dir;
    Save(dir, "in.bmp", 64, 48);
    struct Case {
        std::vector<std::string> options;
        const char *out;
        const char *signature;
    };
    // Each case gives the options, the output name and the leading bytes that output must start
    // with.
    const std::vector<Case> cases = {
        {{}, "a.png", "\x89PNG"},
        {{}, "a.JPG", "\xff\xd8\xff"},
        {{}, "a.tif", "II*"},
        {{}, "a.webp", "RIFF"},
        {{}, "a.ppm", "P6"},
        {{}, "a.dib", "BM"},
        {{}, "a", "BM"},
        // Every spelling of a format's extension is that format.
        {{}, "a.jpeg", "\xff\xd8\xff"},
        {{}, "a.jpe", "\xff\xd8\xff"},
        {{}, "a.JFIF", "\xff\xd8\xff"},
        {{}, "a.jif", "\xff\xd8\xff"},
        {{}, "a.TIFF", "II*"},
        // --format decides, whatever the name; its value may follow '='.
        {{"--format=png"}, "e.data", "\x89PNG"},
        {{"--format", "png"}, "e.gif", "\x89PNG"},
        {{"--format", "png"}, "b.jpg", "\x89PNG"},
        {{"--format", "jpeg"}, "b.png", "\xff\xd8\xff"},
        {{"--format", "TIFF"}, "b.bmp", "II*"},
        {{"--format", "bmp"}, "b.webp", "BM"},
        {{"composite", "--format", "ppm"}, "c.bmp", "P6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        std::vector<std::string> args;
        // A case whose options start with "composite" is run as a composite; its remaining options
        // are appended after --out.
        if (!c.options.empty() && c.options[0] == "composite") {
            args = {"composite", "--dest", "in.bmp", "--source", "in.bmp", "--out", c.out};
            args.insert(args.end(), c.options.begin() + 1, c.options.end());
        } else {
            args = {"adjust"};
            args.insert(args.end(), c.options.begin(), c.options.end());
            // The input and output come after the options, as the last two operands.
            args.insert(args.end(), {"in.bmp", c.out});
        }
        const Outcome o = Render(dir, args);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        // Only the signature is checked here; content equality for the unnamed case follows below.
        EXPECT_TRUE(StartsWith(ReadFile(dir.file(c.out)), c.signature));
    }
    // An unnamed BMP is the exact file of a .bmp name.
    ASSERT_EQ(Render(dir, {"adjust", "in.bmp", "ref.bmp"}).exitCode, 0);
    // "a" was written by the loop with no extension; it must equal a .bmp output byte for byte,
    // not just start with "BM".
    EXPECT_EQ(ReadFile(dir.file("a")), ReadFile(dir.file("ref.bmp")));

    // Quality: lower writes fewer bytes, for JPEG and WebP alike.
    for (const char *ext : {"jpg", "webp"}) {
        SCOPED_TRACE(ext);
        const std::string low = std::string("low.") + ext, high = std::string("high.") + ext;
        const std::string dflt = std::string("default.") + ext;
        // 5 and 95 are compared by file size; the same picture at lower quality must come out
        // smaller for both lossy formats.
        ASSERT_EQ(Render(dir, {"adjust", "--quality", "5", "in.bmp", low}).exitCode, 0);
        ASSERT_EQ(Render(dir, {"adjust", "--quality", "95", "in.bmp", high}).exitCode, 0);
        ASSERT_EQ(Render(dir, {"adjust", "in.bmp", dflt}).exitCode, 0);
        EXPECT_LT(fs::file_size(dir.file(low)), fs::file_size(dir.file(high)));
        // A run with no --quality must produce exactly the bytes of --quality 95.
        EXPECT_EQ(ReadFile(dir.file(dflt)), ReadFile(dir.file(high))) << "95 is the default";
    }
}

std::set<std::string> Listing(const std::string &folder)
{
    // Only the immediate entries' file names, not their paths, and in a set, so the comparisons
    // ignore listing order.
    std::set<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

TEST(RenderFormats, ABatchRendersEveryGoodFileAndNamesEachBadOne)
{
    TempDir dir;
    fs::create_directory(dir.file("in"));
    fs::create_directory(dir.file("out"));
    // A folder with a picture's name, so it passes the extension check and fails only when opened.
    fs::create_directory(dir.file("in/folder.png"));
    Save(dir, "in/one.bmp", 7, 5);
    Save(dir, "in/two.png", 9, 4);
    Save(dir, "in/three.tif", 3, 3);
    WriteFile(dir.file("in/bad.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    // Four bytes that start like a bitmap and end before its headers.
    WriteFile(dir.file("in/cut.bmp"), {'B', 'M', 0, 0});
    const std::vector<std::string> knobs = {"--smoothfx", "1", "--red", "20"};

    std::vector<std::string> args = {"adjust"};
    args.insert(args.end(), knobs.begin(), knobs.end());
    // Good and bad inputs are interleaved, so one failure must not stop the files after it.
    args.insert(args.end(), {"--out-dir", "out", "in/one.bmp", "in/bad.png", "in/two.png",
                             "in/folder.png", "in/missing.png", "in/cut.bmp", "in/three.tif"});
    const Outcome o = Render(dir, args);
    // One bad file is enough to make the batch exit with 1, even though the good ones are written.
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(Contains(o.err, "lumivane-render: in/bad.png: not a picture Lumivane can read (the content is not PNG)\n")) << o.err;
    // In a batch a folder is reported as "Is a directory", not as the "it is a folder" wording of
    // a single run.
    EXPECT_TRUE(Contains(o.err, "lumivane-render: in/folder.png: Is a directory\n")) << o.err;
    EXPECT_TRUE(Contains(o.err, "lumivane-render: in/missing.png: cannot open it: there is no such file\n")) << o.err;
    EXPECT_TRUE(Contains(o.err, "lumivane-render: in/cut.bmp: Stream read error\n")) << o.err;
    // Render's standard error is a captured file, not a terminal, so no progress line may appear.
    EXPECT_FALSE(Contains(o.err, "files/s")) << "no progress line off a terminal";
    // Outputs are named by the input's base name and extension; no file is created for any of the
    // bad inputs.
    EXPECT_EQ(Listing(dir.file("out")), (std::set<std::string>{"one.bmp", "two.png", "three.tif"}));

    // Each comes out as a run of its own makes it, noise included.
    for (const char *name : {"one.bmp", "two.png", "three.tif"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> single = {"adjust"};
        single.insert(single.end(), knobs.begin(), knobs.end());
        const std::string alone = std::string("alone-") + name;
        single.insert(single.end(), {std::string("in/") + name, alone});
        ASSERT_EQ(Render(dir, single).exitCode, 0);
        EXPECT_EQ(ReadFile(dir.file("out/" + std::string(name))), ReadFile(dir.file(alone)));
    }

    // All good: 0, and --format renames to its extension.
    const Outcome good = Render(dir, {"adjust", "--format", "png", "--out-dir", "out", "in/one.bmp",
                                      "in/three.tif"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_TRUE(StartsWith(ReadFile(dir.file("out/one.png")), "\x89PNG"));
    EXPECT_TRUE(StartsWith(ReadFile(dir.file("out/three.png")), "\x89PNG"));
}

// A batch's workers draw each file on the last one's surface when the
// sizes agree: nothing of the last file (pixels, noise, metadata) may
// reach the next.
// The number of times `part` stands in `text`.
size_t Count(const std::string &text, const std::string &part)
{
    // The search restarts one past each match, so overlapping matches count: "aa" in "aaaa" gives
    // 3. An empty part matches at every offset, giving text.size() + 1.
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Finer channels than the render keeps are said once per file, alone and
// in a batch; an 8-bit file and a 16-bit one that holds only 8-bit values
// lose nothing and are not named.
TEST(RenderFormats, AFileOfMoreThan8BitsIsNamedOnceWithItsDepth)
{
    TempDir dir;
    // Two 16-bit pictures: deep holds values no 8-bit value can express, exact only values that
    // shrink to 8 bits without loss.
    QImage deep(20, 10, QImage::Format_RGBX64);
    QImage exact(20, 10, QImage::Format_RGBX64);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // The values stay in 16 bits: the largest, at x=19 and y=9, are 57026 and 45028.
            deep.setPixelColor(x, y, QColor::fromRgba64(uint16_t(x * 3001 + 7), uint16_t(y * 5003 + 1), 999));
            // x*257 repeats an 8-bit value in both bytes (x=3 gives 771, 0x0303), so dropping the
            // low byte loses nothing.
            exact.setPixelColor(x, y, QColor::fromRgba64(uint16_t(x * 257), uint16_t(y * 257), 0));
        }
    ASSERT_TRUE(deep.save(QString::fromStdString(dir.file("deep.png"))));
    ASSERT_TRUE(exact.save(QString::fromStdString(dir.file("exact.png"))));
    Save(dir, "plain.png");
    // An external AVIF encoder, which must be on PATH, turns deep.png into a lossless 10-bit AVIF,
    // giving a third channel depth to report.
    const std::string avif = "avifenc -d 10 --lossless " + ShellQuote(dir.file("deep.png")) + " " +
                             ShellQuote(dir.file("ten.avif")) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(avif.c_str()), 0) << avif;

    const Outcome alone = Render(dir, {"adjust", "--red", "4", "deep.png", "out.png"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    // The whole of standard error is this one line, so the depth note is the run's only message.
    EXPECT_EQ(alone.err, "lumivane-render: deep.png: it has 16 bits per channel; written with 8\n");

    fs::create_directory(dir.file("out"));
    const Outcome batch = Render(dir, {"adjust", "--red", "4", "--out-dir", "out", "deep.png",
                                       "ten.avif", "plain.png", "exact.png"});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    // Each deep file must be named exactly once across all the batch's work, not once per step or
    // per thread.
    EXPECT_EQ(Count(batch.err, "lumivane-render: deep.png: it has 16 bits per channel; written with 8\n"), 1u)
        << batch.err;
    EXPECT_EQ(Count(batch.err, "lumivane-render: ten.avif: it has 10 bits per channel; written with 8\n"), 1u)
        << batch.err;
    // Only two mentions in all: plain.png and exact.png lose nothing and must stay unnamed.
    EXPECT_EQ(Count(batch.err, "bits per channel"), 2u) << batch.err;
}

// A system that starts no more threads: the batch shares its files among
// the threads it has (its own at least), and the knobs' helper thread is
// done without; every file comes out as with threads.
TEST(RenderFormats, WithoutThreadsABatchRendersEveryFileOnItsOwnThread)
{
    TempDir dir;
    fs::create_directory(dir.file("out"));
    fs::create_directory(dir.file("alone"));
    const std::vector<std::string> names = {"a.png", "b.bmp", "c.png", "d.bmp"};
    for (size_t i = 0; i < names.size(); ++i)
        Save(dir, names[i], 300 + int(i), 200);
    std::vector<std::string> args = {"adjust", "--smoothfx", "1", "--red", "20"};
    std::vector<std::string> batch = args;
    batch.insert(batch.end(), {"--out-dir", "alone"});
    batch.insert(batch.end(), names.begin(), names.end());
    // This first batch, run normally into "alone", is the reference for the run below.
    ASSERT_EQ(Render(dir, batch).exitCode, 0);

    // batch holds 5 knob words, then "--out-dir" and its value, then the 4 names: 11 entries, so
    // index 11 - 4 - 1 = 6 is the folder's value, switched from "alone" to "out".
    batch[batch.size() - names.size() - 1] = "out";
    // Under AddressSanitizer the stand-in comes before its runtime, which
    // it would otherwise refuse.
    const char *asan = std::getenv("ASAN_OPTIONS");
    // The previous value is kept so it can be restored exactly, including its absence.
    const std::string asanBefore = asan ? asan : "";
    // The added setting is appended after a ':' to any options already present.
    setenv("ASAN_OPTIONS", (asanBefore + ":verify_asan_link_order=0").c_str(), 1);
    // Preloads the library at LUMIVANE_FAIL_THREADS_PATH, which the comment above says keeps new
    // threads from starting.
    setenv("LD_PRELOAD", LUMIVANE_FAIL_THREADS_PATH, 1);
    const Outcome o = Render(dir, batch);
    // Both variables are restored right after the one run, so later runs in this test process are
    // unaffected.
    unsetenv("LD_PRELOAD");
    if (asan)
        setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Running without threads must not produce even a warning.
    EXPECT_EQ(o.err, "");
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        // Byte equality with the threaded reference shows that the thread count does not change a
        // single output byte.
        EXPECT_EQ(ReadFile(dir.file("out/" + name)), ReadFile(dir.file("alone/" + name)));
    }
}

TEST(RenderFormats, ABatchOfOneSizeMakesEachFileAsARunOfItsOwn)
{
    TempDir dir;
    fs::create_directory(dir.file("in"));
    fs::create_directory(dir.file("out"));
    // An EXIF block (orientation 1) in every other JPEG.
    const std::vector<uint8_t> exif = {0xff, 0xe1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                                       1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "p" + std::to_string(i) + ".jpg";
        // Each picture is offset by i, so no two files share pixels even though all share one
        // size.
        MakeSurface(20, 12, [i](int x, int y) { return Bgr{x * 9 + i * 31, y * 11 + i * 7, (x + y) * 4 + i}; })
            ->SavePictureFile(dir.file("in/" + name));
        if (i % 2 == 0) {
            std::vector<uint8_t> bytes = ReadFile(dir.file("in/" + name));
            // The EXIF block goes right after the file's first two bytes, and only into
            // even-numbered files, so neighbouring files in the batch alternate between having
            // metadata and not.
            bytes.insert(bytes.begin() + 2, exif.begin(), exif.end());
            WriteFile(dir.file("in/" + name), bytes);
        }
        names.push_back(name);
    }
    // A negative red value, written as its own word after the option.
    const std::vector<std::string> knobs = {"--smoothfx", "2", "--red", "-12", "--contrast", "30"};
    std::vector<std::string> args = {"adjust"};
    args.insert(args.end(), knobs.begin(), knobs.end());
    args.insert(args.end(), {"--out-dir", "out"});
    for (const std::string &name : names)
        args.push_back("in/" + name);
    const Outcome o = Render(dir, args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        std::vector<std::string> single = {"adjust"};
        single.insert(single.end(), knobs.begin(), knobs.end());
        single.insert(single.end(), {"in/" + name, "alone-" + name});
        ASSERT_EQ(Render(dir, single).exitCode, 0);
        // Each batch output must equal its own single run, so nothing of one file carries over to
        // the next.
        EXPECT_EQ(ReadFile(dir.file("out/" + name)), ReadFile(dir.file("alone-" + name)));
    }
}

// Files saved on several threads at once all take the mode the process's
// mask gives; learning the mask never changes it for the others.
TEST(RenderFormats, ABatchMakesEveryFileWithTheMasksMode)
{
    TempDir dir;
    fs::create_directory(dir.file("in"));
    fs::create_directory(dir.file("out"));
    std::vector<std::string> args = {"adjust", "--red", "3", "--out-dir", "out"};
    for (int i = 0; i < 48; ++i) {
        // 48 files alternating BMP and PNG, enough to keep several threads saving at once.
        const std::string name = "in/p" + std::to_string(i) + (i % 2 ? ".png" : ".bmp");
        Save(dir, name, 8, 6);
        args.push_back(name);
    }
    // The mask 027 clears group write and every bit for others: 0666 & ~027 = 0640. The old mask
    // is put back right after the run, so later tests are unaffected.
    const mode_t previous = ::umask(027);
    const Outcome o = Render(dir, args);
    ::umask(previous);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    int files = 0;
    for (const auto &e : fs::directory_iterator(dir.file("out"))) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        // Masking with 07777 keeps the setuid, setgid and sticky bits in the check as well as the
        // permission bits.
        EXPECT_EQ(st.st_mode & 07777, 0640u) << e.path();
        ++files;
    }
    // Exactly 48 files, so none went missing and no extra file was left behind.
    EXPECT_EQ(files, 48);
}

// Standard error on a terminal: the batch shows its progress there.
TEST(RenderFormats, ABatchShowsItsProgressOnATerminal)
{
    TempDir dir;
    fs::create_directory(dir.file("out"));
    Save(dir, "a.bmp");
    Save(dir, "b.png");
    WriteFile(dir.file("c.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});

    int master = -1, slave = -1;
    // A pseudo-terminal: the child writes its standard error to the slave end and the test reads
    // it from the master.
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input and output go to /dev/null, so only standard error is a terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, slave, 2);
    // The child must not keep the master open; only the parent reads from it.
    posix_spawn_file_actions_addclose(&actions, master);
    // The child starts in the test folder, so the relative names in argv resolve there.
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    std::vector<std::string> argv = {LUMIVANE_RENDER_PATH, "adjust", "--out-dir", "out",
                                     "a.bmp", "b.png", "c.png"};
    std::vector<char *> raw;
    // posix_spawn takes non-const char pointers, so the strings in argv must outlive the spawn.
    for (std::string &a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its slave copy, so once the child exits, read on the master returns 0 or
    // fails and the loop ends.
    close(slave);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, size_t(n));
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    // c.png is not a PNG, so the batch ends with 1 even while showing its progress.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    // c.png also counts toward the total, so progress runs from 1/3 to 3/3.
    EXPECT_TRUE(Contains(shown, "1/3 files, ")) << shown;
    EXPECT_TRUE(Contains(shown, "3/3 files, ")) << shown;
    EXPECT_TRUE(Contains(shown, " files/s")) << shown;
    EXPECT_TRUE(Contains(shown, "s left")) << shown;
    EXPECT_TRUE(Contains(shown, "lumivane-render: c.png: not a picture Lumivane can read (the content is not PNG)")) << shown;
}

struct UsageCase {
    // Used as the test instance's name, so it must contain only letters, digits and underscores.
    const char *name;
    std::vector<std::string> args;
    // Only a part of standard error, checked with Contains, not the whole message.
    const char *message;
};

class RenderUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RenderUsage, IsRefusedBeforeAnythingIsWritten)
{
    const UsageCase &c = GetParam();
    TempDir dir;
    fs::create_directory(dir.file("in"));
    fs::create_directory(dir.file("out"));
    Save(dir, "in/a.bmp");
    // a.bmp exists both in the test folder and in "in", so the batch cases can collide on base
    // names.
    Save(dir, "a.bmp");
    // Snapshots taken before the run, to show that a refused command creates nothing.
    const std::set<std::string> before = Listing(dir.path()), outBefore = Listing(dir.file("out"));
    const Outcome o = Render(dir, c.args);
    // Exit code 2 marks a command-line refusal, apart from the 1 of failed files.
    EXPECT_EQ(o.exitCode, 2) << o.err;
    // One line naming the problem, one pointing to the help.
    EXPECT_TRUE(Contains(o.err, c.message)) << o.err;
    // Exactly two newlines: the problem line and the help hint, nothing more.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 2) << o.err;
    EXPECT_TRUE(o.err.rfind("lumivane-render: ", 0) == 0) << o.err;
    EXPECT_TRUE(Contains(o.err, "\nTry 'lumivane-render --help' for more information.\n")) << o.err;
    EXPECT_EQ(Listing(dir.path()), before);
    EXPECT_EQ(Listing(dir.file("out")), outBefore);
    // The input folder must still hold only its one picture.
    EXPECT_EQ(Listing(dir.file("in")), std::set<std::string>{"a.bmp"});
}

// The name lambda turns each UsageCase's name into the instance's suffix, so a failure shows which
// case broke.
INSTANTIATE_TEST_SUITE_P(
    Options, RenderUsage,
    ::testing::Values(
        UsageCase{"RepeatedKnob", {"adjust", "--red", "1", "--red", "2", "a.bmp", "b.bmp"},
                  "--red is given more than once"},
        UsageCase{"RepeatedFormat", {"adjust", "--format", "png", "--format", "png", "a.bmp", "b.png"},
                  "--format is given more than once"},
        UsageCase{"LeadingSpace", {"adjust", "--red", " 5", "a.bmp", "b.bmp"}, "--red"},
        UsageCase{"TrailingSpace", {"adjust", "--green", "5 ", "a.bmp", "b.bmp"}, "--green"},
        UsageCase{"RealWithLeadingSpace",
                  {"composite", "--dest", "a.bmp", "--source", "a.bmp", "--out", "b.bmp", "--angle", " 1"},
                  "--angle"},
        UsageCase{"UnknownFormat", {"adjust", "--format", "gif", "a.bmp", "b.gif"}, "--format"},
        UsageCase{"QualityZero", {"adjust", "--quality", "0", "a.bmp", "b.jpg"}, "--quality"},
        UsageCase{"QualityAbove100", {"adjust", "--quality", "101", "a.bmp", "b.jpg"}, "--quality"},
        UsageCase{"QualityStray", {"adjust", "--quality", "9x", "a.bmp", "b.jpg"}, "--quality"},
        UsageCase{"OptionAfterTheEnd", {"adjust", "a.bmp", "--", "--red", "b.bmp"},
                  "adjust needs INPUT and OUTPUT"},
        UsageCase{"BatchWithoutInputs", {"adjust", "--out-dir", "out"}, "at least one INPUT"},
        UsageCase{"BatchIntoTheInputsFolder", {"adjust", "--out-dir", "in", "in/a.bmp"},
                  "is the folder of in/a.bmp"},
        UsageCase{"BatchIntoTheSameFolderNamedOtherwise", {"adjust", "--out-dir", "./in/", "in/a.bmp"},
                  "is the folder of in/a.bmp"},
        UsageCase{"BatchIntoTheWorkingFolder", {"adjust", "--out-dir", ".", "a.bmp"},
                  "is the folder of a.bmp"},
        UsageCase{"BatchIntoAMissingFolder", {"adjust", "--out-dir", "nowhere", "a.bmp"},
                  "No such directory"},
        UsageCase{"BatchOntoAFile", {"adjust", "--out-dir", "a.bmp", "in/a.bmp"}, "Not a directory"},
        UsageCase{"BatchOfTwoSameNames", {"adjust", "--out-dir", "out", "a.bmp", "in/a.bmp"},
                  "both be written to a.bmp"},
        UsageCase{"BatchFromStandardInput", {"adjust", "--out-dir", "out", "-"}, "standard input"},
        UsageCase{"FlagWithAValue", {"adjust", "--strip=yes", "a.bmp", "b.bmp"},
                  "--strip takes no value"},
        UsageCase{"RepeatedWithEquals", {"adjust", "--red=1", "--red", "2", "a.bmp", "b.bmp"},
                  "--red is given more than once"},
        // A name the renderer cannot write: refused before anything is read.
        UsageCase{"GifOutput", {"adjust", "a.bmp", "b.gif"},
                  "b.gif: Lumivane reads GIF pictures but cannot write them; it writes BMP, PNG, "
                  "JPEG, TIFF, WebP, PPM, HEIC, AVIF and JPEG XL."},
        UsageCase{"TgaOutput", {"adjust", "a.bmp", "b.TGA"}, "b.TGA: Lumivane reads TGA pictures"},
        UsageCase{"PgmOutput", {"adjust", "a.bmp", "b.pgm"}, "b.pgm: Lumivane reads PGM pictures"},
        UsageCase{"TextOutput", {"adjust", "a.bmp", "b.txt"},
                  "b.txt: .txt names no picture format Lumivane writes; it writes BMP,"},
        UsageCase{"CompositeGifOutput",
                  {"composite", "--dest", "a.bmp", "--source", "a.bmp", "--out", "b.gif"},
                  "b.gif: Lumivane reads GIF pictures"}),
    [](const ::testing::TestParamInfo<UsageCase> &info) { return std::string(info.param.name); });

// A picture is not poured onto a terminal; redirected, the same command
// writes it.
TEST(RenderFormats, AStandardOutputThatIsATerminalIsRefused)
{
    // a.bmp is the input for every refused run below and for the redirected run at the end.
    TempDir dir;
    Save(dir, "a.bmp");
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // The terminal's path is passed as the output destination, so the child's standard output
    // opens it.
    const std::string terminal = ttyname(slave);
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"adjust", "a.bmp", "-"},
          std::vector<std::string>{"adjust", "--format", "png", "a.bmp", "-"},
          std::vector<std::string>{"composite", "--dest", "a.bmp", "--source", "a.bmp", "--out", "-"}}) {
        SCOPED_TRACE(args.back());
        const Outcome o = Render(dir, args, "/dev/null", terminal);
        // Exit code 2 means the refusal is treated like a command-line misuse, as in RenderUsage.
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_EQ(o.err, "lumivane-render: standard output is a terminal; give an output file or "
                         "redirect it\nTry 'lumivane-render --help' for more information.\n");
    }
    // Non-blocking, so an empty terminal makes read fail at once instead of hanging; a result of 0
    // or less means no byte was written.
    fcntl(master, F_SETFL, O_NONBLOCK);
    char byte;
    EXPECT_LE(read(master, &byte, 1), 0) << "something was written to the terminal";
    close(slave);
    close(master);
    // The same command with standard output captured rather than on a terminal must succeed and
    // write a BMP.
    const Outcome o = Render(dir, {"adjust", "a.bmp", "-"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(StartsWith(o.out, "BM"));
}

// An empty file or stream holds no picture: refused with its name, and
// nothing is written.
TEST(RenderFormats, AnEmptyInputIsRefusedWithItsName)
{
    TempDir dir;
    // A file of zero bytes.
    WriteFile(dir.file("empty.jpg"), {});
    for (const char *input : {"empty.jpg", "-"}) {
        SCOPED_TRACE(input);
        const Outcome o = Render(dir, {"adjust", input, "out.bmp"},
                                 std::string(input) == "-" ? dir.file("empty.jpg") : "/dev/null");
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_EQ(o.err, std::string("lumivane-render: ") +
                             (std::string(input) == "-" ? "standard input" : "empty.jpg") +
                             ": it is empty, not a picture\n");
        // No output file may be created for an empty input.
        EXPECT_FALSE(fs::exists(dir.file("out.bmp")));
    }
}

TEST(RenderFormats, DoubleDashEndsTheOptions)
{
    TempDir dir;
    // An input whose name starts with "--" can only be named as an operand after "--".
    Save(dir, "--odd.bmp");
    // After "--", both "--odd.bmp" and "--out.png" are file names; --blue, which comes before it,
    // is still read as an option.
    const Outcome o = Render(dir, {"adjust", "--blue", "3", "--", "--odd.bmp", "--out.png"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    // The output kept its odd name, and its .png extension still chose the format.
    EXPECT_TRUE(StartsWith(ReadFile(dir.file("--out.png")), "\x89PNG"));
}

} // namespace

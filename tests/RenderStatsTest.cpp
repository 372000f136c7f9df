// lumivane-render stats against adjust: the counts it prints are the
// adjusted picture's own, counted here from adjust's output, for one file,
// standard input and several files at once.

#include "Win.h"
#include "RenderRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// A picture with clipped channels here and there, and a flat white and
// black corner.
void SavePicture(const std::string &name, int w, int h, int seed)
{
    MakeSurface(w, h, [seed](int x, int y) {
        // A 3 by 2 white block, with a 3 by 2 black block beside it at x 3 to 5. Narrower or
        // shorter pictures cut these blocks short; in a 5 by 4 picture the black block is only x 3
        // and 4.
        if (x < 3 && y < 2)
            return Bgr{255, 255, 255};
        if (x >= 3 && x < 6 && y < 2)
            return Bgr{0, 0, 0};
        // The seed shifts both coordinates, so pictures with different seeds differ.
        const Bgr d = Distinct(x + seed, y * 3 + seed);
        // Green is scrambled against red and blue and wrapped into 0 to 255. For example, green 60
        // with seed 1 gives 301 & 255 = 45.
        return Bgr{d.b, (d.g * 5 + seed) & 255, d.r};
    })->SaveBitmapFile(name);
}

// The object a line of stats should be, counted here from a picture.
QJsonObject Expected(const std::string &input, const std::string &picture)
{
    // The counts come from the file adjust wrote, so they are those of the adjusted pixels, not of
    // the input.
    auto w = std::make_unique<TWin>(0, 0);
    TWin::LoadBitmapFile(w, picture);
    // One 256-bin histogram per channel, indexed by the channel value.
    std::vector<qint64> red(256), green(256), blue(256);
    qint64 highlights = 0, shadows = 0;
    for (int y = 0; y < w->height(); ++y)
        for (int x = 0; x < w->width(); ++x) {
            const Bgr p = GetPixel(*w, x, y);
            ++blue[size_t(p.b)];
            ++green[size_t(p.g)];
            ++red[size_t(p.r)];
            // A pixel is a highlight if any channel is 255. It is a shadow only if no channel is
            // 255 and some channel is 0, so it never counts as both. For example, (255, 0, 10)
            // adds one highlight, and (0, 40, 10) adds one shadow.
            const bool high = p.b == 255 || p.g == 255 || p.r == 255;
            highlights += high;
            shadows += !high && (p.b == 0 || p.g == 0 || p.r == 0);
        }
    const auto array = [](const std::vector<qint64> &v) {
        QJsonArray a;
        for (qint64 n : v)
            a.append(n);
        return a;
    };
    // QJsonObject compares by key and value, so the order of the keys here need not match the
    // renderer's.
    return QJsonObject{
        {"input", QString::fromStdString(input)},
        {"width", w->width()},
        {"height", w->height()},
        {"histogram", QJsonObject{{"red", array(red)}, {"green", array(green)},
                                  {"blue", array(blue)}}},
        {"clipped", QJsonObject{{"highlights", highlights}, {"shadows", shadows}}}};
}

// Parses each output line as one JSON object. A line that fails to parse is reported and still
// pushed as an empty object, so the line count stays honest.
std::vector<QJsonObject> Lines(const std::string &out)
{
    std::vector<QJsonObject> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        lines.push_back(doc.object());
    }
    return lines;
}

// The same knobs go to adjust and to stats, so stats must count the picture adjust would write.
const std::vector<std::string> kKnobs{"--brightness", "60", "--contrast", "300",
                                      "--smoothfx", "1", "--red", "-40"};

// Builds the command line as subcommand, then knobs, then files.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string> &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(RenderStatsTest, OneFileAndStandardInputGiveAdjustsCounts)
{
    TempDir dir;
    SavePicture(dir.file("in.bmp"), 37, 23, 1);
    const RenderOutcome adjusted =
        RunRenderer(dir, With(With({"adjust"}, kKnobs), {dir.file("in.bmp"), dir.file("out.bmp")}));
    ASSERT_EQ(adjusted.exitCode, 0) << adjusted.err;

    const RenderOutcome file = RunRenderer(dir, With(With({"stats"}, kKnobs), {dir.file("in.bmp")}));
    ASSERT_EQ(file.exitCode, 0) << file.err;
    const auto lines = Lines(file.outText());
    ASSERT_EQ(lines.size(), 1u) << file.outText();
    // Checks the input name exactly as given, the size, all three histograms and both clipped
    // counts.
    EXPECT_EQ(lines[0], Expected(dir.file("in.bmp"), dir.file("out.bmp")));
    // Both shares have something to count.
    EXPECT_GT(lines[0]["clipped"]["highlights"].toInteger(), 0);
    EXPECT_GT(lines[0]["clipped"]["shadows"].toInteger(), 0);

    RenderStreams streams;
    streams.input = dir.file("in.bmp");
    // "-" makes stats read standard input, which the streams point at the same file. The line then
    // reports "-" as its input.
    const RenderOutcome piped = RunRenderer(dir, With(With({"stats"}, kKnobs), {"-"}), streams);
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    const auto pipedLines = Lines(piped.outText());
    ASSERT_EQ(pipedLines.size(), 1u);
    EXPECT_EQ(pipedLines[0], Expected("-", dir.file("out.bmp")));
}

TEST(RenderStatsTest, SeveralFilesOneLineEachInTheOrderGiven)
{
    TempDir dir;
    std::vector<std::string> inputs;
    // More files than cores, of different sizes, so that they finish out
    // of order.
    for (int i = 0; i < 7; ++i) {
        inputs.push_back(dir.file("in" + std::to_string(i) + ".bmp"));
        // Odd files are 300 wide and even ones 9 wide. Heights run from 40 to 46 and seeds from 0
        // to 102 in steps of 17.
        SavePicture(inputs.back(), i % 2 ? 300 : 9, 40 + i, i * 17);
    }
    const RenderOutcome o = RunRenderer(dir, With(With({"stats"}, kKnobs), inputs));
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const auto lines = Lines(o.outText());
    // Line i is compared with input i, so the output must follow the command-line order, not the
    // order in which files finish.
    ASSERT_EQ(lines.size(), inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string out = dir.file("out" + std::to_string(i) + ".bmp");
        const RenderOutcome adjusted = RunRenderer(dir, With(With({"adjust"}, kKnobs), {inputs[i], out}));
        ASSERT_EQ(adjusted.exitCode, 0) << adjusted.err;
        EXPECT_EQ(lines[i], Expected(inputs[i], out)) << inputs[i];
    }
}

TEST(RenderStatsTest, AFailedFileIsNamedAndTheRestArePrinted)
{
    TempDir dir;
    SavePicture(dir.file("a.bmp"), 5, 4, 0);
    SavePicture(dir.file("c.bmp"), 6, 3, 9);
    // b.bmp starts like a bitmap but holds only five bytes. missing.png is never created.
    WriteFile(dir.file("b.bmp"), {'B', 'M', 1, 2, 3});
    const RenderOutcome o = RunRenderer(
        dir, {"stats", dir.file("a.bmp"), dir.file("b.bmp"), dir.file("missing.png"), dir.file("c.bmp")});
    // A file that fails gives exit status 1, unlike the status 2 of usage errors.
    EXPECT_EQ(o.exitCode, 1);
    const auto lines = Lines(o.outText());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["input"].toString().toStdString(), dir.file("a.bmp"));
    EXPECT_EQ(lines[1]["input"].toString().toStdString(), dir.file("c.bmp"));
    // Each failed file is named on standard error, followed by ": ".
    EXPECT_NE(o.err.find(dir.file("b.bmp") + ": "), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(dir.file("missing.png") + ": "), std::string::npos) << o.err;
}

TEST(RenderStatsTest, UsageErrors)
{
    TempDir dir;
    SavePicture(dir.file("a.bmp"), 5, 4, 0);
    // Each case must be a usage error: no input, options listed here that stats refuses, or
    // standard input given twice.
    for (const auto &args : std::vector<std::vector<std::string>>{
             {"stats"},
             {"stats", "--brightness", "300", dir.file("a.bmp")},
             {"stats", "--format", "png", dir.file("a.bmp")},
             {"stats", "--strip", dir.file("a.bmp")},
             {"stats", "-", "-"}}) {
        const RenderOutcome o = RunRenderer(dir, args);
        // args.back() names the case that failed.
        EXPECT_EQ(o.exitCode, 2) << args.back();
        // A usage error prints nothing on standard output. Standard error ends with the help hint
        // on a line of its own.
        EXPECT_TRUE(o.out.empty());
        EXPECT_NE(o.err.find("\nTry 'lumivane-render --help' for more information.\n"),
                  std::string::npos)
            << o.err;
    }
}

} // namespace

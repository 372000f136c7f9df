// The histogram, the clipped shares and the clipping marks against the
// rules worked out here pixel by pixel; the staged render's counts against
// the finished picture's, also when a newer render overtakes them.

#include "ClipMarks.h"
#include "Knobs.h"
#include "PictureCounts.h"
#include "StagedRender.h"
#include "Win.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

using fastcomposite::PixelRect;
using namespace testing_support;

// A picture whose channels are often exactly 0 or 255, alone and together,
// in runs and scattered: the cases the marks and the shares tell apart.
std::unique_ptr<TWin> ClippyPicture(int w, int h, Rng &rng)
{
    // Starts from a random surface, then overwrites each pixel by a drawn kind: kind 0 pushes one
    // channel to 255, kind 1 pushes one channel to 0, kind 2 sets blue to 0 and red to 255 so that
    // the pixel is at both ends, kinds 3 to 5 keep every channel strictly between the ends, and
    // any larger kind leaves the random bytes.
    auto win = RandomSurface(w, h, rng);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows lie Stride bytes apart and pixels take three bytes each; widening y to intptr_t
            // keeps y * Stride from overflowing int on tall pictures.
            uint8_t *p = win->Bits + intptr_t(y) * win->Stride + 3 * x;
            const int kind = Uniform(rng, 0, 9);
            if (kind == 0)
                p[Uniform(rng, 0, 2)] = 255;
            else if (kind == 1)
                p[Uniform(rng, 0, 2)] = 0;
            else if (kind == 2) {
                p[0] = 0;
                p[2] = 255;
            } else if (kind < 6) {
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(Uniform(rng, 1, 254));
            }
        }
    return win;
}

int Flags(const TWin &pic, int x, int y)
{
    const uint8_t *p = pic.Bits + intptr_t(y) * pic.Stride + 3 * x;
    int f = 0;
    for (int c = 0; c < 3; ++c)
        f |= p[c] == 255 ? 2 : p[c] == 0 ? 1 : 0;
    return f;
}

PictureCounts CountedHere(const TWin &pic, const PixelRect &r)
{
    PictureCounts c;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const uint8_t *p = pic.Bits + intptr_t(y) * pic.Stride + 3 * x;
            ++c.blue[p[0]];
            ++c.green[p[1]];
            ++c.red[p[2]];
            const int f = Flags(pic, x, y);
            // A pixel at both ends counts as a highlight only, since shadows take just f == 1: (0,
            // 100, 255) adds to highlights and not to shadows.
            c.highlights += (f & 2) != 0;
            c.shadows += f == 1;
            ++c.pixels;
        }
    return c;
}

TEST(PictureCountsTest, HistogramAndSharesMatchPixelByPixel)
{
    Rng rng(27);
    for (const auto &[w, h] : {std::pair{1, 1}, {7, 5}, {333, 97}, {2000, 1100}}) {
        const auto pic = ClippyPicture(w, h, rng);
        const PictureCounts whole = CountedHere(*pic, {0, 0, w, h});
        EXPECT_EQ(whole.pixels, uint64_t(w) * uint64_t(h));
        // CountPicture must give the reference counts whether its second argument is 1 or 2.
        EXPECT_TRUE(CountPicture(*pic, 1) == whole) << w << "x" << h;
        EXPECT_TRUE(CountPicture(*pic, 2) == whole) << w << "x" << h;
        // A part, and a rectangle reaching past the edges, which is clipped.
        const PixelRect part{w / 3, h / 4, w - w / 5, h - h / 3};
        PictureCounts counted;
        CountPixels(*pic, part, counted);
        EXPECT_TRUE(counted == CountedHere(*pic, part));
        PictureCounts beyond;
        // The result must equal the whole picture's counts, so CountPixels has to clip a rectangle
        // that reaches past the edges.
        CountPixels(*pic, {-5, -5, w + 9, h + 9}, beyond);
        EXPECT_TRUE(beyond == whole);
    }
}

// The mark of view pixel (vx, vy), by the rule.
ClipMark MarkHere(const TWin &pic, int out, int in, int vx, int vy)
{
    int f = 0;
    if (in > 1) {
        // Magnified: view pixel vx shows picture pixel vx / in, so at in = 2 the view pixels 6 and
        // 7 both take picture pixel 3.
        f = Flags(pic, vx / in, vy / in);
    } else {
        // Reduced or actual size: the view pixel covers an out x out block cut at the picture's
        // edge; at out = 3 and w = 5, view x = 1 covers only picture x 3 and 4.
        for (int y = vy * out; y < std::min(pic.height(), (vy + 1) * out); ++y)
            for (int x = vx * out; x < std::min(pic.width(), (vx + 1) * out); ++x)
                f |= Flags(pic, x, y);
    }
    // A highlight wins over a shadow when the block holds both.
    return f & 2 ? ClipMark::Highlight : f & 1 ? ClipMark::Shadow : ClipMark::None;
}

TEST(ClipMarksTest, RunsCoverExactlyTheMarkedViewPixels)
{
    Rng rng(2027);
    struct Level {
        int out, in;
    };
    for (const Level level : {Level{1, 1}, {2, 1}, {3, 1}, {4, 1}, {7, 1}, {1, 2}, {1, 3}}) {
        for (const auto &[w, h] : {std::pair{1, 1}, {5, 3}, {61, 40}, {300, 120}}) {
            const auto pic = ClippyPicture(w, h, rng);
            // Mostly clean rows with a few clipped pixels too, where the
            // eight-pixel skip matters.
            if (Uniform(rng, 0, 1) == 0)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (Uniform(rng, 0, 40) != 0)
                            for (int c = 0; c < 3; ++c)
                                pic->Bits[intptr_t(y) * pic->Stride + 3 * x + c] = 128;
            // Reduced views round up, so a partial last block still gets a view pixel: w = 61 at
            // out = 4 gives 16; magnified views multiply instead.
            const int vw = level.out > 1 ? (w + level.out - 1) / level.out : w * level.in;
            const int vh = level.out > 1 ? (h + level.out - 1) / level.out : h * level.in;
            const PixelRect views[] = {{0, 0, vw, vh},
                                       {vw / 3, vh / 2, vw, vh},
                                       {1, 1, vw - 1, vh - 1},
                                       {-4, -4, vw + 10, vh + 10}};
            for (const PixelRect &view : views)
                for (int threads : {1, 2}) {
                    // The last view reaches past every edge; only its overlap with the view's
                    // extent may carry marks, and every pixel outside must stay unmarked.
                    const PixelRect v = fastcomposite::Intersect(view, {0, 0, vw, vh});
                    std::vector<ClipMark> got(size_t(vw) * size_t(vh), ClipMark::None);
                    std::vector<int> hits(got.size(), 0);
                    for (const ClipRun &r : FindClipRuns(*pic, level.out, level.in, view, threads))
                        for (int y = r.y0; y < r.y1; ++y)
                            for (int x = r.x0; x < r.x1; ++x) {
                                got[size_t(y) * vw + x] = r.mark;
                                ++hits[size_t(y) * vw + x];
                            }
                    for (int y = 0; y < vh; ++y)
                        for (int x = 0; x < vw; ++x) {
                            const bool inside = x >= v.x0 && x < v.x1 && y >= v.y0 && y < v.y1;
                            const ClipMark want =
                                inside ? MarkHere(*pic, level.out, level.in, x, y) : ClipMark::None;
                            ASSERT_EQ(got[size_t(y) * vw + x], want)
                                << "1/" << level.out << " x" << level.in << " " << w << "x" << h
                                << " at " << x << "," << y << " threads " << threads;
                            // Runs must not overlap or cover unmarked pixels: each marked pixel is
                            // hit exactly once and every other pixel never.
                            ASSERT_EQ(hits[size_t(y) * vw + x], want == ClipMark::None ? 0 : 1);
                        }
                }
        }
    }
}

KnobPositions Knobs(int32_t brightness, int32_t contrast, int32_t effect = 0)
{
    // Value-initialised, so every slot except 3, 4 and 6 stays zero.
    KnobPositions k{};
    k[3] = brightness;
    k[4] = contrast;
    k[6] = effect;
    return k;
}

TEST(StagedCountsTest, CountsAreTheFinishedPicturesAndOnlyTheLastRendersAfterAnOvertake)
{
    Rng rng(7);
    auto source = ClippyPicture(640, 480, rng);
    auto dest = CopyOf(*source);
    TStagedRender staged(false);
    staged.SetPiecePixels(4096);
    int told = 0;
    staged.SetCounting(true, [&told] { ++told; });
    const PixelRect visible{100, 100, 300, 200};

    // Each knob step's counts, the noise and a trail effect (drawn whole)
    // among them.
    for (const KnobPositions &k : {Knobs(40, 0), Knobs(-30, 300, 2), Knobs(10, -200, -5)}) {
        staged.Composite(*dest, *source, KnobArguments(*source, k), visible);
        // Straight after the step its counts are absent; they exist only once Complete has
        // finished its rest.
        EXPECT_FALSE(staged.Counts());
        staged.Complete();
        const auto counts = staged.Counts();
        ASSERT_TRUE(counts);
        // The counts cover the whole finished destination, not just the visible rectangle.
        EXPECT_TRUE(*counts == CountedHere(*dest, {0, 0, 640, 480}));
    }
    EXPECT_EQ(told, 3);

    // A step before the last one's counts are done drops them: what is told
    // afterwards is the newer picture's.
    told = 0;
    staged.Composite(*dest, *source, KnobArguments(*source, Knobs(90, 0)), visible);
    // Only a little of this step is drawn before the next step replaces it, so its counts are
    // never finished.
    staged.DrawSome(3);
    staged.Composite(*dest, *source, KnobArguments(*source, Knobs(-90, 500)), visible);
    EXPECT_FALSE(staged.Counts());
    staged.Complete();
    // The overtaken step never calls back; the one report is the newer step's.
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(staged.Counts());
    EXPECT_TRUE(*staged.Counts() == CountedHere(*dest, {0, 0, 640, 480}));

    // Counting off: no counts, and nothing left pending for them.
    staged.SetCounting(false);
    staged.Composite(*dest, *source, KnobArguments(*source, Knobs(5, 0, -3)), visible);
    // With counting off, the step leaves nothing pending, so Complete is not needed before the
    // next step.
    EXPECT_FALSE(staged.Pending());
    EXPECT_FALSE(staged.Counts());
}

TEST(StagedCountsTest, WorkerCountsTheLastOfQuickSteps)
{
    Rng rng(8);
    auto source = ClippyPicture(900, 700, rng);
    auto dest = CopyOf(*source);
    TStagedRender staged;
    staged.SetPiecePixels(8192);
    std::mutex m;
    std::condition_variable cv;
    int told = 0;
    // The counter changes only under the mutex, and the notify wakes the wait below once the count
    // has been reported.
    staged.SetCounting(true, [&] {
        std::lock_guard lock(m);
        ++told;
        cv.notify_all();
    });
    const PixelRect visible{0, 0, 900, 200};
    // Steps that overtake each other; the workers that have not started
    // (held at their gates) cannot finish before the next step.
    for (int b = -60; b <= 60; b += 30)
        staged.Composite(*dest, *source, KnobArguments(*source, Knobs(b, b * 4)), visible,
                         /*startRest=*/false);
    // Releases the held work; only the last step, at brightness 60 and contrast 240, may still
    // report.
    staged.StartRest();
    {
        std::unique_lock lock(m);
        // Waits up to a minute for the first report; the predicate guards against spurious
        // wakeups.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(60), [&] { return told > 0; }));
    }
    staged.Complete();
    // Exactly one report shows that none of the four overtaken steps reported, neither before nor
    // after Complete.
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(staged.Counts());
    // The reported counts are those of the whole destination as the last step left it.
    EXPECT_TRUE(*staged.Counts() == CountedHere(*dest, {0, 0, 900, 700}));
}

} // namespace

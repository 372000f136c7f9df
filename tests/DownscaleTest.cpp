// The box-filter downscale: the faithful form against hand-worked blocks,
// and the vector form against the faithful one byte for byte (padding and
// the pixels outside the asked part included) at every level, on odd
// sizes, on parts of the view and on every CPU target compiled in; and the
// clipping marks the same pass makes against the warning's own search.

#include "ClipMarks.h"
#include "Downscale.h"
#include "DownscaleKernels.h"
#include "FastCompositeKernels.h"
#include "Win.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using fastcomposite::PixelRect;
using namespace testing_support;

std::unique_ptr<TWin> Filled(int width, int height, Rng &rng, bool extremes)
{
    auto win = std::make_unique<TWin>(width, height);
    for (size_t i = 0; i < size_t(win->Stride) * size_t(height); ++i)
        win->Bits[i] = extremes ? uint8_t(Uniform(rng, 0, 1) * 255) : uint8_t(Uniform(rng, 0, 255));
    return win;
}

std::vector<uint8_t> BytesOf(const TWin &w)
{
    return {w.Bits, w.Bits + size_t(w.Stride) * size_t(w.height())};
}

TEST(BoxDownscale, FaithfulFormAveragesEachBlockRoundedToNearest)
{
    // One row of blue values; green and red are constant so that only
    // blue tells the blocks apart.
    struct Case {
        std::vector<uint8_t> blues; // one row
        int k;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {{0, 1}, 2, {1}},           // (1 + 1) / 2: a half rounds up
        {{0, 0, 1}, 3, {0}},        // (1 + 1) / 3
        {{0, 1, 1}, 3, {1}},        // (2 + 1) / 3
        {{255, 255, 254}, 2, {255, 254}}, // the last block holds one column
        {{10, 20, 30, 40, 50}, 2, {15, 35, 50}},
        {{7}, 8, {7}},              // a block larger than the picture
    };
    for (const Case &c : cases) {
        const int w = int(c.blues.size());
        TWin source(w, 1);
        for (int x = 0; x < w; ++x) {
            source.Bits[3 * x] = c.blues[size_t(x)];
            source.Bits[3 * x + 1] = 100;
            source.Bits[3 * x + 2] = 200;
        }
        const int vw = downscale::ViewSize(w, c.k);
        TWin view(vw, 1);
        downscale::BoxDownscaleReference(source, c.k, view, {0, 0, vw, 1});
        for (int x = 0; x < vw; ++x) {
            EXPECT_EQ(view.Bits[3 * x], c.expected[size_t(x)]) << "k " << c.k << " pixel " << x;
            EXPECT_EQ(view.Bits[3 * x + 1], 100);
            EXPECT_EQ(view.Bits[3 * x + 2], 200);
        }
    }

    // A 3 x 3 picture at 1/2: blocks of 4, 2, 2 and 1 pixels.
    TWin source(3, 3);
    const uint8_t greens[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source.Bits[y * source.Stride + 3 * x + 1] = greens[y][x];
    TWin view(2, 2);
    downscale::BoxDownscaleReference(source, 2, view, {0, 0, 2, 2});
    EXPECT_EQ(view.Bits[1], (12 + 2) / 4);
    EXPECT_EQ(view.Bits[3 + 1], (9 + 1) / 2);
    EXPECT_EQ(view.Bits[view.Stride + 1], (15 + 1) / 2);
    EXPECT_EQ(view.Bits[view.Stride + 3 + 1], 9);
}

class BoxDownscaleTargets : public ::testing::Test {
protected:
    ~BoxDownscaleTargets() override { hwy::SetSupportedTargetsForTest(0); }

    template <typename Body>
    void ForEachTarget(Body body)
    {
        const std::vector<int64_t> targets = fastcomposite::SupportedTargets();
        ASSERT_FALSE(targets.empty());
        ASSERT_TRUE(targets.back() == HWY_EMU128 || targets.back() == HWY_SCALAR)
            << "the portable kernel is not compiled in: " << hwy::TargetName(targets.back());
        for (int64_t target : targets) {
            hwy::SetSupportedTargetsForTest(target);
            hwy::GetChosenTarget().Update(hwy::SupportedTargets());
            ASSERT_EQ(downscale::ActiveTarget(), target) << hwy::TargetName(target);
            SCOPED_TRACE(hwy::TargetName(target));
            body();
            if (HasFailure())
                return;
        }
    }

    // Both forms on copies of the same destination; every byte compared.
    static void Compare(const TWin &source, int k, const PixelRect &part, int threads, Rng &rng)
    {
        const int vw = downscale::ViewSize(source.width(), k);
        const int vh = downscale::ViewSize(source.height(), k);
        auto faithful = Filled(vw, vh, rng, false);
        TWin fast(vw, vh);
        std::memcpy(fast.Bits, faithful->Bits, size_t(fast.Stride) * size_t(vh));
        downscale::BoxDownscaleReference(source, k, *faithful, part);
        // The same pass marks where the clipping warning would: as
        // FindClipRuns does from the picture, and nothing outside the part.
        constexpr uint8_t kUntouched = 7;
        std::vector<uint8_t> marks(size_t(vw) * size_t(vh), kUntouched);
        std::vector<uint8_t> expected = marks;
        const PixelRect drawn = fastcomposite::Intersect(part, {0, 0, vw, vh});
        for (int y = drawn.y0; y < drawn.y1; ++y)
            std::fill_n(expected.begin() + y * vw + drawn.x0, drawn.x1 - drawn.x0, 0);
        for (const ClipRun &r : FindClipRuns(source, k, 1, part))
            for (int y = r.y0; y < r.y1; ++y)
                std::fill_n(expected.begin() + y * vw + r.x0, r.x1 - r.x0, uint8_t(r.mark));
        downscale::BoxDownscale(source, k, fast, part, threads, {marks.data(), vw});
        ASSERT_EQ(BytesOf(fast), BytesOf(*faithful))
            << source.width() << " x " << source.height() << " at 1/" << k << ", part ("
            << part.x0 << ", " << part.y0 << ")-(" << part.x1 << ", " << part.y1 << "), "
            << threads << " thread(s)";
        ASSERT_EQ(marks, expected) << "marks at 1/" << k;
        // Read back as runs, the marks are FindClipRuns's own.
        const auto runs = ClipRunsOfMarks(marks.data(), vw, vw, vh, part);
        const auto found = FindClipRuns(source, k, 1, part);
        ASSERT_EQ(runs.size(), found.size());
        for (size_t i = 0; i < runs.size(); ++i)
            ASSERT_TRUE(runs[i].x0 == found[i].x0 && runs[i].x1 == found[i].x1 &&
                        runs[i].y0 == found[i].y0 && runs[i].y1 == found[i].y1 &&
                        runs[i].mark == found[i].mark)
                << "run " << i;
    }
};

// Every level from 1/2 to 1/17 on widths 1 to 80 (every vector tail, every
// last-block width) and heights that leave every last-block height.
TEST_F(BoxDownscaleTargets, EveryLevelOnOddSizesMatchesTheFaithfulForm)
{
    ForEachTarget([&] {
        Rng rng(18);
        for (int k = 2; k <= 17; ++k) {
            for (int width = 1; width <= 80; ++width) {
                const int height = Uniform(rng, 1, 2 * k + 1);
                auto source = Filled(width, height, rng, width % 3 == 0);
                const int vw = downscale::ViewSize(width, k), vh = downscale::ViewSize(height, k);
                Compare(*source, k, {0, 0, vw, vh}, width % 2 + 1, rng);
                if (HasFailure())
                    return;
            }
        }
    });
}

// Parts of the view, parts reaching past it, and the largest blocks, whose
// column sums fill 16 bits.
TEST_F(BoxDownscaleTargets, PartsAndTheLargestBlocksMatchTheFaithfulForm)
{
    ForEachTarget([&] {
        Rng rng(7);
        for (int round = 0; round < 150; ++round) {
            const int k = Uniform(rng, 2, 24);
            const int width = Uniform(rng, 1, 300), height = Uniform(rng, 1, 60);
            auto source = Filled(width, height, rng, round % 4 == 0);
            const int vw = downscale::ViewSize(width, k), vh = downscale::ViewSize(height, k);
            const int x0 = Uniform(rng, 0, vw - 1), y0 = Uniform(rng, 0, vh - 1);
            const PixelRect part{x0, y0, Uniform(rng, x0 + 1, vw + 2), Uniform(rng, y0 + 1, vh + 2)};
            Compare(*source, k, part, round % 2 + 1, rng);
            if (HasFailure())
                return;
        }
        for (const int k : {downscale::kMaxFactor - 1, downscale::kMaxFactor}) {
            const int width = 2 * k + 3, height = k + 1;
            auto white = std::make_unique<TWin>(width, height);
            std::memset(white->Bits, 255, size_t(white->Stride) * size_t(height));
            Compare(*white, k, {0, 0, 3, 2}, 1, rng);
            auto noise = Filled(width, height, rng, true);
            Compare(*noise, k, {0, 0, 3, 2}, 2, rng);
        }
    });
}

} // namespace

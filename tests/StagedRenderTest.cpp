// Renders drawn in two stages (the visible part first, the rest later,
// possibly given up half-way for the next render) against the faithful
// loop run call after call: the same pixels, cursors and noise seed.

#include "CompositeCall.h"
#include "CompositePaths.h"
#include "Knobs.h"
#include "FastComposite.h"
#include "FastCompositeKernels.h"
#include "NoiseGenerator.h"
#include "StagedRender.h"
#include "Win.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using fastcomposite::PixelRect;
using namespace testing_support;

// The knob panel's call, mostly centred as the panel places it; now and
// then somewhere else, so that the drawing area is not the whole surface.
CompositeCall RandomKnobCall(Rng &rng, const TWin &source, const TWin &dest)
{
    KnobPositions knobs;
    for (size_t i = 0; i < kKnobCount; ++i)
        knobs[i] = Uniform(rng, 0, 3) == 0 ? 0 : Uniform(rng, kKnobs[i].min, kKnobs[i].max);
    // Every effect: none, the noises, invert, black, the trails, and values
    // no effect answers to.
    static const int32_t effects[] = {0, 1, 2, 3, 4, 5, -1, -64, -128, 6, -129, 1000};
    static_assert(std::string_view(kKnobs[kKnobCount - 1].option) == "smoothfx",
                  "the effect is the last knob");
    knobs[kKnobCount - 1] = effects[Uniform(rng, 0, int(std::size(effects)) - 1)];
    CompositeCall call{KnobArguments(source, knobs)};
    if (Uniform(rng, 0, 4) == 0) {
        call.CenterX = Uniform(rng, -source.width() / 2, dest.width() + source.width() / 2);
        call.CenterY = Uniform(rng, -source.height() / 2, dest.height() + source.height() / 2);
    }
    return call;
}

// A part of the surface the user might see: often all of it, often a band
// or a corner, sometimes nothing, sometimes reaching past the edges.
PixelRect RandomVisible(Rng &rng, const TWin &dest)
{
    const int w = dest.width(), h = dest.height();
    switch (Uniform(rng, 0, 5)) {
    case 0: return {0, 0, w, h};
    case 1: return {};
    case 2: return {-w, -h, 2 * w, 2 * h};
    default: {
        const int x0 = Uniform(rng, -3, w), y0 = Uniform(rng, -3, h);
        return {x0, y0, Uniform(rng, x0, w + 3), Uniform(rng, y0, h + 3)};
    }
    }
}

std::string Describe(const CompositeCall &c, const PixelRect &v)
{
    std::ostringstream s;
    s << "center " << c.CenterX << "," << c.CenterY << " effect " << c.Effect << " brightness "
      << c.Brightness << " visible " << v.x0 << "," << v.y0 << "-" << v.x1 << "," << v.y1;
    return s.str();
}

bool SameRect(const TWin &a, const TWin &b, PixelRect r)
{
    r = fastcomposite::Intersect(r, {0, 0, a.width(), a.height()});
    for (int y = r.y0; y < r.y1; ++y)
        if (std::memcmp(a.Bits + y * a.Stride + 3 * r.x0, b.Bits + y * b.Stride + 3 * r.x0,
                        3 * size_t(r.x1 - r.x0)) != 0)
            return false;
    return true;
}

// Runs a series of calls both ways. Between calls the staged render's rest
// is drawn in part, wholly or not at all before the next call stops it;
// `steps` chooses how much (a worker thread does its own share besides).
// After each call the visible part, the seed and the cursors must already
// be right; after the last, once completed, every byte.
void RunSeries(Rng &rng, TStagedRender &staged, bool manual, const std::string &context)
{
    const int sw = Uniform(rng, 1, 90), sh = Uniform(rng, 1, 40);
    const bool sameSize = Uniform(rng, 0, 3) != 0; // as in the program
    auto source = RandomSurface(sw, sh, rng);
    auto start = RandomSurface(sameSize ? sw : Uniform(rng, 1, 90), sameSize ? sh : Uniform(rng, 1, 40), rng);
    auto faithful = CopyOf(*start);
    auto twoStage = CopyOf(*start);
    staged.SetPiecePixels(Uniform(rng, 1, 300));
    fastcomposite::SetThreads(Uniform(rng, 1, 2));
    fastcomposite::SetSplitThreshold(Uniform(rng, 0, 1) ? 1 : 1 << 16);
    fastcomposite::SetStreamThreshold(Uniform(rng, 0, 1) ? 0 : SIZE_MAX);

    const uint32_t seed = uint32_t(rng());
    uint32_t faithfulSeed = seed, stagedSeed = seed;
    const int calls = Uniform(rng, 1, 5);
    PixelRect visible;
    for (int i = 0; i < calls; ++i) {
        CompositeCall call = RandomKnobCall(rng, *source, *faithful);
        // Often the window has not moved since the last step, and the
        // earlier worker is left to stop on its own.
        if (i == 0 || Uniform(rng, 0, 1) == 0)
            visible = RandomVisible(rng, *faithful);
        const std::string what = context + " call " + std::to_string(i) + ": " + Describe(call, visible);

        NoiseGenerator::Seed = faithfulSeed;
        CompositeCall decoded = call;
        const CompositePath path = DecodeCompositeCall(*source, decoded);
        CompositeUntransformed(*faithful, *source, decoded);
        faithfulSeed = NoiseGenerator::Seed;
        const ptrdiff_t sourceCursor = CursorOffset(*source);
        ASSERT_EQ(path, CompositePath::OneToOne);

        NoiseGenerator::Seed = stagedSeed;
        staged.Composite(*twoStage, *source, call, visible);
        stagedSeed = NoiseGenerator::Seed;

        ASSERT_EQ(faithfulSeed, stagedSeed) << what;
        ASSERT_EQ(CursorOffset(*faithful), CursorOffset(*twoStage)) << what;
        ASSERT_EQ(sourceCursor, CursorOffset(*source)) << what;
        ASSERT_TRUE(staged.Drawn(visible)) << what;
        ASSERT_TRUE(SameRect(*faithful, *twoStage, visible)) << what << ": visible part differs";
        if (manual)
            staged.DrawSome(Uniform(rng, 0, 6));
    }
    staged.Complete();
    EXPECT_FALSE(staged.Pending());
    const size_t bytes = size_t(faithful->Stride) * size_t(faithful->height());
    ASSERT_EQ(0, std::memcmp(faithful->Bits, twoStage->Bits, bytes))
        << context << ": the completed picture differs";
}

// Stopping points chosen exactly: no worker, the test draws pieces itself.
TEST(StagedRender, CancelledAndRestartedRendersEndAsTheFaithfulSeries)
{
    TuningGuard guard;
    for (int64_t target : fastcomposite::SupportedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        hwy::GetChosenTarget().Update(hwy::SupportedTargets());
        Rng rng(uint32_t(4242 + target));
        for (int round = 0; round < 250; ++round) {
            TStagedRender staged(false);
            RunSeries(rng, staged, true,
                      std::string(hwy::TargetName(target)) + " round " + std::to_string(round));
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// With the worker thread: wherever it happens to be when the next call
// stops it, the end is the same.
TEST(StagedRender, WorkerStoppedAnywhereEndsAsTheFaithfulSeries)
{
    TuningGuard guard;
    Rng rng(77);
    TStagedRender staged;
    for (int round = 0; round < 400; ++round) {
        RunSeries(rng, staged, false, "round " + std::to_string(round));
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// A large picture with the default tuning, a screen-sized part visible:
// the worker's streaming stores and the two-thread visible part included.
TEST(StagedRender, LargePictureCompletesToTheWholeRender)
{
    TuningGuard guard;
    Rng rng(5);
    auto source = RandomSurface(1999, 1201, rng);
    auto fast = RandomSurface(1999, 1201, rng);
    auto staged = CopyOf(*fast);
    TStagedRender render;
    for (int32_t effect : {0, 2, 3, -20}) {
        const KnobPositions knobs{3, -4, 5, 10, 256, -128, effect};
        const CompositeArgs call = KnobArguments(*source, knobs);
        NoiseGenerator::Seed = 12345;
        RenderKnobs(*fast, *source, knobs);
        const uint32_t fastSeed = NoiseGenerator::Seed;
        NoiseGenerator::Seed = 12345;
        render.Composite(*staged, *source, call, {300, 200, 1100, 700});
        EXPECT_EQ(fastSeed, NoiseGenerator::Seed) << "effect " << effect;
        render.Complete();
        EXPECT_EQ(0, std::memcmp(fast->Bits, staged->Bits, size_t(fast->Stride) * 1201))
            << "effect " << effect;
    }
}

// A render whose area differs from the unfinished one's (another picture
// size or placement) must not give up what the earlier one left undrawn.
TEST(StagedRender, RenderOfAnotherAreaCompletesTheEarlierOneFirst)
{
    Rng rng(8);
    auto source = RandomSurface(40, 30, rng);
    auto dest = RandomSurface(60, 50, rng);
    auto expected = CopyOf(*dest);
    // Inverted, centred on the source, then moved.
    const CompositeArgs centred{.CenterX = 20, .CenterY = 15, .Effect = 3};
    CompositeArgs moved = centred;
    moved.CenterX = 40;
    moved.CenterY = 35;
    expected->Composite(*source, centred);
    expected->Composite(*source, moved);
    TStagedRender staged(false);
    staged.SetPiecePixels(7);
    staged.Composite(*dest, *source, centred, {0, 0, 10, 10});
    EXPECT_TRUE(staged.Pending());
    EXPECT_FALSE(staged.Drawn({0, 0, 60, 50}));
    staged.Composite(*dest, *source, moved, {0, 0, 10, 10});
    staged.Complete();
    EXPECT_EQ(0, std::memcmp(expected->Bits, dest->Bits, size_t(dest->Stride) * 50));
}

// A render whose rest was held back (no StartRest) and is then replaced by
// another render of the same area: the held-back worker must still end, or
// the next completion waits for it for ever. The completion runs on a
// thread of its own with a bounded wait, so that a hang fails the test
// instead of blocking the run; the objects it uses are then left behind.
TEST(StagedRender, RenderReplacingOneHeldBackCompletes)
{
    TuningGuard guard;
    fastcomposite::SetThreads(1);
    Rng rng(19);
    auto source = RandomSurface(64, 48, rng).release();
    auto dest = RandomSurface(64, 48, rng).release();
    auto staged = new TStagedRender(true);
    staged->SetPiecePixels(64);
    const KnobPositions first{10, 0, 0, 20, 0, 0, 0}, second{0, -30, 5, 0, 100, -50, 3};
    auto expected = CopyOf(*dest);
    RenderKnobs(*expected, *source, second);
    const PixelRect visible{0, 0, 16, 16};
    staged->Composite(*dest, *source, KnobArguments(*source, first), visible, false);
    ASSERT_TRUE(staged->Pending());
    staged->Composite(*dest, *source, KnobArguments(*source, second), visible);
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> completed = done->get_future();
    std::thread([staged, done] {
        staged->Complete();
        done->set_value();
    }).detach();
    ASSERT_EQ(std::future_status::ready, completed.wait_for(std::chrono::seconds(20)))
        << "the completion waits for a worker that never ends";
    EXPECT_EQ(0, std::memcmp(expected->Bits, dest->Bits, size_t(dest->Stride) * 48));
    delete staged;
    delete dest;
    delete source;
}

} // namespace

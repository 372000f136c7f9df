// The fast one-to-one Composite against the faithful loop, byte for byte:
// pixels (padding included), both surfaces' cursors and the noise seed,
// over thousands of random calls on every CPU target the kernels dispatch
// to on this machine, the portable one included, and through both the SSE2
// trail chains and the portable trail loop.

#include "CompositeCall.h"
#include "CompositePaths.h"
#include "FastComposite.h"
#include "FastCompositeKernels.h"
#include "Knobs.h"
#include "NoiseGenerator.h"
#include "PairProducts.h"
#include "Win.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace testing_support;

template <typename T>
T Pick(Rng &rng, std::initializer_list<T> values)
{
    return values.begin()[Uniform(rng, 0, int(values.size()) - 1)];
}

// A call of the knob panel's kind (AlphaMode -256 or -128, clamping on, no
// key), placed anywhere and cropped. Positions may lie beyond the knobs'
// ranges.
struct KnobCase {
    KnobPositions knobs{};
    int32_t centerX = 0, centerY = 0;
    int32_t alphaMode = -256, clamp = 1;
    int32_t crop[4] = {0, 0, 0, 0};

    // What Composite's common steps hand its one-to-one path.
    CompositeCall Call(TWin &source) const
    {
        CompositeCall c{KnobArguments(source, knobs)};
        c.CenterX = centerX, c.CenterY = centerY;
        c.AlphaMode = alphaMode, c.Clamp = clamp;
        c.CropLeft = crop[0], c.CropTop = crop[1], c.CropRight = crop[2], c.CropBottom = crop[3];
        EXPECT_EQ(DecodeCompositeCall(source, c), CompositePath::OneToOne);
        return c;
    }

    std::string Describe() const
    {
        std::ostringstream s;
        s << "center " << centerX << "," << centerY << " alpha " << alphaMode << " clamp "
          << clamp << " crop " << crop[0] << "," << crop[1] << "," << crop[2] << "," << crop[3];
        for (size_t i = 0; i < kKnobCount; ++i)
            s << " " << kKnobs[i].option << " " << knobs[i];
        return s.str();
    }
};

// Slider order, as in the knob table.
enum KnobIndex : size_t { kRed, kGreen, kBlue, kBrightness, kContrast, kIntensity, kSmoothFx };
static_assert(std::string_view(kKnobs[kSmoothFx].option) == "smoothfx");

int32_t KnobValue(Rng &rng, const Knob &knob)
{
    switch (Uniform(rng, 0, 5)) {
    case 0: return knob.min;
    case 1: return knob.max;
    case 2: return 0;
    case 3: return Uniform(rng, -8, 8);
    default: return Uniform(rng, knob.min, knob.max);
    }
}

int32_t RandomEffect(Rng &rng)
{
    if (Uniform(rng, 0, 2) == 0)
        return Uniform(rng, -128, -1);
    return Pick(rng, {-1000, -130, -129, -128, -127, -64, -1, 0, 0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 7,
                      1000});
}

KnobCase RandomKnobs(Rng &rng, const TWin &source, const TWin &dest)
{
    KnobCase k;
    k.centerX = source.width() / 2;
    k.centerY = source.height() / 2;
    if (Uniform(rng, 0, 3) == 0) { // placed anywhere, partly outside
        k.centerX = Uniform(rng, -source.width(), dest.width() + source.width());
        k.centerY = Uniform(rng, -source.height(), dest.height() + source.height());
    }
    if (Uniform(rng, 0, 4) == 0)
        for (int &c : k.crop)
            c = Uniform(rng, 0, 5) == 0 ? Uniform(rng, 0, 200) : Uniform(rng, 0, 3);
    k.alphaMode = Pick(rng, {-256, -128});
    k.clamp = Pick(rng, {1, 1, 2, 1000});
    for (size_t i = 0; i < kKnobCount; ++i)
        k.knobs[i] = KnobValue(rng, kKnobs[i]);
    k.knobs[kSmoothFx] = RandomEffect(rng);
    return k;
}

// Runs `calls` knob calls one after the other on a faithful and a fast
// copy of `dest`, starting from the same noise seed, and compares after
// each. Returns false after the first difference.
bool CompareKnobCalls(TWin &source, const TWin &dest, const std::vector<KnobCase> &calls,
                      uint32_t seed, const std::string &context)
{
    auto faithful = CopyOf(dest);
    auto fast = CopyOf(dest);
    uint32_t faithfulSeed = seed, fastSeed = seed;
    for (size_t i = 0; i < calls.size(); ++i) {
        const CompositeCall call = calls[i].Call(source);
        const std::string what = context + " call " + std::to_string(i) + ": " +
                                 calls[i].Describe();

        NoiseGenerator::Seed = faithfulSeed;
        CompositeUntransformed(*faithful, source, call);
        faithfulSeed = NoiseGenerator::Seed;
        const ptrdiff_t faithfulSource = CursorOffset(source);
        const int32_t faithfulSourceStep = source.RowStep;

        NoiseGenerator::Seed = fastSeed;
        const bool taken = CompositeUntransformedFast(*fast, source, call);
        fastSeed = NoiseGenerator::Seed;

        EXPECT_TRUE(taken) << what;
        const size_t bytes = size_t(dest.Stride) * size_t(dest.height());
        if (std::memcmp(faithful->Bits, fast->Bits, bytes) != 0) {
            size_t at = 0;
            while (faithful->Bits[at] == fast->Bits[at])
                ++at;
            ADD_FAILURE() << what << "\nfirst differing byte " << at << " (row "
                          << at / size_t(dest.Stride) << ", byte " << at % size_t(dest.Stride)
                          << "): faithful " << int(faithful->Bits[at]) << ", fast "
                          << int(fast->Bits[at]);
            return false;
        }
        EXPECT_EQ(faithfulSeed, fastSeed) << what;
        EXPECT_EQ(CursorOffset(*faithful), CursorOffset(*fast)) << what;
        EXPECT_EQ(faithful->RowStep, fast->RowStep) << what;
        EXPECT_EQ(faithfulSource, CursorOffset(source)) << what;
        EXPECT_EQ(faithfulSourceStep, source.RowStep) << what;
        if (::testing::Test::HasFailure())
            return false;
    }
    return true;
}

class FastCompositeTargets : public ::testing::Test {
protected:
    TuningGuard guard;

    // Runs `body` once for each target, with that target selected.
    template <typename Body>
    void ForEachTarget(Body body)
    {
        const std::vector<int64_t> targets = fastcomposite::SupportedTargets();
        ASSERT_FALSE(targets.empty());
        // The last is the portable fallback (EMU128, or SCALAR where the
        // compiler cannot build EMU128), which every CPU runs.
        ASSERT_TRUE(targets.back() == HWY_EMU128 || targets.back() == HWY_SCALAR)
            << "the portable kernels are not compiled in: " << hwy::TargetName(targets.back());
        for (int64_t target : targets) {
            hwy::SetSupportedTargetsForTest(target);
            hwy::GetChosenTarget().Update(hwy::SupportedTargets());
            ASSERT_EQ(fastcomposite::ActiveTarget(), target) << hwy::TargetName(target);
            SCOPED_TRACE(hwy::TargetName(target));
            body(std::string(hwy::TargetName(target)));
            if (HasFailure())
                return;
        }
    }
};

// Widths 1 to 200 end their rows in every tail length of every vector size
// (up to 64 pixels a block), with and without streaming stores (whose
// aligned part starts at a different pixel in every row), on one thread
// and split in two.
TEST_F(FastCompositeTargets, EveryWidthAndTailMatchesTheFaithfulLoop)
{
    ForEachTarget([&](const std::string &target) {
        Rng rng(1234);
        for (int width = 1; width <= 200; ++width) {
            const int height = Uniform(rng, 1, 5);
            auto source = RandomSurface(width, height, rng);
            auto dest = RandomSurface(width, height, rng);
            fastcomposite::SetStreamThreshold(width % 2 ? 0 : SIZE_MAX);
            fastcomposite::SetThreads(width % 3 ? 1 : 2);
            fastcomposite::SetSplitThreshold(1);
            fastcomposite::SetTrailWarmUp(width % 4 == 0 ? 0 : 5);
            fastcomposite::SetPortableTrails(width % 5 == 0);
            std::vector<KnobCase> calls;
            for (int i = 0; i < 3; ++i) {
                KnobCase k = RandomKnobs(rng, *source, *dest);
                k.centerX = width / 2, k.centerY = height / 2;
                std::fill(std::begin(k.crop), std::end(k.crop), 0);
                calls.push_back(k);
            }
            if (!CompareKnobCalls(*source, *dest, calls, uint32_t(rng()),
                                  target + " width " + std::to_string(width)))
                return;
        }
    });
}

// Random sizes, placements, crops, knobs and effects, several calls in a
// row so that the noise sequence continues from one call to the next.
TEST_F(FastCompositeTargets, RandomCallsMatchTheFaithfulLoop)
{
    ForEachTarget([&](const std::string &target) {
        Rng rng(99);
        for (int round = 0; round < 400; ++round) {
            const int sw = Uniform(rng, 1, 150), sh = Uniform(rng, 1, 24);
            const bool sameSize = Uniform(rng, 0, 2) != 0;
            const int dw = sameSize ? sw : Uniform(rng, 1, 150);
            const int dh = sameSize ? sh : Uniform(rng, 1, 24);
            auto source = RandomSurface(sw, sh, rng);
            auto dest = RandomSurface(dw, dh, rng);
            fastcomposite::SetStreamThreshold(Uniform(rng, 0, 1) ? 0 : SIZE_MAX);
            fastcomposite::SetThreads(Uniform(rng, 1, 2));
            fastcomposite::SetSplitThreshold(Uniform(rng, 0, 1) ? 1 : 1 << 16);
            fastcomposite::SetTrailWarmUp(Pick(rng, {0, 0, 1, 3, 50, 2048}));
            fastcomposite::SetPortableTrails(round % 4 == 3);
            std::vector<KnobCase> calls;
            const int count = Uniform(rng, 1, 4);
            for (int i = 0; i < count; ++i)
                calls.push_back(RandomKnobs(rng, *source, *dest));
            const uint32_t seed = Uniform(rng, 0, 3) == 0 ? 0u : uint32_t(rng());
            if (!CompareKnobCalls(*source, *dest, calls, seed,
                                  target + " round " + std::to_string(round)))
                return;
        }
    });
}

// Every combination of the knobs' extremes with every kind of effect.
TEST_F(FastCompositeTargets, KnobExtremesMatchTheFaithfulLoop)
{
    ForEachTarget([&](const std::string &target) {
        Rng rng(7);
        auto source = RandomSurface(67, 5, rng);
        auto dest = RandomSurface(67, 5, rng);
        for (int32_t effect : {0, 1, 2, 3, 4, 5, -1, -64, -127, -128, 6, -129}) {
            for (int32_t k : {kKnobs[kContrast].min, 0, kKnobs[kContrast].max})
                for (int32_t m : {kKnobs[kIntensity].min, 0, kKnobs[kIntensity].max})
                    // Brightness beyond the knob's range too: tint terms the
                    // vector kernels must saturate.
                    for (int32_t b : {-300000, -4100, -255, 0, 255, 4100, 300000})
                        for (int32_t tint : {-255, 255}) {
                            KnobCase knobs;
                            knobs.centerX = 33, knobs.centerY = 2;
                            knobs.knobs = {tint, -tint, tint, b, k, m, effect};
                            if (!CompareKnobCalls(*source, *dest, {knobs}, 12345u, target))
                                return;
                        }
        }
    });
}

// A picture large enough for the default thresholds: streaming stores and
// the split over two threads, with noise continued across calls.
TEST_F(FastCompositeTargets, LargePictureWithDefaultTuningMatches)
{
    Rng rng(5);
    auto source = RandomSurface(2501, 2203, rng);
    auto dest = RandomSurface(2501, 2203, rng);
    fastcomposite::SetThreads(2);
    std::vector<KnobCase> calls;
    for (int32_t effect : {2, 1, 0, 3, 4, 5, -37}) {
        KnobCase k;
        k.centerX = 1250, k.centerY = 1101;
        k.knobs = {-40, 3, 90, 17, -300, 1900, effect};
        calls.push_back(k);
    }
    CompareKnobCalls(*source, *dest, calls, 0u, "large");
}

// The knob panel's renders all take the fast path: every position of every
// knob with the others at 0, and every corner of the knobs' ranges. A knob
// whose range outgrows the fast path's bounds fails here, not by being slow.
TEST(FastCompositeCoverage, EveryPositionOfEveryKnobTakesTheFastPath)
{
    TuningGuard guard;
    Rng rng(8);
    auto source = RandomSurface(9, 4, rng);
    auto dest = RandomSurface(9, 4, rng);
    const auto centred = [&](const KnobPositions &knobs) {
        KnobCase k;
        k.knobs = knobs;
        k.centerX = source->width() / 2, k.centerY = source->height() / 2;
        return k;
    };
    std::vector<KnobCase> calls;
    for (size_t i = 0; i < kKnobCount; ++i)
        for (int32_t p = kKnobs[i].min; p <= kKnobs[i].max; ++p) {
            KnobPositions knobs{};
            knobs[i] = p;
            calls.push_back(centred(knobs));
        }
    for (unsigned corner = 0; corner < 1u << kKnobCount; ++corner) {
        KnobPositions knobs;
        for (size_t i = 0; i < kKnobCount; ++i)
            knobs[i] = corner >> i & 1 ? kKnobs[i].max : kKnobs[i].min;
        calls.push_back(centred(knobs));
    }
    CompareKnobCalls(*source, *dest, calls, 0u, "knob positions");
}

// Calls outside the exact integer form go to the faithful loop untouched.
TEST(FastCompositeCoverage, CallsWithoutAnExactIntegerFormAreDeclined)
{
    Rng rng(3);
    auto source = RandomSurface(20, 6, rng);
    KnobCase knobs;
    knobs.centerX = 10, knobs.centerY = 3;
    const CompositeCall base = knobs.Call(*source);

    struct Case {
        const char *name;
        void (*change)(CompositeCall &);
    };
    const Case cases[] = {
        {"clamp 0", [](CompositeCall &c) { c.Clamp = 0; }},
        {"opacity 64", [](CompositeCall &c) { c.level = 64; }},
        {"colour key", [](CompositeCall &c) { c.keyed = true; }},
        {"contrast not a multiple of 1/512", [](CompositeCall &c) { c.Contrast = 1.3f; }},
        {"intensity not a multiple of 1/512", [](CompositeCall &c) { c.Intensity = 0.001f; }},
        // One step of 1/512 beyond the fast path's declared bounds.
        {"contrast above the bounds",
         [](CompositeCall &c) { c.Contrast = float(fastcomposite::kContrast512.max + 1) / 512; }},
        {"contrast below the bounds",
         [](CompositeCall &c) { c.Contrast = float(fastcomposite::kContrast512.min - 1) / 512; }},
        {"intensity above the bounds",
         [](CompositeCall &c) { c.Intensity = float(fastcomposite::kIntensity512.max + 1) / 512; }},
        {"intensity below the bounds",
         [](CompositeCall &c) { c.Intensity = float(fastcomposite::kIntensity512.min - 1) / 512; }},
        {"intensity not a number", [](CompositeCall &c) { c.Intensity = std::nanf(""); }},
        {"tint term beyond 2^20", [](CompositeCall &c) { c.Brightness = (1 << 20) + 1; }},
        {"wrapping tint terms", [](CompositeCall &c) { c.RedTint = INT32_MAX; }},
    };
    for (const Case &tc : cases) {
        CompositeCall call = base;
        tc.change(call);
        auto dest = RandomSurface(20, 6, rng);
        auto before = CopyOf(*dest);
        const uint32_t seed = NoiseGenerator::Seed;
        EXPECT_FALSE(CompositeUntransformedFast(*dest, *source, call)) << tc.name;
        EXPECT_EQ(0, std::memcmp(dest->Bits, before->Bits, size_t(dest->Stride) * 6)) << tc.name;
        EXPECT_EQ(CursorOffset(*dest), CursorOffset(*before)) << tc.name;
        EXPECT_EQ(seed, NoiseGenerator::Seed) << tc.name;
    }
}

// Through Composite itself, with any arguments: choosing the fast path
// never changes a byte, a cursor or the noise sequence.
TEST(FastCompositeDispatch, CompositeDrawsTheSameWithAndWithoutTheFastPath)
{
    TuningGuard guard;
    fastcomposite::SetSplitThreshold(1);
    Rng rng(2024);
    for (int round = 0; round < 1500; ++round) {
        const int w = Uniform(rng, 1, 90), h = Uniform(rng, 1, 12);
        auto source = RandomSurface(w, h, rng);
        auto dest = RandomSurface(Uniform(rng, 0, 1) ? w : Uniform(rng, 1, 90),
                                  Uniform(rng, 0, 1) ? h : Uniform(rng, 1, 12), rng);
        KnobPositions knobs;
        for (size_t i = 0; i < kKnobCount; ++i)
            knobs[i] = KnobValue(rng, kKnobs[i]);
        knobs[kSmoothFx] = RandomEffect(rng);
        CompositeArgs args = KnobArguments(*source, knobs);
        args.CenterX = Uniform(rng, 0, 2) ? w / 2 : Uniform(rng, -w, dest->width() + w);
        args.CenterY = Uniform(rng, 0, 2) ? h / 2 : Uniform(rng, -h, dest->height() + h);
        args.AlphaMode = Pick(rng, {-256, -256, -128, -200, -129, -64, -1, 0, 1, 64, 128, 129,
                                    256, -257, 257});
        if (Uniform(rng, 0, 3) == 0)
            args.Contrast = float(Uniform(rng, -4000, 4000)) / 1000;
        if (Uniform(rng, 0, 3) == 0)
            args.Intensity = float(Uniform(rng, -5000, 5000)) / 1000;
        args.Angle = Pick(rng, {0.0f, 0.0f, 0.0f, 0.5f, -0.9f});
        args.ScaleX = Pick(rng, {1.0f, 1.0f, 1.0f, 1.9f, 0.3f});
        args.Clamp = Pick(rng, {1, 1, 1, 0, 2});
        if (Uniform(rng, 0, 4) == 0)
            for (int32_t *edge : {&args.CropLeft, &args.CropTop, &args.CropRight, &args.CropBottom})
                *edge = Uniform(rng, 0, 6);
        fastcomposite::SetThreads(Uniform(rng, 1, 2));
        fastcomposite::SetStreamThreshold(Uniform(rng, 0, 1) ? 0 : SIZE_MAX);
        fastcomposite::SetTrailWarmUp(Uniform(rng, 0, 8));
        fastcomposite::SetPortableTrails(round % 3 == 0);

        auto faithful = CopyOf(*dest);
        auto fast = CopyOf(*dest);
        const uint32_t seed = uint32_t(rng());
        const auto draw = [&](TWin &target, bool fastOn) {
            fastcomposite::SetEnabled(fastOn);
            NoiseGenerator::Seed = seed;
            target.Composite(*source, args);
            return NoiseGenerator::Seed;
        };
        const uint32_t faithfulSeed = draw(*faithful, false);
        const ptrdiff_t faithfulSource = CursorOffset(*source);
        const uint32_t fastSeed = draw(*fast, true);
        const std::string what = "round " + std::to_string(round);
        ASSERT_EQ(0, std::memcmp(faithful->Bits, fast->Bits,
                                 size_t(dest->Stride) * size_t(dest->height())))
            << what;
        ASSERT_EQ(faithfulSeed, fastSeed) << what;
        ASSERT_EQ(CursorOffset(*faithful), CursorOffset(*fast)) << what;
        ASSERT_EQ(faithfulSource, CursorOffset(*source)) << what;
    }
}

// The knob panel's own call, all knobs at 0: the drawn pixels are the
// source's, the odd last column and row keep their bytes.
TEST(FastCompositeDispatch, KnobsAtZeroCopyTheSource)
{
    Rng rng(11);
    auto source = RandomSurface(101, 51, rng);
    auto dest = RandomSurface(101, 51, rng);
    auto before = CopyOf(*dest);
    RenderKnobs(*dest, *source, KnobPositions{});
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 101; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t at = size_t(y) * dest->Stride + 3 * x + ch;
                const TWin &expected = (x < 100 && y < 50) ? *source : *before;
                ASSERT_EQ(dest->Bits[at], expected.Bits[at]) << x << "," << y;
            }
}

#if defined(__x86_64__) || defined(__i386__)
// The SSE2 stand-in for SSSE3's pair product-sum, on every first pair of
// bytes against the extremes of the second, saturation included: the
// kernels of an SSE2 target rest on it.
TEST(FastCompositePairs, Sse2PairProductsMatchTheInstruction)
{
    const uint8_t secondA[] = {0, 1, 127, 128, 255};
    const int8_t secondB[] = {-128, -127, -1, 0, 1, 127};
    for (uint8_t a1 : secondA)
        for (int8_t b1 : secondB)
            for (int a0 = 0; a0 < 256; ++a0)
                for (int b0 = -128; b0 < 128; b0 += 8) {
                    alignas(16) uint8_t a[16];
                    alignas(16) int8_t b[16];
                    for (int lane = 0; lane < 8; ++lane) {
                        a[2 * lane] = uint8_t(a0), b[2 * lane] = int8_t(b0 + lane);
                        a[2 * lane + 1] = a1, b[2 * lane + 1] = b1;
                    }
                    alignas(16) int16_t got[8];
                    _mm_store_si128(reinterpret_cast<__m128i *>(got),
                                    fastcomposite::MulPairsSse2(
                                        _mm_load_si128(reinterpret_cast<const __m128i *>(a)),
                                        _mm_load_si128(reinterpret_cast<const __m128i *>(b))));
                    for (int lane = 0; lane < 8; ++lane) {
                        const int sum = a0 * (b0 + lane) + int(a1) * b1;
                        const int want = sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum;
                        ASSERT_EQ(want, got[lane])
                            << int(a0) << "*" << b0 + lane << " + " << int(a1) << "*" << int(b1);
                    }
                }
}
#endif

} // namespace

// The fast one-to-one Composite: which calls it covers exactly, and how a
// render is cut into rows for the helper thread or into pieces for a
// staged render. The kernels, the trail chains, the helper thread and the
// tunables live in their own files.

#include "FastComposite.h"

#include "FastCompositeKernels.h"
#include "FastCompositeTuning.h"
#include "HelperThread.h"
#include "NoiseGenerator.h"
#include "TrailChains.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Why the integer form is exact.
//
// The fast path takes only calls at opacity level 128 without a colour key
// and with clamping on, whose Contrast and Intensity are P/512 and M/512 for
// integers P and M within the bounds FastCompositeBounds.h declares
// (kContrast512 and kIntensity512) and whose tint terms t lie within
// +-kMaxTint. Then, for a channel value c after the effect (0 to
// 255 for every effect) and the pixel's grey g (0 to 255):
//
// 1. The faithful value is c * P/512 + t - (g - c) * M/512 in 80-bit
//    extended precision. Every operand and partial result is a multiple of
//    2^-9 below 2^31 in magnitude (|c*P| and |(g-c)*M| are at most 255
//    times the largest |P| and |M| the bounds allow, 512*|t| at most 512
//    times kMaxTint, and the check of step 1 below holds their sum under
//    2^30), so it has at most 40 significant bits, fits the 64-bit
//    mantissa, and every step is exact: the value is N/512 exactly, with
//    the integer N = c*(P + M) - g*M + 512*t, |N| < 2^30.
// 2. Truncation toward zero gives trunc(N/512), below 2^31 in magnitude, so
//    its low 32 bits are itself; the blend at level 128 with clamping stores
//    clamp(trunc(N/512), 0, 255).
// 3. For N >= 0, trunc(N/512) = N >> 9 (arithmetic shift). For N < 0 the
//    truncation gives 0 or less and the shift -1 or less; both clamp to 0.
//    So the stored byte is clamp(N >> 9, 0, 255) for every N.
// 4. The portable kernel computes N in 32-bit integers and clamps N >> 9.
//    The vector kernels reach the same floor(N / 512) in 16-bit lanes from
//    two 8-bit pair product-sums; that step is proven beside them (the
//    Constants of FastCompositeKernels.cpp), and their saturating packs are
//    the clamp.
//
// The grey average, the effects and the noise generator are computed as
// the faithful loop computes them; see the kernels.

namespace {

constexpr int32_t kMaxTint = 1 << 20;

// The declared bounds; bounds that would break a step of the proofs stop
// the build here.
constexpr double kLeastP = fastcomposite::kContrast512.min;
constexpr double kMostP = fastcomposite::kContrast512.max;
constexpr double kLeastM = fastcomposite::kIntensity512.min;
constexpr double kMostM = fastcomposite::kIntensity512.max;
constexpr bool Whole(double v) { return v == double(int64_t(v)); }
static_assert(Whole(kLeastP) && Whole(kMostP) && Whole(kLeastM) && Whole(kMostM),
              "the bounds of Contrast and Intensity times 512 are whole numbers");

constexpr int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
constexpr int64_t Larger(int64_t a, int64_t b) { return a > b ? a : b; }
constexpr int64_t FloorBy64(int64_t v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }
constexpr int64_t kLargestP = Larger(Abs(int64_t(kLeastP)), Abs(int64_t(kMostP)));
constexpr int64_t kLargestM = Larger(Abs(int64_t(kLeastM)), Abs(int64_t(kMostM)));

// Step 1: |N| < 2^30.
static_assert(255 * (kLargestP + kLargestM) + 512 * int64_t(kMaxTint) < int64_t(1) << 30,
              "the bounds of Contrast and Intensity are too wide for the exact integer form");
// The vector kernels' Constants (FastCompositeKernels.cpp): the high parts
// of a = P + M and negM = -M, floor(x / 64), in pair product-sums with two
// bytes stay within 16 bits with the low parts' share added, and that sum
// divided by 8 leaves room under the kernels' tint clamp for a whole
// byte's range.
constexpr int64_t kLargestHighs =
    Larger(Abs(FloorBy64(int64_t(kLeastP + kLeastM))), Abs(FloorBy64(int64_t(kMostP + kMostM)))) +
    Larger(Abs(FloorBy64(-int64_t(kMostM))), Abs(FloorBy64(-int64_t(kLeastM))));
// The low parts lie in 0..63: two byte products of them, shifted down by 6.
constexpr int64_t kLowPartsShare = (2 * 255 * 63) >> 6;
static_assert(255 * kLargestHighs + kLowPartsShare <= 32767 &&
                  (255 * kLargestHighs + kLowPartsShare) / 8 + 256 <= fastcomposite::kKernelTintClamp,
              "the bounds of Contrast and Intensity are too wide for the vector kernels");

bool ExactIntegerForm(const CompositeCall &c, fastcomposite::Adjustment &adj)
{
    if (c.keyed || c.level != 128 || c.Clamp < 1)
        return false;
    // float to double and the product with a power of two are exact.
    const double p = double(c.Contrast) * 512.0;
    const double m = double(c.Intensity) * 512.0;
    if (!(p >= kLeastP && p <= kMostP && m >= kLeastM && m <= kMostM))
        return false; // also NaN
    if (p != std::floor(p) || m != std::floor(m))
        return false;
    const TintTerms tint = MakeTintTerms(c);
    const int32_t terms[3] = {tint.blue, tint.green, tint.red};
    for (int ch = 0; ch < 3; ++ch) {
        if (terms[ch] < -kMaxTint || terms[ch] > kMaxTint)
            return false;
        adj.t512[ch] = terms[ch] * 512;
    }
    adj.a = int16_t(int32_t(p) + int32_t(m));
    adj.negM = int16_t(-int32_t(m));
    return true;
}

// Effects that depend on nothing but the pixel itself (and the noise
// sequence); the trail effects chain every pixel to the one before.
bool RowEffectOf(int32_t effect, fastcomposite::RowEffect &e)
{
    using fastcomposite::RowEffect;
    switch (effect) {
    case 1: e = RowEffect::GreyNoise; return true;
    case 2: e = RowEffect::ColourNoise; return true;
    case 3: e = RowEffect::Invert; return true;
    case 4: e = RowEffect::Black; return true;
    case 5: return false;
    default:
        if (effect >= -128 && effect <= -1)
            return false;
        e = RowEffect::None;
        return true;
    }
}

int DrawsPerPixel(fastcomposite::RowEffect e)
{
    using fastcomposite::RowEffect;
    return e == RowEffect::GreyNoise ? 1 : e == RowEffect::ColourNoise ? 3 : 0;
}

// Rows cut into this many chunks for the caller and the helper to share.
// Every row depends only on its own pixels and on where the noise sequence
// stands, which each chunk jumps to, so the result does not depend on who
// draws which chunk.
constexpr int kChunks = 16;

} // namespace

bool CompositeUntransformedFast(TWin &dest, TWin &source, const CompositeCall &c)
{
    fastcomposite::Adjustment adj;
    if (!fastcomposite::Enabled() || !ExactIntegerForm(c, adj))
        return false;

    Area a;
    if (!UntransformedArea(dest, source, c, a) || a.y0 >= a.y1)
        return true; // nothing drawn, no cursor moved
    const int32_t width = a.x1 > a.x0 ? a.x1 - a.x0 : 0;
    const int32_t rows = a.y1 - a.y0;
    const ptrdiff_t srcStride = source.Stride, dstStride = dest.Stride;
    const uint8_t *src = source.Bits + a.sy0 * srcStride + 3 * ptrdiff_t(a.sx0);
    uint8_t *dst = dest.Bits + a.y0 * dstStride + 3 * ptrdiff_t(a.x0);
    const bool stream = size_t(width) * 3 * size_t(rows) > fastcomposite::StreamThreshold();

    fastcomposite::RowEffect effect{};
    if (width == 0) {
        // Nothing drawn, but the rows were still visited.
    } else if (!RowEffectOf(c.Effect, effect)) {
        fastcomposite::TrailRows(c, adj, src, srcStride, dst, dstStride, width, rows, stream);
    } else {
        const int draws = DrawsPerPixel(effect);
        fastcomposite::RowsJob job;
        job.src = src, job.srcStride = srcStride;
        job.dst = dst, job.dstStride = dstStride;
        job.width = width, job.rows = rows;
        job.effect = effect;
        job.seed = NoiseGenerator::Seed;
        job.stream = stream;
        job.adj = adj;

        if (fastcomposite::Threads() >= 2 && rows >= 2 &&
            int64_t(width) * rows >= fastcomposite::SplitThreshold()) {
            const int chunks = std::min(rows, kChunks);
            fastcomposite::ShareWithHelper(chunks, [job, draws, chunks](int i) {
                fastcomposite::RowsJob part = job;
                const int32_t first = int32_t(int64_t(job.rows) * i / chunks);
                const int32_t end = int32_t(int64_t(job.rows) * (i + 1) / chunks);
                part.src += first * job.srcStride;
                part.dst += first * job.dstStride;
                part.rows = end - first;
                part.seed = NoiseGenerator::Advance(job.seed, uint64_t(draws) * job.width * first);
                fastcomposite::AdjustRows(part);
            });
        } else {
            fastcomposite::AdjustRows(job);
        }
        NoiseGenerator::Seed =
            NoiseGenerator::Advance(NoiseGenerator::Seed, uint64_t(draws) * width * rows);
    }

    // The cursors end where the faithful loop leaves them: after the last
    // pixel of the last row, with step 3.
    const int32_t lastRow = a.y1 - 1;
    dest.SeekRow(a.x0, lastRow, 3);
    source.SeekRow(a.sx0, a.sy0 + (lastRow - a.y0), 3);
    dest.RowCursor += 3 * ptrdiff_t(width);
    source.RowCursor += 3 * ptrdiff_t(width);
    return true;
}

namespace fastcomposite {

bool MakePiecewisePlan(TWin &dest, TWin &source, const CompositeCall &c, PiecewisePlan &plan)
{
    Adjustment adj;
    RowEffect effect{};
    Area a;
    if (!Enabled() || !ExactIntegerForm(c, adj) || !RowEffectOf(c.Effect, effect) ||
        !UntransformedArea(dest, source, c, a) || a.y0 >= a.y1 || a.x0 >= a.x1)
        return false;
    plan.area = {a.x0, a.y0, a.x1, a.y1};
    RowsJob &job = plan.job;
    job.srcStride = source.Stride;
    job.dstStride = dest.Stride;
    job.src = source.Bits + a.sy0 * job.srcStride + 3 * ptrdiff_t(a.sx0);
    job.dst = dest.Bits + a.y0 * job.dstStride + 3 * ptrdiff_t(a.x0);
    job.width = a.x1 - a.x0;
    job.rows = a.y1 - a.y0;
    job.effect = effect;
    job.seed = NoiseGenerator::Seed;
    job.stream = false;
    job.adj = adj;
    plan.draws = DrawsPerPixel(effect);
    return true;
}

void DrawPiece(const PiecewisePlan &plan, const PixelRect &wanted, bool stream)
{
    const PixelRect piece = Intersect(plan.area, wanted);
    if (piece.empty())
        return;
    const RowsJob &whole = plan.job;
    const int32_t dx = piece.x0 - plan.area.x0, dy = piece.y0 - plan.area.y0;
    RowsJob part = whole;
    part.src += dy * whole.srcStride + 3 * ptrdiff_t(dx);
    part.dst += dy * whole.dstStride + 3 * ptrdiff_t(dx);
    part.width = piece.x1 - piece.x0;
    part.stream = stream;
    const uint64_t start = uint64_t(dy) * uint64_t(whole.width) + uint64_t(dx);
    part.seed = NoiseGenerator::Advance(whole.seed, uint64_t(plan.draws) * start);
    // Whole rows follow one another in the noise sequence; a narrower piece
    // jumps to each row's start.
    if (part.width == whole.width || plan.draws == 0) {
        part.rows = piece.y1 - piece.y0;
        AdjustRows(part);
        return;
    }
    part.rows = 1;
    const uint64_t rowDraws = uint64_t(plan.draws) * uint64_t(whole.width);
    for (int32_t y = piece.y0; y < piece.y1; ++y) {
        AdjustRows(part);
        part.src += whole.srcStride;
        part.dst += whole.dstStride;
        part.seed = NoiseGenerator::Advance(part.seed, rowDraws);
    }
}

void FinishPlan(TWin &dest, TWin &source, const PiecewisePlan &plan)
{
    const RowsJob &job = plan.job;
    NoiseGenerator::Seed = NoiseGenerator::Advance(
        job.seed, uint64_t(plan.draws) * uint64_t(job.width) * uint64_t(job.rows));
    // After the last pixel of the last row, with step 3, as the faithful
    // loop leaves them.
    const int32_t lastRow = job.rows - 1;
    dest.RowStep = 3;
    source.RowStep = 3;
    dest.RowCursor = const_cast<uint8_t *>(job.dst) + lastRow * job.dstStride + 3 * ptrdiff_t(job.width);
    source.RowCursor =
        const_cast<uint8_t *>(job.src) + lastRow * job.srcStride + 3 * ptrdiff_t(job.width);
}

void DrawPiecesShared(const PiecewisePlan &plan, const std::vector<PixelRect> &pieces)
{
    int64_t pixels = 0;
    for (const PixelRect &p : pieces) {
        const PixelRect r = Intersect(plan.area, p);
        pixels += int64_t(r.x1 - r.x0) * (r.y1 - r.y0);
    }
    if (Threads() < 2 || pieces.size() < 2 || pixels < SplitThreshold()) {
        for (const PixelRect &p : pieces)
            DrawPiece(plan, p, false);
        return;
    }
    ShareWithHelper(int(pieces.size()),
                    [plan, pieces](int i) { DrawPiece(plan, pieces[size_t(i)], false); });
}

} // namespace fastcomposite

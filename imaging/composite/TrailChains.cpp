// The trail effects of the fast one-to-one path: the effect chain over the
// rows, then the vector kernel's colour adjustment of each row.

#include "TrailChains.h"

#include "FastCompositeTuning.h"

#include <hwy/cache_control.h>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fastcomposite {
namespace {

// The trail effects carry the previous pixel from pixel to pixel along the
// whole picture, so each step waits for the one before: the speed is the
// latency of one step. A step keeps a chain's three channels in 16-bit
// lanes of one register ((128 - k) * old + k * new stays below 2^15): one
// multiply, add and shift for the smear, an add and a shift for the
// negative trail.
//
// To hide that latency, four chains run side by side, two to a register,
// each over its own quarter of the rows: the first from the true start, the
// others from a guess (the chain run over the end of the row above their
// quarter). Each chain is deterministic, so a quarter is right from the
// first row at whose start its chain's state equals the true one.
// Afterwards the true chain runs on from the end of each quarter into the
// next, redrawing rows, until it meets a row start where the states agree;
// usually that is the very first, since chains forget their start within a
// few dozen pixels. Pictures too small to be worth it run one chain.
#if defined(__SSE2__)

// The first chain in lanes 0 to 2, the second in lanes 4 to 6.
using Chains = __m128i;

// The row's last pixel: three bytes, never past the source.
inline uint32_t Pixel3(const uint8_t *s)
{
    uint32_t w = 0;
    std::memcpy(&w, s, 3);
    return w;
}

inline Chains Widen(uint32_t first, uint32_t second)
{
    const __m128i bytes = _mm_cvtsi64_si128(int64_t(uint64_t(first) | uint64_t(second) << 32));
    return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

// Both chains' three bytes: the first in bits 0 to 23, the second in 32 to 55.
inline uint64_t Narrow(Chains p)
{
    return uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(p, p))) & 0x00FFFFFF00FFFFFFull;
}

struct NegativeTrailStep {
    // ((255 - c) + previous) div 2; 255 - c as c xor 255, which the
    // compiler cannot move onto the chain.
    Chains operator()(Chains p, Chains c) const
    {
        return _mm_srli_epi16(_mm_add_epi16(_mm_xor_si128(c, _mm_set1_epi16(255)), p), 1);
    }
};

struct SmearStep {
    __m128i keep, k; // (128 - k) and k in every lane

    // ((128 - k) * previous + k * c) div 128, which for values 0..255 is the
    // blend at level k, level 0 (Effect -128) included.
    Chains operator()(Chains p, Chains c) const
    {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, keep), _mm_mullo_epi16(c, k)), 7);
    }
};

// The row loops stay out of line: inlined into the caller, the register
// allocator keeps the chain in memory, which doubles its latency. Between
// rows a chain's state is its three bytes (Narrow), which Widen restores.

// Four bytes at `s` in the low lane: a pixel and the next one's first
// byte, which rides along in a lane that nothing reads.
inline __m128i Load4(const uint8_t *s)
{
    int32_t w;
    std::memcpy(&w, s, 4);
    return _mm_cvtsi32_si128(w);
}

inline void Store4(uint8_t *out, __m128i v)
{
    const int32_t w = _mm_cvtsi128_si32(v);
    std::memcpy(out, &w, 4);
}

// Two pixels' bytes, widened to the lanes of two chains.
inline Chains Pair(__m128i first, __m128i second)
{
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(first, second), _mm_setzero_si128());
}

// One chain along a row of at least one pixel.
template <class Step>
[[gnu::noinline]] uint32_t ChainRow(Step step, uint32_t state, const uint8_t *s, uint8_t *out,
                                    int32_t width)
{
    Chains p = Widen(state, 0);
    const ptrdiff_t last = 3 * ptrdiff_t(width - 1);
    for (ptrdiff_t i = 0; i < last; i += 3) {
        p = step(p, Pair(Load4(s + i), _mm_setzero_si128()));
        Store4(out + i, _mm_packus_epi16(p, p));
    }
    p = step(p, Widen(Pixel3(s + last), 0));
    Store4(out + last, _mm_packus_epi16(p, p));
    return uint32_t(Narrow(p));
}

constexpr int kChains = 4;

// Four chains along four rows of the same width, two to a register.
template <class Step>
[[gnu::noinline]] void ChainRows(Step step, uint32_t (&state)[kChains],
                                 const uint8_t *const (&rows)[kChains],
                                 uint8_t *const (&outs)[kChains], int32_t width)
{
    Chains p01 = Widen(state[0], state[1]), p23 = Widen(state[2], state[3]);
    const uint8_t *const s0 = rows[0], *const s1 = rows[1], *const s2 = rows[2],
                         *const s3 = rows[3];
    uint8_t *const o0 = outs[0], *const o1 = outs[1], *const o2 = outs[2], *const o3 = outs[3];
    const ptrdiff_t last = 3 * ptrdiff_t(width - 1);
    const auto store = [&](ptrdiff_t i, __m128i both) { // bytes of the four chains in turn
        Store4(o0 + i, both);
        Store4(o1 + i, _mm_srli_si128(both, 4));
        Store4(o2 + i, _mm_srli_si128(both, 8));
        Store4(o3 + i, _mm_srli_si128(both, 12));
    };
    for (ptrdiff_t i = 0; i < last; i += 3) {
        p01 = step(p01, Pair(Load4(s0 + i), Load4(s1 + i)));
        p23 = step(p23, Pair(Load4(s2 + i), Load4(s3 + i)));
        store(i, _mm_packus_epi16(p01, p23));
    }
    p01 = step(p01, Widen(Pixel3(s0 + last), Pixel3(s1 + last)));
    p23 = step(p23, Widen(Pixel3(s2 + last), Pixel3(s3 + last)));
    store(last, _mm_packus_epi16(p01, p23));
    const uint64_t a = Narrow(p01), b = Narrow(p23);
    state[0] = uint32_t(a), state[1] = uint32_t(a >> 32);
    state[2] = uint32_t(b), state[3] = uint32_t(b >> 32);
}

template <class Step>
void TrailRowsWith(Step step, const CompositeCall &c, const Adjustment &adj,
                   const uint8_t *src, ptrdiff_t srcStride, uint8_t *dst, ptrdiff_t dstStride,
                   int32_t width, int32_t rows, bool stream)
{
    // One spare byte each: the loops store four bytes a pixel.
    const size_t rowBytes = size_t(width) * 3 + 1;
    std::vector<uint8_t> buffers(kChains * rowBytes);
    uint8_t *const outs[kChains] = {buffers.data(), buffers.data() + rowBytes,
                                    buffers.data() + 2 * rowBytes, buffers.data() + 3 * rowBytes};
    TrailJob job;
    job.width = width;
    job.stream = stream;
    job.adj = adj;
    const auto adjust = [&](int32_t y, const uint8_t *effect) {
        job.src = src + y * srcStride;
        job.effect = effect;
        job.dst = dst + y * dstStride;
        AdjustTrailRow(job);
    };
    const auto row = [&](int32_t y) { return src + y * srcStride; };

    uint32_t truth = uint32_t(c.firstB) | uint32_t(c.firstG) << 8 | uint32_t(c.firstR) << 16;
    if (rows < kChains || int64_t(width) * rows < SplitThreshold()) {
        for (int32_t y = 0; y < rows; ++y) {
            truth = ChainRow(step, truth, row(y), outs[0], width);
            adjust(y, outs[0]);
        }
        return;
    }

    // Segment i of the rows starts at row first[i]. The chains of all but
    // the first start from a guess: the chain over the end of the row above,
    // started from its first pixel's own colour.
    int32_t first[kChains + 1];
    for (int i = 0; i <= kChains; ++i)
        first[i] = int32_t(int64_t(rows) * i / kChains);
    const int32_t warm = std::min(width, std::max<int32_t>(0, TrailWarmUp()));
    uint32_t state[kChains] = {truth, 0, 0, 0};
    for (int i = 1; i < kChains; ++i)
        if (warm != 0) {
            const uint8_t *from = row(first[i] - 1) + 3 * ptrdiff_t(width - warm);
            state[i] = ChainRow(step, Pixel3(from), from, outs[i], warm);
        }

    // Each chain's state at the start of each row of its segment.
    std::vector<uint32_t> starts(static_cast<size_t>(rows));
    const int32_t shortest = rows / kChains;
    for (int32_t t = 0; t < shortest; ++t) {
        const uint8_t *const in[kChains] = {row(first[0] + t), row(first[1] + t),
                                            row(first[2] + t), row(first[3] + t)};
        for (int i = 0; i < kChains; ++i)
            starts[size_t(first[i] + t)] = state[i];
        ChainRows(step, state, in, outs, width);
        for (int i = 0; i < kChains; ++i)
            adjust(first[i] + t, outs[i]);
    }
    for (int i = 0; i < kChains; ++i) // longer segments have one more row
        for (int32_t y = first[i] + shortest; y < first[i + 1]; ++y) {
            starts[size_t(y)] = state[i];
            state[i] = ChainRow(step, state[i], row(y), outs[i], width);
            adjust(y, outs[i]);
        }

    // The true chain, segment by segment: it runs on, redrawing rows, until
    // it meets the segment's own chain at a row start; from there on that
    // chain was right, and its end state is the true one.
    truth = state[0];
    for (int i = 1; i < kChains; ++i) {
        int32_t y = first[i];
        for (; y < first[i + 1] && truth != starts[size_t(y)]; ++y) {
            truth = ChainRow(step, truth, row(y), outs[0], width);
            adjust(y, outs[0]);
        }
        if (y < first[i + 1])
            truth = state[i];
    }
}

#endif

// The trail effects one pixel after the other, for CPUs without SSE2;
// compiled everywhere so that the tests run it on every machine.
void PortableTrailRows(const CompositeCall &c, const Adjustment &adj,
                       const uint8_t *src, ptrdiff_t srcStride, uint8_t *dst,
                       ptrdiff_t dstStride, int32_t width, int32_t rows, bool stream)
{
    const bool negativeTrail = c.Effect == 5;
    const uint32_t k = negativeTrail ? 0 : uint32_t(c.Effect + 128);
    std::vector<uint8_t> effect(size_t(width) * 3);
    uint32_t prev[3] = {uint32_t(c.firstB), uint32_t(c.firstG), uint32_t(c.firstR)};
    TrailJob job;
    job.effect = effect.data();
    job.width = width;
    job.stream = stream;
    job.adj = adj;
    for (int32_t y = 0; y < rows; ++y) {
        const uint8_t *s = src + y * srcStride;
        for (int32_t x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const uint32_t v = s[3 * x + ch];
                prev[ch] = negativeTrail ? ((255 - v) + prev[ch]) >> 1
                                         : ((128 - k) * prev[ch] + k * v) >> 7;
                effect[3 * size_t(x) + ch] = uint8_t(prev[ch]);
            }
        job.src = s;
        job.dst = dst + y * dstStride;
        AdjustTrailRow(job);
    }
}

} // namespace

void TrailRows(const CompositeCall &c, const Adjustment &adj,
               const uint8_t *src, ptrdiff_t srcStride, uint8_t *dst, ptrdiff_t dstStride,
               int32_t width, int32_t rows, bool stream)
{
#if defined(__SSE2__)
    const bool negativeTrail = c.Effect == 5;
    const uint32_t k = negativeTrail ? 0 : uint32_t(c.Effect + 128);
    if (PortableTrails())
        PortableTrailRows(c, adj, src, srcStride, dst, dstStride, width, rows, stream);
    else if (negativeTrail)
        TrailRowsWith(NegativeTrailStep{}, c, adj, src, srcStride, dst, dstStride, width, rows,
                      stream);
    else
        TrailRowsWith(SmearStep{_mm_set1_epi16(int16_t(128 - k)), _mm_set1_epi16(int16_t(k))}, c,
                      adj, src, srcStride, dst, dstStride, width, rows, stream);
#else
    PortableTrailRows(c, adj, src, srcStride, dst, dstStride, width, rows, stream);
#endif
    if (stream)
        hwy::FlushStream();
}

} // namespace fastcomposite

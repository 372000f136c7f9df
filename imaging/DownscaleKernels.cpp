// The box-filter downscale's kernel. Highway compiles this file once per CPU
// target, with the portable fallback always among them, as it does the
// Composite kernels.
//
// The column sums of a block's rows are the memory-bound part, read once at
// the width of the widest vector; the sums across a block's columns and the
// division touch k times fewer values and stay in plain integers.

#include "KernelTargets.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "DownscaleKernels.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "ClippedBytes.h"

#include "DownscaleKernels.h"

HWY_BEFORE_NAMESPACE();
namespace downscale {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// (x * m) >> 40 with m = ceil(2^40 / n) is x / n rounded down for every
// x < 2^24 and n < 2^16: the product overshoots x / n by less than
// x / 2^40 < 2^-16 < 1 / n, too little to reach the next whole number. A
// block's rounded sum is below 256 * 255^2 < 2^24.
HWY_INLINE uint64_t Reciprocal(uint32_t n) { return ((uint64_t(1) << 40) + n - 1) / n; }

// A byte's clip flags: 2 at 255, 1 at 0, else 0.
HWY_INLINE uint8_t FlagsOf(uint8_t v) { return v == 255 ? 2 : v == 0 ? 1 : 0; }

template <bool kMarks>
void Row(const RowJob &job)
{
    const size_t bytes = 3 * (size_t(job.k) * size_t(job.pixels - 1) + size_t(job.lastColumns));
    const hn::ScalableTag<uint16_t> d16;
    const hn::Rebind<uint8_t, decltype(d16)> d8;
    const size_t N = hn::Lanes(d16);
    size_t x = 0;
    for (; x + N <= bytes; x += N) {
        const uint8_t *p = job.src + x;
        auto v = hn::LoadU(d8, p);
        auto sum = hn::PromoteTo(d16, v);
        // The clip flags ride on the bytes already loaded: the column's
        // brightest and darkest byte.
        auto high = v, low = v;
        for (int32_t r = 1; r < job.rows; ++r) {
            p += job.srcStride;
            v = hn::LoadU(d8, p);
            sum = hn::Add(sum, hn::PromoteTo(d16, v));
            if constexpr (kMarks) {
                high = hn::Max(high, v);
                low = hn::Min(low, v);
            }
        }
        hn::StoreU(sum, d16, job.sums + x);
        if constexpr (kMarks) {
            const auto flags =
                hn::Or(hn::IfThenElseZero(hn::Eq(high, hn::Set(d8, uint8_t(255))), hn::Set(d8, uint8_t(2))),
                       hn::IfThenElseZero(hn::Eq(low, hn::Zero(d8)), hn::Set(d8, uint8_t(1))));
            hn::StoreU(flags, d8, job.flags + x);
        }
    }
    for (; x < bytes; ++x) {
        const uint8_t *p = job.src + x;
        uint32_t sum = 0;
        uint8_t flags = 0;
        for (int32_t r = 0; r < job.rows; ++r, p += job.srcStride) {
            sum += *p;
            if constexpr (kMarks)
                flags |= FlagsOf(*p);
        }
        job.sums[x] = uint16_t(sum);
        if constexpr (kMarks)
            job.flags[x] = flags;
    }

    const uint32_t fullN = uint32_t(job.rows) * uint32_t(job.k);
    const uint64_t fullM = Reciprocal(fullN);
    const uint16_t *s = job.sums;
    const uint8_t *f = job.flags;
    const uint8_t *set = kMarks ? clippedbytes::NextNonZero(f, f + bytes) : nullptr;
    uint8_t *out = job.dst;
    for (int32_t p = 0; p < job.pixels; ++p, out += 3) {
        const bool last = p == job.pixels - 1;
        const int32_t columns = last ? job.lastColumns : job.k;
        const uint32_t n = last ? uint32_t(job.rows) * uint32_t(columns) : fullN;
        const uint64_t m = last ? Reciprocal(n) : fullM;
        uint32_t b = 0, g = 0, r = 0;
        for (int32_t c = 0; c < columns; ++c, s += 3) {
            b += s[0];
            g += s[1];
            r += s[2];
        }
        out[0] = uint8_t((uint64_t(b + n / 2) * m) >> 40);
        out[1] = uint8_t((uint64_t(g + n / 2) * m) >> 40);
        out[2] = uint8_t((uint64_t(r + n / 2) * m) >> 40);
        if constexpr (kMarks) {
            // Most of a photo is not clipped: its blocks are passed over a
            // word at a time.
            const uint8_t *blockEnd = f + 3 * columns;
            uint8_t flags = 0;
            if (set < blockEnd) {
                flags = clippedbytes::OrOfBytes(f, size_t(3 * columns));
                set = clippedbytes::NextNonZero(blockEnd, job.flags + bytes);
            }
            f = blockEnd;
            // A highlight wins over a shadow.
            job.marks[p] = flags & 2 ? 2 : flags;
        }
    }
}

void DownscaleRow(const RowJob &job)
{
    if (job.marks)
        Row<true>(job);
    else
        Row<false>(job);
}

int64_t ActiveTarget() { return HWY_TARGET; }

} // namespace HWY_NAMESPACE
} // namespace downscale
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace downscale {

HWY_EXPORT(DownscaleRow);
HWY_EXPORT(ActiveTarget);

void DownscaleRow(const RowJob &job) { HWY_DYNAMIC_DISPATCH(DownscaleRow)(job); }

int64_t ActiveTarget() { return HWY_DYNAMIC_DISPATCH(ActiveTarget)(); }

} // namespace downscale
#endif

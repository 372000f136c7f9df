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

void DownscaleRow(const RowJob &job)
{
    const size_t bytes = 3 * (size_t(job.k) * size_t(job.pixels - 1) + size_t(job.lastColumns));
    const hn::ScalableTag<uint16_t> d16;
    const hn::Rebind<uint8_t, decltype(d16)> d8;
    const size_t N = hn::Lanes(d16);
    size_t x = 0;
    for (; x + N <= bytes; x += N) {
        const uint8_t *p = job.src + x;
        auto sum = hn::PromoteTo(d16, hn::LoadU(d8, p));
        for (int32_t r = 1; r < job.rows; ++r) {
            p += job.srcStride;
            sum = hn::Add(sum, hn::PromoteTo(d16, hn::LoadU(d8, p)));
        }
        hn::StoreU(sum, d16, job.sums + x);
    }
    for (; x < bytes; ++x) {
        const uint8_t *p = job.src + x;
        uint32_t sum = 0;
        for (int32_t r = 0; r < job.rows; ++r, p += job.srcStride)
            sum += *p;
        job.sums[x] = uint16_t(sum);
    }

    const uint32_t fullN = uint32_t(job.rows) * uint32_t(job.k);
    const uint64_t fullM = Reciprocal(fullN);
    const uint16_t *s = job.sums;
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
    }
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

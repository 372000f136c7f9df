#pragma once
// The vector kernel of the box-filter downscale, compiled once for every
// CPU target and chosen at run time, as the Composite kernels are.

#include <cstddef>
#include <cstdint>

namespace downscale {

// One row of the view: `rows` picture rows (1 to k) from `src`, whose
// first byte is the blue byte of the block's top-left picture pixel, make
// `pixels` view pixels at `dst`. The last view pixel covers `lastColumns`
// picture columns (1 to k), the others k. `sums` holds 3 * k * pixels
// 16-bit values of scratch. With `marks`, the same pass writes there one
// byte a view pixel, ClipMark's value for its block (see ClipMarks.h), with
// `flags`, 3 * k * pixels bytes and 8 more, as scratch.
struct RowJob {
    const uint8_t *src = nullptr;
    ptrdiff_t srcStride = 0;
    int32_t rows = 0;
    int32_t k = 1;
    int32_t pixels = 0;
    int32_t lastColumns = 0;
    uint8_t *dst = nullptr;
    uint16_t *sums = nullptr;
    uint8_t *marks = nullptr;
    uint8_t *flags = nullptr;
};

void DownscaleRow(const RowJob &job);

// The target the kernel runs on now (tests select each in turn).
int64_t ActiveTarget();

} // namespace downscale

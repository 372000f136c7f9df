#pragma once
// The picture at a whole fraction of its size: each pixel of the view at
// 1/k is, channel by channel, the mean of the k x k picture pixels it
// covers (fewer in the last column and row), rounded to nearest in
// integers, (sum + n / 2) / n for n pixels. A box filter: no pixel dropped,
// nothing blurred beyond its own block.

#include "FastComposite.h"
#include "Win.h"

#include <cstddef>
#include <cstdint>

namespace downscale {

// The largest fraction the engine takes: its column sums of k rows stay in
// 16 bits.
constexpr int32_t kMaxFactor = 255;

// The view's size along a side of `size` picture pixels at 1/k.
constexpr int32_t ViewSize(int32_t size, int32_t k) { return (size + k - 1) / k; }

// The picture pixels the view pixels inside `view` are made of.
fastcomposite::PixelRect SourceArea(const TWin &source, int32_t k,
                                    const fastcomposite::PixelRect &view);

// Draws the view pixels inside `view` (clipped to the view's size) of
// `source` at 1/k into `dest`, which is at least the view's size, one pixel
// at a time: the faithful form the fast one is held to.
void BoxDownscaleReference(const TWin &source, int32_t k, TWin &dest,
                           const fastcomposite::PixelRect &view);

// Where each view pixel's block is clipped, one byte a view pixel, row vy
// at bytes + vy * stride: ClipMark's value (ClipMarks.h), 2 where a
// picture pixel of the block has a channel at 255, else 1 where one has a
// channel at 0, else 0.
struct MarkPlane {
    uint8_t *bytes = nullptr;
    ptrdiff_t stride = 0;
};

// The same, byte for byte, with vector kernels; `threads` 2 shares the rows
// with the fast path's helper thread. With `marks`, the same pass over the
// picture marks the view pixels drawn, as FindClipRuns would.
void BoxDownscale(const TWin &source, int32_t k, TWin &dest, const fastcomposite::PixelRect &view,
                  int threads = 1, MarkPlane marks = {});

} // namespace downscale

#pragma once
// The trail effects (negative trail and smear) of the fast one-to-one path,
// which chain every pixel to the one before.

#include "CompositeCall.h"
#include "FastCompositeKernels.h"

#include <cstddef>
#include <cstdint>

namespace fastcomposite {

// Runs the call's trail effect over the rows and adjusts them through the
// vector kernel, with the grey averages of the source rows; with `stream`,
// also fences the streaming stores.
void TrailRows(const CompositeCall &c, const Adjustment &adj, const uint8_t *src,
               ptrdiff_t srcStride, uint8_t *dst, ptrdiff_t dstStride, int32_t width, int32_t rows,
               bool stream);

} // namespace fastcomposite

#pragma once
// A bitmap row's length in bytes: its pixels' bits rounded up to whole
// 32-bit words, in memory as in a file.

#include <cstdint>

namespace platform {

constexpr int64_t BitmapRowStride(int64_t width, int64_t bitsPerPixel = 24)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

static_assert(BitmapRowStride(1) == 4 && BitmapRowStride(4) == 12 && BitmapRowStride(5) == 16);
static_assert(BitmapRowStride(32) == 96 && BitmapRowStride(33, 1) == 8);

} // namespace platform

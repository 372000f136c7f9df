#pragma once
// Pixel format conversions of whole runs, at memory speed, for painting.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Three bytes a pixel (blue, green, red) to four (blue, green, red, 255):
// a bitmap's pixels in the screen's 32-bit format.
void Bgr24ToXrgb32(const uint8_t *src, uint8_t *dst, size_t pixels);

// Calls work(0) to work(items - 1), each once, and returns when all are
// done; `work` may run on another thread too, so it captures by value.
using WorkSharer = void (*)(int items, std::function<void(int item)> work);
// Lets conversions of many rows share them out through `sharer`; null (the
// default) keeps them on the painting thread.
void SetConversionSharer(WorkSharer sharer);
// A conversion of one run from three bytes a pixel to four, such as
// Bgr24ToXrgb32 or one that also converts the colours for the monitor.
// Called from several threads at once.
using RowConversion = std::function<void(const uint8_t *src, uint8_t *dst, size_t pixels)>;
// Bgr24ToXrgb32 (or `convert`, when given) over `rows` rows of `pixels`
// pixels, each row `srcStride` and `dstStride` bytes after the one before,
// shared out when large.
void Bgr24ToXrgb32Rows(const uint8_t *src, ptrdiff_t srcStride, uint8_t *dst,
                       ptrdiff_t dstStride, size_t pixels, int rows,
                       const RowConversion &convert = nullptr);

} // namespace platform

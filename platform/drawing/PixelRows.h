#pragma once
// Pixel format conversions of whole runs, at memory speed, for painting.

#include <cstddef>
#include <cstdint>

namespace platform {

// Three bytes a pixel (blue, green, red) to four (blue, green, red, 255):
// a bitmap's pixels in the screen's 32-bit format.
void Bgr24ToXrgb32(const uint8_t *src, uint8_t *dst, size_t pixels);

} // namespace platform

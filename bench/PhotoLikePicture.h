#pragma once
// The benchmarks' picture: smooth gradients with some grain, so that
// adjusted values spread over the whole range, some clamp, and an encoder
// sees what a photo gives it.

#include "Win.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

inline void PaintPhotoLike(TWin &picture)
{
    const int width = picture.width(), height = picture.height();
    uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        uint8_t *row = picture.Bits + size_t(y) * size_t(picture.Stride);
        for (int x = 0; x < width; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int g = int(grain >> 28) - 8;
            row[3 * x + 0] = uint8_t(std::clamp(x * 255 / width + g, 0, 255));
            row[3 * x + 1] = uint8_t(std::clamp(y * 255 / height + g, 0, 255));
            row[3 * x + 2] = uint8_t(std::clamp((x + y) * 255 / (width + height) + g, 0, 255));
        }
    }
}

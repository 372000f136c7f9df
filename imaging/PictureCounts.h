#pragma once
// What a picture's pixels add up to: each channel's histogram and how many
// pixels are clipped. A pixel with any channel at 255 is highlight-clipped;
// one with any channel at 0 and none at 255 is shadow-clipped, so that no
// pixel is counted twice.

#include "FastComposite.h"
#include "Win.h"

#include <array>
#include <cstdint>

struct PictureCounts {
    std::array<uint64_t, 256> red{}, green{}, blue{};
    uint64_t highlights = 0, shadows = 0, pixels = 0;

    PictureCounts &operator+=(const PictureCounts &o);
    bool operator==(const PictureCounts &o) const;
};

// Adds the pixels of `picture` inside `rect` (clipped to the picture) to
// `counts`.
void CountPixels(const TWin &picture, const fastcomposite::PixelRect &rect, PictureCounts &counts);

// The whole picture's counts; `threads` 2 shares the rows with the fast
// path's helper thread, each thread with a table of its own.
PictureCounts CountPicture(const TWin &picture, int threads = 1);

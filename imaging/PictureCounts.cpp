#include "PictureCounts.h"

#include "ClippedBytes.h"
#include "HelperThread.h"

#include <algorithm>

PictureCounts &PictureCounts::operator+=(const PictureCounts &o)
{
    for (size_t i = 0; i < 256; ++i) {
        red[i] += o.red[i];
        green[i] += o.green[i];
        blue[i] += o.blue[i];
    }
    highlights += o.highlights;
    shadows += o.shadows;
    pixels += o.pixels;
    return *this;
}

bool PictureCounts::operator==(const PictureCounts &o) const
{
    return red == o.red && green == o.green && blue == o.blue && highlights == o.highlights &&
           shadows == o.shadows && pixels == o.pixels;
}

void CountPixels(const TWin &picture, const fastcomposite::PixelRect &rect, PictureCounts &counts)
{
    const fastcomposite::PixelRect r =
        fastcomposite::Intersect(rect, {0, 0, picture.width(), picture.height()});
    if (r.empty() || picture.empty())
        return;
    // 32-bit tables for the rows, added to the 64-bit totals at the end: a
    // band of fewer than 2^32 pixels cannot overflow them. Four of each,
    // pixel by pixel in turn: in a photo's runs of equal values each
    // increment would otherwise wait for the one before.
    std::array<std::array<uint32_t, 256>, 4> r4{}, g4{}, b4{};
    // Indexed by (any channel at 255) * 2 + (any channel at 0).
    std::array<uint64_t, 4> clip{};
    const int32_t w = r.x1 - r.x0;
    const auto countClip = [&clip](const uint8_t *p) {
        const unsigned high = (p[0] == 255) | (p[1] == 255) | (p[2] == 255);
        const unsigned low = (p[0] == 0) | (p[1] == 0) | (p[2] == 0);
        ++clip[high * 2 + low];
    };
    for (int32_t y = r.y0; y < r.y1; ++y) {
        const uint8_t *p = picture.Bits + intptr_t(y) * picture.Stride + 3 * intptr_t(r.x0);
        int32_t x = 0;
        for (; x + 8 <= w; x += 8, p += 24) {
            for (int i = 0; i < 8; ++i) {
                ++b4[size_t(i & 3)][p[3 * i]];
                ++g4[size_t(i & 3)][p[3 * i + 1]];
                ++r4[size_t(i & 3)][p[3 * i + 2]];
            }
            // Most groups of eight have no channel at either end.
            if (clippedbytes::Flags(p, 24) == 0) {
                clip[0] += 8;
                continue;
            }
            for (int i = 0; i < 8; ++i)
                countClip(p + 3 * i);
        }
        for (; x < w; ++x, p += 3) {
            ++b4[0][p[0]];
            ++g4[0][p[1]];
            ++r4[0][p[2]];
            countClip(p);
        }
    }
    std::array<uint32_t, 256> red{}, green{}, blue{};
    for (size_t t = 0; t < 4; ++t)
        for (size_t i = 0; i < 256; ++i) {
            red[i] += r4[t][i];
            green[i] += g4[t][i];
            blue[i] += b4[t][i];
        }
    for (size_t i = 0; i < 256; ++i) {
        counts.red[i] += red[i];
        counts.green[i] += green[i];
        counts.blue[i] += blue[i];
    }
    counts.highlights += clip[2] + clip[3];
    counts.shadows += clip[1];
    counts.pixels += uint64_t(w) * uint64_t(r.y1 - r.y0);
}

PictureCounts CountPicture(const TWin &picture, int threads)
{
    // Bands small enough for the 32-bit tables, and enough of them for the
    // two threads to share.
    const int32_t w = std::max<int32_t>(1, picture.width()), h = picture.height();
    const int32_t rows = std::max<int32_t>(1, int32_t(std::min<int64_t>(h, (int64_t(1) << 22) / w)));
    const int bands = int((int64_t(h) + rows - 1) / rows);
    if (threads < 2 || bands < 2) {
        PictureCounts counts;
        for (int32_t y = 0; y < h; y += rows)
            CountPixels(picture, {0, y, picture.width(), std::min(h, y + rows)}, counts);
        return counts;
    }
    // One table for each band; they are summed once all are counted.
    auto parts = std::vector<PictureCounts>(size_t(bands));
    PictureCounts *out = parts.data();
    const TWin *pic = &picture;
    fastcomposite::ShareWithHelper(bands, [out, pic, rows, h](int band) {
        const int32_t y = band * rows;
        CountPixels(*pic, {0, y, pic->width(), std::min(h, y + rows)}, out[band]);
    });
    PictureCounts counts;
    for (const PictureCounts &p : parts)
        counts += p;
    return counts;
}

#include "ClipMarks.h"

#include "ClippedBytes.h"
#include "HelperThread.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using fastcomposite::PixelRect;

namespace {

// out[i] = 2 where in[i] is 255, 1 where it is 0, else 0; with `accumulate`
// ORed into what out[i] holds.
void ByteFlags(const uint8_t *in, size_t n, uint8_t *out, bool accumulate = false)
{
    size_t i = 0;
#ifdef __SSE2__
    const __m128i ones = _mm_set1_epi8(1), twos = _mm_set1_epi8(2), zero = _mm_setzero_si128(),
                  full = _mm_set1_epi8(char(0xff));
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        __m128i f = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(v, full), twos),
                                 _mm_and_si128(_mm_cmpeq_epi8(v, zero), ones));
        auto *to = reinterpret_cast<__m128i *>(out + i);
        if (accumulate)
            f = _mm_or_si128(f, _mm_loadu_si128(to));
        _mm_storeu_si128(to, f);
    }
#endif
    for (; i < n; ++i) {
        const uint8_t f = uint8_t((in[i] == 255) << 1 | (in[i] == 0));
        out[i] = accumulate ? uint8_t(out[i] | f) : f;
    }
}

// ORs the flags of picture pixels [px0, px1) of `row` into acc[px - px0],
// by way of `flags`, room for the row's byte flags and 8 bytes more. Most
// pixels of a photo carry no flag: eight at a time are passed over when
// none of their 24 bytes is 0 or 255.
void ScanRow(const uint8_t *row, int32_t px0, int32_t px1, uint8_t *flags, uint8_t *acc)
{
    const size_t n = size_t(px1 - px0);
    ByteFlags(row + 3 * intptr_t(px0), 3 * n, flags);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w[3];
        std::memcpy(w, flags + 3 * i, sizeof w);
        if ((w[0] | w[1] | w[2]) == 0)
            continue;
        for (size_t j = i; j < i + 8; ++j)
            acc[j] |= uint8_t(flags[3 * j] | flags[3 * j + 1] | flags[3 * j + 2]);
    }
    for (; i < n; ++i)
        acc[i] |= uint8_t(flags[3 * i] | flags[3 * i + 1] | flags[3 * i + 2]);
}

inline ClipMark MarkOf(uint8_t flags)
{
    return flags & 2 ? ClipMark::Highlight : flags & 1 ? ClipMark::Shadow : ClipMark::None;
}

// Runs of equal marks in acc[0, n), acc[i] standing for view columns
// [x0 + i * in, x0 + (i + 1) * in) clipped to [cx0, cx1).
void EmitRuns(const uint8_t *acc, int32_t n, int32_t x0, int32_t in, int32_t cx0, int32_t cx1,
              int32_t y0, int32_t y1, std::vector<ClipRun> &runs)
{
    for (int32_t i = 0; i < n;) {
        if (acc[i] == 0) {
            // Unmarked stretches, eight at a time.
            uint64_t w;
            while (i + 8 <= n && (std::memcpy(&w, acc + i, 8), w == 0))
                i += 8;
            while (i < n && acc[i] == 0)
                ++i;
            continue;
        }
        const ClipMark m = MarkOf(acc[i]);
        int32_t j = i + 1;
        while (j < n && acc[j] != 0 && MarkOf(acc[j]) == m)
            ++j;
        runs.push_back({std::max(cx0, x0 + i * in), y0, std::min(cx1, x0 + j * in), y1, m});
        i = j;
    }
}

// The runs of view rows [vy0, vy1) of the clipped view `v`.
void FindRows(const TWin &picture, int32_t out, int32_t in, const PixelRect &v, int32_t vy0,
              int32_t vy1, std::vector<ClipRun> &runs)
{
    const int32_t w = picture.width(), h = picture.height();
    if (in > 1) {
        // A picture pixel at a time, each covering in x in view pixels.
        const int32_t pxa = v.x0 / in, pxb = (v.x1 - 1) / in + 1;
        std::vector<uint8_t> acc(size_t(pxb - pxa)), flags(3 * acc.size() + 8);
        for (int32_t py = vy0 / in; py <= (vy1 - 1) / in; ++py) {
            std::fill(acc.begin(), acc.end(), 0);
            ScanRow(picture.Bits + intptr_t(py) * picture.Stride, pxa, pxb, flags.data(), acc.data());
            EmitRuns(acc.data(), pxb - pxa, pxa * in, in, v.x0, v.x1, std::max(vy0, py * in),
                     std::min(vy1, (py + 1) * in), runs);
        }
        return;
    }
    const int32_t k = out;
    std::vector<uint8_t> acc(size_t(v.x1 - v.x0));
    const int32_t px0 = v.x0 * k, px1 = std::min(w, v.x1 * k);
    // The byte flags of a row (or of a block's rows together), and a word of
    // zeros after them to read into.
    std::vector<uint8_t> flags(3 * size_t(px1 - px0) + 8);
    for (int32_t vy = vy0; vy < vy1; ++vy) {
        std::fill(acc.begin(), acc.end(), 0);
        if (k == 1) {
            ScanRow(picture.Bits + intptr_t(vy) * picture.Stride, px0, px1, flags.data(),
                    acc.data());
        } else {
            // The byte flags of the block's rows ORed together, then each
            // block's ORed a word at a time.
            const size_t n = 3 * size_t(px1 - px0);
            std::fill(flags.begin(), flags.end(), 0);
            for (int32_t py = vy * k; py < std::min(h, (vy + 1) * k); ++py)
                ByteFlags(picture.Bits + intptr_t(py) * picture.Stride + 3 * intptr_t(px0), n,
                          flags.data(), true);
            for (int32_t vx = v.x0; vx < v.x1; ++vx) {
                const size_t b0 = 3 * size_t(vx * k - px0),
                             b1 = 3 * size_t(std::min(w, (vx + 1) * k) - px0);
                acc[size_t(vx - v.x0)] = clippedbytes::OrOfBytes(flags.data() + b0, b1 - b0);
            }
        }
        EmitRuns(acc.data(), v.x1 - v.x0, v.x0, 1, v.x0, v.x1, vy, vy + 1, runs);
    }
}

} // namespace

std::vector<ClipRun> FindClipRuns(const TWin &picture, int32_t out, int32_t in,
                                  const PixelRect &view, int threads)
{
    if (picture.empty() || out < 1 || in < 1)
        return {};
    const int32_t vw = out > 1 ? (picture.width() + out - 1) / out : picture.width() * in;
    const int32_t vh = out > 1 ? (picture.height() + out - 1) / out : picture.height() * in;
    const PixelRect v = fastcomposite::Intersect(view, {0, 0, vw, vh});
    if (v.empty())
        return {};
    const int32_t rows = v.y1 - v.y0;
    const int bands = threads < 2 || rows < 2 ? 1 : 2;
    auto parts = std::vector<std::vector<ClipRun>>(size_t(bands));
    if (bands == 1) {
        FindRows(picture, out, in, v, v.y0, v.y1, parts[0]);
    } else {
        // At 2x and up the bands split between picture rows, so that no
        // picture row's runs are found twice.
        int32_t split = v.y0 + rows / 2;
        if (in > 1)
            split = std::max(v.y0 + 1, split / in * in);
        std::vector<ClipRun> *p = parts.data();
        const TWin *pic = &picture;
        fastcomposite::ShareWithHelper(2, [p, pic, out, in, v, split](int band) {
            FindRows(*pic, out, in, v, band == 0 ? v.y0 : split, band == 0 ? split : v.y1, p[band]);
        });
    }
    std::vector<ClipRun> runs = std::move(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i)
        runs.insert(runs.end(), parts[i].begin(), parts[i].end());
    return runs;
}

std::vector<ClipRun> ClipRunsOfMarks(const uint8_t *marks, ptrdiff_t stride, int32_t viewWidth,
                                     int32_t viewHeight, const PixelRect &view)
{
    const PixelRect v = fastcomposite::Intersect(view, {0, 0, viewWidth, viewHeight});
    std::vector<ClipRun> runs;
    for (int32_t vy = v.y0; vy < v.y1; ++vy)
        EmitRuns(marks + intptr_t(vy) * stride + v.x0, v.x1 - v.x0, v.x0, 1, v.x0, v.x1,
                 vy, vy + 1, runs);
    return runs;
}

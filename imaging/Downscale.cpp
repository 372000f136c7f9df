/*
 * Box-filters a 3-byte-per-pixel picture down to 1/k of its size, each view pixel from one k x k
 * block. Every entry point first clips the requested view rectangle to the view's size. SourceArea
 * maps that back to picture pixels. BoxDownscaleReference averages each block directly, and
 * BoxDownscale passes each view row to the DownscaleRow kernel, optionally in bands shared with a
 * helper thread.
 */
#include "Downscale.h"

#include "DownscaleKernels.h"
#include "HelperThread.h"

#include <algorithm>
#include <vector>

namespace downscale {

namespace {

fastcomposite::PixelRect ClipToView(const TWin &source, int32_t k,
                                    const fastcomposite::PixelRect &view)
{
    // The view's sides are rounded up: a 10-wide picture at k = 4 has 3 view columns, the last
    // covering picture columns 8 and 9 only.
    return fastcomposite::Intersect(
        view, {0, 0, ViewSize(source.width(), k), ViewSize(source.height(), k)});
}

} // namespace

fastcomposite::PixelRect SourceArea(const TWin &source, int32_t k,
                                    const fastcomposite::PixelRect &view)
{
    const fastcomposite::PixelRect v = ClipToView(source, k, view);
    if (v.empty())
        return {};
    // Far edges are clipped back to the picture: view columns 0..3 at k = 4 of a 10-wide picture
    // give picture columns 0..10, not 0..12.
    return {v.x0 * k, v.y0 * k, std::min(v.x1 * k, source.width()),
            std::min(v.y1 * k, source.height())};
}

void BoxDownscaleReference(const TWin &source, int32_t k, TWin &dest,
                           const fastcomposite::PixelRect &view)
{
    const fastcomposite::PixelRect v = ClipToView(source, k, view);
    for (int32_t vy = v.y0; vy < v.y1; ++vy) {
        for (int32_t vx = v.x0; vx < v.x1; ++vx) {
            const int32_t x0 = vx * k, x1 = std::min(x0 + k, source.width());
            const int32_t y0 = vy * k, y1 = std::min(y0 + k, source.height());
            uint32_t sum[3] = {0, 0, 0};
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += source.Bits[intptr_t(y) * source.Stride + 3 * intptr_t(x) + c];
            // n counts only pixels inside the picture, so a 2 x 4 edge block divides by 8, not k *
            // k.
            const uint32_t n = uint32_t(x1 - x0) * uint32_t(y1 - y0);
            uint8_t *out = dest.Bits + intptr_t(vy) * dest.Stride + 3 * intptr_t(vx);
            for (int c = 0; c < 3; ++c)
                out[c] = uint8_t((sum[c] + n / 2) / n);
        }
    }
}

void BoxDownscale(const TWin &source, int32_t k, TWin &dest, const fastcomposite::PixelRect &view,
                  int threads, MarkPlane marks)
{
    const fastcomposite::PixelRect v = ClipToView(source, k, view);
    if (v.empty())
        return;
    const int32_t pixels = v.x1 - v.x0;
    // Only the view's last column can be narrower: width 10, k = 4, v.x1 = 3 gives min(12, 10) - 8
    // = 2; a view ending short of the edge gets k.
    const int32_t lastColumns = std::min(v.x1 * k, source.width()) - (v.x1 - 1) * k;
    const auto drawRows = [&source, &dest, k, v, pixels, lastColumns, marks](int32_t from, int32_t to) {
        // Each call owns its scratch, so concurrently drawn bands never share sums or flags.
        std::vector<uint16_t> sums(3 * size_t(k) * size_t(pixels));
        std::vector<uint8_t> flags(marks.bytes ? sums.size() + 8 : 0);
        downscale::RowJob job;
        job.srcStride = source.Stride;
        job.k = k;
        job.pixels = pixels;
        job.lastColumns = lastColumns;
        job.sums = sums.data();
        job.flags = flags.data();
        for (int32_t vy = from; vy < to; ++vy) {
            if (marks.bytes)
                job.marks = marks.bytes + intptr_t(vy) * marks.stride + v.x0;
            const int32_t y0 = vy * k;
            job.src = source.Bits + intptr_t(y0) * source.Stride + 3 * intptr_t(v.x0) * k;
            // The bottom row of blocks may have fewer than k picture rows.
            job.rows = std::min(y0 + k, source.height()) - y0;
            job.dst = dest.Bits + intptr_t(vy) * dest.Stride + 3 * intptr_t(v.x0);
            DownscaleRow(job);
        }
    };
    const int32_t rows = v.y1 - v.y0;
    if (threads < 2 || rows < 2) {
        drawRows(v.y0, v.y1);
        return;
    }
    // Bands of rows, more than two so that a helper that starts late still
    // takes a share.
    const int bands = std::min<int32_t>(rows, 8);
    fastcomposite::ShareWithHelper(bands, [drawRows, v, rows, bands](int band) {
        // The 64-bit product keeps rows * band from overflowing; 10 rows in 8 bands split at 0, 1,
        // 2, 3, 5, 6, 7, 8, 10.
        drawRows(v.y0 + int32_t(int64_t(rows) * band / bands),
                 v.y0 + int32_t(int64_t(rows) * (band + 1) / bands));
    });
}

} // namespace downscale

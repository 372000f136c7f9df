// Compiled once per CPU target by Highway; the best one the CPU runs is
// chosen at the first call.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "PixelRows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "PixelRows.h"

HWY_BEFORE_NAMESPACE();
namespace platform {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void Bgr24ToXrgb32(const uint8_t *HWY_RESTRICT src, uint8_t *HWY_RESTRICT dst, size_t pixels)
{
    const hn::ScalableTag<uint8_t> d;
    const size_t n = hn::Lanes(d);
    const auto opaque = hn::Set(d, uint8_t(255));
    size_t i = 0;
    for (; i + n <= pixels; i += n) {
        hn::Vec<decltype(d)> b, g, r;
        hn::LoadInterleaved3(d, src + 3 * i, b, g, r);
        hn::StoreInterleaved4(b, g, r, opaque, d, dst + 4 * i);
    }
    for (; i < pixels; ++i) {
        dst[4 * i] = src[3 * i];
        dst[4 * i + 1] = src[3 * i + 1];
        dst[4 * i + 2] = src[3 * i + 2];
        dst[4 * i + 3] = 255;
    }
}

} // namespace HWY_NAMESPACE
} // namespace platform
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <algorithm>
#include <atomic>

namespace platform {

namespace {

std::atomic<WorkSharer> g_sharer{nullptr};

// Rows are shared out in bands of about this many pixels: enough that the
// hand-over costs little beside the band, few enough that the threads end
// together.
constexpr size_t kBandPixels = size_t(1) << 17;

} // namespace

void SetConversionSharer(WorkSharer sharer) { g_sharer = sharer; }

void Bgr24ToXrgb32Rows(const uint8_t *src, ptrdiff_t srcStride, uint8_t *dst,
                       ptrdiff_t dstStride, size_t pixels, int rows, const RowConversion &convert)
{
    if (rows <= 0 || pixels == 0)
        return;
    const RowConversion row = convert ? convert : RowConversion(&Bgr24ToXrgb32);
    const size_t total = pixels * size_t(rows);
    // A colour conversion costs many times the plain one: it is shared out
    // in smaller bands.
    const size_t band = convert ? kBandPixels / 8 : kBandPixels;
    const WorkSharer sharer = g_sharer;
    if (!sharer || total < 2 * band) {
        for (int y = 0; y < rows; ++y)
            row(src + y * srcStride, dst + y * dstStride, pixels);
        return;
    }
    const int bands = int(std::min<size_t>(size_t(rows), total / band));
    sharer(bands, [=](int b) {
        const int first = int(int64_t(rows) * b / bands);
        const int last = int(int64_t(rows) * (b + 1) / bands);
        for (int y = first; y < last; ++y)
            row(src + y * srcStride, dst + y * dstStride, pixels);
    });
}

HWY_EXPORT(Bgr24ToXrgb32);

void Bgr24ToXrgb32(const uint8_t *src, uint8_t *dst, size_t pixels)
{
    HWY_DYNAMIC_DISPATCH(Bgr24ToXrgb32)(src, dst, pixels);
}

} // namespace platform
#endif

// A paint's conversion into the window shared with the render's second
// thread: every row converted once, exactly as on one thread, and nothing
// written outside the rows' pixels.

#include "HelperThread.h"
#include "DrawingContext.h"
#include "PixelRows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Hands the items out backwards, the odd ones to a thread of their own, so
// that any band that depends on order or on one thread shows.
void BackwardsOnTwoThreads(int items, std::function<void(int)> work)
{
    std::thread other([&] {
        for (int i = items - 1; i >= 0; --i)
            if (i % 2)
                work(i);
    });
    for (int i = items - 1; i >= 0; --i)
        if (!(i % 2))
            work(i);
    other.join();
}

struct SharerScope {
    explicit SharerScope(platform::WorkSharer s) { platform::SetConversionSharer(s); }
    ~SharerScope() { platform::SetConversionSharer(nullptr); }
};

TEST(FastCompositePaintConversion, SharedRowsMatchOneThread)
{
    struct Case {
        const char *name;
        int pixels, rows;
    };
    // Below the size worth sharing, just above it, a band of about one row,
    // and many bands of uneven sizes.
    const Case cases[] = {{"small", 64, 16},           {"two bands", 1024, 256},
                          {"a row a band", 131072, 3}, {"uneven bands", 1921, 700},
                          {"one row", 300000, 1}};
    for (const platform::WorkSharer sharer :
         {platform::WorkSharer(BackwardsOnTwoThreads), platform::WorkSharer(fastcomposite::ShareWithHelper)}) {
        SharerScope scope(sharer);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Strides with room beyond each row, which must stay untouched.
            const ptrdiff_t srcStride = 3 * ptrdiff_t(c.pixels) + 5;
            const ptrdiff_t dstStride = 4 * ptrdiff_t(c.pixels) + 12;
            std::vector<uint8_t> src(size_t(srcStride) * c.rows);
            for (size_t i = 0; i < src.size(); ++i)
                src[i] = uint8_t(i * 131 + (i >> 9));
            std::vector<uint8_t> expected(size_t(dstStride) * c.rows, 0xA5);
            for (int y = 0; y < c.rows; ++y)
                platform::Bgr24ToXrgb32(src.data() + y * srcStride, expected.data() + y * dstStride,
                                        size_t(c.pixels));
            std::vector<uint8_t> got(expected.size(), 0xA5);
            platform::Bgr24ToXrgb32Rows(src.data(), srcStride, got.data(), dstStride,
                                        size_t(c.pixels), c.rows);
            EXPECT_TRUE(got == expected);
        }
    }
}

// The copy into a window's image through the painter, shared out: the same
// pixels as with no sharing, only inside the painter's clip.
TEST(FastCompositePaintConversion, BlockCopySharedMatchesUnshared)
{
    QImage source(1500, 400, QImage::Format_BGR888);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x ^ y) % 256));
    const auto copy = [&] {
        QImage target(1600, 450, QImage::Format_RGB32);
        target.fill(Qt::magenta);
        QPainter p(&target);
        p.setClipRect(QRect(40, 30, 1400, 380));
        platform::PainterContext to(p);
        platform::MemoryContext from;
        from.select(&source);
        platform::BitBlt(to, 10, 5, source.width(), source.height(), from, 0, 0);
        p.end();
        return target;
    };
    const QImage alone = copy();
    SharerScope scope(fastcomposite::ShareWithHelper);
    const QImage shared = copy();
    EXPECT_EQ(shared, alone);
    EXPECT_EQ(alone.pixel(39, 100), QColor(Qt::magenta).rgb());
    EXPECT_EQ(alone.pixel(40, 30), source.pixel(30, 25) | 0xff000000);
}

} // namespace

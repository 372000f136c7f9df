// The steps every Composite path shares: where the one-to-one drawing area
// lies, and the decoding of a call before a path is chosen.

#include "CompositeCall.h"

#include "Win.h"

#include <algorithm>

bool UntransformedArea(const TWin &dest, const TWin &source, const CompositeCall &c, Area &a)
{
    const int64_t halfW = source.width() / 2;
    const int64_t halfH = source.height() / 2;
    const int64_t dW = dest.width();
    const int64_t dH = dest.height();
    const int64_t left = int64_t(c.CenterX) - halfW;
    const int64_t top = int64_t(c.CenterY) - halfH;

    // Edges never reach past the source's placed rectangle, so even crops
    // below 0 read nothing outside the source.
    const int64_t x0 = std::max<int64_t>({left + c.CropLeft, left, 0});
    if (x0 >= dW)
        return false;
    const int64_t y0 = std::max<int64_t>({top + c.CropTop, top, 0});
    if (y0 >= dH)
        return false;
    const int64_t x1 = std::min<int64_t>({int64_t(c.CenterX) + halfW - c.CropRight,
                                          int64_t(c.CenterX) + halfW, dW});
    if (x1 <= 0)
        return false;
    const int64_t y1 = std::min<int64_t>({int64_t(c.CenterY) + halfH - c.CropBottom,
                                          int64_t(c.CenterY) + halfH, dH});
    if (y1 <= 0)
        return false;
    a = {int32_t(x0), int32_t(y0), int32_t(x1), int32_t(y1), int32_t(x0 - left),
         int32_t(y0 - top)};
    return true;
}

namespace {

// Sets the opacity level, the colour key and the full scan from AlphaMode.
// False for 0 and values beyond +-256, which draw nothing.
bool DecodeAlphaMode(CompositeCall &c)
{
    const int32_t AlphaMode = c.AlphaMode;
    if (AlphaMode >= -256 && AlphaMode <= -129) {
        c.level = -AlphaMode - 128;
        c.fullScan = true;
    } else if (AlphaMode >= -128 && AlphaMode <= -1) {
        c.level = -AlphaMode;
    } else if (AlphaMode >= 1 && AlphaMode <= 128) {
        c.level = AlphaMode;
        c.keyed = true;
    } else if (AlphaMode >= 129 && AlphaMode <= 256) {
        c.level = AlphaMode - 128;
        c.keyed = true;
        c.fullScan = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

CompositePath DecodeCompositeCall(TWin &Source, CompositeCall &c)
{
    const int64_t scaleX = TruncToInt64(c.ScaleX);
    const int64_t scaleY = TruncToInt64(c.ScaleY);
    if ((scaleX | scaleY | int64_t(c.AlphaMode)) == 0)
        return CompositePath::None;
    // A source without pixels has no pixel (0, 0) to read, and nothing to draw.
    if (Source.empty() || Source.width() <= 0 || Source.height() <= 0)
        return CompositePath::None;

    // Read even when AlphaMode then draws nothing: the read leaves the
    // source's pixel cursor where callers may see it.
    c.firstB = Source.ReadPixel(0, 0);
    c.firstG = Source.ReadGreen();
    c.firstR = Source.ReadRed();

    if (!DecodeAlphaMode(c))
        return CompositePath::None;

    const bool oneToOne = (scaleX | scaleY) == 1 && TruncToInt64(c.Angle) == 0 &&
                          TruncToInt64(c.ScaleDrift) == 0 && c.PivotX == 0 && c.PivotY == 0 &&
                          c.Clamp >= 0;
    return oneToOne ? CompositePath::OneToOne : CompositePath::Transformed;
}

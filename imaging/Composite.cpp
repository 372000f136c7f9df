// Composite: draws a source surface onto this one with its centre at a
// point, adjusting every pixel's colour, optionally applying a per-pixel
// effect, skipping a colour key and mixing the result with what is already
// there. This file holds the steps common to both drawing paths and the
// untransformed (one-to-one) path, the reference for any faster variant.

#include "imaging/BlendChannel.h"
#include "imaging/CompositeCall.h"
#include "imaging/FastComposite.h"
#include "imaging/NoiseGenerator.h"
#include "imaging/Win.h"

#include <algorithm>

// Finds the destination rectangle that the centred source covers, cut by the crops and the
// destination's edges, and the source pixel that lands on its top-left corner. Returns false when
// nothing lands inside. It works in 64 bits, so a centre plus a half size cannot overflow.
bool UntransformedArea(const TWin &dest, const TWin &source, const CompositeCall &c, Area &a)
{
    // The halves round down, so the placed rectangle spans 2 * halfW columns. A source 5 wide at
    // CenterX 10 covers columns 8 to 11, and its last column is never drawn.
    const int64_t halfW = source.width() / 2;
    const int64_t halfH = source.height() / 2;
    const int64_t dW = dest.width();
    const int64_t dH = dest.height();
    const int64_t left = int64_t(c.CenterX) - halfW;
    const int64_t top = int64_t(c.CenterY) - halfH;

    // Edges never reach past the source's placed rectangle, so even crops
    // below 0 read nothing outside the source.
    const int64_t x0 = std::max<int64_t>({left + c.CropLeft, left, 0});
    // Each side is tested as soon as it is known. Crops that meet or pass each other leave x0 >=
    // x1 or y0 >= y1, and the loops then draw nothing.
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
    // sx0 and sy0 are the source column and row under (x0, y0). With left at -3 and x0 at 0,
    // reading starts at source column 3.
    a = {int32_t(x0), int32_t(y0), int32_t(x1), int32_t(y1), int32_t(x0 - left),
         int32_t(y0 - top)};
    return true;
}

void CompositeUntransformed(TWin &dest, TWin &source, const CompositeCall &c)
{
    Area a;
    if (!UntransformedArea(dest, source, c, a))
        return;

    const TintTerms tint = MakeTintTerms(c);
    // prev starts at source pixel (0, 0)'s colour and is not reset at row ends. Effect 5 and the
    // negative effects mix the current pixel with it.
    int32_t prevB = c.firstB, prevG = c.firstG, prevR = c.firstR;

    for (int32_t y = a.y0; y < a.y1; ++y) {
        dest.SeekRow(a.x0, y, 3);
        source.SeekRow(a.sx0, a.sy0 + (y - a.y0), 3);
        for (int32_t x = a.x0; x < a.x1; ++x) {
            int32_t B = source.RowBlue();
            int32_t G = source.RowGreen();
            int32_t R = source.RowRedAdvance();
            // A keyed call skips pixels equal to source pixel (0, 0). The destination pixel and
            // prev stay as they were, but the source cursor has already moved on.
            if (c.keyed && B == c.firstB && G == c.firstG && R == c.firstR) {
                dest.RowCursor += dest.RowStep;
                continue;
            }
            // grey is taken before the effect, so the adjustment uses the source pixel's own
            // brightness even when noise or black replaces its colour.
            const int32_t grey = (B + G + R) / 3;

            switch (c.Effect) {
            case 0:
                break;
            case 1:
                B = G = R = NoiseGenerator::Next();
                break;
            case 2:
                B = NoiseGenerator::Next();
                G = NoiseGenerator::Next();
                R = NoiseGenerator::Next();
                break;
            case 3:
                B = 255 - B;
                G = 255 - G;
                R = 255 - R;
                break;
            case 4:
                B = G = R = 0;
                break;
            case 5:
                B = ((255 - B) + prevB) / 2;
                G = ((255 - G) + prevG) / 2;
                R = ((255 - R) + prevR) / 2;
                break;
            default:
                // For Effect -128 to -1, prev and the current pixel are mixed at level Effect +
                // 128; for example, -28 gives 100. Any other unlisted value leaves the colour as
                // read.
                if (c.Effect >= -128 && c.Effect <= -1) {
                    B = BlendChannel(prevB, B, c.Effect + 128, 0);
                    G = BlendChannel(prevG, G, c.Effect + 128, 0);
                    R = BlendChannel(prevR, R, c.Effect + 128, 0);
                }
                break;
            }

            uint8_t *px = dest.RowCursor;
            px[0] = uint8_t(BlendChannel(px[0], AdjustChannel(B, grey, tint.blue, c.Contrast, c.Intensity),
                                         c.level, c.Clamp));
            px[1] = uint8_t(BlendChannel(px[1], AdjustChannel(G, grey, tint.green, c.Contrast, c.Intensity),
                                         c.level, c.Clamp));
            px[2] = uint8_t(BlendChannel(px[2], AdjustChannel(R, grey, tint.red, c.Contrast, c.Intensity),
                                         c.level, c.Clamp));
            // prev keeps the colour after the effect, before adjustment and blending.
            prevB = B;
            prevG = G;
            prevR = R;
            dest.RowCursor += dest.RowStep;
        }
    }
}

CompositePath DecodeCompositeCall(TWin &Source, CompositeCall &c)
{
    const int64_t scaleX = TruncToInt64(c.ScaleX);
    const int64_t scaleY = TruncToInt64(c.ScaleY);
    // This returns early only when both scales truncate to 0 and AlphaMode is 0. ScaleX 0.5 with
    // AlphaMode 0 goes on, and the range checks then refuse it.
    if ((scaleX | scaleY | int64_t(c.AlphaMode)) == 0)
        return CompositePath::None;
    // A source without pixels has no pixel (0, 0) to read, and nothing to draw.
    if (Source.empty() || Source.width() <= 0 || Source.height() <= 0)
        return CompositePath::None;

    // These are read before the AlphaMode checks. They seed the colour key and prev for both
    // drawing paths.
    c.firstB = Source.ReadPixel(0, 0);
    c.firstG = Source.ReadGreen();
    c.firstR = Source.ReadRed();

    const int32_t AlphaMode = c.AlphaMode;
    // Each branch maps AlphaMode onto a level from 1 to 128. For example, -200 gives level 72 with
    // fullScan, and 200 gives level 72, keyed, with fullScan.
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
        return CompositePath::None; // 0, or beyond +-256
    }

    // The OR of the truncated scales is 1 only when each scale is 0 or 1 and they are not both 0.
    // ScaleX 1.9 truncates to 1 and still counts. A negative Clamp always takes the transformed
    // path.
    const bool oneToOne = (scaleX | scaleY) == 1 && TruncToInt64(c.Angle) == 0 &&
                          TruncToInt64(c.ScaleDrift) == 0 && c.PivotX == 0 && c.PivotY == 0 &&
                          c.Clamp >= 0;
    return oneToOne ? CompositePath::OneToOne : CompositePath::Transformed;
}

void CompositeDecoded(TWin &dest, TWin &source, const CompositeCall &c, CompositePath path)
{
    // The knob panel's kind of call has an exact fast path; the faithful
    // loop draws everything else.
    if (path == CompositePath::OneToOne) {
        // The fast path returns false for calls it does not handle, and the reference loop then
        // draws them.
        if (!CompositeUntransformedFast(dest, source, c))
            CompositeUntransformed(dest, source, c);
    } else if (path == CompositePath::Transformed) {
        CompositeTransformed(dest, source, c);
    }
}

void TWin::Composite(TWin &Source, int32_t CenterX, int32_t CenterY, float Angle, float ScaleX,
                     float ScaleY, float ScaleDrift, int32_t PivotX, int32_t PivotY,
                     int32_t AlphaMode, int32_t Brightness, float Contrast, float Intensity,
                     int32_t RedTint, int32_t GreenTint, int32_t BlueTint, int32_t Effect,
                     int32_t Clamp, int32_t CropLeft, int32_t CropTop, int32_t CropRight,
                     int32_t CropBottom)
{
    // The arguments are forwarded unchanged, in the same order, into CompositeArgs.
    Composite(Source, CompositeArgs{CenterX,   CenterY,   Angle,    ScaleX,     ScaleY,
                                    ScaleDrift, PivotX,   PivotY,   AlphaMode,  Brightness,
                                    Contrast,  Intensity, RedTint,  GreenTint,  BlueTint,
                                    Effect,    Clamp,     CropLeft, CropTop,    CropRight,
                                    CropBottom});
}

void TWin::Composite(TWin &Source, const CompositeArgs &Args)
{
    // Decoding must come first. It fills the level, the key flag and the first colours that the
    // drawing reads, and a None path draws nothing.
    CompositeCall c{Args};
    const CompositePath path = DecodeCompositeCall(Source, c);
    CompositeDecoded(*this, Source, c, path);
}

// Composite's one-to-one path, pixel by pixel: the reference that the fast
// path (FastComposite.cpp) matches byte for byte.

#include "BlendChannel.h"
#include "CompositeCall.h"
#include "CompositePaths.h"
#include "NoiseGenerator.h"
#include "Win.h"

// Draws the clipped, cropped source one to one, row by row. Each row seeks both surfaces' cursors,
// reads source pixels in order, skips key-coloured ones, applies the effect, then adjusts each
// channel and blends it over the destination byte. The trail effects use the last drawn pixel,
// starting from the source's pixel (0, 0).
void CompositeUntransformed(TWin &dest, TWin &source, const CompositeCall &c)
{
    Area a;
    if (!UntransformedArea(dest, source, c, a))
        return;

    const TintTerms tint = MakeTintTerms(c);
    // The trail carries across rows: it is never reset per row, and skipped keyed pixels leave it
    // as it was.
    int32_t prevB = c.firstB, prevG = c.firstG, prevR = c.firstR;

    for (int32_t y = a.y0; y < a.y1; ++y) {
        dest.SeekRow(a.x0, y, 3);
        source.SeekRow(a.sx0, a.sy0 + (y - a.y0), 3);
        for (int32_t x = a.x0; x < a.x1; ++x) {
            int32_t B = source.RowBlue();
            int32_t G = source.RowGreen();
            int32_t R = source.RowRedAdvance();
            // A keyed pixel still moves the destination cursor one step, so the pixels after it
            // keep their columns.
            if (c.keyed && B == c.firstB && G == c.firstG && R == c.firstR) {
                dest.RowCursor += dest.RowStep;
                continue;
            }
            // Grey is taken before the effect, so Intensity always works from the source pixel's
            // own grey.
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
                // Effects -128 to -1 mix the previous pixel toward this one at Effect + 128
                // 128ths, without clamping. For example, -64 gives level 64, an even mix. Other
                // unlisted values leave the pixel unchanged.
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
            // The values after the effect are kept, so the next pixel's trail builds on values
            // that are already altered.
            prevB = B;
            prevG = G;
            prevR = R;
            dest.RowCursor += dest.RowStep;
        }
    }
}

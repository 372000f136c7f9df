// Composite: draws a source surface onto this one with its centre at a
// point, adjusting every pixel's colour, optionally applying a per-pixel
// effect, skipping a colour key and mixing the result with what is already
// there. This file only chooses the drawing path; the paths know nothing
// of it.

#include "Composite.h"

#include "CompositeCall.h"
#include "CompositePaths.h"
#include "FastComposite.h"
#include "Win.h"

void CompositeDecoded(TWin &dest, TWin &source, const CompositeCall &c, CompositePath path)
{
    // The knob panel's kind of call has an exact fast path; the faithful
    // loop draws everything else.
    if (path == CompositePath::OneToOne) {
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
    Composite(Source, CompositeArgs{CenterX,   CenterY,   Angle,    ScaleX,     ScaleY,
                                    ScaleDrift, PivotX,   PivotY,   AlphaMode,  Brightness,
                                    Contrast,  Intensity, RedTint,  GreenTint,  BlueTint,
                                    Effect,    Clamp,     CropLeft, CropTop,    CropRight,
                                    CropBottom});
}

void TWin::Composite(TWin &Source, const CompositeArgs &Args)
{
    CompositeCall c{Args};
    const CompositePath path = DecodeCompositeCall(Source, c);
    CompositeDecoded(*this, Source, c, path);
}

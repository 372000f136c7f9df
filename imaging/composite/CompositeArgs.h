#pragma once
// Composite's arguments by name, for callers that set a few and leave the
// rest neutral: centred at (0, 0), one to one, opaque without a colour key,
// colours as they are, no effect, clamped, uncropped.

#include <cstdint>

struct CompositeArgs {
    int32_t CenterX = 0, CenterY = 0;
    float Angle = 0, ScaleX = 1, ScaleY = 1, ScaleDrift = 0;
    int32_t PivotX = 0, PivotY = 0;
    int32_t AlphaMode = -256, Brightness = 0;
    float Contrast = 1, Intensity = 0;
    int32_t RedTint = 0, GreenTint = 0, BlueTint = 0;
    int32_t Effect = 0, Clamp = 1;
    int32_t CropLeft = 0, CropTop = 0, CropRight = 0, CropBottom = 0;
};

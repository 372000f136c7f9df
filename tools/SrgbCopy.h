#pragma once
// The copy for the web: a picture's values converted from its colour
// profile to sRGB, with LittleCMS (perceptual), for places that strip
// profiles and take every picture for sRGB.

class TWin;

namespace render {

// Converts `picture`'s pixels to sRGB and its metadata to say so (no
// profile, EXIF ColorSpace 1). A picture that says nothing of its colours
// is sRGB already and keeps its values. Throws std::runtime_error when the
// picture's profile cannot be used.
void ConvertToSrgb(TWin &picture, const char *name);

} // namespace render

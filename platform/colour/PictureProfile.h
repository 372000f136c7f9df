#pragma once
// What a picture's values mean, from what its file said: its embedded ICC
// profile; for a HEIF, AVIF or JPEG XL without one, the colours it names;
// for a PNG without one, its sRGB chunk, or its gAMA and cHRM chunks; sRGB
// where the file says nothing.

#include "ColourProfile.h"
#include "PictureMetadata.h"

namespace colour {

struct PictureProfile {
    Profile profile;
    // The file held a profile that cannot be used; `profile` is then sRGB.
    bool unusable = false;
};

PictureProfile ProfileOfPicture(const platform::PictureMetadata &metadata);

} // namespace colour

/*
 * Converts a picture in place to sRGB: reads its profile from the metadata, rejects an unusable
 * one, converts each row's BGR pixels when a conversion exists, then rewrites the metadata to
 * declare sRGB.
 */
#include "SrgbCopy.h"

#include "ColourConversion.h"
#include "PictureProfile.h"
#include "Win.h"
#include "MessageText.h"

#include <stdexcept>
#include <string>

namespace render {

void ConvertToSrgb(TWin &picture, const char *name)
{
    const colour::PictureProfile profile = colour::ProfileOfPicture(picture.Metadata);
    if (profile.unusable)
        throw std::runtime_error(platform::fillIn(
            //: %1 is the file's name
            QCoreApplication::translate(
                "Renderer", "%1: its colour profile cannot be used; it cannot be converted to sRGB"),
            {name}));
    // When Between yields nothing, the pixels keep their values, but the metadata is still
    // rewritten below; rows are stepped by Stride, not by width.
    if (const auto conversion = colour::Conversion::Between(profile.profile, colour::Profile::Srgb()))
        for (int32_t y = 0; y < picture.height(); ++y)
            conversion->ConvertBgr(picture.Bits + intptr_t(y) * picture.Stride, size_t(picture.width()));
    picture.Metadata = platform::srgbMetadata(picture.Metadata);
}

} // namespace render

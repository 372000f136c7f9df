/*
 * Chooses the profile a picture's values are read in: an embedded ICC profile first, then the
 * colours a container names, then PNG chunks. Any source found but not turned into a profile gives
 * sRGB with `unusable` set; a picture that says nothing gets sRGB without it.
 */
#include "PictureProfile.h"

#include <QtEndian>

namespace colour {

namespace {

// A whole PNG chunk's type and data (length, type, data, CRC).
bool ChunkIs(const QByteArray &chunk, const char *type, qsizetype dataSize)
{
    // A chunk whose stored length disagrees with its size is skipped rather than reported; gAMA,
    // for example, must be 16 bytes with a length of 4.
    return chunk.size() == 12 + dataSize && chunk.mid(4, 4) == type &&
           qFromBigEndian<uint32_t>(chunk.constData()) == uint32_t(dataSize);
}

uint32_t Value(const QByteArray &chunk, int i)
{
    // Data begins after the 8 bytes of length and type, so cHRM's eight big-endian values are i =
    // 0 to 7.
    return qFromBigEndian<uint32_t>(chunk.constData() + 8 + 4 * i);
}

} // namespace

PictureProfile ProfileOfPicture(const platform::PictureMetadata &metadata)
{
    if (!metadata.iccProfile.isEmpty()) {
        Profile p = Profile::FromIcc(metadata.iccProfile);
        if (p.isNull())
            return {Profile::Srgb(), true};
        return {p, false};
    }
    if (const auto &n = metadata.namedColours) {
        Profile p = Profile::FromNamedColours(n->white, n->red, n->green, n->blue, n->transfer, n->gamma);
        if (p.isNull())
            return {Profile::Srgb(), true};
        return {p, false};
    }
    std::optional<uint32_t> gamma;
    std::optional<std::array<uint32_t, 8>> chromaticities;
    // A repeated gAMA or cHRM keeps the last one, and an sRGB chunk returns even after either was
    // seen.
    for (const QByteArray &chunk : metadata.pngChunks) {
        // sRGB rules over gAMA and cHRM, as in every PNG reader.
        if (ChunkIs(chunk, "sRGB", 1))
            return {Profile::Srgb(), false};
        if (ChunkIs(chunk, "gAMA", 4))
            gamma = Value(chunk, 0);
        if (ChunkIs(chunk, "cHRM", 32)) {
            std::array<uint32_t, 8> v;
            for (int i = 0; i < 8; ++i)
                v[size_t(i)] = Value(chunk, i);
            chromaticities = v;
        }
    }
    // One chunk alone still goes on, and FromPngChunks fills in the other from sRGB.
    if (!gamma && !chromaticities)
        return {Profile::Srgb(), false};
    Profile p = Profile::FromPngChunks(gamma, chromaticities);
    if (p.isNull())
        return {Profile::Srgb(), true};
    return {p, false};
}

} // namespace colour

#pragma once
// What a picture file says about its picture beside the pixels: EXIF, XMP
// and IPTC (through exiv2), the embedded colour profile and, for PNG, the
// colour and text chunks. Read when a picture is opened and written into
// every save of it, so that a photo keeps its date, camera, place, title
// and the meaning of its colour values.

#include <QByteArray>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct MetadataTags; // exiv2's containers, kept out of every other layer

// The colours a container names instead of embedding a profile (a HEIF or
// AVIF nclx box, a JPEG XL colour encoding): white point and primaries as
// CIE xy, and the transfer curve by its ITU-T H.273 number (a power curve
// of exponent 1 / `gamma` when the number is kTransferGamma).
struct NamedColours {
    static constexpr int kTransferGamma = -1;
    double white[2], red[2], green[2], blue[2];
    int transfer = 2; // unspecified
    double gamma = 0;
};

struct PictureMetadata {
    // EXIF, XMP and IPTC as read; shared and never changed after the read.
    std::shared_ptr<const MetadataTags> tags;
    // The ICC profile's bytes, exactly as the file held them.
    QByteArray iccProfile;
    // Whole PNG chunks (length, type, data, CRC) of a PNG file, for a save
    // as PNG: iCCP, sRGB, gAMA, cHRM and the text chunks that no tag above
    // holds.
    std::vector<QByteArray> pngChunks;
    // What the picture's values mean when the file names its colours
    // instead of holding a profile; for showing the picture only, never
    // written into a file.
    std::optional<NamedColours> namedColours;

    // EXIF, XMP, IPTC or PNG texts present.
    bool hasTags() const;
    // A profile, or a PNG's chunks that say what its values mean.
    bool hasColourProfile() const;
    bool empty() const { return !hasTags() && iccProfile.isEmpty() && pngChunks.empty(); }
};

// What HEIF, AVIF and JPEG XL files hold beside their pixels, as their
// containers store it: the "Exif" item or box (a 4-byte big-endian offset
// to the TIFF header, then the data), the XMP packet and the ICC profile,
// each empty when absent. The `...Unreadable` flags name a part the file
// announces but that could not be taken out of it.
struct MetadataBlobs {
    QByteArray exif;
    QByteArray xmp;
    QByteArray iccProfile;
    std::optional<NamedColours> namedColours;
    bool exifUnreadable = false;
    bool xmpUnreadable = false;
};

// The metadata in `blobs`, with the damage named in `warnings` as by
// readPictureMetadata. Never throws.
PictureMetadata metadataFromBlobs(const MetadataBlobs &blobs, const std::string &name,
                                  std::vector<std::string> &warnings);

// What a HEIC, AVIF or JPEG XL writer puts into the file for `metadata`,
// saved as a picture of `width` x `height`: EXIF and XMP by the same rules
// as embedPictureMetadata, the profile byte for byte. IPTC has no place in
// these formats. Throws std::runtime_error "Cannot write file <name>: ..."
// when exiv2 cannot encode them.
MetadataBlobs metadataBlobs(const PictureMetadata &metadata, int width, int height,
                            const std::string &name);

// Reads what the picture file `bytes` holds beside its pixels. Never
// throws: a part that cannot be read (damaged EXIF, a broken XMP packet) is
// left out and named in `warnings` ("photo.jpg: its EXIF data is damaged
// and is not kept"), with `name` as the file's name. Formats that carry no
// metadata give an empty result.
PictureMetadata readPictureMetadata(const QByteArray &bytes, const std::string &name,
                                    std::vector<std::string> &warnings);

// The colour profile of a BMP file with a version 5 header that embeds
// one, read from the file; empty for every other file.
PictureMetadata readBitmapFileMetadata(const std::string &fileName);

// Which output formats carry what: EXIF, XMP and IPTC, and the profile.
// `format` is the writer's name for it ("png", "jpeg", "tiff", "webp", ...).
bool formatCarriesTags(const char *format);
bool formatCarriesColourProfile(const char *format);

// The file `encoded` (as the picture writer made it in `format`, for a
// picture of `width` x `height`) with `metadata` written into it: EXIF,
// XMP and IPTC as they were, except that the orientation becomes 1 (the
// pixels were turned upright when read), the pixel dimensions give the
// saved size and the stale EXIF thumbnail is left out; the profile and
// PNG chunks byte for byte. Parts the format cannot carry are left out.
// HEIC, AVIF and JPEG XL come back as they are: their writers take the
// metadata themselves (metadataBlobs).
// Throws std::runtime_error "Cannot write file <name>: ..." when exiv2
// cannot write them.
QByteArray embedPictureMetadata(const QByteArray &encoded, const char *format,
                                const PictureMetadata &metadata, int width, int height,
                                const std::string &name);

// `metadata` for a picture whose values were converted to sRGB: no
// profile and no PNG colour chunks, and the EXIF (and XMP, where it says
// one) ColorSpace 1, sRGB. Everything else as it was.
PictureMetadata srgbMetadata(const PictureMetadata &metadata);

} // namespace platform

#pragma once
// Pictures in every common format (PNG, JPEG, TIFF, WebP, GIF, PPM/PGM/PBM,
// TGA, ...) read through Qt's image readers into 24 bits. BMP files keep
// their own reader (BitmapReader.h) with its messages.

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

namespace platform {

// What a file's picture held that three 8-bit channels cannot keep; saving
// over that file loses it.
struct PictureExtras {
    bool translucent = false; // pixels that were not fully opaque
    bool deepChannels = false; // values finer than 8 bits a channel
    int frames = 1;           // frames or pages; only the first is read
    // The file carried metadata (EXIF, XMP, IPTC, PNG texts) or a colour
    // profile: kept by every save in a format that can carry them, lost by
    // one in a format that cannot (PictureMetadata.h).
    bool metadata = false;
    bool colourProfile = false;
    // Said once when the picture is opened, each naming the file: what of
    // it was damaged or could not be read and is therefore not kept.
    std::vector<std::string> warnings;

    bool any() const { return translucent || deepChannels || frames > 1; }
    // "transparency, more than 8 bits a channel and 3 frames or pages",
    // followed by `more`
    std::string describe(const std::vector<std::string> &more = {}) const;
};

// A name that ends in ".bmp" in any case: only the BMP reader reads it.
bool hasBitmapExtension(const std::string &fileName);

// True when `fileName` must go to Qt's readers: its name does not end in
// ".bmp" and it is a regular file whose content does not start as a BMP
// does. A file that cannot be opened, is shorter than two bytes, or is no
// regular file (a pipe, a device) is left to the BMP reader, whose messages
// describe those faults.
bool isForeignPicture(const std::string &fileName);

// Reads a picture that is not a BMP into an opaque picture of Format_BGR888:
// the EXIF orientation applied, 16-bit channels rounded to the nearest 8-bit
// value, grey and palettes expanded, transparency composited onto white,
// the first frame or page only. `extras` (may be null) learns what was
// dropped. The size the file announces is checked against the limits of
// BitmapReader.h before any pixel memory is allocated. Throws
// std::runtime_error:
//   "Cannot open file <name>"          the file cannot be opened or read
//   "Bitmap image is not valid"        no reader recognises the content
//   "Bitmap image is too large ..."    as for a BMP
//   "Not enough memory to open ..."    as for a BMP
//   "<name>: <reader's reason>"        a recognised picture that is damaged
QImage readPictureFile(const std::string &fileName, PictureExtras *extras);

// The same for a file's bytes already in memory (standard input); `name`
// is used in messages. BMP content goes to the BMP reader.
QImage decodePicture(const QByteArray &bytes, const std::string &name, PictureExtras *extras);

// Every file name extension that the readers open, lower case, without
// the dot: "bmp", "png", "jpg", ...
QStringList pictureExtensions();

} // namespace platform

#pragma once
// Pictures in every common format (PNG, JPEG, TIFF, WebP, GIF, PPM/PGM/PBM,
// TGA, ...) read into 24 bits: PNG, GIF, TGA and netpbm by readers of
// their own (PictureDecoders.h), the rest through Qt's image readers. BMP
// files keep their own reader (BitmapReader.h) with its messages.

#include "BitmapReader.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What a file's picture held that three 8-bit channels cannot keep; saving
// over that file loses it.
struct PictureExtras {
    bool translucent = false; // pixels that were not fully opaque
    bool deepChannels = false; // values finer than 8 bits a channel
    int channelBits = 8;       // the file's bits a channel, where deepChannels
    int frames = 1;           // frames or pages; only the first is read
    // The file carried metadata (EXIF, XMP, IPTC, PNG texts) or a colour
    // profile: kept by every save in a format that can carry them, lost by
    // one in a format that cannot (PictureMetadata.h).
    bool metadata = false;
    bool colourProfile = false;
    // Said once when the picture is opened, each naming the file: what of
    // it was damaged or could not be read and is therefore not kept.
    std::vector<std::string> warnings;
    // What the decoder found damaged while still giving a picture, each
    // without the file's name: other tools may recover more of the file.
    std::vector<std::string> damage;

    bool any() const { return translucent || deepChannels || frames > 1 || !damage.empty(); }
    // "transparency, more than 8 bits a channel and 3 frames or pages",
    // followed by `more` (what the picture cannot keep; the damage is told
    // apart)
    std::string describe(const std::vector<std::string> &more = {}) const;
    // The damage, joined by "; ".
    std::string describeDamage() const;
};

// A name that ends in ".bmp" in any case: only the BMP reader reads it.
bool hasBitmapExtension(const std::string &fileName);

// True when `fileName` must go to readPictureFileBytes and
// decodePictureFile: its name does not end in ".bmp" and it is missing, a
// folder, cannot be opened, or is a regular file of two bytes or more, so
// that every refusal names the file. A file
// shorter than two bytes (the empty picture) or no regular file (a pipe, a
// device) is left to the BMP reader, as is every name ending in ".bmp".
bool isForeignPicture(const std::string &fileName);

// The whole content of a file that is not a BMP, read once so that its
// picture and its metadata are both taken from the same bytes. Its first
// bytes and headers are looked at first (PictureSniff.h): a file that is
// no picture the readers take, or far larger than the picture it
// announces, is refused without being read, as is a header announcing more
// pixels than the limit. Refuses, as std::runtime_error:
//   "<name>: cannot open it: there is no such file" (a folder, no access...)
//   "<name>: not a picture Lumivane can read" (with a reason when known)
//   "<name>: too large to open: W x H pixels; at most N pixels can be opened"
QByteArray readPictureFileBytes(const std::string &fileName);

// Decodes those bytes into an opaque picture of Format_BGR888: the EXIF
// orientation applied, 16-bit channels rounded to the nearest 8-bit value,
// grey and palettes expanded, transparency composited onto white, the
// first frame or page only. `extras` (may be null) learns what was
// dropped, and what was damaged (also as warnings naming the file). The
// size the file announces is checked against the limits of BitmapReader.h
// before any pixel memory is allocated. Every refusal starts with the name
// and says why, as std::runtime_error "<name>: <why>":
//   "<name>: not a picture Lumivane can read (PNG signature damaged)"
//   "<name>: too large to open: W x H pixels; at most N pixels can be opened"
//   "<name>: not enough memory to open a picture of W x H pixels"
//   "<name>: <reader's reason>"        a recognised picture that is damaged
//   "<name>: Bitmap image is not valid" and the other BMP messages, for
//                                      BMP content under another name
QImage decodePictureFile(const QByteArray &bytes, const std::string &fileName,
                         PictureExtras *extras);

// The same for bytes that come from no file (standard input); `name` is
// used in messages. BMP content goes to the BMP reader.
QImage decodePicture(const QByteArray &bytes, const std::string &name, PictureExtras *extras);

// Decodes straight into the rows that `allocate` hands out for the
// picture's size, where the format allows that (an upright 8-bit JPEG),
// giving the same pixels, extras and refusals as decodePicture. Returns
// false for every other picture, which then goes through decodePicture or
// decodePictureFile; `allocate` may have been called by then.
bool decodePictureInto(const QByteArray &bytes, const std::string &name, PictureExtras *extras,
                       const std::function<PixelRows(int width, int height)> &allocate);

// Every file name extension that the readers open, lower case, without
// the dot: "bmp", "png", "jpg", ...
QStringList pictureExtensions();

} // namespace platform

#pragma once
// The readers that the picture reader hands a file's bytes to where Qt's
// own readers read some files wrongly: PNG (libpng), GIF (giflib), TGA
// (stb_image) and netpbm; and those Qt does not read: HEIF and AVIF
// (libheif), JPEG XL (libjxl). Each gives the picture in any QImage format;
// the picture reader turns it into 24 bits.

#include "BitmapReader.h"
#include "PictureMetadata.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::decoders {

struct Decoded {
    QImage image;
    int frames = 1;
    // Set by a reader that rounds to 8 bits itself: it had finer values.
    bool deepChannels = false;
    // The file's bits a channel, where the image's format does not tell
    // them (a 10-bit HEIF widened to 16); 0 otherwise.
    int channelBits = 0;
    // What the decoder found damaged while still giving a picture, in its
    // own words, without the file's name.
    std::vector<std::string> damage;
    // What the file holds that the reader neither shows nor keeps, though
    // it is not damaged (a GIF's plain text), in its own words.
    std::vector<std::string> notes;
    // The EXIF orientation (1 to 8) that the picture reader is to apply:
    // set by the readers whose decoders leave it to us.
    int orientation = 1;
};

// The orientation (1 to 8) in an EXIF block: a TIFF structure, bare or
// behind "Exif\0\0" or HEIF's 4-byte offset; 1 when there is none.
int exifOrientation(const QByteArray &exif);

// The refusals, each starting with the file's name (PictureReader.h).
[[noreturn]] void refuse(const std::string &name, const std::string &why);
[[noreturn]] void notEnoughMemory(const std::string &name, int64_t width, int64_t height);
// Throws the "too large" refusal when the announced size passes the limits.
void checkAnnouncedSize(const std::string &name, int64_t width, int64_t height);

Decoded decodePng(const QByteArray &bytes, const std::string &name);
Decoded decodeGif(const QByteArray &bytes, const std::string &name);
Decoded decodeTga(const QByteArray &bytes, const std::string &name);
Decoded decodeNetpbm(const QByteArray &bytes, const std::string &name);

// A JPEG by its signature.
bool isJpeg(const QByteArray &head);
// Decodes a JPEG straight into the rows that `allocate` hands out for its
// size, as the general way would read it, when it is 8-bit YCbCr, RGB or
// grey and upright as stored (no EXIF orientation but 1), and notes the
// damage libjpeg reports. Returns false for every other JPEG and for one
// libjpeg gives up on, after `allocate` perhaps: the general way then
// reads it, with its own messages. Throws the "too large" refusal.
bool decodeJpegInto(const QByteArray &bytes, const std::string &name,
                    std::vector<std::string> &damage,
                    const std::function<PixelRows(int width, int height)> &allocate);

// HEIF (HEVC, read as HEIC) and AVIF by the brands of the file type box.
enum class HeifKind { None, Heic, Avif };
HeifKind heifKindOf(const QByteArray &head);
Decoded decodeHeif(const QByteArray &bytes, const std::string &name, HeifKind kind);
// The primary image's EXIF and XMP items and its ICC profile; nothing from
// a file libheif cannot parse.
MetadataBlobs heifMetadata(const QByteArray &bytes);

// TIFF with extra samples that Qt's reader drops (grey and alpha, or more
// than one extra sample), read by libtiff instead.
bool tiffHasExtraSamplesQtDrops(const QByteArray &bytes);
Decoded decodeTiff(const QByteArray &bytes, const std::string &name);

// JPEG XL, a bare code stream or in its container.
bool isJxl(const QByteArray &head);
Decoded decodeJxl(const QByteArray &bytes, const std::string &name);
// The container's Exif and "xml " boxes (Brotli-compressed ones unpacked)
// and the ICC profile when the file holds one rather than a named colour
// encoding.
MetadataBlobs jxlMetadata(const QByteArray &bytes);

// Whether `head` holds a TGA header that describes a picture: TGA has no
// signature, so this is asked only of files that say they are TGA (by
// name or by the version 2 footer).
bool isTgaHeader(const QByteArray &head);
// Whether the bytes end with the TGA version 2 footer.
bool hasTgaFooter(const QByteArray &bytes);

} // namespace platform::decoders

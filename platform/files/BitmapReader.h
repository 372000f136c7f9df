#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Pictures announcing more pixels than this are refused before anything
// large is allocated: each one costs about ten bytes a pixel while loaded
// (the decoded picture plus the program's two 24-bit copies).
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 29; // 536,870,912
constexpr int64_t kMaxBitmapSide = 1 << 17;             // 131,072

// The pixel count every reader refuses beyond: kMaxBitmapPixels, unless a
// process that runs under a far smaller memory bound (the fuzzing harness)
// lowers it for all of its reads, so that no format's picture can claim more.
int64_t picturePixelLimit();
void lowerPicturePixelLimit(int64_t pixels);

// Reads any BMP file that Qt's decoder accepts. A zero-length file, and one
// whose headers give a width or height of 0, is an empty picture. Failures throw std::runtime_error with one of:
//   "Cannot open file <name>"      the file cannot be opened or read
//   "Bitmap image is not valid"    not a BMP, or headers that describe none
//   "Stream read error"            shorter than its headers, colour table or
//                                  pixel data announce
//   "Bitmap image is too large ..." more pixels than picturePixelLimit()
QImage readBitmapFile(const std::string &fileName);

// Where a picture's pixels go: rows top-down, `stride` bytes apart, three
// bytes a pixel (blue, green, red).
struct PixelRows {
    uint8_t *bits = nullptr;
    ptrdiff_t stride = 0;
};

// Reads a 24-bit uncompressed BMP straight into the rows `allocate` hands
// out for its size (a surface's own pixel memory), in a few large reads.
// Returns false, having allocated and read nothing, for every other kind of
// file (and for a zero-length one); those go through readBitmapFile. Checks
// and messages are those of readBitmapFile; a failure after `allocate`
// leaves the rows partly written.
bool readBitmapFileInto(const std::string &fileName,
                        const std::function<PixelRows(int width, int height)> &allocate);

// The same checks and decoding, for a file's bytes already in memory.
QImage decodeBitmap(const QByteArray &bytes);

} // namespace platform

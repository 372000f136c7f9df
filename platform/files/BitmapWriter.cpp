/*
 * Encodes pictures as 24-bit uncompressed BMP, either into a byte vector (encodeBitmap) or
 * straight into a file (writeBitmapFile, writeBitmapRows). Both take the 54 header bytes from
 * headers(), which refuses pictures whose file size would not fit the format's 32-bit field, and
 * lay rows bottom-up, each padded to BitmapRowStride. writeBitmapFile converts the picture with
 * as24Bit and hands its rows to writeBitmapRows. writeBitmapRows points an iovec list at those
 * rows, the headers and a shared zero buffer for padding, and leaves the writing to
 * writeWholeFile.
 */
#include "BitmapWriter.h"

#include "BitmapRows.h"
#include "FileWrite.h"
#include "MessageText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Little-endian, low byte first, as BMP headers store numbers.
void put16(uint8_t *at, uint32_t v)
{
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
}

void put32(uint8_t *at, uint32_t v)
{
    put16(at, v);
    put16(at + 2, v >> 16);
}

constexpr uint32_t kHeadersSize = 54;

// The 54 header bytes of a 24-bit picture; throws when the file could not
// describe it.
std::vector<uint8_t> headers(uint32_t width, uint32_t height)
{
    const size_t stride = size_t(BitmapRowStride(width));
    const size_t imageSize = stride * height;
    // The sum is done in size_t. For example, 40000×40000 gives a stride of 120000 and
    // 4,800,000,054 bytes, more than 4,294,967,295, so it throws.
    if (kHeadersSize + imageSize > UINT32_MAX)
        throw std::runtime_error(fillIn(QCoreApplication::translate(
            "PictureFiles", "The picture is too large for a bitmap file")));
    std::vector<uint8_t> bytes(kHeadersSize, 0);
    uint8_t *h = bytes.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, uint32_t(kHeadersSize + imageSize));
    put32(h + 10, kHeadersSize);
    // The information header's own size; with the positive height at 22, rows run bottom-up.
    put32(h + 14, 40);
    put32(h + 18, width);
    put32(h + 22, height);
    put16(h + 26, 1);
    put16(h + 28, 24);
    put32(h + 30, 0);
    put32(h + 34, uint32_t(imageSize));
    return bytes;
}

QImage as24Bit(const QImage &picture)
{
    // A null picture passes through unconverted, so callers see it as 0×0.
    return picture.format() == QImage::Format_BGR888 || picture.isNull()
               ? picture
               : picture.convertToFormat(QImage::Format_BGR888);
}

} // namespace

std::vector<uint8_t> encodeBitmap(const QImage &picture)
{
    const QImage image = as24Bit(picture);
    const uint32_t width = uint32_t(image.isNull() ? 0 : image.width());
    const uint32_t height = uint32_t(image.isNull() ? 0 : image.height());
    std::vector<uint8_t> bytes = headers(width, height);
    const size_t stride = size_t(BitmapRowStride(width));
    // Zero-filled, so the padding after each row's rowBytes needs no writing.
    bytes.resize(kHeadersSize + stride * height, 0);
    const size_t rowBytes = size_t(width) * 3;
    for (uint32_t y = 0; y < height; ++y) {
        // Image row y lands in file slot height-1-y: with height 3, the top row goes last.
        uint8_t *row = bytes.data() + kHeadersSize + size_t(height - 1 - y) * stride;
        std::memcpy(row, image.constScanLine(int(y)), rowBytes);
    }
    return bytes;
}

void writeBitmapRows(const std::string &fileName, const uint8_t *bits, ptrdiff_t stride,
                     int width, int height)
{
    // A missing buffer or a non-positive size gives a headers-only 0×0 file.
    if (!bits || width <= 0 || height <= 0)
        width = height = 0;

    std::vector<uint8_t> head = headers(uint32_t(width), uint32_t(height));
    // Bottom-up, each row padded with zeros to a multiple of four bytes.
    static const uint8_t zeros[3] = {0, 0, 0};
    const size_t rowBytes = size_t(width) * 3;
    // At most 3 bytes, which the three zeros cover. For example, width 5 has a stride of 16 and
    // rowBytes 15, so padding is 1.
    const size_t padding = size_t(BitmapRowStride(width)) - rowBytes;
    std::vector<iovec> iov;
    iov.reserve(1 + size_t(height) * (padding ? 2 : 1));
    iov.push_back({head.data(), head.size()});
    for (int y = height - 1; y >= 0; --y) {
        // iov_base is non-const. head, bits and zeros must outlive writeWholeFile, because the
        // vectors point into them.
        iov.push_back({const_cast<uint8_t *>(bits + y * stride), rowBytes});
        if (padding)
            iov.push_back({const_cast<uint8_t *>(zeros), padding});
    }

    writeWholeFile(fileName, iov);
}

void writeBitmapFile(const std::string &fileName, const QImage &picture)
{
    const QImage image = as24Bit(picture);
    if (image.isNull())
        writeBitmapRows(fileName, nullptr, 0, 0, 0);
    else
        writeBitmapRows(fileName, image.constBits(), image.bytesPerLine(), image.width(),
                        image.height());
}

} // namespace platform

// Bitmap file input and output of the surface. The common 24-bit files go
// straight between the file and the surface's rows (their start and stride
// handed to the file code); other kinds of bitmap are read through the
// platform's bitmap object and a block copy.

#include "Win.h"
#include "PictureFile.h"
#include "Bitmap.h"
#include "BitmapReader.h"
#include "BitmapWriter.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

template <typename Read>
void LoadInto(std::unique_ptr<TWin> &win, Read read)
{
    platform::TBitmap bitmap;
    std::exception_ptr readError;
    try {
        read(bitmap);
    } catch (...) {
        readError = std::current_exception();
    }

    // Whether or not the read worked, the caller gets a new surface of the
    // bitmap's size: after a failure the bitmap is empty, and so is it.
    win.reset();
    win = std::make_unique<TWin>(bitmap.width(), bitmap.height());
    if (win->empty() && bitmap.width() > 0 && bitmap.height() > 0) {
        // The system gave no memory for the surface's pixels: say so
        // rather than hand back an empty picture as if the file were one.
        win = std::make_unique<TWin>(0, 0);
        if (!readError)
            readError = std::make_exception_ptr(
                std::runtime_error(NotEnoughMemory(bitmap.width(), bitmap.height())));
    }
    platform::BitBlt(*win->MemoryDC, 0, 0, bitmap.width(), bitmap.height(), bitmap.canvas(), 0, 0);

    if (readError)
        std::rethrow_exception(readError);
}

} // namespace

void TWin::LoadBitmapFile(std::unique_ptr<TWin> &win, const std::string &FileName)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(FileName, ec) &&
        std::filesystem::file_size(FileName, ec) == 0 && !ec)
        RefuseEmpty(win, FileName);
    if (platform::isForeignPicture(FileName)) {
        // Read once: the picture and what the file holds beside it come
        // from the same bytes.
        QByteArray bytes;
        try {
            bytes = platform::readPictureFileBytes(FileName);
        } catch (...) {
            win.reset();
            win = std::make_unique<TWin>(0, 0);
            throw;
        }
        LoadForeignBytes(win, bytes, FileName, [&](platform::PictureExtras *extras) {
            return platform::decodePictureFile(bytes, FileName, extras);
        });
        return;
    }
    // 24-bit uncompressed files, the kind this program writes, are read
    // straight into the new surface's pixels.
    try {
        const bool direct = platform::readBitmapFileInto(FileName, [&](int width, int height) {
            win.reset();
            win = std::make_unique<TWin>(width, height);
            return platform::PixelRows{win->Bits, win->Stride};
        });
        if (direct) {
            AttachMetadata(*win, platform::readBitmapFileMetadata(FileName));
            return;
        }
    } catch (...) {
        // As after any failed read: an empty surface in place of the old one.
        win.reset();
        win = std::make_unique<TWin>(0, 0);
        throw;
    }

    LoadInto(win, [&](platform::TBitmap &bitmap) { bitmap.loadFromFile(FileName); });
    AttachMetadata(*win, platform::readBitmapFileMetadata(FileName));
}

void TWin::LoadBitmapBytes(std::unique_ptr<TWin> &win, const QByteArray &Bytes)
{
    LoadInto(win, [&](platform::TBitmap &bitmap) { bitmap.loadFromBytes(Bytes); });
    std::vector<std::string> none; // a BMP's metadata is its profile alone
    AttachMetadata(*win, platform::readPictureMetadata(Bytes, {}, none));
}

void TWin::SaveBitmapFile(const std::string &FileName)
{
    // The rows go to the file straight from the pixel memory; an empty
    // surface writes a picture of no pixels. A failed write is reported: the
    // user must not believe the picture is saved when it is not.
    if (empty())
        platform::writeBitmapRows(FileName, nullptr, 0, 0, 0);
    else
        platform::writeBitmapRows(FileName, Bits, Stride, width(), height());
}

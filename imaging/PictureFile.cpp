// Pictures of every format in and out of the surface: the BMP path stays
// in BitmapFile.cpp; the others are decoded and encoded by the platform
// layer and copied row by row.

#include "PictureFile.h"

#include "BitmapWriter.h"
#include "FileWrite.h"
#include "MessageText.h"
#include "PictureReader.h"
#include "PictureWriter.h"

#include <cstring>
#include <exception>
#include <stdexcept>

std::string NotEnoughMemory(int64_t width, int64_t height)
{
    return platform::fillIn(
        QCoreApplication::translate("PictureFiles",
                                    "Not enough memory to open a picture of %1 x %2 pixels"),
        {std::to_string(width), std::to_string(height)});
}

void LoadForeignPicture(std::unique_ptr<TWin> &win,
                        const std::function<QImage(platform::PictureExtras *)> &read)
{
    platform::PictureExtras extras;
    QImage picture;
    try {
        // Any error from `read` leaves `win` holding an empty surface before it is rethrown, so
        // the caller never keeps the old picture alongside a half-loaded one.
        picture = read(&extras);
    } catch (...) {
        win.reset();
        win = std::make_unique<TWin>(0, 0);
        throw;
    }
    // Resetting before the new surface is made frees the old pixels first, so both never take
    // memory at once.
    win.reset();
    win = std::make_unique<TWin>(picture.width(), picture.height());
    // A non-null picture whose surface came out empty is treated as a failed allocation; a null
    // picture simply leaves a 0 x 0 surface.
    if (win->empty() && !picture.isNull()) {
        const int width = picture.width(), height = picture.height();
        win = std::make_unique<TWin>(0, 0);
        throw std::runtime_error(NotEnoughMemory(width, height));
    }
    // Only the pixel bytes of each row are copied, 3 per pixel (a 100-pixel row copies 300), one
    // row at a time, because the picture's rows and the surface's Stride may be padded
    // differently.
    const size_t rowBytes = size_t(picture.width()) * 3;
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(win->Bits + ptrdiff_t(y) * win->Stride, picture.constScanLine(y), rowBytes);
    win->Extras = extras;
}

void AttachMetadata(TWin &win, platform::PictureMetadata metadata)
{
    win.Metadata = std::move(metadata);
    win.Extras.metadata = win.Metadata.hasTags();
    win.Extras.colourProfile = win.Metadata.hasColourProfile();
}

void LoadForeignBytes(std::unique_ptr<TWin> &win, const QByteArray &bytes, const std::string &name,
                      const std::function<QImage(platform::PictureExtras *)> &read)
{
    platform::PictureExtras extras;
    bool direct = false;
    try {
        // The callback receives the decoded size, makes the surface and hands its rows to the
        // decoder, which writes the pixels in place; a positive size that yields an empty surface
        // throws NotEnoughMemory.
        direct = platform::decodePictureInto(bytes, name, &extras, [&](int width, int height) {
            win.reset();
            win = std::make_unique<TWin>(width, height);
            if (win->empty() && width > 0 && height > 0)
                throw std::runtime_error(NotEnoughMemory(width, height));
            return platform::PixelRows{win->Bits, win->Stride};
        });
    } catch (...) {
        win.reset();
        win = std::make_unique<TWin>(0, 0);
        throw;
    }
    // `direct` is false when the format cannot be decoded in place, and then `read` decodes it
    // into a QImage that is copied instead.
    if (direct)
        win->Extras = std::move(extras);
    else
        LoadForeignPicture(win, read);
    // Metadata comes after the Extras are set, because LoadForeignPicture replaces Extras whole
    // and would drop the flags AttachMetadata sets.
    AttachMetadata(*win, platform::readPictureMetadata(bytes, name, win->Extras.warnings));
}

void RefuseEmpty(std::unique_ptr<TWin> &win, const std::string &name)
{
    win.reset();
    win = std::make_unique<TWin>(0, 0);
    throw std::runtime_error(platform::fillIn(
        //: %1 is the file's name, or "standard input"
        QCoreApplication::translate("PictureFiles", "%1: it is empty, not a picture"), {name}));
}

void TWin::LoadPictureBytes(std::unique_ptr<TWin> &win, const QByteArray &Bytes,
                            const std::string &Name)
{
    // RefuseEmpty always throws, so empty bytes never reach a decoder.
    if (Bytes.isEmpty())
        RefuseEmpty(win, Name);
    LoadForeignBytes(win, Bytes, Name, [&](platform::PictureExtras *extras) {
        return platform::decodePicture(Bytes, Name, extras);
    });
}

QByteArray TWin::EncodePicture(PictureFormat Format, int Quality, const std::string &Name) const
{
    // The QImage wraps the surface's own pixels in place; an empty surface gives a null image.
    const QImage view = empty() ? QImage()
                                : QImage(Bits, width(), height(), Stride, QImage::Format_BGR888);
    // BMP bytes carry no embedded metadata; every other format has it added after encoding.
    if (Format == PictureFormat::Bmp) {
        const std::vector<uint8_t> bytes = platform::encodeBitmap(view);
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    const char *format = PictureFormatName(Format);
    return platform::embedPictureMetadata(
        platform::encodePicture(view, format, Quality, Name, &Metadata), format, Metadata,
        width(), height(), Name);
}

void TWin::SavePictureFile(const std::string &FileName, int Quality)
{
    SavePictureFile(FileName, PictureFormatForName(FileName), Quality);
}

void TWin::SavePictureFile(const std::string &FileName, PictureFormat Format, int Quality)
{
    // BMP is written by SaveBitmapFile, while the other formats are encoded whole in memory and
    // then written in a single call.
    if (Format == PictureFormat::Bmp) {
        SaveBitmapFile(FileName);
        return;
    }
    const QByteArray bytes = EncodePicture(Format, Quality, FileName);
    platform::writeWholeFile(FileName, bytes.constData(), size_t(bytes.size()));
}

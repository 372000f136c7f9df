/*
 * Holds a QImage with a memory drawing context selected into it. Each step that replaces the image
 * first deselects it and then selects the new one, so the context never points at a picture being
 * swapped out. Width and height are kept apart from the image because a null image keeps neither.
 */
#include "Bitmap.h"

#include "BitmapReader.h"
#include "BitmapWriter.h"

namespace platform {

TBitmap::TBitmap()
{
    canvas_.select(&image_);
}

void TBitmap::resize(int width, int height)
{
    // A null image has no format to keep, so a first size is 24-bit.
    const QImage::Format format =
        image_.isNull() ? QImage::Format_BGR888 : image_.format();
    canvas_.select(nullptr);
    // Any size of zero or less gives a null image: setWidth(100) before any height leaves it null
    // until setHeight.
    if (width > 0 && height > 0) {
        image_ = QImage(width, height, format);
        image_.fill(0);
    } else {
        image_ = QImage();
    }
    canvas_.select(&image_);
}

void TBitmap::setWidth(int width)
{
    // A null image remembers no size, so the height waits for setHeight.
    pendingWidth_ = width;
    resize(pendingWidth_, pendingHeight_);
}

void TBitmap::setHeight(int height)
{
    pendingHeight_ = height;
    resize(pendingWidth_, pendingHeight_);
}

void TBitmap::setPixelFormat24()
{
    if (image_.format() == QImage::Format_BGR888 || image_.isNull())
        return;
    canvas_.select(nullptr);
    image_ = image_.convertToFormat(QImage::Format_BGR888);
    canvas_.select(&image_);
}

void TBitmap::loadFromFile(const std::string &fileName)
{
    take(readBitmapFile(fileName));
}

void TBitmap::loadFromBytes(const QByteArray &bytes)
{
    take(decodeBitmap(bytes));
}

void TBitmap::take(QImage picture)
{
    canvas_.select(nullptr);
    image_ = std::move(picture);
    // A later setWidth then keeps the loaded height.
    pendingWidth_ = image_.width();
    pendingHeight_ = image_.height();
    canvas_.select(&image_);
}

void TBitmap::saveToFile(const std::string &fileName) const
{
    writeBitmapFile(fileName, image_);
}

} // namespace platform

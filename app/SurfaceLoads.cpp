#include "SurfaceLoads.h"

#include <QCoreApplication>
#include <cstring>
#include <stdexcept>

void LoadBothSurfaces(std::unique_ptr<TWin> &source, std::unique_ptr<TWin> &working,
                      const std::string &name)
{
    // The file is read once: the working surface is a copy of the source's
    // pixels, which takes less than a second decode and never reads a file
    // that may have changed in between.
    TWin::LoadBitmapFile(source, name);
    working.reset(); // before the copy, so that three pictures are never held
    working = std::make_unique<TWin>(source->width(), source->height());
    if (working->empty() && !source->empty()) {
        working = std::make_unique<TWin>(0, 0);
        //: the picture's width and height in pixels
        throw std::runtime_error(QCoreApplication::translate(
                                     "PictureFiles",
                                     "Not enough memory to open a picture of %1 x %2 pixels")
                                     .arg(source->width())
                                     .arg(source->height())
                                     .toStdString());
    }
    if (!source->empty())
        std::memcpy(working->Bits, source->Bits, size_t(source->Stride) * size_t(source->height()));
    working->Extras = source->Extras;
    working->Metadata = source->Metadata;
}

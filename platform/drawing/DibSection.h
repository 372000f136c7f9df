#pragma once
// A device-independent bitmap: pixel memory laid out as its header
// describes, with an image over the very same bytes so that drawing
// contexts can copy to and from it.

#include "BitmapInfoHeader.h"
#include "LargePages.h"

#include <QImage>
#include <cstdint>
#include <memory>

namespace platform {

class DibSection {
public:
    // Only top-down 24-bit bitmaps are made; null for an empty size.
    // Fresh pixel memory reads as zero.
    static std::unique_ptr<DibSection> create(const BITMAPINFOHEADER &header);

    ~DibSection();
    DibSection(const DibSection &) = delete;
    DibSection &operator=(const DibSection &) = delete;

    uint8_t *bits() const { return bits_; }
    // The pixel memory where it is mapped from the system on its own (large
    // bitmaps), to be moved onto large pages; empty otherwise.
    MemoryRange mappedMemory() const { return {mapped_ ? bits_ : nullptr, mapped_}; }
    QImage *image() { return &image_; }

private:
    DibSection(uint8_t *bits, size_t mapped, int width, int height, int stride);

    uint8_t *bits_;
    size_t mapped_; // bytes mapped from the system, 0 when allocated
    QImage image_;
};

} // namespace platform

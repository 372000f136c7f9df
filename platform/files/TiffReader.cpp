// The TIFFs whose extra samples Qt's reader drops: grey with alpha, and
// colour with more extra samples than one alpha. Their rows are read by
// libtiff and the alpha taken as ExtraSamples names it (associated or
// not), whatever other samples stand beside it.

#include "PictureDecoders.h"

#include "MessageText.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace platform::decoders {

namespace {

// The file's bytes as libtiff reads them.
struct Memory {
    // Not owned: the QByteArray must outlive the TIFF handle, which decodeTiff ensures by
    // declaring memory before tif, so the handle is closed first.
    const QByteArray *bytes;
    // The read position; a seek may put it past the end, after which reads return nothing.
    toff_t at = 0;
    // The last libtiff error text, empty until an error is reported; each later error overwrites
    // the one before.
    char error[256] = {};
};

tsize_t readMemory(thandle_t handle, tdata_t to, tsize_t size)
{
    auto *m = static_cast<Memory *>(handle);
    const toff_t end = toff_t(m->bytes->size());
    // Reads are clamped to what is left: at 90 of 100 bytes, a request for 20 gives 10.
    const tsize_t n = m->at >= end ? 0 : tsize_t(std::min<toff_t>(toff_t(size), end - m->at));
    if (n > 0)
        std::memcpy(to, m->bytes->constData() + m->at, size_t(n));
    m->at += toff_t(n);
    return n;
}

// The handle is opened for reading only, so writes report zero bytes.
tsize_t writeNothing(thandle_t, tdata_t, tsize_t) { return 0; }

toff_t seekMemory(thandle_t handle, toff_t offset, int whence)
{
    auto *m = static_cast<Memory *>(handle);
    // Any whence other than SEEK_CUR or SEEK_END counts from the start; the position is not
    // checked against the size.
    const toff_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? toff_t(m->bytes->size()) : 0;
    m->at = base + offset;
    return m->at;
}

int closeNothing(thandle_t) { return 0; }

toff_t sizeOfMemory(thandle_t handle) { return toff_t(static_cast<Memory *>(handle)->bytes->size()); }

// libtiff's complaints are kept for the message, never printed; written
// without allocating, as nothing may throw inside libtiff.
int keepError(TIFF *, void *user, const char *, const char *format, va_list args)
{
    auto *m = static_cast<Memory *>(user);
    // vsnprintf cuts the text to 255 characters and always ends it with a terminator, so the
    // buffer stays a valid C string.
    std::vsnprintf(m->error, sizeof m->error, format, args);
    return 1;
}

int dropWarning(TIFF *, void *, const char *, const char *, va_list) { return 1; }

struct CloseTiff {
    void operator()(TIFF *tif) const { TIFFClose(tif); }
};

// The fallback is used when the tag is missing and libtiff has no default for it either.
uint16_t field16(TIFF *tif, ttag_t tag, uint16_t fallback)
{
    uint16_t value = fallback;
    return TIFFGetFieldDefaulted(tif, tag, &value) == 1 ? value : fallback;
}

std::unique_ptr<TIFF, CloseTiff> openTiff(Memory &memory)
{
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions *)> options(TIFFOpenOptionsAlloc(),
                                                                          TIFFOpenOptionsFree);
    if (!options)
        return {nullptr, CloseTiff{}};
    // Both handlers get &memory as user data, so keepError writes into this Memory's error buffer.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepError, &memory);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), dropWarning, &memory);
    // The mode "rm" reads and turns off libtiff's memory mapping, so no map or unmap procedures
    // are given; a null result leaves libtiff's reason in memory.error.
    return std::unique_ptr<TIFF, CloseTiff>(
        TIFFClientOpenExt("tiff", "rm", &memory, readMemory, writeNothing, seekMemory, closeNothing,
                          sizeOfMemory, nullptr, nullptr, options.get()));
}

} // namespace

bool tiffHasExtraSamplesQtDrops(const QByteArray &bytes)
{
    // The file is opened and its header parsed anew on every call; nothing is kept for decodeTiff.
    Memory memory{&bytes};
    const auto tif = openTiff(memory);
    if (!tif)
        return false;
    const uint16_t photometric = field16(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    const uint16_t samples = field16(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 1);
    const uint16_t bits = field16(tif.get(), TIFFTAG_BITSPERSAMPLE, 1);
    const bool grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    // Only the layouts read here (rows of 8- or 16-bit whole numbers, the
    // samples of a pixel together); Qt's reader keeps the others.
    const bool layout = (bits == 8 || bits == 16) && !TIFFIsTiled(tif.get()) &&
                        field16(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) ==
                            PLANARCONFIG_CONTIG &&
                        field16(tif.get(), TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT) ==
                            SAMPLEFORMAT_UINT;
    // Grey with two samples (grey and alpha) qualifies. RGB with four samples does not, as Qt's
    // reader takes it; RGB with five does.
    return layout && ((grey && samples >= 2) || (photometric == PHOTOMETRIC_RGB && samples > 4));
}

Decoded decodeTiff(const QByteArray &bytes, const std::string &name)
{
    Memory memory{&bytes};
    const auto tif = openTiff(memory);
    const auto damaged = [&] {
        //: %1 is libtiff's reason
        return fillIn(QCoreApplication::translate("PictureFiles", "TIFF damaged (%1)"),
                      {memory.error});
    };
    if (!tif)
        refuse(name, damaged());
    uint32_t width = 0, height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    if (width == 0 || height == 0)
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles",
                                                        "TIFF announces a picture of no pixels")));
    checkAnnouncedSize(name, width, height);
    const uint16_t bits = field16(tif.get(), TIFFTAG_BITSPERSAMPLE, 1);
    const uint16_t samples = field16(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 1);
    const uint16_t photometric = field16(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    const uint16_t planar = field16(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    const uint16_t format = field16(tif.get(), TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    const int colours = photometric == PHOTOMETRIC_RGB ? 3 : 1;
    // A file with no sample beyond its colours is refused: RGB with 3 samples, or grey with 1.
    if ((bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG || format != SAMPLEFORMAT_UINT ||
        TIFFIsTiled(tif.get()) || samples <= colours)
        refuse(name, fillIn(QCoreApplication::translate(
                                "PictureFiles",
                                "TIFF of a layout its reader does not take (%1 samples of %2 bits)"),
                            {std::to_string(samples), std::to_string(bits)}));
    // The alpha is the first extra sample that says it is one.
    uint16_t extraCount = 0;
    uint16_t *extra = nullptr;
    // Without the tag, extraCount stays 0, no alpha is found and every pixel comes out opaque.
    TIFFGetField(tif.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    int alphaAt = -1;
    bool associated = false;
    // The bound keeps alphaAt inside a pixel. With RGB, five samples and ExtraSamples
    // {unspecified, unassociated}, alphaAt is 4.
    for (int i = 0; i < extraCount && colours + i < samples; ++i)
        if (extra[i] == EXTRASAMPLE_ASSOCALPHA || extra[i] == EXTRASAMPLE_UNASSALPHA) {
            alphaAt = colours + i;
            associated = extra[i] == EXTRASAMPLE_ASSOCALPHA;
            break;
        }

    Decoded out;
    // Always 16 bits per channel; 8-bit files are widened in sample.
    out.image = QImage(int(width), int(height),
                       associated ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA64);
    std::vector<uint8_t> row(size_t(TIFFScanlineSize(tif.get())));
    // A scanline size of 0 means libtiff could not work one out, and is reported like a failed
    // allocation.
    if (out.image.isNull() || row.empty())
        notEnoughMemory(name, width, height);
    const bool whiteIsZero = photometric == PHOTOMETRIC_MINISWHITE;
    // Reads sample s of pixel x from the current row at x * samples + s; 8-bit values are scaled
    // by 257, so 255 gives 65535 and 128 gives 32896.
    const auto sample = [&](uint32_t x, int s) -> uint16_t {
        const size_t at = size_t(x) * samples + size_t(s);
        uint16_t v = 0;
        if (bits == 16)
            std::memcpy(&v, row.data() + 2 * at, 2); // libtiff gives the machine's order
        else
            v = uint16_t(row[at] * 257);
        return v;
    };
    for (uint32_t y = 0; y < height; ++y) {
        // If the first row fails, the file is refused; a later failure keeps the rows read so far
        // and zeroes the rest.
        if (TIFFReadScanline(tif.get(), row.data(), y, 0) != 1) {
            if (y == 0)
                refuse(name, damaged());
            //: %1 is libtiff's reason
            out.damage.push_back(fillIn(
                QCoreApplication::translate(
                    "PictureFiles", "TIFF damaged (%1) after %2 of its %3 rows; the rest is shown white"),
                {memory.error, std::to_string(y), std::to_string(height)}));
            for (uint32_t rest = y; rest < height; ++rest)
                std::memset(out.image.scanLine(int(rest)), 0, size_t(out.image.bytesPerLine()));
            break;
        }
        auto *to = reinterpret_cast<uint16_t *>(out.image.scanLine(int(y)));
        for (uint32_t x = 0; x < width; ++x) {
            // Without an alpha sample every pixel is fully opaque (65535).
            const uint16_t a = alphaAt >= 0 ? sample(x, alphaAt) : 65535;
            for (int c = 0; c < 3; ++c) {
                // Grey repeats its one sample in R, G and B.
                uint16_t v = sample(x, colours == 3 ? c : 0);
                if (whiteIsZero)
                    v = associated ? uint16_t(a - std::min(v, a)) : uint16_t(65535 - v);
                to[4 * x + uint32_t(c)] = v;
            }
            to[4 * x + 3] = a;
        }
    }
    // Only the first directory is decoded; the count of directories, at least 1, is reported as
    // frames.
    out.frames = std::max<int>(1, TIFFNumberOfDirectories(tif.get()));
    return out;
}

} // namespace platform::decoders

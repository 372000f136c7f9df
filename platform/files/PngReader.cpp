// PNG through libpng: every colour type and depth, with a transparent
// colour (tRNS) made alpha at the image's own depth, so that a 16-bit
// picture keeps its 16 bits until the picture reader rounds them. A file
// that breaks off after some rows gives those rows and names the damage.

#include "PictureDecoders.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace platform::decoders {

namespace {

struct PngState {
    const QByteArray *bytes = nullptr;
    size_t at = 0;
    const std::string *name = nullptr;
    std::string error;  // libpng's last error
    QImage image;
    bool headerRead = false;
    int rowsDone = 0;
    bool imageDone = false;
    bool cut = false;   // the file ended before libpng had all it asked for
};

void readData(png_structp png, png_bytep to, size_t wanted)
{
    auto *s = static_cast<PngState *>(png_get_io_ptr(png));
    const size_t left = size_t(s->bytes->size()) - s->at;
    if (left == 0)
        png_error(png, "the file ends early");
    // libpng asks for a whole chunk at once: what there is goes through,
    // filled up with zeros, so that the rows it holds are still decoded
    // before the data breaks.
    const size_t given = std::min(left, wanted);
    std::memcpy(to, s->bytes->constData() + s->at, given);
    std::memset(to + given, 0, wanted - given);
    s->at += given;
    s->cut = s->cut || given < wanted;
}

void onError(png_structp png, png_const_charp message)
{
    auto *s = static_cast<PngState *>(png_get_error_ptr(png));
    s->error = s->cut ? "the file ends early" : message ? message : "unknown error";
    png_longjmp(png, 1);
}

// libpng's warnings are about chunks that do not change the pixels (an
// odd colour profile, a damaged text): not worth a word to the user.
void onWarning(png_structp, png_const_charp) {}

// Everything libpng may jump out of, with no object here that a jump would
// fail to destroy. Returns false when libpng stopped with an error.
bool readPng(png_structp png, png_infop info, PngState &s)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Our own limits speak, with our message, once the header is read.
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_read_info(png, info);
    s.headerRead = true;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    checkAnnouncedSize(*s.name, width, height);
    const int depth = png_get_bit_depth(png, info);

    png_set_expand(png);  // palettes, low-depth grey and tRNS
    png_set_gray_to_rgb(png);
    if (depth == 16)
        png_set_swap(png); // QImage keeps 16-bit channels in the machine's order
    png_set_add_alpha(png, depth == 16 ? 0xffff : 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    s.image = QImage(int(width), int(height),
                     depth == 16 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
    if (s.image.isNull())
        notEnoughMemory(*s.name, width, height);
    // Rows that a broken file never reaches stay clear (white once shown).
    s.image.fill(Qt::transparent);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, s.image.scanLine(int(y)), nullptr);
            if (pass == passes - 1)
                s.rowsDone = int(y) + 1;
        }
    s.imageDone = true;
    png_read_end(png, nullptr);
    return true;
}

} // namespace

Decoded decodePng(const QByteArray &bytes, const std::string &name)
{
    PngState s;
    s.bytes = &bytes;
    s.name = &name;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        refuse(name, "not enough memory to read a PNG");
    }
    png_set_read_fn(png, &s, readData);
    bool ok = false;
    try {
        ok = readPng(png, info, s);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    png_destroy_read_struct(&png, &info, nullptr);

    Decoded out;
    if (!ok) {
        // Before any whole row there is no picture to show.
        if (s.rowsDone == 0 && !(s.imageDone))
            refuse(name, std::string(s.headerRead ? "PNG damaged (" : "PNG header damaged (") +
                             s.error + ")");
        out.damage.push_back(
            s.imageDone ? "damaged after its pixels (" + s.error + ")"
                        : "PNG damaged (" + s.error + ") after " + std::to_string(s.rowsDone) +
                              " of its " + std::to_string(s.image.height()) +
                              " rows; the rest is shown white");
    } else if (s.cut) {
        out.damage.push_back("the file ends early");
    }
    out.image = std::move(s.image);
    return out;
}

} // namespace platform::decoders

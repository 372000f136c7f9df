// PNG through libpng: every colour type and depth, with a transparent
// colour (tRNS) made alpha at the image's own depth, so that a 16-bit
// picture keeps its 16 bits until the picture reader rounds them. A file
// that breaks off after some rows gives those rows and names the damage.

#include "PictureDecoders.h"

#include "MessageText.h"

#include <QtEndian>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace platform::decoders {

namespace {

struct PngState {
    const QByteArray *bytes = nullptr;
    size_t at = 0;
    const std::string *name = nullptr;
    char error[200] = {};  // libpng's last error, empty when it gave none
    QImage image;
    bool headerRead = false;
    int rowsDone = 0;
    bool imageDone = false;
    bool cut = false;   // the file ended before libpng had all it asked for
    bool endsEarly = false; // libpng stopped where the file ends
};

void readData(png_structp png, png_bytep to, size_t wanted)
{
    auto *s = static_cast<PngState *>(png_get_io_ptr(png));
    const size_t left = size_t(s->bytes->size()) - s->at;
    if (left == 0) {
        s->endsEarly = true;
        png_error(png, "the file ends early");
    }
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
    // No exception may cross libpng's C frames: the message is kept
    // without allocating, and put in words once out of them.
    s->endsEarly = s->endsEarly || s->cut;
    std::snprintf(s->error, sizeof s->error, "%s", message ? message : "");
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

// Why libpng stopped: in its own words, unless the file ended.
std::string reasonOf(const PngState &s)
{
    if (s.endsEarly)
        return fillIn(QCoreApplication::translate("PictureFiles", "the file ends early"));
    if (s.error[0] == '\0')
        return fillIn(QCoreApplication::translate("PictureFiles", "unknown error"));
    return s.error;
}

// The eXIf chunk's data, wherever it stands among the chunks.
QByteArray pngExif(const QByteArray &bytes)
{
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const uint32_t size = qFromBigEndian<uint32_t>(bytes.constData() + at);
        if (size > uint32_t(bytes.size() - at - 12))
            break;
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "eXIf")
            return bytes.mid(at + 8, qsizetype(size));
        if (type == "IEND")
            break;
        at += 12 + qsizetype(size);
    }
    return {};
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
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles",
                                                        "not enough memory to read a PNG")));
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
        // In each message %1 is libpng's reason, or "the file ends early".
        const std::string reason = reasonOf(s);
        if (s.rowsDone == 0 && !(s.imageDone)) {
            if (!s.headerRead)
                //: %1 is libpng's reason, or "the file ends early"
                refuse(name, fillIn(QCoreApplication::translate("PictureFiles",
                                                                "PNG header damaged (%1)"),
                                    {reason}));
            //: %1 is libpng's reason, or "the file ends early"
            refuse(name,
                   fillIn(QCoreApplication::translate("PictureFiles", "PNG damaged (%1)"), {reason}));
        }
        if (s.imageDone)
            out.damage.push_back(fillIn(
                //: %1 is libpng's reason, or "the file ends early"
                QCoreApplication::translate("PictureFiles", "damaged after its pixels (%1)"),
                {reason}));
        else
            out.damage.push_back(fillIn(
                //: %1 is libpng's reason, or "the file ends early"
                QCoreApplication::translate(
                    "PictureFiles", "PNG damaged (%1) after %2 of its %3 rows; the rest is shown white"),
                {reason, std::to_string(s.rowsDone), std::to_string(s.image.height())}));
    } else if (s.cut) {
        out.damage.push_back(
            fillIn(QCoreApplication::translate("PictureFiles", "the file ends early")));
    }
    out.image = std::move(s.image);
    out.orientation = exifOrientation(pngExif(bytes));
    return out;
}

} // namespace platform::decoders

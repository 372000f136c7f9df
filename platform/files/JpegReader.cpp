// JPEG straight into the surface's rows: libjpeg-turbo converts to blue,
// green, red itself, so the pixels are written once, where they stay.
// Only the files whose picture needs nothing more than that come here; a
// turned photo, CMYK, 12-bit data or a file libjpeg gives up on goes the
// general way (Qt's reader), which also gives it its messages.

#include "PictureDecoders.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <jpeglib.h>

namespace platform::decoders {

namespace {

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    std::vector<std::string> *warnings;
};

[[noreturn]] void giveUp(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap *>(info->err)->escape, 1);
}

// libjpeg's warnings are all about damaged data ("Premature end of JPEG
// file", "Corrupt JPEG data: ..."); its own emit_message passes on the
// first of them only, as Qt's reader shows it.
void keepWarning(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    auto *trap = reinterpret_cast<ErrorTrap *>(info->err);
    // No exception may cross libjpeg's C frames: no memory for the
    // warning gives up the direct way, as any libjpeg error does.
    bool kept = true;
    try {
        if (std::find(trap->warnings->begin(), trap->warnings->end(), text) ==
            trap->warnings->end())
            trap->warnings->emplace_back(text);
    } catch (...) {
        kept = false;
    }
    if (!kept)
        giveUp(info);
}

// Whether the picture is upright as stored, by the first APP1 segment that
// holds EXIF: read as the general way reads it, so that both ways agree.
bool storedUpright(const jpeg_decompress_struct &info)
{
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1 || m->data_length < 6 ||
            std::memcmp(m->data, "Exif\0\0", 6) != 0)
            continue;
        return exifOrientation(QByteArray::fromRawData(reinterpret_cast<const char *>(m->data),
                                                       qsizetype(m->data_length))) == 1;
    }
    return true;
}

// The file's bytes, all in memory. Past their end the source gives an end
// marker without a word of its own, as Qt's reader's source does: the
// decoder's own warning about the cut is then the one the user reads.
struct Source {
    jpeg_source_mgr manager;
};

const JOCTET kEnd[2] = {0xFF, JPEG_EOI};

void startSource(j_decompress_ptr) {}

boolean refillSource(j_decompress_ptr info)
{
    info->src->next_input_byte = kEnd;
    info->src->bytes_in_buffer = sizeof kEnd;
    return TRUE;
}

void skipSource(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    while (size_t(count) > info->src->bytes_in_buffer) {
        count -= long(info->src->bytes_in_buffer);
        refillSource(info);
    }
    info->src->next_input_byte += count;
    info->src->bytes_in_buffer -= size_t(count);
}

void endSource(j_decompress_ptr) {}

class Decompressor {
public:
    explicit Decompressor(std::vector<std::string> &warnings)
    {
        trap_.warnings = &warnings;
        info_.err = jpeg_std_error(&trap_.manager);
        trap_.manager.error_exit = giveUp;
        trap_.manager.output_message = keepWarning;
        jpeg_create_decompress(&info_);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;

    // Kept free of objects with destructors: libjpeg's errors jump out of
    // it. Returns false when libjpeg gave up or the file is not one for
    // the direct way; `allocate` is called once the size is known.
    bool run(const QByteArray &bytes, const std::string &name,
             const std::function<PixelRows(int, int)> &allocate)
    {
        if (setjmp(trap_.escape))
            return false;
        source_.manager.init_source = startSource;
        source_.manager.fill_input_buffer = refillSource;
        source_.manager.skip_input_data = skipSource;
        source_.manager.resync_to_restart = jpeg_resync_to_restart;
        source_.manager.term_source = endSource;
        source_.manager.next_input_byte = reinterpret_cast<const JOCTET *>(bytes.constData());
        source_.manager.bytes_in_buffer = size_t(bytes.size());
        info_.src = &source_.manager;
        jpeg_save_markers(&info_, JPEG_APP0 + 1, 0xFFFF);
        if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK)
            return false;
        const bool plain = info_.data_precision == 8 &&
                           ((info_.jpeg_color_space == JCS_YCbCr && info_.num_components == 3) ||
                            (info_.jpeg_color_space == JCS_RGB && info_.num_components == 3) ||
                            (info_.jpeg_color_space == JCS_GRAYSCALE && info_.num_components == 1));
        if (!plain || !storedUpright(info_))
            return false;
        checkAnnouncedSize(name, info_.image_width, info_.image_height);
        info_.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&info_);
        const PixelRows rows = allocate(int(info_.output_width), int(info_.output_height));
        constexpr int kRowsAtOnce = 16;
        JSAMPROW at[kRowsAtOnce];
        while (info_.output_scanline < info_.output_height) {
            const JDIMENSION first = info_.output_scanline;
            const JDIMENSION count = std::min<JDIMENSION>(kRowsAtOnce, info_.output_height - first);
            for (JDIMENSION i = 0; i < count; ++i)
                at[i] = rows.bits + ptrdiff_t(first + i) * rows.stride;
            jpeg_read_scanlines(&info_, at, count);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

private:
    ErrorTrap trap_{};
    Source source_{};
    jpeg_decompress_struct info_{};
};

} // namespace

bool isJpeg(const QByteArray &head)
{
    return head.startsWith("\xff\xd8\xff");
}

bool decodeJpegInto(const QByteArray &bytes, const std::string &name,
                    std::vector<std::string> &damage,
                    const std::function<PixelRows(int, int)> &allocate)
{
    std::vector<std::string> warnings;
    Decompressor decompressor(warnings);
    if (!decompressor.run(bytes, name, allocate))
        return false;
    damage = std::move(warnings);
    return true;
}

} // namespace platform::decoders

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

uint32_t number(const uint8_t *at, int size, bool little)
{
    uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = v << 8 | at[little ? size - 1 - i : i];
    return v;
}

// Whether the EXIF block of an APP1 segment ("Exif\0\0" and a TIFF
// header) surely says the picture is upright: an orientation of 1, or a
// first directory read whole without one. Anything unclear says no.
bool exifSaysUpright(const uint8_t *data, size_t size)
{
    if (size < 6 + 8 || std::memcmp(data, "Exif\0\0", 6) != 0)
        return false;
    const uint8_t *tiff = data + 6;
    const size_t length = size - 6;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return false;
    if (number(tiff + 2, 2, little) != 42)
        return false;
    const size_t directory = number(tiff + 4, 4, little);
    if (directory < 8 || directory + 2 > length)
        return false;
    const size_t entries = number(tiff + directory, 2, little);
    if (directory + 2 + entries * 12 > length)
        return false;
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t *entry = tiff + directory + 2 + i * 12;
        if (number(entry, 2, little) != 0x0112)
            continue;
        // SHORT, one value, stored in the entry itself.
        return number(entry + 2, 2, little) == 3 && number(entry + 4, 4, little) == 1 &&
               number(entry + 8, 2, little) == 1;
    }
    return true;
}

// Whether the picture is upright as stored: no APP1 segment holds EXIF, or
// the first one does and says so, and no other one does.
bool storedUpright(const jpeg_decompress_struct &info)
{
    bool first = true;
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1)
            continue;
        const bool exif = m->data_length >= 6 && std::memcmp(m->data, "Exif\0\0", 6) == 0;
        if (exif && !(first && exifSaysUpright(m->data, m->data_length)))
            return false;
        first = false;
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

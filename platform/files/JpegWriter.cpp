// JPEG straight from the surface's rows: libjpeg-turbo takes blue, green,
// red itself, so no converted copy of the picture is made. The settings
// are those the program has always saved with (baseline, 4:2:0, standard
// tables scaled by the quality, 72 dpi in the JFIF header), so the bytes
// are the same as ever.

#include "PictureEncoders.h"

#include "MessageText.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <jerror.h>
#include <stdexcept>

namespace platform::encoders {

namespace {

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char reason[JMSG_LENGTH_MAX];
};

[[noreturn]] void giveUp(j_common_ptr info)
{
    auto *trap = reinterpret_cast<ErrorTrap *>(info->err);
    info->err->format_message(info, trap->reason);
    std::longjmp(trap->escape, 1);
}

// The compressed bytes go into a QByteArray that grows by doubling.
struct Destination {
    jpeg_destination_mgr manager;
    QByteArray *bytes;
};

constexpr qsizetype kFirstBlock = 64 * 1024;

// No exception may cross libjpeg's C frames: a failed resize becomes
// libjpeg's own out-of-memory error, which jumps back to the caller.
bool resized(j_compress_ptr info, QByteArray &bytes, qsizetype size)
{
    bool done = true;
    try {
        bytes.resize(size);
    } catch (...) {
        done = false;
    }
    if (!done) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->msg_parm.i[0] = 0;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    return done;
}

void startDestination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<Destination *>(info->dest);
    resized(info, *d->bytes, kFirstBlock);
    d->manager.next_output_byte = reinterpret_cast<JOCTET *>(d->bytes->data());
    d->manager.free_in_buffer = size_t(d->bytes->size());
}

boolean growDestination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<Destination *>(info->dest);
    const qsizetype used = d->bytes->size();
    resized(info, *d->bytes, used * 2);
    d->manager.next_output_byte = reinterpret_cast<JOCTET *>(d->bytes->data() + used);
    d->manager.free_in_buffer = size_t(used);
    return TRUE;
}

void endDestination(j_compress_ptr info)
{
    auto *d = reinterpret_cast<Destination *>(info->dest);
    d->bytes->resize(d->bytes->size() - qsizetype(d->manager.free_in_buffer));
}

class Compressor {
public:
    Compressor()
    {
        info_.err = jpeg_std_error(&trap_.manager);
        trap_.manager.error_exit = giveUp;
        jpeg_create_compress(&info_);
    }
    ~Compressor() { jpeg_destroy_compress(&info_); }
    Compressor(const Compressor &) = delete;
    Compressor &operator=(const Compressor &) = delete;

    // Kept free of objects with destructors: libjpeg's errors jump out of
    // it. Returns false, with the reason in reason(), when libjpeg failed.
    bool run(const QImage &bgr, int quality, QByteArray &out)
    {
        if (setjmp(trap_.escape))
            return false;
        destination_.manager.init_destination = startDestination;
        destination_.manager.empty_output_buffer = growDestination;
        destination_.manager.term_destination = endDestination;
        destination_.bytes = &out;
        info_.dest = &destination_.manager;
        info_.image_width = JDIMENSION(bgr.width());
        info_.image_height = JDIMENSION(bgr.height());
        info_.input_components = 3;
        info_.in_color_space = JCS_EXT_BGR;
        jpeg_set_defaults(&info_);
        jpeg_set_colorspace(&info_, JCS_YCbCr);
        jpeg_set_quality(&info_, quality, TRUE);
        info_.density_unit = 1; // dots per inch
        info_.X_density = 72;
        info_.Y_density = 72;
        jpeg_start_compress(&info_, TRUE);
        constexpr int kRowsAtOnce = 16;
        JSAMPROW at[kRowsAtOnce];
        while (info_.next_scanline < info_.image_height) {
            const JDIMENSION first = info_.next_scanline;
            const JDIMENSION count = std::min<JDIMENSION>(kRowsAtOnce, info_.image_height - first);
            for (JDIMENSION i = 0; i < count; ++i)
                at[i] = const_cast<JSAMPROW>(bgr.constScanLine(int(first + i)));
            jpeg_write_scanlines(&info_, at, count);
        }
        jpeg_finish_compress(&info_);
        return true;
    }

    const char *reason() const { return trap_.reason; }

private:
    ErrorTrap trap_{};
    Destination destination_{};
    jpeg_compress_struct info_{};
};

} // namespace

QByteArray encodeJpeg(const QImage &bgr, int quality, const std::string &name)
{
    if (bgr.format() != QImage::Format_BGR888)
        throw std::logic_error("encodeJpeg takes 24-bit blue, green, red pictures only");
    QByteArray bytes;
    Compressor compressor;
    if (!compressor.run(bgr, quality, bytes))
        //: %1 is the file's name, %2 why
        throw std::runtime_error(
            fillIn(QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"),
                   {name, compressor.reason()}));
    return bytes;
}

} // namespace platform::encoders

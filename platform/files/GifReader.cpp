// GIF through giflib. A GIF's picture is what a browser shows as its first
// frame: the image blocks up to and including the first one with a delay,
// each drawn in order on the logical screen (transparent at first) after
// the previous block's disposal. Blocks of no delay make one picture of
// many palettes ("true colour" GIFs) or of overlapping parts.

#include "PictureDecoders.h"

#include <gif_lib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace platform::decoders {

namespace {

struct Source {
    const QByteArray *bytes;
    qsizetype at = 0;
};

int readBytes(GifFileType *gif, GifByteType *to, int wanted)
{
    auto *source = static_cast<Source *>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(wanted, source->bytes->size() - source->at);
    std::memcpy(to, source->bytes->constData() + source->at, size_t(n));
    source->at += n;
    return int(n);
}

struct CloseGif {
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::string reasonOf(int error)
{
    const char *text = GifErrorString(error);
    std::string reason = text ? text : "unknown error";
    // giflib's words start with a capital and may end with a full stop.
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    if (!reason.empty())
        reason[0] = char(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

// The row of an interlaced image's `line`-th line: every 8th row from 0,
// every 8th from 4, every 4th from 2, every 2nd from 1.
int interlacedRow(int line, int height)
{
    const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto &[start, step] : passes) {
        const int rows = height > start ? (height - start + step - 1) / step : 0;
        if (line < rows)
            return start + line * step;
        line -= rows;
    }
    return -1;
}

class Composer {
public:
    Composer(GifFileType *gif, const std::string &name, Decoded &out)
        : gif_(gif), name_(name), out_(out)
    {
    }

    // Draws blocks until the first frame is complete, or the file ends or
    // breaks (what was drawn is the picture then, and the damage noted).
    void compose();
    // Counts the frames that follow, without decoding them.
    void countFrames();
    bool anyRow() const { return anyRow_; }
    QImage take() { return std::move(canvas_); }

private:
    void allocate();
    bool drawBlock(const GraphicsControlBlock &control);
    // Reads one extension record whole, taking a graphics control block
    // into `control`; false when the file fails within it.
    bool readExtension(GraphicsControlBlock &control);

    void noteDamage(const std::string &what)
    {
        if (std::find(out_.damage.begin(), out_.damage.end(), what) == out_.damage.end())
            out_.damage.push_back(what);
    }

    GifFileType *gif_;
    const std::string &name_;
    Decoded &out_;
    QImage canvas_;
    bool anyRow_ = false;
};

void Composer::allocate()
{
    int width = gif_->SWidth, height = gif_->SHeight;
    // A screen of no size: the first block's extent is the picture.
    if (width <= 0 || height <= 0) {
        width = gif_->Image.Left + gif_->Image.Width;
        height = gif_->Image.Top + gif_->Image.Height;
    }
    if (width <= 0 || height <= 0)
        refuse(name_, "GIF announces a picture of no pixels");
    checkAnnouncedSize(name_, width, height);
    canvas_ = QImage(width, height, QImage::Format_RGBA8888);
    if (canvas_.isNull())
        notEnoughMemory(name_, width, height);
    canvas_.fill(Qt::transparent);
}

// Decodes the image block whose descriptor was just read onto the canvas;
// false when its data broke off.
bool Composer::drawBlock(const GraphicsControlBlock &control)
{
    const GifImageDesc &d = gif_->Image;
    const ColorMapObject *map = d.ColorMap ? d.ColorMap : gif_->SColorMap;
    if (!map)
        noteDamage("an image block without a colour table (shown in greys)");
    const int mapSize = map ? map->ColorCount : 256;
    const int width = std::max(0, d.Width), height = std::max(0, d.Height);
    const int canvasW = canvas_.width(), canvasH = canvas_.height();

    // The area that a "restore to previous" disposal puts back.
    const QRect area = QRect(d.Left, d.Top, width, height).intersected(canvas_.rect());
    const QImage before =
        control.DisposalMode == DISPOSE_PREVIOUS ? canvas_.copy(area) : QImage();

    std::vector<GifPixelType> line(size_t(std::max(width, 1)));
    bool beyondPalette = false;
    for (int i = 0; i < height; ++i) {
        if (DGifGetLine(gif_, line.data(), width) == GIF_ERROR) {
            noteDamage(reasonOf(gif_->Error) + " in an image block; what it holds beyond is not shown");
            return false;
        }
        anyRow_ = true;
        const int y = d.Top + (d.Interlace ? interlacedRow(i, height) : i);
        if (y < 0 || y >= canvasH)
            continue;
        auto *row = reinterpret_cast<uint8_t *>(canvas_.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int cx = d.Left + x;
            const int index = line[size_t(x)];
            if (cx < 0 || cx >= canvasW || index == control.TransparentColor)
                continue;
            uint8_t *p = row + 4 * size_t(cx);
            if (index >= mapSize) {
                // Beyond the table: black, as a table filled up to 256
                // entries with black shows it.
                beyondPalette = true;
                p[0] = p[1] = p[2] = 0;
            } else if (map) {
                const GifColorType &c = map->Colors[index];
                p[0] = c.Red;
                p[1] = c.Green;
                p[2] = c.Blue;
            } else {
                p[0] = p[1] = p[2] = uint8_t(index);
            }
            p[3] = 255;
        }
    }
    if (beyondPalette)
        noteDamage("colour indices beyond its colour table (shown black)");

    // The disposal matters only to a block drawn after this one.
    if (control.DelayTime == 0) {
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                std::memset(canvas_.scanLine(y) + 4 * size_t(area.left()), 0,
                            4 * size_t(area.width()));
        } else if (control.DisposalMode == DISPOSE_PREVIOUS && !before.isNull()) {
            for (int y = 0; y < before.height(); ++y)
                std::memcpy(canvas_.scanLine(area.top() + y) + 4 * size_t(area.left()),
                            before.constScanLine(y), 4 * size_t(area.width()));
        }
    }
    return true;
}

void Composer::compose()
{
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_, &type) == GIF_ERROR)
            break;
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!readExtension(control))
                break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            break;
        if (DGifGetImageDesc(gif_) == GIF_ERROR)
            break;
        if (canvas_.isNull())
            allocate();
        if (!drawBlock(control))
            return;
        // A block that is shown for a while ends the first frame.
        if (control.DelayTime > 0)
            return;
        control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    if (canvas_.isNull())
        refuse(name_, "GIF damaged (" + reasonOf(gif_->Error) + ") before its first image");
    // A file that just stops after a whole block lacks only its trailer.
    if (gif_->Error != 0 && gif_->Error != D_GIF_ERR_READ_FAILED)
        noteDamage(reasonOf(gif_->Error));
}

bool Composer::readExtension(GraphicsControlBlock &control)
{
    int code = 0;
    GifByteType *ext = nullptr;
    if (DGifGetExtension(gif_, &code, &ext) == GIF_ERROR)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
        DGifExtensionToGCB(ext[0], ext + 1, &control);
    bool ok = true;
    while (ext && ok)
        ok = DGifGetExtensionNext(gif_, &ext) != GIF_ERROR;
    return ok;
}

void Composer::countFrames()
{
    // The first frame is drawn; each further block with a delay, and a
    // last run of blocks without one, is one more.
    int delay = 0;
    bool open = false;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            GraphicsControlBlock control{};
            control.DelayTime = delay;
            if (!readExtension(control))
                break;
            delay = control.DelayTime;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif_) == GIF_ERROR)
            break;
        int codeSize = 0;
        GifByteType *block = nullptr;
        if (DGifGetCode(gif_, &codeSize, &block) == GIF_ERROR)
            break;
        bool ok = true;
        while (block && ok)
            ok = DGifGetCodeNext(gif_, &block) != GIF_ERROR;
        if (!ok)
            break;
        // A new frame starts with the first block after one with a delay.
        if (!open) {
            ++out_.frames;
            open = true;
        }
        if (delay > 0)
            open = false;
        delay = 0;
    }
}

} // namespace

Decoded decodeGif(const QByteArray &bytes, const std::string &name)
{
    Source source{&bytes};
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&source, readBytes, &error));
    if (!gif)
        refuse(name, "GIF damaged (" + reasonOf(error) + ")");
    Decoded out;
    Composer composer(gif.get(), name, out);
    composer.compose();
    if (!composer.anyRow())
        refuse(name, "GIF damaged (" + (out.damage.empty() ? std::string("no image data") : out.damage.front()) + ")");
    composer.countFrames();
    out.image = composer.take();
    return out;
}

} // namespace platform::decoders

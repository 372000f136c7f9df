// GIF through giflib. A GIF's picture is what a browser shows as its first
// frame: its first image block drawn on the logical screen (transparent
// at first), whatever the block's delay; every further block is a frame of
// its own. A first block of no pixels or no data leaves the screen's
// background colour.

#include "PictureDecoders.h"

#include "MessageText.h"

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
    std::string reason =
        text ? text : fillIn(QCoreApplication::translate("PictureFiles", "unknown error"));
    // giflib's words start with a capital and may end with a full stop.
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    if (!reason.empty())
        reason[0] = char(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

// A block whose data is missing altogether, by giflib's reason.
std::string noData(int error)
{
    //: %1 is giflib's reason
    return fillIn(QCoreApplication::translate("PictureFiles",
                                              "its image holds no data (%1); the background is shown"),
                  {reasonOf(error)});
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

    // Draws the first image block on the logical screen, or leaves the
    // screen's background where the block has no pixels; the file breaking
    // within it leaves what was drawn, with the damage noted.
    void compose();
    // Counts the frames that follow, without decoding them.
    void countFrames();
    QImage take() { return std::move(canvas_); }

private:
    void allocate();
    void fillWithBackground();
    void drawBlock(const GraphicsControlBlock &control);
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
    bool plainText_ = false;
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
        refuse(name_, fillIn(QCoreApplication::translate("PictureFiles",
                                                         "GIF announces a picture of no pixels")));
    checkAnnouncedSize(name_, width, height);
    canvas_ = QImage(width, height, QImage::Format_RGBA8888);
    if (canvas_.isNull())
        notEnoughMemory(name_, width, height);
    canvas_.fill(Qt::transparent);
}

// The logical screen's background colour, where the global table holds it;
// clear otherwise.
void Composer::fillWithBackground()
{
    const ColorMapObject *map = gif_->SColorMap;
    if (!map || gif_->SBackGroundColor < 0 || gif_->SBackGroundColor >= map->ColorCount)
        return;
    const GifColorType &c = map->Colors[gif_->SBackGroundColor];
    canvas_.fill(QColor(c.Red, c.Green, c.Blue));
}

// Decodes the image block whose descriptor was just read onto the canvas.
void Composer::drawBlock(const GraphicsControlBlock &control)
{
    const GifImageDesc &d = gif_->Image;
    const ColorMapObject *map = d.ColorMap ? d.ColorMap : gif_->SColorMap;
    if (!map)
        noteDamage(fillIn(QCoreApplication::translate(
            "PictureFiles", "an image block without a colour table (shown in greys)")));
    const int mapSize = map ? map->ColorCount : 256;
    const int width = std::max(0, d.Width), height = std::max(0, d.Height);
    const int canvasW = canvas_.width(), canvasH = canvas_.height();

    std::vector<GifPixelType> line(size_t(std::max(width, 1)));
    bool beyondPalette = false;
    for (int i = 0; i < height; ++i) {
        if (DGifGetLine(gif_, line.data(), width) == GIF_ERROR) {
            if (i == 0) {
                // No image data at all: the screen as it is without it.
                fillWithBackground();
                noteDamage(noData(gif_->Error));
            } else {
                //: %1 is giflib's reason
                noteDamage(fillIn(QCoreApplication::translate(
                                      "PictureFiles",
                                      "%1 in an image block; what it holds beyond is not shown"),
                                  {reasonOf(gif_->Error)}));
            }
            return;
        }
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
        noteDamage(fillIn(QCoreApplication::translate(
            "PictureFiles", "colour indices beyond its colour table (shown black)")));
}

void Composer::compose()
{
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!readExtension(control))
                break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            break;
        if (DGifGetImageDesc(gif_) == GIF_ERROR) {
            // A descriptor read whole with nothing after it: the screen
            // without the block's data.
            if (gif_->Image.Width <= 0 || gif_->Image.Height <= 0)
                break;
            allocate();
            fillWithBackground();
            noteDamage(noData(gif_->Error));
            return;
        }
        allocate();
        // The first frame is the first image block, whatever its delay, as
        // browsers show it. A block of no pixels leaves the background.
        if (gif_->Image.Width <= 0 || gif_->Image.Height <= 0) {
            fillWithBackground();
            // Its (empty) data is passed over for the frames after it.
            int codeSize = 0;
            GifByteType *block = nullptr;
            if (DGifGetCode(gif_, &codeSize, &block) != GIF_ERROR)
                while (block && DGifGetCodeNext(gif_, &block) != GIF_ERROR) {
                }
        } else {
            drawBlock(control);
        }
        return;
    }
    if (canvas_.isNull())
        //: %1 is giflib's reason, or "no image"
        refuse(name_, fillIn(QCoreApplication::translate("PictureFiles",
                                                         "GIF damaged (%1) before its first image"),
                             {gif_->Error != 0
                                  ? reasonOf(gif_->Error)
                                  : fillIn(QCoreApplication::translate("PictureFiles", "no image"))}));
}

bool Composer::readExtension(GraphicsControlBlock &control)
{
    int code = 0;
    GifByteType *ext = nullptr;
    if (DGifGetExtension(gif_, &code, &ext) == GIF_ERROR)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
        DGifExtensionToGCB(ext[0], ext + 1, &control);
    if (code == PLAINTEXT_EXT_FUNC_CODE && !plainText_) {
        plainText_ = true;
        out_.notes.push_back(fillIn(QCoreApplication::translate(
            "PictureFiles",
            "its plain-text extension (text to draw over the picture) is not shown and is not kept")));
    }
    bool ok = true;
    while (ext && ok)
        ok = DGifGetExtensionNext(gif_, &ext) != GIF_ERROR;
    return ok;
}

void Composer::countFrames()
{
    // Every image block after the first is one more frame.
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            GraphicsControlBlock control{};
            if (!readExtension(control))
                break;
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
        ++out_.frames;
    }
}

} // namespace

Decoded decodeGif(const QByteArray &bytes, const std::string &name)
{
    Source source{&bytes};
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&source, readBytes, &error));
    if (!gif)
        //: %1 is giflib's reason
        refuse(name, fillIn(QCoreApplication::translate("PictureFiles", "GIF damaged (%1)"),
                            {reasonOf(error)}));
    Decoded out;
    Composer composer(gif.get(), name, out);
    composer.compose();
    composer.countFrames();
    out.image = composer.take();
    return out;
}

} // namespace platform::decoders

#include "PictureReader.h"

#include "BitmapReader.h"
#include "MessageText.h"
#include "PictureDecoders.h"
#include "PictureSniff.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Enough for every reader to recognise its format.
constexpr qint64 kSniffBytes = 4096;

// Decoded pixels take at most 16 bytes each (four 32-bit floats).
constexpr int64_t kMaxBytesPerDecodedPixel = 16;

// Why no reader took the content, when its first bytes tell: a damaged
// signature, or a name that promises a format the content is not.
std::string unreadableDetail(const QByteArray &head, const QByteArray &suffix)
{
    if (head.size() >= 4 && head.mid(1, 3) == "PNG")
        return fillIn(QCoreApplication::translate("PictureFiles", "PNG signature damaged"));
    if (head.startsWith("GIF"))
        return fillIn(QCoreApplication::translate("PictureFiles", "GIF signature damaged"));
    if (head.startsWith("\xff\xd8"))
        return fillIn(QCoreApplication::translate("PictureFiles", "JPEG damaged at its start"));
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return fillIn(QCoreApplication::translate("PictureFiles", "WebP damaged at its start"));
    if (head.startsWith("II*") || head.startsWith("MM\0*"))
        return fillIn(QCoreApplication::translate("PictureFiles", "TIFF damaged at its start"));
    static const char *const promised[][2] = {
        {"png", "PNG"},  {"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"gif", "GIF"},   {"tif", "TIFF"},
        {"tiff", "TIFF"}, {"webp", "WebP"}, {"tga", "TGA"},  {"ppm", "netpbm"}, {"pgm", "netpbm"},
        {"pbm", "netpbm"}, {"pnm", "netpbm"}, {"heic", "HEIF"}, {"heif", "HEIF"},
        {"avif", "AVIF"},  {"jxl", "JPEG XL"}};
    for (const auto &[ext, format] : promised)
        if (suffix == ext)
            //: %1 is the picture format the file's name promises: PNG, JPEG, netpbm...
            return fillIn(QCoreApplication::translate("PictureFiles", "the content is not %1"),
                          {format});
    return {};
}

[[noreturn]] void notValid(const std::string &name, const std::string &detail)
{
    if (detail.empty())
        decoders::refuse(
            name, fillIn(QCoreApplication::translate("PictureFiles", "not a picture Lumivane can read")));
    //: %1 says why: "PNG signature damaged", "the content is not JPEG"...
    decoders::refuse(name, fillIn(QCoreApplication::translate(
                                      "PictureFiles", "not a picture Lumivane can read (%1)"),
                                  {detail}));
}

[[noreturn]] void tooLarge(const std::string &name, int64_t width, int64_t height)
{
    decoders::refuse(name, fillIn(QCoreApplication::translate(
                                      "PictureFiles",
                                      "too large to open: %1 x %2 pixels; at most %3 pixels can be opened"),
                                  {std::to_string(width), std::to_string(height),
                                   std::to_string(picturePixelLimit())}));
}

bool isDeepFormat(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The bits a channel of a deep format.
int channelBitsOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
        return 10;
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return 32;
    default:
        return isDeepFormat(format) ? 16 : 8;
    }
}

// `image` turned upright by its EXIF orientation.
QImage upright(QImage image, int orientation)
{
    const QTransform quarter = QTransform().rotate(90);
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5: // transposed
        return image.transformed(quarter).mirrored(true, false);
    case 6:
        return image.transformed(quarter);
    case 7: // transversed
        return image.transformed(quarter).mirrored(false, true);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

// A WebP's EXIF chunk.
QByteArray webpExif(const QByteArray &bytes)
{
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = qFromLittleEndian<uint32_t>(bytes.constData() + at + 4);
        if (bytes.mid(at, 4) == "EXIF")
            return bytes.mid(at + 8, qsizetype(size));
        if (size > uint32_t(bytes.size() - at - 8))
            break;
        at += 8 + qsizetype(size) + qsizetype(size % 2);
    }
    return {};
}

// A JPEG's first APP1 segment that holds EXIF, found as libjpeg finds its
// markers (bytes that are no marker skipped, fill bytes and stuffed zeros
// too), so that it is the segment the direct decoder and the metadata
// read; the segments end where the scan begins.
QByteArray jpegExif(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    qsizetype at = 2;
    for (;;) {
        while (at < size && uint8_t(bytes[at]) != 0xFF)
            ++at;
        while (at < size && uint8_t(bytes[at]) == 0xFF)
            ++at;
        if (at >= size)
            return {};
        const uint8_t marker = uint8_t(bytes[at++]);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // a stuffed zero, or a marker without a length
        if (marker == 0xDA || marker == 0xD9 || at + 2 > size)
            return {};
        const qsizetype length = qFromBigEndian<uint16_t>(bytes.constData() + at);
        if (length < 2)
            return {};
        if (marker == 0xE1) {
            const QByteArray data = bytes.mid(at + 2, length - 2);
            if (data.startsWith(QByteArray("Exif\0\0", 6)))
                return data;
        }
        at += length;
    }
}

// One 16-bit channel over white at 16-bit alpha, rounded to the nearest
// 8-bit value: round((c a + 65535 (65535 - a)) 255 / 65535^2). Exact for
// 8-bit sources too, whose values arrive multiplied by 257.
inline uint8_t onWhite(uint64_t c, uint64_t a)
{
    constexpr uint64_t kMax = 65535;
    constexpr uint64_t kDen = kMax * kMax;
    return uint8_t(((c * a + kMax * (kMax - a)) * 255 + kDen / 2) / kDen);
}

// Qt's decoders tell why a picture is damaged only in warnings ("Invalid
// JPEG file structure: missing SOS marker"), while the reader's own error
// says just "Unable to read image data". The warnings of a read on this
// thread are held back, to become the message if the read fails and to go
// on to the usual handler if it works.
thread_local std::vector<std::pair<QtMsgType, QString>> *tl_warnings = nullptr;
// The handler that was in place before ours. Another thread's message can
// reach ours between its installation and the moment this learns the
// previous one: such a message waits on the lock the installation holds.
std::mutex g_installing;
std::atomic<QtMessageHandler> g_nextHandler{nullptr};

void holdWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (tl_warnings && type == QtWarningMsg) {
        tl_warnings->emplace_back(type, text);
        return;
    }
    QtMessageHandler next = g_nextHandler.load(std::memory_order_acquire);
    if (!next) {
        const std::lock_guard lock(g_installing);
        next = g_nextHandler.load(std::memory_order_acquire);
    }
    next(type, context, text);
}

class WarningsHeld {
public:
    WarningsHeld()
    {
        static std::once_flag installed;
        std::call_once(installed, [] {
            const std::lock_guard lock(g_installing);
            g_nextHandler.store(qInstallMessageHandler(holdWarnings), std::memory_order_release);
        });
        tl_warnings = &held_;
    }
    ~WarningsHeld() { tl_warnings = nullptr; }
    WarningsHeld(const WarningsHeld &) = delete;
    WarningsHeld &operator=(const WarningsHeld &) = delete;

    // The decoder's last word, or `fallback` when it said nothing.
    QString reason(const QString &fallback) const
    {
        return held_.empty() ? fallback : held_.back().second;
    }
    // The distinct warnings, in order, kept from the terminal.
    std::vector<std::string> take()
    {
        tl_warnings = nullptr;
        std::vector<std::string> texts;
        for (const auto &held : held_) {
            std::string text = held.second.toStdString();
            if (std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(std::move(text));
        }
        held_.clear();
        return texts;
    }
    void release()
    {
        tl_warnings = nullptr;
        for (const auto &[type, text] : held_)
            qWarning("%s", qPrintable(text));
        held_.clear();
    }

private:
    std::vector<std::pair<QtMsgType, QString>> held_;
};

// The opaque 24-bit picture of `image`, noting in `extras` what it loses.
QImage to24Bit(QImage image, PictureExtras &extras, const std::string &name)
{
    const int width = image.width(), height = image.height();
    const bool deep = isDeepFormat(image.format());
    if (!image.hasAlphaChannel() && !deep) {
        QImage out = image.convertToFormat(QImage::Format_BGR888);
        if (out.isNull())
            decoders::notEnoughMemory(name, width, height);
        return out;
    }
    // Wide, straight (not premultiplied) values: every source format fits.
    image = image.convertToFormat(QImage::Format_RGBA64);
    QImage out(width, height, QImage::Format_BGR888);
    if (image.isNull() || out.isNull())
        decoders::notEnoughMemory(name, width, height);
    bool translucent = false, fine = false;
    for (int y = 0; y < height; ++y) {
        const QRgba64 *in = reinterpret_cast<const QRgba64 *>(image.constScanLine(y));
        uint8_t *to = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgba64 p = in[x];
            const uint64_t a = p.alpha();
            translucent = translucent || a != 65535;
            fine = fine || p.red() % 257 || p.green() % 257 || p.blue() % 257 || a % 257;
            to[3 * x] = onWhite(p.blue(), a);
            to[3 * x + 1] = onWhite(p.green(), a);
            to[3 * x + 2] = onWhite(p.red(), a);
        }
    }
    extras.translucent = translucent;
    extras.deepChannels = deep && fine;
    return out;
}

// The ExtraSamples values (tag 338) of a TIFF's first directory: 1 is
// associated (premultiplied) alpha, 2 unassociated. Empty when there are
// none or the directory cannot be read.
std::vector<int> tiffExtraSamples(QIODevice &device)
{
    if (!device.seek(0))
        return {};
    const QByteArray header = device.read(8);
    if (header.size() < 8 || (!header.startsWith("II") && !header.startsWith("MM")))
        return {};
    const bool little = header[0] == 'I';
    const auto number = [little](const QByteArray &b, int at, int size) {
        uint32_t v = 0;
        for (int i = 0; i < size; ++i) {
            const uint32_t byte = uint8_t(b[at + (little ? size - 1 - i : i)]);
            v = v << 8 | byte;
        }
        return v;
    };
    if (number(header, 2, 2) != 42 || !device.seek(number(header, 4, 4)))
        return {};
    const QByteArray count = device.read(2);
    if (count.size() < 2)
        return {};
    const uint32_t entries = number(count, 0, 2);
    const QByteArray table = device.read(qint64(entries) * 12);
    for (uint32_t i = 0; i + 1 <= entries && qsizetype(i * 12 + 12) <= table.size(); ++i) {
        const int at = int(i * 12);
        if (number(table, at, 2) != 338)
            continue;
        const uint32_t type = number(table, at + 2, 2), n = number(table, at + 4, 4);
        if (type != 3 || n == 0 || n > 64) // SHORT values only
            return {};
        QByteArray values = table.mid(at + 8, 4);
        if (n > 2) {
            if (!device.seek(number(table, at + 8, 4)))
                return {};
            values = device.read(qint64(n) * 2);
            if (values.size() < qsizetype(n) * 2)
                return {};
        }
        std::vector<int> samples;
        for (uint32_t k = 0; k < n; ++k)
            samples.push_back(int(number(values, int(2 * k), 2)));
        return samples;
    }
    return {};
}

// Qt's TIFF reader takes every alpha as unassociated; a file whose
// ExtraSamples says associated holds premultiplied values.
QImage honourAssociatedAlpha(QImage image, QIODevice &device)
{
    if (!image.hasAlphaChannel())
        return image;
    const std::vector<int> extra = tiffExtraSamples(device);
    if (extra.empty() || extra.front() != 1)
        return image;
    switch (image.format()) {
    case QImage::Format_ARGB32:
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    case QImage::Format_RGBA8888:
        image.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
        break;
    case QImage::Format_RGBA64:
        image.reinterpretAsFormat(QImage::Format_RGBA64_Premultiplied);
        break;
    case QImage::Format_RGBA16FPx4:
        image.reinterpretAsFormat(QImage::Format_RGBA16FPx4_Premultiplied);
        break;
    case QImage::Format_RGBA32FPx4:
        image.reinterpretAsFormat(QImage::Format_RGBA32FPx4_Premultiplied);
        break;
    default:
        break;
    }
    return image;
}

bool isNetpbm(const QByteArray &head)
{
    return head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
           std::isspace(static_cast<unsigned char>(head[2]));
}

// A TGA says so by its name or by its version 2 footer; the header alone
// fits too much else.
bool isTga(QIODevice &device, const QByteArray &head, const QByteArray &suffix)
{
    if (!decoders::isTgaHeader(head))
        return false;
    if (suffix == "tga" || suffix == "icb" || suffix == "vda" || suffix == "vst")
        return true;
    const qint64 size = device.size();
    if (size < 26 || !device.seek(size - 26))
        return false;
    const bool footer = decoders::hasTgaFooter(device.read(26));
    device.seek(0);
    return footer;
}

// Reads the picture from a file's `bytes`; `name` gives messages and the
// format it suggests.
QImage readFrom(const QByteArray &bytes, const std::string &name, PictureExtras *extras)
{
    const QByteArray head = bytes.left(kSniffBytes);
    QBuffer device;
    device.setData(bytes); // shared, not copied
    device.open(QIODevice::ReadOnly);
    const QByteArray suffix =
        QFileInfo(QString::fromStdString(name)).suffix().toLower().toLatin1();
    const auto finish = [&](decoders::Decoded decoded) {
        PictureExtras found;
        found.frames = decoded.frames;
        if (decoded.orientation != 1) {
            const int width = decoded.image.width(), height = decoded.image.height();
            decoded.image = upright(std::move(decoded.image), decoded.orientation);
            if (decoded.image.isNull())
                decoders::notEnoughMemory(name, width, height);
        }
        const QImage &image = decoded.image;
        decoders::checkAnnouncedSize(name, image.width(), image.height());
        const QImage::Format format = image.format();
        QImage out = to24Bit(std::move(decoded.image), found, name);
        found.deepChannels = found.deepChannels || decoded.deepChannels;
        if (found.deepChannels)
            found.channelBits = decoded.channelBits > 0 ? decoded.channelBits
                                                        : channelBitsOf(format);
        for (const std::string &what : decoded.damage) {
            found.damage.push_back(what);
            found.warnings.push_back(namedMessage(name, what));
        }
        for (const std::string &what : decoded.notes)
            found.warnings.push_back(namedMessage(name, what));
        if (extras)
            *extras = found;
        return out;
    };

    // The formats that Qt's readers read wrongly in places have readers
    // of their own.
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return finish(decoders::decodePng(bytes, name));
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return finish(decoders::decodeGif(bytes, name));
    if (isNetpbm(head))
        return finish(decoders::decodeNetpbm(bytes, name));
    if (isTga(device, head, suffix))
        return finish(decoders::decodeTga(bytes, name));
    if (const auto kind = decoders::heifKindOf(head); kind != decoders::HeifKind::None)
        return finish(decoders::decodeHeif(bytes, name, kind));
    if (decoders::isJxl(head))
        return finish(decoders::decodeJxl(bytes, name));
    if ((head.startsWith("II*") || head.startsWith(QByteArray("MM\0*", 4))) &&
        decoders::tiffHasExtraSamplesQtDrops(bytes))
        return finish(decoders::decodeTiff(bytes, name));

    // Signatures are ambiguous (the wireless bitmap's few header rules fit
    // nearly anything), so a format that the name gives and that can read
    // the content comes first; then the content decides, without the
    // wireless bitmap's guess.
    WarningsHeld warnings;
    QByteArray format;
    if (!suffix.isEmpty() && suffix != "tga" &&
        QImageReader::supportedImageFormats().contains(suffix)) {
        QImageReader probe(&device, suffix);
        if (probe.canRead())
            format = suffix;
        device.seek(0);
    }
    if (format.isEmpty()) {
        QBuffer sniff;
        sniff.setData(head);
        sniff.open(QIODevice::ReadOnly);
        format = QImageReader::imageFormat(&sniff);
        if (format == "wbmp" || format == "tga")
            format.clear();
    }
    if (format.isEmpty() || format == "bmp" || format == "dib")
        notValid(name, unreadableDetail(head, suffix));

    const bool jpeg = format == "jpeg" || format == "jpg";
    QImageReader reader(&device, format);
    // Qt takes a JPEG's orientation from any of its EXIF directories, the
    // thumbnail's too; the picture's own is the first directory's.
    reader.setAutoTransform(!jpeg);
    const QSize size = reader.size();
    int64_t limitPixels = picturePixelLimit();
    if (size.isValid()) {
        const int64_t w = size.width(), h = size.height();
        decoders::checkAnnouncedSize(name, w, h);
        limitPixels = std::max<int64_t>(w * h, 1);
    }
    reader.setAllocationLimit(int(limitPixels * kMaxBytesPerDecodedPixel / (1024 * 1024) + 1));

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // A picture within the limits that the machine cannot hold.
        if (size.isValid() && QImage(size, QImage::Format_RGB32).isNull())
            decoders::notEnoughMemory(name, size.width(), size.height());
        decoders::refuse(name, warnings.reason(reader.errorString()).toStdString());
    }
    decoders::Decoded decoded;
    // libjpeg's warnings are all about damaged data ("Premature end of JPEG
    // file", "Corrupt JPEG data: ..."): the picture is shown, with them.
    if (jpeg) {
        decoded.damage = warnings.take();
        decoded.orientation = decoders::exifOrientation(jpegExif(bytes));
    } else {
        warnings.release();
    }
    if (format == "tiff" || format == "tif")
        image = honourAssociatedAlpha(std::move(image), device);
    // Qt's WebP reader leaves the EXIF orientation alone.
    if (format == "webp")
        decoded.orientation = decoders::exifOrientation(webpExif(bytes));
    // Counted afresh from the start: some readers count only from where
    // the device stands, which after a read is past the first header.
    if (device.seek(0)) {
        QImageReader counter(&device, format);
        decoded.frames = std::max(1, counter.imageCount());
    }
    decoded.image = std::move(image);
    return finish(std::move(decoded));
}

// A BMP's bytes under a name that is not a BMP's: the BMP reader's
// messages, with the name.
QImage bitmapNamed(const QByteArray &bytes, const std::string &name)
{
    QImage image;
    try {
        image = decodeBitmap(bytes);
    } catch (const std::runtime_error &e) {
        decoders::refuse(name, e.what());
    }
    if (image.isNull() || image.format() == QImage::Format_BGR888)
        return image;
    QImage out = image.convertToFormat(QImage::Format_BGR888);
    if (out.isNull())
        decoders::notEnoughMemory(name, image.width(), image.height());
    return out;
}

} // namespace

namespace decoders {

void refuse(const std::string &name, const std::string &why)
{
    throw std::runtime_error(namedMessage(name, why));
}

void notEnoughMemory(const std::string &name, int64_t width, int64_t height)
{
    refuse(name, fillIn(QCoreApplication::translate(
                            "PictureFiles", "not enough memory to open a picture of %1 x %2 pixels"),
                        {std::to_string(width), std::to_string(height)}));
}

void checkAnnouncedSize(const std::string &name, int64_t width, int64_t height)
{
    if (width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > picturePixelLimit())
        tooLarge(name, width, height);
}

int exifOrientation(const QByteArray &exif)
{
    qsizetype tiff = 0;
    if (exif.startsWith(QByteArray("Exif\0\0", 6)))
        tiff = 6;
    else if (exif.size() >= 4 && !exif.startsWith("II") && !exif.startsWith("MM"))
        tiff = 4 + qsizetype(qFromBigEndian<uint32_t>(exif.constData()));
    if (tiff < 0 || tiff + 8 > exif.size())
        return 1;
    const bool little = exif[tiff] == 'I';
    if (!little && exif[tiff] != 'M')
        return 1;
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<uint16_t>(exif.constData() + at)
                      : qFromBigEndian<uint16_t>(exif.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<uint32_t>(exif.constData() + at)
                      : qFromBigEndian<uint32_t>(exif.constData() + at);
    };
    if (u16(tiff + 2) != 42)
        return 1;
    const qsizetype ifd = tiff + qsizetype(u32(tiff + 4));
    if (ifd < tiff || ifd + 2 > exif.size())
        return 1;
    const int entries = u16(ifd);
    for (int i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= exif.size(); ++i) {
        const qsizetype at = ifd + 2 + 12 * i;
        if (u16(at) == 0x0112 && u16(at + 2) == 3) {
            const int value = u16(at + 8);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

} // namespace decoders

std::string PictureExtras::describe(const std::vector<std::string> &more) const
{
    std::vector<std::string> parts;
    if (translucent)
        //: what a picture holds that a save cannot keep, in a list
        parts.push_back(fillIn(QCoreApplication::translate("PictureFiles", "transparency")));
    if (deepChannels)
        //: what a picture holds that a save cannot keep, in a list
        parts.push_back(
            fillIn(QCoreApplication::translate("PictureFiles", "more than 8 bits a channel")));
    if (frames > 1)
        //: what a picture holds that a save cannot keep, in a list; %1 is a number, 2 or more
        parts.push_back(fillIn(QCoreApplication::translate("PictureFiles", "%1 frames or pages"),
                               {std::to_string(frames)}));
    parts.insert(parts.end(), more.begin(), more.end());
    return andList(parts);
}

std::string PictureExtras::describeDamage() const
{
    //: joins what a picture's decoder found damaged: "the file ends early; ..."
    const QString between = QCoreApplication::translate("PictureFiles", "%1; %2");
    return joinedList(damage, between, between);
}

bool hasBitmapExtension(const std::string &fileName)
{
    return QString::fromStdString(fileName).endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}

bool isForeignPicture(const std::string &fileName)
{
    if (fileName.empty() || hasBitmapExtension(fileName))
        return false;
    const QFileInfo info(QString::fromStdString(fileName));
    // What is missing or a folder gets a message that names it and says so.
    if (!info.exists() || info.isDir())
        return true;
    // Only regular files are looked into: a look would take the first bytes
    // of a pipe away from the reader that follows, and a device may never
    // end. Those stay the BMP reader's, as they always were.
    if (!info.isFile())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Shorter than a signature: the empty picture of an empty file.
    char magic[2];
    return file.read(magic, 2) == 2;
}

QByteArray readPictureFileBytes(const std::string &fileName)
{
    if (fileName.empty())
        throw std::runtime_error(
            fillIn(QCoreApplication::translate("PictureFiles", "Cannot open file %1"), {fileName}));
    QFile file(QString::fromStdString(fileName));
    const QFileInfo info(file.fileName());
    if (info.isDir())
        decoders::refuse(fileName, fillIn(QCoreApplication::translate(
                                       "PictureFiles", "cannot open it: it is a folder, not a picture")));
    if (!info.exists())
        decoders::refuse(fileName, fillIn(QCoreApplication::translate(
                                       "PictureFiles", "cannot open it: there is no such file")));
    // The system's reason in Qt's words.
    if (!file.open(QIODevice::ReadOnly))
        decoders::refuse(fileName,
                         fillIn(QCoreApplication::translate("PictureFiles", "cannot open it: %1"),
                                {file.errorString().toLower().toStdString()}));
    const auto readError = [&] {
        decoders::refuse(fileName,
                         fillIn(QCoreApplication::translate("PictureFiles", "cannot read it: %1"),
                                {file.errorString().toLower().toStdString()}));
    };

    // The first bytes and a few headers decide whether the rest is read at
    // all, and how much of it may be.
    QByteArray bytes = file.read(kSniffBytes);
    if (file.error() != QFileDevice::NoError)
        readError();
    const qint64 size = file.size();
    const QByteArray suffix = info.suffix().toLower().toLatin1();
    const decoders::Announced announced =
        decoders::sniffPicture(bytes, suffix, size, [&](int64_t offset, int64_t length) {
            if (offset < 0 || length <= 0 || !file.seek(offset))
                return QByteArray();
            return file.read(length);
        });
    if (!announced.picture)
        notValid(fileName, unreadableDetail(bytes, suffix));
    decoders::checkAnnouncedSize(fileName, announced.width, announced.height);
    const int64_t bound = decoders::byteBound(announced);
    if (size > bound) {
        const std::string bytesHeld = std::to_string(size);
        notValid(fileName,
                 announced.width > 0
                     ? fillIn(QCoreApplication::translate(
                                  "PictureFiles", "%1 bytes for a picture of %2 x %3 pixels"),
                              {bytesHeld, std::to_string(announced.width),
                               std::to_string(announced.height)})
                     : fillIn(QCoreApplication::translate(
                                  "PictureFiles", "%1 bytes, more than a picture of its kind holds"),
                              {bytesHeld}));
    }

    // What was examined, should the file grow meanwhile.
    if (!file.seek(bytes.size()))
        readError();
    if (size > bytes.size())
        bytes += file.read(size - bytes.size());
    if (file.error() != QFileDevice::NoError)
        readError();
    return bytes;
}

QImage decodePictureFile(const QByteArray &bytes, const std::string &fileName,
                         PictureExtras *extras)
{
    if (extras)
        *extras = PictureExtras{};
    if (bytes.startsWith("BM"))
        return bitmapNamed(bytes, fileName);
    return readFrom(bytes, fileName, extras);
}

bool decodePictureInto(const QByteArray &bytes, const std::string &name, PictureExtras *extras,
                       const std::function<PixelRows(int width, int height)> &allocate)
{
    if (!decoders::isJpeg(bytes))
        return false;
    PictureExtras found;
    if (!decoders::decodeJpegInto(bytes, name, found.damage, allocate))
        return false;
    for (const std::string &what : found.damage)
        found.warnings.push_back(namedMessage(name, what));
    if (extras)
        *extras = std::move(found);
    return true;
}

QImage decodePicture(const QByteArray &bytes, const std::string &name, PictureExtras *extras)
{
    if (extras)
        *extras = PictureExtras{};
    if (bytes.size() < 2 || bytes.startsWith("BM")) {
        QImage image = decodeBitmap(bytes);
        if (image.isNull() || image.format() == QImage::Format_BGR888)
            return image;
        QImage out = image.convertToFormat(QImage::Format_BGR888);
        if (out.isNull())
            decoders::notEnoughMemory(name, image.width(), image.height());
        return out;
    }
    return readFrom(bytes, name, extras);
}

QStringList pictureExtensions()
{
    return {QStringLiteral("bmp"),  QStringLiteral("dib"),  QStringLiteral("png"),
            QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("jpe"),
            QStringLiteral("jfif"), QStringLiteral("jif"),  QStringLiteral("tif"),
            QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("gif"),
            QStringLiteral("ppm"),  QStringLiteral("pgm"),  QStringLiteral("pbm"),
            QStringLiteral("pnm"),  QStringLiteral("tga"),  QStringLiteral("heic"),
            QStringLiteral("heif"), QStringLiteral("hif"),  QStringLiteral("avif"),
            QStringLiteral("jxl")};
}

} // namespace platform

#include "platform/PictureReader.h"

#include "platform/BitmapReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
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

[[noreturn]] void notValid() { throw std::runtime_error("Bitmap image is not valid"); }

[[noreturn]] void tooLarge(int64_t width, int64_t height)
{
    throw std::runtime_error("Bitmap image is too large: " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels; at most " +
                             std::to_string(kMaxBitmapPixels) + " pixels can be opened");
}

[[noreturn]] void notEnoughMemory(int64_t width, int64_t height)
{
    throw std::runtime_error("Not enough memory to open a picture of " + std::to_string(width) +
                             " x " + std::to_string(height) + " pixels");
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
QtMessageHandler g_nextHandler = nullptr;

void holdWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (tl_warnings && type == QtWarningMsg) {
        tl_warnings->emplace_back(type, text);
        return;
    }
    g_nextHandler(type, context, text);
}

class WarningsHeld {
public:
    WarningsHeld()
    {
        static std::once_flag installed;
        std::call_once(installed, [] { g_nextHandler = qInstallMessageHandler(holdWarnings); });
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
QImage to24Bit(QImage image, PictureExtras &extras)
{
    const int width = image.width(), height = image.height();
    const bool deep = isDeepFormat(image.format());
    if (!image.hasAlphaChannel() && !deep) {
        QImage out = image.convertToFormat(QImage::Format_BGR888);
        if (out.isNull())
            notEnoughMemory(width, height);
        return out;
    }
    // Wide, straight (not premultiplied) values: every source format fits.
    image = image.convertToFormat(QImage::Format_RGBA64);
    QImage out(width, height, QImage::Format_BGR888);
    if (image.isNull() || out.isNull())
        notEnoughMemory(width, height);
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

// Reads the picture from `device` (a regular file or memory), whose first
// bytes are `head`; `name` gives messages and the format it suggests.
QImage readFrom(QIODevice &device, const QByteArray &head, const std::string &name,
                PictureExtras *extras)
{
    // Signatures are ambiguous (an uncompressed TGA starts as a cursor
    // file does, and the wireless bitmap's few header rules fit nearly
    // anything), so a format that the name gives and that can read the
    // content comes first; then the content decides, without the wireless
    // bitmap's guess.
    WarningsHeld warnings;
    QByteArray format;
    const QByteArray suffix =
        QFileInfo(QString::fromStdString(name)).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix)) {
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
        if (format == "wbmp")
            format.clear();
    }
    if (format.isEmpty() || format == "bmp" || format == "dib")
        notValid();

    QImageReader reader(&device, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    int64_t limitPixels = kMaxBitmapPixels;
    if (size.isValid()) {
        const int64_t w = size.width(), h = size.height();
        if (w > kMaxBitmapSide || h > kMaxBitmapSide || w * h > kMaxBitmapPixels)
            tooLarge(w, h);
        limitPixels = std::max<int64_t>(w * h, 1);
    }
    reader.setAllocationLimit(int(limitPixels * kMaxBytesPerDecodedPixel / (1024 * 1024) + 1));

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // A picture within the limits that the machine cannot hold.
        if (size.isValid() && QImage(size, QImage::Format_RGB32).isNull())
            notEnoughMemory(size.width(), size.height());
        throw std::runtime_error(name + ": " +
                                 warnings.reason(reader.errorString()).toStdString());
    }
    warnings.release();
    // Counted afresh from the start: some readers count only from where
    // the device stands, which after a read is past the first header.
    PictureExtras found;
    if (device.seek(0)) {
        QImageReader counter(&device, format);
        found.frames = std::max(1, counter.imageCount());
    }
    if (int64_t(image.width()) * image.height() > kMaxBitmapPixels ||
        image.width() > kMaxBitmapSide || image.height() > kMaxBitmapSide)
        tooLarge(image.width(), image.height());
    QImage out = to24Bit(std::move(image), found);
    if (extras)
        *extras = found;
    return out;
}

} // namespace

std::string PictureExtras::describe(const std::vector<std::string> &more) const
{
    std::vector<std::string> parts;
    if (translucent)
        parts.push_back("transparency");
    if (deepChannels)
        parts.push_back("more than 8 bits a channel");
    if (frames > 1)
        parts.push_back(std::to_string(frames) + " frames or pages");
    parts.insert(parts.end(), more.begin(), more.end());
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

bool hasBitmapExtension(const std::string &fileName)
{
    return QString::fromStdString(fileName).endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}

bool isForeignPicture(const std::string &fileName)
{
    if (fileName.empty() || hasBitmapExtension(fileName))
        return false;
    QFile file(QString::fromStdString(fileName));
    // Only regular files are looked into: a look would take the first bytes
    // of a pipe away from the reader that follows, and a device may never
    // end. Everything else is the BMP reader's, as it always was.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    char magic[2];
    if (file.read(magic, 2) != 2)
        return false;
    return !(magic[0] == 'B' && magic[1] == 'M');
}

QImage readPictureFile(const std::string &fileName, PictureExtras *extras)
{
    QFile file(QString::fromStdString(fileName));
    if (fileName.empty() || QFileInfo(file.fileName()).isDir() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file " + fileName);
    const QByteArray head = file.peek(kSniffBytes);
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot open file " + fileName);
    return readFrom(file, head, fileName, extras);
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
            notEnoughMemory(image.width(), image.height());
        return out;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer, bytes.left(kSniffBytes), name, extras);
}

QStringList pictureExtensions()
{
    return {QStringLiteral("bmp"),  QStringLiteral("dib"),  QStringLiteral("png"),
            QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("tif"),
            QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("gif"),
            QStringLiteral("ppm"),  QStringLiteral("pgm"),  QStringLiteral("pbm"),
            QStringLiteral("pnm"),  QStringLiteral("tga")};
}

} // namespace platform

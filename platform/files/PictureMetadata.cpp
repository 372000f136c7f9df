#include "PictureMetadata.h"

#include "PictureDecoders.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <exiv2/exiv2.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace platform {

struct MetadataTags {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
};

namespace {

QByteArray chunkType(const QByteArray &chunk) { return chunk.mid(4, 4); }

bool isTextChunk(const QByteArray &chunk)
{
    const QByteArray type = chunkType(chunk);
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

} // namespace

bool PictureMetadata::hasTags() const
{
    return (tags && !(tags->exif.empty() && tags->xmp.empty() && tags->iptc.empty())) ||
           std::any_of(pngChunks.begin(), pngChunks.end(), isTextChunk);
}

bool PictureMetadata::hasColourProfile() const
{
    return !iccProfile.isEmpty() ||
           std::any_of(pngChunks.begin(), pngChunks.end(),
                       [](const QByteArray &chunk) { return !isTextChunk(chunk); });
}

namespace {

// exiv2 reports what it finds wrong through one program-wide handler. What
// it says during one of our reads or writes is collected for that call, on
// its own thread, and never printed as it stands.
thread_local std::vector<std::pair<int, std::string>> *tl_exivMessages = nullptr;

void collectExivMessage(int level, const char *text)
{
    if (tl_exivMessages && text)
        tl_exivMessages->emplace_back(level, text);
}

std::mutex g_xmpToolkitLock;

void lockXmpToolkit(void *, bool lock)
{
    if (lock)
        g_xmpToolkitLock.lock();
    else
        g_xmpToolkitLock.unlock();
}

// Sets exiv2 up once, whichever thread comes first: its XMP toolkit is
// shared by every thread and must be locked, and its messages collected.
void prepareExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(collectExivMessage);
        Exiv2::XmpParser::initialize(lockXmpToolkit, nullptr);
    });
}

class ExivMessages {
public:
    ExivMessages()
    {
        prepareExiv2();
        tl_exivMessages = &messages_;
    }
    ~ExivMessages() { tl_exivMessages = nullptr; }
    ExivMessages(const ExivMessages &) = delete;
    ExivMessages &operator=(const ExivMessages &) = delete;
    const std::vector<std::pair<int, std::string>> &list() const { return messages_; }

private:
    std::vector<std::pair<int, std::string>> messages_;
};

// The parts a message of exiv2's is about.
enum Part { Exif = 1, Xmp = 2, Iptc = 4, Profile = 8, FileEndsEarly = 16 };

int partOf(const std::string &message)
{
    const auto has = [&](const char *word) { return message.find(word) != std::string::npos; };
    if (has("image data") || has("input data"))
        return FileEndsEarly;
    if (has("XMP") || has("Xmp"))
        return Xmp;
    if (has("IPTC") || has("Iptc") || has("Photoshop"))
        return Iptc;
    if (has("ICC") || has("iCCP"))
        return Profile;
    return Exif;
}

std::string describeDamage(int parts)
{
    std::vector<std::string> names;
    if (parts & Exif)
        names.push_back("EXIF");
    if (parts & Xmp)
        names.push_back("XMP");
    if (parts & Iptc)
        names.push_back("IPTC");
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    if (parts & Profile) {
        if (text.empty())
            return "its colour profile is damaged and is not kept";
        return "its " + text + " data and its colour profile are damaged and are not kept";
    }
    return "its " + text + " data " + (names.size() > 1 ? "are" : "is") +
           " damaged and " + (names.size() > 1 ? "are" : "is") + " not kept";
}

bool isBitmap(const QByteArray &bytes) { return bytes.size() >= 2 && bytes.startsWith("BM"); }

// A BMP's version 5 header can embed a profile (colour space 'MBED'), its
// place counted from the header's start.
constexpr int kBitmapFileHeader = 14, kBitmapV5Header = 124;
constexpr int kBitmapHeaders = kBitmapFileHeader + kBitmapV5Header;

bool announcesEmbeddedProfile(const QByteArray &bytes)
{
    constexpr uint32_t kProfileEmbedded = 0x4D424544; // 'MBED'
    if (!isBitmap(bytes) || bytes.size() < kBitmapHeaders)
        return false;
    const auto u32 = [&](int at) { return qFromLittleEndian<uint32_t>(bytes.constData() + at); };
    return u32(kBitmapFileHeader) >= uint32_t(kBitmapV5Header) &&
           u32(kBitmapFileHeader + 56) == kProfileEmbedded;
}

QByteArray bitmapProfile(const QByteArray &bytes)
{
    if (!announcesEmbeddedProfile(bytes))
        return {};
    const auto u32 = [&](int at) { return qFromLittleEndian<uint32_t>(bytes.constData() + at); };
    const uint64_t offset = uint64_t(kBitmapFileHeader) + u32(kBitmapFileHeader + 112);
    const uint64_t size = u32(kBitmapFileHeader + 116);
    if (size == 0 || offset + size > uint64_t(bytes.size()))
        return {};
    return bytes.mid(qsizetype(offset), qsizetype(size));
}

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

bool isPng(const QByteArray &bytes) { return bytes.startsWith(QByteArray(kPngSignature, 8)); }

// The text keywords under which exiv2 itself keeps EXIF, IPTC and XMP in a
// PNG: those chunks travel as tags, not as raw chunks.
bool isTagCarrier(const QByteArray &chunkData)
{
    return chunkData.startsWith("Raw profile type ") || chunkData.startsWith("XML:com.adobe.xmp");
}

// The chunks of a PNG that say what its values mean (iCCP, sRGB, gAMA,
// cHRM) and its texts, whole; a chunk whose checksum fails is left out.
std::vector<QByteArray> pngChunksToKeep(const QByteArray &bytes, bool &damaged)
{
    std::vector<QByteArray> kept;
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = qFromBigEndian<uint32_t>(bytes.constData() + at);
        if (length > uint32_t(bytes.size() - at - 12))
            break;
        const QByteArray type = bytes.mid(at + 4, 4);
        const QByteArray data = bytes.mid(at + 8, length);
        const qsizetype whole = qsizetype(length) + 12;
        const bool colour =
            type == "iCCP" || type == "sRGB" || type == "gAMA" || type == "cHRM";
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        if ((colour || text) && !(text && isTagCarrier(data))) {
            const uint32_t crc = qFromBigEndian<uint32_t>(bytes.constData() + at + 8 + length);
            const auto computed = uint32_t(crc32(
                0, reinterpret_cast<const Bytef *>(bytes.constData() + at + 4), uInt(length + 4)));
            if (computed == crc)
                kept.push_back(bytes.mid(at, whole));
            else
                damaged = true;
        }
        if (type == "IEND")
            break;
        at += whole;
    }
    return kept;
}

// Tags that describe how the old file stored its pixels, not the picture:
// carried into another file they would describe it wrongly.
void dropStorageTags(Exiv2::ExifData &exif)
{
    static const char *const kStorage[] = {
        "Exif.Image.NewSubfileType",       "Exif.Image.SubfileType",
        "Exif.Image.BitsPerSample",        "Exif.Image.Compression",
        "Exif.Image.PhotometricInterpretation", "Exif.Image.FillOrder",
        "Exif.Image.StripOffsets",         "Exif.Image.SamplesPerPixel",
        "Exif.Image.RowsPerStrip",         "Exif.Image.StripByteCounts",
        "Exif.Image.PlanarConfiguration",  "Exif.Image.Predictor",
        "Exif.Image.ColorMap",             "Exif.Image.TileWidth",
        "Exif.Image.TileLength",           "Exif.Image.TileOffsets",
        "Exif.Image.TileByteCounts",       "Exif.Image.SubIFDs",
        "Exif.Image.ExtraSamples",         "Exif.Image.SampleFormat",
        "Exif.Image.JPEGTables",           "Exif.Image.InterColorProfile",
    };
    for (const char *key : kStorage) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it != exif.end())
            exif.erase(it);
    }
    // Other images' structures (the sub-images of a raw file's TIFF tree).
    for (auto it = exif.begin(); it != exif.end();) {
        if (it->groupName().rfind("SubImage", 0) == 0)
            it = exif.erase(it);
        else
            ++it;
    }
}

bool isCarrierType(const std::string &mime)
{
    return mime == "image/jpeg" || mime == "image/png" || mime == "image/tiff" ||
           mime == "image/webp";
}

bool warned(const ExivMessages &messages, size_t since)
{
    const auto &list = messages.list();
    return std::any_of(list.begin() + ptrdiff_t(since), list.end(),
                       [](const auto &m) { return m.first >= Exiv2::LogMsg::warn; });
}

// The metadata of a HEIF, AVIF or JPEG XL file, taken out of its boxes by
// the library that reads that format.
MetadataBlobs containerBlobs(const QByteArray &bytes)
{
    if (decoders::heifKindOf(bytes.left(64)) != decoders::HeifKind::None)
        return decoders::heifMetadata(bytes);
    return decoders::jxlMetadata(bytes);
}

bool isContainerPicture(const QByteArray &bytes)
{
    return decoders::heifKindOf(bytes.left(64)) != decoders::HeifKind::None ||
           decoders::isJxl(bytes.left(16));
}

} // namespace

PictureMetadata metadataFromBlobs(const MetadataBlobs &blobs, const std::string &name,
                                  std::vector<std::string> &warnings)
{
    PictureMetadata metadata;
    metadata.iccProfile = blobs.iccProfile;
    int damaged = (blobs.exifUnreadable ? Exif : 0) | (blobs.xmpUnreadable ? Xmp : 0);
    auto tags = std::make_shared<MetadataTags>();
    ExivMessages messages;
    if (!blobs.exif.isEmpty()) {
        // The item starts with the offset of the TIFF header behind it.
        const qsizetype size = blobs.exif.size();
        const uint32_t offset =
            size >= 4 ? qFromBigEndian<uint32_t>(blobs.exif.constData()) : uint32_t(size);
        bool fine = size >= 4 && offset < uint32_t(size - 4);
        if (fine) {
            const size_t since = messages.list().size();
            try {
                const auto *tiff =
                    reinterpret_cast<const Exiv2::byte *>(blobs.exif.constData()) + 4 + offset;
                fine = Exiv2::ExifParser::decode(tags->exif, tiff, uint32_t(size - 4) - offset) !=
                           Exiv2::invalidByteOrder &&
                       !warned(messages, since);
            } catch (const std::exception &) {
                fine = false;
            }
        }
        if (fine)
            dropStorageTags(tags->exif);
        else {
            tags->exif.clear();
            damaged |= Exif;
        }
    }
    if (!blobs.xmp.isEmpty()) {
        const size_t since = messages.list().size();
        bool fine = false;
        try {
            // A packet may be padded with NULs to its item's size.
            std::string packet = blobs.xmp.toStdString();
            packet.erase(packet.find_last_not_of('\0') + 1);
            fine = Exiv2::XmpParser::decode(tags->xmp, packet) == 0 && !warned(messages, since);
        } catch (const std::exception &) {
        }
        if (!fine) {
            tags->xmp.clear();
            damaged |= Xmp;
        }
    }
    metadata.tags = std::move(tags);
    if (damaged)
        warnings.push_back(name + ": " + describeDamage(damaged));
    return metadata;
}

PictureMetadata readPictureMetadata(const QByteArray &bytes, const std::string &name,
                                    std::vector<std::string> &warnings)
{
    PictureMetadata metadata;
    if (isBitmap(bytes)) {
        metadata.iccProfile = bitmapProfile(bytes);
        return metadata;
    }
    if (isContainerPicture(bytes))
        return metadataFromBlobs(containerBlobs(bytes), name, warnings);
    ExivMessages messages;
    Exiv2::Image::AutoPtr image;
    try {
        image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                          long(bytes.size()));
    } catch (const std::exception &) {
        return metadata; // a format exiv2 does not know carries nothing it reads
    }
    // Only the formats whose metadata a save can carry: exiv2's readers of
    // camera raw and other containers are not needed to open any picture.
    if (!image.get() || !isCarrierType(image->mimeType()))
        return metadata;

    int damaged = 0;
    bool thrown = false;
    try {
        image->readMetadata();
    } catch (const std::exception &e) {
        thrown = true;
        damaged |= partOf(e.what());
    }
    for (const auto &[level, text] : messages.list())
        if (level >= Exiv2::LogMsg::warn)
            damaged |= partOf(text);

    // A file cut short is the picture reader's to report; what was read
    // before its end is whole and kept.
    const bool endsEarly = damaged & FileEndsEarly;
    damaged &= ~FileEndsEarly;
    if (thrown && endsEarly && damaged == 0)
        thrown = false;

    bool chunksDamaged = false;
    if (isPng(bytes))
        metadata.pngChunks = pngChunksToKeep(bytes, chunksDamaged);
    if (!thrown) {
        auto tags = std::make_shared<MetadataTags>();
        if (!(damaged & Exif)) {
            tags->exif = image->exifData();
            dropStorageTags(tags->exif);
        }
        if (!(damaged & Xmp))
            tags->xmp = image->xmpData();
        if (!(damaged & Iptc))
            tags->iptc = image->iptcData();
        metadata.tags = std::move(tags);
        if (!(damaged & Profile) && image->iccProfileDefined()) {
            const Exiv2::DataBuf *icc = image->iccProfile();
            metadata.iccProfile = QByteArray(reinterpret_cast<const char *>(icc->pData_),
                                             qsizetype(icc->size_));
        }
    }
    if (thrown)
        warnings.push_back(name + ": its metadata is damaged and is not kept");
    else if (damaged)
        warnings.push_back(name + ": " + describeDamage(damaged));
    if (chunksDamaged)
        warnings.push_back(name + ": some of its PNG text or colour chunks are damaged and are "
                                  "not kept");
    return metadata;
}

PictureMetadata readBitmapFileMetadata(const std::string &fileName)
{
    PictureMetadata metadata;
    QFile file(QString::fromStdString(fileName));
    // A pipe's bytes belong to the picture's reader alone.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return metadata;
    // Only the headers, and the profile when they announce one.
    const QByteArray head = file.read(kBitmapHeaders);
    if (!announcesEmbeddedProfile(head))
        return metadata;
    const auto u32 = [&](int at) { return qFromLittleEndian<uint32_t>(head.constData() + at); };
    const uint64_t end = uint64_t(kBitmapFileHeader) + u32(kBitmapFileHeader + 112) +
                         u32(kBitmapFileHeader + 116);
    if (end > uint64_t(file.size()))
        return metadata;
    const QByteArray whole = head + file.read(qint64(end) - head.size());
    metadata.iccProfile = bitmapProfile(whole);
    return metadata;
}

bool formatCarriesTags(const char *format)
{
    for (const char *f : {"png", "jpeg", "tiff", "webp", "heic", "avif", "jxl"})
        if (std::strcmp(format, f) == 0)
            return true;
    return false;
}

bool formatCarriesColourProfile(const char *format) { return formatCarriesTags(format); }

namespace {

// The EXIF to write for a picture of `width` x `height` that is upright
// as it stands: orientation 1, the saved size, no stale thumbnail.
Exiv2::ExifData fixedExif(Exiv2::ExifData exif, int width, int height)
{
    if (exif.empty())
        return exif;
    Exiv2::ExifThumb(exif).erase();
    if (exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) != exif.end())
        exif["Exif.Image.Orientation"] = uint16_t(1);
    const auto setSize = [&](const char *key, int value) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it == exif.end())
            return;
        if (it->typeId() == Exiv2::unsignedShort && value <= 65535)
            *it = uint16_t(value);
        else
            *it = uint32_t(value);
    };
    setSize("Exif.Photo.PixelXDimension", width);
    setSize("Exif.Photo.PixelYDimension", height);
    setSize("Exif.Image.ImageWidth", width);
    setSize("Exif.Image.ImageLength", height);
    return exif;
}

// The XMP copies of the same facts follow the same rules.
Exiv2::XmpData fixedXmp(Exiv2::XmpData xmp, int width, int height)
{
    const auto set = [&](const char *key, int value) {
        if (xmp.findKey(Exiv2::XmpKey(key)) != xmp.end())
            xmp[key] = std::to_string(value);
    };
    set("Xmp.tiff.Orientation", 1);
    set("Xmp.exif.PixelXDimension", width);
    set("Xmp.exif.PixelYDimension", height);
    set("Xmp.tiff.ImageWidth", width);
    set("Xmp.tiff.ImageLength", height);
    return xmp;
}

void appendLittleEndian(QByteArray &to, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray riffChunk(const char *type, const QByteArray &payload)
{
    QByteArray chunk(type, 4);
    appendLittleEndian(chunk, uint32_t(payload.size()), 4);
    chunk += payload;
    if (payload.size() % 2)
        chunk.append('\0');
    return chunk;
}

// WebP's container is written here: exiv2 0.27 labels the profile's chunk
// wrongly and the file no longer decodes. The extended header (VP8X)
// announces the profile, EXIF and XMP, which stand before and after the
// picture's own chunks in the order the format prescribes.
QByteArray embedWebp(const QByteArray &encoded, const PictureMetadata &metadata, int width,
                     int height)
{
    if (encoded.size() < 12 || !encoded.startsWith("RIFF") || encoded.mid(8, 4) != "WEBP")
        throw std::runtime_error("the WebP writer's output is not a WebP file");
    QByteArray pictureChunks;
    bool alpha = false;
    for (qsizetype at = 12; at + 8 <= encoded.size();) {
        const QByteArray type = encoded.mid(at, 4);
        const uint32_t size = qFromLittleEndian<uint32_t>(encoded.constData() + at + 4);
        const qsizetype whole = 8 + qsizetype(size) + qsizetype(size % 2);
        if (whole > encoded.size() - at)
            throw std::runtime_error("the WebP writer's output is damaged");
        if (type == "VP8X")
            alpha = size > 0 && (uchar(encoded[at + 8]) & 0x10);
        else if (type == "ANIM")
            throw std::runtime_error("an animated WebP cannot take metadata here");
        else if (type != "ICCP" && type != "EXIF" && type != "XMP ")
            pictureChunks += encoded.mid(at, whole);
        at += whole;
    }
    QByteArray exifPayload, xmpPayload;
    if (metadata.tags) {
        const Exiv2::ExifData exif = fixedExif(metadata.tags->exif, width, height);
        if (!exif.empty()) {
            Exiv2::Blob blob;
            Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
            exifPayload = QByteArray(reinterpret_cast<const char *>(blob.data()),
                                     qsizetype(blob.size()));
        }
        if (!metadata.tags->xmp.empty()) {
            std::string packet;
            if (Exiv2::XmpParser::encode(packet, fixedXmp(metadata.tags->xmp, width, height)) != 0)
                throw std::runtime_error("its XMP could not be encoded");
            xmpPayload = QByteArray::fromStdString(packet);
        }
    }
    QByteArray extended;
    extended.append(char((metadata.hasColourProfile() ? 0x20 : 0) | (alpha ? 0x10 : 0) |
                         (exifPayload.isEmpty() ? 0 : 0x08) | (xmpPayload.isEmpty() ? 0 : 0x04)));
    extended.append(3, '\0');
    appendLittleEndian(extended, uint32_t(width - 1), 3);
    appendLittleEndian(extended, uint32_t(height - 1), 3);

    QByteArray body = "WEBP" + riffChunk("VP8X", extended);
    if (metadata.hasColourProfile())
        body += riffChunk("ICCP", metadata.iccProfile);
    body += pictureChunks;
    if (!exifPayload.isEmpty())
        body += riffChunk("EXIF", exifPayload);
    if (!xmpPayload.isEmpty())
        body += riffChunk("XMP ", xmpPayload);
    QByteArray out("RIFF");
    appendLittleEndian(out, uint32_t(body.size()), 4);
    return out + body;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<uint32_t>(uint32_t(data.size()), chunk.data());
    chunk += QByteArray(type, 4) + data;
    const auto crc = uint32_t(crc32(0, reinterpret_cast<const Bytef *>(chunk.constData() + 4),
                                    uInt(data.size() + 4)));
    QByteArray tail(4, '\0');
    qToBigEndian<uint32_t>(crc, tail.data());
    return chunk + tail;
}

// iCCP: a name, compression method 0, the profile deflated.
QByteArray pngProfileChunk(const QByteArray &profile)
{
    uLongf size = compressBound(uLong(profile.size()));
    QByteArray deflated(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(deflated.data()), &size,
                  reinterpret_cast<const Bytef *>(profile.constData()), uLong(profile.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("its colour profile could not be compressed");
    deflated.truncate(qsizetype(size));
    return pngChunk("iCCP", QByteArray("ICC profile", 11) + QByteArray(2, '\0') + deflated);
}

// The other formats through exiv2, working on the bytes in memory.
QByteArray embedWithExiv2(const QByteArray &encoded, const char *format,
                          const PictureMetadata &metadata, int width, int height)
{
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
        reinterpret_cast<const Exiv2::byte *>(encoded.constData()), long(encoded.size()));
    image->readMetadata();
    if (metadata.tags) {
        const Exiv2::ExifData exif = fixedExif(metadata.tags->exif, width, height);
        if (!exif.empty())
            image->setExifData(exif);
        if (!metadata.tags->xmp.empty())
            image->setXmpData(fixedXmp(metadata.tags->xmp, width, height));
        if (!metadata.tags->iptc.empty())
            image->setIptcData(metadata.tags->iptc);
    }
    const bool png = std::strcmp(format, "png") == 0;
    // exiv2 0.27 writes a PNG's profile under an empty name, which readers
    // refuse: PNG's profile chunk is made here.
    if (!metadata.iccProfile.isEmpty() && !png) {
        Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte *>(metadata.iccProfile.constData()),
                               long(metadata.iccProfile.size()));
        image->setIccProfile(profile, false);
    }
    image->writeMetadata();
    Exiv2::BasicIo &io = image->io();
    io.open();
    QByteArray out(qsizetype(io.size()), Qt::Uninitialized);
    const long got = io.read(reinterpret_cast<Exiv2::byte *>(out.data()), long(out.size()));
    io.close();
    if (got != long(out.size()))
        throw std::runtime_error("the written file could not be read back");

    if (png && isPng(out)) {
        QByteArray chunks;
        bool profileChunk = false;
        for (const QByteArray &chunk : metadata.pngChunks) {
            chunks += chunk;
            profileChunk = profileChunk || chunkType(chunk) == "iCCP";
        }
        if (!profileChunk && !metadata.iccProfile.isEmpty())
            chunks += pngProfileChunk(metadata.iccProfile);
        // Right behind the header chunk, before any picture data, where
        // colour chunks must stand.
        constexpr qsizetype kAfterHeader = 8 + 12 + 13;
        out.insert(kAfterHeader, chunks);
    }
    return out;
}

bool writerTakesMetadata(const char *format)
{
    return std::strcmp(format, "heic") == 0 || std::strcmp(format, "avif") == 0 ||
           std::strcmp(format, "jxl") == 0;
}

} // namespace

MetadataBlobs metadataBlobs(const PictureMetadata &metadata, int width, int height,
                            const std::string &name)
{
    MetadataBlobs blobs;
    blobs.iccProfile = metadata.iccProfile;
    if (!metadata.tags)
        return blobs;
    ExivMessages messages; // what exiv2 says while writing goes nowhere
    try {
        const Exiv2::ExifData exif = fixedExif(metadata.tags->exif, width, height);
        if (!exif.empty()) {
            Exiv2::Blob blob;
            Exiv2::ExifParser::encode(blob, Exiv2::bigEndian, exif);
            // The TIFF header right behind the offset.
            blobs.exif = QByteArray(4, '\0') +
                         QByteArray(reinterpret_cast<const char *>(blob.data()),
                                    qsizetype(blob.size()));
        }
        if (!metadata.tags->xmp.empty()) {
            std::string packet;
            if (Exiv2::XmpParser::encode(packet, fixedXmp(metadata.tags->xmp, width, height)) != 0)
                throw std::runtime_error("its XMP could not be encoded");
            blobs.xmp = QByteArray::fromStdString(packet);
        }
    } catch (const std::exception &e) {
        throw std::runtime_error("Cannot write file " + name +
                                 ": its metadata could not be written (" + e.what() + ")");
    }
    return blobs;
}

QByteArray embedPictureMetadata(const QByteArray &encoded, const char *format,
                                const PictureMetadata &metadata, int width, int height,
                                const std::string &name)
{
    if (metadata.empty() || !formatCarriesTags(format) || writerTakesMetadata(format))
        return encoded;
    ExivMessages messages; // what exiv2 says while writing goes nowhere
    try {
        if (std::strcmp(format, "webp") == 0)
            return embedWebp(encoded, metadata, width, height);
        return embedWithExiv2(encoded, format, metadata, width, height);
    } catch (const std::exception &e) {
        throw std::runtime_error("Cannot write file " + name +
                                 ": its metadata could not be written (" + e.what() + ")");
    }
}

} // namespace platform

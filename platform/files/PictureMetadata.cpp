#include "PictureMetadata.h"

#include "MessageText.h"
#include "PictureDecoders.h"

#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>
#include <exiv2/exiv2.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {

struct MetadataTags {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
    // The XMP description's rdf:about, which exiv2's containers drop.
    std::string xmpAbout;
};

namespace {

QByteArray chunkType(const QByteArray &chunk) { return chunk.mid(4, 4); }

// The rdf:about of an XMP packet's description, as it stands in the packet.
std::string xmpAboutOf(const std::string &packet)
{
    const size_t at = packet.find("rdf:about=");
    if (at == std::string::npos || at + 11 > packet.size())
        return {};
    const char quote = packet[at + 10];
    if (quote != '"' && quote != '\'')
        return {};
    const size_t end = packet.find(quote, at + 11);
    return end == std::string::npos ? std::string() : packet.substr(at + 11, end - at - 11);
}

// `xmp` as a packet whose description says `about` again.
std::string encodeXmp(const Exiv2::XmpData &xmp, const std::string &about,
                      uint16_t flags = Exiv2::XmpParser::useCompactFormat)
{
    std::string packet;
    if (Exiv2::XmpParser::encode(packet, xmp, flags) != 0)
        throw std::runtime_error(
            fillIn(QCoreApplication::translate("PictureFiles", "its XMP could not be encoded")));
    if (!about.empty()) {
        const size_t at = packet.find("rdf:about=\"\"");
        if (at != std::string::npos)
            packet.insert(at + 11, about);
    }
    return packet;
}

// The segments of a JPEG before its first scan: marker, and the data
// after the length.
template <typename Visit>
void forEachJpegSegment(const QByteArray &bytes, Visit visit)
{
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && uchar(bytes[at]) == 0xff) {
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2;
            continue;
        }
        if (marker == 0xda || marker == 0xd9)
            return;
        const qsizetype length = qFromBigEndian<uint16_t>(bytes.constData() + at + 2);
        if (length < 2 || at + 2 + length > bytes.size())
            return;
        if (!visit(marker, at, bytes.mid(at + 4, length - 2)))
            return;
        at += 2 + length;
    }
}

// The key of the pointer from the standard XMP to the extended part; its
// namespace is known to exiv2 only once registered.
const Exiv2::XmpKey &hasExtendedXmpKey()
{
    static const Exiv2::XmpKey key = [] {
        Exiv2::XmpProperties::registerNs("http://ns.adobe.com/xmp/note/", "xmpNote");
        return Exiv2::XmpKey("Xmp.xmpNote.HasExtendedXMP");
    }();
    return key;
}

const QByteArray kXmpExtensionId("http://ns.adobe.com/xmp/extension/\0", 35);
constexpr qsizetype kXmpExtensionHeader = 35 + 32 + 4 + 4;

// A JPEG's extended XMP (the part of a packet too large for one segment)
// of `guid`, put together from its segments; empty when there is none,
// and `incomplete` set when a part of it is missing.
std::string jpegExtendedXmp(const QByteArray &bytes, const std::string &guid, bool &incomplete)
{
    QByteArray whole;
    int64_t covered = 0;
    forEachJpegSegment(bytes, [&](uchar marker, qsizetype, const QByteArray &data) {
        if (marker != 0xe1 || !data.startsWith(kXmpExtensionId) || data.size() < kXmpExtensionHeader)
            return true;
        if (data.mid(35, 32).toStdString() != guid)
            return true;
        const uint32_t full = qFromBigEndian<uint32_t>(data.constData() + 67);
        const uint32_t offset = qFromBigEndian<uint32_t>(data.constData() + 71);
        const QByteArray part = data.mid(kXmpExtensionHeader);
        if (whole.isEmpty() && full > 0 && full <= uint32_t(bytes.size()))
            whole = QByteArray(qsizetype(full), '\0');
        if (uint64_t(offset) + uint64_t(part.size()) > uint64_t(whole.size())) {
            incomplete = true;
            return true;
        }
        std::memcpy(whole.data() + offset, part.constData(), size_t(part.size()));
        covered += part.size();
        return true;
    });
    if (!whole.isEmpty() && covered < whole.size())
        incomplete = true;
    return incomplete ? std::string() : whole.toStdString();
}

// The extended XMP's properties added to `xmp`, which then no longer
// points at it: every save writes the packet whole (a JPEG splits it anew).
// False when the file announces extended XMP it does not hold whole.
bool mergeJpegExtendedXmp(const QByteArray &bytes, Exiv2::XmpData &xmp)
{
    const auto note = xmp.findKey(hasExtendedXmpKey());
    if (note == xmp.end())
        return true;
    const std::string guid = note->toString();
    xmp.erase(note);
    bool incomplete = false;
    const std::string packet = jpegExtendedXmp(bytes, guid, incomplete);
    if (packet.empty())
        return !incomplete;
    Exiv2::XmpData extended;
    if (Exiv2::XmpParser::decode(extended, packet) != 0)
        return false;
    for (const Exiv2::Xmpdatum &datum : extended)
        if (xmp.findKey(Exiv2::XmpKey(datum.key())) == xmp.end())
            xmp.add(datum);
    return true;
}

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
enum Part { Exif = 1, Xmp = 2, Iptc = 4, Profile = 8, FileEndsEarly = 16, MakerNotes = 32 };

// Whether exiv2's message is about a camera maker's own directory: it
// names the group ("Directory Olympus2 ...", "Exif.Canon.0x0001: ...") or
// the maker note itself.
// The EXIF group a message of exiv2's names ("Directory Olympus2, entry
// ...", "Exif.Canon.0x0001: ..."), or empty.
std::string groupNamed(const std::string &message)
{
    for (const char *lead : {"Directory ", "directory ", "Exif."}) {
        const size_t at = message.find(lead);
        if (at == std::string::npos)
            continue;
        const size_t from = at + std::strlen(lead);
        const size_t end = message.find_first_of(" ,:.", from);
        return message.substr(from, end == std::string::npos ? end : end - from);
    }
    return {};
}

bool aboutMakerNotes(const std::string &message)
{
    if (message.find("akernote") != std::string::npos ||
        message.find("akerNote") != std::string::npos)
        return true;
    const std::string group = groupNamed(message);
    return !group.empty() && Exiv2::ExifTags::isMakerGroup(group);
}

// Whether the message is about a part no save keeps anyway: the thumbnail
// (which would show the old colours) and the other images of a file.
bool aboutWhatIsDroppedAnyway(const std::string &message)
{
    const std::string group = groupNamed(message);
    return group == "Thumbnail" || group == "Image2" || group == "Image3" ||
           group.rfind("SubImage", 0) == 0 || group.rfind("SubThumb", 0) == 0;
}

int partOf(const std::string &message)
{
    const auto has = [&](const char *word) { return message.find(word) != std::string::npos; };
    if (has("image data") || has("input data"))
        return FileEndsEarly;
    if (aboutWhatIsDroppedAnyway(message))
        return 0;
    if (aboutMakerNotes(message))
        return MakerNotes;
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
    // Only when the rest of the EXIF is kept do the maker notes count alone.
    const bool makerNotes = (parts & MakerNotes) && !(parts & Exif);
    if (makerNotes && names.empty() && !(parts & Profile))
        return fillIn(QCoreApplication::translate(
            "PictureFiles", "its maker notes are damaged and are not kept; the rest of its EXIF is"));
    if (makerNotes)
        //: a part of a photo's EXIF, named in a list beside EXIF, XMP and IPTC
        names.push_back(fillIn(QCoreApplication::translate("PictureFiles", "maker notes")));
    const std::string text = andList(names);
    if (parts & Profile) {
        if (text.empty())
            return fillIn(QCoreApplication::translate(
                "PictureFiles", "its colour profile is damaged and is not kept"));
        //: %1 names the kinds of metadata: "EXIF", "XMP and IPTC"...
        return fillIn(QCoreApplication::translate(
                          "PictureFiles",
                          "its %1 data and its colour profile are damaged and are not kept"),
                      {text});
    }
    if (names.size() > 1)
        //: %1 names two or more kinds of metadata: "XMP and IPTC"...
        return fillIn(QCoreApplication::translate("PictureFiles",
                                                  "its %1 data are damaged and are not kept"),
                      {text});
    //: %1 names one kind of metadata: "EXIF", "XMP"...
    return fillIn(
        QCoreApplication::translate("PictureFiles", "its %1 data is damaged and is not kept"),
        {text});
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

// Whether a text or colour chunk's data has the layout its type needs:
// readers refuse a file with, say, a text of no keyword, so such a chunk
// is never written again.
bool pngChunkWellFormed(const QByteArray &type, const QByteArray &data)
{
    if (type == "sRGB")
        return data.size() == 1;
    if (type == "gAMA")
        return data.size() == 4;
    if (type == "cHRM")
        return data.size() == 32;
    // iCCP and the texts start with a keyword of 1 to 79 bytes and a zero.
    const qsizetype keyword = data.indexOf('\0');
    if (keyword < 1 || keyword > 79)
        return false;
    if (type == "iCCP" || type == "zTXt")
        return data.size() >= keyword + 2;
    if (type == "iTXt")
        return data.size() >= keyword + 5; // flag, method, then two zero-ended fields
    return true;
}

// The chunks of a PNG that say what its values mean (iCCP, sRGB, gAMA,
// cHRM) and its texts, whole; a chunk whose checksum fails or whose data is
// malformed is left out.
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
            if (computed == crc && pngChunkWellFormed(type, data))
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

// The maker's own notes: the tag that holds them and every tag read from
// them. Dropped alone when exiv2 cannot read them whole, so that no saved
// file carries a part of them whose pointers lead nowhere.
void dropMakerNotes(Exiv2::ExifData &exif)
{
    for (auto it = exif.begin(); it != exif.end();) {
        const std::string group = it->groupName();
        if (it->key() == "Exif.Photo.MakerNote" || group == "MakerNote" ||
            Exiv2::ExifTags::isMakerGroup(group))
            it = exif.erase(it);
        else
            ++it;
    }
}

// Maker-note tags that point at data outside the EXIF block, which a save
// cannot carry along: after one they would point at nothing. Returns
// whether any was there.
bool dropPointersOutside(Exiv2::ExifData &exif)
{
    static const char *const kOutside[] = {
        "Exif.Canon.OriginalDecisionDataOffset", // verification data after the picture
    };
    bool dropped = false;
    for (const char *key : kOutside) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it != exif.end()) {
            exif.erase(it);
            dropped = true;
        }
    }
    return dropped;
}

constexpr char kPointersOutside[] = QT_TRANSLATE_NOOP(
    "PictureFiles",
    "its maker notes point at data outside them (the original decision data), which is not kept");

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

// Whether every warning since `since` is about the maker notes alone.
bool warnedOnlyOfMakerNotes(const ExivMessages &messages, size_t since)
{
    const auto &list = messages.list();
    return std::all_of(list.begin() + ptrdiff_t(since), list.end(), [](const auto &m) {
        return m.first < Exiv2::LogMsg::warn || aboutMakerNotes(m.second) ||
               aboutWhatIsDroppedAnyway(m.second);
    });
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
    metadata.namedColours = blobs.namedColours;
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
                       Exiv2::invalidByteOrder;
                if (fine && warned(messages, since)) {
                    fine = warnedOnlyOfMakerNotes(messages, since);
                    if (fine) {
                        dropMakerNotes(tags->exif);
                        damaged |= MakerNotes;
                    }
                }
            } catch (const std::exception &) {
                fine = false;
            }
        }
        if (fine) {
            dropStorageTags(tags->exif);
            if (dropPointersOutside(tags->exif))
                warnings.push_back(namedMessage(
                    name, fillIn(QCoreApplication::translate("PictureFiles", kPointersOutside))));
        } else {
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
            tags->xmpAbout = xmpAboutOf(packet);
        } catch (const std::exception &) {
        }
        if (!fine) {
            tags->xmp.clear();
            damaged |= Xmp;
        }
    }
    metadata.tags = std::move(tags);
    if (damaged)
        warnings.push_back(namedMessage(name, describeDamage(damaged)));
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
            if (damaged & MakerNotes)
                dropMakerNotes(tags->exif);
            if (dropPointersOutside(tags->exif))
                warnings.push_back(namedMessage(
                    name, fillIn(QCoreApplication::translate("PictureFiles", kPointersOutside))));
        }
        if (!(damaged & Xmp)) {
            tags->xmp = image->xmpData();
            // The packet as the file holds it, not exiv2's serialization.
            image->writeXmpFromPacket(true);
            tags->xmpAbout = xmpAboutOf(image->xmpPacket());
            if (decoders::isJpeg(bytes) && !mergeJpegExtendedXmp(bytes, tags->xmp))
                damaged |= Xmp; // the standard part alone would claim the rest
            if (damaged & Xmp)
                tags->xmp.clear();
        }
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
        warnings.push_back(namedMessage(
            name, fillIn(QCoreApplication::translate("PictureFiles",
                                                     "its metadata is damaged and is not kept"))));
    else if (damaged)
        warnings.push_back(namedMessage(name, describeDamage(damaged)));
    if (chunksDamaged)
        warnings.push_back(namedMessage(
            name, fillIn(QCoreApplication::translate(
                      "PictureFiles",
                      "some of its PNG text or colour chunks are damaged and are not kept"))));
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
    // The profile alone, from where the header puts it: the pixels before
    // it are the picture reader's.
    const auto u32 = [&](int at) { return qFromLittleEndian<uint32_t>(head.constData() + at); };
    const uint64_t offset = uint64_t(kBitmapFileHeader) + u32(kBitmapFileHeader + 112);
    const uint64_t size = u32(kBitmapFileHeader + 116);
    // No real profile comes near this; a header that says so is damaged.
    constexpr uint64_t kMaxProfileBytes = uint64_t(64) << 20;
    if (size == 0 || size > kMaxProfileBytes || offset + size > uint64_t(file.size()) ||
        !file.seek(qint64(offset)))
        return metadata;
    const QByteArray profile = file.read(qint64(size));
    if (profile.size() == qsizetype(size))
        metadata.iccProfile = profile;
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
        throw std::runtime_error(fillIn(QCoreApplication::translate(
            "PictureFiles", "the WebP writer's output is not a WebP file")));
    QByteArray pictureChunks;
    bool alpha = false;
    for (qsizetype at = 12; at + 8 <= encoded.size();) {
        const QByteArray type = encoded.mid(at, 4);
        const uint32_t size = qFromLittleEndian<uint32_t>(encoded.constData() + at + 4);
        const qsizetype whole = 8 + qsizetype(size) + qsizetype(size % 2);
        if (whole > encoded.size() - at)
            throw std::runtime_error(fillIn(QCoreApplication::translate(
                "PictureFiles", "the WebP writer's output is damaged")));
        if (type == "VP8X")
            alpha = size > 0 && (uchar(encoded[at + 8]) & 0x10);
        else if (type == "ANIM")
            throw std::runtime_error(fillIn(QCoreApplication::translate(
                "PictureFiles", "an animated WebP cannot take metadata here")));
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
            xmpPayload = QByteArray::fromStdString(encodeXmp(
                fixedXmp(metadata.tags->xmp, width, height), metadata.tags->xmpAbout));
        }
    }
    // A PNG's sRGB, gAMA and cHRM chunks have no place in WebP: only an ICC
    // profile makes an ICCP chunk, never an empty one.
    const bool profile = !metadata.iccProfile.isEmpty();
    QByteArray extended;
    extended.append(char((profile ? 0x20 : 0) | (alpha ? 0x10 : 0) |
                         (exifPayload.isEmpty() ? 0 : 0x08) | (xmpPayload.isEmpty() ? 0 : 0x04)));
    extended.append(3, '\0');
    appendLittleEndian(extended, uint32_t(width - 1), 3);
    appendLittleEndian(extended, uint32_t(height - 1), 3);

    QByteArray body = "WEBP" + riffChunk("VP8X", extended);
    if (profile)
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
        throw std::runtime_error(fillIn(QCoreApplication::translate(
            "PictureFiles", "its colour profile could not be compressed")));
    deflated.truncate(qsizetype(size));
    return pngChunk("iCCP", QByteArray("ICC profile", 11) + QByteArray(2, '\0') + deflated);
}

// The other formats through exiv2, working on the bytes in memory.
// The room for the XMP packet in one JPEG segment, less a margin.
constexpr size_t kJpegXmpRoom = 65000;

// Moves the largest properties of `xmp` into an extended packet until the
// rest fits one JPEG segment, and points the rest at it. Returns the
// extended packet (empty when everything fits) and its GUID.
std::pair<std::string, std::string> splitExtendedXmp(Exiv2::XmpData &xmp, const std::string &about)
{
    if (encodeXmp(xmp, about).size() <= kJpegXmpRoom)
        return {};
    std::vector<std::pair<long, std::string>> bySize;
    for (const Exiv2::Xmpdatum &datum : xmp)
        bySize.emplace_back(datum.size(), datum.key());
    std::sort(bySize.begin(), bySize.end(), std::greater<>());
    Exiv2::XmpData extended;
    for (const auto &[size, key] : bySize) {
        const auto it = xmp.findKey(Exiv2::XmpKey(key));
        if (it == xmp.end())
            continue;
        extended.add(*it);
        xmp.erase(it);
        // Room for the pointer that is added.
        if (encodeXmp(xmp, about).size() + 200 <= kJpegXmpRoom)
            break;
    }
    const std::string packet =
        encodeXmp(extended, {},
                  Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitPacketWrapper);
    const std::string guid =
        QCryptographicHash::hash(QByteArray::fromStdString(packet), QCryptographicHash::Md5)
            .toHex()
            .toUpper()
            .toStdString();
    xmp.add(hasExtendedXmpKey(), Exiv2::Value::create(Exiv2::xmpText).get());
    xmp[hasExtendedXmpKey().key()] = guid;
    return {packet, guid};
}

// The extended packet's segments put right behind the JPEG's XMP segment.
QByteArray withExtendedXmp(const QByteArray &jpeg, const std::string &packet, const std::string &guid)
{
    static const QByteArray xmpId("http://ns.adobe.com/xap/1.0/\0", 29);
    qsizetype after = -1;
    forEachJpegSegment(jpeg, [&](uchar marker, qsizetype at, const QByteArray &data) {
        if (marker == 0xe1 && data.startsWith(xmpId)) {
            after = at + 4 + data.size();
            return false;
        }
        return true;
    });
    if (after < 0)
        throw std::runtime_error(fillIn(QCoreApplication::translate(
            "PictureFiles", "its XMP segment is missing from the written file")));
    constexpr qsizetype kPart = 65400;
    const QByteArray whole = QByteArray::fromStdString(packet);
    QByteArray segments;
    for (qsizetype offset = 0; offset < whole.size(); offset += kPart) {
        const QByteArray part = whole.mid(offset, kPart);
        QByteArray segment("\xff\xe1", 2);
        char number[4];
        qToBigEndian<uint16_t>(uint16_t(2 + kXmpExtensionHeader + part.size()), number);
        segment.append(number, 2);
        segment += kXmpExtensionId + QByteArray::fromStdString(guid);
        qToBigEndian<uint32_t>(uint32_t(whole.size()), number);
        segment.append(number, 4);
        qToBigEndian<uint32_t>(uint32_t(offset), number);
        segment.append(number, 4);
        segments += segment + part;
    }
    QByteArray out = jpeg;
    out.insert(after, segments);
    return out;
}

// The TIFF writer puts its own resolution in the first directory, where
// exiv2 leaves the picture's own tags as they are: the photo's resolution
// and unit are written over them, so that its print size stays.
void keepTiffResolution(QByteArray &tiff, const Exiv2::ExifData &exif)
{
    if (tiff.size() < 8 || (!tiff.startsWith("II") && !tiff.startsWith("MM")))
        return;
    const bool little = tiff[0] == 'I';
    const auto get16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<uint16_t>(tiff.constData() + at)
                      : qFromBigEndian<uint16_t>(tiff.constData() + at);
    };
    const auto get32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<uint32_t>(tiff.constData() + at)
                      : qFromBigEndian<uint32_t>(tiff.constData() + at);
    };
    const auto put16 = [&](qsizetype at, uint16_t v) {
        little ? qToLittleEndian(v, tiff.data() + at) : qToBigEndian(v, tiff.data() + at);
    };
    const auto put32 = [&](qsizetype at, uint32_t v) {
        little ? qToLittleEndian(v, tiff.data() + at) : qToBigEndian(v, tiff.data() + at);
    };
    const qsizetype ifd = qsizetype(get32(4));
    if (ifd < 8 || ifd + 2 > tiff.size())
        return;
    const int entries = get16(ifd);
    for (int i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= tiff.size(); ++i) {
        const qsizetype at = ifd + 2 + 12 * i;
        const uint16_t tag = get16(at), type = get16(at + 2);
        const char *key = tag == 282 ? "Exif.Image.XResolution"
                          : tag == 283 ? "Exif.Image.YResolution"
                          : tag == 296 ? "Exif.Image.ResolutionUnit"
                                       : nullptr;
        if (!key)
            continue;
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it == exif.end() || it->count() != 1)
            continue;
        if (tag == 296 && type == 3) {
            put16(at + 8, uint16_t(it->toLong()));
        } else if (type == 5 && it->typeId() == Exiv2::unsignedRational) {
            const qsizetype value = qsizetype(get32(at + 8));
            const Exiv2::Rational r = it->toRational();
            if (value >= 8 && value + 8 <= tiff.size()) {
                put32(value, uint32_t(r.first));
                put32(value + 4, uint32_t(r.second));
            }
        }
    }
}

QByteArray embedWithExiv2(const QByteArray &encoded, const char *format,
                          const PictureMetadata &metadata, int width, int height)
{
    std::pair<std::string, std::string> extendedXmp;
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
        reinterpret_cast<const Exiv2::byte *>(encoded.constData()), long(encoded.size()));
    image->readMetadata();
    if (metadata.tags) {
        const Exiv2::ExifData exif = fixedExif(metadata.tags->exif, width, height);
        if (!exif.empty())
            image->setExifData(exif);
        if (!metadata.tags->xmp.empty()) {
            Exiv2::XmpData xmp = fixedXmp(metadata.tags->xmp, width, height);
            if (std::strcmp(format, "jpeg") == 0)
                extendedXmp = splitExtendedXmp(xmp, metadata.tags->xmpAbout);
            // Written from a packet of our own, which keeps rdf:about.
            image->writeXmpFromPacket(true);
            image->setXmpPacket(encodeXmp(xmp, metadata.tags->xmpAbout));
        }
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
        throw std::runtime_error(fillIn(QCoreApplication::translate(
            "PictureFiles", "the written file could not be read back")));
    if (!extendedXmp.first.empty())
        out = withExtendedXmp(out, extendedXmp.first, extendedXmp.second);
    if (std::strcmp(format, "tiff") == 0 && metadata.tags)
        keepTiffResolution(out, metadata.tags->exif);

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

// A save's failure to write the metadata, with why: exiv2's words or ours.
std::string metadataNotWritten(const std::string &name, const char *why)
{
    //: %1 is the file's name, %2 why
    return fillIn(QCoreApplication::translate(
                      "PictureFiles", "Cannot write file %1: its metadata could not be written (%2)"),
                  {name, why});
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
            blobs.xmp = QByteArray::fromStdString(encodeXmp(
                fixedXmp(metadata.tags->xmp, width, height), metadata.tags->xmpAbout));
        }
    } catch (const std::exception &e) {
        throw std::runtime_error(metadataNotWritten(name, e.what()));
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
        throw std::runtime_error(metadataNotWritten(name, e.what()));
    }
}

PictureMetadata srgbMetadata(const PictureMetadata &metadata)
{
    PictureMetadata srgb;
    auto tags = std::make_shared<MetadataTags>(metadata.tags ? *metadata.tags : MetadataTags{});
    tags->exif["Exif.Photo.ColorSpace"] = uint16_t(1);
    if (tags->xmp.findKey(Exiv2::XmpKey("Xmp.exif.ColorSpace")) != tags->xmp.end())
        tags->xmp["Xmp.exif.ColorSpace"] = "1";
    srgb.tags = std::move(tags);
    // The texts stay; the chunks that say what the values meant go.
    for (const QByteArray &chunk : metadata.pngChunks)
        if (isTextChunk(chunk))
            srgb.pngChunks.push_back(chunk);
    return srgb;
}

} // namespace platform

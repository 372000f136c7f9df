// A photo keeps what it holds beside its pixels through every save: EXIF,
// XMP, IPTC, PNG texts and the colour profile, with the orientation, the
// size and the thumbnail made true for the saved picture. Read back by
// exiftool, a reader independent of ours.

#include "PictureFile.h"
#include "Win.h"
#include "RenderRunner.h"
#include "TestSupport.h"

#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include "ColourProfiles.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

std::string Run(const std::string &command)
{
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    pclose(pipe);
    return output;
}

// Every tag exiftool finds, by "Group:Name" with numeric values.
QJsonObject TagsOf(const std::string &file)
{
    const std::string json = Run("exiftool -j -G1 -n " + ShellQuote(file));
    const QJsonArray all = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    return all.isEmpty() ? QJsonObject() : all[0].toObject();
}

bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// exiftool finds no profile in a JPEG XL code stream: libjxl's own tools
// say whether it holds one (rather than a named colour space) and give it.
std::vector<uint8_t> ProfileOf(const std::string &file)
{
    if (EndsWith(file, ".jxl")) {
        if (Run("jxlinfo " + ShellQuote(file)).find("-byte ICC profile") == std::string::npos)
            return {};
        const std::string icc = file + ".icc";
        std::remove(icc.c_str());
        Run("djxl " + ShellQuote(file) + " " + ShellQuote(file + ".ppm") +
            " --orig_icc_out=" + ShellQuote(icc) + " >/dev/null 2>&1");
        return std::filesystem::exists(icc) ? ReadFile(icc) : std::vector<uint8_t>();
    }
    const std::string bytes = Run("exiftool -b -ICC_Profile " + ShellQuote(file));
    return {bytes.begin(), bytes.end()};
}

// The formats Qt has no reader for are decoded by their own libraries'
// tools, not by our reader.
QImage DecodedBack(const std::string &file)
{
    std::string command;
    const std::string png = file + ".back.png";
    if (EndsWith(file, ".heic"))
        command = "heif-convert " + ShellQuote(file) + " " + ShellQuote(png);
    else if (EndsWith(file, ".avif"))
        command = "avifdec " + ShellQuote(file) + " " + ShellQuote(png);
    else if (EndsWith(file, ".jxl"))
        command = "djxl " + ShellQuote(file) + " " + ShellQuote(png);
    if (!command.empty()) {
        Run(command + " >/dev/null 2>&1");
        return QImage(QString::fromStdString(png));
    }
    QImageReader reader(QString::fromStdString(file));
    reader.setAutoTransform(true);
    return reader.read();
}

// The decoded values alone, whatever colour space a reader names.
bool SamePixels(const std::string &a, const std::string &b)
{
    QImage x = DecodedBack(a).convertToFormat(QImage::Format_RGB32);
    QImage y = DecodedBack(b).convertToFormat(QImage::Format_RGB32);
    x.setColorSpace({});
    y.setColorSpace({});
    return !x.isNull() && x == y;
}

// IPTC has no place in WebP, HEIF, AVIF or JPEG XL.
bool CarriesIptc(const std::string &ext)
{
    return ext == "jpg" || ext == "png" || ext == "tif";
}

// The photos of tests/metadata/make-photos.py, made by the build; each
// test program works on a copy of its own.
class Photos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new TempDir;
        std::filesystem::copy(LUMIVANE_PHOTOS_DIR, dir_->path(),
                              std::filesystem::copy_options::recursive);
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Fixture(const std::string &name) { return dir_->file(name); }
    static std::vector<uint8_t> TableProfile() { return ReadFile(Fixture("lut.icc")); }

    TempDir out_;
    static TempDir *dir_;
};
TempDir *Photos::dir_ = nullptr;

struct Carry {
    const char *from, *to;
};

class CarriedThrough : public Photos, public ::testing::WithParamInterface<Carry> {};

// Adjusted, saved in a format, read back: every fact of the photo is there,
// and what an editor must update is updated.
TEST_P(CarriedThrough, EverySaveKeepsThePhotosFacts)
{
    const Carry c = GetParam();
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture(std::string("photo.") + c.from));
    ASSERT_TRUE(picture->Extras.warnings.empty());
    const std::string saved = out_.file(std::string("saved.") + c.to);
    picture->SavePictureFile(saved);

    const QJsonObject tags = TagsOf(saved);
    const std::string to = c.to, from = c.from;
    EXPECT_EQ(tags["ExifIFD:DateTimeOriginal"].toString(), "2024:05:01 10:00:00");
    EXPECT_EQ(tags["IFD0:Make"].toString(), "TestCam");
    EXPECT_EQ(tags["IFD0:Model"].toString(), "T1");
    EXPECT_DOUBLE_EQ(tags["GPS:GPSLatitude"].toDouble(), 48.1);
    EXPECT_DOUBLE_EQ(tags["GPS:GPSLongitude"].toDouble(), 11.5);
    EXPECT_EQ(tags["XMP-dc:Title"].toString(), "Lakeside");
    if (CarriesIptc(to) && CarriesIptc(from)) {
        EXPECT_EQ(tags["IPTC:Keywords"].toString(), "holiday");
    }
    if (to == "png" && std::string(c.from) == "png") {
        EXPECT_EQ(tags["PNG:Author"].toString(), "Ada");
    }
    EXPECT_EQ(ProfileOf(saved), TableProfile()) << "the table-built profile, byte for byte";

    // Upright as saved, at the saved size, and said so.
    // (exiftool leaves one copy of the orientation out of some fixtures.)
    const QJsonObject source = TagsOf(Fixture("photo." + from));
    for (const char *orientation : {"IFD0:Orientation", "XMP-tiff:Orientation"})
        if (source.contains(orientation)) {
            EXPECT_EQ(tags[orientation].toInt(), 1) << orientation;
        }
    EXPECT_EQ(tags["ExifIFD:ExifImageWidth"].toInt(), picture->width());
    EXPECT_EQ(tags["ExifIFD:ExifImageHeight"].toInt(), picture->height());
    EXPECT_FALSE(tags.contains("IFD1:ThumbnailImage")) << "a stale thumbnail was kept";
    EXPECT_FALSE(tags.contains("IFD1:ThumbnailOffset"));

    const QImage back = DecodedBack(saved);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.width(), picture->width());
    EXPECT_EQ(back.height(), picture->height());
    // The top-left corner stays the colour it was on screen (a lossy
    // format moves values a little).
    const QColor corner = back.pixelColor(2, 2);
    const Bgr shown = GetPixel(*picture, 2, 2);
    EXPECT_NEAR(corner.red(), shown.r, 12);
    EXPECT_NEAR(corner.green(), shown.g, 12);
    EXPECT_NEAR(corner.blue(), shown.b, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CarriedThrough,
    ::testing::Values(Carry{"jpg", "jpg"}, Carry{"png", "png"}, Carry{"tif", "tif"},
                      Carry{"webp", "webp"}, Carry{"jpg", "png"}, Carry{"jpg", "tif"},
                      Carry{"jpg", "webp"}, Carry{"png", "jpg"}, Carry{"tif", "jpg"},
                      Carry{"webp", "jpg"}, Carry{"jpg", "heic"}, Carry{"jpg", "avif"},
                      Carry{"jpg", "jxl"}, Carry{"heic", "heic"}, Carry{"avif", "avif"},
                      Carry{"jxl", "jxl"}, Carry{"heic", "jpg"}, Carry{"avif", "png"},
                      Carry{"jxl", "tif"}),
    [](const auto &info) { return std::string(info.param.from) + "_to_" + info.param.to; });

// The profile a BMP embeds goes into a format that can carry it; the BMP
// writer itself stays as it always was.
TEST_F(Photos, ABitmapsEmbeddedProfileReachesAPngAndTheBitmapWriterIsUnchanged)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("profile-v5.bmp"));
    EXPECT_TRUE(picture->Extras.colourProfile);
    EXPECT_FALSE(picture->Extras.metadata);
    picture->SavePictureFile(out_.file("v5.png"));
    EXPECT_EQ(ProfileOf(out_.file("v5.png")), TableProfile());

    picture->SavePictureFile(out_.file("v5.bmp"));
    auto plain = std::make_unique<TWin>(picture->width(), picture->height());
    std::memcpy(plain->Bits, picture->Bits, size_t(picture->Stride) * picture->height());
    plain->SaveBitmapFile(out_.file("plain.bmp"));
    EXPECT_EQ(ReadFile(out_.file("v5.bmp")), ReadFile(out_.file("plain.bmp")));
}

// A PNG whose colours are told by sRGB, gAMA and cHRM has no ICC profile
// to give a WebP: the WebP gets no profile chunk at all (an empty one makes
// readers refuse the file), and its header announces none.
TEST_F(Photos, PngColourChunksGiveAWebpNoEmptyProfile)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("colour-chunks.png"));
    ASSERT_TRUE(picture->Extras.colourProfile);
    const std::string saved = out_.file("chunks.webp");
    picture->SavePictureFile(saved);

    const std::vector<uint8_t> webp = ReadFile(saved);
    ASSERT_GE(webp.size(), 30u);
    std::vector<std::string> chunks;
    for (size_t at = 12; at + 8 <= webp.size();) {
        const uint32_t size = uint32_t(webp[at + 4]) | uint32_t(webp[at + 5]) << 8 |
                              uint32_t(webp[at + 6]) << 16 | uint32_t(webp[at + 7]) << 24;
        chunks.emplace_back(webp.begin() + long(at), webp.begin() + long(at) + 4);
        at += 8 + size + size % 2;
    }
    EXPECT_EQ(std::count(chunks.begin(), chunks.end(), "ICCP"), 0);
    if (!chunks.empty() && chunks.front() == "VP8X") {
        EXPECT_EQ(webp[20] & 0x20, 0) << "the header announces a profile";
    }
    EXPECT_FALSE(DecodedBack(saved).isNull());
}

// A picture of four quadrants, each a plain colour that survives lossy
// coding: red, green / blue, white, stored 64 x 32.
const Bgr kQuadrants[4] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
enum { R, G, B, W };

struct Oriented {
    const char *ext;
    int orientation;
    // The quadrants as they must be shown: top left, top right, bottom
    // left, bottom right.
    int shown[4];
    // avifenc's --irot angle (the container's own rotation), or -1.
    int irot = -1;
};

class OrientedPhotos : public Photos, public ::testing::WithParamInterface<Oriented> {};

// The EXIF orientation is applied at load in every format that carries
// EXIF, the container's own rotation instead of it where it has one, and
// the save says Orientation 1.
TEST_P(OrientedPhotos, AreShownUprightAndSavedWithOrientationOne)
{
    const Oriented o = GetParam();
    const std::string png = out_.file("stored.png");
    auto stored = MakeSurface(64, 32, [](int x, int y) { return kQuadrants[(y >= 16) * 2 + (x >= 32)]; });
    stored->SavePictureFile(png);
    const std::string file = out_.file(std::string("oriented.") + o.ext);
    const std::string ext = o.ext;
    std::string make;
    if (ext == "webp")
        stored->SavePictureFile(file, 100);
    else if (ext == "heic")
        make = "heif-enc -q 95 -o " + ShellQuote(file) + " " + ShellQuote(png);
    else if (ext == "avif")
        make = "avifenc --lossless " +
               (o.irot >= 0 ? "--irot " + std::to_string(o.irot) + " " : std::string()) +
               ShellQuote(png) + " " + ShellQuote(file);
    else
        std::filesystem::copy_file(png, file);
    if (!make.empty()) {
        ASSERT_EQ(std::system((make + " >/dev/null 2>&1").c_str()), 0) << make;
    }
    const std::string tag = "exiftool -q -q -m -overwrite_original -n -Orientation=" +
                            std::to_string(o.orientation) + " " + ShellQuote(file);
    ASSERT_EQ(std::system(tag.c_str()), 0) << tag;
    ASSERT_EQ(TagsOf(file)["IFD0:Orientation"].toInt(), o.orientation);

    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, file);
    const bool turned = o.irot == 1 || o.irot == 3 || (o.irot < 0 && o.orientation >= 5);
    ASSERT_EQ(picture->width(), turned ? 32 : 64);
    ASSERT_EQ(picture->height(), turned ? 64 : 32);
    const int w = picture->width(), h = picture->height();
    const int at[4][2] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
    for (int q = 0; q < 4; ++q) {
        const Bgr got = GetPixel(*picture, at[q][0], at[q][1]);
        const Bgr want = kQuadrants[o.shown[q]];
        EXPECT_NEAR(got.b, want.b, 40) << "quadrant " << q;
        EXPECT_NEAR(got.g, want.g, 40) << "quadrant " << q;
        EXPECT_NEAR(got.r, want.r, 40) << "quadrant " << q;
    }

    const std::string saved = out_.file(std::string("saved.") + o.ext);
    picture->SavePictureFile(saved);
    EXPECT_EQ(TagsOf(saved)["IFD0:Orientation"].toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OrientedPhotos,
    ::testing::Values(Oriented{"png", 1, {R, G, B, W}}, Oriented{"png", 2, {G, R, W, B}},
                      Oriented{"png", 3, {W, B, G, R}}, Oriented{"png", 4, {B, W, R, G}},
                      Oriented{"png", 5, {R, B, G, W}}, Oriented{"png", 6, {B, R, W, G}},
                      Oriented{"png", 7, {W, G, B, R}}, Oriented{"png", 8, {G, W, R, B}},
                      Oriented{"webp", 3, {W, B, G, R}}, Oriented{"webp", 6, {B, R, W, G}},
                      Oriented{"webp", 7, {W, G, B, R}}, Oriented{"heic", 6, {B, R, W, G}},
                      Oriented{"heic", 2, {G, R, W, B}}, Oriented{"avif", 8, {G, W, R, B}},
                      // A quarter turn anticlockwise by the container, not
                      // also by the EXIF that says 6.
                      Oriented{"avif", 6, {G, W, R, B}, 1}),
    [](const auto &info) {
        return std::string(info.param.ext) + std::to_string(info.param.orientation) +
               (info.param.irot >= 0 ? "_irot" : "");
    });

// A text chunk of no keyword cannot be written again (readers refuse the
// file): it is left out, said once, and the good text beside it is kept.
TEST_F(Photos, AnEmptyPngTextIsLeftOutAndTheRestKept)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("empty-text.png"));
    ASSERT_EQ(picture->Extras.warnings.size(), 1u);
    EXPECT_EQ(picture->Extras.warnings[0], Fixture("empty-text.png") +
                                               ": some of its PNG text or colour chunks are "
                                               "damaged and are not kept");
    const std::string saved = out_.file("text.png");
    picture->SavePictureFile(saved);
    const QImage back = DecodedBack(saved);
    EXPECT_EQ(back.width(), 96);
    EXPECT_EQ(TagsOf(saved)["PNG:Author"].toString(), "Ada");
    std::unique_ptr<TWin> again;
    ASSERT_NO_THROW(TWin::LoadBitmapFile(again, saved));
    EXPECT_TRUE(again->Extras.warnings.empty());
}

// Maker notes exiv2 will not read (a directory it calls invalid) cost the
// maker notes alone, said once: the date, camera and exposure stay, and
// the saved file holds no part of the notes.
TEST_F(Photos, UnreadableMakerNotesCostOnlyTheMakerNotes)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("olympus.jpg"));
    EXPECT_EQ(picture->Extras.warnings,
              std::vector<std::string>{Fixture("olympus.jpg") +
                                       ": its maker notes are damaged and are not kept; the "
                                       "rest of its EXIF is"});
    for (const char *ext : {"jpg", "png", "webp"}) {
        SCOPED_TRACE(ext);
        const std::string saved = out_.file(std::string("olympus.") + ext);
        picture->SavePictureFile(saved);
        const QJsonObject tags = TagsOf(saved);
        EXPECT_EQ(tags["IFD0:Make"].toString(), "OLYMPUS IMAGING CORP.");
        EXPECT_EQ(tags["IFD0:Model"].toString(), "E-M5");
        EXPECT_EQ(tags["ExifIFD:DateTimeOriginal"].toString(), "2024:05:01 10:00:00");
        EXPECT_DOUBLE_EQ(tags["ExifIFD:ExposureTime"].toDouble(), 0.004);
        EXPECT_EQ(tags["ExifIFD:ISO"].toInt(), 200);
        for (auto it = tags.begin(); it != tags.end(); ++it)
            EXPECT_EQ(it.key().indexOf("MakerNote", 0, Qt::CaseInsensitive), -1) << it.key().toStdString();
        std::unique_ptr<TWin> again;
        TWin::LoadBitmapFile(again, saved);
        EXPECT_TRUE(again->Extras.warnings.empty());
    }
}

// A warning about the thumbnail, which no save keeps, costs nothing else
// and is not worth a word.
TEST_F(Photos, AThumbnailPointingOutsideCostsNothingElse)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("thumbnail-outside.jpg"));
    EXPECT_TRUE(picture->Extras.warnings.empty()) << picture->Extras.warnings.front();
    const std::string saved = out_.file("thumbnail.jpg");
    picture->SavePictureFile(saved);
    const QJsonObject tags = TagsOf(saved);
    EXPECT_EQ(tags["IFD0:Make"].toString(), "TestCam");
    EXPECT_EQ(tags["ExifIFD:DateTimeOriginal"].toString(), "2024:05:01 10:00:00");
    EXPECT_FALSE(tags.contains("IFD1:ThumbnailOffset"));
}

// Maker notes that point outside the EXIF block (Canon's original decision
// data) lose that pointer alone, said once; the rest of the notes stays.
TEST_F(Photos, AMakerNotesPointerOutsideIsDroppedAlone)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("canon.jpg"));
    EXPECT_EQ(picture->Extras.warnings,
              std::vector<std::string>{Fixture("canon.jpg") +
                                       ": its maker notes point at data outside them (the "
                                       "original decision data), which is not kept"});
    const std::string saved = out_.file("canon.jpg");
    picture->SavePictureFile(saved);
    const QJsonObject tags = TagsOf(saved);
    EXPECT_EQ(tags["Canon:CanonImageType"].toString(), "Canon EOS 5D");
    EXPECT_EQ(tags["ExifIFD:DateTimeOriginal"].toString(), "2024:05:01 10:00:00");
    EXPECT_FALSE(tags.contains("Canon:OriginalDecisionDataOffset"));
    EXPECT_FALSE(tags.contains("ExifTool:Warning")) << tags["ExifTool:Warning"].toString().toStdString();
}

// A TIFF's resolution and its unit (its print size) stay as they were,
// through a TIFF and through a JPEG.
TEST_F(Photos, ATiffsResolutionStays)
{
    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, Fixture("resolution.tif"));
    for (const char *ext : {"tif", "jpg"}) {
        SCOPED_TRACE(ext);
        const std::string saved = out_.file(std::string("resolution.") + ext);
        picture->SavePictureFile(saved);
        const QJsonObject tags = TagsOf(saved);
        EXPECT_EQ(tags["IFD0:XResolution"].toDouble(), 254);
        EXPECT_EQ(tags["IFD0:YResolution"].toDouble(), 127);
        EXPECT_EQ(tags["IFD0:ResolutionUnit"].toInt(), 3);
    }
}

// XMP larger than one JPEG segment is read whole and written whole: split
// again into a standard and an extended part in a JPEG, one packet
// elsewhere; rdf:about stays as it was.
TEST_F(Photos, ExtendedXmpAndRdfAboutAreKeptWhole)
{
    const std::string in = Fixture("extended.jpg");
    const QJsonObject source = TagsOf(in);
    const QString description = source["XMP-dc:Description"].toString();
    ASSERT_EQ(description.size(), 160000);
    ASSERT_TRUE(source.contains("XMP-xmpNote:HasExtendedXMP")) << "the fixture holds extended XMP";

    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, in);
    EXPECT_TRUE(picture->Extras.warnings.empty());
    for (const char *ext : {"jpg", "png", "tif", "webp", "jxl"}) {
        SCOPED_TRACE(ext);
        const std::string saved = out_.file(std::string("extended.") + ext);
        picture->SavePictureFile(saved);
        const QJsonObject tags = TagsOf(saved);
        EXPECT_EQ(tags["XMP-dc:Title"].toString(), "Lakeside");
        EXPECT_EQ(tags["XMP-dc:Description"].toString(), description);
        EXPECT_EQ(tags["XMP-rdf:About"].toString(), "uuid:faf5bdd5-ba3d-11da-ad31-d33d75182f1b");
        EXPECT_EQ(tags.contains("XMP-xmpNote:HasExtendedXMP"), std::string(ext) == "jpg");
        EXPECT_FALSE(tags.contains("ExifTool:Warning")) << tags["ExifTool:Warning"].toString().toStdString();
    }
}

// Every photo, saved in every format written, reads back whole with its
// metadata and says nothing: no save makes a file that a reader refuses.
TEST_F(Photos, EveryPhotoSavedInEveryFormatReadsBack)
{
    for (const auto &entry : std::filesystem::directory_iterator(dir_->path())) {
        const std::string in = entry.path().string();
        if (EndsWith(in, ".icc"))
            continue;
        std::unique_ptr<TWin> picture;
        TWin::LoadBitmapFile(picture, in);
        for (const char *ext : {"jpg", "png", "tif", "webp", "heic", "avif", "jxl", "bmp"}) {
            SCOPED_TRACE(entry.path().filename().string() + " saved as " + ext);
            const std::string saved = out_.file(std::string("again.") + ext);
            ASSERT_NO_THROW(picture->SavePictureFile(saved));
            std::unique_ptr<TWin> back;
            ASSERT_NO_THROW(TWin::LoadBitmapFile(back, saved));
            EXPECT_EQ(back->width(), picture->width());
            EXPECT_EQ(back->height(), picture->height());
            EXPECT_TRUE(back->Extras.warnings.empty()) << back->Extras.warnings.front();
            EXPECT_FALSE(DecodedBack(saved).isNull());
            EXPECT_FALSE(TagsOf(saved).contains("ExifTool:Error"));
        }
    }
}

// --strip shares a picture without its private details: no EXIF, XMP,
// IPTC or profile, and the same pixels as a save that keeps them.
TEST_F(Photos, StripWritesNoMetadataAndTheSamePixels)
{
    for (const char *ext : {"jpg", "png", "tif", "webp", "heic", "avif", "jxl"}) {
        SCOPED_TRACE(ext);
        const std::string in = Fixture(std::string("photo.") + ext);
        const std::string kept = out_.file(std::string("kept.") + ext);
        const std::string stripped = out_.file(std::string("stripped.") + ext);
        ASSERT_EQ(RunRenderer(out_, {"adjust", "--red", "9", in, kept}).exitCode, 0);
        const RenderOutcome o = RunRenderer(out_, {"adjust", "--red", "9", "--strip", in, stripped});
        ASSERT_EQ(o.exitCode, 0) << o.err;

        const QJsonObject tags = TagsOf(stripped);
        for (auto it = tags.begin(); it != tags.end(); ++it)
            for (const char *group : {"ExifIFD", "GPS", "XMP", "IPTC", "ICC", "IFD1", "InteropIFD"})
                EXPECT_FALSE(it.key().startsWith(group)) << it.key().toStdString();
        for (const char *tag : {"IFD0:Make", "ExifIFD:DateTimeOriginal", "GPS:GPSLatitude",
                                "XMP-dc:Title", "IPTC:Keywords", "PNG:Author"})
            EXPECT_FALSE(tags.contains(tag)) << tag;
        EXPECT_TRUE(ProfileOf(stripped).empty());
        // (A lossy JPEG XL with a profile is coded without XYB, so its
        // pixels differ from those of one without.)
        if (std::string(ext) != "jxl") {
            EXPECT_TRUE(SamePixels(stripped, kept));
        }
    }
}

// A JPEG whose EXIF block is broken in the ways real files break it.
// `damage` rewrites the bytes of photo.jpg's EXIF (TIFF header at `tiff`).
struct Damage {
    const char *name;
    void (*damage)(std::vector<uint8_t> &file, size_t app1, size_t tiff);
};

uint32_t Big32(const std::vector<uint8_t> &b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void PutBig32(std::vector<uint8_t> &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (24 - 8 * i));
}

size_t Ifd0(const std::vector<uint8_t> &b, size_t tiff) { return tiff + Big32(b, tiff + 4); }

const Damage kDamages[] = {
    {"ALoopOfDirectories",
     [](std::vector<uint8_t> &b, size_t, size_t tiff) {
         const size_t ifd = Ifd0(b, tiff);
         const size_t entries = size_t(b[ifd]) << 8 | b[ifd + 1];
         PutBig32(b, ifd + 2 + 12 * entries, Big32(b, tiff + 4)); // the next one is itself
     }},
    {"ValuesBeyondTheBlock",
     [](std::vector<uint8_t> &b, size_t, size_t tiff) {
         const size_t ifd = Ifd0(b, tiff);
         const size_t entries = size_t(b[ifd]) << 8 | b[ifd + 1];
         for (size_t e = 0; e < entries; ++e)
             PutBig32(b, ifd + 2 + 12 * e + 8, 0x7fffff00);
     }},
    {"ATruncatedBlock",
     [](std::vector<uint8_t> &b, size_t app1, size_t) {
         // The segment ends 1000 bytes early, within the photo's own
         // directory (a cut within the thumbnail alone costs nothing that
         // a save keeps).
         const size_t length = size_t(b[app1 + 2]) << 8 | b[app1 + 3];
         const size_t cut = 1000;
         b[app1 + 2] = uint8_t((length - cut) >> 8);
         b[app1 + 3] = uint8_t(length - cut);
         b.erase(b.begin() + ptrdiff_t(app1 + 2 + length - cut),
                 b.begin() + ptrdiff_t(app1 + 2 + length));
     }},
};

class DamagedExif : public Photos, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedExif, OpensSavesWithoutItAndSaysSoOnce)
{
    std::vector<uint8_t> file = ReadFile(Fixture("photo.jpg"));
    const std::string exifHeader = "Exif";
    const auto at = std::search(file.begin(), file.end(), exifHeader.begin(), exifHeader.end());
    ASSERT_NE(at, file.end());
    const size_t app1 = size_t(at - file.begin()) - 4;
    GetParam().damage(file, app1, app1 + 10);
    const std::string photo = out_.file("photo.jpg");
    WriteFile(photo, file);

    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, photo);
    ASSERT_EQ(picture->Extras.warnings.size(), 1u);
    EXPECT_EQ(picture->Extras.warnings[0], photo + ": its EXIF data is damaged and is not kept");
    picture->SavePictureFile(out_.file("saved.jpg"));
    const QJsonObject tags = TagsOf(out_.file("saved.jpg"));
    EXPECT_FALSE(tags.contains("ExifIFD:DateTimeOriginal"));
    EXPECT_EQ(tags["XMP-dc:Title"].toString(), "Lakeside") << "the undamaged parts are kept";
    EXPECT_EQ(ProfileOf(out_.file("saved.jpg")), TableProfile());

    // The renderer says it once on standard error and still writes the file.
    const RenderOutcome o = RunRenderer(out_, {"adjust", photo, out_.file("rendered.jpg")});
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "lumivane-render: " + photo + ": its EXIF data is damaged and is not kept\n");
    EXPECT_TRUE(std::filesystem::exists(out_.file("rendered.jpg")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedExif, ::testing::ValuesIn(kDamages),
                         [](const auto &info) { return std::string(info.param.name); });

// HEIF, AVIF and JPEG XL keep EXIF in an item or box that starts with the
// offset of its TIFF header: a broken header, or an offset past the end,
// loses the EXIF alone, said once.
struct ContainerDamage {
    const char *ext;
    bool breakOffset; // else the TIFF header's byte order mark
};

class DamagedContainerExif : public Photos, public ::testing::WithParamInterface<ContainerDamage> {};

TEST_P(DamagedContainerExif, OpensSavesWithoutItAndSaysSoOnce)
{
    const ContainerDamage d = GetParam();
    std::vector<uint8_t> file = ReadFile(Fixture(std::string("photo.") + d.ext));
    const std::string header("MM\0*", 4); // exiftool writes big-endian EXIF
    const auto at = std::search(file.begin(), file.end(), header.begin(), header.end());
    ASSERT_NE(at, file.end());
    const size_t tiff = size_t(at - file.begin());
    if (d.breakOffset) {
        // The offset may skip an "Exif\0\0" of JPEG's before the header.
        size_t prefix = tiff - 4;
        while (prefix > tiff - 16 && Big32(file, prefix) != tiff - prefix - 4)
            --prefix;
        ASSERT_EQ(Big32(file, prefix), tiff - prefix - 4);
        PutBig32(file, prefix, 0x00ffff00);
    } else
        file[tiff] = file[tiff + 1] = 'X';
    const std::string photo = out_.file(std::string("photo.") + d.ext);
    WriteFile(photo, file);

    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, photo);
    ASSERT_EQ(picture->Extras.warnings.size(), 1u);
    EXPECT_EQ(picture->Extras.warnings[0], photo + ": its EXIF data is damaged and is not kept");
    const std::string saved = out_.file(std::string("saved.") + d.ext);
    picture->SavePictureFile(saved);
    const QJsonObject tags = TagsOf(saved);
    EXPECT_FALSE(tags.contains("IFD0:Make"));
    EXPECT_EQ(tags["XMP-dc:Title"].toString(), "Lakeside") << "the undamaged parts are kept";
    EXPECT_EQ(ProfileOf(saved), TableProfile());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedContainerExif,
    ::testing::Values(ContainerDamage{"heic", false}, ContainerDamage{"heic", true},
                      ContainerDamage{"avif", false}, ContainerDamage{"jxl", false},
                      ContainerDamage{"jxl", true}),
    [](const auto &info) {
        return std::string(info.param.ext) + (info.param.breakOffset ? "_Offset" : "_Header");
    });

// A JPEG XL whose last box, its XMP, is cut short: the picture and the
// EXIF are whole and kept, the XMP is said to be lost, and libjxl says
// nothing of its own.
TEST_F(Photos, AJpegXlCutWithinItsLastBoxKeepsTheRest)
{
    const std::vector<uint8_t> file = ReadFile(Fixture("photo.jxl"));
    std::vector<uint8_t> moved, xmp;
    for (size_t at = 0; at + 8 <= file.size();) {
        const size_t size = Big32(file, at);
        ASSERT_GE(size, 8u) << "a box to the end of the file";
        const bool isXmp = std::memcmp(file.data() + at + 4, "xml ", 4) == 0;
        (isXmp ? xmp : moved).insert((isXmp ? xmp : moved).end(), file.begin() + ptrdiff_t(at),
                                     file.begin() + ptrdiff_t(at + size));
        at += size;
    }
    ASSERT_GT(xmp.size(), 100u);
    moved.insert(moved.end(), xmp.begin(), xmp.end() - 100);
    const std::string photo = out_.file("cut.jxl");
    WriteFile(photo, moved);

    std::unique_ptr<TWin> picture;
    TWin::LoadBitmapFile(picture, photo);
    ASSERT_EQ(picture->Extras.warnings.size(), 1u);
    EXPECT_EQ(picture->Extras.warnings[0], photo + ": its XMP data is damaged and is not kept");
    const RenderOutcome o = RunRenderer(out_, {"adjust", photo, out_.file("saved.jxl")});
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "lumivane-render: " + photo + ": its XMP data is damaged and is not kept\n");
    const QJsonObject tags = TagsOf(out_.file("saved.jxl"));
    EXPECT_EQ(tags["IFD0:Make"].toString(), "TestCam");
    EXPECT_FALSE(tags.contains("XMP-dc:Title"));
    EXPECT_EQ(ProfileOf(out_.file("saved.jxl")), TableProfile());
}

// Standard input to standard output keeps it all too.
TEST_F(Photos, StreamsCarryTheMetadata)
{
    RenderStreams streams;
    streams.input = Fixture("photo.jpg");
    streams.output = out_.file("streamed.png");
    const RenderOutcome o =
        RunRenderer(out_, {"adjust", "--format", "png", "-", "-"}, streams);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const QJsonObject tags = TagsOf(out_.file("streamed.png"));
    EXPECT_EQ(tags["IFD0:Make"].toString(), "TestCam");
    EXPECT_EQ(ProfileOf(out_.file("streamed.png")), TableProfile());
}

// A surface's pixels, row after row without padding.
std::vector<uint8_t> PixelsOf(const TWin &win)
{
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < win.height(); ++y)
        pixels.insert(pixels.end(), win.Bits + intptr_t(y) * win.Stride,
                      win.Bits + intptr_t(y) * win.Stride + 3 * win.width());
    return pixels;
}

// The copy for the web: the values converted from the photo's profile to
// sRGB as LittleCMS converts them, no profile, ColorSpace 1, and the rest
// of the metadata kept unless stripped too. A picture that says nothing of
// its colours keeps its values.
TEST_F(Photos, ToSrgbConvertsTheValuesAndSaysSrgb)
{
    std::unique_ptr<TWin> photo;
    TWin::LoadBitmapFile(photo, Fixture("photo.jpg"));
    const QByteArray lut = photo->Metadata.iccProfile;
    ASSERT_FALSE(lut.isEmpty());
    const std::vector<uint8_t> asRead = PixelsOf(*photo);
    std::vector<uint8_t> expected = asRead;
    testprofiles::Reference(lut, testprofiles::Srgb(), expected.data(), expected.size() / 3, TYPE_BGR_8);

    const std::string plainPng = out_.file("plain.png");
    photo->Metadata = {};
    photo->SavePictureFile(plainPng);
    struct Case {
        const char *name;
        std::string input;
        std::vector<std::string> options;
        bool converted, stripped;
    } cases[] = {
        {"a profile", Fixture("photo.jpg"), {"--to-srgb"}, true, false},
        {"a profile, stripped", Fixture("photo.jpg"), {"--to-srgb", "--strip"}, true, true},
        {"no profile", plainPng, {"--to-srgb"}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = out_.file("web.png");
        std::vector<std::string> args{"adjust"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {c.input, out});
        const RenderOutcome o = RunRenderer(out_, args);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        std::unique_ptr<TWin> web;
        TWin::LoadBitmapFile(web, out);
        EXPECT_TRUE(PixelsOf(*web) == (c.converted ? expected : asRead));
        EXPECT_TRUE(ProfileOf(out).empty());
        const QJsonObject tags = TagsOf(out);
        EXPECT_EQ(tags["ExifIFD:ColorSpace"].toInt(), c.stripped ? 0 : 1);
        EXPECT_EQ(tags["IFD0:Make"].toString(), c.converted && !c.stripped ? "TestCam" : "");
    }
}

// HEIF, AVIF and JPEG XL name their colours instead of holding a profile:
// a Display P3 AVIF and JPEG XL (lossless) come out of --to-srgb as
// LittleCMS converts them from Display P3; primaries libheif does not know
// leave the values as they are (and its description is not leaked).
TEST_F(Photos, NamedColoursOfModernFormatsAreConvertedToSrgb)
{
    TWin pattern(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t *p = pattern.Bits + y * pattern.Stride + 3 * x;
            p[0] = uint8_t(x * 4);
            p[1] = uint8_t(y * 5);
            p[2] = uint8_t(255 - x - y);
        }
    const std::string png = out_.file("pattern.png");
    pattern.SavePictureFile(png);
    struct Case {
        const char *name, *file, *command;
        bool named; // false: primaries libheif does not know, taken as sRGB
    } cases[] = {
        {"AVIF", "p3.avif", "avifenc -l --cicp 12/13/0 ", true},
        {"JPEG XL", "p3.jxl", "cjxl -d 0 -x color_space=RGB_D65_DCI_Rel_SRG ", true},
        {"AVIF of unknown primaries", "unknown.avif", "avifenc -l --cicp 99/13/0 ", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string named = out_.file(c.file), web = out_.file("web.png");
        ASSERT_EQ(std::system((c.command + ShellQuote(png) + " " + ShellQuote(named) + " >/dev/null 2>&1").c_str()), 0);
        std::unique_ptr<TWin> read;
        TWin::LoadBitmapFile(read, named);
        ASSERT_EQ(read->Metadata.namedColours.has_value(), c.named);
        std::vector<uint8_t> expected = PixelsOf(*read);
        if (c.named)
            testprofiles::Reference(testprofiles::DisplayP3(), testprofiles::Srgb(), expected.data(),
                                    expected.size() / 3, TYPE_BGR_8);
        const RenderOutcome o = RunRenderer(out_, {"adjust", "--to-srgb", named, web});
        ASSERT_EQ(o.exitCode, 0) << o.err;
        std::unique_ptr<TWin> converted;
        TWin::LoadBitmapFile(converted, web);
        EXPECT_EQ(PixelsOf(*converted), expected);
    }
}

} // namespace

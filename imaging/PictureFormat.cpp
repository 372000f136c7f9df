#include "PictureFormat.h"

#include "MessageText.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

struct FormatEntry {
    PictureFormat format;
    const char *name;       // as users type it, and its writer's row
    const char *title;      // as people write it
    const char *extensions; // separated by spaces, the usual one first
};

// BMP first: it is what a name without an extension gets.
constexpr FormatEntry kFormats[] = {
    {PictureFormat::Bmp, "bmp", "BMP", "bmp dib"},
    {PictureFormat::Png, "png", "PNG", "png"},
    {PictureFormat::Jpeg, "jpeg", "JPEG", "jpg jpeg jpe jfif jif"},
    {PictureFormat::Tiff, "tiff", "TIFF", "tiff tif"},
    {PictureFormat::Webp, "webp", "WebP", "webp"},
    {PictureFormat::Ppm, "ppm", "PPM", "ppm"},
    {PictureFormat::Heic, "heic", "HEIC", "heic heif hif"},
    {PictureFormat::Avif, "avif", "AVIF", "avif"},
    {PictureFormat::Jxl, "jxl", "JPEG XL", "jxl"},
};

// Formats that are read but not written, by extension.
struct ReadOnlyEntry {
    const char *extension;
    const char *title;
};
constexpr ReadOnlyEntry kReadOnly[] = {
    {"gif", "GIF"}, {"tga", "TGA"}, {"pgm", "PGM"}, {"pbm", "PBM"}, {"pnm", "PNM"},
};

const FormatEntry &EntryOf(PictureFormat format)
{
    for (const FormatEntry &e : kFormats)
        if (e.format == format)
            return e;
    return kFormats[0];
}

std::vector<std::string> Split(const char *words)
{
    std::istringstream in(words);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// "BMP, PNG, ... and JPEG XL".
std::string WrittenFormats() { return platform::andList(PictureFormatTitles()); }

} // namespace

std::optional<PictureFormat> PictureFormatNamed(const std::string &name)
{
    const std::string n = Lower(name);
    for (const FormatEntry &e : kFormats) {
        const std::vector<std::string> extensions = Split(e.extensions);
        if (n == e.name || std::find(extensions.begin(), extensions.end(), n) != extensions.end())
            return e.format;
    }
    return std::nullopt;
}

PictureFormat PictureFormatForName(const std::string &fileName)
{
    // Only the last component's extension counts: "my.pictures/photo" has none.
    const size_t slash = fileName.find_last_of('/');
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    // A leading dot starts a hidden file's name, not an extension.
    if (dot == std::string::npos || dot == 0)
        return PictureFormat::Bmp;
    const std::string extension = Lower(base.substr(dot + 1));
    for (const FormatEntry &e : kFormats) {
        const std::vector<std::string> extensions = Split(e.extensions);
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            return e.format;
    }
    for (const ReadOnlyEntry &r : kReadOnly)
        if (extension == r.extension)
            throw UnwritableName(platform::fillIn(
                //: %1 is the file's name, %2 a picture format (GIF, TGA...), %3 the list of
                //: the formats written: "BMP, PNG, ... and JPEG XL"
                QCoreApplication::translate(
                    "PictureFiles",
                    "%1: Lumivane reads %2 pictures but cannot write them; it writes %3."),
                {fileName, r.title, WrittenFormats()}));
    throw UnwritableName(platform::fillIn(
        //: %1 is the file's name, %2 its extension, %3 the list of the formats written:
        //: "BMP, PNG, ... and JPEG XL"
        QCoreApplication::translate(
            "PictureFiles", "%1: .%2 names no picture format Lumivane writes; it writes %3."),
        {fileName, base.substr(dot + 1), WrittenFormats()}));
}

const char *PictureFormatName(PictureFormat format) { return EntryOf(format).name; }

const char *PictureFormatTitle(PictureFormat format) { return EntryOf(format).title; }

std::vector<std::string> PictureFormatNames()
{
    std::vector<std::string> names;
    for (const FormatEntry &e : kFormats)
        names.push_back(e.name);
    return names;
}

std::vector<std::string> PictureFormatTitles()
{
    std::vector<std::string> titles;
    for (const FormatEntry &e : kFormats)
        titles.push_back(e.title);
    return titles;
}

std::vector<std::string> PictureFormatExtensions()
{
    std::vector<std::string> extensions;
    for (const FormatEntry &e : kFormats) {
        if (e.format == PictureFormat::Bmp)
            continue;
        for (const std::string &x : Split(e.extensions))
            if (std::find(extensions.begin(), extensions.end(), x) == extensions.end())
                extensions.push_back(x);
    }
    return extensions;
}

std::vector<std::string> PictureFormatExtensionsOf(PictureFormat format)
{
    return Split(EntryOf(format).extensions);
}

std::string PictureFormatExtension(PictureFormat format)
{
    return Split(EntryOf(format).extensions).front();
}

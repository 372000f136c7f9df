#include "PictureFormat.h"

#include <algorithm>
#include <cctype>

namespace {

struct FormatEntry {
    PictureFormat format;
    const char *name;      // as users type it, and its writer's row
    const char *alias;     // another spelling users type, or none
    const char *extension; // the usual one; the name and alias also select it
};

// BMP first: it is what every name without a known extension gets.
constexpr FormatEntry kFormats[] = {
    {PictureFormat::Bmp, "bmp", nullptr, "bmp"},
    {PictureFormat::Png, "png", nullptr, "png"},
    {PictureFormat::Jpeg, "jpeg", "jpg", "jpg"},
    {PictureFormat::Tiff, "tiff", "tif", "tiff"},
    {PictureFormat::Webp, "webp", nullptr, "webp"},
    {PictureFormat::Ppm, "ppm", nullptr, "ppm"},
    {PictureFormat::Heic, "heic", "heif", "heic"},
    {PictureFormat::Avif, "avif", nullptr, "avif"},
    {PictureFormat::Jxl, "jxl", nullptr, "jxl"},
};

const FormatEntry &EntryOf(PictureFormat format)
{
    for (const FormatEntry &e : kFormats)
        if (e.format == format)
            return e;
    return kFormats[0];
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

std::optional<PictureFormat> PictureFormatNamed(const std::string &name)
{
    const std::string n = Lower(name);
    for (const FormatEntry &e : kFormats)
        if (n == e.name || (e.alias && n == e.alias))
            return e.format;
    return std::nullopt;
}

PictureFormat PictureFormatForName(const std::string &fileName)
{
    // Only the last component's extension counts: "my.pictures/photo" has none.
    const size_t slash = fileName.find_last_of('/');
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot == std::string::npos)
        return PictureFormat::Bmp;
    return PictureFormatNamed(base.substr(dot + 1)).value_or(PictureFormat::Bmp);
}

const char *PictureFormatName(PictureFormat format) { return EntryOf(format).name; }

std::vector<std::string> PictureFormatNames()
{
    std::vector<std::string> names;
    for (const FormatEntry &e : kFormats)
        names.push_back(e.name);
    return names;
}

std::vector<std::string> PictureFormatExtensions()
{
    std::vector<std::string> extensions;
    for (const FormatEntry &e : kFormats) {
        if (e.format == PictureFormat::Bmp)
            continue;
        extensions.push_back(e.extension);
        for (const char *other : {e.name, e.alias})
            if (other && std::find(extensions.begin(), extensions.end(), other) == extensions.end())
                extensions.push_back(other);
    }
    return extensions;
}

const char *PictureFormatExtension(PictureFormat format) { return EntryOf(format).extension; }

#include "imaging/PictureFormat.h"

#include <algorithm>
#include <cctype>

namespace {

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
    if (n == "bmp")
        return PictureFormat::Bmp;
    if (n == "png")
        return PictureFormat::Png;
    if (n == "jpeg" || n == "jpg")
        return PictureFormat::Jpeg;
    if (n == "tiff" || n == "tif")
        return PictureFormat::Tiff;
    if (n == "webp")
        return PictureFormat::Webp;
    if (n == "ppm")
        return PictureFormat::Ppm;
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

const char *PictureFormatExtension(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png: return "png";
    case PictureFormat::Jpeg: return "jpg";
    case PictureFormat::Tiff: return "tiff";
    case PictureFormat::Webp: return "webp";
    case PictureFormat::Ppm: return "ppm";
    case PictureFormat::Bmp: break;
    }
    return "bmp";
}

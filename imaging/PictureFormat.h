#pragma once
// The formats a surface is saved in, chosen by the target's name. A new
// output format is a value here, a row in the table of PictureFormat.cpp
// and, under the same name, a row in the platform's table of writers
// (platform/files/PictureWriter.cpp), which says how it is encoded.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class PictureFormat { Bmp, Png, Jpeg, Tiff, Webp, Ppm, Heic, Avif, Jxl };

// JPEG, WebP, HEIC, AVIF and JPEG XL quality when none is given.
constexpr int kDefaultPictureQuality = 95;

// A name whose extension asks for a format that is not written.
struct UnwritableName : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// By the name's extension, in any case: .bmp/.dib, .png,
// .jpg/.jpeg/.jpe/.jfif/.jif, .tif/.tiff, .webp, .ppm, .heic/.heif/.hif,
// .avif, .jxl; a name without an extension is a BMP. Any other extension
// throws UnwritableName, whose message names the file, says why (a format
// that is only read, such as GIF or TGA, or no picture format at all) and
// lists the formats that are written.
PictureFormat PictureFormatForName(const std::string &fileName);

// By a format's own name or one of its extensions as a user types it:
// "bmp", "png", "jpeg" (or "jpg"), "tiff" (or "tif"), "webp", "ppm", "heic"
// (or "heif"), "avif", "jxl"; nothing for any other.
std::optional<PictureFormat> PictureFormatNamed(const std::string &name);

// The format's own name ("jpeg"), which names its row among the picture
// writers.
const char *PictureFormatName(PictureFormat format);
// As people write it: "JPEG", "WebP", "JPEG XL".
const char *PictureFormatTitle(PictureFormat format);
// Every format's own name, in the table's order.
std::vector<std::string> PictureFormatNames();
// Every format's title, in the table's order.
std::vector<std::string> PictureFormatTitles();
// Every extension that selects a format other than BMP, without the dot.
std::vector<std::string> PictureFormatExtensions();
// The extensions that select `format`, the usual one first.
std::vector<std::string> PictureFormatExtensionsOf(PictureFormat format);

// The usual extension of files of the format, without the dot.
std::string PictureFormatExtension(PictureFormat format);

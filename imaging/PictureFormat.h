#pragma once
// The formats a surface is saved in, chosen by the target's name. A new
// output format is a value here, a row in the table of PictureFormat.cpp
// and, under the same name, a row in the platform's table of writers
// (platform/files/PictureWriter.cpp), which says how it is encoded.

#include <optional>
#include <string>
#include <vector>

enum class PictureFormat { Bmp, Png, Jpeg, Tiff, Webp, Ppm, Heic, Avif, Jxl };

// JPEG, WebP, HEIC, AVIF and JPEG XL quality when none is given.
constexpr int kDefaultPictureQuality = 95;

// By the name's extension, in any case: .png, .jpg/.jpeg, .tif/.tiff,
// .webp, .ppm, .heic/.heif, .avif, .jxl; .bmp, .dib, every other extension
// and none give Bmp.
PictureFormat PictureFormatForName(const std::string &fileName);

// By a format's own name as a user types it: "bmp", "png", "jpeg" (or
// "jpg"), "tiff" (or "tif"), "webp", "ppm", "heic" (or "heif"), "avif",
// "jxl"; nothing for any other.
std::optional<PictureFormat> PictureFormatNamed(const std::string &name);

// The format's own name ("jpeg"), which names its row among the picture
// writers.
const char *PictureFormatName(PictureFormat format);
// Every format's own name, in the table's order.
std::vector<std::string> PictureFormatNames();
// Every extension that selects a format other than BMP, without the dot.
std::vector<std::string> PictureFormatExtensions();

// The usual extension of files of the format, without the dot.
const char *PictureFormatExtension(PictureFormat format);

// Fills the installed files' lists from the program's own tables, at build
// time: a template's @NAME@ markers become the knobs of kKnobs or the
// picture types the readers open.
//
//   lumivane-fill-from-tables TEMPLATE OUTPUT [TRANSLATIONS]
//
// With TRANSLATIONS, a folder of lumivane_<language>.qm files, a desktop
// entry or AppStream metadata template gains its texts in every language
// first (InstalledTexts.cpp); those may hold the markers too.
//
// @KNOB_COUNT@               the number of knobs in words ("seven")
// @KNOB_CAPTIONS@            "Red Tint, ... and Brightness (\-255 to 255), ..." for roff
// @KNOB_OPTIONS_SYNOPSIS@    the renderer's knob options, one ".RB [ \-\-red" pair a knob
// @KNOB_OPTION_RANGES@       the renderer's knob options with their ranges, for roff
// @FORMAT_NAMES@             the output formats' names: "bmp|png|..."
// @MIME_TYPES@               the desktop entry's MimeType list
// @MEDIA_TYPES_XML@          the same types as AppStream <mediatype> lines
// @READ_FORMATS@             the types the readers open: "BMP, PNG, ... and JPEG XL"
// @KNOB_COUNT_NUMBER@        in other languages, the number of knobs in digits
// @READ_FORMAT_LIST@         in other languages, the same types as "BMP, PNG, ..., JPEG XL"
//
// An unknown marker, or an extension without a known media type and title,
// fails the build, so that a new picture type cannot be left out of the
// desktop entry, the metadata or the manual.

#include "InstalledTexts.h"
#include "Knobs.h"
#include "PictureFormat.h"
#include "PictureReader.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct ExtensionInfo {
    // What prose calls pictures of the extension; extensions of one title
    // are named once.
    std::string title;
    // The media types a desktop names such files by, the older names
    // included, so that every file manager offers Lumivane for them.
    std::vector<std::string> mediaTypes;
};

const std::map<std::string, ExtensionInfo> kExtensions = {
    {"bmp", {"BMP", {"image/bmp", "image/x-bmp", "image/x-ms-bmp"}}},
    {"dib", {"BMP", {"image/bmp"}}},
    {"png", {"PNG", {"image/png"}}},
    {"jpg", {"JPEG", {"image/jpeg"}}},
    {"jpeg", {"JPEG", {"image/jpeg"}}},
    {"jpe", {"JPEG", {"image/jpeg"}}},
    {"jfif", {"JPEG", {"image/jpeg"}}},
    {"jif", {"JPEG", {"image/jpeg"}}},
    {"tif", {"TIFF", {"image/tiff"}}},
    {"tiff", {"TIFF", {"image/tiff"}}},
    {"webp", {"WebP", {"image/webp"}}},
    {"gif", {"GIF", {"image/gif"}}},
    {"ppm", {"PPM/PGM/PBM", {"image/x-portable-pixmap"}}},
    {"pgm", {"PPM/PGM/PBM", {"image/x-portable-graymap"}}},
    {"pbm", {"PPM/PGM/PBM", {"image/x-portable-bitmap"}}},
    {"pnm", {"PPM/PGM/PBM", {"image/x-portable-anymap"}}},
    {"tga", {"TGA", {"image/x-tga"}}},
    {"heic", {"HEIF/HEIC", {"image/heic"}}},
    {"heif", {"HEIF/HEIC", {"image/heif"}}},
    {"hif", {"HEIF/HEIC", {"image/heif"}}},
    {"avif", {"AVIF", {"image/avif"}}},
    {"jxl", {"JPEG XL", {"image/jxl"}}},
};

const ExtensionInfo &InfoOf(const std::string &extension)
{
    const auto found = kExtensions.find(extension);
    if (found == kExtensions.end())
        throw std::runtime_error("no media type or title known for ." + extension +
                                 ": add it to kExtensions in " __FILE__);
    return found->second;
}

// Appends `item` unless `items` holds it already.
void AddOnce(std::vector<std::string> &items, const std::string &item)
{
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
}

// Every extension the readers open, then any the writers add, in order.
std::vector<std::string> PictureExtensions()
{
    std::vector<std::string> extensions;
    for (const QString &e : platform::pictureExtensions())
        extensions.push_back(e.toStdString());
    for (const std::string &e : PictureFormatExtensions())
        if (std::find(extensions.begin(), extensions.end(), e) == extensions.end())
            extensions.push_back(e);
    return extensions;
}

std::vector<std::string> MediaTypes()
{
    std::vector<std::string> types;
    for (const std::string &extension : PictureExtensions())
        for (const std::string &type : InfoOf(extension).mediaTypes)
            AddOnce(types, type);
    return types;
}

std::string MimeTypes()
{
    std::string list;
    for (const std::string &type : MediaTypes())
        list += type + ";";
    return list;
}

// One line a type, the first indented by the template, the others here as
// <provides> indents its children.
std::string MediaTypesXml()
{
    std::string lines;
    for (const std::string &type : MediaTypes())
        lines += (lines.empty() ? "" : "\n    ") + ("<mediatype>" + type + "</mediatype>");
    return lines;
}

std::string FormatNames()
{
    std::string names;
    for (const std::string &name : PictureFormatNames())
        names += (names.empty() ? "" : "|") + name;
    return names;
}

std::string CountInWords(size_t n)
{
    static const char *const kWords[] = {"no",    "one",  "two", "three", "four",
                                         "five",  "six",  "seven", "eight", "nine",
                                         "ten",   "eleven", "twelve"};
    if (n >= std::size(kWords))
        return std::to_string(n);
    return kWords[n];
}

// A negative number as roff sets it, with a real minus sign.
std::string Roff(int32_t n) { return n < 0 ? "\\-" + std::to_string(-n) : std::to_string(n); }

// The knobs in runs of neighbours that share a range, in slider order.
std::vector<std::vector<const Knob *>> RangeRuns()
{
    std::vector<std::vector<const Knob *>> runs;
    for (const Knob &k : kKnobs) {
        if (runs.empty() || runs.back().front()->min != k.min || runs.back().front()->max != k.max)
            runs.emplace_back();
        runs.back().push_back(&k);
    }
    return runs;
}

// ", " between the items and " and " before the last one.
std::string Separator(size_t i, size_t count)
{
    return i + 1 == count ? "" : i + 2 == count ? " and " : ", ";
}

// The titles of what the readers open, in the readers' order, with " and "
// before the last one, or only commas for the other languages.
std::string ReadFormats(bool english)
{
    std::vector<std::string> titles;
    for (const QString &extension : platform::pictureExtensions())
        AddOnce(titles, InfoOf(extension.toStdString()).title);
    std::string text;
    for (size_t i = 0; i < titles.size(); ++i)
        text += titles[i] + (english ? Separator(i, titles.size()) : i + 1 < titles.size() ? ", " : "");
    return text;
}

// "Red Tint, Green Tint, Blue Tint and Brightness (\-255 to 255), Contrast
// (\-1024 to 1024), ..."
std::string KnobCaptions()
{
    const auto runs = RangeRuns();
    std::string text;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (size_t i = 0; i < runs[r].size(); ++i)
            text += runs[r][i]->caption + Separator(i, runs[r].size());
        text += " (" + Roff(runs[r].front()->min) + " to " + Roff(runs[r].front()->max) + ")" +
                Separator(r, runs.size());
    }
    return text;
}

std::string KnobOptionsSynopsis()
{
    std::string text;
    for (const Knob &k : kKnobs)
        text += std::string(".RB [ \\-\\-") + k.option + "\n.IR N ]\n";
    text.pop_back();
    return text;
}

// ".BR \-\-red ,\n.B \-\-blue\nand\n.B \-\-brightness\nfrom \-255 to 255,\n..."
std::string KnobOptionRanges()
{
    const auto runs = RangeRuns();
    std::string text;
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t n = runs[r].size();
        for (size_t i = 0; i < n; ++i) {
            const std::string option = std::string("\\-\\-") + runs[r][i]->option;
            if (i + 2 < n)
                text += ".BR " + option + " ,\n";
            else if (i + 2 == n)
                text += ".B " + option + "\nand\n";
            else
                text += ".B " + option + "\n";
        }
        const std::string after = r + 1 == runs.size() ? "." : r + 2 == runs.size() ? " and" : ",";
        text += "from " + Roff(runs[r].front()->min) + " to " + Roff(runs[r].front()->max) + after +
                "\n";
    }
    text.pop_back();
    return text;
}

std::string Fill(const std::string &in)
{
    const std::map<std::string, std::string> values = {
        {"KNOB_COUNT", CountInWords(kKnobs.size())},
        {"KNOB_CAPTIONS", KnobCaptions()},
        {"KNOB_OPTIONS_SYNOPSIS", KnobOptionsSynopsis()},
        {"KNOB_OPTION_RANGES", KnobOptionRanges()},
        {"FORMAT_NAMES", FormatNames()},
        {"MIME_TYPES", MimeTypes()},
        {"MEDIA_TYPES_XML", MediaTypesXml()},
        {"READ_FORMATS", ReadFormats(true)},
        {"KNOB_COUNT_NUMBER", std::to_string(kKnobs.size())},
        {"READ_FORMAT_LIST", ReadFormats(false)},
    };
    static const QRegularExpression marker(QStringLiteral("@([A-Z_]+)@"));
    const QString text = QString::fromStdString(in);
    std::string out;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto value = values.find(m.captured(1).toStdString());
        if (value == values.end())
            throw std::runtime_error("unknown marker " + m.captured(0).toStdString());
        out += text.sliced(from, m.capturedStart(0) - from).toStdString();
        out += value->second;
        from = m.capturedEnd(0);
    }
    out += text.sliced(from).toStdString();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: lumivane-fill-from-tables TEMPLATE OUTPUT [TRANSLATIONS]\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (argc == 4) {
            const std::string name = argv[1];
            const auto languages = LoadInstalledLanguages(argv[3]);
            if (name.ends_with(".desktop.in"))
                text = AddDesktopEntryTranslations(text, languages);
            else if (name.ends_with(".metainfo.xml.in"))
                text = AddMetainfoTranslations(text, languages);
            else
                throw std::runtime_error("no translated texts are known for this kind of file");
        }
        const std::string filled = Fill(text);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << filled;
        if (!out.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "lumivane-fill-from-tables: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}

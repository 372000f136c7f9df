#include "RenderHelp.h"

#include "Knobs.h"
#include "PictureFormat.h"

#include <iterator>
#include <sstream>

namespace render {

namespace {

// `first`, then the words, filled into lines of at most 78 characters;
// lines after the first start with `indent`.
std::string Fill(const std::string &first, const std::vector<std::string> &words,
                 const std::string &indent)
{
    std::string filled, line = first;
    for (const std::string &word : words) {
        if (line.size() + 1 + word.size() > 78) {
            filled += line + "\n";
            line = indent + word;
        } else {
            line += " " + word;
        }
    }
    return filled + line + "\n";
}

// The words of a sentence, split at its spaces.
std::vector<std::string> Words(const std::string &text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

} // namespace

std::string Join(const std::vector<std::string> &items, const std::string &between,
                 const std::string &last)
{
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i)
        joined += (i == 0 ? "" : i + 1 == items.size() ? last : between) + items[i];
    return joined;
}

// The knobs' options and ranges, and the output formats, come from their
// tables.
std::string Usage()
{
    std::vector<std::string> options;
    for (const Knob &k : kKnobs)
        options.push_back(std::string("[--") + k.option + " N]");
    options.insert(options.end(), {"[--format F]", "[--quality Q]", "[--strip]", "INPUT", "OUTPUT"});
    // Knobs of the same range named together: "red, green -255..255".
    std::vector<std::string> ranges, sameRange;
    for (size_t i = 0; i < kKnobs.size(); ++i) {
        const Knob &k = kKnobs[i];
        sameRange.push_back(k.option);
        if (i + 1 < kKnobs.size() && kKnobs[i + 1].min == k.min && kKnobs[i + 1].max == k.max)
            continue;
        ranges.push_back(Join(sameRange) + " " + std::to_string(k.min) + ".." +
                         std::to_string(k.max));
        sameRange.clear();
    }
    std::vector<std::string> extensions;
    for (const std::string &e : PictureFormatExtensions())
        extensions.push_back("." + e);
    return "usage:\n" +
           Fill("  lumivane-render adjust", options, std::string(25, ' ')) +
           "  lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...\n"
           "      Renders INPUT as the knob panel does, with each knob at slider\n"
           "      position N (default 0), and saves the result as OUTPUT.\n" +
           Fill("      Ranges:", Words(Join(ranges, "; ", "; ") + "."), "      ") +
           "      INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,\n"
           "      HEIC, AVIF, JPEG XL);\n" +
           Fill("      OUTPUT is written in the format its extension names",
                Words("(" + Join(extensions) + "; BMP for any other), or F: " +
                      Join(PictureFormatNames(), ", ", " or ") + "."),
                "      ") +
           "      Q (1..100, default 95) is the JPEG, WebP, HEIC, AVIF and JPEG XL\n"
           "      quality (100: AVIF and JPEG XL lossless). The output keeps the\n"
           "      input's metadata (EXIF, XMP, IPTC) and colour profile where its\n"
           "      format can; --strip writes neither. '-' as INPUT\n"
           "      reads standard input, as OUTPUT writes standard output (BMP unless\n"
           "      --format). With --out-dir, each INPUT is rendered into DIR under its\n"
           "      own name, several at once.\n"
           "  lumivane-render composite --dest DEST --source SRC --out OUT\n"
           "                         [--center X,Y] [--angle F] [--scale SX,SY] [--drift F]\n"
           "                         [--pivot X,Y] [--alpha-mode N] [--brightness N]\n"
           "                         [--contrast F] [--intensity F] [--tint R,G,B]\n"
           "                         [--effect N] [--clamp N] [--crop L,T,R,B] [--repeat K]\n"
           "      Draws SRC onto DEST with Composite K times (default 1) and saves\n"
           "      the result as OUT (standard output for '-'; --format, --quality\n"
           "      and --strip as for adjust).\n"
           "  '--' ends the options; every option may be given once.\n"
           "  lumivane-render --help\n"
           "Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.\n";
}

} // namespace render

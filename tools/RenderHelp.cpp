#include "RenderHelp.h"

#include "Knobs.h"
#include "MessageText.h"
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

// The words of `text` filled into lines that start with `indent`.
std::string Paragraph(const std::string &indent, const std::string &text)
{
    std::vector<std::string> words = Words(text);
    if (words.empty())
        return {};
    const std::string first = indent + words.front();
    words.erase(words.begin());
    return Fill(first, words, indent);
}

// Each line of `text` after `indent`, each ending the line.
std::string Lines(const std::string &indent, const QString &text)
{
    std::string lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines += indent + line.toStdString() + "\n";
    return lines;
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
// tables. The texts are translated a paragraph at a time, the lines as the
// translation breaks them; the paragraphs of a list or a sentence made from
// the tables are filled into lines here.
std::string Usage()
{
    std::vector<std::string> options;
    for (const Knob &k : kKnobs)
        options.push_back(std::string("[--") + k.option + " N]");
    options.insert(options.end(), {"[--format F]", "[--quality Q]", "[--strip]", "[--to-srgb]", "INPUT", "OUTPUT"});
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
    const std::string formatNames = platform::joinedList(
        PictureFormatNames(),
        //: joins the items of a list but the last: "png, jpeg or jxl"
        QCoreApplication::translate("Renderer", "%1, %2"),
        //: joins the last item of a list of choices: "png, jpeg or jxl"
        QCoreApplication::translate("Renderer", "%1 or %2"));
    const std::string description(6, ' ');
    return platform::fillIn(QCoreApplication::translate("Renderer", "Usage:")) + "\n" +
           Fill("  lumivane-render adjust", options, std::string(25, ' ')) +
           Lines("  ",
                 //: the commands, option names and INPUT, DIR stay as they are
                 QCoreApplication::translate(
                     "Renderer", "lumivane-render adjust [knobs and options as above] --out-dir DIR INPUT...")) +
           Lines(description,
                 //: INPUT, OUTPUT and N stay as they are
                 QCoreApplication::translate(
                     "Renderer",
                     "Renders INPUT as the knob panel does, with each knob at slider\n"
                     "position N (default 0), and saves the result as OUTPUT.")) +
           Paragraph(description,
                     platform::fillIn(
                         //: %1 lists the knobs' options and ranges: "red, green -255..255; ..."
                         QCoreApplication::translate("Renderer", "Ranges: %1."),
                         {Join(ranges, "; ", "; ")})) +
           Lines(description,
                 //: INPUT stays as it is; the formats are named as they are
                 QCoreApplication::translate(
                     "Renderer",
                     "INPUT may be any picture (BMP, PNG, JPEG, TIFF, WebP, GIF, PPM, TGA,\n"
                     "HEIC, AVIF, JPEG XL);")) +
           Paragraph(description,
                     platform::fillIn(
                         //: OUTPUT and F stay as they are; %1 lists the extensions (".png, .jpg,
                         //: ..."), %2 the formats' own names as --format takes them ("bmp, png, ...
                         //: or jxl")
                         QCoreApplication::translate(
                             "Renderer",
                             "OUTPUT is written in the format its extension names (%1; BMP for a "
                             "name without one; any other extension is refused), or F: %2."),
                         {Join(extensions), formatNames})) +
           Lines(description,
                 //: Q, INPUT, OUTPUT, DIR and the options stay as they are
                 QCoreApplication::translate(
                     "Renderer",
                     "Q (1..100, default 95) is the JPEG, WebP, HEIC, AVIF and JPEG XL\n"
                     "quality (100: AVIF and JPEG XL lossless). The output keeps the\n"
                     "input's metadata (EXIF, XMP, IPTC) and colour profile where its\n"
                     "format can; --strip writes neither. --to-srgb converts the values\n"
                     "from the input's colour profile to sRGB and writes no profile, the\n"
                     "copy for places that strip profiles. '-' as INPUT\n"
                     "reads standard input, as OUTPUT writes standard output (BMP unless\n"
                     "--format). With --out-dir, each INPUT is rendered into DIR under its\n"
                     "own name, several at once.")) +
           Lines("  ",
                 //: the command and INPUT stay as they are
                 QCoreApplication::translate("Renderer",
                                             "lumivane-render stats [knobs as above] INPUT...")) +
           Lines(description,
                 //: INPUT stays as it is, and so do the JSON object's keys: input, width,
                 //: height, histogram, red, green, blue, clipped, highlights and shadows
                 QCoreApplication::translate(
                     "Renderer",
                     "Renders each INPUT as adjust does and prints, instead of saving\n"
                     "it, one JSON object a line in the order given: input, width,\n"
                     "height, histogram (red, green, blue: 256 counts each) and clipped\n"
                     "(highlights: pixels with a channel at 255; shadows: with a channel\n"
                     "at 0 and none at 255). '-' reads standard input. Several at once.")) +
           "  lumivane-render composite --dest DEST --source SRC --out OUT\n"
           "                         [--center X,Y] [--angle F] [--scale SX,SY] [--drift F]\n"
           "                         [--pivot X,Y] [--alpha-mode N] [--brightness N]\n"
           "                         [--contrast F] [--intensity F] [--tint R,G,B]\n"
           "                         [--effect N] [--clamp N] [--crop L,T,R,B] [--repeat K]\n" +
           Lines(description,
                 //: SRC, DEST, K, OUT, Composite and the options stay as they are
                 QCoreApplication::translate(
                     "Renderer",
                     "Draws SRC onto DEST with Composite K times (default 1) and saves\n"
                     "the result as OUT (standard output for '-'; --format, --quality,\n"
                     "--strip and --to-srgb as for adjust).")) +
           Lines("  ",
                 QCoreApplication::translate(
                     "Renderer",
                     "'--' ends the options; every option may be given once.\n"
                     "Options take their value as the next argument or after '=' (--red=10).")) +
           "  lumivane-render --help\n"
           "  lumivane-render --version\n" +
           Lines("",
                 QCoreApplication::translate(
                     "Renderer",
                     "Exit status: 0 done, 1 a file could not be loaded or saved, 2 usage error.")) +
           Lines("", QCoreApplication::translate(
                         "Renderer", "Example, a folder of exports checked for clipping:")) +
           "  lumivane-render stats --brightness 20 *.jpg | jq -c '[.input, .clipped]'\n";
}

std::string Version()
{
    return "lumivane-render (Lumivane) " LUMIVANE_VERSION "\n";
}

} // namespace render

/*
 * Turns the renderer's command line into a RenderRequest, refusing anything wrong with a
 * UsageError. ParseRequest picks the command from the first argument. Each command's parser runs
 * ParseOptions over the rest, sorting '--name value', '--name=value', the two flags and the
 * positional arguments, then converts the values with ParseInt, ParseReal and SplitList. The
 * output checks run here, before anything is loaded: CheckOutputName tests a single output's
 * extension, and PlanBatch lays out adjust --out-dir's outputs and refuses any collision with an
 * input or with another output.
 */
#include "RenderParse.h"

#include "Knobs.h"
#include "PictureFormat.h"
#include "RenderHelp.h"
#include "MessageText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace render {

namespace {

// A usage error in the words of `sentence`, with its arguments.
[[noreturn]] void Refuse(const QString &sentence, std::initializer_list<std::string_view> arguments = {})
{
    // Each refusal is thrown as UsageError, with the sentence's %1, %2... filled from `arguments`
    // in order.
    throw UsageError(platform::fillIn(sentence, arguments));
}

int32_t ParseInt(const std::string &option, const std::string &text, int64_t lo = INT32_MIN,
                 int64_t hi = INT32_MAX)
{
    // errno is cleared first because strtoll sets it only on failure; a stale ERANGE would refuse
    // a good value.
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // strtoll skips leading spaces and stops at the first non-digit, so both are refused here: '
    // 5' and '5x' fail, as do an empty value and one beyond long long.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != '\0' ||
        errno == ERANGE)
        //: %1 is an option (--red), %2 the value given
        Refuse(QCoreApplication::translate("Renderer", "%1: not an integer: '%2'"), {option, text});
    // The range is inclusive: with --quality's 1..100, 100 passes and 101 is refused with the
    // range named.
    if (v < lo || v > hi)
        //: %1 is an option (--red), %2 the value given, %3..%4 the range it must lie in
        Refuse(QCoreApplication::translate("Renderer", "%1: %2 is outside %3..%4"),
               {option, text, std::to_string(lo), std::to_string(hi)});
    return int32_t(v);
}

float ParseReal(const std::string &option, const std::string &text)
{
    errno = 0;
    char *end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // As with integers, an empty value, leading whitespace and trailing characters are refused.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != '\0')
        //: %1 is an option (--angle), %2 the value given
        Refuse(QCoreApplication::translate("Renderer", "%1: not a number: '%2'"), {option, text});
    // Too large for single precision; a value that underflows is kept.
    if (errno == ERANGE && std::isinf(v))
        //: %1 is an option (--angle), %2 the value given
        Refuse(QCoreApplication::translate("Renderer", "%1: %2 is out of range"), {option, text});
    return v;
}

std::vector<std::string> SplitList(const std::string &option, const std::string &text,
                                   size_t count)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // Every comma splits, and empty pieces are kept: '3,,4' gives three parts and '3,' gives
        // two, the last one empty, which the later ParseInt or ParseReal refuses. For the last
        // piece comma is npos, and substr stops at the text's end.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Only an exact count passes: '--center 10,20,30' gives three parts where two are needed and
    // is refused.
    if (parts.size() != count)
        //: %1 is an option (--center), %2 how many values it takes, %3 the value given
        Refuse(QCoreApplication::translate("Renderer",
                                           "%1: expected %2 comma-separated values, got '%3'"),
               {option, std::to_string(count), text});
    return parts;
}

// Options with a value, and the positional arguments in between.
struct ParsedArgs {
    // Option names are kept without their dashes; positional arguments keep their order.
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> positional;
};

// Options that take no value.
const std::vector<std::string> kFlags{"strip", "to-srgb"};

ParsedArgs ParseOptions(const std::vector<std::string> &args, size_t first,
                        const std::vector<std::string> &known)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (size_t i = first; i < args.size(); ++i) {
        const std::string &a = args[i];
        // After a bare '--', every argument is positional, even one that starts with dashes.
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a.size() > 2 && a.compare(0, 2, "--") == 0) {
            // "--name value" or "--name=value".
            const size_t equals = a.find('=');
            // For '--quality=90', '=' is at 9, so the name is the 7 characters from position 2,
            // 'quality'; without '=', the name is everything after the dashes.
            const std::string name = a.substr(2, equals == std::string::npos ? equals : equals - 2);
            const std::string option = "--" + name;
            bool isKnown = false;
            for (const std::string &k : known)
                isKnown = isKnown || k == name;
            const bool isFlag =
                std::find(kFlags.begin(), kFlags.end(), name) != kFlags.end();
            // The flags pass whatever `known` says; a command that saves nothing refuses them
            // later.
            if (!isKnown && !isFlag)
                Refuse(QCoreApplication::translate("Renderer", "unknown option %1"), {option});
            if (isFlag) {
                if (equals != std::string::npos)
                    Refuse(QCoreApplication::translate("Renderer", "%1 takes no value"), {option});
                if (!parsed.flags.insert(name).second)
                    Refuse(QCoreApplication::translate("Renderer", "%1 is given more than once"),
                           {option});
                continue;
            }
            // '--name=' gives an empty value; otherwise the next argument is taken whole, even one
            // starting with '--', and i moves past it.
            std::string value;
            if (equals != std::string::npos)
                value = a.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                Refuse(QCoreApplication::translate("Renderer", "%1 needs a value"), {option});
            // A second value for the same option is refused, not merged or overwritten.
            if (!parsed.options.emplace(name, value).second)
                Refuse(QCoreApplication::translate("Renderer", "%1 is given more than once"),
                       {option});
        } else {
            // A lone '-' lands here as standard input, since the option test needs more than two
            // characters.
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

// --format and --quality of either command.
void ParseOutputOptions(const ParsedArgs &p, RenderRequest &a)
{
    if (const auto it = p.options.find("format"); it != p.options.end()) {
        // An unknown format name is refused with the list of known names.
        a.format = PictureFormatNamed(it->second);
        if (!a.format)
            //: %1 is the format given, %2 the formats' own names: "bmp, png, jpeg, ..."
            Refuse(QCoreApplication::translate("Renderer", "--format: unknown format '%1'; one of %2"),
                   {it->second, Join(PictureFormatNames())});
    }
    if (const auto it = p.options.find("quality"); it != p.options.end())
        a.quality = ParseInt("--quality", it->second, 1, 100);
    a.strip = p.flags.count("strip") > 0;
    a.toSrgb = p.flags.count("to-srgb") > 0;
}

// An output name whose extension asks for a format that is not written is
// refused before anything is read or written.
void CheckOutputName(const RenderRequest &a, const std::string &out)
{
    // With --format the extension is not consulted, and standard output takes its format in
    // SaveOutput, so neither needs this check.
    if (a.format || out == "-")
        return;
    try {
        PictureFormatForName(out);
    } catch (const UnwritableName &e) {
        // The message is kept but the error becomes a usage error, so a bad extension is reported
        // with the usage before anything is loaded.
        throw UsageError(e.what());
    }
}

// Each input's output in DIR; refuses what would overwrite an input or
// another output.
void PlanBatch(const std::vector<std::string> &inputs, RenderRequest &a)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overloads do not throw; any failure to find a directory ends in one of the
    // two refusals.
    if (!fs::is_directory(a.outDir, ec)) {
        if (fs::exists(a.outDir, ec))
            Refuse(QCoreApplication::translate("Renderer", "--out-dir %1: Not a directory"),
                   {a.outDir});
        Refuse(QCoreApplication::translate("Renderer", "--out-dir %1: No such directory"),
               {a.outDir});
    }
    std::set<std::string> names;
    for (const std::string &input : inputs) {
        if (input == "-")
            Refuse(QCoreApplication::translate("Renderer", "--out-dir takes files, not standard input"));
        // 'pics/' has an empty filename, and '.' or '..' name folders, so each of these is
        // refused.
        fs::path name = fs::path(input).filename();
        if (name.empty() || name == "." || name == "..")
            Refuse(QCoreApplication::translate("Renderer", "'%1' names no file"), {input});
        const fs::path folder = fs::path(input).parent_path();
        // An input with no folder part lies in '.'. If the output folder is the input's own,
        // outputs would replace inputs of the same name. On a filesystem error, equivalent reports
        // false and the input is let through.
        if (fs::equivalent(folder.empty() ? fs::path(".") : folder, a.outDir, ec))
            //: %1 is the folder given, %2 an input file in it
            Refuse(QCoreApplication::translate(
                       "Renderer", "--out-dir %1 is the folder of %2; its pictures would be overwritten"),
                   {a.outDir, input});
        // With --format, the extension is replaced by the format's own extension.
        if (a.format)
            name.replace_extension(PictureFormatExtension(*a.format));
        // Names are compared after any replacement, so 'x/a.png' and 'y/a.png', or 'a.png' and
        // 'a.tif' under one --format, collide and are refused.
        if (!names.insert(name.string()).second)
            //: %1 is a file's name, %2 the folder given
            Refuse(QCoreApplication::translate("Renderer",
                                               "two inputs would both be written to %1 in %2"),
                   {name.string(), a.outDir});
        // An output of a format that is not written (a GIF's own name) fails
        // as that file's save, named, and the rest go on.
        a.batch.emplace_back(input, (fs::path(a.outDir) / name).string());
    }
}

// The knobs' options, each at 0 unless given.
KnobPositions ParseKnobs(const ParsedArgs &p)
{
    // Value-initialised, so every knob not given stays at 0.
    KnobPositions knobs{};
    for (size_t i = 0; i < kKnobCount; ++i) {
        const Knob &k = kKnobs[i];
        const auto it = p.options.find(k.option);
        // Each knob is bounded by its own min and max, and an error names it with its dashes.
        knobs[i] = it == p.options.end()
                       ? 0
                       : ParseInt(std::string("--") + k.option, it->second, k.min, k.max);
    }
    return knobs;
}

// The knobs' option names, then `others`.
std::vector<std::string> KnobOptionsAnd(std::vector<std::string> others)
{
    // `others` is taken by value, so the caller's list is left unchanged.
    for (const Knob &k : kKnobs)
        others.push_back(k.option);
    return others;
}

RenderRequest ParseAdjust(const std::vector<std::string> &args)
{
    // adjust knows every knob plus the output options; the flags are accepted by ParseOptions
    // itself.
    const std::vector<std::string> known = KnobOptionsAnd({"format", "quality", "out-dir"});
    const ParsedArgs p = ParseOptions(args, 1, known);
    const auto outDir = p.options.find("out-dir");
    // Without --out-dir the form is exactly INPUT OUTPUT; with it, every positional argument is an
    // input and there must be at least one.
    if (outDir == p.options.end() && p.positional.size() != 2)
        Refuse(QCoreApplication::translate("Renderer", "adjust needs INPUT and OUTPUT"));
    if (outDir != p.options.end() && p.positional.empty())
        Refuse(QCoreApplication::translate("Renderer", "adjust --out-dir needs at least one INPUT"));
    RenderRequest a;
    a.knobs = ParseKnobs(p);
    ParseOutputOptions(p, a);
    if (outDir != p.options.end()) {
        a.outDir = outDir->second;
        // A batch request fills only outDir and batch; source, dest and out stay empty.
        PlanBatch(p.positional, a);
        return a;
    }
    a.source = p.positional[0];
    // dest names the same file as source, and Run's knob path loads it once and copies it.
    a.dest = p.positional[0];
    a.out = p.positional[1];
    // Only the single-output form checks its name here; a batch output of an unwritable format
    // fails at its own save.
    CheckOutputName(a, a.out);
    return a;
}

RenderRequest ParseStats(const std::vector<std::string> &args)
{
    // stats takes only the knobs, with no output options.
    const std::vector<std::string> known = KnobOptionsAnd({});
    const ParsedArgs p = ParseOptions(args, 1, known);
    // The flags sit in a sorted set, so when both are given, 'strip' is the one named.
    if (!p.flags.empty())
        //: %1 is an option's name without its dashes: strip, to-srgb
        Refuse(QCoreApplication::translate("Renderer", "stats saves nothing: --%1 does not apply"),
               {*p.flags.begin()});
    if (p.positional.empty())
        Refuse(QCoreApplication::translate("Renderer", "stats needs at least one INPUT"));
    // Standard input can be read only once, so at most one '-' is allowed.
    if (std::count(p.positional.begin(), p.positional.end(), "-") > 1)
        Refuse(QCoreApplication::translate("Renderer", "standard input ('-') can be read only once"));
    RenderRequest a;
    a.knobs = ParseKnobs(p);
    a.stats = true;
    a.inputs = p.positional;
    return a;
}

RenderRequest ParseComposite(const std::vector<std::string> &args)
{
    // composite takes no knobs; strip and to-srgb still pass ParseOptions as flags and reach
    // ParseOutputOptions.
    const ParsedArgs p = ParseOptions(
        args, 1,
        {"dest", "source", "out", "center", "angle", "scale", "drift", "pivot", "alpha-mode",
         "brightness", "contrast", "intensity", "tint", "effect", "clamp", "crop", "repeat",
         "format", "quality"});
    // Every composite argument is an option, so any positional argument is refused, and the first
    // one is named.
    if (!p.positional.empty())
        Refuse(QCoreApplication::translate("Renderer", "unexpected argument '%1'"),
               {p.positional[0]});
    RenderRequest a;
    CompositeArgs &c = a.args;
    // get points into p.options, which lives until this function returns, or returns null for an
    // absent option.
    const auto get = [&](const char *name) -> const std::string * {
        const auto it = p.options.find(name);
        return it == p.options.end() ? nullptr : &it->second;
    };
    const auto required = [&](const char *name) {
        const std::string *v = get(name);
        if (!v)
            //: %1 is an option's name without its dashes: dest, source, out
            Refuse(QCoreApplication::translate("Renderer", "composite needs --%1"), {name});
        return *v;
    };
    // These are checked in order, so when several are missing, the first of dest, source and out
    // is named.
    a.dest = required("dest");
    a.source = required("source");
    a.out = required("out");
    ParseOutputOptions(p, a);
    CheckOutputName(a, a.out);
    if (const std::string *v = get("center")) {
        const auto xy = SplitList("--center", *v, 2);
        // centerGiven stops Draw from replacing the centre with the source's middle.
        a.centerGiven = true;
        // The centre, pivot, tint, crop, brightness, effect and clamp take any int32 value;
        // nothing bounds them but the type.
        c.CenterX = ParseInt("--center", xy[0]);
        c.CenterY = ParseInt("--center", xy[1]);
    }
    if (const std::string *v = get("angle"))
        c.Angle = ParseReal("--angle", *v);
    if (const std::string *v = get("scale")) {
        const auto xy = SplitList("--scale", *v, 2);
        c.ScaleX = ParseReal("--scale", xy[0]);
        c.ScaleY = ParseReal("--scale", xy[1]);
    }
    if (const std::string *v = get("drift"))
        c.ScaleDrift = ParseReal("--drift", *v);
    if (const std::string *v = get("pivot")) {
        const auto xy = SplitList("--pivot", *v, 2);
        c.PivotX = ParseInt("--pivot", xy[0]);
        c.PivotY = ParseInt("--pivot", xy[1]);
    }
    if (const std::string *v = get("alpha-mode"))
        c.AlphaMode = ParseInt("--alpha-mode", *v);
    if (const std::string *v = get("brightness"))
        c.Brightness = ParseInt("--brightness", *v);
    if (const std::string *v = get("contrast"))
        c.Contrast = ParseReal("--contrast", *v);
    if (const std::string *v = get("intensity"))
        c.Intensity = ParseReal("--intensity", *v);
    if (const std::string *v = get("tint")) {
        const auto rgb = SplitList("--tint", *v, 3);
        c.RedTint = ParseInt("--tint", rgb[0]);
        c.GreenTint = ParseInt("--tint", rgb[1]);
        c.BlueTint = ParseInt("--tint", rgb[2]);
    }
    if (const std::string *v = get("effect"))
        c.Effect = ParseInt("--effect", *v);
    if (const std::string *v = get("clamp"))
        c.Clamp = ParseInt("--clamp", *v);
    if (const std::string *v = get("crop")) {
        const auto ltrb = SplitList("--crop", *v, 4);
        // The pointers let one loop fill the edges in the order left, top, right, bottom.
        int32_t *const edges[] = {&c.CropLeft, &c.CropTop, &c.CropRight, &c.CropBottom};
        for (size_t i = 0; i < 4; ++i)
            *edges[i] = ParseInt("--crop", ltrb[i]);
    }
    if (const std::string *v = get("repeat"))
        a.repeat = ParseInt("--repeat", *v, 0, INT32_MAX);
    return a;
}

} // namespace

RenderRequest ParseRequest(const std::vector<std::string> &args)
{
    // args[0] is the command word.
    if (args.empty())
        Refuse(QCoreApplication::translate("Renderer", "no command given"));
    if (args[0] == "adjust")
        return ParseAdjust(args);
    if (args[0] == "composite")
        return ParseComposite(args);
    if (args[0] == "stats")
        return ParseStats(args);
    // Refuse never returns, so the function needs no final return.
    Refuse(QCoreApplication::translate("Renderer", "unknown command '%1'"), {args[0]});
}

} // namespace render

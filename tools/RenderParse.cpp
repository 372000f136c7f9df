#include "RenderParse.h"

#include "Knobs.h"
#include "PictureFormat.h"
#include "RenderHelp.h"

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

int32_t ParseInt(const std::string &option, const std::string &text, int64_t lo = INT32_MIN,
                 int64_t hi = INT32_MAX)
{
    errno = 0;
    char *end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != '\0' ||
        errno == ERANGE)
        throw UsageError(option + ": not an integer: '" + text + "'");
    if (v < lo || v > hi)
        throw UsageError(option + ": " + text + " is outside " + std::to_string(lo) + ".." +
                         std::to_string(hi));
    return int32_t(v);
}

float ParseReal(const std::string &option, const std::string &text)
{
    errno = 0;
    char *end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != '\0')
        throw UsageError(option + ": not a number: '" + text + "'");
    // Too large for single precision; a value that underflows is kept.
    if (errno == ERANGE && std::isinf(v))
        throw UsageError(option + ": " + text + " is out of range");
    return v;
}

std::vector<std::string> SplitList(const std::string &option, const std::string &text,
                                   size_t count)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != count)
        throw UsageError(option + ": expected " + std::to_string(count) +
                         " comma-separated values, got '" + text + "'");
    return parts;
}

// Options with a value, and the positional arguments in between.
struct ParsedArgs {
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> positional;
};

// Options that take no value.
const std::vector<std::string> kFlags{"strip"};

ParsedArgs ParseOptions(const std::vector<std::string> &args, size_t first,
                        const std::vector<std::string> &known)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (size_t i = first; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const std::string name = a.substr(2);
            bool isKnown = false;
            for (const std::string &k : known)
                isKnown = isKnown || k == name;
            const bool isFlag =
                std::find(kFlags.begin(), kFlags.end(), name) != kFlags.end();
            if (!isKnown && !isFlag)
                throw UsageError("unknown option " + a);
            if (isFlag) {
                if (!parsed.flags.insert(name).second)
                    throw UsageError(a + " is given more than once");
                continue;
            }
            if (i + 1 >= args.size())
                throw UsageError(a + " needs a value");
            if (!parsed.options.emplace(name, args[++i]).second)
                throw UsageError(a + " is given more than once");
        } else {
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

// --format and --quality of either command.
void ParseOutputOptions(const ParsedArgs &p, RenderRequest &a)
{
    if (const auto it = p.options.find("format"); it != p.options.end()) {
        a.format = PictureFormatNamed(it->second);
        if (!a.format)
            throw UsageError("--format: unknown format '" + it->second + "'; one of " +
                             Join(PictureFormatNames()));
    }
    if (const auto it = p.options.find("quality"); it != p.options.end())
        a.quality = ParseInt("--quality", it->second, 1, 100);
    a.strip = p.flags.count("strip") > 0;
}

// Each input's output in DIR; refuses what would overwrite an input or
// another output.
void PlanBatch(const std::vector<std::string> &inputs, RenderRequest &a)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(a.outDir, ec))
        throw UsageError("--out-dir " + a.outDir + ": " +
                         (fs::exists(a.outDir, ec) ? "Not a directory" : "No such directory"));
    std::set<std::string> names;
    for (const std::string &input : inputs) {
        if (input == "-")
            throw UsageError("--out-dir takes files, not standard input");
        fs::path name = fs::path(input).filename();
        if (name.empty() || name == "." || name == "..")
            throw UsageError("'" + input + "' names no file");
        const fs::path folder = fs::path(input).parent_path();
        if (fs::equivalent(folder.empty() ? fs::path(".") : folder, a.outDir, ec))
            throw UsageError("--out-dir " + a.outDir + " is the folder of " + input +
                             "; its pictures would be overwritten");
        if (a.format)
            name.replace_extension(PictureFormatExtension(*a.format));
        if (!names.insert(name.string()).second)
            throw UsageError("two inputs would both be written to " + name.string() + " in " +
                             a.outDir);
        a.batch.emplace_back(input, (fs::path(a.outDir) / name).string());
    }
}

RenderRequest ParseAdjust(const std::vector<std::string> &args)
{
    std::vector<std::string> known{"format", "quality", "out-dir"};
    for (const Knob &k : kKnobs)
        known.push_back(k.option);
    const ParsedArgs p = ParseOptions(args, 1, known);
    const auto outDir = p.options.find("out-dir");
    if (outDir == p.options.end() && p.positional.size() != 2)
        throw UsageError("adjust needs INPUT and OUTPUT");
    if (outDir != p.options.end() && p.positional.empty())
        throw UsageError("adjust --out-dir needs at least one INPUT");
    RenderRequest a;
    KnobPositions &knobs = a.knobs.emplace();
    for (size_t i = 0; i < kKnobCount; ++i) {
        const Knob &k = kKnobs[i];
        const auto it = p.options.find(k.option);
        knobs[i] = it == p.options.end()
                       ? 0
                       : ParseInt(std::string("--") + k.option, it->second, k.min, k.max);
    }
    ParseOutputOptions(p, a);
    if (outDir != p.options.end()) {
        a.outDir = outDir->second;
        PlanBatch(p.positional, a);
        return a;
    }
    a.source = p.positional[0];
    a.dest = p.positional[0];
    a.out = p.positional[1];
    return a;
}

RenderRequest ParseComposite(const std::vector<std::string> &args)
{
    const ParsedArgs p = ParseOptions(
        args, 1,
        {"dest", "source", "out", "center", "angle", "scale", "drift", "pivot", "alpha-mode",
         "brightness", "contrast", "intensity", "tint", "effect", "clamp", "crop", "repeat",
         "format", "quality"});
    if (!p.positional.empty())
        throw UsageError("unexpected argument '" + p.positional[0] + "'");
    RenderRequest a;
    CompositeArgs &c = a.args;
    const auto get = [&](const char *name) -> const std::string * {
        const auto it = p.options.find(name);
        return it == p.options.end() ? nullptr : &it->second;
    };
    const auto required = [&](const char *name) {
        const std::string *v = get(name);
        if (!v)
            throw UsageError(std::string("composite needs --") + name);
        return *v;
    };
    a.dest = required("dest");
    a.source = required("source");
    a.out = required("out");
    ParseOutputOptions(p, a);
    if (const std::string *v = get("center")) {
        const auto xy = SplitList("--center", *v, 2);
        a.centerGiven = true;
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
    if (args.empty())
        throw UsageError("no command given");
    if (args[0] == "adjust")
        return ParseAdjust(args);
    if (args[0] == "composite")
        return ParseComposite(args);
    throw UsageError("unknown command '" + args[0] + "'");
}

} // namespace render

#include "tools/RenderCommand.h"

#include "imaging/Knobs.h"
#include "imaging/NoiseGenerator.h"
#include "imaging/PictureFormat.h"
#include "imaging/Win.h"
#include "platform/DeferredSync.h"

#include <QByteArray>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <malloc.h>
#include <unistd.h>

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

// The items with `between` between them, and `last` before the last one:
// "a, b or c".
std::string Join(const std::vector<std::string> &items, const std::string &between = ", ",
                 const std::string &last = ", ")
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
           "  lumivane-render composite --dest DEST.bmp --source SRC.bmp --out OUT.bmp\n"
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

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

// What one run of the renderer does: load, draw, save.
struct RenderRequest {
    std::string dest, source, out;
    // composite: Composite's arguments as given, centred on the source
    // unless --center says otherwise, drawn `repeat` times.
    CompositeArgs args;
    bool centerGiven = false;
    int32_t repeat = 1;
    // adjust: the knobs' positions; the destination is a copy of the
    // source, loaded once.
    std::optional<KnobPositions> knobs;
    // Given by --format; otherwise the output's name decides.
    std::optional<PictureFormat> format;
    int32_t quality = kDefaultPictureQuality;
    // --strip: the outputs carry no metadata and no colour profile.
    bool strip = false;
    // adjust --out-dir: the folder, and every input with its output.
    std::string outDir;
    std::vector<std::pair<std::string, std::string>> batch;
};

constexpr const char *kStdinName = "standard input";

// The message of `error`, naming `name` unless it already does.
std::string Named(const std::string &name, const std::string &error)
{
    return error.find(name) != std::string::npos ? error : name + ": " + error;
}

QByteArray ReadStandardInput()
{
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(std::string("Cannot read standard input: ") +
                                     std::strerror(errno));
        if (got == 0)
            return bytes;
        bytes.append(buffer, qsizetype(got));
    }
}

void WriteStandardOutput(const QByteArray &bytes)
{
    const char *at = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t put = ::write(STDOUT_FILENO, at, left);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            throw std::runtime_error(std::string("Cannot write standard output: ") +
                                     std::strerror(put < 0 ? errno : EIO));
        at += put;
        left -= size_t(put);
    }
}

// What a picture's load found damaged or dropped, one line each; the
// render goes on.
void TellWarnings(const TWin &win, std::ostream &err)
{
    for (const std::string &warning : win.Extras.warnings)
        err << "lumivane-render: " << warning << "\n";
}

// A file's load whose refusal names the file, whatever reader refused it.
void LoadNamed(std::unique_ptr<TWin> &win, const std::string &name)
{
    try {
        TWin::LoadBitmapFile(win, name);
    } catch (const std::exception &e) {
        throw std::runtime_error(Named(name, e.what()));
    }
}

void LoadInput(std::unique_ptr<TWin> &win, const std::string &name, std::ostream &err)
{
    if (name == "-")
        TWin::LoadPictureBytes(win, ReadStandardInput(), kStdinName);
    else
        LoadNamed(win, name);
    TellWarnings(*win, err);
}

std::unique_ptr<TWin> CopyOf(const TWin &picture)
{
    auto copy = std::make_unique<TWin>(picture.width(), picture.height());
    if (picture.empty())
        return copy;
    if (copy->empty())
        throw std::runtime_error("Not enough memory to open a picture of " +
                                 std::to_string(picture.width()) + " x " +
                                 std::to_string(picture.height()) + " pixels");
    std::memcpy(copy->Bits, picture.Bits, size_t(picture.Stride) * size_t(picture.height()));
    copy->Metadata = picture.Metadata;
    return copy;
}

void Draw(const RenderRequest &r, TWin &dest, TWin &source)
{
    if (r.knobs) {
        RenderKnobs(dest, source, *r.knobs);
        return;
    }
    CompositeArgs args = r.args;
    if (!r.centerGiven) {
        args.CenterX = source.width() / 2;
        args.CenterY = source.height() / 2;
    }
    for (int32_t i = 0; i < r.repeat; ++i)
        dest.Composite(source, args);
}

void SaveOutput(TWin &picture, const std::string &out, const RenderRequest &a)
{
    if (a.strip)
        picture.Metadata = {};
    if (out == "-") {
        WriteStandardOutput(
            picture.EncodePicture(a.format.value_or(PictureFormat::Bmp), a.quality, "standard output"));
        return;
    }
    picture.SavePictureFile(out, a.format.value_or(PictureFormatForName(out)), a.quality);
}

void Run(const RenderRequest &a, std::ostream &err)
{
    std::unique_ptr<TWin> dest, source;
    if (a.knobs) {
        // The knob panel renders a working copy of the picture as loaded.
        LoadInput(source, a.source, err);
        dest = CopyOf(*source);
    } else {
        LoadNamed(dest, a.dest);
        TellWarnings(*dest, err);
        LoadNamed(source, a.source);
        TellWarnings(*source, err);
    }
    Draw(a, *dest, *source);
    SaveOutput(*dest, a.out, a);
}

// Renders every input of an --out-dir run, several at once; a failure is
// named and the rest go on. Returns the exit code.
int RunBatch(const RenderRequest &a, std::ostream &err)
{
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    const size_t total = a.batch.size();
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const Clock::time_point start = Clock::now();

    std::mutex reportLock;
    std::atomic<size_t> next{0};
    // Each file is put under its name only once its bytes are written, and
    // all are made durable by one sync at the end instead of two each.
    platform::DeferredSync durable;
    // Every file's pictures take tens of megabytes, which the C library
    // would map afresh for each file and the system fault in, zeroed, page
    // by page; kept in the heap instead, the next file reuses the pages.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    size_t done = 0, failed = 0;

    const auto progressLine = [&] {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double rate = seconds > 0 ? double(done) / seconds : 0;
        std::ostringstream line;
        line.setf(std::ios::fixed);
        line.precision(1);
        line << "\r\033[K" << done << "/" << total << " files, " << rate << " files/s";
        if (done < total && rate > 0)
            line << ", about " << long(std::ceil(double(total - done) / rate)) << " s left";
        return line.str();
    };
    const auto finished = [&](const std::string *failure) {
        std::lock_guard lock(reportLock);
        ++done;
        if (failure) {
            ++failed;
            if (showProgress)
                err << "\r\033[K";
            err << "lumivane-render: " << *failure << "\n";
        }
        if (showProgress)
            err << progressLine() << (done == total ? "\n" : "") << std::flush;
    };

    const auto work = [&] {
        const platform::DeferredSync::Scope deferred(durable);
        for (size_t i; (i = next.fetch_add(1)) < total;) {
            const auto &[input, output] = a.batch[i];
            try {
                std::error_code ec;
                if (fs::is_directory(input, ec))
                    throw std::runtime_error("Is a directory");
                std::unique_ptr<TWin> source;
                TWin::LoadBitmapFile(source, input);
                {
                    std::lock_guard lock(reportLock);
                    if (showProgress && !source->Extras.warnings.empty())
                        err << "\r\033[K";
                    TellWarnings(*source, err);
                }
                std::unique_ptr<TWin> dest = CopyOf(*source);
                // Each file from the start of the noise sequence, as a run
                // of its own would make it; the state is this thread's.
                NoiseGenerator::Seed = 0;
                Draw(a, *dest, *source);
                source.reset();
                SaveOutput(*dest, output, a);
                finished(nullptr);
            } catch (const std::exception &e) {
                const std::string failure = Named(input, e.what());
                finished(&failure);
            }
        }
    };
    const size_t workers =
        std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), total));
    std::vector<std::thread> threads;
    for (size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
    try {
        durable.Commit();
    } catch (const std::exception &e) {
        err << "lumivane-render: " << e.what() << "\n";
        return 1;
    }
    return failed > 0 ? 1 : 0;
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
        throw UsageError("adjust needs INPUT.bmp and OUTPUT.bmp");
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

int RunRenderCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    for (const std::string &a : args) {
        if (a == "--")
            break;
        if (a == "--help" || a == "-h") {
            out << Usage();
            return 0;
        }
    }
    RenderRequest parsed;
    try {
        if (args.empty())
            throw UsageError("no command given");
        if (args[0] == "adjust")
            parsed = ParseAdjust(args);
        else if (args[0] == "composite")
            parsed = ParseComposite(args);
        else
            throw UsageError("unknown command '" + args[0] + "'");
    } catch (const UsageError &e) {
        err << "lumivane-render: " << e.what() << "\n" << Usage();
        return 2;
    }
    if (!parsed.batch.empty())
        return RunBatch(parsed, err);
    try {
        Run(parsed, err);
    } catch (const std::exception &e) {
        const bool fromStdin = parsed.knobs && parsed.source == "-";
        err << "lumivane-render: " << (fromStdin ? Named(kStdinName, e.what()) : e.what())
            << "\n";
        return 1;
    }
    return 0;
}

#pragma once
// What one run of the renderer is asked to do, as the command line says it,
// and the error that says the command line is wrong.

#include "CompositeArgs.h"
#include "Knobs.h"
#include "PictureFormat.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace render {

// A command line the renderer cannot run: reported with the usage, exit 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
    // --to-srgb: the outputs' values are converted from the picture's
    // colour profile to sRGB, and say so instead of carrying the profile.
    bool toSrgb = false;
    // adjust --out-dir: the folder, and every input with its output.
    std::string outDir;
    std::vector<std::pair<std::string, std::string>> batch;
    // stats: every input, whose counts are printed instead of saved.
    bool stats = false;
    std::vector<std::string> inputs;
};

} // namespace render

#pragma once
// stats: each input rendered with the knobs as adjust renders it, and its
// counts (histogram, clipped pixels) printed as one line of JSON instead of
// a saved picture.

#include "RenderRequest.h"

#include <iosfwd>

struct PictureCounts;

namespace render {

// One JSON object on one line, without the line's end.
std::string StatsJson(const std::string &input, int32_t width, int32_t height,
                      const PictureCounts &counts);

// Renders and counts every input of `a.inputs`, several at once, and
// prints their lines on `out` in the order given. A file that fails is
// named on `err` and the rest go on. Returns the exit code.
int RunStats(const RenderRequest &a, std::ostream &out, std::ostream &err);

} // namespace render

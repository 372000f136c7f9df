#pragma once
// Where the picture shown at a zoom level is clipped, screen pixel by
// screen pixel: a view pixel is a highlight mark when a picture pixel it
// shows has any channel at 255, else a shadow mark when one has any channel
// at 0. At 1/k a view pixel shows its k x k picture pixels, at k times each
// picture pixel is k x k view pixels. The marks come from the picture at
// full resolution, never from the view's means.

#include "FastComposite.h"
#include "Win.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class ClipMark : uint8_t { None = 0, Shadow = 1, Highlight = 2 };

// View pixels [x0, x1) x [y0, y1) that all carry `mark`.
struct ClipRun {
    int32_t x0, y0, x1, y1;
    ClipMark mark;
};

// The marked view pixels inside `view` (view pixels, clipped to the view's
// size) of `picture` shown at 1/`out` (out >= 1) or `in` times (in >= 1;
// one of the two is 1), as runs along the rows, each marked pixel in
// exactly one run. `threads` 2 shares the rows with the fast path's helper
// thread.
std::vector<ClipRun> FindClipRuns(const TWin &picture, int32_t out, int32_t in,
                                  const fastcomposite::PixelRect &view, int threads = 1);

// The same runs at a fraction, read from the marks BoxDownscale made
// (MarkPlane's bytes) of the view pixels inside `view`, the view being
// `viewWidth` x `viewHeight`: the warning then costs no second pass over
// the picture.
std::vector<ClipRun> ClipRunsOfMarks(const uint8_t *marks, ptrdiff_t stride, int32_t viewWidth,
                                     int32_t viewHeight, const fastcomposite::PixelRect &view);

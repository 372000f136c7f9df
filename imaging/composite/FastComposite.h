#pragma once
// The fast one-to-one Composite: vector kernels and two threads for the
// calls the knob panel makes, byte for byte what CompositeUntransformed
// draws. Composite chooses it by itself; everything it does not cover
// stays with the faithful loop.

#include "CompositeCall.h"
#include "FastCompositeBounds.h"
#include "FastCompositeKernels.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Draws as CompositeUntransformed would and returns true when the call is
// one the fast path covers exactly; otherwise touches nothing and returns
// false.
bool CompositeUntransformedFast(TWin &dest, TWin &source, const CompositeCall &call);

namespace fastcomposite {

// A destination rectangle: columns x0 to x1 - 1, rows y0 to y1 - 1.
struct PixelRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

inline PixelRect Intersect(const PixelRect &a, const PixelRect &b)
{
    PixelRect r{a.x0 > b.x0 ? a.x0 : b.x0, a.y0 > b.y0 ? a.y0 : b.y0, a.x1 < b.x1 ? a.x1 : b.x1,
                a.y1 < b.y1 ? a.y1 : b.y1};
    return r.empty() ? PixelRect{} : r;
}

// A one-to-one call whose pixels depend on nothing but their own source
// pixel and where the noise sequence stands there: it can be drawn in
// pieces, in any order and on any thread, and gives the bytes of the whole
// render. The trail effects chain every pixel to the one before and have
// no such form.
struct PiecewisePlan {
    PixelRect area; // the drawing area, in destination pixels
    RowsJob job;    // the whole area as one job
    int draws = 0;  // noise draws a pixel
};

// False when the fast path does not cover the call or the call cannot be
// cut into pieces; nothing is touched either way.
bool MakePiecewisePlan(TWin &dest, TWin &source, const CompositeCall &call, PiecewisePlan &plan);
// Draws the part of the area inside `piece`. Pieces that do not overlap
// may be drawn at the same time on different threads.
void DrawPiece(const PiecewisePlan &plan, const PixelRect &piece, bool stream);
// Leaves the noise seed and both surfaces' cursors where the whole render
// leaves them, whether or not every piece is drawn yet.
void FinishPlan(TWin &dest, TWin &source, const PiecewisePlan &plan);
// Draws `pieces` with the caller's thread and the helper thread, if it is
// free; returns once all are drawn.
void DrawPiecesShared(const PiecewisePlan &plan, const std::vector<PixelRect> &pieces);

// Off sends every call to the faithful loop (tests compare the two).
void SetEnabled(bool on);
bool Enabled();

// Threads a render may use: 1, or 2 where the result does not depend on the
// split. The default is 2 when the machine has two cores or more.
void SetThreads(int threads);
int Threads();

// Renders writing more bytes than this bypass the cache with streaming
// stores; renders of fewer pixels than this stay on one thread, and their
// trail effects on one chain; the other trail chains guess their start from
// this many pixels of the row above (0: no guess at all). All have defaults
// fit for this machine and are set by tests to reach every branch.
void SetStreamThreshold(size_t bytes);
size_t StreamThreshold();
void SetSplitThreshold(int64_t pixels);
void SetTrailWarmUp(int32_t pixels);
void ResetThresholds();

// On runs the trail effects through the loop that CPUs without SSE2 run,
// so that it is tested on every machine. Off by default.
void SetPortableTrails(bool on);

} // namespace fastcomposite

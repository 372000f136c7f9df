#pragma once
// Helpers shared by the tests that hold the fast render to the faithful
// loop: random numbers and surfaces, exact copies, and the tuning put back
// however a test ends.

#include "FastComposite.h"
#include "Win.h"

#include <hwy/targets.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

namespace testing_support {

using Rng = std::mt19937;

inline int Uniform(Rng &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

inline std::unique_ptr<TWin> RandomSurface(int width, int height, Rng &rng)
{
    auto win = std::make_unique<TWin>(width, height);
    // Flat areas and full-range noise both: some pictures test the clamp,
    // others the smooth trails.
    const bool flat = Uniform(rng, 0, 3) == 0;
    const uint8_t level = uint8_t(Uniform(rng, 0, 255));
    for (size_t i = 0; i < size_t(win->Stride) * size_t(height); ++i)
        win->Bits[i] = flat ? uint8_t(level + Uniform(rng, 0, 2)) : uint8_t(Uniform(rng, 0, 255));
    return win;
}

// Pixels, padding and the row cursor: Composite moves the cursors, so a
// copy that dropped them would hide a difference in where they end.
inline std::unique_ptr<TWin> CopyOf(const TWin &w)
{
    auto copy = std::make_unique<TWin>(w.width(), w.height());
    std::memcpy(copy->Bits, w.Bits, size_t(w.Stride) * size_t(w.height()));
    copy->RowCursor = w.RowCursor ? copy->Bits + (w.RowCursor - w.Bits) : nullptr;
    copy->RowStep = w.RowStep;
    return copy;
}

inline ptrdiff_t CursorOffset(const TWin &w) { return w.RowCursor ? w.RowCursor - w.Bits : -1; }

// Restores the default tuning, the fast path switched on, however a test
// ends.
struct TuningGuard {
    ~TuningGuard()
    {
        fastcomposite::ResetThresholds();
        fastcomposite::SetThreads(2);
        fastcomposite::SetEnabled(true);
        fastcomposite::SetPortableTrails(false);
        hwy::SetSupportedTargetsForTest(0);
    }
};

} // namespace testing_support

#pragma once
// The fast path's tunables that only its own parts read; the setters, and
// the tunables callers may read, are in FastComposite.h.

#include <cstdint>

namespace fastcomposite {

// Renders of fewer pixels than this stay on one thread, and their trail
// effects on one chain.
int64_t SplitThreshold();
// Pixels of the row above over which the trail chains after the first
// find their start.
int32_t TrailWarmUp();
// The trail effects through the portable loop even where SSE2 runs.
bool PortableTrails();

} // namespace fastcomposite

// The fast path's tunables. Tests set them to reach every branch; the
// defaults fit the machine the program runs on.

#include "FastCompositeTuning.h"

#include "FastComposite.h"

#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

// Pictures whose written bytes would not stay in the cache anyway are
// written past it, which saves reading the destination in first.
size_t DefaultStreamThreshold()
{
    const long l3 = sysconf(_SC_LEVEL3_CACHE_SIZE);
    return l3 > 0 ? size_t(l3) / 2 : size_t(8) << 20;
}

// Below this many pixels the hand-over to the helper would cost more than
// it saves.
constexpr int64_t kDefaultSplitPixels = int64_t(1) << 16;

// Enough for every smear level to forget its first guess.
constexpr int32_t kDefaultTrailWarmUp = 2048;

std::atomic<bool> g_enabled{true};
std::atomic<int> g_threads{std::thread::hardware_concurrency() >= 2 ? 2 : 1};
std::atomic<size_t> g_streamThreshold{DefaultStreamThreshold()};
std::atomic<int64_t> g_splitPixels{kDefaultSplitPixels};
std::atomic<int32_t> g_trailWarmUp{kDefaultTrailWarmUp};
std::atomic<bool> g_portableTrails{false};

} // namespace

namespace fastcomposite {

void SetEnabled(bool on) { g_enabled = on; }
bool Enabled() { return g_enabled; }
void SetThreads(int threads) { g_threads = threads >= 2 ? 2 : 1; }
int Threads() { return g_threads; }
void SetStreamThreshold(size_t bytes) { g_streamThreshold = bytes; }
size_t StreamThreshold() { return g_streamThreshold; }
void SetSplitThreshold(int64_t pixels) { g_splitPixels = pixels; }
int64_t SplitThreshold() { return g_splitPixels; }
void SetTrailWarmUp(int32_t pixels) { g_trailWarmUp = pixels; }
int32_t TrailWarmUp() { return g_trailWarmUp; }
void SetPortableTrails(bool on) { g_portableTrails = on; }
bool PortableTrails() { return g_portableTrails; }
void ResetThresholds()
{
    g_streamThreshold = DefaultStreamThreshold();
    g_splitPixels = kDefaultSplitPixels;
    g_trailWarmUp = kDefaultTrailWarmUp;
}

} // namespace fastcomposite

#include "LargePages.h"

#include <algorithm>
#include <system_error>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25 // Linux 6.1; older systems answer EINVAL
#endif

namespace platform {

namespace {
std::atomic<bool> g_atCreation{true};

constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
// Pieces small enough that stop() is prompt, large enough that the calls
// cost nothing beside the copying.
constexpr uintptr_t kPiece = 8 * kLargePage;

void Move(const MemoryRange &range, const std::atomic<bool> &stopping)
{
    const uintptr_t begin = reinterpret_cast<uintptr_t>(range.start);
    const uintptr_t end = begin + range.bytes;
    // Failures are not errors here: the hint lets the system's own
    // collector move the pages later, and without it they stay small.
    madvise(range.start, range.bytes, MADV_HUGEPAGE);
    for (uintptr_t at = begin; at < end && !stopping.load(std::memory_order_relaxed);) {
        // Pieces end on large-page boundaries, so none is split between two.
        const uintptr_t next = std::min(end, (at / kPiece + 1) * kPiece);
        madvise(reinterpret_cast<void *>(at), next - at, MADV_COLLAPSE);
        at = next;
    }
}
} // namespace

void SetLargePagesAtCreation(bool atCreation) { g_atCreation = atCreation; }

bool LargePagesAtCreation() { return g_atCreation; }

void LargePageMover::start(std::vector<MemoryRange> ranges)
{
    stop();
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(),
                                [](const MemoryRange &r) { return !r.start || r.bytes == 0; }),
                 ranges.end());
    if (ranges.empty())
        return;
    stopping_ = false;
    try {
        thread_ = std::thread([this, ranges = std::move(ranges)] {
            // Whatever else the program does goes first.
            setpriority(PRIO_PROCESS, id_t(gettid()), 19);
            for (const MemoryRange &range : ranges)
                Move(range, stopping_);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the pages stay as they are.
    }
}

void LargePageMover::stop()
{
    stopping_ = true;
    wait();
}

void LargePageMover::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform

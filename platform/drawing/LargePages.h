#pragma once
// Large (2 MB) pages for big pixel memory. They make every pass over a large
// picture faster (a whole 24 MP render by about a fifth), but the first touch
// of fresh large pages can stall for a tenth of a second and more, which a
// user opening a picture would wait through. So the program maps the picture
// it opens with ordinary pages and moves it onto large pages in the
// background once it is on screen; tools that nobody watches take them at
// once, which is the default.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace platform {

struct MemoryRange {
    uint8_t *start = nullptr;
    size_t bytes = 0;
};

// Whether big bitmaps made from now on ask for large pages at once.
void SetLargePagesAtCreation(bool atCreation);
bool LargePagesAtCreation();

// Moves memory onto large pages on a thread of the lowest priority. Moving
// keeps every byte as it is, so the memory may be read and written meanwhile;
// only freeing it must wait for stop(). Where the system cannot, the pages
// stay as they are: that is slower, never wrong.
class LargePageMover {
public:
    LargePageMover() = default;
    ~LargePageMover() { stop(); }
    LargePageMover(const LargePageMover &) = delete;
    LargePageMover &operator=(const LargePageMover &) = delete;

    // Stops a move still running, then moves `ranges` (empty ones are skipped).
    void start(std::vector<MemoryRange> ranges);
    // Returns once no move is running; a move stops within one piece.
    void stop();
    // Returns once the move has finished.
    void wait();

private:
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

} // namespace platform

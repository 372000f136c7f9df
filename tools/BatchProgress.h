#pragma once
// What a batch tells the terminal while its threads work: each failure and
// warning on a line of its own and, when standard error is a terminal, one
// line of progress rewritten in place. Safe to call from every thread.

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <mutex>
#include <string>

class TWin;

namespace render {

class BatchProgress {
public:
    BatchProgress(size_t total, std::ostream &err);

    // The warnings of a picture's load.
    void Warnings(const TWin &picture, const std::string &name);
    // One file done; `failure` is its message, or null when it was saved.
    void Finished(const std::string *failure);
    // Files that failed so far.
    size_t Failed();

private:
    using Clock = std::chrono::steady_clock;

    // Files done of all, the rate, and the time left at that rate.
    std::string Line() const;

    std::ostream &err_;
    const size_t total_;
    const bool showProgress_;
    const Clock::time_point start_;
    std::mutex lock_;
    size_t done_ = 0, failed_ = 0;
};

} // namespace render

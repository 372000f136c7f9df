#include "BatchProgress.h"

#include "Win.h"
#include "RenderJob.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include <unistd.h>

namespace render {

namespace {

// Clears the progress line, so that a message takes its place.
constexpr const char *kClearLine = "\r\033[K";

} // namespace

BatchProgress::BatchProgress(size_t total, std::ostream &err)
    : err_(err), total_(total), showProgress_(isatty(STDERR_FILENO) == 1), start_(Clock::now())
{
}

void BatchProgress::Warnings(const TWin &picture)
{
    std::lock_guard lock(lock_);
    if (showProgress_ && !picture.Extras.warnings.empty())
        err_ << kClearLine;
    TellWarnings(picture, err_);
}

void BatchProgress::Finished(const std::string *failure)
{
    std::lock_guard lock(lock_);
    ++done_;
    if (failure) {
        ++failed_;
        if (showProgress_)
            err_ << kClearLine;
        err_ << "lumivane-render: " << *failure << "\n";
    }
    if (showProgress_)
        err_ << Line() << (done_ == total_ ? "\n" : "") << std::flush;
}

size_t BatchProgress::Failed()
{
    std::lock_guard lock(lock_);
    return failed_;
}

std::string BatchProgress::Line() const
{
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = seconds > 0 ? double(done_) / seconds : 0;
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(1);
    line << kClearLine << done_ << "/" << total_ << " files, " << rate << " files/s";
    if (done_ < total_ && rate > 0)
        line << ", about " << long(std::ceil(double(total_ - done_) / rate)) << " s left";
    return line.str();
}

} // namespace render

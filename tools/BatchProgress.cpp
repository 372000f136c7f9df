#include "BatchProgress.h"

#include "Win.h"
#include "RenderJob.h"
#include "MessageText.h"

#include <QLocale>

#include <cmath>
#include <ostream>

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

void BatchProgress::Warnings(const TWin &picture, const std::string &name)
{
    std::lock_guard lock(lock_);
    if (showProgress_ && (!picture.Extras.warnings.empty() || picture.Extras.deepChannels))
        err_ << kClearLine;
    TellWarnings(picture, name, err_);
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
    // The rate as the user's language writes a decimal, without the group
    // separators that would make "1,234.5" of it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const std::string done = std::to_string(done_), total = std::to_string(total_),
                      perSecond = locale.toString(rate, 'f', 1).toStdString();
    if (done_ < total_ && rate > 0)
        return kClearLine +
               platform::fillIn(
                   //: a batch's progress: files done, of all, files a second, seconds left
                   QCoreApplication::translate("Renderer",
                                               "%1/%2 files, %3 files/s, about %4 s left"),
                   {done, total, perSecond,
                    std::to_string(long(std::ceil(double(total_ - done_) / rate)))});
    return kClearLine + platform::fillIn(
                            //: a batch's progress: files done, of all, files a second
                            QCoreApplication::translate("Renderer", "%1/%2 files, %3 files/s"),
                            {done, total, perSecond});
}

} // namespace render

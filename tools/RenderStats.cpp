#include "RenderStats.h"

#include "NoiseGenerator.h"
#include "PictureCounts.h"
#include "Win.h"
#include "FastComposite.h"
#include "RenderJob.h"
#include "RenderStreams.h"
#include "MessageText.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace render {

namespace {

// `text` as a JSON string: quotes, backslashes and control characters
// escaped, every other byte as it is (file names are taken as UTF-8).
std::string JsonString(const std::string &text)
{
    std::string s = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            s += escaped;
        } else {
            s += char(c);
        }
    }
    return s + "\"";
}

std::string JsonArray(const std::array<uint64_t, 256> &counts)
{
    std::string s = "[";
    for (size_t i = 0; i < counts.size(); ++i)
        s += (i ? "," : "") + std::to_string(counts[i]);
    return s + "]";
}

// What one input's work leaves to print: its line, or the messages that
// say why there is none, and its warnings either way.
struct Outcome {
    std::string line, messages;
    bool failed = false;
};

} // namespace

std::string StatsJson(const std::string &input, int32_t width, int32_t height,
                      const PictureCounts &counts)
{
    return "{\"input\":" + JsonString(input) + ",\"width\":" + std::to_string(width) +
           ",\"height\":" + std::to_string(height) + ",\"histogram\":{\"red\":" +
           JsonArray(counts.red) + ",\"green\":" + JsonArray(counts.green) +
           ",\"blue\":" + JsonArray(counts.blue) + "},\"clipped\":{\"highlights\":" +
           std::to_string(counts.highlights) + ",\"shadows\":" + std::to_string(counts.shadows) +
           "}}";
}

int RunStats(const RenderRequest &a, std::ostream &out, std::ostream &err)
{
    const size_t total = a.inputs.size();
    std::vector<std::optional<Outcome>> outcomes(total);
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<size_t> next{0};
    // One input has both cores for its render and its count; several share
    // them out a file to a core, as the batch does.
    const size_t workers =
        std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), total));
    const int countThreads = workers == 1 ? fastcomposite::Threads() : 1;

    const auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < total;) {
            const std::string &input = a.inputs[i];
            Outcome o;
            std::ostringstream messages;
            try {
                std::unique_ptr<TWin> source;
                LoadInput(source, input, messages);
                std::unique_ptr<TWin> dest = CopyOf(*source);
                // From the start of the noise sequence, as adjust renders it.
                NoiseGenerator::Seed = 0;
                Draw(a, *dest, *source);
                source.reset();
                o.line = StatsJson(input, dest->width(), dest->height(),
                                   CountPicture(*dest, countThreads));
            } catch (const std::exception &e) {
                messages << "lumivane-render: "
                         << Named(input == "-" ? StdinName() : input, e.what()) << "\n";
                o.failed = true;
            }
            o.messages = messages.str();
            std::lock_guard lock(mutex);
            outcomes[i] = std::move(o);
            done.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    // Each line goes out as soon as those before it are out.
    bool failed = false;
    std::thread own(work);
    for (size_t i = 0; i < total; ++i) {
        Outcome o;
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return outcomes[i].has_value(); });
            o = std::move(*outcomes[i]);
        }
        err << o.messages;
        failed = failed || o.failed;
        if (!o.failed)
            out << o.line << "\n" << std::flush;
    }
    own.join();
    for (std::thread &t : threads)
        t.join();
    if (!out) {
        err << "lumivane-render: "
            << platform::fillIn(QCoreApplication::translate(
                   "Renderer", "standard output: cannot write the counts"))
            << "\n";
        return 1;
    }
    return failed ? 1 : 0;
}

} // namespace render

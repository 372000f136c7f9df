#include "RenderBatch.h"

#include "NoiseGenerator.h"
#include "Win.h"
#include "DeferredSync.h"
#include "BatchProgress.h"
#include "RenderJob.h"
#include "MessageText.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace render {

int RunBatch(const RenderRequest &a, std::ostream &err)
{
    namespace fs = std::filesystem;
    const size_t total = a.batch.size();
    BatchProgress progress(total, err);
    std::atomic<size_t> next{0};
    // Each file is put under its name only once its bytes are written, and
    // all are made durable by one sync at the end instead of two each.
    platform::DeferredSync durable;

    const auto work = [&] {
        const platform::DeferredSync::Scope deferred(durable);
        // The surfaces are mapped by themselves, outside the heap: the last
        // result is drawn on again when the next file has its size, rather
        // than a new one faulted in, zeroed, page by page.
        std::unique_ptr<TWin> spare;
        for (size_t i; (i = next.fetch_add(1)) < total;) {
            const auto &[input, output] = a.batch[i];
            try {
                std::error_code ec;
                if (fs::is_directory(input, ec))
                    throw std::runtime_error(platform::fillIn(
                        QCoreApplication::translate("Renderer", "Is a directory")));
                std::unique_ptr<TWin> source;
                TWin::LoadBitmapFile(source, input);
                progress.Warnings(*source, input);
                std::unique_ptr<TWin> dest = CopyOf(*source, std::move(spare));
                // Each file from the start of the noise sequence, as a run
                // of its own would make it; the state is this thread's.
                NoiseGenerator::Seed = 0;
                Draw(a, *dest, *source);
                source.reset();
                SaveOutput(*dest, output, a);
                spare = std::move(dest);
                progress.Finished(nullptr);
            } catch (const std::exception &e) {
                const std::string failure = Named(input, e.what());
                progress.Finished(&failure);
            }
        }
    };
    const size_t workers =
        std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), total));
    std::vector<std::thread> threads;
    try {
        for (size_t t = 1; t < workers; ++t)
            threads.emplace_back(work);
    } catch (const std::system_error &) {
        // No more threads to be had: the files are shared among those that
        // started, this one at least.
    }
    work();
    for (std::thread &t : threads)
        t.join();
    try {
        durable.Commit();
    } catch (const std::exception &e) {
        err << "lumivane-render: " << e.what() << "\n";
        return 1;
    }
    return progress.Failed() > 0 ? 1 : 0;
}

} // namespace render

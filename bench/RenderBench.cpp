// Times the knob panel's render of a 6000 x 4000 picture against a plain
// memcpy of the same pixel bytes, in the same run, and prints how many
// memcpys one render costs. Nothing here judges the numbers.

#include "Downscale.h"
#include "Knobs.h"
#include "Win.h"
#include "PhotoLikePicture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Slider positions of a typical adjustment: every colour knob moved, no
// per-pixel effect (SmoothFX at 0).
constexpr KnobPositions kTypical{40, -25, 15, 10, 128, 256, 0};

struct Pictures {
    std::unique_ptr<TWin> source;
    std::unique_ptr<TWin> working;
    size_t bytes = 0;
};

Pictures &Shared()
{
    static Pictures p = [] {
        Pictures made;
        made.source = std::make_unique<TWin>(kWidth, kHeight);
        made.working = std::make_unique<TWin>(kWidth, kHeight);
        made.bytes = size_t(made.source->Stride) * size_t(kHeight);
        PaintPhotoLike(*made.source);
        // The working copy starts as the knob panel's does: the same picture.
        std::memcpy(made.working->Bits, made.source->Bits, made.bytes);
        return made;
    }();
    return p;
}

void KnobRender(benchmark::State &state)
{
    Pictures &p = Shared();
    TWin &source = *p.source;
    for (auto _ : state) {
        RenderKnobs(*p.working, source, kTypical);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.bytes));
}

void Memcpy(benchmark::State &state)
{
    Pictures &p = Shared();
    for (auto _ : state) {
        std::memcpy(p.working->Bits, p.source->Bits, p.bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.bytes));
}

// The picture at 1/k, the view a zoomed-out window shows, on one thread or
// two: it reads the whole picture once, as memcpy does.
void Downscale(benchmark::State &state)
{
    Pictures &p = Shared();
    const int32_t k = int32_t(state.range(0));
    TWin view(downscale::ViewSize(kWidth, k), downscale::ViewSize(kHeight, k));
    for (auto _ : state) {
        downscale::BoxDownscale(*p.source, k, view, {0, 0, view.width(), view.height()},
                                int(state.range(1)));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.bytes));
}

BENCHMARK(Downscale)
    ->Name("Downscale/6000x4000")
    ->ArgNames({"k", "threads"})
    ->Args({2, 1})->Args({4, 1})->Args({4, 2})->Args({8, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Three repetitions each; the ratio is taken between the medians, so that
// one slow moment on a shared machine weighs less.
BENCHMARK(KnobRender)
    ->Name("KnobRender/6000x4000")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);
BENCHMARK(Memcpy)
    ->Name("Memcpy/6000x4000")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

// Prints as usual and keeps each benchmark's time per iteration (the
// median when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string family = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                if (median || !medianSeen_[family]) {
                    milliseconds_[family] = run.GetAdjustedRealTime();
                    cpuMilliseconds_[family] = run.GetAdjustedCPUTime();
                }
                medianSeen_[family] = medianSeen_[family] || median;
            }
        }
    }

    void PrintRatio() const
    {
        const auto render = milliseconds_.find("KnobRender/6000x4000");
        const auto copy = milliseconds_.find("Memcpy/6000x4000");
        if (render == milliseconds_.end() || copy == milliseconds_.end() || copy->second <= 0) {
            std::printf("ratio: both benchmarks must run to give a ratio\n");
            return;
        }
        const double renderCpu = cpuMilliseconds_.at(render->first);
        const double copyCpu = cpuMilliseconds_.at(copy->first);
        std::printf("knob render %.2f ms, memcpy %.2f ms of %d x %d pixels: ratio %.1f\n",
                    render->second, copy->second, kWidth, kHeight, render->second / copy->second);
        // On a busy machine the wall clock includes waiting for a core.
        std::printf("by processor time: knob render %.2f ms, memcpy %.2f ms: ratio %.1f\n",
                    renderCpu, copyCpu, copyCpu > 0 ? renderCpu / copyCpu : 0.0);
    }

private:
    std::map<std::string, double> milliseconds_;
    std::map<std::string, double> cpuMilliseconds_;
    std::map<std::string, bool> medianSeen_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}

// The screen's colour conversion of a 1920 x 1080 screen of photo-like
// pixels, Display P3 to sRGB: the exact matrix-shaper kernel against
// LittleCMS's cmsDoTransform, on one thread and on two, beside the plain
// 24-to-32-bit copy that an unconverted paint does. Counters give
// megapixels a second.

#include "ColourConversion.h"
#include "DisplayP3.h"
#include "PhotoLikePicture.h"
#include "PixelRows.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Built before each timing loop, so painting is not timed. picture holds 3 bytes a pixel with its
// own Stride, and shown holds 4 bytes a pixel in packed rows of 4 × 1920 = 7680 bytes.
struct Screen {
    TWin picture{kWidth, kHeight};
    std::vector<uint8_t> shown = std::vector<uint8_t>(size_t(4) * kWidth * kHeight);
    Screen() { PaintPhotoLike(picture); }
};

// Rows [0, kHeight) through `row`, on `threads` threads.
void ConvertScreen(Screen &s, int threads,
                   const std::function<void(const uint8_t *, uint8_t *, size_t)> &row)
{
    // Row y is read from Bits + y × Stride, which allows padded source rows, and is written at 4 ×
    // kWidth × y in the packed destination.
    const auto band = [&](int first, int last) {
        for (int y = first; y < last; ++y)
            row(s.picture.Bits + intptr_t(y) * s.picture.Stride, s.shown.data() + size_t(4) * kWidth * y,
                kWidth);
    };
    if (threads == 1) {
        band(0, kHeight);
        return;
    }
    // Any count other than 1 takes two threads. The helper converts rows 540 to 1079 while the
    // caller does 0 to 539, and the join stops the next iteration from starting on a half-written
    // frame.
    std::thread other(band, kHeight / 2, kHeight);
    band(0, kHeight / 2);
    other.join();
}

void Report(benchmark::State &state)
{
    // Each iteration is 1920 × 1080 = 2.0736 megapixels, and kIsRate divides the total by elapsed
    // seconds: 100 iterations in 0.5 s give 414.72 MP/s.
    state.counters["MP/s"] = benchmark::Counter(double(kWidth) * kHeight / 1e6 * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

void BM_PlainCopy(benchmark::State &state)
{
    Screen s;
    for (auto _ : state)
        ConvertScreen(s, int(state.range(0)), &platform::Bgr24ToXrgb32);
    Report(state);
}

void BM_ExactKernel(benchmark::State &state)
{
    Screen s;
    // Skipping when the conversion is absent or does not use the kernel keeps this case from
    // timing any other path.
    const auto c = colour::Conversion::Between(colour::Profile::FromIcc(DisplayP3()), colour::Profile::Srgb());
    if (!c || !c->UsesKernel()) {
        state.SkipWithError("no kernel for P3 to sRGB");
        return;
    }
    for (auto _ : state)
        ConvertScreen(s, int(state.range(0)),
                      [&](const uint8_t *src, uint8_t *dst, size_t n) { c->BgrToXrgb(src, dst, n); });
    Report(state);
}

void BM_LittleCms(benchmark::State &state)
{
    Screen s;
    const QByteArray p3 = DisplayP3();
    cmsHPROFILE from = cmsOpenProfileFromMem(p3.constData(), cmsUInt32Number(p3.size()));
    cmsHPROFILE to = cmsCreate_sRGBProfile();
    // Same pixel layouts as the kernel case, 3-byte BGR in and 4-byte BGRA out.
    cmsHTRANSFORM t = cmsCreateTransform(from, TYPE_BGR_8, to, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    for (auto _ : state)
        ConvertScreen(s, int(state.range(0)), [&](const uint8_t *src, uint8_t *dst, size_t n) {
            cmsDoTransform(t, src, dst, cmsUInt32Number(n));
        });
    Report(state);
    // The transform is deleted before the profiles it was built from are closed.
    cmsDeleteTransform(t);
    cmsCloseProfile(from);
    cmsCloseProfile(to);
}

} // namespace

BENCHMARK(BM_PlainCopy)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactKernel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LittleCms)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// --save-p3 FILE writes the profile, for the start benchmark's photo.
int main(int argc, char **argv)
{
    // Only the exact form --save-p3 FILE writes the profile. A failed open, short write or failed
    // close returns 1, and fclose is reached only when the file opened.
    if (argc == 3 && std::strcmp(argv[1], "--save-p3") == 0) {
        const QByteArray p3 = DisplayP3();
        FILE *f = std::fopen(argv[2], "wb");
        const bool written = f && std::fwrite(p3.constData(), 1, size_t(p3.size()), f) == size_t(p3.size());
        return (f && std::fclose(f) == 0 && written) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

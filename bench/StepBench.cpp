// One knob step as the user sees it, in the real picture window and knob
// panel on the display at hand (scripts/bench-step runs it under Xvfb with
// a window manager): a slider's position changes, the picture is rendered
// and repainted. One picture size a run, so that the resident memory is
// the program's for that picture alone.
//
//   lumivane-step-bench WIDTH HEIGHT [STEPS [GAP_MS [LEVEL]]]
//
// Prints one line: the size, the median step (wall clock, and CPU of the
// main thread and of all threads), the median repaint alone and whole
// render alone, and the
// resident memory after the steps, in bytes a pixel and beyond the two
// surfaces. Steps come GAP_MS apart (25 by default, about the rate a
// dragged slider reports positions), with events handled in between, as in
// the program. LEVEL ("fit", or 1/k for a whole k) runs the steps with the
// picture window at that zoom level instead of actual size, and first times
// the zoom key from actual size to it (its repaint included). With
// LUMIVANE_STEP_PROFILE=p3 the picture carries a Display P3 profile, so
// that every paint converts it to the monitor's (sRGB under Xvfb).

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "ProgramState.h"
#include "ZoomLevel.h"
#include "Knobs.h"
#include "Win.h"
#include "Application.h"
#include "DisplayP3.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

QString MakePicture(const QString &folder, int w, int h)
{
    TWin win(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x)
            win.Bits[intptr_t(y) * win.Stride + x] = uint8_t(x * 7 + y * 13);
    const QString path = folder + QStringLiteral("/p%1x%2.bmp").arg(w).arg(h);
    win.SaveBitmapFile(path.toStdString());
    return path;
}

// Handles events for `ms` milliseconds, as the idle program would.
void Idle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [STEPS [GAP_MS [LEVEL]]]\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int steps = argc > 3 ? std::atoi(argv[3]) : 41;
    const int gap = argc > 4 ? std::atoi(argv[4]) : 25;
    const std::string levelName = argc > 5 ? argv[5] : "1/1";
    int fraction = 0; // 0: fit
    if (levelName != "fit" && (levelName.rfind("1/", 0) != 0 ||
                               (fraction = std::atoi(levelName.c_str() + 2)) <= 0)) {
        std::fprintf(stderr, "the level is fit or 1/k\n");
        return 2;
    }
    if (w <= 0 || h <= 0 || steps <= 0 || gap < 0) {
        std::fprintf(stderr, "width, height and steps must be positive, the gap not negative\n");
        return 2;
    }
    QTemporaryDir dir;
    QString path;
    {
        // The picture file is made before the program starts, and its
        // memory given back, so that it is not counted.
        path = MakePicture(dir.path(), w, h);
    }
    int appArgc = 2;
    char arg0[] = "lumivane";
    std::string file = path.toStdString();
    char *appArgv[] = {arg0, file.data(), nullptr};
    platform::TApplication app(appArgc, appArgv);
    app.Initialize();
    platform::Application->CreateForm<TForm1>();
    platform::Application->CreateForm<TForm2>();
    platform::Application->CreateForm<TForm3>();
    platform::Application->CreateForm<TForm4>();
    State.Form1->Show();
    if (const char *profile = std::getenv("LUMIVANE_STEP_PROFILE"); profile && std::string(profile) == "p3") {
        platform::PictureMetadata tagged;
        tagged.iccProfile = DisplayP3();
        State.DisplayColours.SetPicture(tagged);
        State.Form1->FormPaint();
    }
    Idle(300);

    // The zoom key from actual size, a fresh view made each time.
    std::vector<double> zoomKey;
    if (fraction != 1) {
        for (int i = 0; i < 7; ++i) {
            State.Form1->ZoomActualSize();
            Idle(150);
            const double t0 = Seconds(CLOCK_MONOTONIC);
            if (fraction == 0)
                State.Form1->ZoomToFit();
            else
                State.Form1->SetZoom({fraction, 1});
            zoomKey.push_back(Seconds(CLOCK_MONOTONIC) - t0);
            Idle(150);
        }
    }
    const std::string shownAt = State.Form1->Zoom().Name().toStdString();

    std::vector<double> wall, mainCpu, allCpu;
    for (int i = 1; i <= steps; ++i) {
        const double w0 = Seconds(CLOCK_MONOTONIC), m0 = Seconds(CLOCK_THREAD_CPUTIME_ID),
                     a0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        State.Form4->ScrollBar4->SetPosition(i % 2 ? 40 : -40);
        wall.push_back(Seconds(CLOCK_MONOTONIC) - w0);
        mainCpu.push_back(Seconds(CLOCK_THREAD_CPUTIME_ID) - m0);
        Idle(gap);
        // Threads the step left running are charged to it.
        allCpu.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - a0 - (Seconds(CLOCK_THREAD_CPUTIME_ID) - m0 - mainCpu.back()));
    }
    const long resident = ResidentBytes();

    std::vector<double> repaint;
    for (int i = 0; i < 11; ++i) {
        const double t0 = Seconds(CLOCK_MONOTONIC);
        State.Form1->FormPaint();
        repaint.push_back(Seconds(CLOCK_MONOTONIC) - t0);
        Idle(10);
    }

    // The step's render alone: the part on screen drawn, the rest left to
    // the worker (given time to finish between rounds).
    std::vector<double> first;
    for (int i = 0; i < 11; ++i) {
        const double t0 = Seconds(CLOCK_MONOTONIC);
        State.Form4->ScrollBar1Change();
        first.push_back(Seconds(CLOCK_MONOTONIC) - t0 - repaint[size_t(i)]);
        Idle(25);
    }

    std::vector<double> render;
    TWin &source = *State.SourceSurface;
    for (int i = 0; i < 11; ++i) {
        const double t0 = Seconds(CLOCK_MONOTONIC);
        RenderKnobs(*State.WorkingSurface, source, {0, 0, 0, i % 2 ? 40 : -40, 0, 0, 0});
        render.push_back(Seconds(CLOCK_MONOTONIC) - t0);
    }
    const double pixels = double(w) * h;
    const double surfaces = 2.0 * State.WorkingSurface->Stride * double(h);
    std::printf("%dx%d %.1f MP: step %.2f ms (main thread CPU %.2f ms, all threads %.2f ms), "
                "repaint alone %.2f ms, step render %.2f ms, render alone %.2f ms, resident %.1f MB = %.2f bytes a pixel, %.1f MB beyond "
                "the surfaces",
                w, h, pixels / 1e6, Median(wall) * 1e3, Median(mainCpu) * 1e3,
                Median(allCpu) * 1e3, Median(repaint) * 1e3, Median(first) * 1e3, Median(render) * 1e3, resident / 1e6, resident / pixels,
                (resident - surfaces) / 1e6);
    if (const colour::Conversion *c = State.DisplayColours.Conversion())
        std::printf(", shown converted (%s)", c->UsesKernel() ? "exact kernel" : "LittleCMS");
    if (!zoomKey.empty())
        std::printf(", shown at %s, zoom key from 100 %% %.2f ms", shownAt.c_str(),
                    Median(zoomKey) * 1e3);
    std::printf("\n");
    std::fflush(stdout);
    platform::Application->Terminate();
    app.ResetForTest();
    return 0;
}

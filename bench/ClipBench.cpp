// What seeing the clipping costs a knob step, in the real picture window
// and knob panel on the display at hand (scripts/bench-clip runs it under
// Xvfb with a window manager): the step with the histogram window open and
// with the clipping warning on, each against the plain step, interleaved
// round by round so that the machine's drift touches all alike.
//
//   lumivane-clip-bench WIDTH HEIGHT [ROUNDS [GAP_MS [LEVEL]]]
//
// LEVEL is 1/1 (actual size, the default) or fit. Prints one line per
// level: the median plain step, the step with the histogram open and with
// the warning on, and their ratios to the plain one. Between steps events
// are handled for GAP_MS (150 by default, so that each step's rest and
// count finish, as when the user pauses on a knob).

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "ProgramState.h"
#include "Win.h"
#include "Application.h"
#include "PhotoLikePicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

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
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [ROUNDS [GAP_MS [LEVEL]]]\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 15;
    const int gap = argc > 4 ? std::atoi(argv[4]) : 150;
    const std::string level = argc > 5 ? argv[5] : "1/1";
    if (w <= 0 || h <= 0 || rounds <= 0 || gap < 0 || (level != "1/1" && level != "fit")) {
        std::fprintf(stderr, "positive sizes and rounds, a gap not negative, level 1/1 or fit\n");
        return 2;
    }
    QTemporaryDir dir;
    const std::string file = (dir.path() + QStringLiteral("/photo.bmp")).toStdString();
    {
        TWin picture(w, h);
        PaintPhotoLike(picture);
        picture.SaveBitmapFile(file);
    }
    int appArgc = 2;
    char arg0[] = "lumivane";
    std::string fileArg = file;
    char *appArgv[] = {arg0, fileArg.data(), nullptr};
    platform::TApplication app(appArgc, appArgv);
    app.Initialize();
    platform::Application->CreateForm<TForm1>();
    platform::Application->CreateForm<TForm2>();
    platform::Application->CreateForm<TForm3>();
    platform::Application->CreateForm<TForm4>();
    platform::Application->CreateForm<TForm5>();
    State.Form1->Show();
    Idle(300);
    if (level == "fit")
        State.Form1->ZoomToFit();
    Idle(300);

    enum { Plain, Histogram, Warning, Kinds };
    std::vector<double> steps[Kinds];
    int position = 0;
    for (int r = 0; r < rounds; ++r)
        for (int kind = 0; kind < Kinds; ++kind) {
            if (kind == Histogram)
                State.Form1->Histogram1Click();
            if (kind == Warning)
                State.Form1->ClipWarning1Click();
            Idle(gap);
            // Brightness 20 to 60: some of the picture clips, as it does
            // when the knobs matter.
            position = position == 40 ? 41 : 40;
            QElapsedTimer t;
            t.start();
            State.Form4->ScrollBar4->SetPosition(position + (kind - 1) * 10);
            steps[kind].push_back(double(t.nsecsElapsed()) * 1e-6);
            Idle(gap);
            if (kind == Histogram)
                State.Form1->Histogram1Click();
            if (kind == Warning)
                State.Form1->ClipWarning1Click();
        }
    const double plain = Median(steps[Plain]), histogram = Median(steps[Histogram]),
                 warning = Median(steps[Warning]);
    std::printf("%dx%d %.1f MP at %s: step %.2f ms, with the histogram open %.2f ms = %.3f x, "
                "with the clipping warning on %.2f ms = %.3f x (medians of %d)\n",
                w, h, double(w) * h / 1e6, State.Form1->Zoom().Name().toStdString().c_str(), plain,
                histogram, histogram / plain, warning, warning / plain, rounds);
    std::fflush(stdout);
    platform::Application->Terminate();
    app.ResetForTest();
    return 0;
}

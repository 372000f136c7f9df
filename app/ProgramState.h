#pragma once
// The values every window shares, reached directly by all of them.

#include "DisplayColours.h"
#include "Knobs.h"
#include "LargePages.h"
#include "StagedRender.h"
#include "Win.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

struct TProgramValues {
    // The file of the picture on screen as the user gave it (the command
    // line's name until a picture has loaded).
    QString FileName;
    // No cue plays while it is off.
    bool SoundSwitch = true;
    // Two separate surfaces, each loaded from the file by a load of its own:
    // every render reads the untouched source and writes the working one.
    std::unique_ptr<TWin> SourceSurface;
    std::unique_ptr<TWin> WorkingSurface;
    // The second set of knob values, in slider order.
    KnobPositions MemoryBank{};
    // While on, the picture window marks the clipped pixels it shows.
    bool ClipWarning = false;
    // How the picture window shows the picture's colours on the monitor.
    TDisplayColours DisplayColours;

    TForm1 *Form1 = nullptr;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
};

struct TProgramState : TProgramValues {
    TProgramState() = default;
    // The render's worker draws on the surfaces and the mover works on their
    // memory: both stop before the surfaces go.
    ~TProgramState()
    {
        Render.Abandon();
        LargePages.stop();
    }
    TProgramState &operator=(TProgramState &&other)
    {
        Render.Abandon();
        other.Render.Abandon();
        LargePages.stop();
        other.LargePages.stop();
        TProgramValues::operator=(std::move(other));
        return *this;
    }

    // The knob panel's renders: the on-screen part first, the rest behind.
    TStagedRender Render;
    // Moves both surfaces onto large pages once the picture is on screen.
    platform::LargePageMover LargePages;
    // Every reader of the working surface beyond the part on screen calls
    // this first: it returns once the last render is complete.
    void CompleteWorkingPicture() { Render.Complete(); }
};

extern TProgramState State;

// The knob panel: what a slider change renders, the slider rules, Reset
// and Memory A<>B with their render counts.

#include "AppTestSupport.h"
#include "PictureSave.h"
#include "RenderRunner.h"

#include <QLabel>
#include <QPushButton>

namespace {

using KnobPanel = AppFixture;

// The cases below spell out each knob by its place (k[6] is SmoothFX) and
// list the sliders and captions by name.
static_assert(std::size(kKnobs) == 7, "the cases below are written for seven knobs");

// Composite as a change must call it, with the knob values turned into
// Composite's arguments by hand rather than through the knob table.
std::vector<uint8_t> ExpectedRender(const QString &path, int32_t cx, int32_t cy,
                                    const KnobPositions &k, float contrast, float intensity)
{
    auto source = LoadSurface(path);
    auto dest = LoadSurface(path);
    CompositeArgs args;
    args.CenterX = cx;
    args.CenterY = cy;
    args.RedTint = k[0];
    args.GreenTint = k[1];
    args.BlueTint = k[2];
    args.Brightness = k[3];
    args.Contrast = contrast;
    args.Intensity = intensity;
    args.Effect = k[6];
    dest->Composite(*source, args);
    return PixelsOf(*dest);
}

TEST_F(KnobPanel, AChangeRendersWithAllSevenValuesAndTheSourceCentre)
{
    // 5 x 3: the centre is (2, 1); any other centre shifts the picture.
    const QString path = MakePicture(QStringLiteral("k.bmp"), 5, 3);
    struct Case {
        KnobPositions knobs;
        float contrast;
        float intensity;
    };
    const Case cases[] = {
        {{10, -20, 30, 5, 0, 0, 0}, 1.0f, 0.0f},
        {{0, 0, 0, 0, 1024, 0, 0}, 3.0f, 0.0f},
        {{0, 0, 0, 0, -1024, 0, 0}, -1.0f, 0.0f},
        {{0, 0, 0, 0, 0, 2048, 0}, 1.0f, 4.0f},
        {{0, 0, 0, 0, 0, -2048, 0}, 1.0f, -4.0f},
        {{0, 0, 0, 0, 0, 1, 0}, 1.0f, 0.001953125f},
        {{-255, 255, -7, -255, 300, -700, 3}, 300.0f / 512.0f + 1.0f, -700.0f / 512.0f},
        {{40, 0, 0, 0, 0, 0, -128}, 1.0f, 0.0f},
        {{0, 0, 0, 0, 0, 0, 5}, 1.0f, 0.0f},
    };
    Start({path});
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.knobs));
        SetKnobs(c.knobs);
        // Move one slider away and back: the final render must use all seven.
        form4->ScrollBar1->SetPosition(c.knobs[0] == 0 ? 1 : 0);
        form4->ScrollBar1->SetPosition(c.knobs[0]);
        EXPECT_EQ(PixelsOf(*State.WorkingSurface),
                  ExpectedRender(path, 2, 1, c.knobs, c.contrast, c.intensity));
    }
    EXPECT_TRUE(errors.empty());
}

// The renderer's adjust saves the file the panel saves for the same
// positions: both read the knobs from one table.
TEST_F(KnobPanel, TheRendererSavesWhatThePanelSaves)
{
    // An odd size: the last column and row stay as the file has them.
    const QString picture = MakePicture(QStringLiteral("same.bmp"), 37, 21);
    // No effect, the noises, the trails, every knob at an end.
    const KnobPositions cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {10, -20, 30, 5, 300, -700, 0},
        {-255, 255, -7, -255, -1024, 2048, 2},
        {40, 0, 0, 9, 0, 0, -77},
        {0, 3, 0, 9, 1024, -2048, 5},
        {1, 2, 3, 4, 5, 6, 1},
    };
    Start({picture});
    const testing_support::TempDir out;
    for (const KnobPositions &k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k));
        KnobPositions before = k;
        before[0] = k[0] == 0 ? 1 : 0;
        SetKnobs(before);
        // The renderer starts the noise sequence afresh.
        NoiseGenerator::Seed = 0;
        form4->ScrollBar1->SetPosition(k[0]);
        const QString panelFile = Path(QStringLiteral("panel.bmp"));
        ASSERT_TRUE(SaveWorkingPicture(panelFile, State.FileName));

        std::vector<std::string> args{"adjust"};
        for (size_t i = 0; i < kKnobCount; ++i) {
            args.push_back(std::string("--") + kKnobs[i].option);
            args.push_back(std::to_string(k[i]));
        }
        args.push_back(picture.toStdString());
        args.push_back(out.file("render.bmp"));
        const testing_support::RenderOutcome o = testing_support::RunRenderer(out, args);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(testing_support::ReadFile(panelFile.toStdString()),
                  testing_support::ReadFile(out.file("render.bmp")));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(KnobPanel, SlidersClampAndRenderOnlyWhenThePositionReallyChanges)
{
    Start({MakePicture(QStringLiteral("c.bmp"), 8, 8)});
    struct Range {
        platform::TScrollBar *bar;
        int min, max;
    };
    for (const Range &r : {Range{form4->ScrollBar1, -255, 255}, Range{form4->ScrollBar2, -255, 255},
                           Range{form4->ScrollBar3, -255, 255}, Range{form4->ScrollBar4, -255, 255},
                           Range{form4->ScrollBar5, -1024, 1024}, Range{form4->ScrollBar6, -2048, 2048},
                           Range{form4->ScrollBar7, -128, 5}}) {
        EXPECT_EQ(r.bar->minimum(), r.min);
        EXPECT_EQ(r.bar->maximum(), r.max);
        EXPECT_EQ(r.bar->Position(), 0);
        EXPECT_EQ(r.bar->singleStep(), 1);
        EXPECT_EQ(r.bar->pageStep(), 1);
        const int before = form4->RenderCount();
        r.bar->SetPosition(r.max + 1000);
        EXPECT_EQ(r.bar->Position(), r.max);
        r.bar->SetPosition(r.max); // the same position: nothing happens
        r.bar->SetPosition(r.min - 1000);
        EXPECT_EQ(r.bar->Position(), r.min);
        EXPECT_EQ(form4->RenderCount(), before + 2);
    }
    // The user's steps go through the same change event.
    const int before = form4->RenderCount();
    form4->ScrollBar1->SetPosition(0);
    form4->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    form4->ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(form4->ScrollBar1->Position(), 2);
    EXPECT_EQ(form4->RenderCount(), before + 3);
}

// What a user sees of the panel's layout: the captions beside their
// sliders, top to bottom, the buttons under them, nothing covering anything
// else and nothing cut off by the panel's edge.
TEST_F(KnobPanel, TheControlsStandApartWithEachCaptionBesideItsSlider)
{
    CreateForms({});
    EXPECT_EQ(form4->windowTitle(), QStringLiteral("Lumivane"));
    EXPECT_TRUE(form4->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form4->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    const auto bars = form4->ScrollBars();
    QLabel *labels[] = {form4->Label1, form4->Label2, form4->Label3, form4->Label4,
                        form4->Label5, form4->Label6, form4->Label7};
    const char *captions[] = {"Red Tint", "Green Tint", "Blue Tint", "Brightness",
                              "Contrast", "Intensity", "SmoothFX"};
    const QRect client(QPoint(0, 0), QSize(form4->ClientWidth(), form4->ClientHeight()));
    for (size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        const QRect bar = bars[i]->geometry();
        const QRect label = labels[i]->geometry();
        EXPECT_EQ(bars[i]->orientation(), Qt::Horizontal);
        EXPECT_EQ(labels[i]->text(), QLatin1String(captions[i]));
        EXPECT_GE(label.width(), labels[i]->sizeHint().width()) << "caption cut off";
        EXPECT_GT(label.left(), bar.right());
        EXPECT_GE(label.top(), bar.top());
        EXPECT_LE(label.bottom(), bar.bottom());
        EXPECT_TRUE(client.contains(bar) && client.contains(label));
        if (i > 0) {
            // Each slider under the last, the same width; neighbours may
            // share their one-pixel edge, as the design has it.
            const QRect above = bars[i - 1]->geometry();
            EXPECT_EQ(bar.left(), above.left());
            EXPECT_EQ(bar.width(), above.width());
            EXPECT_GT(bar.top(), above.top());
            EXPECT_LE(bar.top(), above.bottom() + 1);
            EXPECT_GE(bar.top(), above.bottom());
        }
    }
    EXPECT_EQ(form4->Button1->text(), QStringLiteral("Reset"));
    EXPECT_EQ(form4->Button2->text(), QStringLiteral("Memory A<>B"));
    EXPECT_GT(form4->Button1->geometry().top(), bars.back()->geometry().bottom());
    EXPECT_EQ(form4->Button2->geometry().top(), form4->Button1->geometry().top());
    EXPECT_LT(form4->Button1->geometry().right(), form4->Button2->geometry().left());

    std::vector<QWidget *> controls(bars.begin(), bars.end());
    controls.insert(controls.end(), std::begin(labels), std::end(labels));
    controls.push_back(form4->Button1);
    controls.push_back(form4->Button2);
    for (size_t a = 0; a < controls.size(); ++a) {
        EXPECT_TRUE(client.contains(controls[a]->geometry())) << a;
        for (size_t b = a + 1; b < controls.size(); ++b) {
            const QRect shared = controls[a]->geometry() & controls[b]->geometry();
            const bool neighbourBars = b == a + 1 && b < bars.size();
            EXPECT_TRUE(shared.isEmpty() || (neighbourBars && shared.height() == 1))
                << "controls " << a << " and " << b << " overlap";
        }
    }
}

TEST_F(KnobPanel, ResetAndMemoryRenderOncePerSliderThatMoves)
{
    Start({MakePicture(QStringLiteral("m.bmp"), 6, 5)});

    struct Step {
        const char *what;
        std::function<void()> act;
        KnobPositions knobsAfter;
        KnobPositions bankAfter;
        int renders;
    };
    const KnobPositions start = {3, 0, -4, 0, 100, 0, -2};
    const std::vector<Step> steps = {
        // The first Memory A<>B of a run zeroes the sliders and keeps them.
        {"memory", [&] { form4->Button2Click(); }, {}, {3, 0, -4, 0, 100, 0, -2}, 4},
        {"memory again restores", [&] { form4->Button2Click(); }, start, {}, 4},
        {"memory with one slot equal",
         [&] {
             State.MemoryBank = {3, 1, 1, 1, 1, 1, 1};
             form4->Button2Click();
         },
         {3, 1, 1, 1, 1, 1, 1}, {3, 0, -4, 0, 100, 0, -2}, 6},
        {"reset", [&] { form4->Button1Click(); }, {}, {}, 7},
        {"reset at zero", [&] { form4->Button1Click(); }, {}, {}, 0},
        {"memory after reset", [&] { form4->Button2Click(); }, {}, {}, 0},
        {"reset with contrast alone away from zero",
         [&] {
             form4->ScrollBar5->SetPosition(-9);
             form4->Button1Click();
         },
         {}, {}, 2}, // the set, then the reset
    };
    SetKnobs(start);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        const int before = form4->RenderCount();
        sink.played.clear();
        s.act();
        EXPECT_EQ(Knobs(), s.knobsAfter);
        EXPECT_EQ(State.MemoryBank, s.bankAfter);
        EXPECT_EQ(form4->RenderCount() - before, s.renders);
        ASSERT_FALSE(sink.played.empty());
        // The cue comes before any knob moves.
        EXPECT_EQ(sink.played.front(), (PlayedCue{QStringLiteral("RPOP"), false}));
    }
}

TEST_F(KnobPanel, MemoryRendersEachStepWithTheSlidersSwappedSoFar)
{
    const QString path = MakePicture(QStringLiteral("s.bmp"), 4, 4);
    Start({path});
    SetKnobs({20, 30, 0, 0, 0, 0, 0});
    State.MemoryBank = {-5, -6, 0, 0, 0, 0, 0};
    // Snapshot the working surface at every render the swap makes.
    std::vector<std::vector<uint8_t>> renders;
    const auto render = form4->ScrollBar1->OnChange;
    for (platform::TScrollBar *bar : form4->ScrollBars())
        bar->OnChange = [&, render] {
            render();
            renders.push_back(PixelsOf(*State.WorkingSurface));
        };
    form4->Button2Click();
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(renders[0], ExpectedRender(path, 2, 2, {-5, 30, 0, 0, 0, 0, 0}, 1.0f, 0.0f));
    EXPECT_EQ(renders[1], ExpectedRender(path, 2, 2, {-5, -6, 0, 0, 0, 0, 0}, 1.0f, 0.0f));
}

} // namespace

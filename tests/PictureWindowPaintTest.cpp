// What the picture window shows and what readers of the working surface get
// when a knob step draws the part on screen first and leaves the rest to a
// worker: Save writes the whole render, a part that comes into view shows
// it, and at any device pixel ratio the picture is at actual size.

#include "AppTestSupport.h"
#include "ShownPixels.h"

#include "NoiseGenerator.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QTest>

namespace {

struct KnobSet {
    KnobPositions values;
    const char *name;
};


// The working surface as a whole knob step renders it from the file, with
// the noise generator where the program's stands before the step.
std::unique_ptr<TWin> WholeRender(const QString &path, const KnobPositions &k, uint32_t seed,
                                  uint32_t *seedAfter = nullptr)
{
    auto source = LoadSurface(path);
    auto working = LoadSurface(path);
    const uint32_t saved = NoiseGenerator::Seed;
    NoiseGenerator::Seed = seed;
    RenderKnobs(*working, *source, k);
    if (seedAfter)
        *seedAfter = NoiseGenerator::Seed;
    NoiseGenerator::Seed = saved;
    return working;
}

// The number of pixels in `area` (window device pixels) that differ from
// the surface's pixels at the same place.
int Differing(const QImage &shown, const TWin &expected, const QRect &area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const uint8_t *p = expected.Bits + intptr_t(y) * expected.Stride + 3 * x;
            if (shown.pixel(x, y) != qRgb(p[2], p[1], p[0]))
                ++differing;
        }
    return differing;
}

class PictureWindowPaint : public AppFixture {};

// values[6] below is SmoothFX.
static_assert(std::size(kKnobs) == 7, "the cases below are written for seven knobs");

// A picture larger than the offscreen screen (800 x 600): most of it is
// left to the worker, and Save must still write all of it, for effects that
// are drawn in pieces (none, noise) and one that is drawn whole (smear).
TEST_F(PictureWindowPaint, SaveAfterAStepWritesTheWholeRender)
{
    const KnobSet cases[] = {{{10, 0, -5, 30, 100, -300, 0}, "no effect"},
                           {{0, 4, 0, -20, 0, 512, 2}, "colour noise"},
                           {{0, 0, 9, 0, -200, 0, -40}, "smear"}};
    const QString path = MakePicture(QStringLiteral("large.bmp"), 1201, 901);
    for (const KnobSet &k : cases) {
        SCOPED_TRACE(k.name);
        const QString copy = Path(QStringLiteral("copy.bmp"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(path, copy));
        NoiseGenerator::Seed = 0;
        Start({copy});
        // The effect is set last, so the renders before it draw no noise.
        SetKnobs(k.values);
        uint32_t seedAfter = 0;
        const auto expected = WholeRender(copy, k.values, 0, &seedAfter);
        EXPECT_EQ(seedAfter, NoiseGenerator::Seed);
        // Drawn in pieces, the step has left most of the picture to the worker.
        EXPECT_EQ(k.values[6] >= 0, State.Render.Pending());
        form4->Save1Click();
        EXPECT_EQ(PixelsOf(*expected), PixelsOf(*LoadSurface(copy)));
        EXPECT_TRUE(errors.empty());
        platform::Application->ResetForTest();
        State = TProgramState{};
    }
}

// The window moved so that a part that was off the screen at the step
// comes into view: that part shows the step's picture.
TEST_F(PictureWindowPaint, APartComingIntoViewShowsTheCurrentPicture)
{
    const QString path = MakePicture(QStringLiteral("large.bmp"), 1400, 1000);
    Start({path});
    const KnobPositions k{0, 0, 0, 40, 0, 0, 3};
    SetKnobs(k);
    const auto expected = WholeRender(path, k, 0);
    // Once shown, the window holds its place at (0, 0) against the window
    // manager; the move below is the user's, after that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    form1->move(-700, -500);
    const QImage shown = Shown(form1);
    ASSERT_GE(shown.width(), 1400);
    EXPECT_EQ(0, Differing(shown, *expected, QRect(700, 500, 700, 500)));
    // And back: the part that was on screen all along.
    form1->move(0, 0);
    EXPECT_EQ(0, Differing(Shown(form1), *expected, QRect(0, 0, 800, 600)));
}

// Run at several device pixel ratios (QT_SCALE_FACTOR): the window's client
// area in device pixels is the picture's size (a pixel more where no
// logical size gives it) and every picture pixel lands on one device pixel,
// before and after a knob step.
TEST_F(PictureWindowPaint, ThePictureIsAtActualSizeInDevicePixels)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), ratio);
    }
    for (const QSize size : {QSize(300, 200), QSize(301, 199)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3").arg(size.width()).arg(size.height()).arg(ratio).toStdString());
        const QString path = MakePicture(QStringLiteral("p.bmp"), size.width(), size.height());
        Start({path});
        EXPECT_EQ(size.width(), form1->ClientWidth());
        EXPECT_EQ(size.height(), form1->ClientHeight());
        const QSize device = form1->size() * ratio;
        EXPECT_GE(device.width(), size.width());
        EXPECT_LE(device.width(), size.width() + 1);
        EXPECT_GE(device.height(), size.height());
        EXPECT_LE(device.height(), size.height() + 1);
        QImage shown = Shown(form1);
        EXPECT_EQ(0, Differing(shown, *LoadSurface(path), QRect(QPoint(0, 0), size)));

        const KnobPositions k{5, 0, 0, 0, 0, 700, 0};
        SetKnobs(k);
        shown = Shown(form1);
        EXPECT_EQ(0, Differing(shown, *WholeRender(path, k, 0), QRect(QPoint(0, 0), size)));
        // Where the window reaches past the picture it shows its background.
        if (shown.width() > size.width()) {
            EXPECT_EQ(form1->palette().window().color().rgb(), shown.pixel(size.width(), 0));
        }
        platform::Application->ResetForTest();
        State = TProgramState{};
    }
}

} // namespace

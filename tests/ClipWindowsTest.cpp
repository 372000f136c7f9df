// The clipping warning on the picture window and the histogram window,
// against the rules worked out here from the picture at full resolution:
// the marks at every kind of level, after knob steps and with the backslash
// held; the histogram and both shares after steps, also when a step
// overtakes a count not yet done; the keys and the popup items.

#include "AppTestSupport.h"
#include "ShownPixels.h"

#include "Downscale.h"
#include "Form5.h"
#include "ZoomLevel.h"

#include <QAccessible>
#include <QBackingStore>
#include <QLabel>
#include <QPaintDevice>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

int PixelFlags(const TWin &pic, int x, int y)
{
    const uint8_t *p = pic.Bits + intptr_t(y) * pic.Stride + 3 * x;
    int f = 0;
    for (int c = 0; c < 3; ++c)
        f |= p[c] == 255 ? 2 : p[c] == 0 ? 1 : 0;
    return f;
}

// What the window must show of `picture` at `level`, the clipping warning
// on or off: the faithful view, then each view pixel red where a picture
// pixel under it has a channel at 255, else blue where one has a channel
// at 0.
QImage Expected(const TWin &picture, ZoomLevel level, bool warning)
{
    const QSize size = level.ViewSize({picture.width(), picture.height()});
    TWin view(size.width(), size.height());
    if (level.out > 1)
        downscale::BoxDownscaleReference(picture, level.out, view, {0, 0, size.width(), size.height()});
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const uint8_t *p = level.out > 1 ? view.Bits + intptr_t(y) * view.Stride + 3 * x
                                             : picture.Bits + intptr_t(y / level.in) * picture.Stride +
                                                   3 * (x / level.in);
            int f = 0;
            if (warning) {
                if (level.out > 1) {
                    for (int py = y * level.out; py < std::min(picture.height(), (y + 1) * level.out); ++py)
                        for (int px = x * level.out; px < std::min(picture.width(), (x + 1) * level.out); ++px)
                            f |= PixelFlags(picture, px, py);
                } else {
                    f = PixelFlags(picture, x / level.in, y / level.in);
                }
            }
            image.setPixel(x, y, f & 2 ? qRgb(255, 0, 0) : f & 1 ? qRgb(0, 0, 255) : qRgb(p[2], p[1], p[0]));
        }
    return image;
}

// Pixels of the window's on-screen part that differ from `expected`.
int Differing(TForm1 *form, const QImage &expected)
{
    const QImage shown = Shown(form);
    const QRect desktop = form->screen()->geometry();
    const QRect area = QRect(form->mapFromGlobal(desktop.topLeft()), desktop.size()) &
                       expected.rect() & shown.rect();
    if (area.isEmpty())
        return -1;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            differing += shown.pixel(x, y) != expected.pixel(x, y);
        }
    return differing;
}

std::unique_ptr<TWin> CopyOf(const TWin &w)
{
    auto copy = std::make_unique<TWin>(w.width(), w.height());
    std::memcpy(copy->Bits, w.Bits, size_t(w.Stride) * size_t(w.height()));
    return copy;
}

// Pixels of each kind, and the two lines the window shows for them.
struct Expectation {
    PictureCounts counts;
    QString highlights, shadows;
};

Expectation CountedHere(const TWin &pic)
{
    Expectation e;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const uint8_t *p = pic.Bits + intptr_t(y) * pic.Stride + 3 * x;
            ++e.counts.blue[p[0]];
            ++e.counts.green[p[1]];
            ++e.counts.red[p[2]];
            const int f = PixelFlags(pic, x, y);
            e.counts.highlights += (f & 2) != 0;
            e.counts.shadows += f == 1;
            ++e.counts.pixels;
        }
    const double n = double(e.counts.pixels);
    e.highlights = QStringLiteral("Highlights clipped: %1 %")
                       .arg(QString::number(100.0 * double(e.counts.highlights) / n, 'f', 1));
    e.shadows = QStringLiteral("Shadows clipped: %1 %")
                    .arg(QString::number(100.0 * double(e.counts.shadows) / n, 'f', 1));
    return e;
}

using ClipWindows = AppFixture;

// Brightness and contrast push both ends over: highlights and shadows.
const KnobPositions kClipping{0, 0, -30, 40, 400, 0, 0};

TEST_F(ClipWindows, WarningMarksTheClippedPixelsAtEveryLevel)
{
    // Fits the offscreen screen (800 x 600) at actual size, and has odd
    // sides, so that the last blocks at 1/2 and 1/3 are partial.
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 397, 251);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    EXPECT_FALSE(State.ClipWarning);
    const auto source = LoadSurface(path);
    QWidget *panel = form4->ScrollBar2;
    panel->setFocus();
    const KnobPositions steps[] = {kClipping, {30, 0, 0, -60, 200, 0, 2}};
    // J on the picture window turns it on.
    QTest::keyClick(form1, Qt::Key_J);
    ASSERT_TRUE(State.ClipWarning);
    EXPECT_TRUE(form1->ClipWarning1->isChecked());
    for (const ZoomLevel level : {ZoomLevel(), ZoomLevel{2, 1}, ZoomLevel{3, 1}, ZoomLevel{1, 2}}) {
        form1->SetZoom(level);
        for (const KnobPositions &k : steps) {
            SCOPED_TRACE(level.Name().toStdString() + " knobs " + std::to_string(k[3]));
            SetKnobs(k);
            // The working picture, noise and all, as Save would write it.
            State.CompleteWorkingPicture();
            const auto picture = CopyOf(*State.WorkingSurface);
            const QImage marked = Expected(*picture, level, true);
            EXPECT_EQ(0, Differing(form1, marked));
            // The backslash shows the source's own clipping.
            QTest::keyPress(panel, Qt::Key_Backslash);
            EXPECT_EQ(0, Differing(form1, Expected(*source, level, true)));
            QTest::keyRelease(panel, Qt::Key_Backslash);
            EXPECT_EQ(0, Differing(form1, marked));
        }
    }
    // The same test does not pass by chance: the marks are there to see.
    const auto last = CopyOf(*State.WorkingSurface);
    EXPECT_GT(Differing(form1, Expected(*last, {1, 2}, false)), 0);
    // J on the panel turns it off; the picture is as without it.
    QTest::keyClick(panel, Qt::Key_J);
    EXPECT_FALSE(State.ClipWarning);
    EXPECT_FALSE(form1->ClipWarning1->isChecked());
    EXPECT_EQ(0, Differing(form1, Expected(*last, {1, 2}, false)));
    // The popup item does what J does.
    form1->ClipWarning1->trigger();
    EXPECT_TRUE(State.ClipWarning);
    EXPECT_TRUE(form1->ClipWarning1->isChecked());
    EXPECT_EQ(0, Differing(form1, Expected(*last, {1, 2}, true)));
    EXPECT_EQ(Knobs(), steps[1]);
    EXPECT_TRUE(errors.empty());
}

// A picture larger than the screen: a step renders the on-screen part
// first; a part that comes into view shows its marks.
TEST_F(ClipWindows, WarningFollowsPartsThatComeIntoView)
{
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 1300, 900);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    form1->ClipWarning1Click();
    SetKnobs(kClipping);
    const QImage marked = Expected(*RenderOf(path, kClipping), {}, true);
    EXPECT_EQ(0, Differing(form1, marked));
    form1->move(-500, -300);
    EXPECT_EQ(0, Differing(form1, marked));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipWindows, HistogramWindowShowsTheLastStepsCounts)
{
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 1500, 1100);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    ASSERT_TRUE(form5);
    EXPECT_FALSE(form5->isVisible());
    EXPECT_EQ(form5->windowTitle(), QStringLiteral("Histogram"));
    const auto expectShown = [&](const Expectation &e) {
        EXPECT_TRUE(form5->Shown() == e.counts);
        EXPECT_EQ(form5->Label1->text(), e.highlights);
        EXPECT_EQ(form5->Label2->text(), e.shadows);
        const QString description = QAccessible::queryAccessibleInterface(form5->Image1)
                                        ->text(QAccessible::Description);
        EXPECT_TRUE(description.contains(e.highlights + ".")) << description.toStdString();
        EXPECT_TRUE(description.contains(e.shadows + ".")) << description.toStdString();
    };
    // H on the picture window shows it with the picture as loaded.
    QTest::keyClick(form1, Qt::Key_H);
    ASSERT_TRUE(form5->isVisible());
    EXPECT_TRUE(form1->Histogram1->isChecked());
    expectShown(CountedHere(*LoadSurface(path)));

    // Each step's counts arrive once its rest is done.
    const KnobPositions steps[] = {kClipping, {0, 50, 0, -80, -300, 0, 1}, {0, 0, 0, 10, 0, 0, -3}};
    for (const KnobPositions &k : steps) {
        SetKnobs(k);
        const Expectation e = CountedHere(*RenderOf(path, k));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form5->Shown() == e.counts; }, 30000));
        expectShown(e);
    }

    // Steps in a row, each overtaking the count of the one before: the
    // window ends with the last picture's numbers and never shows an
    // overtaken one's.
    const KnobPositions quick[] = {{0, 0, 0, 90, 0, 0, 0}, {0, 0, 0, -90, 0, 0, 0},
                                   {0, 0, 0, 30, 500, 0, 0}};
    std::vector<Expectation> overtaken;
    for (const KnobPositions &k : quick) {
        SetKnobs(k);
        overtaken.push_back(CountedHere(*RenderOf(path, k)));
    }
    const Expectation last = overtaken.back();
    overtaken.pop_back();
    bool sawOvertaken = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const Expectation &o : overtaken)
                sawOvertaken = sawOvertaken || form5->Shown() == o.counts;
            return form5->Shown() == last.counts;
        },
        30000));
    QTest::qWait(200);
    EXPECT_FALSE(sawOvertaken);
    expectShown(last);

    // A count done, its news not yet heard, when the next step comes: the
    // news that arrives after the step must not bring the older numbers.
    const KnobPositions first{0, 0, 0, 70, 0, 0, 0}, second{0, 0, 0, -70, 0, 0, 0};
    const Expectation firstCounts = CountedHere(*RenderOf(path, first));
    const Expectation secondCounts = CountedHere(*RenderOf(path, second));
    SetKnobs(first);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto firstCounted = [&] {
        const auto c = State.Render.Counts();
        return c && *c == firstCounts.counts;
    };
    while (!firstCounted() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(firstCounted());
    SetKnobs(second);

    bool sawFirst = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sawFirst = sawFirst || form5->Shown() == firstCounts.counts;
            return form5->Shown() == secondCounts.counts;
        },
        30000));
    EXPECT_FALSE(sawFirst);
    expectShown(secondCounts);

    // H on the panel hides it; the popup item shows it again; closing it
    // unchecks the item.
    QTest::keyClick(form4->ScrollBar1, Qt::Key_H);
    EXPECT_FALSE(form5->isVisible());
    EXPECT_FALSE(form1->Histogram1->isChecked());
    form1->Histogram1->trigger();
    EXPECT_TRUE(form5->isVisible());
    EXPECT_TRUE(form1->Histogram1->isChecked());
    expectShown(secondCounts);
    form5->close();
    EXPECT_FALSE(form5->isVisible());
    EXPECT_FALSE(form1->Histogram1->isChecked());
    EXPECT_EQ(Knobs(), second);
    EXPECT_TRUE(errors.empty());
}

} // namespace

// Pictures larger than the window system's largest window: the window takes
// the largest size, and the picture itself stays whole for the knobs and
// for saving.

#include "AppTestSupport.h"

namespace {

class WindowLimits : public AppFixture {};

struct LargePicture {
    int width, height;
    int windowWidth, windowHeight;
    int probeX, probeY; // a pixel outside the window where it is cut
};

TEST_F(WindowLimits, APictureBeyondTheLargestWindowStaysWholeForKnobsAndSaving)
{
    const LargePicture cases[] = {
        {40000, 3, 32767, 3, 36000, 1},
        {3, 40000, 3, 32767, 1, 36000},
        {32767, 2, 32767, 2, 32000, 1}, // the largest window itself is not cut
    };
    for (const LargePicture &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        TearDown();
        SetUp();
        const QString path = MakePicture(QStringLiteral("large.bmp"), c.width, c.height);
        Start({path});
        ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
        EXPECT_EQ(form1->ClientWidth(), c.windowWidth);
        EXPECT_EQ(form1->ClientHeight(), c.windowHeight);
        EXPECT_EQ(form1->Left(), 0);
        EXPECT_EQ(form1->Top(), 0);

        // A knob renders every pixel, the ones beyond the window included.
        SetKnobs({30, 0, 0, -20, 200, 0, 0});
        State.CompleteWorkingPicture();
        const TWin &working = *State.WorkingSurface;
        ASSERT_EQ(working.width(), c.width);
        ASSERT_EQ(working.height(), c.height);
        const auto loaded = PixelsOf(*LoadSurface(path));
        const auto adjusted = PixelsOf(working);
        ASSERT_EQ(adjusted.size(), loaded.size());
        const size_t at = 3 * (size_t(c.probeY) * size_t(c.width) + size_t(c.probeX));
        EXPECT_NE(std::vector<uint8_t>(adjusted.begin() + at, adjusted.begin() + at + 3),
                  std::vector<uint8_t>(loaded.begin() + at, loaded.begin() + at + 3));

        form4->Save1->trigger();
        EXPECT_TRUE(errors.empty());
        const auto saved = LoadSurface(path);
        EXPECT_EQ(saved->width(), c.width);
        EXPECT_EQ(saved->height(), c.height);
        EXPECT_EQ(PixelsOf(*saved), adjusted);
    }
}

} // namespace

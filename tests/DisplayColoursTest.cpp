// The picture window in the monitor's colours: every pixel it shows is
// LittleCMS's conversion of what it showed before, from the picture's
// profile to the monitor's (given by hand here; the desktop's is read in
// the end-to-end checks), at every level, after knob steps and with the
// source held; a picture without a profile on an sRGB monitor is shown as
// it is, and nothing of the screen's conversion reaches a saved file.

#include "AppTestSupport.h"
#include "ColourProfiles.h"
#include "ShownPixels.h"

#include "DisplayProfileOption.h"
#include "QuestionBox.h"

#include <QTest>

namespace {

// `view` as LittleCMS converts it from `from` to `to`.
std::unique_ptr<TWin> InColours(const TWin &view, const QByteArray &from, const QByteArray &to)
{
    // Reference works on packed four-byte pixels, so each three-byte pixel is copied into a quad
    // whose fourth byte stays 255. Rows of `view` are Stride bytes apart, so pixel (x, y) is read
    // at y * Stride + 3 * x. For example, pixel (2, 1) of a 10-wide view with Stride 32 is read
    // from byte 38 and lands in quad 12, at byte 48.
    const size_t w = size_t(view.width()), h = size_t(view.height());
    std::vector<uint8_t> quads(4 * w * h, 255);
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
            std::memcpy(&quads[4 * (y * w + x)], view.Bits + y * size_t(view.Stride) + 3 * x, 3);
    // All w * h quads are converted in place from the `from` profile to the `to` profile.
    testprofiles::Reference(from, to, quads.data(), w * h);
    // Only the first three bytes of each quad are copied back into a fresh surface of the same
    // size. The fourth byte is dropped, and `out`'s row padding is left as its constructor made
    // it.
    auto out = std::make_unique<TWin>(view.width(), view.height());
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
            std::memcpy(out->Bits + y * size_t(out->Stride) + 3 * x, &quads[4 * (y * w + x)], 3);
    return out;
}

// Every text passed to the platform's teller is kept in `told`, so a test can check that nothing
// was told or that exactly one message was.
class DisplayColours : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The lambda captures `this`. TearDown removes it before the fixture's own teardown, so a
        // later message cannot reach a destroyed `told`.
        platform::SetTeller([this](const QString &text) { told.push_back(text); });
    }
    void TearDown() override
    {
        platform::SetTeller(nullptr);
        AppFixture::TearDown();
    }

    // A PNG of MakePicture's pixels that carries `icc`.
    QString PictureWithProfile(const QString &name, const QByteArray &icc, int w = 700, int h = 333)
    {
        // The pixels come from a BMP made by MakePicture. They are loaded, given `icc` as metadata
        // and saved under `name`, so the written file carries the profile.
        const QString bmp = MakePicture(name + QStringLiteral(".bmp"), w, h);
        auto win = LoadSurface(bmp);
        win->Metadata.iccProfile = icc;
        const QString path = Path(name);
        win->SavePictureFile(path.toStdString());
        return path;
    }

    std::vector<QString> told;
};

TEST_F(DisplayColours, EveryLevelStepAndTheSourceAreConvertedOnAnSrgbMonitor)
{
    struct Case {
        const char *name;
        QByteArray profile;
    } cases[] = {{"a P3 photo", testprofiles::DisplayP3()},
                 {"a table-based profile", testprofiles::TableBased()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // sRGB is the monitor in this test, so every expected view is the picture's profile
        // converted to these bytes.
        const QByteArray srgb = colour::Profile::Srgb().bytes();
        const QString path = PictureWithProfile(QStringLiteral("photo.png"), c.profile);
        Start({path});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
        const auto source = LoadSurface(path);
        // Before any knob moves, the default view must be the plain source in monitor colours,
        // with no pixel differing.
        EXPECT_EQ(0, DifferingOnScreen(form1, *InColours(*source, c.profile, srgb)));
        // The seven positions are in slider order.
        const KnobPositions k{20, 0, -10, 15, 200, 400, 0};
        SetKnobs(k);
        // The expected render is computed from the file itself, without any screen conversion.
        const auto picture = RenderOf(path, k);
        // Three levels are checked: the default one, {3, 1} and {1, 2}.
        for (const ZoomLevel level : {ZoomLevel(), ZoomLevel{3, 1}, ZoomLevel{1, 2}}) {
            SCOPED_TRACE(level.Name().toStdString());
            form1->SetZoom(level);
            EXPECT_EQ(0, DifferingOnScreen(form1, *InColours(*ViewOf(*picture, level), c.profile, srgb)));
            // While comparing, the window shows the held source instead of the render, and it must
            // be converted the same way.
            form1->SetComparing(true);
            EXPECT_EQ(0, DifferingOnScreen(form1, *InColours(*ViewOf(*source, level), c.profile, srgb)));
            form1->SetComparing(false);
        }
        // Both profiles are usable, so no message may have been told.
        EXPECT_TRUE(told.empty());
        // Resetting the application and the program state lets the next case start a fresh window.
        platform::Application->ResetForTest();
        State = TProgramState{};
    }
}

TEST_F(DisplayColours, WithoutAProfileOnAnSrgbMonitorTheValuesAreShownAsTheyAre)
{
    const QString path = MakePicture(QStringLiteral("plain.bmp"), 600, 300);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    // A picture without a profile on an sRGB monitor needs no conversion at all.
    EXPECT_EQ(State.DisplayColours.Conversion(), nullptr);
    EXPECT_EQ(0, DifferingOnScreen(form1, *LoadSurface(path)));
}

TEST_F(DisplayColours, TheMonitorsProfileDecidesWhatIsShown)
{
    const QByteArray p3 = testprofiles::DisplayP3(), adobe = testprofiles::AdobeRgbCompatible();
    const QString withP3 = PictureWithProfile(QStringLiteral("p3.png"), p3);
    const QString plain = MakePicture(QStringLiteral("plain.bmp"), 500, 200);
    struct Case {
        const char *name;
        QString picture;
        QByteArray from, monitor; // an empty monitor: the raw values are shown
        TDisplayColours::MonitorSource source;
    } cases[] = {
        {"P3 on a wide-gamut monitor", withP3, p3, adobe, TDisplayColours::MonitorSource::Given},
        {"no profile on a wide-gamut monitor", plain, colour::Profile::Srgb().bytes(), adobe,
         TDisplayColours::MonitorSource::Given},
        {"P3 with the raw values asked for", withP3, p3, {}, TDisplayColours::MonitorSource::RawValues},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The monitor source is set before Start, so the window opens with it already chosen.
        State.DisplayColours.SetMonitorSource(c.source, colour::Profile::FromIcc(c.monitor));
        Start({c.picture});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
        const auto shown = LoadSurface(c.picture);
        // An empty monitor profile means the raw values, so the file's pixels are expected
        // unchanged.
        EXPECT_EQ(0, DifferingOnScreen(form1, c.monitor.isEmpty() ? *shown
                                                                  : *InColours(*shown, c.from, c.monitor)));
        platform::Application->ResetForTest();
        State = TProgramState{};
    }
}

TEST_F(DisplayColours, ADamagedProfileIsToldOnceShownAsSrgbAndKeptOnSave)
{
    // The profile is cut off after its first 300 bytes, which leaves it unusable.
    const QByteArray damaged = testprofiles::DisplayP3().left(300);
    const QString path = PictureWithProfile(QStringLiteral("photo.png"), damaged);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    // Pending events are processed so that the message reaches `told` before it is counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], path + QStringLiteral(": its colour profile cannot be used; shown as sRGB"));
    EXPECT_EQ(0, DifferingOnScreen(form1, *LoadSurface(path)));
    // The brightness knob is moved so that Save1Click has a change to write.
    SetKnobs({0, 0, 0, 30, 0, 0, 0});
    form4->Save1Click();
    // The damaged bytes are written back exactly as they were read.
    EXPECT_EQ(LoadSurface(path)->Metadata.iccProfile, damaged);
}

TEST_F(DisplayColours, SaveWritesTheFilesOwnValuesAndProfile)
{
    const QByteArray p3 = testprofiles::DisplayP3();
    const QString path = PictureWithProfile(QStringLiteral("photo.png"), p3);
    const KnobPositions k{0, 12, 0, -20, 150, 600, 0};
    // The expected result is rendered before Start, so no monitor conversion can reach it.
    const auto expected = RenderOf(path, k);
    Start({path});
    SetKnobs(k);
    form4->Save1Click();
    const auto saved = LoadSurface(path);
    // The saved pixels must equal the plain render byte for byte, which shows that nothing of the
    // screen's conversion was written.
    EXPECT_EQ(PixelsOf(*saved), PixelsOf(*expected));
    EXPECT_EQ(saved->Metadata.iccProfile, p3);
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// The option is taken out of the arguments, wherever it stands, so that
// the picture's name is the first argument again; a bad one is an error.
TEST_F(DisplayColours, TheDisplayProfileOptionNamesTheMonitorsProfile)
{
    // A usable profile is written to a file so the option can name a real one.
    const QString icc = Path(QStringLiteral("monitor.icc"));
    {
        QFile f(icc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testprofiles::AdobeRgbCompatible());
    }
    const QString junk = Path(QStringLiteral("junk.icc"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These 500 bytes exist as a file but are not a profile, which gives the "no profile"
        // case.
        f.write(QByteArray(500, 'j'));
    }
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::vector<std::string> left; // the arguments after it
        bool error;
        TDisplayColours::MonitorSource source;
    } cases[] = {
        {"none", {"lumivane", "--display-profile", "none", "p.png"}, {"lumivane", "p.png"}, false,
         TDisplayColours::MonitorSource::RawValues},
        {"a file, after the picture", {"lumivane", "p.png", "--display-profile", icc.toStdString()},
         {"lumivane", "p.png"}, false, TDisplayColours::MonitorSource::Given},
        {"a file with =", {"lumivane", "--display-profile=" + icc.toStdString(), "p.png"},
         {"lumivane", "p.png"}, false, TDisplayColours::MonitorSource::Given},
        {"no option", {"lumivane", "p.png"}, {"lumivane", "p.png"}, false,
         TDisplayColours::MonitorSource::Desktop},
        {"no file", {"lumivane", "--display-profile"}, {}, true, TDisplayColours::MonitorSource::Desktop},
        {"a missing file", {"lumivane", "--display-profile", "/nonexistent.icc"}, {}, true,
         TDisplayColours::MonitorSource::Desktop},
        {"no profile", {"lumivane", "--display-profile", junk.toStdString()}, {}, true,
         TDisplayColours::MonitorSource::Desktop},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The state is reset for each case, so Source() reflects only this case's option.
        State = TProgramState{};
        // The pointers come from data() of each case's own strings, so the loop over cases cannot
        // be const. A null pointer ends the list, as it does in a real argv.
        std::vector<char *> argv;
        for (std::string &a : c.args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = int(c.args.size());
        // The call can lower argc and move later arguments forward. An empty result means it
        // succeeded.
        const QString error = TakeDisplayProfileOption(argc, argv.data());
        EXPECT_EQ(!error.isEmpty(), c.error) << error.toStdString();
        EXPECT_EQ(State.DisplayColours.Source(), c.source);
        // After an error, only the error itself and the untouched Desktop source are checked.
        if (c.error)
            continue;
        ASSERT_EQ(argc, int(c.left.size()));
        for (int i = 0; i < argc; ++i)
            EXPECT_EQ(std::string(argv[size_t(i)]), c.left[size_t(i)]);
        // After the option is taken out, the list must still end with a null pointer at the new
        // argc.
        EXPECT_EQ(argv[size_t(argc)], nullptr);
    }
}

} // namespace

// The picture window at zoom levels: the level steps, the keys on both
// windows, the window's size and the exact pixels it shows (the box-filtered
// or enlarged working picture), knob steps and parts that come into view at
// a level, Ctrl+wheel around the pointer, the backslash compare, and Ctrl+0
// back to exactly the actual-size window.

#include "AppTestSupport.h"
#include "ShownPixels.h"

#include "ZoomLevel.h"
#include "Downscale.h"

#include <QAccessible>
#include <QBackingStore>
#include <QPaintDevice>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace {

TEST(ZoomLevels, StepsAreWholeFractionsOutAndWholeMultiplesIn)
{
    const QSize screen(800, 600);
    // A picture that fits at 1/3: the steps out still reach 1/8.
    const QSize fitsAtAThird(2000, 1500);
    EXPECT_EQ(FitFactor(fitsAtAThird, screen), 3); // 1/2 gives 1000 x 750
    EXPECT_EQ(FitFactor({800, 600}, screen), 1);
    EXPECT_EQ(FitFactor({801, 10}, screen), 2);
    EXPECT_EQ(FitFactor({10, 1801}, screen), 4);
    EXPECT_EQ(FitFactor({24000, 100}, screen), 30);

    ZoomLevel level;
    std::vector<QString> names;
    for (int i = 0; i < 10; ++i) {
        level = StepOut(level, fitsAtAThird, screen);
        names.push_back(level.Name());
    }
    EXPECT_EQ(names, (std::vector<QString>{"1/2", "1/3", "1/4", "1/5", "1/6", "1/7", "1/8",
                                           "1/8", "1/8", "1/8"}));
    // A picture that needs more: the steps reach its fit and stop there.
    ZoomLevel deep;
    for (int i = 0; i < 40; ++i)
        deep = StepOut(deep, {24000, 100}, screen);
    EXPECT_EQ(deep.Name(), QStringLiteral("1/30"));

    names.clear();
    for (int i = 0; i < 12; ++i) {
        level = StepIn(level);
        names.push_back(level.Name());
    }
    EXPECT_EQ(names, (std::vector<QString>{"1/7", "1/6", "1/5", "1/4", "1/3", "1/2", "100 %",
                                           "200 %", "300 %", "400 %", "800 %", "800 %"}));
    names.clear();
    for (int i = 0; i < 5; ++i) {
        level = StepOut(level, fitsAtAThird, screen);
        names.push_back(level.Name());
    }
    EXPECT_EQ(names, (std::vector<QString>{"400 %", "300 %", "200 %", "100 %", "1/2"}));
    EXPECT_EQ(ZoomLevel({3, 1}).ViewSize({7, 6}), QSize(3, 2));
    EXPECT_EQ(ZoomLevel({1, 3}).ViewSize({7, 6}), QSize(21, 18));
}

QString Description(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

class PictureZoom : public AppFixture {
protected:
    // The window's level, size and pixels after a key.
    void ExpectShows(ZoomLevel level, const TWin &picture)
    {
        SCOPED_TRACE(level.Name().toStdString());
        EXPECT_EQ(form1->Zoom(), level);
        const QSize size = level.ViewSize({picture.width(), picture.height()});
        EXPECT_EQ(form1->ClientWidth(), size.width());
        EXPECT_EQ(form1->ClientHeight(), size.height());
        EXPECT_EQ(0, DifferingOnScreen(form1, *ViewOf(picture, level)));
    }
};

// 1700 x 1300 fits the offscreen screen (800 x 600) at 1/3.
TEST_F(PictureZoom, EveryKeyOnEitherWindowSetsTheLevelSizeAndExactPixels)
{
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 1700, 1300);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    const KnobPositions k{20, 0, -10, 15, 100, 300, 0};
    SetKnobs(k);
    const auto picture = RenderOf(path, k);
    const auto actual = PixelsOf(*picture);
    QWidget *panel = form4->ScrollBar3;
    panel->setFocus();
    const struct {
        bool onPanel;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        ZoomLevel level;
    } steps[] = {
        {false, Qt::Key_Minus, Qt::ControlModifier, {2, 1}},
        {true, Qt::Key_Minus, Qt::ControlModifier, {3, 1}},
        {false, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, {4, 1}},
        {true, Qt::Key_Equal, Qt::ControlModifier, {3, 1}},
        {false, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, {2, 1}},
        {true, Qt::Key_Plus, Qt::ControlModifier, {1, 1}},
        {false, Qt::Key_Equal, Qt::ControlModifier, {1, 2}},
        {true, Qt::Key_0, Qt::ControlModifier, {1, 1}},
        {false, Qt::Key_F, {}, {3, 1}},
        {true, Qt::Key_Equal, Qt::ControlModifier, {2, 1}},
        {true, Qt::Key_9, Qt::ControlModifier, {3, 1}},
        {true, Qt::Key_F, {}, {3, 1}},
        {false, Qt::Key_0, Qt::ControlModifier, {1, 1}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(QKeySequence(s.key | s.modifiers).toString().toStdString() +
                     (s.onPanel ? " on the panel" : " on the picture"));
        QTest::keyClick(s.onPanel ? panel : static_cast<QWidget *>(form1), s.key, s.modifiers);
        ExpectShows(s.level, *picture);
        EXPECT_EQ(form1->Left(), 0);
        EXPECT_EQ(form1->Top(), 0);
        EXPECT_EQ(Description(form1),
                  s.level.Actual() ? QStringLiteral("1700 \u00d7 1300 pixels")
                                   : QStringLiteral("1700 \u00d7 1300 pixels, shown at ") +
                                         s.level.Name());
    }
    // The keys moved no knob, took no focus and changed no picture.
    EXPECT_EQ(Knobs(), k);
    EXPECT_EQ(form4->focusWidget(), panel);
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), actual);
    // Back at actual size the window is exactly as before any zoom.
    EXPECT_EQ(form1->ClientWidth(), 1700);
    EXPECT_EQ(form1->ClientHeight(), 1300);
    EXPECT_EQ(0, DifferingOnScreen(form1, *picture));
    EXPECT_TRUE(errors.empty());
}

// Steps at a level show the new render exactly, parts that were off the
// screen at the step show it when they come into view, and Save writes the
// whole render.
TEST_F(PictureZoom, KnobStepsAtALevelShowTheNewPictureEverywhere)
{
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 2401, 1799);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    QTest::keyClick(form1, Qt::Key_Minus, Qt::ControlModifier); // 1201 x 900: partly off screen
    ASSERT_EQ(form1->Zoom(), ZoomLevel({2, 1}));
    const KnobPositions steps[] = {{0, 0, 0, 40, 0, 0, 0}, {0, 30, 0, 40, -200, 0, 2},
                                   {0, 30, 0, 40, -200, 0, -20}};
    for (const KnobPositions &k : steps) {
        SetKnobs(k);
        const auto picture = RenderOf(path, k);
        const auto view = ViewOf(*picture, {2, 1});
        EXPECT_EQ(0, DifferingOnScreen(form1, *view));
        form1->move(-600, -400);
        EXPECT_EQ(0, DifferingOnScreen(form1, *view));
        form1->move(0, 0);
        if (HasFailure())
            return;
    }
    const auto last = PixelsOf(*RenderOf(path, steps[2]));
    form4->Save1Click();
    EXPECT_EQ(last, PixelsOf(*LoadSurface(path)));
    EXPECT_TRUE(errors.empty());
}

// The picture point under the pointer stays under it, level after level;
// a zoom that would leave no part of the window on screen brings its
// top-left corner back onto it.
TEST_F(PictureZoom, CtrlWheelZoomsAroundThePointer)
{
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 600, 400);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    form1->move(100, 50);
    const QPoint global(400, 250); // picture point (300, 200)
    const auto turn = [&](int notches, Qt::KeyboardModifiers modifiers) {
        const QPointF local = form1->mapFromGlobal(QPointF(global));
        QWheelEvent wheel(local, QPointF(global), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form1, &wheel);
    };
    struct Turn {
        int notches;
        ZoomLevel level;
        QPoint topLeft;
    };
    const Turn turns[] = {
        {-1, {2, 1}, {250, 150}}, // (300, 200) now at (150, 100) in the window
        {-1, {3, 1}, {300, 183}}, // at (100, 66.7): rounded to the nearest pixel
        {2, {1, 1}, {100, 50}},
        {1, {1, 2}, {-200, -150}},
    };
    const auto source = LoadSurface(path);
    for (const Turn &t : turns) {
        SCOPED_TRACE(t.level.Name().toStdString());
        turn(t.notches, Qt::ControlModifier);
        EXPECT_EQ(form1->Zoom(), t.level);
        EXPECT_EQ(QPoint(form1->Left(), form1->Top()), t.topLeft);
        EXPECT_EQ(0, DifferingOnScreen(form1, *ViewOf(*source, t.level)));
    }
    // Without Ctrl the wheel zooms nothing.
    turn(-1, Qt::NoModifier);
    EXPECT_EQ(form1->Zoom(), ZoomLevel({1, 2}));

    // Far up and to the left, only the bottom-right corner on screen: the
    // step out would leave the window off screen.
    form1->move(-1150, -750);
    QTest::keyClick(form1, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(QPoint(form1->Left(), form1->Top()), QPoint(0, 0));
    EXPECT_EQ(form1->Zoom(), ZoomLevel());
    EXPECT_TRUE(errors.empty());
}

// While the backslash key is held, on either window, the window shows the
// source at the same level and place; released, the working picture again.
TEST_F(PictureZoom, HoldingBackslashShowsTheSourcePicture)
{
    const QString path = MakePicture(QStringLiteral("photo.bmp"), 901, 333);
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    const KnobPositions k{0, -40, 0, 25, 300, 0, 0};
    SetKnobs(k);
    const auto picture = RenderOf(path, k);
    const auto source = LoadSurface(path);
    QWidget *panel = form4->ScrollBar5;
    panel->setFocus();
    for (const ZoomLevel level : {ZoomLevel(), ZoomLevel{3, 1}, ZoomLevel{1, 2}}) {
        form1->SetZoom(level);
        for (QWidget *target : {static_cast<QWidget *>(form1), panel}) {
            SCOPED_TRACE(level.Name().toStdString() + (target == panel ? " on the panel" : ""));
            QTest::keyPress(target, Qt::Key_Backslash);
            EXPECT_EQ(0, DifferingOnScreen(form1, *ViewOf(*source, level)));
            // The key's repeats while it is held change nothing.
            QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Backslash, {}, QStringLiteral("\\"), true);
            QApplication::sendEvent(target, &repeatUp);
            QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Backslash, {}, QStringLiteral("\\"), true);
            QApplication::sendEvent(target, &repeatDown);
            EXPECT_TRUE(form1->Comparing());
            EXPECT_EQ(0, DifferingOnScreen(form1, *ViewOf(*source, level)));
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Backslash, {}, QStringLiteral("\\"), false);
            QApplication::sendEvent(target, &up);
            EXPECT_FALSE(form1->Comparing());
            EXPECT_EQ(0, DifferingOnScreen(form1, *ViewOf(*picture, level)));
        }
    }
    EXPECT_EQ(Knobs(), k);
    EXPECT_EQ(form4->focusWidget(), panel);
    EXPECT_EQ(form4->RenderCount(), 3);
    EXPECT_TRUE(errors.empty());
}

// A load goes back to actual size; a failed one leaves the level and the
// picture as they were.
TEST_F(PictureZoom, EveryLoadShowsActualSize)
{
    Start({MakePicture(QStringLiteral("first.bmp"), 640, 480)});
    QTest::keyClick(form1, Qt::Key_Minus, Qt::ControlModifier);
    form1->SetComparing(true);
    AnswerOpenDialogs({MakePicture(QStringLiteral("second.bmp"), 301, 203)});
    form1->OpenPicture();
    EXPECT_EQ(form1->Zoom(), ZoomLevel());
    EXPECT_FALSE(form1->Comparing());
    EXPECT_EQ(form1->ClientWidth(), 301);
    EXPECT_EQ(form1->ClientHeight(), 203);
    EXPECT_EQ(Description(form1), QStringLiteral("301 \u00d7 203 pixels"));
    QTest::keyClick(form1, Qt::Key_Minus, Qt::ControlModifier);
    const ZoomLevel level = form1->Zoom();
    AnswerOpenDialogs({Path(QStringLiteral("missing.bmp")), QString()});
    form1->OpenPicture();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(form1->Zoom(), level);
    EXPECT_EQ(State.SourceSurface->width(), 301);
    EXPECT_EQ(0, DifferingOnScreen(form1, *ViewOf(*State.WorkingSurface, form1->Zoom())));
}

} // namespace

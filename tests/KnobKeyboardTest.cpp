// The knob panel without a mouse and through assistive technology: focus
// order and focus on activation, keys and wheel notches going through the
// one change handler, the focus mark, the position tooltip, and what a
// screen reader sees of the sliders and the picture window.

#include "AppTestSupport.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

namespace {

using KnobKeyboard = AppFixture;

// The working surface a change must leave for these knob values.
std::vector<uint8_t> RenderOf(const QString &path, const KnobPositions &k)
{
    auto source = LoadSurface(path);
    auto dest = LoadSurface(path);
    RenderKnobs(*dest, *source, k);
    return PixelsOf(*dest);
}

// The panel made the active window, as a click on its frame does.
void Activate(QWidget *window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void Wheel(QWidget *target, QPoint angle, bool inverted = false)
{
    const QPointF at(target->width() / 2, target->height() / 2);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, inverted);
    QCoreApplication::sendEvent(target, &event);
}

// The cases below name each knob and its range; another knob must fail
// here rather than read past these tables.
static_assert(std::size(kKnobs) == 7, "the cases below are written for seven knobs");
const char *const kCaptions[std::size(kKnobs)] = {"Red Tint", "Green Tint", "Blue Tint",
                                                 "Brightness", "Contrast", "Intensity",
                                                 "SmoothFX"};

TEST_F(KnobKeyboard, FocusStartsOnRedTintAndTabFollowsTheDesignOrder)
{
    Start({MakePicture(QStringLiteral("f.bmp"), 6, 4)});
    Activate(form4);
    EXPECT_EQ(QApplication::focusWidget(), form4->ScrollBar1);

    // A stray Space lands on a knob, which ignores it, not on Memory A<>B.
    State.MemoryBank = {9, 9, 9, 9, 9, 9, 9};
    sink.played.clear();
    const int before = form4->RenderCount();
    QTest::keyClick(form4->ScrollBar1, Qt::Key_Space);
    EXPECT_EQ(Knobs(), (KnobPositions{}));
    EXPECT_EQ(State.MemoryBank, (KnobPositions{9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(form4->RenderCount(), before);
    EXPECT_TRUE(sink.played.empty());

    const auto bars = form4->ScrollBars();
    std::vector<QWidget *> order(bars.begin(), bars.end());
    order.push_back(form4->Button1);
    order.push_back(form4->Button2);
    for (size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << "tab " << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form4->Button2);
}

TEST_F(KnobKeyboard, AClickFocusesAKnobAndLaterActivationsKeepTheUsersChoice)
{
    Start({MakePicture(QStringLiteral("c.bmp"), 6, 4)});
    Activate(form4);
    QTest::mouseClick(form4->ScrollBar5, Qt::LeftButton, {}, QPoint(120, 8));
    EXPECT_EQ(QApplication::focusWidget(), form4->ScrollBar5);
    Activate(form1);
    Activate(form4);
    EXPECT_EQ(QApplication::focusWidget(), form4->ScrollBar5);
    // Reloading the picture brings the panel back with the focus in place.
    form1->Hide();
    form1->Show();
    Activate(form4);
    EXPECT_EQ(QApplication::focusWidget(), form4->ScrollBar5);
}

TEST_F(KnobKeyboard, KeysStepTheFocusedKnobLikeAClassicScrollBar)
{
    const QString path = MakePicture(QStringLiteral("k.bmp"), 5, 3);
    Start({path});
    Activate(form4);
    platform::TScrollBar *bar = form4->ScrollBar4; // Brightness, -255 to 255
    bar->setFocus();
    ASSERT_TRUE(bar->hasFocus());
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int position;
        int renders;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, 1, 1},       {Qt::Key_Down, {}, 2, 1},
        {Qt::Key_Left, {}, 1, 1},        {Qt::Key_Up, {}, 0, 1},
        {Qt::Key_PageDown, {}, 1, 1},    {Qt::Key_PageUp, {}, 0, 1},
        {Qt::Key_Left, Qt::KeypadModifier, -1, 1},
        {Qt::Key_End, {}, 255, 1},       {Qt::Key_End, {}, 255, 0},
        {Qt::Key_Right, {}, 255, 0},     {Qt::Key_PageDown, {}, 255, 0},
        {Qt::Key_Home, {}, -255, 1},     {Qt::Key_Up, {}, -255, 0},
        {Qt::Key_PageUp, {}, -255, 0},
        // Keys that are not the slider's own move nothing.
        {Qt::Key_Right, Qt::ControlModifier, -255, 0}, {Qt::Key_Space, {}, -255, 0},
        {Qt::Key_Right, {}, -254, 1},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(QKeySequence(s.key | s.modifiers).toString().toStdString());
        const int before = form4->RenderCount();
        QTest::keyClick(bar, s.key, s.modifiers);
        EXPECT_EQ(bar->Position(), s.position);
        EXPECT_EQ(form4->RenderCount() - before, s.renders);
    }
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), RenderOf(path, {0, 0, 0, -254, 0, 0, 0}));

    // Every knob reaches both ends of its own range from the keyboard.
    for (platform::TScrollBar *b : form4->ScrollBars()) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_End);
        EXPECT_EQ(b->Position(), b->maximum());
        QTest::keyClick(b, Qt::Key_Home);
        EXPECT_EQ(b->Position(), b->minimum());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(KnobKeyboard, AWheelNotchAwayStepsUpAndTowardsStepsDown)
{
    Start({MakePicture(QStringLiteral("w.bmp"), 5, 3)});
    Activate(form4);
    platform::TScrollBar *bar = form4->ScrollBar2;
    struct Notch {
        const char *what;
        QPoint angle;
        bool inverted;
        int position;
        int renders;
    };
    const Notch notches[] = {
        {"away", {0, 120}, false, 1, 1},
        {"towards", {0, -120}, false, 0, 1},
        {"two notches at once", {0, 240}, false, 2, 2},
        {"a third of a notch", {0, 40}, false, 2, 0},
        {"two thirds", {0, 40}, false, 2, 0},
        {"a whole notch gathered", {0, 40}, false, 3, 1},
        {"tilt right", {-120, 0}, false, 4, 1},
        {"tilt left", {120, 0}, false, 3, 1},
        {"the stronger axis counts", {30, 120}, false, 4, 1},
        {"a desktop with reversed scrolling", {0, -120}, true, 5, 1},
        {"half away", {0, 60}, false, 5, 0},
        {"a turn back drops it", {0, -60}, false, 5, 0},
        {"and gathers anew", {0, -60}, false, 4, 1},
    };
    for (const Notch &n : notches) {
        SCOPED_TRACE(n.what);
        const int before = form4->RenderCount();
        Wheel(bar, n.angle, n.inverted);
        EXPECT_EQ(bar->Position(), n.position);
        EXPECT_EQ(form4->RenderCount() - before, n.renders);
    }
    // Half a notch, the pointer leaves, half a notch: no step.
    int before = form4->RenderCount();
    Wheel(bar, {0, 60});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    Wheel(bar, {0, 60});
    EXPECT_EQ(bar->Position(), 4);
    EXPECT_EQ(form4->RenderCount(), before);
    // At the end of the range a notch changes nothing and renders nothing.
    bar->SetPosition(255);
    before = form4->RenderCount();
    Wheel(bar, {0, 120});
    EXPECT_EQ(bar->Position(), 255);
    EXPECT_EQ(form4->RenderCount(), before);
    // The wheel leaves the focus where it was.
    EXPECT_EQ(QApplication::focusWidget(), form4->ScrollBar1);
}

TEST_F(KnobKeyboard, TheFocusedKnobShowsAMarkWithoutChangingItsGeometry)
{
    Start({MakePicture(QStringLiteral("m.bmp"), 5, 3)});
    Activate(form4);
    platform::TScrollBar *bar = form4->ScrollBar3;
    const QRect geometry = bar->geometry();
    const QImage plain = bar->grab().toImage();
    bar->setFocus();
    ASSERT_TRUE(bar->hasFocus());
    EXPECT_NE(bar->grab().toImage(), plain);
    EXPECT_EQ(bar->geometry(), geometry);
    form4->Button1->setFocus();
    EXPECT_EQ(bar->grab().toImage(), plain);
}

TEST_F(KnobKeyboard, TheTooltipShowsCaptionAndSignedPositionAndFollowsChanges)
{
    Start({MakePicture(QStringLiteral("t.bmp"), 5, 3)});
    struct Case {
        int slider;
        int position;
        const char *text;
    };
    for (const Case &c : {Case{3, 40, "Brightness: +40"}, Case{3, 0, "Brightness: 0"},
                          Case{3, -12, "Brightness: -12"}, Case{0, 255, "Red Tint: +255"},
                          Case{6, -128, "SmoothFX: -128"}, Case{6, 5, "SmoothFX: +5"}}) {
        platform::TScrollBar *bar = form4->ScrollBars()[size_t(c.slider)];
        bar->SetPosition(c.position);
        EXPECT_EQ(bar->ToolTipText(), QLatin1String(c.text));
    }

    platform::TScrollBar *bar = form4->ScrollBar4;
    bar->SetPosition(0);
    // The pointer rests on the knob while the picture window is the active
    // one: the panel shows the tooltip all the same.
    Activate(form1);
    QTest::mouseMove(bar, QPoint(100, 8));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Brightness: 0"));
    bar->SetPosition(40);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Brightness: +40"));
    Wheel(bar, {0, -120});
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Brightness: +39"));
    // Once the pointer has left, a change brings no tooltip back.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    QToolTip::hideText();
    bar->SetPosition(7);
    EXPECT_NE(QToolTip::text(), QStringLiteral("Brightness: +7"));
}

TEST_F(KnobKeyboard, AScreenReaderSeesNamedKnobsAndSetsThemAsAMoveWould)
{
    const QString path = MakePicture(QStringLiteral("a.bmp"), 5, 3);
    Start({path});
    const auto bars = form4->ScrollBars();
    const int ranges[std::size(kKnobs)][2] = {{-255, 255}, {-255, 255}, {-255, 255}, {-255, 255},
                              {-1024, 1024}, {-2048, 2048}, {-128, 5}};
    for (size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(kCaptions[i]);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bars[i]);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), QAccessible::ScrollBar);
        EXPECT_EQ(a->text(QAccessible::Name), QLatin1String(kCaptions[i]));
        // The caption on the panel is tied to its slider.
        const auto labels = a->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), QLatin1String(kCaptions[i]));
        QAccessibleValueInterface *v = a->valueInterface();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->minimumValue().toInt(), ranges[i][0]);
        EXPECT_EQ(v->maximumValue().toInt(), ranges[i][1]);
        EXPECT_EQ(v->currentValue().toInt(), 0);
    }

    QAccessibleValueInterface *brightness =
        QAccessible::queryAccessibleInterface(form4->ScrollBar4)->valueInterface();
    struct Set {
        int value;
        int position;
        int renders;
    };
    for (const Set &s : {Set{40, 40, 1}, Set{40, 40, 0}, Set{1000, 255, 1}, Set{-3, -3, 1}}) {
        SCOPED_TRACE(s.value);
        const int before = form4->RenderCount();
        brightness->setCurrentValue(s.value);
        EXPECT_EQ(form4->ScrollBar4->Position(), s.position);
        EXPECT_EQ(brightness->currentValue().toInt(), s.position);
        EXPECT_EQ(form4->RenderCount() - before, s.renders);
    }
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), RenderOf(path, {0, 0, 0, -3, 0, 0, 0}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(KnobKeyboard, ThePictureWindowIsAWindowNamedAfterItsFileAndSize)
{
    Start({MakePicture(QStringLiteral("first.bmp"), 5, 3)});
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(form1);
    ASSERT_TRUE(a);
    // Both windows are windows to a screen reader, not bare panes.
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form4)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form4)->text(QAccessible::Name),
              QStringLiteral("Lumivane"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("first.bmp"));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("5 \u00d7 3 pixels"));
    // Every load names the new picture.
    State.FileName = MakePicture(QStringLiteral("second.bmp"), 12, 7);
    form1->Hide();
    form1->Show();
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("second.bmp"));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("12 \u00d7 7 pixels"));
    EXPECT_TRUE(errors.empty());
}

} // namespace

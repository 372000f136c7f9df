/*
 * Filters key, wheel and deactivation events on the picture window and the knob panel, and turns
 * the view keys into calls on the picture window. ActionOf maps a key press and its modifiers to
 * one action on TForm1, or to none. Backslash presses and releases switch comparing directly.
 * Ctrl+wheel turns build up in wheelRest_ and are spent in whole notches. Each call runs inside
 * platform::Guarded, and every event the filter acts on is eaten.
 */
#include "ViewKeys.h"

#include "Form1.h"
#include "Form4.h"
#include "ProgramState.h"
#include "Application.h"

#include <QKeyEvent>
#include <functional>
#include <QWheelEvent>
#include <QWidget>

namespace {

// False before the picture window exists, so no key is acted on until State.Form1 is set; child
// widgets count through their top-level window.
bool OnOurWindows(QObject *watched)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !State.Form1)
        return false;
    const QWidget *window = widget->window();
    return window == State.Form1 || (State.Form4 && window == State.Form4);
}

// The action a key press asks for, or none.
std::function<void(TForm1 &)> ActionOf(const QKeyEvent &key)
{
    // Shift and the keypad flag are dropped so that Ctrl++ typed as Ctrl+Shift+=, and the keypad's
    // minus and plus, still match.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        if (ctrl)
            return [](TForm1 &f) { f.ZoomOutStep(); };
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (ctrl)
            return [](TForm1 &f) { f.ZoomInStep(); };
        break;
    case Qt::Key_0:
        if (ctrl)
            return [](TForm1 &f) { f.ZoomActualSize(); };
        break;
    case Qt::Key_9:
        if (ctrl)
            return [](TForm1 &f) { f.ZoomToFit(); };
        break;
    case Qt::Key_F:
        // Shift was masked out above, so the letter keys check the raw modifiers again: Shift+F,
        // Shift+J and Shift+H pass on.
        if (modifiers == Qt::NoModifier && !(key.modifiers() & Qt::ShiftModifier))
            return [](TForm1 &f) { f.ZoomToFit(); };
        break;
    case Qt::Key_J:
        if (modifiers == Qt::NoModifier && !(key.modifiers() & Qt::ShiftModifier))
            return [](TForm1 &f) { f.ClipWarning1Click(); };
        break;
    case Qt::Key_H:
        if (modifiers == Qt::NoModifier && !(key.modifiers() & Qt::ShiftModifier))
            return [](TForm1 &f) { f.Histogram1Click(); };
        break;
    default:
        break;
    }
    return {};
}

} // namespace

bool TViewKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!OnOurWindows(watched))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Backslash is eaten on press, release and repeat alike, so the knobs never see it.
        if (key->key() == Qt::Key_Backslash) {
            // A held key repeats as presses and releases; only the first
            // press and the last release count.
            if (!key->isAutoRepeat())
                platform::Guarded([on = event->type() == QEvent::KeyPress] {
                    State.Form1->SetComparing(on);
                });
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto action = ActionOf(*key);
        if (!action)
            return false;
        platform::Guarded([&action] { action(*State.Form1); });
        return true;
    }
    case QEvent::Wheel: {
        // Only events sent to the picture window object itself zoom.
        if (!State.Form1 || watched != State.Form1)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        if ((wheel->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        // Example: a wheel reporting 40 per event steps on its third event with nothing left over;
        // one event of 240 steps twice.
        wheelRest_ += wheel->angleDelta().y();
        const QPointF global = wheel->globalPosition();
        // One step per notch of 120 eighths of a degree; each step moves the
        // window, so the pointer's place in it is taken anew.
        while (wheelRest_ >= 120 || wheelRest_ <= -120) {
            const bool in = wheelRest_ > 0;
            wheelRest_ += in ? -120 : 120;
            platform::Guarded([in, global] {
                TForm1 &f = *State.Form1;
                f.SetZoom(in ? StepIn(f.Zoom()) : f.StepOutLevel(), f.mapFromGlobal(global));
            });
        }
        return true;
    }
    case QEvent::WindowDeactivate:
        // A release that goes to another program's window is never seen.
        if (State.Form1 && State.Form1->Comparing() && OnOurWindows(watched))
            platform::Guarded([] { State.Form1->SetComparing(false); });
        return false;
    default:
        return false;
    }
}

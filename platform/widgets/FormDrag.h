#pragma once
// Moving a form by a left press anywhere on it, like its title bar: by the
// window manager's own move, or, where it has none, by following the
// pointer while the button is held.

#include <QPoint>

class QMouseEvent;

namespace platform {

class TForm;

class FormDrag {
public:
    explicit FormDrag(TForm &form) : form_(form) {}

    void SetEnabled(bool on) { enabled_ = on; }
    // Each returns true when it took the event.
    bool Press(QMouseEvent *event);
    bool Move(QMouseEvent *event);
    bool Release(QMouseEvent *event);

private:
    TForm &form_;
    bool enabled_ = false;
    bool dragging_ = false;
    QPoint offset_; // the pointer from the frame's top-left corner
};

} // namespace platform

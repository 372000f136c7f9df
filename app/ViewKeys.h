#pragma once
// The picture's view keys, on the picture window and the knob panel alike:
// Ctrl+- and Ctrl++ (or Ctrl+=) zoom out and in, Ctrl+0 goes back to actual
// size, F or Ctrl+9 fits the picture to the screen, Ctrl+wheel over the
// picture zooms around the pointer, the backslash key shows the source
// picture while it is held, J turns the clipping warning on and off and H
// shows or hides the histogram window. The knobs' own keys are left to the
// knobs.

#include <QObject>

class TViewKeys final : public QObject {
public:
    explicit TViewKeys(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Wheel turn towards the next notch, for wheels that turn by less.
    int wheelRest_ = 0;
};

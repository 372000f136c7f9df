#pragma once
// Where a form goes on the screen: centred at its first show, frame and
// all once the frame is known, and held where code put it should the
// window manager move it when it maps the window.

#include <QPoint>
#include <QRect>

namespace platform {

class TForm;

class FormPlacement {
public:
    explicit FormPlacement(TForm &form) : form_(form) {}

    void SetCenterOnFirstShow(bool on) { centerOnFirstShow_ = on; }
    // Asked at each show: true at the first of a form centred then, which
    // calls CenterBeforeShow, shows the window, then calls
    // RecenterWithFrame.
    bool CentersThisShow();
    // Centres the client area, and the whole frame once it is known.
    // Nothing is waited for here: a loop run now would let other handlers
    // in.
    void CenterBeforeShow();
    // Centres the frame, at the first move that brings its size along.
    void RecenterWithFrame();

    // Holds the position set by code once the window is on the screen.
    void KeepPositionWhenMapped();
    // The window is exposed: by the first exposure the window manager has
    // placed it.
    void WindowExposed();

private:
    void RestoreKeptPosition();

    TForm &form_;
    bool centerOnFirstShow_ = false;
    bool shownOnce_ = false;
    bool centerPending_ = false;
    QRect centerArea_;
    bool keepPositionPending_ = false;
    QPoint keptPosition_;
};

} // namespace platform

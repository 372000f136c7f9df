#pragma once
// A form's sizes: the client area below its menu bar, counted in device
// pixels for a form that paints them one to one, and an outer size asked
// for before the window manager has framed the window.

#include <QRect>
#include <QSize>

class QMenuBar;
class QWidget;

namespace platform {

class TForm;

class FormSizing {
public:
    explicit FormSizing(TForm &form) : form_(form) {}

    int ClientWidth() const;
    int ClientHeight() const;
    // Resizes the window to exactly that client size, when it differs, and
    // runs the resize handler before returning.
    void ResizeClient(int width, int height);
    void SetFixedClientSize(int width, int height);
    // True while ResizeClient resizes the window, whose resize handler it
    // runs itself.
    bool ResizingByCode() const { return resizingByCode_; }

    // The outer size, taken as soon as the window is framed.
    void SetFrameSize(int width, int height);
    // Takes the outer size asked for if the window is framed by now.
    void ApplyFrameSize();

    void SetMenuBar(QMenuBar *bar);
    QMenuBar *MenuBar() const { return menuBar_; }
    // The parent of the window's controls: a pane below the menu bar, or
    // the window itself.
    QWidget *Client();
    // The menu bar and the pane across the window, after it resized.
    void LayoutMenuBar();

    void SetPaintsDevicePixels(bool on) { paintsDevicePixels_ = on; }
    bool PaintsDevicePixels() const { return paintsDevicePixels_; }
    QRect ToDevicePixels(const QRect &logical) const;

private:
    int MenuBarHeight() const;

    TForm &form_;
    QMenuBar *menuBar_ = nullptr;
    QWidget *client_ = nullptr;
    bool paintsDevicePixels_ = false;
    QSize deviceClient_; // the client size asked for, in device pixels
    QSize pendingFrameSize_;
    bool resizingByCode_ = false;
};

} // namespace platform

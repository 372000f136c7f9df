#pragma once
// A form's painting as the window system asks for it: only the part of the
// window that lies on the desktop, and what comes into view later painted
// before Qt shows its stored copy of it.

#include <QRect>
#include <QRegion>

class QPaintEvent;

namespace platform {

class DrawingContext;
class TForm;

class FormExposure {
public:
    explicit FormExposure(TForm &form) : form_(form) {}

    // The drawing context of a paint under way, null at any other time.
    DrawingContext *Canvas() const { return canvas_; }
    // The part of the window a paint under way draws, in window pixels.
    const QRegion &PaintRegion() const { return paintRegion_; }
    // The part of the window that lies on the desktop, in window pixels.
    QRect VisibleArea() const;

    // Paints the on-screen part of the window now; the rest is due.
    void PaintNow();
    // Paints what has come into view since the last PaintNow without
    // being painted.
    void PaintUncovered();
    // The paint handler over the visible part of the event's region.
    void Paint(const QPaintEvent &event, bool devicePixels);
    // The window system showed the window: what is due first, then the
    // window paint handler.
    void WindowExposed();

private:
    TForm &form_;
    DrawingContext *canvas_ = nullptr;
    QRegion paintRegion_;
    // Parts of the window not painted since the last PaintNow.
    QRegion unpainted_;
};

} // namespace platform

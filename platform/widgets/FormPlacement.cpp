#include "FormPlacement.h"

#include "Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace platform {

bool FormPlacement::CentersThisShow()
{
    const bool center = centerOnFirstShow_ && !shownOnce_;
    shownOnce_ = true;
    return center;
}

void FormPlacement::CenterBeforeShow()
{
    QScreen *s = form_.screen() ? form_.screen() : QGuiApplication::primaryScreen();
    centerArea_ = s->availableGeometry();
    // The frame's size is known only once the window manager has framed
    // the window; until then the client area is centred, and the first move
    // that brings the frame's size along centres the whole frame.
    form_.move(centerArea_.center() - form_.rect().center());
    centerPending_ = true;
}

void FormPlacement::RecenterWithFrame()
{
    if (!centerPending_ || form_.frameGeometry().size() == form_.size())
        return;
    centerPending_ = false;
    form_.move(form_.pos() + centerArea_.center() - form_.frameGeometry().center());
}

void FormPlacement::KeepPositionWhenMapped()
{
    keptPosition_ = form_.pos();
    keepPositionPending_ =
        !form_.isVisible() || !form_.windowHandle() || !form_.windowHandle()->isExposed();
}

void FormPlacement::WindowExposed()
{
    if (!keepPositionPending_)
        return;
    keepPositionPending_ = false;
    if (form_.pos() != keptPosition_)
        RestoreKeptPosition();
}

void FormPlacement::RestoreKeptPosition()
{
    // Window managers keep part of a window on the screen when the window
    // moves; openbox a tenth of it, which for a window more than ten times
    // the screen's size means a position left of or above the screen. A
    // window that only grows to the right and downwards stays where it is:
    // so it goes to the position at the screen's size first, then grows.
    const QSize full = form_.size();
    QSize step = full;
    if (const QScreen *s = form_.screen())
        step = full.boundedTo(s->geometry().size());
    // The kept position is the frame's; the geometry is the client's.
    form_.setGeometry(QRect(keptPosition_ + (form_.geometry().topLeft() - form_.pos()), step));
    if (step != full)
        form_.resize(full);
}

} // namespace platform

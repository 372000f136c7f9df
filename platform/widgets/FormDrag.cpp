/*
 * Moves a form by a left press, either by the window system's own move or, when that is refused,
 * by Move following the pointer from the offset that Press records.
 */
#include "FormDrag.h"

#include "Form.h"

#include <QMouseEvent>
#include <QWindow>

namespace platform {

bool FormDrag::Press(QMouseEvent *event)
{
    if (!enabled_ || event->button() != Qt::LeftButton)
        return false;
    event->accept();
    if (form_.windowHandle() && form_.windowHandle()->startSystemMove())
        return true;
    // No window manager move: follow the pointer while the button is held.
    dragging_ = true;
    // A press at (300,200) on a frame at (250,180) gives (50,20), which Move subtracts so that the
    // same point stays under the pointer.
    offset_ = event->globalPosition().toPoint() - form_.frameGeometry().topLeft();
    return true;
}

bool FormDrag::Move(QMouseEvent *event)
{
    if (!dragging_)
        return false;
    if (event->buttons() & Qt::LeftButton)
        form_.move(event->globalPosition().toPoint() - offset_);
    else
        dragging_ = false;
    event->accept();
    return true;
}

bool FormDrag::Release(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return false;
    dragging_ = false;
    event->accept();
    return true;
}

} // namespace platform

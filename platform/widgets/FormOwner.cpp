/*
 * Makes a form a transient of its owner's native window, and announces that tie again each time
 * the owner's window becomes exposed while the form is shown.
 */
#include "FormOwner.h"

#include "Form.h"
#include "WindowManagerHints.h"

#include <QEvent>
#include <QWindow>

namespace platform {

void FormOwner::Set(TForm *owner) { owner_ = owner; }

TForm *FormOwner::Get() const { return owner_; }

void FormOwner::Attach()
{
    form_.windowHandle()->setTransientParent(owner_->windowHandle());
    // The filter is installed only once, however often Attach runs.
    if (!watchingOwner_) {
        watchingOwner_ = true;
        owner_->windowHandle()->installEventFilter(&form_);
    }
}

void FormOwner::OwnerWindowEvent(QObject *watched, QEvent *event)
{
    if (owner_ && watched == owner_->windowHandle() && event->type() == QEvent::Expose) {
        const bool exposed = owner_->windowHandle()->isExposed();
        // Only a change from unexposed to exposed announces the tie.
        if (exposed && !ownerExposed_ && form_.isVisible())
            AnnounceTransientFor(form_.windowHandle(), owner_->windowHandle());
        ownerExposed_ = exposed;
    }
}

} // namespace platform

#pragma once
// The form a form belongs to. Window managers keep a transient window above
// its owner, also when they take the owner for a full-screen window (a
// frameless window the size of the screen), which they stack above windows
// that stay on top.

#include <QPointer>

class QEvent;
class QObject;

namespace platform {

class TForm;

class FormOwner {
public:
    explicit FormOwner(TForm &form) : form_(form) {}

    void Set(TForm *owner);
    TForm *Get() const;
    // Makes the window a transient of the owner, whose native window must
    // exist, and watches the owner's.
    void Attach();
    // An event of the owner's window: mapped (again), the owner may not
    // have been known to the window manager when this window mapped.
    void OwnerWindowEvent(QObject *watched, QEvent *event);

private:
    TForm &form_;
    QPointer<TForm> owner_;
    bool watchingOwner_ = false;
    bool ownerExposed_ = false;
};

} // namespace platform

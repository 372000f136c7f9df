#pragma once
// What the window manager hears from the program directly, beyond what Qt
// tells it.

class QWindow;

namespace platform {

// Tells the window manager again that `child` is a transient of `owner`.
// A window manager reads the relation when it maps the child, and ignores
// it while the owner is not yet mapped itself; said again once both are
// mapped, it holds. Does nothing off X11.
void AnnounceTransientFor(QWindow *child, QWindow *owner);

// Asks the window manager for a frame with a title bar and a close button
// only: no resizing, maximising or minimising, for a window of fixed size.
// Call after the native window exists and before it is shown. Does nothing
// off X11.
void AskForCloseButtonOnly(QWindow *window);

} // namespace platform

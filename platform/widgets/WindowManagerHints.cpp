/*
 * Writes window-manager properties straight to the X server for a Qt window: its transient-for
 * owner, and Motif hints that limit the frame to moving and closing. Each function does nothing
 * without a native window or an X11 connection, and flushes its request because no reply is
 * awaited.
 */
#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

namespace platform {

namespace {

xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void AnnounceTransientFor(QWindow *child, QWindow *owner)
{
    // Without a platform window, winId() would create one, so both windows must already exist
    // natively.
    if (!child || !owner || !child->handle() || !owner->handle())
        return;
    xcb_connection_t *c = X11Connection();
    if (!c)
        return;
    const xcb_window_t ownerId = xcb_window_t(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(child->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
}

void AskForCloseButtonOnly(QWindow *window)
{
    if (!window || !window->handle())
        return;
    xcb_connection_t *c = X11Connection();
    if (!c)
        return;
    static const char kName[] = "_MOTIF_WM_HINTS";
    // With only_if_exists 0 the atom is created if no client has made it yet; the reply is
    // allocated by xcb and freed after use.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return;
    // The Motif hints every window manager reads: flags (functions and
    // decorations given), functions (move, close), decorations (border,
    // title, window menu), input mode, status.
    enum : uint32_t { kFunctions = 1, kDecorations = 2 };
    enum : uint32_t { kFuncMove = 4, kFuncClose = 32 };
    enum : uint32_t { kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16 };
    const uint32_t hints[5] = {kFunctions | kDecorations, kFuncMove | kFuncClose,
                               kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    // The atom names both the property and its type; the value is five 32-bit words.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom,
                        atom->atom, 32, 5, hints);
    free(atom);
    xcb_flush(c);
}

} // namespace platform

/*
 * Reads the ICC profile bytes published on the X root window for each screen, and reports changes
 * to them. The constructor selects property-change events on the root window, interns the atoms of
 * the first sixteen properties and installs itself as a native event filter. nativeEventFilter
 * matches root-window notifications against those atoms and queues OnChanged. ProfileOf reads a
 * property afresh on each call. Without an X11 connection x11_ stays false, no filter is installed
 * and every profile is empty.
 */
#include "MonitorProfiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

xcb_connection_t *Connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Wraps an xcb reply, which the caller must release with free, so that it is freed on every return
// path; a null reply gives an empty pointer.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Reply(T *reply)
{
    return {reply, &std::free};
}

// Index 0 and any negative index give the unnumbered name, so a screen absent from the screen list
// (index -1) reads the first screen's profile.
QByteArray PropertyName(int screenIndex)
{
    return screenIndex <= 0 ? QByteArrayLiteral("_ICC_PROFILE")
                            : "_ICC_PROFILE_" + QByteArray::number(screenIndex);
}

// Profiles are a few kilobytes to a few megabytes; nothing larger is read.
constexpr uint32_t kLargestProfileWords = (64u << 20) / 4;

// Changes are heard for this many screens' properties.
constexpr int kScreensHeard = 16;

} // namespace

MonitorProfiles::MonitorProfiles(QObject *parent) : QObject(parent)
{
    xcb_connection_t *c = Connection();
    if (!c)
        return;
    x11_ = true;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Hear property changes on the root window, besides whatever Qt
    // already listens to there.
    auto attributes = Reply(xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, root_), nullptr));
    // The mask set below replaces this client's whole selection on the root window, so the
    // selection already made is kept and only property changes are added.
    const uint32_t mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
    // The properties' atoms, asked for all at once.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    // With only_if_exists 0 a missing atom is created, so a profile first set later is still
    // matched.
    for (int i = 0; i < kScreensHeard; ++i) {
        const QByteArray name = PropertyName(i);
        cookies.push_back(xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()));
    }
    for (xcb_intern_atom_cookie_t cookie : cookies)
        if (auto atom = Reply(xcb_intern_atom_reply(c, cookie, nullptr)))
            atoms_.push_back(atom->atom);
    xcb_flush(c);
    qApp->installNativeEventFilter(this);
}

MonitorProfiles::~MonitorProfiles()
{
    if (x11_ && qApp)
        qApp->removeNativeEventFilter(this);
}

QByteArray MonitorProfiles::ProfileOf(const QScreen *screen) const
{
    xcb_connection_t *c = Connection();
    if (!x11_ || !c)
        return {};
    const int index = screen ? int(QGuiApplication::screens().indexOf(screen)) : 0;
    const QByteArray name = PropertyName(index);
    auto atom = Reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    auto property = Reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root_, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, kLargestProfileWords),
        nullptr));
    // Only byte-format data read whole is accepted; a property longer than kLargestProfileWords
    // words leaves bytes_after above zero and gives an empty profile.
    if (!property || property->format != 8 || property->bytes_after != 0)
        return {};
    const int length = xcb_get_property_value_length(property.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(property.get())), length);
}

bool MonitorProfiles::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event sent by another client, which counts the same.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (notify->window != root_ || !OnChanged)
        return false;
    if (std::find(atoms_.begin(), atoms_.end(), notify->atom) != atoms_.end()) {
        // After the event: the handler repaints, which is no work for the
        // middle of Qt's event dispatch.
        QTimer::singleShot(0, this, [this] {
            if (OnChanged)
                OnChanged();
        });
    }
    return false;
}

} // namespace platform

#pragma once
// The colour profiles the desktop publishes for its monitors: under X11
// the root window's _ICC_PROFILE property for the first screen and
// _ICC_PROFILE_n for the n-th, which colour managers and desktops set.
// A change to any of them is heard while the program runs. Elsewhere
// (Wayland, where Qt cannot learn them) there are none.

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <functional>
#include <vector>

class QScreen;

namespace platform {

class MonitorProfiles final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit MonitorProfiles(QObject *parent = nullptr);
    ~MonitorProfiles() override;

    // The bytes of the profile published for `screen`; empty where none is.
    QByteArray ProfileOf(const QScreen *screen) const;

    // Runs after the desktop sets, changes or removes any monitor's profile.
    std::function<void()> OnChanged;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    uint32_t root_ = 0;
    std::vector<uint32_t> atoms_; // _ICC_PROFILE, _ICC_PROFILE_1, ...
    bool x11_ = false;
};

} // namespace platform

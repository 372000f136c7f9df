#pragma once
// Which window system the program talks to.

namespace platform {

// The id the desktop knows the program by: its desktop entry's name, its
// icon's name and its Wayland app id.
inline constexpr char kApplicationId[] = "example.orvantis.Lumivane";

// Runs the program through X11 whenever an X display is at hand, XWayland
// included: it places its windows at absolute positions and keeps its knob
// panel on top, which Wayland does not let a client do. A platform the user
// asked for (QT_QPA_PLATFORM) always stands. Call before the application
// object exists.
void PreferX11WhenAvailable();

} // namespace platform

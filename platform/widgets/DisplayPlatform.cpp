/*
 * Selects the X11 (xcb) platform unless one was already requested or no X display is set.
 */
#include "DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void PreferX11WhenAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // An unset or empty DISPLAY leaves the platform choice to Qt.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace platform

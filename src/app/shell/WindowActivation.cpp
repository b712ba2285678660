#include "WindowActivation.h"

#include <QGuiApplication>

namespace kavori::windowActivation {

QString tokenOfThisStart()
{
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

void useToken(const QString& token)
{
    // The Wayland platform reads the variable when the window next asks to be activated and
    // then clears it.
    if (!token.isEmpty() && QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

} // namespace kavori::windowActivation

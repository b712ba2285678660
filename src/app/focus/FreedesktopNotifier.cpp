/*
 * Hands each round's title and body to the desktop notification service over D-Bus.
 */
#include "FreedesktopNotifier.h"

namespace kavori {

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus)
    : m_desktop(std::move(bus))
{
}

void FreedesktopNotifier::postRoundNotification(const QString& title, const QString& body)
{
    m_desktop.notify({ title, body });
}

} // namespace kavori

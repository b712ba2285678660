#pragma once

#include "RoundAlerts.h"
#include "ui/DesktopNotifications.h"

namespace kavori {

// Round notifications through the desktop's notification service, each a notification of its own.
class FreedesktopNotifier final : public RoundNotifier {
public:
    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus());

    void postRoundNotification(const QString& title, const QString& body) override;

private:
    DesktopNotifications m_desktop;
};

} // namespace kavori

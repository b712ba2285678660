#pragma once

#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <memory>

namespace kavori {

class DesktopNotifications;

// Notifications through the desktop's notification service. A reminder (a notification with an
// identifier) carries the "reminder" category and takes the place of the one with the same
// identifier still on screen.
class FreedesktopNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT
public:
    // desktop: the application's instance when none.
    explicit FreedesktopNotifier(QObject* parent = nullptr, DesktopNotifications* desktop = nullptr);
    // Through a connection of its own to the bus.
    explicit FreedesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);
    ~FreedesktopNotifier() override;

Q_SIGNALS:
    // The notification service showed the notification.
    void shown(const QString& identifier);

protected:
    void post(const QString& identifier, const QString& title, const QString& body, Shown onShown) override;

private:
    std::unique_ptr<DesktopNotifications> m_own;
    DesktopNotifications& m_desktop;
    // The service's id of the notification last shown per identifier, so a new one replaces it.
    QHash<QString, quint32> m_shown;
};

} // namespace kavori

#pragma once

#include "TaskNotifier.h"

#include <QHash>
#include <QObject>

namespace kavori {

class DesktopNotifications;

// Task reminders through the desktop's notification service; a reminder takes the place of the
// one with the same identifier still on screen.
class FreedesktopTaskNotifier final : public QObject, public TaskNotifier {
    Q_OBJECT
public:
    // desktop: the application's instance when none.
    explicit FreedesktopTaskNotifier(QObject* parent = nullptr, DesktopNotifications* desktop = nullptr);

    void show(const QString& identifier, const QString& title, const QString& body) override;

Q_SIGNALS:
    // The notification service showed the reminder.
    void shown(const QString& identifier);

private:
    DesktopNotifications& m_desktop;
    // The service's id of the notification last shown per identifier, so a new one replaces it.
    QHash<QString, quint32> m_shown;
};

} // namespace kavori

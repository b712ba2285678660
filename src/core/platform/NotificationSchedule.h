#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kavori {

// Notifications the desktop shows at a set time whether or not Kavori is running. One notice per
// identifier: scheduling an identifier again replaces its notice and its time.
class NotificationSchedule {
public:
    struct Notice {
        QString identifier;
        QString title;
        QString body;

        bool operator==(const Notice&) const = default;
    };

    virtual ~NotificationSchedule() = default;

    // Shows the notice once at the instant (to the second). False when it could not be set up:
    // a notice scheduled earlier under the identifier then stays as it was, whole (scheduled()
    // still names it), and where there was none, nothing of the identifier is left scheduled.
    virtual bool scheduleOnce(const Notice& notice, const QDateTime& at) = 0;
    // Shows the notice every day at hour:minute local time. False as for scheduleOnce.
    virtual bool scheduleDaily(const Notice& notice, int hour, int minute) = 0;
    // Drops whatever is scheduled under the identifier; nothing when there is none.
    virtual void remove(const QString& identifier) = 0;
    // The identifiers scheduled now that start with prefix.
    virtual QStringList scheduled(const QString& prefix) const = 0;
};

} // namespace kavori

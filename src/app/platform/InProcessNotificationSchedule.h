#pragma once

#include "core/kit/Clock.h"
#include "core/platform/NotificationSchedule.h"

#include <QHash>
#include <QObject>

namespace kavori {

class DesktopNotifier;

// The schedule of reminders kept in this process, where the desktop keeps none (or would not
// take one): each notice is shown through the notifier at its time while the application runs,
// and is set up again at the next start by whoever scheduled it. The one in-process fallback for
// every reminder.
//
// Timers do not count the time the computer sleeps and the wall clock does: a wait is cut into
// wakes of at most a minute, each comparing with the clock.
class InProcessNotificationSchedule final : public QObject, public NotificationSchedule {
    Q_OBJECT
public:
    InProcessNotificationSchedule(Clock& clock, DesktopNotifier& notifier, QObject* parent = nullptr);
    ~InProcessNotificationSchedule() override;

    // Always taken: true.
    bool scheduleOnce(const Notice& notice, const QDateTime& at) override;
    bool scheduleDaily(const Notice& notice, int hour, int minute) override;
    void remove(const QString& identifier) override;
    QStringList scheduled(const QString& prefix) const override;

    // Milliseconds from now to the next hour:minute in the local time zone.
    static qint64 delayToNext(const QDateTime& now, int hour, int minute);
    // The longest a timer waits before comparing with the clock again.
    static constexpr qint64 longestWaitMs = 60'000;

private:
    struct Entry {
        Notice notice;
        Instant at;
        bool daily = false;
        int hour = 0;
        int minute = 0;
        Clock::TimerId timer = 0;
    };
    void arm(const QString& identifier);
    void wake(const QString& identifier);

    Clock& m_clock;
    DesktopNotifier& m_notifier;
    QHash<QString, Entry> m_entries;
};

} // namespace kavori

#pragma once

#include "DailyReminderScheduler.h"
#include "kit/Clock.h"

#include <QHash>
#include <QObject>
#include <functional>

namespace kavori {

class NotificationSchedule;

// Daily reminders through the desktop's notification service on the session bus. With the
// desktop's schedule (systemd timers) a reminder is handed to it and arrives whether or not the
// application runs; without one it lives in this process: it fires while the application runs
// and is set up again at start.
class FreedesktopDailyReminder final : public QObject, public DailyReminderScheduler {
    Q_OBJECT
public:
    // post: shows one notification; the session bus when empty. system: the desktop's schedule,
    // or none where it has none.
    explicit FreedesktopDailyReminder(Clock& clock,
        std::function<void(const QString& title, const QString& body)> post = {}, QObject* parent = nullptr,
        NotificationSchedule* system = nullptr);

    // The application's instance, on the system clock, with the user's systemd timers when a
    // user manager runs.
    static FreedesktopDailyReminder& shared();

    void removePending(const QString& identifier) override;
    void scheduleDaily(
        const QString& identifier, const QString& title, const QString& body, int hour, int minute) override;

    bool isPending(const QString& identifier) const { return m_pending.contains(identifier); }
    // Milliseconds from now to the next hour:minute in the local time zone.
    static qint64 delayToNext(const QDateTime& now, int hour, int minute);

private:
    struct Pending {
        Clock::TimerId timer = 0;
        QString title;
        QString body;
        int hour = 0;
        int minute = 0;
        bool bySystem = false; // the desktop's schedule shows it
    };
    void arm(const QString& identifier);
    static void postToBus(const QString& title, const QString& body);

    Clock& m_clock;
    NotificationSchedule* m_system;
    std::function<void(const QString&, const QString&)> m_post;
    QHash<QString, Pending> m_pending;
};

} // namespace kavori

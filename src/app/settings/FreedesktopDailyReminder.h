#pragma once

#include "DailyReminderScheduler.h"
#include "kit/Clock.h"

#include <QHash>
#include <QObject>
#include <functional>

namespace kavori {

// Daily reminders through the desktop's notification service on the session bus. A reminder
// lives in this process: it fires while the application runs and is set up again at start.
class FreedesktopDailyReminder final : public QObject, public DailyReminderScheduler {
    Q_OBJECT
public:
    // post: shows one notification; the session bus when empty.
    explicit FreedesktopDailyReminder(Clock& clock,
        std::function<void(const QString& title, const QString& body)> post = {}, QObject* parent = nullptr);

    // The application's instance, on the system clock.
    static FreedesktopDailyReminder& shared();

    void removePending(const QString& identifier) override;
    void scheduleDaily(const QString& identifier, const QString& title, const QString& body, int hour, int minute) override;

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
    };
    void arm(const QString& identifier);
    static void postToBus(const QString& title, const QString& body);

    Clock& m_clock;
    std::function<void(const QString&, const QString&)> m_post;
    QHash<QString, Pending> m_pending;
};

} // namespace kavori

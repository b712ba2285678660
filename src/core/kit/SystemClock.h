#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <set>
#include <utility>

class QSocketNotifier;

namespace kavori {

// Clock backed by the system time. Long waits (2 s and more) count the time the computer spends
// suspended, so what they wait for is due at the resume if its time passed meanwhile.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;
    Instant now() const override;
    qint64 monotonicMs() const override;
    TimerId schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    bool startBootTimer();
    void armBootTimer();
    void runDueLongWaits();

    QElapsedTimer m_elapsed;
    // A QTimer for each short wait; for each long one, an object that holds its call and dies
    // with the context.
    QHash<TimerId, QPointer<QObject>> m_timers;
    // The long waits by their end on the boot-time clock (ns), all served by one timer.
    std::set<std::pair<qint64, TimerId>> m_longWaits;
    int m_bootTimer = -1;
    QPointer<QSocketNotifier> m_bootTimerReady;
    TimerId m_nextId = 1;
};

} // namespace kavori

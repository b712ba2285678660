#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace kavori {

// Clock backed by the system time and QTimer.
class SystemClock final : public Clock {
public:
    SystemClock();
    Instant now() const override;
    qint64 monotonicMs() const override;
    TimerId schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    QElapsedTimer m_elapsed;
    QHash<TimerId, QPointer<QTimer>> m_timers;
    TimerId m_nextId = 1;
};

} // namespace kavori

#pragma once

#include "core/kit/Clock.h"

#include <QPointer>
#include <map>

namespace kavori::test {

// A clock that stands still until a test advances it; scheduled calls run in due order as
// time passes over them.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Instant start = Instant { 757382400.0 }); // 2025-01-01 00:00:00 UTC

    Instant now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonicMs; }
    TimerId schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Moves time forward, running every call that falls due on the way.
    void advance(std::chrono::milliseconds by);
    // Jumps the wall clock only (a changed system time); monotonic time and timers stay put.
    void setWallClock(Instant now) { m_now = now; }
    int pendingCount() const { return int(m_pending.size()); }

private:
    struct Pending {
        qint64 dueMs;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> fn;
    };
    Instant m_now;
    qint64 m_monotonicMs = 0;
    TimerId m_nextId = 1;
    std::map<TimerId, Pending> m_pending;
};

} // namespace kavori::test

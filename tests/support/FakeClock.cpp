/*
 * Keeps pending calls in a map by rising id, each stamped with a monotonic due time, so a jump of
 * the wall clock moves none of them. advance() steps both times to each due moment in turn.
 */
#include "FakeClock.h"

namespace kavori::test {

FakeClock::FakeClock(Instant start)
    : m_now(start)
{
}

Clock::TimerId FakeClock::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn)
{
    const TimerId id = m_nextId++;
    m_pending.emplace(
        id, Pending { m_monotonicMs + std::max<qint64>(0, delay.count()), context, context != nullptr, std::move(fn) });
    return id;
}

void FakeClock::cancel(TimerId id)
{
    m_pending.erase(id);
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    const qint64 target = m_monotonicMs + by.count();
    for (;;) {
        // Searched afresh each round, since a call may schedule or cancel others. On equal due
        // times the strict comparison keeps the lower id, so the call scheduled first runs first.
        auto next = m_pending.end();
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->second.dueMs <= target && (next == m_pending.end() || it->second.dueMs < next->second.dueMs))
                next = it;
        }
        if (next == m_pending.end())
            break;
        Pending p = std::move(next->second);
        m_pending.erase(next);
        m_now = m_now.addingSeconds(double(p.dueMs - m_monotonicMs) / 1000.0);
        m_monotonicMs = p.dueMs;
        // A context destroyed meanwhile drops its call, though time still moves to its due moment.
        if (!p.hadContext || p.context)
            p.fn();
    }
    m_now = m_now.addingSeconds(double(target - m_monotonicMs) / 1000.0);
    m_monotonicMs = target;
}

} // namespace kavori::test

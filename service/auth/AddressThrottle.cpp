/*
 * Keeps the times of each address's recent uses and compares their number with the allowance, so
 * uses expire one by one. Callers supply the clock, and the lookups go through recent(), which
 * drops expired times first.
 */
#include "AddressThrottle.h"

namespace kavori::service {

AddressThrottle::AddressThrottle(int allowed, qint64 windowMs)
    : m_allowed(allowed)
    , m_windowMs(windowMs)
{
}

bool AddressThrottle::admit(const QHostAddress& address, qint64 nowMs)
{
    if (!allows(address, nowMs))
        return false;
    count(address, nowMs);
    return true;
}

bool AddressThrottle::allows(const QHostAddress& address, qint64 nowMs)
{
    return recent(address, nowMs).size() < m_allowed;
}

void AddressThrottle::count(const QHostAddress& address, qint64 nowMs)
{
    recent(address, nowMs).append(nowMs);
}

QList<qint64>& AddressThrottle::recent(const QHostAddress& address, qint64 nowMs)
{
    // With a window of 1000, a use at 5000 stops counting at 6000.
    const auto stale = [this, nowMs](qint64 t) { return nowMs - t >= m_windowMs; };
    // Now and then every address is pruned, so addresses seen once are not kept for ever.
    if (m_seen.size() > 4096) {
        for (auto it = m_seen.begin(); it != m_seen.end();) {
            it->removeIf(stale);
            it = it->isEmpty() ? m_seen.erase(it) : std::next(it);
        }
    }
    // Looked up after the pruning, since erasing entries could invalidate the reference.
    QList<qint64>& times = m_seen[address.toString()];
    times.removeIf(stale);
    return times;
}

} // namespace kavori::service

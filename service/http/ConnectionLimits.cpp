#include "ConnectionLimits.h"

#include <algorithm>
#include <sys/resource.h>

namespace kavori::service {

namespace {

// Files the service needs besides its connections: the database and its readers' connections,
// listeners, threads' wake-up handles, releases being sent, with room to spare.
constexpr int reservedFiles = 128;

} // namespace

ConnectionLimits::ConnectionLimits(int perAddress, int total)
    : m_perAddress(perAddress)
    , m_total(total > 0 ? total : totalFromFileLimit())
{
    m_clock.start();
}

int ConnectionLimits::totalFromFileLimit()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 16384;
    const rlim_t files = std::min<rlim_t>(limit.rlim_cur, 1 << 20);
    return std::max(16, int(files) - std::max(reservedFiles, int(files / 8)));
}

bool ConnectionLimits::roomFor(const QByteArray& address)
{
    // The one closed lets go of its files at once; the count follows as it goes, and the new one
    // takes its place meanwhile.
    if (m_byAddress.value(address) >= m_perAddress)
        return closeLongestIdle(&address);
    return m_held < m_total || closeLongestIdle(nullptr);
}

void ConnectionLimits::add(const QByteArray& address)
{
    ++m_held;
    ++m_byAddress[address];
}

void ConnectionLimits::release(const QByteArray& address)
{
    --m_held;
    const auto it = m_byAddress.find(address);
    if (it != m_byAddress.end() && --*it <= 0)
        m_byAddress.erase(it);
}

void ConnectionLimits::markIdle(const void* connection, const QByteArray& address, std::function<void()> close)
{
    m_idle.insert(connection, Idle { address, m_clock.elapsed(), std::move(close) });
}

bool ConnectionLimits::closeLongestIdle(const QByteArray* address)
{
    auto oldest = m_idle.end();
    for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
        if ((!address || it->address == *address) && (oldest == m_idle.end() || it->since < oldest->since))
            oldest = it;
    }
    if (oldest == m_idle.end())
        return false;
    const std::function<void()> close = std::move(oldest->close);
    m_idle.erase(oldest);
    close();
    return true;
}

} // namespace kavori::service

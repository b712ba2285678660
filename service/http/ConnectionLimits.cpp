#include "ConnectionLimits.h"

#include <QTcpSocket>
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
    if (m_byAddress.value(address) >= m_perAddress)
        return false;
    if (m_held < m_total)
        return true;
    QTcpSocket* idle = takeLongestIdle();
    if (!idle)
        return false;
    // Its files are let go at once; the count follows as it goes.
    idle->abort();
    return true;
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

void ConnectionLimits::markIdle(QTcpSocket* socket)
{
    m_idleSince.insert(socket, m_clock.elapsed());
}

QTcpSocket* ConnectionLimits::takeLongestIdle()
{
    if (m_idleSince.isEmpty())
        return nullptr;
    const auto oldest = std::min_element(m_idleSince.begin(), m_idleSince.end());
    QTcpSocket* socket = oldest.key();
    m_idleSince.erase(oldest);
    return socket;
}

} // namespace kavori::service

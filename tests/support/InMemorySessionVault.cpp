/*
 * Guards one optional with a mutex; writing an empty optional clears it, and a read then gives an
 * empty one.
 */
#include "InMemorySessionVault.h"

#include <QMutexLocker>

namespace kavori::test {

CloudResult<std::optional<QByteArray>> InMemorySessionVault::read()
{
    QMutexLocker locker(&m_lock);
    return m_storage;
}

CloudResult<void> InMemorySessionVault::write(const std::optional<QByteArray>& bytes)
{
    QMutexLocker locker(&m_lock);
    m_storage = bytes;
    return {};
}

} // namespace kavori::test

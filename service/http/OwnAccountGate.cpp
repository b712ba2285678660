/*
 * Compares the account a lookup gives for a socket's descriptor with the one fixed at
 * construction; the state behind the mutex only decides whether a refusal is logged, not its
 * outcome.
 */
#include "OwnAccountGate.h"

#include "core/platform/SocketOwners.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <unistd.h>

namespace kavori::service {

namespace {

Q_LOGGING_CATEGORY(lcCallers, "kavori.service.callers")

} // namespace

OwnAccountGate::OwnAccountGate()
    : OwnAccountGate(::geteuid(), [](int descriptor) { return SocketOwners::peerOf(descriptor); })
{
}

OwnAccountGate::OwnAccountGate(uid_t own, Lookup lookup)
    : m_own(own)
    , m_lookup(std::move(lookup))
{
}

bool OwnAccountGate::admits(int descriptor)
{
    const std::optional<uid_t> owner = m_lookup(descriptor);
    // An empty optional equals no account id, so an untold owner falls through to the refusal;
    // admitted callers return before the lock.
    if (owner == m_own)
        return true;
    // Logged once each: a stranger connecting without pause would fill the log otherwise.
    QMutexLocker lock(&m_mutex);
    if (!owner) {
        // The exchange sets the flag and yields its old value, so only the first such refusal
        // logs.
        if (!std::exchange(m_unknownLogged, true))
            qCWarning(lcCallers,
                "Refused a connection whose computer account could not be told; this service "
                "serves only account %u. Further ones are refused without a word.",
                uint(m_own));
        return false;
    }
    // With own account 1000, account 1001 is inserted and logged at its first connection, then
    // found here at its second.
    if (!m_logged.contains(*owner)) {
        m_logged.insert(*owner);
        qCWarning(lcCallers,
            "Refused a connection from computer account %u; this service serves only account %u. "
            "Further ones from that account are refused without a word.",
            uint(*owner), uint(m_own));
    }
    return false;
}

} // namespace kavori::service

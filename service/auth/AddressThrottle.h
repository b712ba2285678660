#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>

namespace kavori::service {

// Counts requests (or failures) per remote address within a sliding window, for routes anyone may
// call that create something (accounts) or try a secret (passwords).
class AddressThrottle {
public:
    AddressThrottle(int allowed, qint64 windowMs);

    // Counts the request; false, without counting it, when the address has used its allowance.
    bool admit(const QHostAddress& address, qint64 nowMs);
    // Whether the address still has allowance left, without counting.
    bool allows(const QHostAddress& address, qint64 nowMs);
    // Counts one use by the address.
    void count(const QHostAddress& address, qint64 nowMs);

private:
    QList<qint64>& recent(const QHostAddress& address, qint64 nowMs);

    int m_allowed;
    qint64 m_windowMs;
    QHash<QString, QList<qint64>> m_seen;
};

} // namespace kavori::service

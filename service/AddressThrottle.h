#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>

namespace kavori::service {

// Counts requests per remote address within a sliding window, for routes anyone may call that
// create something (accounts, sign-in attempts).
class AddressThrottle {
public:
    AddressThrottle(int allowed, qint64 windowMs);

    // Counts the request; false, without counting it, when the address has used its allowance.
    bool admit(const QHostAddress& address, qint64 nowMs);

private:
    int m_allowed;
    qint64 m_windowMs;
    QHash<QString, QList<qint64>> m_seen;
};

} // namespace kavori::service

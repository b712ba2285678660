#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>

class QTcpSocket;

namespace kavori::service {

// The connections the service holds, shared by its listeners and kept on the serving thread: at
// most so many from one address, and in all few enough to leave the process files to spare, so
// it can always accept, answer and open its database. When all are taken, the connection idle
// the longest makes room for a new one, as a careful server drops its idle keep-alive
// connections first.
class ConnectionLimits {
public:
    // `total` 0: from the process's open-file limit, less a reserve.
    ConnectionLimits(int perAddress, int total);

    // The most connections the open-file limit leaves room for.
    static int totalFromFileLimit();

    int perAddress() const { return m_perAddress; }
    int total() const { return m_total; }
    int held() const { return m_held; }

    // Whether a new connection from the address may be taken: false when the address holds its
    // share already, or when all are taken and none is idle to make room.
    bool roomFor(const QByteArray& address);
    void add(const QByteArray& address);
    void release(const QByteArray& address);

    // Connections between requests, whose answers have gone out: the first to give way.
    void markIdle(QTcpSocket* socket);
    void markBusy(QTcpSocket* socket) { m_idleSince.remove(socket); }
    // The connection idle the longest, now no longer counted as idle; null when none.
    QTcpSocket* takeLongestIdle();

private:
    int m_perAddress;
    int m_total;
    int m_held = 0;
    QHash<QByteArray, int> m_byAddress;
    QHash<QTcpSocket*, qint64> m_idleSince;
    QElapsedTimer m_clock;
};

} // namespace kavori::service

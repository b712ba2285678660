#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <functional>

namespace kavori::service {

// The connections the service holds, shared by its listeners and kept on the serving thread: at
// most so many from one address, and in all few enough to leave the process files to spare, so
// it can always accept, answer and open its database. A file a connection holds open (a download)
// counts as one more. When an address holds its share, or all are taken, the connection idle the
// longest (of that address, or of all) makes room for the new one, as a careful server drops its
// idle keep-alive connections first; a handshake not yet finished is idle from its start.
class ConnectionLimits {
public:
    // `total` 0: from the process's open-file limit, less a reserve.
    ConnectionLimits(int perAddress, int total);

    // The most connections the open-file limit leaves room for.
    static int totalFromFileLimit();

    int perAddress() const { return m_perAddress; }
    int total() const { return m_total; }
    int held() const { return m_held; }

    // Whether a new connection from the address may be taken, closing the longest idle to make
    // room when needed; false when the room is taken and none is idle to give way.
    bool roomFor(const QByteArray& address);
    void add(const QByteArray& address);
    void release(const QByteArray& address);

    // A connection that waits on its caller (between requests, or still shaking hands), and how to
    // close it at once: the first to give way.
    void markIdle(const void* connection, const QByteArray& address, std::function<void()> close);
    void markBusy(const void* connection) { m_idle.remove(connection); }

private:
    // Closes the connection idle the longest, of the address when one is named; false when none is.
    bool closeLongestIdle(const QByteArray* address);

    struct Idle {
        QByteArray address;
        qint64 since = 0;
        std::function<void()> close;
    };

    int m_perAddress;
    int m_total;
    int m_held = 0;
    QHash<QByteArray, int> m_byAddress;
    QHash<const void*, Idle> m_idle;
    QElapsedTimer m_clock;
};

} // namespace kavori::service

#pragma once

#include "RequestFraming.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

class QTcpSocket;

namespace kavori::service {

class BodyBudget;
class ConnectionLimits;

// The guard of one connection handed to the HTTP server, living as the socket's child. It is the
// one reader that frames the connection's bytes: each byte once, as it arrives, at its place in the
// stream, however far the HTTP server lags behind (Qt's server reads one request per arrival and
// leaves what follows unread). Each request is judged as it arrives (413, 431, 400, 408, and 503
// when the body bytes arrived at once would pass their budget) and refused before the server reads
// it; a refusal goes out after the answers already owed, and nothing past the refused request is
// read. Requests sent one behind another are handed to the server one at a time, the next held
// back from it until the answer before has gone out, so they are answered in order; too many sent
// ahead close the connection, refused whole. A connection that makes no progress, reading or
// writing, for the idle time is closed, unless it waits on the service's own answer: one that does
// not read its answer at once, an idle one in the ordinary way.
class GuardedConnection final : public QObject {
    Q_OBJECT
public:
    struct Settings {
        qint64 maxRequestBytes = 0;
        qsizetype maxHeadBytes = 0;
        int requestDeadlineMs = 0;
        int idleTimeoutMs = 0;
    };

    GuardedConnection(QTcpSocket* socket, QByteArray address, Settings settings,
        std::shared_ptr<ConnectionLimits> limits, std::shared_ptr<BodyBudget> bodies);
    ~GuardedConnection() override;

    // Run on each arrival just before the HTTP server reads, and just after it has.
    void beforeServer();
    void afterServer();

    // Counts a file the connection's answer holds open against the connection limits, until the
    // file goes. Nothing when the socket has no guard.
    static void countOpenFile(QTcpSocket* socket, QObject* file);

private:
    // A request that has arrived whole and whose answer has not all gone out yet.
    struct Owed {
        qint64 end = 0; // where it ends in the connection's bytes
        qint64 bodyBytes = 0; // the connection's body bytes up to its end
        qint64 writtenBefore = -1; // what the connection had written when the server read it
    };

    void hold();
    void dropPastTheOwed();
    void progressed();
    void written(qint64 bytes);
    void settleSoon();
    void settle();
    void judgeIdle();
    bool judge(RequestFraming::Verdict verdict, qsizetype completedBefore);
    // Answers with the status once the answers owed have gone out, and closes; without a status,
    // closes at once.
    void refuse(QByteArrayView statusLine, QByteArrayView message, QByteArrayView headers = {});
    void sendRefusal();
    void close();
    void quietTooLong();
    // Where the HTTP server has read to in the connection's bytes.
    qint64 serverPosition() const { return m_arrived - m_heldBytes - m_unread; }
    // Plain bytes the answers have written so far, and those not yet sent on.
    qint64 writtenSoFar() const;
    qint64 held() const;

    QTcpSocket* m_socket;
    QByteArray m_address;
    Settings m_settings;
    std::shared_ptr<ConnectionLimits> m_limits;
    std::shared_ptr<BodyBudget> m_bodies;
    RequestFraming m_framing;
    QTimer m_deadline; // for each request to arrive whole
    QTimer m_quiet; // for any progress
    QList<Owed> m_owed;
    qsizetype m_read = 0; // of m_owed, those the HTTP server has read
    qint64 m_arrived = 0; // bytes framed
    qint64 m_unread = 0; // of them, those the HTTP server had not read after its last turn
    qint64 m_heldBytes = 0; // and those held back from it while an answer is owed
    qint64 m_flushed = 0; // plain bytes sent on
    qint64 m_writtenAtArrival = 0;
    qint64 m_reserved = 0; // body bytes taken from the budget
    qint64 m_released = 0; // and given back
    bool m_refused = false; // nothing more is framed
    bool m_closed = false; // nor answered
    QByteArray m_refusal; // to send once the answers owed have gone out
    bool m_idle = false;
    bool m_settleQueued = false;
};

} // namespace kavori::service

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
class FramedSocket;

// The guard of one caller's connection, and the one reader of its bytes: it reads each byte once,
// as it arrives, and decides where every request starts and ends. The HTTP server never reads the
// connection itself: it reads a FramedSocket the guard hands each request to in one plain form, and
// so sees exactly the requests the guard framed, nothing more. Each request is judged as it
// arrives (413, 431, 400, 408, and 503 when the body bytes arrived at once would pass their budget)
// and refused before the server sees it; a refusal goes out after the answers already owed, and
// nothing past the refused request is read. Requests sent one behind another are handed over one at
// a time, the next held back until the answer before has gone out whole (read from what the server
// writes: a live event stream is answered until it ends), so they are answered in order;
// too many sent ahead close the connection, refused whole. A request that asks to close the
// connection (or any HTTP/1.0 one) is the last read: once its answer has gone out, the connection
// closes. A connection that makes no progress, reading or writing, for the idle time is closed,
// unless it waits on the service's own answer: one that does not read its answer at once, an idle
// one in the ordinary way.
class GuardedConnection final : public QObject {
    Q_OBJECT
public:
    struct Settings {
        qint64 maxRequestBytes = 0;
        qsizetype maxHeadBytes = 0;
        int requestDeadlineMs = 0;
        int idleTimeoutMs = 0;
        // How long a connection closing with bytes still arriving goes on dropping them first:
        // closed at once, it would be reset and its last answer lost on the way.
        int lingerMs = 1000;
        // The most body each route takes; none: maxRequestBytes for every route.
        RequestFraming::BodyLimit bodyLimit;
    };

    // Takes the connection as its child, and is itself the child of the socket it hands the HTTP
    // server (served()), which goes once the connection has gone.
    GuardedConnection(QTcpSocket* connection, QByteArray address, Settings settings,
        std::shared_ptr<ConnectionLimits> limits, std::shared_ptr<BodyBudget> bodies);
    ~GuardedConnection() override;

    FramedSocket* served() const { return m_served; }

    // Reads what has arrived on the connection.
    void arrived();

    // Counts a file the connection's answer holds open against the connection limits, until the
    // file goes. Nothing when the socket has no guard.
    static void countOpenFile(QTcpSocket* socket, QObject* file);

private:
    // The request handed to the server whose answer has not all gone out yet.
    struct Answering {
        qint64 writtenBefore = 0; // what the server had written when it was handed over whole
        qint64 bodyBytes = 0; // the connection's body bytes up to its end
        bool closes = false;
        qint64 number = 0; // of the requests handed over, from 1
    };

    void handOver();
    void deliver(const QByteArray& plain);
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
    // Closes once what is written has gone, after dropping what still arrives for a while when
    // `linger`.
    void finish(bool linger);
    void close();
    void gone();
    void quietTooLong();
    // Plain bytes the connection holds unsent, and encrypted ones.
    qint64 held() const;

    QTcpSocket* m_socket;
    FramedSocket* m_served;
    QByteArray m_address;
    Settings m_settings;
    std::shared_ptr<ConnectionLimits> m_limits;
    std::shared_ptr<BodyBudget> m_bodies;
    RequestFraming m_framing;
    QTimer m_deadline; // for each request to arrive whole
    QTimer m_quiet; // for any progress
    QList<RequestFraming::Piece> m_waiting; // framed, not yet handed over
    int m_waitingEnds = 0; // of them, the requests whole
    qint64 m_waitingHeadBytes = 0; // and their heads' bytes
    bool m_busy = false; // a request handed over whole is being answered
    Answering m_answering;
    qint64 m_writtenBeforeDelivery = 0;
    qint64 m_bodiesHanded = 0;
    QByteArray m_body; // of the request being handed over, gathered before it is
    qint64 m_handed = 0; // requests handed over whole
    qint64 m_reserved = 0; // body bytes taken from the budget
    qint64 m_released = 0; // and given back
    bool m_refused = false; // nothing more is framed
    bool m_closed = false; // nor answered
    bool m_arrivedPastTheLast = false; // bytes came after a request that closes the connection
    QByteArray m_refusal; // to send once the answers owed have gone out
    bool m_idle = false;
    bool m_settleQueued = false;
};

} // namespace kavori::service

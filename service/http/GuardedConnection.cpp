#include "GuardedConnection.h"

#include "BodyBudget.h"
#include "ConnectionLimits.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace kavori::service {

namespace {

// How long a caller refused for want of room is asked to wait before trying again.
constexpr int retryAfterSeconds = 5;

// The most requests a connection may send ahead of their answers.
constexpr qsizetype maxOwed = 64;

// Drops what has arrived unread. The HTTP server reads inside a transaction, which would keep it.
void discardArrived(QTcpSocket* socket)
{
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
}

} // namespace

GuardedConnection::GuardedConnection(QTcpSocket* socket, QByteArray address, Settings settings,
    std::shared_ptr<ConnectionLimits> limits, std::shared_ptr<BodyBudget> bodies)
    : QObject(socket)
    , m_socket(socket)
    , m_address(std::move(address))
    , m_settings(settings)
    , m_limits(std::move(limits))
    , m_bodies(std::move(bodies))
    // A chunked body is gathered whole by the HTTP server before any route sees it, so it gets a
    // quarter of the limit; the app always announces its length.
    , m_framing(settings.maxRequestBytes, settings.maxRequestBytes / 4, settings.maxHeadBytes)
{
    // Each request must arrive whole within the deadline from its first byte (the first request
    // from the hand-over): a caller that sends part of one and stops holds nothing for long.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(m_settings.requestDeadlineMs);
    connect(&m_deadline, &QTimer::timeout, this,
        [this] { refuse("408 Request Timeout", "The request took too long to arrive."); });
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(m_settings.idleTimeoutMs);
    connect(&m_quiet, &QTimer::timeout, this, &GuardedConnection::quietTooLong);
    // Connected before the HTTP server's own reader, so this runs first on every arrival.
    connect(socket, &QIODevice::readyRead, this, &GuardedConnection::beforeServer);
    connect(socket, &QIODevice::bytesWritten, this, &GuardedConnection::written);
    if (auto* tls = qobject_cast<QSslSocket*>(socket))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, [this] {
            progressed();
            settleSoon();
        });
    m_deadline.start();
    m_quiet.start();
    judgeIdle();
}

GuardedConnection::~GuardedConnection()
{
    m_limits->markBusy(this);
    m_bodies->release(m_reserved - m_released);
}

void GuardedConnection::countOpenFile(QTcpSocket* socket, QObject* file)
{
    const auto* guard = socket ? socket->findChild<GuardedConnection*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!guard)
        return;
    guard->m_limits->add(guard->m_address);
    // Released as the file goes, whether the connection is still there or not.
    connect(file, &QObject::destroyed,
        [limits = guard->m_limits, address = guard->m_address] { limits->release(address); });
}

// An answer has begun once this has changed since its request was read: the bytes written count
// as they are handed to the socket, the flushed ones as the socket reports them.
qint64 GuardedConnection::writtenSoFar() const
{
    return m_flushed + m_socket->bytesToWrite();
}

qint64 GuardedConnection::held() const
{
    const auto* tls = qobject_cast<const QSslSocket*>(m_socket);
    return m_socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

void GuardedConnection::beforeServer()
{
    if (m_closed) {
        discardArrived(m_socket); // dropped unread by anyone while the refusal goes out
        return;
    }
    settle();
    m_writtenAtArrival = writtenSoFar();
    // What the HTTP server left unread last time was framed then; only what follows it is new.
    const qint64 visible = m_socket->bytesAvailable();
    if (visible > m_unread) {
        progressed();
        const qint64 fresh = visible - m_unread;
        m_arrived += fresh;
        m_unread = visible;
        if (m_refused) {
            dropPastTheOwed(); // nobody reads what follows a refused request
            return;
        }
        const qsizetype completedBefore = m_framing.completed();
        const QByteArray bytes = m_socket->peek(visible);
        const RequestFraming::Verdict verdict = m_framing.take(QByteArrayView(bytes).sliced(visible - fresh));
        for (const RequestFraming::Ended& ended : m_framing.takeEnded())
            m_owed.append({ ended.end, ended.bodyBytes, -1 });
        if (!judge(verdict, completedBefore))
            return;
    }
    if (m_read > 0 && m_unread > 0)
        hold();
    judgeIdle();
}

void GuardedConnection::hold()
{
    // The server has read up to the end of the request whose answer is owed, and no further:
    // what follows is read past inside a transaction, so the server finds nothing, and is given
    // back whole by rolling the transaction back once the answer has gone out. Requests sent
    // ahead of their answers are few and small, or the connection is refused whole.
    const Owed& answering = m_owed[m_read - 1];
    const qint64 heldBodies = m_framing.bodyBytesArrived() - answering.bodyBytes;
    const bool atItsEnd = serverPosition() == answering.end;
    if (!atItsEnd || m_owed.size() > maxOwed || m_heldBytes + m_unread - heldBodies > m_settings.maxHeadBytes) {
        refuse({}, {});
        return;
    }
    if (!m_socket->isTransactionStarted())
        m_socket->startTransaction();
    char sink[16 * 1024];
    for (qint64 left = m_unread; left > 0;) {
        const qint64 n = m_socket->read(sink, std::min<qint64>(left, sizeof sink));
        if (n <= 0)
            break;
        left -= n;
    }
    m_heldBytes += m_unread;
    m_unread = 0;
}

void GuardedConnection::dropPastTheOwed()
{
    // Once the server has read every request still owed an answer, what follows them goes unread.
    // Until then it waits behind them, a little of it at most.
    if (m_read == m_owed.size()) {
        discardArrived(m_socket);
        m_heldBytes = 0;
        m_unread = 0;
    } else if (m_read > 0 && m_unread > 0) {
        hold();
    } else if (m_unread - (m_owed.back().end - serverPosition()) > m_settings.maxHeadBytes) {
        refuse({}, {});
    }
}

bool GuardedConnection::judge(RequestFraming::Verdict verdict, qsizetype completedBefore)
{
    switch (verdict) {
    case RequestFraming::Verdict::Fine:
        break;
    case RequestFraming::Verdict::BodyTooLarge:
        refuse("413 Payload Too Large", "This request is too large for the Kavori service.");
        return false;
    case RequestFraming::Verdict::HeadTooLarge:
        refuse("431 Request Header Fields Too Large", "This request’s headers are too large.");
        return false;
    case RequestFraming::Verdict::Malformed:
        refuse("400 Bad Request", "This request could not be read.");
        return false;
    }
    const qint64 arrivedBody = m_framing.bodyBytesArrived();
    if (arrivedBody > m_reserved) {
        if (!m_bodies->reserve(arrivedBody - m_reserved)) {
            refuse("503 Service Unavailable", "The Kavori service is busy. Try again in a moment.",
                "Retry-After: " + QByteArray::number(retryAfterSeconds) + "\r\n");
            return false;
        }
        m_reserved = arrivedBody;
    }
    if (!m_framing.midRequest())
        m_deadline.stop();
    else if (!m_deadline.isActive() || m_framing.completed() != completedBefore)
        m_deadline.start();
    return true;
}

void GuardedConnection::afterServer()
{
    if (m_closed)
        return;
    // The server reads at most one request a turn: the ones it has read whole are marked with
    // what had been written before, so their answers can be told when they begin.
    m_unread = m_socket->bytesAvailable();
    const qint64 consumed = serverPosition();
    while (m_read < m_owed.size() && m_owed[m_read].end <= consumed) {
        m_owed[m_read].writtenBefore = m_writtenAtArrival;
        ++m_read;
    }
    if (m_refused)
        dropPastTheOwed();
    settle();
    judgeIdle();
}

void GuardedConnection::progressed()
{
    if (!m_closed)
        m_quiet.start();
}

void GuardedConnection::written(qint64 bytes)
{
    m_flushed += bytes;
    progressed();
    settleSoon();
}

void GuardedConnection::settleSoon()
{
    // Once whoever writes an answer a piece at a time has had the signal too.
    if (m_settleQueued || m_closed)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_settleQueued = false;
            if (m_closed)
                return;
            settle();
            judgeIdle();
            // The next request sent behind the last answer is handed to the server now.
            if (m_read == 0 && !m_owed.isEmpty() && !m_closed)
                Q_EMIT m_socket->readyRead();
        },
        Qt::QueuedConnection);
}

void GuardedConnection::settle()
{
    if (m_closed)
        return;
    while (m_read > 0) {
        const Owed& first = m_owed.front();
        if (writtenSoFar() == first.writtenBefore)
            return; // its answer has not begun
        // Its route has read its body: it is no longer held.
        if (first.bodyBytes > m_released) {
            m_bodies->release(first.bodyBytes - m_released);
            m_released = first.bodyBytes;
        }
        if (held() > 0)
            return; // its answer is still going out
        m_owed.removeFirst();
        --m_read;
    }
    if (m_heldBytes > 0) {
        // Every answer owed has gone out: what was held back is the server's to read again.
        m_socket->rollbackTransaction();
        m_unread += std::exchange(m_heldBytes, 0);
    }
    if (m_owed.isEmpty() && !m_refusal.isEmpty())
        sendRefusal();
}

void GuardedConnection::judgeIdle()
{
    // Idle, and among the first to make room for others, only between requests with every answer
    // sent.
    const bool idle = !m_refused && !m_closed && !m_framing.midRequest() && m_owed.isEmpty();
    if (idle == m_idle)
        return;
    m_idle = idle;
    if (idle) {
        QTcpSocket* socket = m_socket;
        m_limits->markIdle(this, m_address, [socket] { socket->abort(); });
    } else {
        m_limits->markBusy(this);
    }
}

void GuardedConnection::quietTooLong()
{
    if (m_closed)
        return;
    settle();
    // A request under way is the deadline's to end; an answer not begun is the service's time,
    // not the caller's.
    const bool answerBeingMade = m_read > 0 && writtenSoFar() == m_owed.front().writtenBefore;
    if (m_deadline.isActive() || answerBeingMade) {
        m_quiet.start();
        return;
    }
    if (held() > 0) {
        close(); // not reading what it was sent: closed at once, whatever it still holds unsent
        return;
    }
    // Idle with every answer sent: closed in the ordinary way, which keeps an answer the caller
    // has not read yet from being lost to a reset, and cut off if even that is not taken.
    m_closed = true;
    m_refused = true;
    judgeIdle();
    QTcpSocket* socket = m_socket;
    socket->disconnectFromHost();
    QTimer::singleShot(m_settings.idleTimeoutMs, socket, [socket] { socket->abort(); });
}

void GuardedConnection::close()
{
    m_closed = true;
    m_refused = true;
    m_deadline.stop();
    m_quiet.stop();
    judgeIdle();
    m_socket->abort();
}

void GuardedConnection::refuse(QByteArrayView statusLine, QByteArrayView message, QByteArrayView headers)
{
    // Nothing more is framed or read; requests already whole are still answered first, in order.
    m_refused = true;
    m_deadline.stop();
    judgeIdle();
    if (statusLine.isEmpty()) {
        close(); // refused whole
        return;
    }
    const QByteArray body = R"({"error":")" + message.toByteArray() + R"("})";
    m_refusal = "HTTP/1.1 " + statusLine.toByteArray() + "\r\nContent-Type: application/json\r\nConnection: close\r\n"
        + headers.toByteArray() + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    dropPastTheOwed();
    settle();
}

void GuardedConnection::sendRefusal()
{
    m_socket->write(std::exchange(m_refusal, {}));
    m_closed = true;
    m_quiet.stop();
    // Closed a moment later: closing at once while the sender still sends would reset the
    // connection and lose the answer on its way. Meanwhile what arrives is dropped unread, and a
    // caller that does not take the answer is cut off after the idle time.
    QTcpSocket* socket = m_socket;
    QTimer::singleShot(1000, socket, [socket] { socket->disconnectFromHost(); });
    QTimer::singleShot(1000 + m_settings.idleTimeoutMs, socket, [socket] { socket->abort(); });
}

} // namespace kavori::service

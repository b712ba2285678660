#include "GuardedConnection.h"

#include "BodyBudget.h"
#include "ConnectionLimits.h"
#include "FramedSocket.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace kavori::service {

namespace {

using Piece = RequestFraming::Piece;

// How long a caller refused for want of room is asked to wait before trying again.
constexpr int retryAfterSeconds = 5;

// The most requests a connection may send ahead of their answers.
constexpr qsizetype maxOwed = 64;

// How much of a body is gathered before it is handed over.
constexpr qsizetype bodySlice = 1024 * 1024;

} // namespace

GuardedConnection::GuardedConnection(QTcpSocket* connection, QByteArray address, Settings settings,
    std::shared_ptr<ConnectionLimits> limits, std::shared_ptr<BodyBudget> bodies)
    : m_socket(connection)
    , m_served(new FramedSocket(connection, [this](bool abort) { abort ? close() : finish(false); }))
    , m_address(std::move(address))
    , m_settings(settings)
    , m_limits(std::move(limits))
    , m_bodies(std::move(bodies))
    // A chunked body is gathered whole before the server sees it, so it gets a quarter of the
    // limit; the app always announces its length.
    , m_framing(settings.maxRequestBytes, settings.maxRequestBytes / 4, settings.maxHeadBytes, settings.bodyLimit)
{
    setParent(m_served);
    connection->setParent(this);
    // Each request must arrive whole within the deadline from its first byte (the first request
    // from the hand-over): a caller that sends part of one and stops holds nothing for long.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(m_settings.requestDeadlineMs);
    connect(&m_deadline, &QTimer::timeout, this,
        [this] { refuse("408 Request Timeout", "The request took too long to arrive."); });
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(m_settings.idleTimeoutMs);
    connect(&m_quiet, &QTimer::timeout, this, &GuardedConnection::quietTooLong);
    connect(connection, &QIODevice::readyRead, this, &GuardedConnection::arrived);
    connect(connection, &QIODevice::bytesWritten, this, &GuardedConnection::written);
    connect(connection, &QAbstractSocket::disconnected, this, &GuardedConnection::gone);
    if (auto* tls = qobject_cast<QSslSocket*>(connection))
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

qint64 GuardedConnection::held() const
{
    const auto* tls = qobject_cast<const QSslSocket*>(m_socket);
    return m_socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

void GuardedConnection::arrived()
{
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    if (m_refused || m_closed || m_framing.closed()) {
        // Dropped unread: nobody reads what follows a refused request, or the last one.
        m_arrivedPastTheLast = true;
        return;
    }
    progressed();
    const qsizetype completedBefore = m_framing.completed();
    const RequestFraming::Verdict verdict = m_framing.take(bytes);
    for (Piece& piece : m_framing.takePieces()) {
        if (piece.kind == Piece::Kind::End)
            ++m_waitingEnds;
        else if (piece.kind == Piece::Kind::Head)
            m_waitingHeadBytes += piece.bytes.size();
        m_waiting.append(std::move(piece));
    }
    if (m_framing.bytesPastTheLast() > 0)
        m_arrivedPastTheLast = true;
    if (!judge(verdict, completedBefore))
        return;
    // Requests sent ahead of their answers are few and small, or the connection is refused whole.
    if (m_waitingEnds + (m_busy ? 1 : 0) > maxOwed || m_waitingHeadBytes > m_settings.maxHeadBytes) {
        refuse({}, {});
        return;
    }
    handOver();
    judgeIdle();
}

void GuardedConnection::handOver()
{
    while (!m_busy && !m_closed && !m_waiting.isEmpty()) {
        Piece piece = m_waiting.takeFirst();
        switch (piece.kind) {
        case Piece::Kind::Continue:
            // The caller waits for this before it sends the body; the answers before have gone.
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            break;
        case Piece::Kind::Head:
            m_waitingHeadBytes -= piece.bytes.size();
            m_served->answers().expect(piece.bytes.startsWith("HEAD "));
            deliver(piece.bytes);
            break;
        case Piece::Kind::Body:
            // Gathered and handed over a megabyte at a time: the server holds a body it reads in
            // the small pieces a connection brings several times over, and reading a large body
            // in one turn would hold every other caller meanwhile.
            m_bodiesHanded += piece.bytes.size();
            m_body.append(piece.bytes);
            if (m_body.size() >= bodySlice)
                deliver(std::exchange(m_body, {}));
            break;
        case Piece::Kind::End:
            if (!m_body.isEmpty())
                deliver(std::exchange(m_body, {}));
            --m_waitingEnds;
            m_busy = true;
            m_answering = { m_writtenBeforeDelivery, m_bodiesHanded, piece.closes, ++m_handed };
            // The server reads each request whole as it is handed over: anything left unread is a
            // request it took otherwise, and the connection cannot be followed further.
            if (m_served->bytesAvailable() > 0 && !m_closed)
                refuse({}, {});
            break;
        }
    }
}

void GuardedConnection::deliver(const QByteArray& plain)
{
    // The server may answer as it reads the last byte of a request.
    m_writtenBeforeDelivery = m_served->written();
    m_served->deliver(plain);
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

void GuardedConnection::progressed()
{
    if (!m_closed)
        m_quiet.start();
}

void GuardedConnection::written(qint64)
{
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
            settle();
            judgeIdle();
        },
        Qt::QueuedConnection);
}

void GuardedConnection::settle()
{
    if (m_closed)
        return;
    if (m_busy) {
        if (m_served->written() == m_answering.writtenBefore)
            return; // its answer has not begun
        // Its route has read its body: it is no longer held.
        if (m_answering.bodyBytes > m_released) {
            m_bodies->release(m_answering.bodyBytes - m_released);
            m_released = m_answering.bodyBytes;
        }
        // A live stream's first bytes have gone long before its end: it is not idle, and what was
        // sent behind it waits.
        if (m_served->answers().ended() < m_answering.number || held() > 0)
            return; // its answer is still being made, or going out
        m_busy = false;
        // Nothing follows an answer that said it closes the connection: what waits behind it is
        // dropped, as its caller was told.
        if (m_answering.closes || m_served->answers().last()) {
            finish(m_arrivedPastTheLast || !m_waiting.isEmpty());
            return;
        }
    }
    handOver();
    if (!m_busy && m_waiting.isEmpty() && !m_refusal.isEmpty())
        sendRefusal();
}

void GuardedConnection::judgeIdle()
{
    // Idle, and among the first to make room for others, only between requests with every answer
    // sent.
    const bool idle
        = !m_refused && !m_closed && !m_framing.midRequest() && !m_framing.closed() && !m_busy && m_waiting.isEmpty();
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
    const bool answerBeingMade = m_busy && m_served->written() == m_answering.writtenBefore;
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
    finish(false);
}

void GuardedConnection::finish(bool linger)
{
    if (m_closed)
        return;
    m_closed = true;
    m_refused = true;
    m_deadline.stop();
    m_quiet.stop();
    m_served->seal();
    judgeIdle();
    QTcpSocket* socket = m_socket;
    const int lingerMs = linger ? m_settings.lingerMs : 0;
    if (lingerMs > 0)
        QTimer::singleShot(lingerMs, socket, [socket] { socket->disconnectFromHost(); });
    else
        socket->disconnectFromHost();
    QTimer::singleShot(lingerMs + m_settings.idleTimeoutMs, socket, [socket] { socket->abort(); });
}

void GuardedConnection::close()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        gone();
        return;
    }
    m_closed = true;
    m_refused = true;
    m_deadline.stop();
    m_quiet.stop();
    judgeIdle();
    m_socket->abort();
}

void GuardedConnection::gone()
{
    m_closed = true;
    m_refused = true;
    m_deadline.stop();
    m_quiet.stop();
    m_body = QByteArray();
    m_waiting.clear();
    judgeIdle();
    m_served->connectionClosed();
    m_served->deleteLater();
}

void GuardedConnection::refuse(QByteArrayView statusLine, QByteArrayView message, QByteArrayView headers)
{
    // Nothing more is framed or read; requests already whole are still answered first, in order,
    // and what was framed of the refused one goes.
    m_refused = true;
    m_deadline.stop();
    while (!m_waiting.isEmpty() && m_waiting.back().kind != Piece::Kind::End) {
        if (m_waiting.back().kind == Piece::Kind::Head)
            m_waitingHeadBytes -= m_waiting.back().bytes.size();
        m_waiting.removeLast();
    }
    // The body held is the refused request's when no request waits whole.
    if (m_waiting.isEmpty())
        m_body = QByteArray();
    judgeIdle();
    if (statusLine.isEmpty()) {
        close(); // refused whole
        return;
    }
    const QByteArray body = R"({"error":")" + message.toByteArray() + R"("})";
    m_refusal = "HTTP/1.1 " + statusLine.toByteArray() + "\r\nContent-Type: application/json\r\nConnection: close\r\n"
        + headers.toByteArray() + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    settle();
}

void GuardedConnection::sendRefusal()
{
    m_served->seal();
    m_socket->write(std::exchange(m_refusal, {}));
    // Closed a moment later: closing at once while the sender still sends would reset the
    // connection and lose the answer on its way. Meanwhile what arrives is dropped unread, and a
    // caller that does not take the answer is cut off after the idle time.
    finish(true);
}

} // namespace kavori::service

#include "GuardedTlsServer.h"

#include "BodyBudget.h"
#include "ConnectionLimits.h"
#include "RequestFraming.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace kavori::service {

namespace {

// The longest head (request line and headers) a request may have. The longest any caller sends is
// a notebook list naming the notebooks it holds, some twenty kilobytes.
constexpr qsizetype maxHeadBytes = 64 * 1024;

// Drops what has arrived unread. The HTTP server reads inside a transaction, which would keep it.
void discardArrived(QTcpSocket* socket)
{
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
}

// How long a caller refused for want of room is asked to wait before trying again.
constexpr int retryAfterSeconds = 5;

// Answers a request the HTTP server will never see and closes the connection.
void refuse(QTcpSocket* socket, QByteArrayView statusLine, QByteArrayView message, QByteArrayView headers = {})
{
    const QByteArray body = R"({"error":")" + message.toByteArray() + R"("})";
    socket->write("HTTP/1.1 " + statusLine.toByteArray() + "\r\nContent-Type: application/json\r\nConnection: close\r\n"
        + headers.toByteArray() + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closed a moment later: closing at once while the sender still sends would reset the
    // connection and lose the answer on its way. Meanwhile what arrives is dropped unread.
    QTimer::singleShot(1000, socket, [socket] { socket->disconnectFromHost(); });
}

// The caller's address, an IPv4 one alike on either listener; empty when it cannot be told.
QByteArray peerAddress(qintptr descriptor)
{
    sockaddr_storage storage {};
    socklen_t size = sizeof storage;
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&storage), &size) != 0)
        return {};
    QHostAddress address(reinterpret_cast<const sockaddr*>(&storage));
    bool ipv4 = false;
    const quint32 v4 = address.toIPv4Address(&ipv4);
    if (ipv4)
        address = QHostAddress(v4);
    return address.toString().toLatin1();
}

// What the guard follows of one connection besides its framing.
struct Watched {
    bool refused = false;
    qint64 answered = 0; // requests whose answers have begun to go out
    qint64 reserved = 0; // body bytes taken from the budget
    qint64 released = 0; // and given back
};

} // namespace

GuardedTlsServer::GuardedTlsServer(
    Settings settings, std::shared_ptr<ConnectionLimits> limits, std::shared_ptr<BodyBudget> bodies, QObject* parent)
    : QSslServer(parent)
    , m_settings(settings)
    , m_limits(std::move(limits))
    , m_bodies(std::move(bodies))
    , m_handshaker(new QObject)
{
    setMaxPendingConnections(4096);
    // A burst of connections waits in the kernel's queue until the service takes them; beyond the
    // queue's length the system drops new ones, and callers retry only after a second or more.
    setListenBacklogSize(1024);
    // Out of files for a moment, the listener stops taking connections for good; it tries again
    // shortly, by when connections have gone.
    connect(
        this, &QTcpServer::acceptError, this, [this] { QTimer::singleShot(100, this, [this] { resumeAccepting(); }); });
    m_handshakes.setObjectName(QStringLiteral("TLS handshakes"));
    m_handshaker->moveToThread(&m_handshakes);
    // Connections still shaking hands go with their thread's object, on that thread.
    connect(&m_handshakes, &QThread::finished, m_handshaker, &QObject::deleteLater);
    m_handshakes.start();
}

GuardedTlsServer::~GuardedTlsServer()
{
    m_handshakes.quit();
    m_handshakes.wait();
}

void GuardedTlsServer::incomingConnection(qintptr descriptor)
{
    const QByteArray address = peerAddress(descriptor);
    if (!m_limits->roomFor(address)) {
        ::close(int(descriptor));
        return;
    }
    m_limits->add(address);
    QThread* serving = thread();
    GuardedTlsServer* server = this; // only as the context of the hand-over, which it outlives
    const QSslConfiguration tls = sslConfiguration();
    const int timeoutMs = m_settings.handshakeTimeoutMs;
    QObject* handshaker = m_handshaker;
    std::shared_ptr<ConnectionLimits> limits = m_limits;
    QMetaObject::invokeMethod(handshaker, [=] {
        auto* socket = new QSslSocket(handshaker);
        // Counted until it goes, on whichever thread.
        connect(socket, &QObject::destroyed, server, [limits, address] { limits->release(address); });
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(int(descriptor));
            delete socket;
            return;
        }
        socket->setSslConfiguration(tls);
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        auto handshaking = std::make_shared<QList<QMetaObject::Connection>>();
        const auto drop = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        *handshaking << connect(deadline, &QTimer::timeout, socket, drop);
        *handshaking << connect(socket, &QAbstractSocket::errorOccurred, socket, drop);
        *handshaking << connect(socket, &QAbstractSocket::disconnected, socket, drop);
        *handshaking << connect(socket, &QSslSocket::encrypted, socket, [=] {
            for (const QMetaObject::Connection& c : std::as_const(*handshaking))
                disconnect(c);
            delete deadline;
            // Handed over once the TLS layer has finished with this turn: it is still at work
            // here, and the serving thread may use the socket as soon as it arrives.
            QMetaObject::invokeMethod(
                socket,
                [=] {
                    socket->setParent(nullptr);
                    socket->moveToThread(serving);
                    // A server gone meanwhile drops the hand-over, and the connection with it.
                    auto owned = std::make_shared<std::unique_ptr<QSslSocket>>(socket);
                    QMetaObject::invokeMethod(
                        server, [server, owned] { server->takeEncrypted(owned->release()); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        });
        deadline->start(timeoutMs);
        socket->startServerEncryption();
    });
}

void GuardedTlsServer::takeEncrypted(QSslSocket* socket)
{
    socket->setParent(this);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket); // the HTTP server takes it from here, at once
    // What arrived while the connection changed threads was announced to no one yet.
    if (socket->bytesAvailable() > 0)
        Q_EMIT socket->readyRead();
}

QTcpSocket* GuardedTlsServer::nextPendingConnection()
{
    QTcpSocket* socket = QSslServer::nextPendingConnection();
    if (socket)
        watch(socket);
    return socket;
}

void GuardedTlsServer::watch(QTcpSocket* socket)
{
    // A chunked body is gathered whole by the HTTP server before any route sees it, so it gets a
    // quarter of the limit; the app always announces its length.
    const qint64 maxRequestBytes = m_settings.maxRequestBytes;
    auto framing = std::make_shared<RequestFraming>(maxRequestBytes, maxRequestBytes / 4, maxHeadBytes);
    auto watched = std::make_shared<Watched>();
    ConnectionLimits* limits = m_limits.get();
    std::shared_ptr<BodyBudget> bodies = m_bodies;
    // Each request must arrive whole within the deadline from its first byte (the first request
    // from the hand-over): a caller that sends part of one and stops holds nothing for long.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    deadline->setInterval(m_settings.requestDeadlineMs);
    // Between requests, once the last answer has gone out, the connection may stay idle this long.
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(m_settings.idleTimeoutMs);
    const auto stopWatching = [socket, watched, limits, deadline, idle] {
        watched->refused = true;
        deadline->stop();
        idle->stop();
        limits->markBusy(socket);
    };
    connect(deadline, &QTimer::timeout, socket, [socket, stopWatching] {
        stopWatching();
        discardArrived(socket);
        refuse(socket, "408 Request Timeout", "The request took too long to arrive.");
    });
    connect(idle, &QTimer::timeout, socket, [socket, stopWatching] {
        stopWatching();
        socket->disconnectFromHost();
    });
    // Idle, and the first to make room for others, only between requests with every answer begun.
    const auto judgeIdle = [socket, framing, watched, limits, idle] {
        if (!framing->midRequest() && watched->answered >= framing->completed()) {
            limits->markIdle(socket);
            idle->start();
        } else {
            limits->markBusy(socket);
            idle->stop();
        }
    };
    // An answer going out: its request's body has been read by its route, and is no longer held.
    connect(socket, &QIODevice::bytesWritten, socket, [framing, watched, bodies, judgeIdle] {
        if (watched->refused)
            return;
        watched->answered = framing->completed();
        bodies->release(framing->bodyBytesCompleted() - watched->released);
        watched->released = framing->bodyBytesCompleted();
        judgeIdle();
    });
    // On the server, which outlives it: the socket's own connections end as it goes.
    connect(socket, &QObject::destroyed, this, [socket, watched, limits, bodies] {
        limits->markBusy(socket);
        bodies->release(watched->reserved - watched->released);
    });
    deadline->start();
    limits->markIdle(socket);
    // Connected before the HTTP server's own reader, so this runs first on every arrival and sees
    // each byte once: the server reads all that has arrived each time.
    connect(socket, &QIODevice::readyRead, socket, [=] {
        if (watched->refused) {
            discardArrived(socket); // dropped unread by anyone while the refusal goes out
            return;
        }
        const qint64 completedBefore = framing->completed();
        RequestFraming::Verdict verdict = framing->take(socket->peek(socket->bytesAvailable()));
        const qint64 announced = framing->bodyBytesAnnounced();
        if (verdict == RequestFraming::Verdict::Fine && announced > watched->reserved) {
            if (!bodies->reserve(announced - watched->reserved)) {
                stopWatching();
                discardArrived(socket);
                refuse(socket, "503 Service Unavailable", "The Kavori service is busy. Try again in a moment.",
                    "Retry-After: " + QByteArray::number(retryAfterSeconds) + "\r\n");
                return;
            }
            watched->reserved = announced;
        }
        if (verdict == RequestFraming::Verdict::Fine) {
            if (!framing->midRequest())
                deadline->stop();
            else if (!deadline->isActive() || framing->completed() != completedBefore)
                deadline->start();
            judgeIdle();
            return;
        }
        stopWatching();
        discardArrived(socket);
        switch (verdict) {
        case RequestFraming::Verdict::BodyTooLarge:
            refuse(socket, "413 Payload Too Large", "This request is too large for the Kavori service.");
            break;
        case RequestFraming::Verdict::HeadTooLarge:
            refuse(socket, "431 Request Header Fields Too Large", "This request’s headers are too large.");
            break;
        default:
            refuse(socket, "400 Bad Request", "This request could not be read.");
            break;
        }
    });
}

} // namespace kavori::service

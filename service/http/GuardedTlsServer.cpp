#include "GuardedTlsServer.h"

#include "RequestFraming.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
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

// Answers a request the HTTP server will never see and closes the connection.
void refuse(QTcpSocket* socket, QByteArrayView statusLine, QByteArrayView message)
{
    const QByteArray body = R"({"error":")" + message.toByteArray() + R"("})";
    socket->write("HTTP/1.1 " + statusLine.toByteArray()
        + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closed a moment later: closing at once while the sender still sends would reset the
    // connection and lose the answer on its way. Meanwhile what arrives is dropped unread.
    QTimer::singleShot(1000, socket, [socket] { socket->disconnectFromHost(); });
}

} // namespace

GuardedTlsServer::GuardedTlsServer(
    qint64 maxRequestBytes, int handshakeTimeoutMs, int requestDeadlineMs, QObject* parent)
    : QSslServer(parent)
    , m_maxRequestBytes(maxRequestBytes)
    , m_handshakeTimeoutMs(handshakeTimeoutMs)
    , m_requestDeadlineMs(requestDeadlineMs)
    , m_handshaker(new QObject)
{
    setMaxPendingConnections(4096);
    // A burst of connections waits in the kernel's queue until the service takes them; beyond the
    // queue's length the system drops new ones, and callers retry only after a second or more.
    setListenBacklogSize(1024);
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
    QThread* serving = thread();
    GuardedTlsServer* server = this; // only as the context of the hand-over, which it outlives
    const QSslConfiguration tls = sslConfiguration();
    const int timeoutMs = m_handshakeTimeoutMs;
    QObject* handshaker = m_handshaker;
    QMetaObject::invokeMethod(handshaker, [=] {
        auto* socket = new QSslSocket(handshaker);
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
    auto framing = std::make_shared<RequestFraming>(m_maxRequestBytes, m_maxRequestBytes / 4, maxHeadBytes);
    auto refused = std::make_shared<bool>(false);
    // Each request must arrive whole within the deadline from its first byte (the first request
    // from the hand-over): a caller that sends part of one and stops holds nothing for long.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    deadline->setInterval(m_requestDeadlineMs);
    connect(deadline, &QTimer::timeout, socket, [socket, refused] {
        *refused = true;
        discardArrived(socket);
        refuse(socket, "408 Request Timeout", "The request took too long to arrive.");
    });
    deadline->start();
    // Connected before the HTTP server's own reader, so this runs first on every arrival and sees
    // each byte once: the server reads all that has arrived each time.
    connect(socket, &QIODevice::readyRead, socket, [socket, framing, refused, deadline] {
        if (*refused) {
            discardArrived(socket); // dropped unread by anyone while the refusal goes out
            return;
        }
        const qint64 completedBefore = framing->completed();
        const RequestFraming::Verdict verdict = framing->take(socket->peek(socket->bytesAvailable()));
        if (verdict == RequestFraming::Verdict::Fine) {
            if (!framing->midRequest())
                deadline->stop();
            else if (!deadline->isActive() || framing->completed() != completedBefore)
                deadline->start();
            return;
        }
        *refused = true;
        deadline->stop();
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

#include "GuardedTlsServer.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <unistd.h>

namespace kavori::service {

namespace {

// What the guard knows of the request arriving on one connection.
struct Incoming {
    bool chunked = false;
    qint64 chunkedBytes = 0;
    bool refused = false;
};

bool startsWithRequestLine(const QByteArray& head)
{
    for (const char* method : { "GET ", "POST ", "PUT ", "PATCH ", "DELETE ", "HEAD ", "OPTIONS " }) {
        if (head.startsWith(method))
            return true;
    }
    return false;
}

} // namespace

GuardedTlsServer::GuardedTlsServer(qint64 maxRequestBytes, int handshakeTimeoutMs, QObject* parent)
    : QSslServer(parent)
    , m_maxRequestBytes(maxRequestBytes)
    , m_handshakeTimeoutMs(handshakeTimeoutMs)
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
    auto incoming = std::make_shared<Incoming>();
    const qint64 limit = m_maxRequestBytes;
    // Connected before the HTTP server's own reader, so this runs first on every arrival.
    connect(socket, &QIODevice::readyRead, socket, [socket, incoming, limit] {
        if (incoming->refused) {
            socket->readAll(); // dropped unread by anyone while the refusal goes out
            return;
        }
        const QByteArray head = socket->peek(16 * 1024);
        if (startsWithRequestLine(head)) {
            const qsizetype end = head.indexOf("\r\n\r\n");
            incoming->chunked = false;
            incoming->chunkedBytes = 0;
            for (const QByteArray& line : head.left(end < 0 ? head.size() : end).split('\n')) {
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed().toLower();
                if (name == "content-length") {
                    bool ok = false;
                    const qint64 length = value.toLongLong(&ok);
                    if (!ok || length > limit)
                        incoming->refused = true;
                } else if (name == "transfer-encoding" && value.contains("chunked")) {
                    incoming->chunked = true;
                }
            }
        }
        if (incoming->chunked) {
            // A chunked body is gathered whole by the HTTP server before any route sees it, so it
            // gets a quarter of the limit; the app always announces its length.
            incoming->chunkedBytes += socket->bytesAvailable();
            if (incoming->chunkedBytes > limit / 4)
                incoming->refused = true;
        }
        if (!incoming->refused)
            return;
        socket->readAll();
        const QByteArray body = R"({"error":"This request is too large for the Kavori service."})";
        socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\nConnection: close\r\n"
                      "Content-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // Closed a moment later: closing at once while the sender still sends would reset the
        // connection and lose the answer on its way. Meanwhile what arrives is dropped unread.
        QTimer::singleShot(1000, socket, [socket] { socket->disconnectFromHost(); });
    });
}

} // namespace kavori::service

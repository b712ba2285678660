/*
 * Passes a request from one running process to another of the same user over a local socket. The
 * sender calls forward(), which connects, checks the peer, writes one newline-ended request and
 * waits for the ok reply. The receiver calls listen(); acceptConnections() then checks and times
 * each connection, and readFrom() decodes its line, answers and emits requestReceived. Call
 * forward() first, because listen() takes over a name that is already in use.
 */
#include "LocalInstanceChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

namespace kavori {

namespace {
const QByteArray okReply = QByteArrayLiteral("ok\n");
}

bool localPeerIsSameUser(qintptr socketDescriptor)
{
#ifdef SO_PEERCRED
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    // Without SO_PEERCRED no peer passes, so forward() returns false and acceptConnections() drops
    // its connections.
    Q_UNUSED(socketDescriptor);
    return false;
#endif
}

LocalInstanceChannel::LocalInstanceChannel(QString serverName, QObject* parent)
    : InstanceChannel(parent)
    , m_serverName(std::move(serverName))
{
}

LocalInstanceChannel::~LocalInstanceChannel() = default;

QString LocalInstanceChannel::defaultServerName()
{
    // Qt checks that the runtime folder belongs to the user and is private before naming it.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("kavori-instance"));
    // The user id keeps the names of two users apart, for example kavori-instance-1000.
    return QStringLiteral("kavori-instance-%1").arg(::getuid());
}

bool LocalInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

bool LocalInstanceChannel::forward(const InstanceRequest& request)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(forwardTimeoutMs))
        return false;
    // Never hand a request to a listener that another user planted under our name.
    if (!localPeerIsSameUser(socket.socketDescriptor()))
        return false;
    socket.write(request.encode() + '\n');
    if (!socket.waitForBytesWritten(forwardTimeoutMs))
        return false;
    QByteArray reply;
    // The reply may come in pieces: after "ok" the size is 2 of 3, so the loop waits again, with a
    // fresh timeout.
    while (reply.size() < okReply.size() && socket.waitForReadyRead(forwardTimeoutMs))
        reply += socket.readAll();
    return reply == okReply;
}

bool LocalInstanceChannel::listen()
{
    if (isListening())
        return true;
    // The server outlives a failed listen(), so a retry reuses it and newConnection is connected
    // only once.
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &LocalInstanceChannel::acceptConnections);
    }
    if (m_server->listen(m_serverName))
        return true;
    // A socket file left by a crashed instance: nobody answered forward(), so take its place.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_serverName);
        return m_server->listen(m_serverName);
    }
    return false;
}

void LocalInstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!localPeerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Started once and not restarted by incoming data, so it bounds the whole connection; as
        // the socket's child it goes with it.
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setTimerType(Qt::CoarseTimer);
        connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
        idle->start(idleTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // Bytes that came before readyRead was connected may raise no further signal, and the
        // request would wait until the timer aborts it.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void LocalInstanceChannel::readFrom(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        // Cap what a connection may hold before its line ends.
        if (socket->bytesAvailable() > InstanceRequest::maxEncodedSize)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(InstanceRequest::maxEncodedSize + 2).trimmed();
    const std::optional<InstanceRequest> request = InstanceRequest::decode(line);
    if (request)
        socket->write(okReply);
    // Pending bytes are still written before the socket closes, so the ok goes out. An undecodable
    // line gets no reply, which makes forward() return false.
    socket->disconnectFromServer();
    if (request)
        Q_EMIT requestReceived(*request);
}

} // namespace kavori

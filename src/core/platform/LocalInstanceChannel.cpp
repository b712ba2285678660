#include "LocalInstanceChannel.h"

#include <QDeadlineTimer>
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
const QByteArray refusedReply = QByteArrayLiteral("refused\n");
// How long listen() waits to learn whether a socket file still has a live instance behind it.
constexpr int liveProbeMs = 500;

// Whether a server listens under the name: a socket file left by a crash refuses connections.
bool answersAtName(const QString& serverName)
{
    QLocalSocket probe;
    probe.connectToServer(serverName);
    return probe.waitForConnected(liveProbeMs);
}

} // namespace

bool localPeerIsSameUser(qintptr socketDescriptor)
{
#ifdef SO_PEERCRED
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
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
    return QStringLiteral("kavori-instance-%1").arg(::getuid());
}

bool LocalInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

InstanceChannel::Handover LocalInstanceChannel::forward(const InstanceRequest& request)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(forwardTimeoutMs))
        return Handover::nobody;
    // Never hand a request to a listener that another user planted under our name.
    if (!localPeerIsSameUser(socket.socketDescriptor()))
        return Handover::nobody;
    // An app that reads this sending only after its sender gave up waiting must not serve it:
    // the sender tells its user the app is not answering. The margin covers the answer's way back.
    InstanceRequest sending = request;
    sending.answerBy = QDeadlineTimer(forwardTimeoutMs - answerMarginMs).deadline();
    // A request too long to take is sent only as far as the running instance needs to see that it
    // is: one byte past the limit, without the line's end. It answers that it refused.
    const QByteArray encoded = sending.encode();
    socket.write(encoded.size() > InstanceRequest::maxEncodedSize ? encoded.left(InstanceRequest::maxEncodedSize + 1)
                                                                  : encoded + '\n');
    if (!socket.waitForBytesWritten(forwardTimeoutMs))
        return Handover::nobody;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= refusedReply.size() && socket.waitForReadyRead(forwardTimeoutMs))
        reply += socket.readAll();
    if (reply.isEmpty() && socket.bytesAvailable() > 0)
        reply = socket.readAll();
    if (reply == okReply)
        return Handover::taken;
    if (reply == refusedReply)
        return Handover::refused;
    return Handover::nobody;
}

bool LocalInstanceChannel::listen()
{
    if (isListening())
        return true;
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &LocalInstanceChannel::acceptConnections);
    }
    // A live instance keeps its socket: listening would put a new one in its place (Qt makes an
    // owner-only socket aside and renames it over the name), and every later start would come here.
    if (answersAtName(m_serverName))
        return false;
    if (m_server->listen(m_serverName))
        return true;
    // A socket file left by a crashed instance is taken over; one that a live instance still
    // listens on is not, even when that instance did not answer: it keeps its later starts.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        if (answersAtName(m_serverName))
            return false;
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
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setTimerType(Qt::CoarseTimer);
        connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
        idle->start(idleTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void LocalInstanceChannel::readFrom(QLocalSocket* socket)
{
    if (socket->property("answered").toBool()) {
        socket->readAll(); // what follows an answer is dropped unread
        return;
    }
    // Cap what a connection may hold before its line ends: past it the request is refused, with
    // an answer, so the later start knows an instance runs and does not start a second one.
    const qsizetype lineEnd = socket->peek(InstanceRequest::maxEncodedSize + 2).indexOf('\n');
    const bool overlong = lineEnd < 0 && socket->bytesAvailable() > InstanceRequest::maxEncodedSize;
    if (lineEnd < 0 && !overlong)
        return;
    std::optional<InstanceRequest> request;
    if (!overlong)
        request = InstanceRequest::decode(socket->read(lineEnd + 1).trimmed());
    socket->setProperty("answered", true);
    socket->readAll();
    // Its sender stopped waiting for the answer and told its user this app is not answering:
    // served now, the request would be done after all, and once more when the user tries again.
    // A sending of the same identity still waited for is served when it is read.
    if (request && request->answerBy && QDeadlineTimer::current().deadline() > *request->answerBy) {
        socket->abort();
        return;
    }
    socket->write(request ? okReply : refusedReply);
    socket->disconnectFromServer();
    if (request && !request->id.isNull()) {
        if (m_servedIds.contains(request->id))
            return;
        m_servedIds.append(request->id);
        if (m_servedIds.size() > servedIdsKept)
            m_servedIds.removeFirst();
    }
    if (request) {
        request->answerBy.reset(); // the channel's own
        Q_EMIT requestReceived(*request);
    } else if (overlong)
        Q_EMIT overlongRequestRefused();
}

} // namespace kavori

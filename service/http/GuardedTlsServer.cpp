#include "GuardedTlsServer.h"

#include "BodyBudget.h"
#include "ConnectionLimits.h"
#include "FramedSocket.h"
#include "GuardedConnection.h"
#include "OwnAccountGate.h"

#include <QHostAddress>
#include <QPointer>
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

} // namespace

GuardedTlsServer::GuardedTlsServer(Settings settings, std::shared_ptr<OwnAccountGate> gate,
    std::shared_ptr<ConnectionLimits> limits, std::shared_ptr<BodyBudget> bodies, QObject* parent)
    : QSslServer(parent)
    , m_settings(settings)
    , m_gate(std::move(gate))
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
    // One question to the kernel, answered in some 15 µs however many sockets there are, so it is
    // asked right here, before the connection counts against any limit.
    if (!m_gate->admits(int(descriptor))) {
        ::close(int(descriptor));
        return;
    }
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
    // The connection while it shakes hands, touched on the handshake thread alone. It is idle
    // until it is handed over: a crowd that never finishes gives way to new callers.
    auto shaking = std::make_shared<QSslSocket*>(nullptr);
    m_limits->markIdle(shaking.get(), address, [handshaker = QPointer<QObject>(handshaker), shaking] {
        if (!handshaker)
            return;
        QMetaObject::invokeMethod(handshaker, [shaking] {
            if (QSslSocket* socket = std::exchange(*shaking, nullptr)) {
                socket->abort();
                socket->deleteLater();
            }
        });
    });
    QMetaObject::invokeMethod(handshaker, [=] {
        auto* socket = new QSslSocket(handshaker);
        // Counted until it goes, on whichever thread.
        connect(socket, &QObject::destroyed, server, [limits, address, shaking] {
            limits->markBusy(shaking.get());
            limits->release(address);
        });
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(int(descriptor));
            delete socket;
            return;
        }
        *shaking = socket;
        socket->setSslConfiguration(tls);
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        auto handshaking = std::make_shared<QList<QMetaObject::Connection>>();
        const auto drop = [socket, shaking] {
            *shaking = nullptr;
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
            *shaking = nullptr;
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
                        server,
                        [server, owned, shaking, address] {
                            server->m_limits->markBusy(shaking.get());
                            server->takeEncrypted(owned->release(), address);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        });
        deadline->start(timeoutMs);
        socket->startServerEncryption();
    });
}

void GuardedTlsServer::takeEncrypted(QSslSocket* socket, const QByteArray& address)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }
    GuardedConnection::Settings settings { m_settings.maxRequestBytes, maxHeadBytes, m_settings.requestDeadlineMs,
        m_settings.idleTimeoutMs };
    settings.bodyLimit = m_settings.bodyLimit;
    auto* guard = new GuardedConnection(socket, address, settings, m_limits, m_bodies);
    guard->served()->setParent(this);
    addPendingConnection(guard->served()); // the HTTP server takes it from here, at once
    // What arrived while the connection changed threads was announced to no one yet.
    if (socket->bytesAvailable() > 0)
        guard->arrived();
}

} // namespace kavori::service

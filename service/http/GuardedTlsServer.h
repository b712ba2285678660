#pragma once

#include "RequestFraming.h"

#include <QSslServer>
#include <QThread>
#include <memory>

namespace kavori::service {

class BodyBudget;
class ConnectionLimits;
class OwnAccountGate;

// The service's TLS listener. A connection from another computer account than the service's is
// closed as it is taken, before a byte is read or sent and before it counts against any limit.
// Handshakes run on a thread of their own and only connections that
// complete theirs reach the HTTP server: a crowd of callers that connect and never finish (or
// finish slowly) costs the serving thread nothing, and each is closed once the handshake time has
// passed. A connection that completes its handshake gets a GuardedConnection, the one reader of
// its bytes, and the HTTP server reads only what that guard hands it: the requests it framed, each
// written out again in one plain form. It frames every request as it arrives, whatever its method
// and however its bytes are split: one that announces a body above maxRequestBytes or above what
// its route takes, or a chunked body that grows past a quarter of it, is answered 413, one whose head runs past 64 KB
// or holds more fields than the HTTP server takes 431, one that is no plain request 400, one whose arriving body would
// take the bodies held at once past their budget 503, and one not whole within requestDeadlineMs of its first byte 408;
// the connection is closed before more is read, so no request can make the service hold more. A connection that makes
// no progress for idleTimeoutMs is closed, and the limits shared by the listeners bound how many connections are held,
// handshakes included.
class GuardedTlsServer final : public QSslServer {
    Q_OBJECT
public:
    struct Settings {
        qint64 maxRequestBytes = 0;
        int handshakeTimeoutMs = 5000;
        int requestDeadlineMs = 20000;
        int idleTimeoutMs = 20000;
        // The most body each route takes, judged from the request's head; none: maxRequestBytes.
        RequestFraming::BodyLimit bodyLimit;
    };

    GuardedTlsServer(Settings settings, std::shared_ptr<OwnAccountGate> gate, std::shared_ptr<ConnectionLimits> limits,
        std::shared_ptr<BodyBudget> bodies, QObject* parent = nullptr);
    ~GuardedTlsServer() override;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void takeEncrypted(QSslSocket* socket, const QByteArray& address);

    Settings m_settings;
    std::shared_ptr<OwnAccountGate> m_gate;
    std::shared_ptr<ConnectionLimits> m_limits;
    std::shared_ptr<BodyBudget> m_bodies;
    QThread m_handshakes;
    QObject* m_handshaker; // lives on m_handshakes; the parent of connections still shaking hands
};

} // namespace kavori::service

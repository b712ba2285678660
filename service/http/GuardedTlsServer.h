#pragma once

#include <QSslServer>
#include <QThread>

namespace kavori::service {

// The service's TLS listener. Handshakes run on a thread of their own and only connections that
// complete theirs reach the HTTP server: a crowd of callers that connect and never finish (or
// finish slowly) costs the serving thread nothing, and each is closed once the handshake time has
// passed. Once a connection is handed to the HTTP server, every request on it is judged as it
// arrives, whatever its method and however its bytes are split: one that announces a body above
// maxRequestBytes, or a chunked body that grows past a quarter of it, is answered 413, one whose
// head runs past 64 KB 431, and one not whole within requestDeadlineMs of its first byte 408; the
// connection is closed before more is read, so no request can make the service hold more.
class GuardedTlsServer final : public QSslServer {
    Q_OBJECT
public:
    GuardedTlsServer(qint64 maxRequestBytes, int handshakeTimeoutMs, int requestDeadlineMs, QObject* parent = nullptr);
    ~GuardedTlsServer() override;

    QTcpSocket* nextPendingConnection() override;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void takeEncrypted(QSslSocket* socket);
    void watch(QTcpSocket* socket);

    qint64 m_maxRequestBytes;
    int m_handshakeTimeoutMs;
    int m_requestDeadlineMs;
    QThread m_handshakes;
    QObject* m_handshaker; // lives on m_handshakes; the parent of connections still shaking hands
};

} // namespace kavori::service

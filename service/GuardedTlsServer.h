#pragma once

#include <QSslServer>

namespace kavori::service {

// The service's TLS listener. Connections still shaking hands never keep others from being
// accepted. Once a connection is handed to the HTTP server, a request that announces a body above
// maxRequestBytes, or a chunked body that grows past a quarter of it, is answered 413 and the
// connection closed before the body is read, so no request can make the service hold more.
class GuardedTlsServer final : public QSslServer {
    Q_OBJECT
public:
    GuardedTlsServer(qint64 maxRequestBytes, QObject* parent = nullptr);

    QTcpSocket* nextPendingConnection() override;

    static constexpr int handshakeTimeoutMs = 5000;

private:
    void watch(QTcpSocket* socket);

    qint64 m_maxRequestBytes;
};

} // namespace kavori::service

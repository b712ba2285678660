#include "GuardedTlsServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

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

GuardedTlsServer::GuardedTlsServer(qint64 maxRequestBytes, QObject* parent)
    : QSslServer(parent)
    , m_maxRequestBytes(maxRequestBytes)
{
    setHandshakeTimeout(handshakeTimeoutMs);
    // Connections still in their handshake count as pending: idle ones must not fill the queue
    // and hold back everyone else until they time out.
    setMaxPendingConnections(4096);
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

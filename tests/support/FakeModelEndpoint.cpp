/*
 * Runs an HTTP server on a free loopback port and answers one POST route. Each request is recorded
 * first, then either parked while the endpoint is held or answered at once; release() sends the
 * parked ones through the same answer step. That step reads the flood size, status and content
 * when it runs, so a parked request gets the settings in force at release, not those at its
 * arrival. It all relies on a running event loop.
 */
#include "FakeModelEndpoint.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

namespace kavori::test {

FakeModelEndpoint::FakeModelEndpoint()
{
    listen();
}

FakeModelEndpoint::FakeModelEndpoint(const QSslCertificate& certificate, const QSslKey& key)
    : m_tls(true)
{
    // The TLS setup has to come before listen(), which opens the port.
    m_server.sslSetup(certificate, key);
    listen();
}

void FakeModelEndpoint::listen()
{
    m_server.route(QStringLiteral("/v1/chat/completions"), QHttpServerRequest::Method::Post,
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            m_requests.push_back(QJsonDocument::fromJson(request.body()).object());
            m_callerPorts.push_back(responder.socket() ? responder.socket()->peerPort() : 0);
            if (m_held) {
                m_waiting.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
                return;
            }
            answer(std::move(responder));
        });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

FakeModelEndpoint::~FakeModelEndpoint() = default;

QUrl FakeModelEndpoint::url() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/v1/chat/completions")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_port));
}

void FakeModelEndpoint::release()
{
    m_held = false;
    // The list is moved out first, so m_waiting is empty and ready for new requests while the old
    // ones are answered in order of arrival.
    auto waiting = std::move(m_waiting);
    for (auto& r : waiting)
        answer(std::move(*r));
}

void FakeModelEndpoint::answer(QHttpServerResponder&& responder)
{
    // A pending flood goes before the status, so it is sent even after refuseWith().
    if (m_floodBytes > 0)
        return flood(std::move(responder));
    if (m_status < 200 || m_status >= 300) {
        responder.write(QJsonDocument(QJsonObject { { QStringLiteral("error"), QStringLiteral("model refused") } }),
            QHttpServerResponder::StatusCode(m_status));
        return;
    }
    const QJsonObject body { { QStringLiteral("choices"),
        QJsonArray { QJsonObject { { QStringLiteral("index"), 0 },
            { QStringLiteral("message"),
                QJsonObject { { QStringLiteral("role"), QStringLiteral("assistant") },
                    { QStringLiteral("content"), m_content } } } } } } };
    responder.write(QJsonDocument(body));
}

void FakeModelEndpoint::flood(QHttpServerResponder&& responder)
{
    // Taking the size resets it to 0, so one answer floods and the following ones are ordinary
    // again.
    const qint64 total = std::exchange(m_floodBytes, 0);
    m_floodSent = 0;
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTcpSocket* socket = held->socket();
    held->writeStatusLine();
    held->writeHeaders({ { "Content-Type", "application/json" }, { "Transfer-Encoding", "chunked" } });
    // HTTP chunk framing: the length in hex, then the data. A full piece of 65536 bytes is headed
    // "10000".
    const auto chunk
        = [](const QByteArray& data) { return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"; };
    held->writeBody(chunk(R"({"choices":[{"message":{"content":")"));
    auto more = std::make_shared<QMetaObject::Connection>();
    // The lambda stored in the connection holds the responder, which keeps it alive after this
    // function returns; disconnecting lets it go.
    const auto send = [this, socket, total, held, chunk, more] {
        const QByteArray piece(64 * 1024, 'a');
        // Stops at 256 KiB queued and resumes on bytesWritten, so a slow caller slows the flood
        // instead of filling memory. Pieces go whole: a total of 100000 sends 131072.
        while (socket->bytesToWrite() < 256 * 1024 && m_floodSent < total
            && socket->state() == QAbstractSocket::ConnectedState) {
            socket->write(chunk(piece));
            m_floodSent += piece.size();
        }
        // The connection tests false once disconnected, so the closing JSON and the zero-length
        // last chunk go out once.
        if (m_floodSent >= total && *more) {
            socket->write(chunk(R"("}}]})") + "0\r\n\r\n");
            QObject::disconnect(*more);
        }
    };
    *more = QObject::connect(socket, &QTcpSocket::bytesWritten, socket, send);
    send();
}

QString FakeModelEndpoint::lastUserText() const
{
    if (m_requests.empty())
        return {};
    const QJsonArray messages = m_requests.back().value(QLatin1StringView("messages")).toArray();
    const QJsonValue content = messages.last().toObject().value(QLatin1StringView("content"));
    if (content.isString())
        return content.toString();
    // Content that is not a string is a list of parts; the first text part is taken.
    for (const QJsonValue& part : content.toArray()) {
        if (part.toObject().value(QLatin1StringView("type")).toString() == u"text")
            return part.toObject().value(QLatin1StringView("text")).toString();
    }
    return {};
}

} // namespace kavori::test

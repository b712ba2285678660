#pragma once

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>
#include <memory>
#include <vector>

namespace kavori::test {

// A stand-in for an OpenAI-compatible chat-completions server on loopback (plain HTTP): it
// records each request body and answers with the content it is given, or with a refusal. While
// held, answers wait until release().
class FakeModelEndpoint {
public:
    FakeModelEndpoint();
    // Served over TLS with this certificate and key.
    FakeModelEndpoint(const QSslCertificate& certificate, const QSslKey& key);
    ~FakeModelEndpoint();

    bool listening() const { return m_port != 0; }
    QUrl url() const;

    // The next answers: the message content, or an HTTP status outside 2xx to refuse with.
    void answerWith(const QString& content)
    {
        m_content = content;
        m_status = 200;
    }
    void refuseWith(int status) { m_status = status; }
    void hold(bool held) { m_held = held; }
    // The next answer: a chunked body whose text is this many bytes of "a", sent as fast as the
    // caller takes it with little held back, the connection kept open.
    void floodWith(qint64 bytes) { m_floodBytes = bytes; }
    // How much of the flood has gone out.
    qint64 floodSent() const { return m_floodSent; }
    // The caller's port of each request: the same port, the same connection.
    const std::vector<quint16>& callerPorts() const { return m_callerPorts; }
    // Sends the answers that waited.
    void release();

    const std::vector<QJsonObject>& requests() const { return m_requests; }
    // The text of the last request's last user message (its text part for an image request).
    QString lastUserText() const;

private:
    void listen();
    void answer(QHttpServerResponder&& responder);
    void flood(QHttpServerResponder&& responder);

    QHttpServer m_server;
    quint16 m_port = 0;
    bool m_tls = false;
    QString m_content;
    int m_status = 200;
    bool m_held = false;
    qint64 m_floodBytes = 0;
    qint64 m_floodSent = 0;
    std::vector<QJsonObject> m_requests;
    std::vector<quint16> m_callerPorts;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_waiting;
};

} // namespace kavori::test

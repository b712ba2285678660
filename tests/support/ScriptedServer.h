#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerResponder>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kavori::test {

// An HTTPS server on loopback that answers each path with replies a test scripts, and records
// every request it receives. Its certificate comes from a CA made for the test run, so clients
// trust it only by being handed that CA.
class ScriptedServer final : public QAbstractHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    struct Seen {
        QByteArray method;
        QString target; // path and query as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The header's value, null when the request had none.
        QByteArray header(const QByteArray& name) const;
        bool has(const QByteArray& name) const { return !header(name).isNull(); }
    };

    bool start(QString* error);
    QUrl origin() const;
    QList<QSslCertificate> authorities() const { return m_authorities; }

    // Answers requests for path (without query) with reply from now on.
    void on(const QString& path, Reply reply) { m_replies.insert(path, std::move(reply)); }
    void onJson(const QString& path, int status, const QByteArray& json)
    {
        on(path, { status, json, { { "Content-Type", "application/json" } } });
    }
    // When set, answers every request instead of the per-path replies.
    std::function<Reply(const Seen&)> handler;
    // When set, is handed the connection of every request and writes the raw HTTP reply itself
    // (a hostile server: endless, dripping or malformed replies).
    std::function<void(const Seen&, QTcpSocket*)> rawHandler;
    // Holds every reply back until release(), to keep requests in flight.
    void hold() { m_holding = true; }
    void release() { m_holding = false; }
    // Keeps the next request for path waiting, while every other one is answered, until
    // answerHeld() replies to it: an answer that arrives late.
    void holdNext(const QString& path) { m_holdNext.insert(path); }
    // Answers the waiting requests for path; false when none waits.
    bool answerHeld(const QString& path, const Reply& reply);
    // Answers only the one of them that has waited longest.
    bool answerFirstHeld(const QString& path, const Reply& reply);

    QList<Seen> seen;
    // The requests for one path.
    QList<Seen> seenFor(const QString& path) const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override { }
    static void answer(QHttpServerResponder& responder, const Reply& reply);

private:
    QTemporaryDir m_certificates;
    QList<QSslCertificate> m_authorities;
    quint16 m_port = 0;
    QMap<QString, Reply> m_replies;
    bool m_holding = false;
    QSet<QString> m_holdNext;
    std::vector<std::pair<QString, std::unique_ptr<QHttpServerResponder>>> m_held;
};

} // namespace kavori::test

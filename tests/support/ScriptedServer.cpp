/*
 * Serves HTTPS on loopback, records each request in `seen` and then chooses who replies. start()
 * comes first, as it makes the port and the authority that origin() and authorities() hand to
 * clients. handleRequest() tries in order: holding everything, holding this path once, rawHandler,
 * handler, and the per-path replies. A request held by path keeps its responder in m_held until
 * answerHeld() or answerFirstHeld() uses it.
 */
#include "ScriptedServer.h"

#include "service/http/CertificateAuthority.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslConfiguration>
#include <algorithm>

namespace kavori::test {

QByteArray ScriptedServer::Seen::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.isNull() ? QByteArray("") : value;
    }
    return {};
}

bool ScriptedServer::start(QString* error)
{
    service::CertificateAuthority ca(m_certificates.path());
    if (!ca.ensure(error))
        return false;
    m_authorities = { ca.caCertificate() };
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain({ ca.serverCertificate(), ca.caCertificate() });
    tls.setPrivateKey(ca.serverKey());
    sslSetup(tls);
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0 && error)
        *error = QStringLiteral("The scripted server couldn’t listen.");
    return m_port != 0;
}

QUrl ScriptedServer::origin() const
{
    return QUrl(QStringLiteral("https://localhost:%1").arg(m_port));
}

QList<ScriptedServer::Seen> ScriptedServer::seenFor(const QString& path) const
{
    QList<Seen> result;
    for (const Seen& s : seen) {
        if (s.target.section(u'?', 0, 0) == path)
            result.append(s);
    }
    return result;
}

void ScriptedServer::answer(QHttpServerResponder& responder, const Reply& reply)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    for (const auto& [name, value] : reply.headers)
        responder.writeHeader(name, value);
    // Added to every reply here, so a scripted reply leaves it out of its own headers.
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
}

bool ScriptedServer::answerHeld(const QString& path, const Reply& reply)
{
    bool answered = false;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (it->first == path) {
            answer(*it->second, reply);
            // Erased only after the reply is written, as this destroys the responder; erase()
            // returns the next entry, hence no step forward.
            it = m_held.erase(it);
            answered = true;
        } else {
            ++it;
        }
    }
    return answered;
}

bool ScriptedServer::answerFirstHeld(const QString& path, const Reply& reply)
{
    // Requests are appended as they arrive, so the first match has waited longest.
    const auto it = std::find_if(m_held.begin(), m_held.end(), [&](const auto& held) { return held.first == path; });
    if (it == m_held.end())
        return false;
    answer(*it->second, reply);
    m_held.erase(it);
    return true;
}

bool ScriptedServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Seen s;
    static const QMap<QHttpServerRequest::Method, QByteArray> methods { { QHttpServerRequest::Method::Get, "GET" },
        { QHttpServerRequest::Method::Post, "POST" }, { QHttpServerRequest::Method::Put, "PUT" },
        { QHttpServerRequest::Method::Patch, "PATCH" }, { QHttpServerRequest::Method::Delete, "DELETE" },
        { QHttpServerRequest::Method::Head, "HEAD" } };
    s.method = methods.value(request.method(), "OTHER");
    const QUrl url = request.url();
    // Stays percent-encoded, while replies and holds go by the decoded path: a request for
    // "/a%20b" is scripted as "/a b" but found by seenFor("/a%20b").
    s.target = url.path(QUrl::FullyEncoded) + (url.hasQuery() ? u'?' + url.query(QUrl::FullyEncoded) : QString());
    s.headers = request.headers();
    s.body = request.body();
    // Recorded before any holding, so a test can see that a request arrived while it is still
    // unanswered.
    seen.append(s);
    // release() affects later requests only; those taken here get no reply.
    if (m_holding)
        return true; // never answered: the client's request stays in flight
    // remove() is true only when the path was waiting and takes it out, so one holdNext() holds
    // one request.
    if (m_holdNext.remove(url.path())) {
        m_held.emplace_back(url.path(), std::make_unique<QHttpServerResponder>(makeResponder(request, socket)));
        return true;
    }

    if (rawHandler) {
        rawHandler(s, socket);
        return true;
    }
    Reply reply = handler
        ? handler(s)
        : m_replies.value(url.path(), Reply { 404, "{}", { { "Content-Type", "application/json" } } });
    QHttpServerResponder responder = makeResponder(request, socket);
    answer(responder, reply);
    return true;
}

} // namespace kavori::test

/*
 * Sends HTTPS requests to a service and waits for each answer, so that tests read like plain
 * calls. The helpers for JSON, forms and sign-in go through send(), which calls start(), waits for
 * the reply and copies it into a Reply. One network manager carries all requests, so cookies from
 * a sign-in go out with the later ones. The address and trusted CA are set at construction and can
 * be swapped by retarget().
 */
#include "ServiceTestClient.h"

#include "Sanitizers.h"
#include "service/server/LocalService.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>

namespace kavori::test {

QList<QByteArray> ServiceTestClient::Reply::header(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto& [key, value] : headers) {
        // Names match in any case, so "content-type" finds "Content-Type"; with no match the list
        // stays empty.
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

ServiceTestClient::ServiceTestClient(const service::LocalService& service)
{
    m_tls = QSslConfiguration::defaultConfiguration();
    m_tls.setCaCertificates(QSslCertificate::fromPath(service.caCertificatePath()));
    m_base = service.baseUrl();
}

ServiceTestClient::ServiceTestClient(const QUrl& baseUrl, const QString& caCertificatePath)
{
    m_tls = QSslConfiguration::defaultConfiguration();
    m_tls.setCaCertificates(QSslCertificate::fromPath(caCertificatePath));
    m_base = baseUrl;
}

void ServiceTestClient::retarget(const service::LocalService& service)
{
    // The manager is left alone, and with it the cookie jar. Cookies are matched by host and not
    // by port, so a session carries over to a new port on the same host.
    m_tls.setCaCertificates(QSslCertificate::fromPath(service.caCertificatePath()));
    m_base = service.baseUrl();
}

QNetworkReply* ServiceTestClient::start(
    const QByteArray& method, const QString& path, const QByteArray& body, const QByteArray& contentType)
{
    // The path is joined as text: it must begin with a slash and may carry a query string.
    QNetworkRequest request(QUrl(m_base.toString() + path));
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return m_manager.sendCustomRequest(request, method, body);
}

ServiceTestClient::Reply ServiceTestClient::send(
    const QByteArray& method, const QString& path, const QByteArray& body, const QByteArray& contentType)
{
    QNetworkReply* reply = start(method, path, body, contentType);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that has already finished sends no further signal, and waiting for one would use up
    // the whole timeout. The wait runs the event loop, so a service on this same thread can answer
    // meanwhile.
    if (!reply->isFinished())
        finished.wait(20000 * sanitizerSlowdown);
    Reply out;
    // Without a response the attribute is invalid and the status becomes 0. After a timeout the
    // error can still be NoError, so the status is the value to check.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.error = reply->error();
    out.body = reply->readAll();
    // A body that is not a JSON object, such as an array or plain text, gives an empty object;
    // `body` still holds the bytes.
    out.json = QJsonDocument::fromJson(out.body).object();
    out.headers = reply->rawHeaderPairs();
    reply->deleteLater();
    return out;
}

ServiceTestClient::Reply ServiceTestClient::json(const QByteArray& method, const QString& path, const QJsonObject& body)
{
    return send(method, path, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
}

ServiceTestClient::Reply ServiceTestClient::form(const QString& path, const QMap<QString, QString>& fields)
{
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        // Keys and values are both encoded, so an "&" inside a value cannot split a field. The map
        // iterates in key order: b="1 2" and a="x&y" become "a=x%26y&b=1%202".
        body += it.key().toUtf8().toPercentEncoding() + '=' + it.value().toUtf8().toPercentEncoding();
    }
    return send("POST", path, body, "application/x-www-form-urlencoded");
}

QString ServiceTestClient::csrfToken()
{
    // A failed request or a missing key gives an empty token, and the sign-in is still posted with
    // it.
    return get(QStringLiteral("/api/auth/csrf")).json.value(QStringLiteral("csrfToken")).toString();
}

ServiceTestClient::Reply ServiceTestClient::signInWithPassword(
    const QString& email, const QString& password, const QString& totpCode)
{
    // Fetched through the same manager as the post below, so cookies set by this answer go back
    // with the form.
    const QString token = csrfToken();
    return form(QStringLiteral("/api/auth/callback/credentials"),
        { { QStringLiteral("email"), email }, { QStringLiteral("password"), password },
            { QStringLiteral("csrfToken"), token }, { QStringLiteral("totpCode"), totpCode },
            { QStringLiteral("callbackUrl"), m_base.toString() + QStringLiteral("/home") },
            { QStringLiteral("json"), QStringLiteral("true") } });
}

ServiceTestClient::Reply ServiceTestClient::signInWithCode(
    const QString& email, const QString& code, const QString& totpCode)
{
    // No code is requested here; the caller must already have one.
    const QString token = csrfToken();
    return form(QStringLiteral("/api/auth/callback/email-otp"),
        { { QStringLiteral("email"), email }, { QStringLiteral("otp"), code }, { QStringLiteral("csrfToken"), token },
            { QStringLiteral("totpCode"), totpCode },
            { QStringLiteral("callbackUrl"), m_base.toString() + QStringLiteral("/home") },
            { QStringLiteral("json"), QStringLiteral("true") } });
}

} // namespace kavori::test

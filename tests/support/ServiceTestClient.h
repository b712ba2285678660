#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QUrl>

namespace kavori::service {
class LocalService;
}

namespace kavori::test {

// A small HTTPS client for the service tests: trusts only the service's own CA (TLS errors are
// never ignored), keeps cookies like a browser and follows no redirects.
class ServiceTestClient {
public:
    struct Reply {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        QJsonObject json;
        QList<QNetworkReply::RawHeaderPair> headers;
        QList<QByteArray> header(QByteArrayView name) const;
    };

    explicit ServiceTestClient(const service::LocalService& service);
    // A client of a service running elsewhere (another process): its address and its CA's file.
    ServiceTestClient(const QUrl& baseUrl, const QString& caCertificatePath);

    // After a restart the service listens on another port; cookies stay.
    void retarget(const service::LocalService& service);

    Reply send(
        const QByteArray& method, const QString& path, const QByteArray& body = {}, const QByteArray& contentType = {});
    // The request under way; the caller owns the reply.
    QNetworkReply* start(
        const QByteArray& method, const QString& path, const QByteArray& body = {}, const QByteArray& contentType = {});
    Reply get(const QString& path) { return send("GET", path); }
    Reply json(const QByteArray& method, const QString& path, const QJsonObject& body);
    Reply form(const QString& path, const QMap<QString, QString>& fields);

    QString csrfToken();
    // Password sign-in through the CSRF token and the credentials callback; the reply of the callback.
    Reply signInWithPassword(const QString& email, const QString& password, const QString& totpCode = {});
    // E-mail code sign-in; the reply of the callback.
    Reply signInWithCode(const QString& email, const QString& code, const QString& totpCode = {});

    QUrl baseUrl() const { return m_base; }
    QNetworkAccessManager& manager() { return m_manager; }

private:
    QNetworkAccessManager m_manager;
    QSslConfiguration m_tls;
    QUrl m_base;
};

} // namespace kavori::test

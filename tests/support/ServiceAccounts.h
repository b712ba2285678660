#pragma once

#include "cloud/CloudAPI.h"

#include <QList>
#include <QSslCertificate>
#include <memory>

class QNetworkAccessManager;

namespace kavori::service {
class LocalService;
}

namespace kavori::test {

// Accounts on the in-process service as the app's own client meets them.
class ServiceAccounts {
public:
    static inline const QString password = QStringLiteral("correct horse");

    // The certificate authority the service's TLS answers are checked against.
    static QList<QSslCertificate> authorities(const service::LocalService& service);

    // Adds a password account and signs the app's client in as it (over the given network, or a
    // manager of the client's own); null when either step fails. The account's id in userId.
    static std::unique_ptr<CloudAPI> signedIn(service::LocalService& service, const QString& name, const QString& email,
        QNetworkAccessManager* network = nullptr, QString* userId = nullptr);
};

} // namespace kavori::test

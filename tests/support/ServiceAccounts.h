#pragma once

#include "core/cloud/CloudAPI.h"

#include <QList>
#include <QSslCertificate>
#include <memory>

class QNetworkAccessManager;

namespace kavori {
class Clock;
}

namespace kavori::service {
class LocalService;
}

namespace kavori::test {

// How the app's client of the in-process service is built: the network it sends on (a manager
// of the client's own when none), its clock (the system's when none), the version it names and
// where it keeps its session (a fresh in-memory vault when none).
struct AppClient {
    QNetworkAccessManager* network = nullptr;
    Clock* clock = nullptr;
    QString appVersion = QStringLiteral("1.0.0");
    std::shared_ptr<SessionVault> vault;
};

// Accounts on the in-process service as the app's own client meets them.
class ServiceAccounts {
public:
    static inline const QString password = QStringLiteral("correct horse");

    // The certificate authority the service's TLS answers are checked against.
    static QList<QSslCertificate> authorities(const service::LocalService& service);

    // The app's client of the service, trusting its CA; not signed in. Null when the CA cannot be read.
    static std::unique_ptr<CloudAPI> client(const service::LocalService& service, const AppClient& how = {});

    // Signs the app's client in as an account the service already has (another device of it);
    // null when that fails.
    static std::unique_ptr<CloudAPI> signIn(
        const service::LocalService& service, const QString& email, const AppClient& how = {});

    // Adds a password account and signs the app's client in as it (over the given network, or a
    // manager of the client's own); null when either step fails. The account's id in userId.
    static std::unique_ptr<CloudAPI> signedIn(service::LocalService& service, const QString& name, const QString& email,
        QNetworkAccessManager* network = nullptr, QString* userId = nullptr);
};

} // namespace kavori::test

#pragma once

#include "FakeClock.h"
#include "ServiceAccounts.h"
#include "ServiceTestClient.h"
#include "TempDir.h"
#include "service/server/LocalService.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <memory>

namespace kavori::test {

// A local service on a folder of its own and a test clock, and clients signed in to it as fresh
// password accounts: what most service tests start from.
class ServiceFixture {
public:
    static inline const QString password = ServiceAccounts::password;

    ServiceFixture() = default;
    // The test clock starting at the given time rather than its own fixed one.
    explicit ServiceFixture(Instant clockStart)
        : clock(clockStart)
    {
    }

    TempDir dir;
    FakeClock clock;
    std::unique_ptr<service::LocalService> service;

    // What start uses: this fixture's folder and clock, any free port. A test that needs more
    // (the system clock, a model endpoint, shorter deadlines) changes a copy and starts with it.
    service::LocalService::Options options();

    // Starts (or starts again) on the same folder; false with the reason when it cannot listen.
    bool start(QString* error);
    bool start(const service::LocalService::Options& options, QString* error);
    // Starts on the system clock, as the app meets the service: for tests whose app side runs on
    // real time (today's focus rounds, code sign-in). With a model endpoint the AI routes ask it.
    bool startOnSystemClock(QString* error, const QUrl& aiEndpoint = {});
    // Starts on the system clock, like a deployed service, with its data in a folder of its own
    // beside the folders of the devices a test signs in; false, with the reason logged, when it
    // cannot.
    bool startBesideDevices();
    void stop() { service.reset(); }

    // The certificates a client trusts to reach the running service (its own CA); empty when
    // the CA file cannot be read.
    QList<QSslCertificate> caCertificates() const;
    // TLS settings that trust the service's CA alone, for a browser or a bare socket.
    QSslConfiguration trustingTls() const;

    // A client signed in as a new account of the given address; null when either step fails.
    std::unique_ptr<ServiceTestClient> signedIn(
        const QString& email, bool admin = false, const QString& displayName = QStringLiteral("User"));

    // A new password account (its password `password`); false with the reason logged when refused.
    bool addAccount(const QString& email, const QString& displayName = QStringLiteral("User"), bool admin = false);
    // The app's client of the running service, trusting its CA; not signed in.
    std::unique_ptr<CloudAPI> appClient(const AppClient& how = {}) const;
    // The app's client signed in as a new account; null when either step fails.
    std::unique_ptr<CloudAPI> signedInApp(const QString& email, const AppClient& how = {},
        const QString& displayName = QStringLiteral("User"), bool admin = false);
};

} // namespace kavori::test

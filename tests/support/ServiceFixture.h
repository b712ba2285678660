#pragma once

#include "FakeClock.h"
#include "LocalService.h"
#include "ServiceTestClient.h"
#include "TempDir.h"

#include <QList>
#include <QSslCertificate>
#include <memory>

namespace kavori::test {

// A local service on a folder of its own and a test clock, and clients signed in to it as fresh
// password accounts: what most service tests start from.
class ServiceFixture {
public:
    static inline const QString password = QStringLiteral("correct horse");

    TempDir dir;
    FakeClock clock;
    std::unique_ptr<service::LocalService> service;

    // What start uses: this fixture's folder and clock, any free port. A test that needs more
    // (the system clock, a model endpoint, shorter deadlines) changes a copy and starts with it.
    service::LocalService::Options options();

    // Starts (or starts again) on the same folder; false with the reason when it cannot listen.
    bool start(QString* error);
    bool start(const service::LocalService::Options& options, QString* error);
    void stop() { service.reset(); }

    // The certificates a client trusts to reach the running service (its own CA); empty when
    // the CA file cannot be read.
    QList<QSslCertificate> caCertificates() const;

    // A client signed in as a new account of the given address; null when either step fails.
    std::unique_ptr<ServiceTestClient> signedIn(
        const QString& email, bool admin = false, const QString& displayName = QStringLiteral("User"));
};

} // namespace kavori::test

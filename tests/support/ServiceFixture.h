#pragma once

#include "FakeClock.h"
#include "LocalService.h"
#include "ServiceTestClient.h"
#include "TempDir.h"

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

    // Starts (or starts again) on the same folder; false with the reason when it cannot listen.
    bool start(QString* error);
    void stop() { service.reset(); }

    // A client signed in as a new account of the given address; null when either step fails.
    std::unique_ptr<ServiceTestClient> signedIn(
        const QString& email, bool admin = false, const QString& displayName = QStringLiteral("User"));
};

} // namespace kavori::test

#pragma once

#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <memory>

namespace kavori::test {

// A client of the in-process local service, signed in as a new user, with a workspace on a fake
// clock and the account session the sheets are handed.
struct SignedInSession {
    FakeClock clock;
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<AccountSession> session;

    explicit SignedInSession(WorkspaceSnapshot snapshot = {})
        : workspace(std::make_unique<Workspace>(std::move(snapshot), clock))
    {
    }

    bool signIn(ServiceFixture& service, const QString& email)
    {
        api = service.signedInApp(email, { &network, nullptr, QStringLiteral("0.1.0") });
        if (!api)
            return false;
        session = std::make_unique<AccountSession>(*api, *workspace);
        return true;
    }
};

} // namespace kavori::test

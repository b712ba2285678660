#pragma once

#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/ServiceFixture.h"

#include <QNetworkAccessManager>
#include <memory>

namespace kavori::test {

// One installation signed in to the in-process service as a new account: its client, workspace
// and account session, and the account's id.
struct SignedInDevice {
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<AccountSession> session;
    QString userId;

    bool signIn(ServiceFixture& service, const QString& email, const QString& name)
    {
        api = ServiceAccounts::signedIn(*service.service, name, email, &network, &userId);
        if (!api)
            return false;
        workspace = std::make_unique<Workspace>(WorkspaceSnapshot {}, Clock::system());
        session = std::make_unique<AccountSession>(*api, *workspace);
        return true;
    }
};

} // namespace kavori::test

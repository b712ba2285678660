#pragma once

#include "FakeClock.h"
#include "LocalService.h"
#include "RunTask.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "cloud/InMemorySessionVault.h"
#include "workspace/Workspace.h"

#include <QCoroTask>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSslCertificate>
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

    bool signIn(service::LocalService& service, const QString& email)
    {
        QString error;
        const QString password = QStringLiteral("correct horse");
        if (!service.addPasswordUser(email, password, QStringLiteral("User"), false, &error))
            return false;
        QFile ca(service.caCertificatePath());
        if (!ca.open(QIODevice::ReadOnly))
            return false;
        api = std::make_unique<CloudAPI>(service.baseUrl(), &network, std::make_shared<InMemorySessionVault>(),
            CloudEnvironment {
                nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), QStringLiteral("0.1.0") });
        session = std::make_unique<AccountSession>(*api, *workspace);
        return run(api->signInWithPassword(email, password, QString())).ok();
    }
};

} // namespace kavori::test

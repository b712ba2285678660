#pragma once

// The sign-in screen's controller wired to a real account session against the in-process local
// service, and the user's browser on the service's pages: what the end-to-end sign-in tests share.
#include "app/signin/AccountSessionSignIn.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInController.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ServiceFixture.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <memory>
#include <optional>

namespace kavori::test {

struct SignInStack {
    ServiceFixture server;
    // The running service (the fixture's), for what the tests ask of it directly.
    service::LocalService* service = nullptr;
    FakeClock clock;
    QNetworkAccessManager network;
    QNetworkAccessManager browser;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;
    std::unique_ptr<AccountSessionSignIn> backend;
    QList<QUrl> opened;
    std::unique_ptr<BrowserWebAuth> webAuth;
    std::unique_ptr<SignInController> controller;

    // The service keeps its data in the given folder (a folder of the stack's own by default).
    bool start(const QString& serviceFolder = {})
    {
        useIsolatedStandardPaths();
        service::LocalService::Options options = server.options();
        options.clock = nullptr; // codes and cookies of now, as the browser meets them
        if (!serviceFolder.isEmpty())
            options.dataDir = serviceFolder;
        QString error;
        if (!server.start(options, &error)) {
            qWarning() << error;
            return false;
        }
        service = server.service.get();
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        browser.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        api = server.appClient({ &network, &clock });
        if (!api)
            return false;
        ws = std::make_unique<Workspace>(std::nullopt, clock);
        session = std::make_unique<AccountSession>(*api, *ws);
        backend = std::make_unique<AccountSessionSignIn>(*session);
        webAuth = std::make_unique<BrowserWebAuth>([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        controller = std::make_unique<SignInController>(*backend, *webAuth, clock);
        controller->appear();
        return true;
    }

    // What the user's browser does on the service's pages: a form post, the reply's status,
    // body and Location.
    struct Page {
        int status = 0;
        QString body;
        QByteArray location;
    };
    Page browse(const QUrl& url, std::optional<QUrlQuery> form = std::nullopt)
    {
        QNetworkRequest request(url);
        request.setSslConfiguration(server.trustingTls());
        QNetworkReply* reply;
        if (form) {
            request.setHeader(
                QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
            reply = browser.post(request, form->toString(QUrl::FullyEncoded).toUtf8());
        } else {
            reply = browser.get(request);
        }
        QCoro::waitFor(qCoro(reply).waitForFinished());
        Page page { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QString::fromUtf8(reply->readAll()), reply->rawHeader("Location") };
        reply->deleteLater();
        return page;
    }

    // The Discord user authorises on the service's page; returns the address the browser is sent to.
    QUrl authorizeInBrowser(const QString& username, const QString& email)
    {
        if (opened.isEmpty() || browse(opened.last()).status != 200)
            return {};
        const QString id = QUrlQuery(opened.last()).queryItemValue(QStringLiteral("id"));
        const QUrl post = service->baseUrl().resolved(QUrl(QStringLiteral("/api/discord/authorize")));
        QUrlQuery form { { QStringLiteral("id"), id }, { QStringLiteral("username"), username },
            { QStringLiteral("email"), email } };
        if (browse(post, form).status != 200)
            return {};
        form.addQueryItem(QStringLiteral("code"), service->lastEmailCode(email));
        const Page done = browse(post, form);
        if (done.status != 302)
            return {};
        return QUrl::fromEncoded(done.location);
    }
};

} // namespace kavori::test

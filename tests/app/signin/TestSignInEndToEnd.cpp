// The sign-in screen's step machine driving the real account session against the in-process
// local service: sign-up and e-mail code, password with two-step, Discord through the service's
// authorize page with the callback forwarded by the application, and a wrong code.
#include "AccountSessionSignIn.h"
#include "BrowserWebAuth.h"
#include "FakeClock.h"
#include "LocalService.h"
#include "SignInController.h"
#include "TempDir.h"
#include "Totp.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "cloud/InMemorySessionVault.h"
#include "workspace/Workspace.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace kavori;
using namespace kavori::test;
using Step = SignInController::Step;
using Field = SignInController::Field;

namespace {

template <class T> void drop(QCoro::Task<T>&&) { }

struct Fixture {
    TempDir dir;
    std::unique_ptr<service::LocalService> service;
    QList<QSslCertificate> authorities;
    FakeClock clock;
    QNetworkAccessManager network;
    QNetworkAccessManager browser;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;
    std::unique_ptr<AccountSessionSignIn> backend;
    QList<QUrl> opened;
    std::unique_ptr<BrowserWebAuth> webAuth;
    std::unique_ptr<SignInController> c;

    bool start()
    {
        useIsolatedStandardPaths();
        service = std::make_unique<service::LocalService>(
            service::LocalService::Options { dir.filePath(QStringLiteral("service")), 0, {}, nullptr });
        QString error;
        if (!service->start(&error)) {
            qWarning() << error;
            return false;
        }
        QFile ca(service->caCertificatePath());
        if (!ca.open(QIODevice::ReadOnly))
            return false;
        authorities = QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        browser.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        api = std::make_unique<CloudAPI>(service->baseUrl(), &network, std::make_shared<InMemorySessionVault>(),
            CloudEnvironment { &clock, nullptr, authorities, QStringLiteral("1.0.0") });
        ws = std::make_unique<Workspace>(std::nullopt, clock);
        session = std::make_unique<AccountSession>(*api, *ws);
        backend = std::make_unique<AccountSessionSignIn>(*session);
        webAuth = std::make_unique<BrowserWebAuth>([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        c = std::make_unique<SignInController>(*backend, *webAuth, clock);
        c->appear();
        return !authorities.isEmpty();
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
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(authorities);
        request.setSslConfiguration(tls);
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

} // namespace

class TestSignInEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signUpThenEmailCodeSignsIn()
    {
        Fixture f;
        QVERIFY(f.start());
        f.c->createAccount();
        f.c->setName(QStringLiteral("Ada"));
        f.c->setEmail(QStringLiteral(" ada@example.com "));
        f.c->submitSignUp();
        QVERIFY(f.c->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(f.c->step(), Step::code, 10000);
        QCOMPARE(f.c->infoMessage(), std::optional(QStringLiteral("We sent a sign-in code to ada@example.com.")));
        const QString code = f.service->lastEmailCode(QStringLiteral("ada@example.com"));
        QCOMPARE(code.size(), 6);
        f.c->setCode(code); // the sixth digit submits
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(QStringLiteral("ada@example.com")));
        QVERIFY(!f.c->shownError());
    }

    void wrongCodeShakesAndShowsTheServiceMessage()
    {
        Fixture f;
        QVERIFY(f.start());
        f.c->setEmail(QStringLiteral("bea@example.com"));
        f.c->createAccount();
        f.c->setName(QStringLiteral("Bea"));
        f.c->submitSignUp();
        QTRY_COMPARE_WITH_TIMEOUT(f.c->step(), Step::code, 10000);
        const QString real = f.service->lastEmailCode(QStringLiteral("bea@example.com"));
        const int shakes = f.c->shakeCount();
        f.c->setCode(real == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
        QTRY_VERIFY_WITH_TIMEOUT(f.c->shownError().has_value(), 10000);
        QCOMPARE(*f.c->shownError(), QStringLiteral("That email code is invalid or expired. Request a new code."));
        QCOMPARE(f.c->shakeCount(), shakes + 1);
        QVERIFY(!f.session->user());
        QVERIFY(!f.c->needsTwoStep());
    }

    void passwordWithTwoStep()
    {
        Fixture f;
        QVERIFY(f.start());
        const QString email = QStringLiteral("cy@example.com");
        const QString password = QStringLiteral("correct horse battery");
        QString error;
        QVERIFY(f.service->addPasswordUser(email, password, QStringLiteral("Cy"), false, &error));
        const QString secret = service::totp::newSecret();
        QVERIFY(f.service->setAuthenticatorSecret(email, secret));

        f.c->setEmail(email);
        f.c->usePasswordInstead();
        f.c->setPassword(password);
        f.c->submitPassword();
        QTRY_VERIFY_WITH_TIMEOUT(f.c->needsTwoStep(), 10000);
        QCOMPARE(f.c->focusedField(), std::optional(Field::totp));
        QCOMPARE(f.c->shownError(), std::optional(QStringLiteral("Enter the code from your authenticator app.")));
        QVERIFY(!f.session->user());

        f.c->setTotpCode(service::totp::code(secret, QDateTime::currentSecsSinceEpoch()));
        f.c->submitPassword();
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(email));
    }

    void discordThroughTheAuthorizePage()
    {
        Fixture f;
        QVERIFY(f.start());
        drop(f.c->startDiscordSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(f.opened.size(), 1, 10000);
        QVERIFY(f.c->isBusy());
        QCOMPARE(f.opened[0].host(), f.service->baseUrl().host());
        const QUrl back = f.authorizeInBrowser(QStringLiteral("dee_d"), QStringLiteral("dee@example.com"));
        QCOMPARE(back.scheme(), QStringLiteral("kavori"));

        // A forged callback with another state is refused and the attempt keeps waiting.
        QUrl forged = back;
        QUrlQuery q(back);
        q.removeAllQueryItems(QStringLiteral("state"));
        q.addQueryItem(QStringLiteral("state"), QStringLiteral("someone-else"));
        forged.setQuery(q);
        drop(f.c->handleCallbackURL(forged));
        QCOMPARE(f.session->authError(),
            std::optional(QStringLiteral("Discord sign-in couldn’t be verified. Start again.")));
        QVERIFY(f.c->activeDiscordAuth());

        // The application forwards the real one.
        drop(f.c->handleCallbackURL(back));
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(QStringLiteral("dee@example.com")));
        QTRY_VERIFY_WITH_TIMEOUT(!f.c->isBusy(), 10000);
        QVERIFY(!f.c->activeDiscordAuth());
    }

    void discordLinksToAnExistingAccount()
    {
        Fixture f;
        QVERIFY(f.start());
        QString error;
        QVERIFY(f.service->addPasswordUser(
            QStringLiteral("eve@example.com"), QStringLiteral("long enough pw"), QStringLiteral("Eve"), false, &error));
        drop(f.c->startDiscordSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(f.opened.size(), 1, 10000);
        drop(f.c->handleCallbackURL(f.authorizeInBrowser(QStringLiteral("eve_d"), QStringLiteral("eve@example.com"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.c->step(), Step::discordChallenge, 10000);
        QVERIFY(f.c->pendingDiscord()->linkSuggested);
        QCOMPARE(f.c->pendingDiscord()->maskedEmail, std::optional(QStringLiteral("e***@example.com")));
        f.c->completePendingDiscord();
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(QStringLiteral("eve@example.com")));
    }
};

QTEST_MAIN(TestSignInEndToEnd)
#include "TestSignInEndToEnd.moc"

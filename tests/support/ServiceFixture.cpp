/*
 * Runs a local service on a temporary folder and hands out clients for it. Each way of starting
 * takes options(), changes its own copy where needed and ends in the start() that takes options,
 * which replaces the running service. The account and client methods dereference the service, so
 * they need a start first and must not follow stop().
 */
#include "ServiceFixture.h"

#include <QDebug>

namespace kavori::test {

service::LocalService::Options ServiceFixture::options()
{
    // Port 0 lets the system pick a free port. The service gets a pointer to the fixture's clock;
    // as `service` is declared after `dir` and `clock`, it is destroyed before both.
    return service::LocalService::Options { dir.path(), 0, {}, &clock };
}

bool ServiceFixture::start(QString* error)
{
    return start(options(), error);
}

bool ServiceFixture::start(const service::LocalService::Options& options, QString* error)
{
    service.reset(); // the old one lets go of the folder's database first
    // The pointer is set even when start() then fails, so only the returned bool tells whether the
    // service runs.
    service = std::make_unique<service::LocalService>(options);
    return service->start(error);
}

bool ServiceFixture::startOnSystemClock(QString* error, const QUrl& aiEndpoint)
{
    service::LocalService::Options realTime = options();
    realTime.clock = nullptr;
    realTime.aiEndpoint = aiEndpoint;
    return start(realTime, error);
}

bool ServiceFixture::startBesideDevices()
{
    service::LocalService::Options realTime = options();
    realTime.dataDir = dir.filePath(QStringLiteral("service"));
    realTime.clock = nullptr;
    QString error;
    if (start(realTime, &error))
        return true;
    qWarning() << error;
    return false;
}

QList<QSslCertificate> ServiceFixture::caCertificates() const
{
    return ServiceAccounts::authorities(*service);
}

QSslConfiguration ServiceFixture::trustingTls() const
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the default list rather than adding to it, so the system's authorities do not
    // count.
    tls.setCaCertificates(caCertificates());
    return tls;
}

std::unique_ptr<ServiceTestClient> ServiceFixture::signedIn(
    const QString& email, bool admin, const QString& displayName)
{
    QString error;
    if (!service->addPasswordUser(email, password, displayName, admin, &error))
        return nullptr;
    auto client = std::make_unique<ServiceTestClient>(*service);
    // Redirects are not followed, so a 302 answer counts as a failed sign-in here.
    if (client->signInWithPassword(email, password).status != 200)
        return nullptr;
    return client;
}

bool ServiceFixture::addAccount(const QString& email, const QString& displayName, bool admin)
{
    QString error;
    if (service->addPasswordUser(email, password, displayName, admin, &error))
        return true;
    qWarning() << error;
    return false;
}

std::unique_ptr<CloudAPI> ServiceFixture::appClient(const AppClient& how) const
{
    return ServiceAccounts::client(*service, how);
}

std::unique_ptr<CloudAPI> ServiceFixture::signedInApp(
    const QString& email, const AppClient& how, const QString& displayName, bool admin)
{
    if (!addAccount(email, displayName, admin))
        return nullptr;
    return ServiceAccounts::signIn(*service, email, how);
}

} // namespace kavori::test

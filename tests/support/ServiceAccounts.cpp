/*
 * Builds CloudAPI clients for an in-process service and signs them in with the one shared test
 * password. client() is the base: it reads the service's CA file through authorities() and gives
 * each client that trust list, and both sign-in methods start from it. Failure at any step comes
 * back as null, so a returned client is ready for use.
 */
#include "ServiceAccounts.h"

#include "FixedDeviceInfo.h"
#include "InMemorySessionVault.h"
#include "RunTask.h"
#include "service/server/LocalService.h"

#include <QFile>

namespace kavori::test {

QList<QSslCertificate> ServiceAccounts::authorities(const service::LocalService& service)
{
    QFile ca(service.caCertificatePath());
    if (!ca.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
}

std::unique_ptr<CloudAPI> ServiceAccounts::client(const service::LocalService& service, const AppClient& how)
{
    const QList<QSslCertificate> trusted = authorities(service);
    // The list is empty both when the file cannot be opened and when it holds no PEM certificate.
    if (trusted.isEmpty())
        return nullptr;
    std::shared_ptr<SessionVault> vault = how.vault ? how.vault : std::make_shared<test::InMemorySessionVault>();
    return std::make_unique<CloudAPI>(service.baseUrl(), how.network, std::move(vault),
        CloudEnvironment { how.clock, std::make_shared<FixedDeviceInfo>(), trusted, how.appVersion });
}

std::unique_ptr<CloudAPI> ServiceAccounts::signIn(
    const service::LocalService& service, const QString& email, const AppClient& how)
{
    auto api = client(service, how);
    if (!api || !run(api->signInWithPassword(email, password, QString())))
        return nullptr;
    return api;
}

std::unique_ptr<CloudAPI> ServiceAccounts::signedIn(service::LocalService& service, const QString& name,
    const QString& email, QNetworkAccessManager* network, QString* userId)
{
    QString error;
    if (!service.addPasswordUser(email, password, name, false, &error))
        return nullptr;
    auto api = client(service, AppClient { network });
    if (!api)
        return nullptr;
    const auto user = run(api->signInWithPassword(email, password, QString()));
    if (!user)
        return nullptr;
    // Written only after the sign-in succeeded, so on failure the caller's string keeps its old
    // value.
    if (userId)
        *userId = user->id;
    return api;
}

} // namespace kavori::test

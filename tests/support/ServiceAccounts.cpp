#include "ServiceAccounts.h"

#include "LocalService.h"
#include "RunTask.h"
#include "cloud/InMemorySessionVault.h"

#include <QFile>

namespace kavori::test {

QList<QSslCertificate> ServiceAccounts::authorities(const service::LocalService& service)
{
    QFile ca(service.caCertificatePath());
    if (!ca.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
}

std::unique_ptr<CloudAPI> ServiceAccounts::signedIn(service::LocalService& service, const QString& name,
    const QString& email, QNetworkAccessManager* network, QString* userId)
{
    QString error;
    if (!service.addPasswordUser(email, password, name, false, &error))
        return nullptr;
    const QList<QSslCertificate> trusted = authorities(service);
    if (trusted.isEmpty())
        return nullptr;
    auto api = std::make_unique<CloudAPI>(service.baseUrl(), network, std::make_shared<InMemorySessionVault>(),
        CloudEnvironment { nullptr, nullptr, trusted, QStringLiteral("1.0.0") });
    const auto user = run(api->signInWithPassword(email, password, QString()));
    if (!user)
        return nullptr;
    if (userId)
        *userId = user->id;
    return api;
}

} // namespace kavori::test

#include "ServiceFixture.h"

#include <QFile>

namespace kavori::test {

service::LocalService::Options ServiceFixture::options()
{
    return service::LocalService::Options { dir.path(), 0, {}, &clock };
}

bool ServiceFixture::start(QString* error)
{
    return start(options(), error);
}

bool ServiceFixture::start(const service::LocalService::Options& options, QString* error)
{
    service.reset(); // the old one lets go of the folder's database first
    service = std::make_unique<service::LocalService>(options);
    return service->start(error);
}

QList<QSslCertificate> ServiceFixture::caCertificates() const
{
    QFile ca(service->caCertificatePath());
    if (!ca.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
}

std::unique_ptr<ServiceTestClient> ServiceFixture::signedIn(
    const QString& email, bool admin, const QString& displayName)
{
    QString error;
    if (!service->addPasswordUser(email, password, displayName, admin, &error))
        return nullptr;
    auto client = std::make_unique<ServiceTestClient>(*service);
    if (client->signInWithPassword(email, password).status != 200)
        return nullptr;
    return client;
}

} // namespace kavori::test

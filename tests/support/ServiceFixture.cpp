#include "ServiceFixture.h"

namespace kavori::test {

bool ServiceFixture::start(QString* error)
{
    service = std::make_unique<service::LocalService>(service::LocalService::Options { dir.path(), 0, {}, &clock });
    return service->start(error);
}

std::unique_ptr<ServiceTestClient> ServiceFixture::signedIn(const QString& email, bool admin, const QString& displayName)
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

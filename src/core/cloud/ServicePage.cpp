#include "ServicePage.h"

namespace kavori {

namespace {

QString pagePath(ServicePage page)
{
    switch (page) {
    case ServicePage::home:
        return QStringLiteral("/home");
    case ServicePage::plans:
        return QStringLiteral("/premium");
    }
    return {};
}

} // namespace

QUrl servicePageURL(const QUrl& serviceOrigin, ServicePage page)
{
    if (!serviceOrigin.isValid() || serviceOrigin.host().isEmpty())
        return {};
    // Built from the parts rather than resolved against the origin, so that a path, user info or
    // query on the origin never reaches the browser.
    QUrl url;
    url.setScheme(serviceOrigin.scheme());
    url.setHost(serviceOrigin.host());
    url.setPort(serviceOrigin.port());
    url.setPath(pagePath(page));
    return url;
}

} // namespace kavori

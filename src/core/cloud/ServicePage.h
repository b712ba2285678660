#pragma once

#include <QUrl>

namespace kavori {

// The account service's own web pages, opened in the browser.
enum class ServicePage { home, plans };

// The page's address on the service's scheme, host and port, with nothing else of the origin
// carried over (no user info, query or fragment); an invalid address for an origin without a host.
QUrl servicePageURL(const QUrl& serviceOrigin, ServicePage page);

} // namespace kavori

#pragma once

#include "Destination.h"
#include "ShellNavigation.h"

#include <QUrl>
#include <optional>

namespace kavori {

class NotificationCenter;

// Where one host of the "kavori" scheme leads.
struct UrlRoute {
    Destination destination;
    // Also give the Tasks screen's new-task field the keyboard focus.
    bool focusNewTask = false;

    bool operator==(const UrlRoute&) const = default;
};

// Answers URLs of the "kavori" scheme: raises the main window, tells the sign-in screen (which
// finishes a Discord sign-in with it) and, while the workspace is accessible, follows the route of
// the URL's host. URLs of any other scheme are ignored entirely.
class UrlRouter {
public:
    UrlRouter(ShellNavigation navigation, NotificationCenter& center);

    // Scheme compared lower-cased.
    static bool isKavoriURL(const QUrl& url);
    // The route of a host, compared lower-cased; none for an unknown or empty host.
    static std::optional<UrlRoute> routeForHost(const QString& host);

    void handleIncomingURL(const QUrl& url) const;

private:
    ShellNavigation m_navigation;
    NotificationCenter& m_center;
};

} // namespace kavori

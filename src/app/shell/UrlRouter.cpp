/*
 * Takes an incoming URL, checks its scheme, raises the window, passes the URL on to listeners and
 * then, if the workspace is accessible, follows the host to a destination. A URL of another scheme
 * has no effect at all.
 */
#include "UrlRouter.h"

#include "NotificationCenter.h"

namespace kavori {

UrlRouter::UrlRouter(ShellNavigation navigation, NotificationCenter& center)
    : m_navigation(std::move(navigation))
    , m_center(center)
{
}

bool UrlRouter::isKavoriURL(const QUrl& url)
{
    return url.scheme().toLower() == QLatin1String("kavori");
}

std::optional<UrlRoute> UrlRouter::routeForHost(const QString& host)
{
    const QString h = host.toLower();
    if (h == QLatin1String("today"))
        return UrlRoute { Destination::today };
    if (h == QLatin1String("focus"))
        return UrlRoute { Destination::focus };
    if (h == QLatin1String("tasks"))
        return UrlRoute { Destination::tasks };
    // Same destination as tasks, with the second field set so that handleIncomingURL() also calls
    // focusNewTask().
    if (h == QLatin1String("add-task"))
        return UrlRoute { Destination::tasks, true };
    if (h == QLatin1String("notes") || h == QLatin1String("new-note"))
        return UrlRoute { Destination::notes };
    if (h == QLatin1String("progress"))
        return UrlRoute { Destination::progress };
    return std::nullopt;
}

void UrlRouter::handleIncomingURL(const QUrl& url) const
{
    if (url.scheme().isEmpty() || !isKavoriURL(url))
        return;
    m_navigation.raise();
    // Sent for an unknown host too, since the host is looked up only afterwards.
    Q_EMIT m_center.openURL(url);
    // Signed out or locked: the sign-in screen may need the URL, but no route is followed.
    if (!m_navigation.accessible())
        return;
    const std::optional<UrlRoute> route = routeForHost(url.host());
    if (!route)
        return;
    m_navigation.select(route->destination);
    if (route->focusNewTask)
        m_navigation.focusNewTask();
}

} // namespace kavori

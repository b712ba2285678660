/*
 * Turns a text into a browser link by a strict parse, which refuses malformed input instead of
 * repairing it, then tests host and scheme.
 */
#include "ShareLink.h"

namespace kavori::shareLink {

std::optional<QUrl> openable(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace kavori::shareLink

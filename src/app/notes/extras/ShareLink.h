#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace kavori::shareLink {

// The link as a URL the browser may open: only an absolute http or https link with a host;
// anything else (another scheme, a relative or malformed text) is none.
std::optional<QUrl> openable(const QString& text);

} // namespace kavori::shareLink

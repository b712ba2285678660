#pragma once

#include "StoredCookie.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <vector>

// The client's own cookie rules. The network stack neither attaches nor stores cookies: the jar
// lives in the saved session, and these functions choose what goes out and take in what comes
// back.
namespace kavori::cookies {

// Lifetime of a cookie that names no expiry.
inline constexpr double sessionCookieLifetimeSeconds = 2592000.0; // 30 days

// Removes every cookie whose expiry is at or before now; true when any was removed.
bool dropExpired(std::vector<StoredCookie>& jar, Instant now);

// Whether a cookie stored with cookiePath goes with a request for requestPath (without query):
// the paths are equal, or the request path extends the cookie path at a "/" boundary.
bool pathMatches(QStringView cookiePath, QStringView requestPath);

// The Cookie header for a request path: name=value pairs of the matching cookies in jar order,
// joined by "; ". Empty when none matches.
QByteArray cookieHeader(const std::vector<StoredCookie>& jar, QStringView requestPath);

// The default path of a cookie set without a usable Path attribute (RFC 6265, 5.1.4).
QString defaultPath(QStringView requestPath);

// Takes in the Set-Cookie lines of a reply to requestUrl: each parsed cookie replaces its
// namesake (same name and path) and is appended unless it is empty or already expired. A
// Max-Age attribute wins over Expires; without either the cookie lives 30 days. Returns whether
// any cookie came out of the lines, which is when the jar must be saved.
bool absorb(
    std::vector<StoredCookie>& jar, const QList<QByteArray>& setCookieLines, const QUrl& requestUrl, Instant now);

} // namespace kavori::cookies

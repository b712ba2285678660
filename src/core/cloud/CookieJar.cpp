/*
 * Chooses which stored cookies go out with a request and folds the Set-Cookie lines of a reply
 * back into the jar. The jar is a vector owned by the caller and changed in place, and the time is
 * passed in, so nothing here reads the clock. absorb settles a cookie's path and expiry before it
 * replaces the stored one. cookieHeader looks at paths alone, so expired cookies have to be
 * removed with dropExpired before it is called.
 */
#include "CookieJar.h"

#include <QNetworkCookie>
#include <algorithm>
#include <limits>
#include <optional>

namespace kavori::cookies {

namespace {

// Cookie names and values are octets; Latin-1 keeps every byte through the saved session.
QString octets(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

// The last valid Max-Age attribute of a Set-Cookie line, in seconds (RFC 6265, 5.2.2).
std::optional<qint64> maxAge(const QByteArray& line)
{
    std::optional<qint64> result;
    const QList<QByteArray> parts = line.split(';');
    // Starts at 1 because part 0 is the cookie's own name=value pair; a cookie that happens to be
    // named "max-age" is not read as the attribute.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray attribute = parts[i].trimmed();
        const qsizetype eq = attribute.indexOf('=');
        if (eq < 0 || attribute.left(eq).trimmed().toLower() != "max-age")
            continue;
        const QByteArray value = attribute.mid(eq + 1).trimmed();
        // Only a digit or "-" may come first, so "+60" is ignored and an earlier valid Max-Age
        // stands. A lone "-" passes both checks, fails the conversion below and ends as -1, which
        // means expired.
        if (value.isEmpty() || !(value[0] == '-' || (value[0] >= '0' && value[0] <= '9')))
            continue;
        if (!std::all_of(value.begin() + 1, value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        bool ok = false;
        qint64 seconds = value.toLongLong(&ok);
        if (!ok) // more digits than fit: as good as forever, or as good as gone
            seconds = value[0] == '-' ? -1 : std::numeric_limits<qint32>::max();
        result = seconds;
    }
    return result;
}

} // namespace

bool dropExpired(std::vector<StoredCookie>& jar, Instant now)
{
    const auto before = jar.size();
    std::erase_if(jar, [now](const StoredCookie& c) { return c.expires <= now; });
    return jar.size() != before;
}

bool pathMatches(QStringView cookiePath, QStringView requestPath)
{
    if (requestPath == cookiePath)
        return true;
    if (!requestPath.startsWith(cookiePath))
        return false;
    // The paths differ and one starts with the other, so requestPath is longer and at() stays in
    // range. "/api" matches "/api/auth" but not "/apix"; "/api/" matches through its own final
    // slash.
    return cookiePath.endsWith(u'/') || requestPath.at(cookiePath.size()) == u'/';
}

QByteArray cookieHeader(const std::vector<StoredCookie>& jar, QStringView requestPath)
{
    QByteArray header;
    for (const StoredCookie& c : jar) {
        if (!pathMatches(c.path, requestPath))
            continue;
        if (!header.isEmpty())
            header += "; ";
        header += c.name.toLatin1() + '=' + c.value.toLatin1();
    }
    return header;
}

QString defaultPath(QStringView requestPath)
{
    if (!requestPath.startsWith(u'/'))
        return QStringLiteral("/");
    // "/api/auth/session" gives "/api/auth", while "/api" has only its leading slash and gives
    // "/".
    const qsizetype lastSlash = requestPath.lastIndexOf(u'/');
    if (lastSlash == 0)
        return QStringLiteral("/");
    return requestPath.left(lastSlash).toString();
}

bool absorb(
    std::vector<StoredCookie>& jar, const QList<QByteArray>& setCookieLines, const QUrl& requestUrl, Instant now)
{
    bool any = false;
    for (const QByteArray& line : setCookieLines) {
        // One line is one cookie; Qt's parser also splits on newlines, which lines never hold.
        const QList<QNetworkCookie> parsed = QNetworkCookie::parseCookies(line);
        if (parsed.isEmpty())
            continue;
        // Set before the expiry is known, so a line that merely deletes a cookie also reports a
        // jar to save.
        any = true;
        const QNetworkCookie& cookie = parsed.first();
        const QString name = octets(cookie.name());
        const QString value = octets(cookie.value());
        QString path = cookie.path();
        if (!path.startsWith(u'/'))
            path = defaultPath(requestUrl.path(QUrl::FullyEncoded));

        Instant expires = now.addingSeconds(sessionCookieLifetimeSeconds);
        if (const std::optional<qint64> age = maxAge(line)) {
            // Measured from the client's clock, not the parser's.
            expires = *age <= 0 ? Instant { -1e12 } : now.addingSeconds(double(*age));
        } else if (cookie.expirationDate().isValid()) {
            expires = Instant::fromDateTime(cookie.expirationDate());
        }

        // Erasing comes before the test below, which is how an empty or expired cookie deletes its
        // stored namesake. A renewed cookie moves to the end of the jar and so to the end of the
        // header.
        std::erase_if(jar, [&](const StoredCookie& c) { return c.name == name && c.path == path; });
        if (expires > now && !value.isEmpty())
            jar.push_back(StoredCookie { name, value, path, expires });
    }
    return any;
}

} // namespace kavori::cookies

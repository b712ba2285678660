/*
 * Checks the cookies:: functions on small hand-built jars against a fixed clock, so neither the
 * network nor real time takes part. A jar is a plain vector of StoredCookie whose order counts:
 * absorb() puts a fresh cookie at its end, and cookieHeader() writes in that order. Qt Test calls
 * a _data slot first and then runs the slot of the same name once per row. The tests share two
 * constants but no jar, so none depends on what another left behind.
 */
#include "core/cloud/CookieJar.h"

#include <QTest>

using namespace kavori;

namespace {

// The count starts at 2001-01-01 UTC, not 1970: 757382400 / 86400 is 8766 days, or 24 years with 6
// leap days. A Unix timestamp here would be 31 years off and break the Expires rows.
const Instant now { 757382400.0 }; // 2025-01-01 00:00:00 UTC
// The path matters: cut at its last slash, /api/auth/csrf gives /api/auth, which the absorb rows
// expect when a cookie brings no usable Path.
const QUrl signInUrl(QStringLiteral("https://localhost:8443/api/auth/csrf"));

StoredCookie cookie(const QString& name, const QString& value, const QString& path, double expiresIn = 3600)
{
    return StoredCookie { name, value, path, now.addingSeconds(expiresIn) };
}

// Keeps jar order, so comparing the list checks order and count as well as contents.
QStringList names(const std::vector<StoredCookie>& jar)
{
    QStringList result;
    for (const StoredCookie& c : jar)
        result << c.name + u'@' + c.path;
    return result;
}

} // namespace

class TestCookieJar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathMatching_data()
    {
        QTest::addColumn<QString>("cookiePath");
        QTest::addColumn<QString>("requestPath");
        QTest::addColumn<bool>("sent");
        QTest::newRow("same path") << "/api/auth"
                                   << "/api/auth" << true;
        QTest::newRow("below at a slash") << "/api/auth"
                                          << "/api/auth/session" << true;
        // A bare prefix test would let this through: /api/authx begins with /api/auth, but an x
        // follows where a slash is needed.
        QTest::newRow("prefix without slash boundary") << "/api/auth"
                                                       << "/api/authx" << false;
        QTest::newRow("sibling") << "/api/auth"
                                 << "/api/account" << false;
        QTest::newRow("root goes everywhere") << "/"
                                              << "/api/tasks" << true;
        // The slash already ends the cookie path, so demanding another one after the prefix would
        // refuse /api/tasks.
        QTest::newRow("cookie path ending in slash") << "/api/"
                                                     << "/api/tasks" << true;
        QTest::newRow("case matters") << "/API"
                                      << "/api/tasks" << false;
        QTest::newRow("longer cookie path") << "/api/tasks/x"
                                            << "/api/tasks" << false;
    }
    void pathMatching()
    {
        QFETCH(QString, cookiePath);
        QFETCH(QString, requestPath);
        QFETCH(bool, sent);
        QCOMPARE(cookies::pathMatches(cookiePath, requestPath), sent);
    }

    void headerKeepsJarOrderAndSkipsOtherPaths()
    {
        // Both sid cookies match /api/tasks and both are sent. The auth cookie stands between them
        // although its path is the longest, so sorting by path length would fail the second
        // comparison.
        const std::vector<StoredCookie> jar { cookie("sid", "1", "/"), cookie("auth", "a", "/api/auth"),
            cookie("sid", "2", "/api") };
        QCOMPARE(cookies::cookieHeader(jar, u"/api/tasks"), QByteArray("sid=1; sid=2"));
        QCOMPARE(cookies::cookieHeader(jar, u"/api/auth/session"), QByteArray("sid=1; auth=a; sid=2"));
        QCOMPARE(cookies::cookieHeader({}, u"/api/tasks"), QByteArray());
    }

    void defaultPath_data()
    {
        QTest::addColumn<QString>("requestPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nested") << "/api/auth/csrf"
                                << "/api/auth";
        // Cutting at the last slash leaves an empty text here; the result is then the root.
        QTest::newRow("one level") << "/api"
                                   << "/";
        QTest::newRow("trailing slash") << "/api/auth/"
                                        << "/api/auth";
        QTest::newRow("empty") << ""
                               << "/";
    }
    void defaultPath()
    {
        QFETCH(QString, requestPath);
        QFETCH(QString, expected);
        QCOMPARE(cookies::defaultPath(requestPath), expected);
    }

    void absorbTakesPathExpiryAndReplacesNamesake_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("expiresIn"); // seconds after now; NaN: dropped
        // 30 * 86400 = 2592000 seconds, the life of a cookie that gives no usable expiry.
        QTest::newRow("explicit path, no expiry: 30 days")
            << QByteArray("sid=abc; Path=/; HttpOnly; Secure") << "/" << 2592000.0;
        QTest::newRow("no path: default path of the request") << QByteArray("sid=abc") << "/api/auth" << 2592000.0;
        QTest::newRow("relative path attribute: default path")
            << QByteArray("sid=abc; Path=api") << "/api/auth" << 2592000.0;
        QTest::newRow("max-age") << QByteArray("sid=abc; Path=/; Max-Age=600") << "/" << 600.0;
        QTest::newRow("max-age wins over a later expires")
            << QByteArray("sid=abc; Path=/; Max-Age=600; Expires=Wed, 01 Jan 2031 00:00:00 GMT") << "/" << 600.0;
        QTest::newRow("max-age wins over an earlier expires")
            << QByteArray("sid=abc; Path=/; Expires=Wed, 01 Jan 2031 00:00:00 GMT; Max-Age=600") << "/" << 600.0;
        QTest::newRow("expires") << QByteArray("sid=abc; Path=/; Expires=Thu, 02 Jan 2025 00:00:00 GMT") << "/"
                                 << 86400.0;
        QTest::newRow("malformed max-age ignored") << QByteArray("sid=abc; Path=/; Max-Age=10x") << "/" << 2592000.0;
        QTest::newRow("max-age 0 deletes") << QByteArray("sid=abc; Path=/; Max-Age=0") << "/" << qQNaN();
        QTest::newRow("past expires deletes")
            << QByteArray("sid=abc; Path=/; Expires=Tue, 31 Dec 2024 23:59:59 GMT") << "/" << qQNaN();
        QTest::newRow("empty value deletes") << QByteArray("sid=; Path=/") << "/" << qQNaN();
    }
    void absorbTakesPathExpiryAndReplacesNamesake()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, path);
        QFETCH(double, expiresIn);
        // The old sid sits under the path the row expects, so name and path both agree and it has
        // to give way. The other cookie must survive each row.
        std::vector<StoredCookie> jar { cookie("sid", "old", path), cookie("other", "x", "/") };
        // True for the deleting rows too, so the result does not mean that a cookie was stored.
        QVERIFY(cookies::absorb(jar, { line }, signInUrl, now));
        if (qIsNaN(expiresIn)) {
            QCOMPARE(names(jar), QStringList { "other@/" });
            return;
        }
        // The extra parentheses keep the preprocessor from reading the comma inside the braces as
        // one between macro arguments.
        QCOMPARE(names(jar), (QStringList { "other@/", "sid@" + path })); // the new one moves to the end
        QCOMPARE(jar.back().value, QStringLiteral("abc"));
        QCOMPARE(jar.back().expires.seconds, now.addingSeconds(expiresIn).seconds);
    }

    void sameNameOtherPathIsKeptBeside()
    {
        // Identity is name plus path: the same name under / and /api makes two cookies.
        std::vector<StoredCookie> jar { cookie("sid", "root", "/") };
        QVERIFY(cookies::absorb(jar, { "sid=api; Path=/api" }, signInUrl, now));
        QCOMPARE(names(jar), (QStringList { "sid@/", "sid@/api" }));
        QCOMPARE(cookies::cookieHeader(jar, u"/api/tasks"), QByteArray("sid=root; sid=api"));
    }

    void nothingParsedReportsNothing()
    {
        std::vector<StoredCookie> jar { cookie("sid", "1", "/") };
        QVERIFY(!cookies::absorb(jar, {}, signInUrl, now));
        QCOMPARE(jar.size(), size_t(1));
    }

    void sessionCookieExpiresAfterExactlyThirtyDays()
    {
        std::vector<StoredCookie> jar;
        QVERIFY(cookies::absorb(jar, { "sid=abc; Path=/" }, signInUrl, now));
        // One millisecond short of the limit nothing goes and the result is false; at the limit
        // itself the cookie counts as expired.
        QVERIFY(!cookies::dropExpired(jar, now.addingSeconds(2592000.0 - 0.001)));
        QCOMPARE(jar.size(), size_t(1));
        QVERIFY(cookies::dropExpired(jar, now.addingSeconds(2592000.0)));
        QVERIFY(jar.empty());
    }
};

QTEST_GUILESS_MAIN(TestCookieJar)
#include "TestCookieJar.moc"

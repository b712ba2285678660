// The client's rules that need no server: addresses, headers, form encoding, callback errors,
// PKCE, the device descriptor and the device and notification readers.
#include "core/cloud/CloudAPI.h"
#include "core/cloud/DeviceDescriptor.h"
#include "core/kit/Json.h"
#include "core/platform/LinuxDeviceInfo.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FixedDeviceInfo.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/TempDir.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace kavori;

namespace {

// The machine the client names in these tests.
std::shared_ptr<test::FixedDeviceInfo> studioDesk()
{
    // The system reading keeps the fixture's own value. With it, requestHeaders expects the label
    // "MacBook Air M2 · macOS 14.5": the model gives the family name and the brand loses its
    // "Apple".
    auto device = std::make_shared<test::FixedDeviceInfo>();
    device->model = QStringLiteral("MacBookAir10,1");
    device->brand = QStringLiteral("Apple M2");
    device->name = QStringLiteral("Studio desk");
    return device;
}

// Malformed JSON, or JSON whose top level is not an object, gives an empty object here. A typing
// slip in a row therefore looks like a reply without an id, not like a parse error.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Most rules are checked as tables: a _data() function fills the rows and the function of the same
// name runs once for each. Tests that need another origin, version, device reader or saved session
// build their own client beside m_api.
class TestCloudRules : public QObject {
    Q_OBJECT

    test::FakeClock m_clock;
    std::shared_ptr<test::InMemorySessionVault> m_vault = std::make_shared<test::InMemorySessionVault>();
    // The client is handed the address of m_clock. Members are destroyed in reverse order of
    // declaration, so the client goes before the clock it points to.
    std::unique_ptr<CloudAPI> m_api;

private Q_SLOTS:
    void init()
    {
        // A new vault comes before the new client, which shares it. The session that
        // requestHeaders writes therefore does not reach the next test.
        m_vault = std::make_shared<test::InMemorySessionVault>();
        m_api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://kavori.example")), nullptr, m_vault,
            CloudEnvironment { &m_clock, studioDesk(), QList<QSslCertificate> {}, QStringLiteral(" 1.4.2 ") });
    }

    void requestAddresses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url"); // empty: refused
        QTest::newRow("plain") << "/api/tasks"
                               << "https://kavori.example/api/tasks";
        QTest::newRow("query kept") << "/api/tasks?limit=50&page=1"
                                    << "https://kavori.example/api/tasks?limit=50&page=1";
        // The prefix must end at a slash: "/apix/tasks" begins with the letters of "/api" but lies
        // outside it. The bare "/api" below is refused for want of that slash.
        QTest::newRow("other prefix") << "/apix/tasks"
                                      << "";
        QTest::newRow("relative") << "api/tasks"
                                  << "";
        QTest::newRow("no trailing slash") << "/api"
                                           << "";
        QTest::newRow("other host") << "https://evil.example/api/tasks"
                                    << "";
        // Resolved against the origin by the usual URL rules, a path that begins with two slashes
        // would replace the host, so it is refused although it looks like a path.
        QTest::newRow("network-path reference") << "//evil.example/api/tasks"
                                                << "";
        QTest::newRow("dot-dot out of api") << "/api/../admin"
                                            << "";
        // This one would resolve to "/api/notes", still inside the prefix, and is refused all the
        // same. Dot segments are rejected as such; where they lead does not matter.
        QTest::newRow("dot-dot inside api") << "/api/tasks/../notes"
                                            << "";
        QTest::newRow("dot segment") << "/api/./tasks"
                                     << "";
        // %2e is an encoded dot, so comparing segments with ".." in the raw text alone would let
        // this through. The next row does the same with %2F, an encoded slash.
        QTest::newRow("encoded dot-dot") << "/api/%2e%2e/admin"
                                         << "";
        QTest::newRow("encoded slash") << "/api/tasks%2F..%2Fadmin"
                                       << "";
        // After C++ escaping the path holds single backslashes, which are refused and not treated
        // as slashes.
        QTest::newRow("backslash") << "/api\\..\\admin"
                                   << "";
        QTest::newRow("dots in the query are data") << "/api/search?q=../x"
                                                    << "https://kavori.example/api/search?q=../x";
        // An "@" marks user information only before the host's path begins. Here the path has
        // already started, so the host stays kavori.example and the character is kept.
        QTest::newRow("user in the address") << "/api/@evil"
                                             << "https://kavori.example/api/@evil";
    }
    void requestAddresses()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        const CloudResult<CloudAPI::Request> built = m_api->authorizedRequest(path, "GET", "application/json");
        if (url.isEmpty()) {
            QVERIFY(!built);
            // Status 0 marks a refusal made by the client itself, before any server could give a
            // status. Every refused row gets the same message, whichever rule it broke.
            QCOMPARE(*built.failure(), (CloudFailure { 0, QStringLiteral("Invalid Kavori request.") }));
        } else {
            QVERIFY(built);
            // The fully encoded form is compared, so a change of escaping in the path or query
            // shows up here.
            QCOMPARE(built->request.url().toString(QUrl::FullyEncoded), url);
        }
    }

    void plainHttpOriginIsRefused()
    {
        CloudAPI api(QUrl(QStringLiteral("http://kavori.example")), nullptr, m_vault,
            CloudEnvironment { &m_clock, studioDesk(), QList<QSslCertificate> {}, {} });
        // The https client accepts this same path in requestAddresses, which leaves the origin's
        // scheme as the cause of the refusal.
        QVERIFY(!api.authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json"));
    }

    void requestHeaders()
    {
        // A saved jar belongs to a signed-in user: only a sign-in is written to the vault.
        SavedSession session;
        session.user = CloudUser { QStringLiteral("u1") };
        // The three cookies differ in path and expiry. "sid" covers the whole site, "auth" only
        // addresses under /api/auth, and "gone" expires exactly at the clock's present reading,
        // which already counts as expired.
        session.cookies = { StoredCookie { "sid", "1", "/", m_clock.now().addingSeconds(60) },
            StoredCookie { "auth", "a", "/api/auth", m_clock.now().addingSeconds(60) },
            StoredCookie { "gone", "g", "/", m_clock.now() } };
        // The vault is filled before the client is built, so the cookies the client sends can only
        // come from the stored session.
        QVERIFY(m_vault->write(*json::encode(session)));
        CloudAPI api(QUrl(QStringLiteral("https://kavori.example")), nullptr, m_vault,
            CloudEnvironment { &m_clock, studioDesk(), QList<QSslCertificate> {}, QStringLiteral("1.4.2") });

        const CloudResult<CloudAPI::Request> built
            = api.authorizedRequest(QStringLiteral("/api/tasks"), "PATCH", "text/event-stream");
        QVERIFY(built);
        // QNetworkRequest has no field for the verb, so the client's Request carries it beside the
        // network request.
        QCOMPARE(built->method, QByteArray("PATCH"));
        const QNetworkRequest& r = built->request;
        QCOMPARE(r.rawHeader("Accept"), QByteArray("text/event-stream"));
        QCOMPARE(r.rawHeader("Origin"), QByteArray("https://kavori.example"));
        QCOMPARE(r.rawHeader("User-Agent"), QByteArray("KavoriMac/1.4.2 (MacBook Air M2 · macOS 14.5)"));
        // "auth" is still valid but its path does not cover /api/tasks, and "gone" has expired, so
        // one cookie of three is sent.
        QCOMPARE(r.rawHeader("Cookie"), QByteArray("sid=1"));
        QCOMPARE(r.rawHeaderList().size(), 4); // nothing else: no token, no CSRF or device header
        // In milliseconds. A timeout set on the request takes precedence over the one on the
        // network manager, which ownNetworkManagerFollowsNoRedirect finds to be 25000.
        QCOMPARE(r.transferTimeout(), 60000);
        // With the manual policy a redirect reply comes back to the caller as it is and Qt does
        // not request the new address on its own.
        QCOMPARE(
            r.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(), int(QNetworkRequest::ManualRedirectPolicy));
        // Manual loading and saving keep the network manager's own cookie jar out of the exchange.
        // Otherwise Qt could add cookies to the header built from the saved session, or store new
        // ones where the vault does not see them.
        QCOMPARE(r.attribute(QNetworkRequest::CookieLoadControlAttribute).toInt(), int(QNetworkRequest::Manual));
        QCOMPARE(r.attribute(QNetworkRequest::CookieSaveControlAttribute).toInt(), int(QNetworkRequest::Manual));
        // The expired cookie was dropped and the jar saved without it.
        QCOMPARE(api.savedSession().cookies.size(), size_t(2));
        QCOMPARE(json::decode<SavedSession>(**m_vault->read())->cookies.size(), size_t(2));

        const CloudResult<CloudAPI::Request> none
            = api.authorizedRequest(QStringLiteral("/api/notes"), "GET", "application/json");
        QCOMPARE(none->request.rawHeader("Cookie"), QByteArray("sid=1"));
        // The address lies under /api/auth, so both remaining cookies match. They are joined with
        // "; " in the order in which the session lists them.
        const CloudResult<CloudAPI::Request> both
            = api.authorizedRequest(QStringLiteral("/api/auth/session"), "GET", "application/json");
        QCOMPARE(both->request.rawHeader("Cookie"), QByteArray("sid=1; auth=a"));
    }

    void ownNetworkManagerFollowsNoRedirect()
    {
        QCOMPARE(m_api->network()->transferTimeout(), 25000);
        QCOMPARE(m_api->network()->redirectPolicy(), QNetworkRequest::ManualRedirectPolicy);
        // With no cache attached, Qt neither stores replies nor answers a request from an earlier
        // one.
        QVERIFY(!m_api->network()->cache());
    }

    // The client reads nothing of the machine itself: the application hands over the reader, and
    // without one the machine is named from empty readings.
    void clientWithoutAReaderReadsNothingOfTheMachine()
    {
        CloudAPI api(QUrl(QStringLiteral("https://kavori.example")), nullptr, m_vault,
            CloudEnvironment { &m_clock, nullptr, QList<QSslCertificate> {}, QStringLiteral("1.4.2") });
        test::FixedDeviceInfo nothing;
        // The fixture starts with readings of its own, so each one has to be blanked to stand for
        // a machine about which nothing is known.
        nothing.model = nothing.brand = nothing.name = nothing.system = QString();
        // The expected label is computed from the blank reader, not written out. The test fixes
        // that a null reader and an empty one agree, and leaves the wording to the deviceLabel
        // tests.
        QCOMPARE(api.deviceLabel(), DeviceDescriptor::currentLabel(nothing));
        QCOMPARE(api.userAgent(), QStringLiteral("KavoriMac/1.4.2 (%1)").arg(DeviceDescriptor::currentLabel(nothing)));
    }

    void userAgentFallsBackToDefaultVersion()
    {
        // A version of nothing but spaces counts as missing, so the user agent names 0.1.0. The
        // comparison stops at the opening bracket because the label after it is not the subject
        // here.
        CloudAPI api(QUrl(QStringLiteral("https://kavori.example")), nullptr, m_vault,
            CloudEnvironment { &m_clock, studioDesk(), QList<QSslCertificate> {}, QStringLiteral("   ") });
        QVERIFY(api.userAgent().startsWith(QStringLiteral("KavoriMac/0.1.0 (")));
    }

    void formEncoding_data()
    {
        // Keys and values alternate in one flat list: { "b", "x y", "a", "1&2" } stands for b = "x
        // y" and a = "1&2".
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("sorted, space as %20, ampersand escaped")
            << QStringList { "b", "x y", "a", "1&2" } << QByteArray("a=1%262&b=x%20y");
        QTest::newRow("empty") << QStringList {} << QByteArray();
        // Keys are ordered by character code, not alphabetically: "B" is 0x42 and "a" is 0x61, so
        // B comes first.
        QTest::newRow("upper case sorts first") << QStringList { "a", "1", "B", "2" } << QByteArray("B=2&a=1");
        // Letters, digits and - . _ ~ pass unchanged. The rest is escaped byte by byte in UTF-8,
        // so the single character é becomes the two escapes %C3%A9.
        QTest::newRow("unreserved stay, the rest is escaped")
            << QStringList { "k", "Az09-._~+/=?é" } << QByteArray("k=Az09-._~%2B%2F%3D%3F%C3%A9");
        QTest::newRow("empty value kept") << QStringList { "totpCode", "" } << QByteArray("totpCode=");
    }
    void formEncoding()
    {
        QFETCH(QStringList, pairs);
        QFETCH(QByteArray, body);
        QMap<QString, QString> values;
        // Steps over whole pairs; the bound i + 1 keeps pairs[i + 1] inside the list and skips an
        // unpaired last item. The map sorts by key, so the order in a row does not matter.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            values.insert(pairs[i], pairs[i + 1]);
        QCOMPARE(CloudAPI::encodeForm(values), body);
    }

    void callbackErrors_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message"); // empty: no failure
        QTest::addColumn<bool>("authenticator");
        const QString signIn = QStringLiteral("Check your sign-in details and try again.");
        const QString emailCode = QStringLiteral("That email code is invalid or expired. Request a new code.");
        // The one row that sets the authenticator flag: a code is needed and none has been judged
        // yet. A wrong code, in the next row, has its own message and leaves the flag false.
        QTest::newRow("2fa") << "https://k.example/home?error=2fa_required"
                             << "Enter the code from your authenticator app." << true;
        QTest::newRow("bad 2fa code") << "https://k.example/x?error=Invalid_2FA_code"
                                      << "That authenticator code didn’t match. Try the current code." << false;
        // An address with neither scheme nor host is read just the same, since only its query
        // matters.
        QTest::newRow("not verified") << "/x?error=Account_not_verified"
                                      << "Verify your email before signing in." << false;
        // "rate%20limited" here and "rate_limited" further down give the same message, so a space
        // and an underscore are equivalent in the error value.
        QTest::newRow("rate limited") << "/x?error=rate%20limited"
                                      << "Too many attempts. Please wait before trying again." << false;
        QTest::newRow("invalid otp") << "/x?error=Invalid_OTP" << emailCode << false;
        QTest::newRow("expired otp, encoded space") << "/x?error=Expired%20OTP" << emailCode << false;
        // Matching is case-sensitive: "2FA_required" is not the known "2fa_required" and gets the
        // general sign-in message, without the authenticator flag.
        QTest::newRow("case differs") << "/x?error=2FA_required" << signIn << false;
        QTest::newRow("other value") << "/x?error=CredentialsSignin" << signIn << false;
        QTest::newRow("first error item wins") << "/x?error=rate_limited&error=2fa_required"
                                               << "Too many attempts. Please wait before trying again." << false;
        // An error item with an empty value counts as no error, just like a query without the
        // item.
        QTest::newRow("empty error") << "/x?error="
                                     << "" << false;
        QTest::newRow("no error item") << "/home?ok=1"
                                       << "" << false;
        QTest::newRow("no query") << "https://k.example/home"
                                  << "" << false;
    }
    void callbackErrors()
    {
        QFETCH(QString, address);
        QFETCH(QString, message);
        QFETCH(bool, authenticator);
        const std::optional<CloudFailure> failure = CloudAPI::callbackError(address);
        if (message.isEmpty()) {
            QVERIFY(!failure);
            return;
        }
        QVERIFY(failure);
        // The address carries no HTTP status, so every failure read from one is given 401.
        QCOMPARE(*failure, (CloudFailure { 401, message, authenticator }));
    }

    void objectPaths_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        // An accepted id is 24 hexadecimal digits, and its letter case is kept in the path, as the
        // next row shows.
        QTest::newRow("hex id") << "65a1b2c3d4e5f6a7b8c9d0e1"
                                << "/api/tasks/65a1b2c3d4e5f6a7b8c9d0e1";
        QTest::newRow("upper-case hex") << "65A1B2C3D4E5F6A7B8C9D0E1"
                                        << "/api/tasks/65A1B2C3D4E5F6A7B8C9D0E1";
        QTest::newRow("23 digits") << "65a1b2c3d4e5f6a7b8c9d0e"
                                   << "";
        // This text is exactly 24 characters long, so length alone would not refuse it; the dots,
        // slashes and letters beyond f do.
        QTest::newRow("traversal") << "../../admin/users/xxxxxx"
                                   << "";
        // Again 24 characters. The first two are full-width digits, which Unicode also classes as
        // digits, so the check has to accept ASCII digits only.
        QTest::newRow("full-width digits") << QString::fromUtf16(u"６５a1b2c3d4e5f6a7b8c9d0e1") << "";
        QTest::newRow("slash inside") << "65a1b2c3d4e5/6a7b8c9d0e1"
                                      << "";
    }
    void objectPaths()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        const std::optional<QString> built = CloudAPI::objectPath(QStringLiteral("/api/tasks"), id);
        // A refused id gives no value, which value_or() turns into the empty string that the rows
        // use for a refusal.
        QCOMPARE(built.value_or(QString()), path);
    }

    void pkceAppendixBVector()
    {
        // The pair given in RFC 7636, Appendix B. It checks the hash and the encoding against a
        // value from outside, which pkceProofShape cannot do because it calls pkceChallenge() for
        // its own expected value.
        QCOMPARE(CloudAPI::pkceChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
            QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    void pkceProofShape()
    {
        const PKCEProof a = CloudAPI::generatePKCEProof();
        const PKCEProof b = CloudAPI::generatePKCEProof();
        QVERIFY(a.verifier != b.verifier);
        for (const PKCEProof& p : { a, b }) {
            // 32 bytes are 256 bits; at 6 bits a character, unpadded base64url needs 43
            // characters. A SHA-256 digest is also 32 bytes, hence the same length for the
            // challenge.
            QCOMPARE(p.verifier.size(), 43);
            QCOMPARE(p.challenge.size(), 43);
            // These three characters belong to standard base64. The URL-safe alphabet uses "-" and
            // "_" instead and the padding is left off.
            QVERIFY(!p.verifier.contains(u'+') && !p.verifier.contains(u'/') && !p.verifier.contains(u'='));
            QCOMPARE(p.challenge, CloudAPI::pkceChallenge(p.verifier));
        }
    }

    void discordCallbacks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("code"); // empty: refused
        QTest::newRow("state and code") << "kavori://discord?state=S&code=C"
                                        << "S"
                                        << "C";
        // Each value has two accepted names, state or id and code or completion, and the path may
        // be empty or a single slash.
        QTest::newRow("id and completion, slash path") << "kavori://discord/?id=S&completion=C"
                                                       << "S"
                                                       << "C";
        // Values are decoded before they are compared and returned: "S%2B1" has to match the
        // expected "S+1", with the plus sign kept as a plus.
        QTest::newRow("percent-decoded") << "kavori://discord?state=S%2B1&code=C%20D"
                                         << "S+1"
                                         << "C D";
        QTest::newRow("other path") << "kavori://discord/x?state=S&code=C"
                                    << "S"
                                    << "";
        QTest::newRow("other host") << "kavori://other?state=S&code=C"
                                    << "S"
                                    << "";
        QTest::newRow("other scheme") << "https://discord?state=S&code=C"
                                      << "S"
                                      << "";
        QTest::newRow("user name") << "kavori://u@discord?state=S&code=C"
                                   << "S"
                                   << "";
        // Giving both names of one value is refused even when the two agree, so there is no
        // question of which one wins. The next row holds the code to the same rule.
        QTest::newRow("id and state both") << "kavori://discord?id=S&state=S&code=C"
                                           << "S"
                                           << "";
        QTest::newRow("two codes") << "kavori://discord?state=S&code=C&completion=C"
                                   << "S"
                                   << "";
        QTest::newRow("empty code") << "kavori://discord?state=S&code="
                                    << "S"
                                    << "";
        QTest::newRow("no query") << "kavori://discord"
                                  << "S"
                                  << "";
        QTest::newRow("other state") << "kavori://discord?state=T&code=C"
                                     << "S"
                                     << "";
        // An empty expected state means that no sign-in was begun, so a callback that is otherwise
        // well formed has nothing to match and is refused.
        QTest::newRow("no attempt in progress") << "kavori://discord?state=S&code=C"
                                                << ""
                                                << "";
    }
    void discordCallbacks()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QFETCH(QString, code);
        const CloudResult<DiscordCallback> parsed = CloudAPI::parseDiscordCallback(QUrl(address), expected);
        if (code.isEmpty()) {
            QVERIFY(!parsed);
            // All refused rows share one failure with status 0, so the caller learns that the
            // callback was rejected but not by which rule.
            QCOMPARE(*parsed.failure(),
                (CloudFailure { 0, QStringLiteral("Discord sign-in couldn’t be verified. Start again.") }));
        } else {
            QVERIFY(parsed);
            QCOMPARE(*parsed, (DiscordCallback { code, expected }));
        }
    }

    void friendlyModels_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("name");
        QTest::newRow("MacBook Pro") << "MacBookPro18,3"
                                     << "desk"
                                     << "MacBook Pro";
        // This identifier names no family, so it must be known by its number. "Mac14,2" below has
        // the same form, is not recognised, and falls back to the computer's name.
        QTest::newRow("Mac mini by number") << "Mac16,10"
                                            << "desk"
                                            << "Mac mini";
        QTest::newRow("Mac mini by name") << "Macmini9,1"
                                          << "desk"
                                          << "Mac mini";
        QTest::newRow("MacBook Air") << "MacBookAir10,1"
                                     << ""
                                     << "MacBook Air";
        QTest::newRow("iMac") << "iMac21,1"
                              << ""
                              << "iMac";
        QTest::newRow("Mac Studio") << "MacStudio1,1"
                                    << ""
                                    << "Mac Studio";
        QTest::newRow("Mac Pro") << "MacPro7,1"
                                 << ""
                                 << "Mac Pro";
        QTest::newRow("unknown: computer name") << "Mac14,2"
                                                << "Ada’s desk"
                                                << "Ada’s desk";
        // A computer name of only spaces counts as none, which leaves the last resort, "Computer".
        QTest::newRow("unknown, no name") << "Mac14,2"
                                          << "  "
                                          << "Computer";
        // An unrecognised product name is not shown itself: the host name takes its place and, in
        // the next row, "Computer" when that is missing too.
        QTest::newRow("Linux product name") << "20XW0055GE"
                                            << "thinkpad"
                                            << "thinkpad";
        QTest::newRow("Linux product name, no host name") << "20XW0055GE"
                                                          << ""
                                                          << "Computer";
        QTest::newRow("nothing known") << ""
                                       << ""
                                       << "Computer";
    }
    void friendlyModels()
    {
        QFETCH(QString, raw);
        QFETCH(QString, computer);
        QFETCH(QString, name);
        QCOMPARE(DeviceDescriptor::friendlyModel(raw, computer), name);
    }

    void deviceLabel()
    {
        test::FixedDeviceInfo device;
        device.model = QStringLiteral("MacBookPro18,3");
        // The trailing space is part of the test: "Apple M3 Pro " has to lose both the maker's
        // name and the space to give "M3 Pro".
        device.brand = QStringLiteral("Apple M3 Pro ");
        QCOMPARE(DeviceDescriptor::currentLabel(device), QStringLiteral("MacBook Pro M3 Pro · macOS 14.5"));
        device.model = QStringLiteral("iMac21,1");
        // An Intel brand adds nothing to the label, so the model is followed directly by the
        // system.
        device.brand = QStringLiteral("Intel(R) Core(TM) i7");
        device.system = QStringLiteral("macOS 14.2");
        QCOMPARE(DeviceDescriptor::currentLabel(device), QStringLiteral("iMac · macOS 14.2"));
    }

    void linuxDeviceInfoReadsTheSystemFiles()
    {
        // The reader is given a root directory, so the paths it would open under / are found in
        // this temporary tree and the result does not depend on the machine running the test.
        test::TempDir root;
        root.write(QStringLiteral("sys/class/dmi/id/product_name"), "MacBookPro18,3\n");
        // The brand is repeated for each processor, yet it has to come out once, without the key
        // or the tab before the colon.
        root.write(QStringLiteral("proc/cpuinfo"),
            "processor\t: 0\nvendor_id\t: Apple\nmodel name\t: Apple M1 Pro\n\nprocessor\t: 1\nmodel name\t: Apple M1 "
            "Pro\n");
        // The expected "Debian GNU/Linux 12" has neither the quotation marks of this file nor the
        // code name in brackets.
        root.write(QStringLiteral("etc/os-release"),
            "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
        // The host name does not appear in the label below, because the product name already names
        // a known family.
        root.write(QStringLiteral("etc/hostname"), "desk\n");
        const LinuxDeviceInfo info(root.path());
        QCOMPARE(info.modelIdentifier(), QStringLiteral("MacBookPro18,3"));
        QCOMPARE(info.processorBrand(), QStringLiteral("Apple M1 Pro"));
        QCOMPARE(info.systemText(), QStringLiteral("Debian GNU/Linux 12"));
        QCOMPARE(DeviceDescriptor::currentLabel(info), QStringLiteral("MacBook Pro M1 Pro · Debian GNU/Linux 12"));

        // This directory was not created, so every reading fails. The label then falls back to
        // "Computer · Linux" and is not left blank.
        const LinuxDeviceInfo empty(root.filePath(QStringLiteral("nothing")));
        QCOMPARE(DeviceDescriptor::currentLabel(empty), QStringLiteral("Computer · Linux"));
    }

    void devices_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id"); // empty: skipped
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("lastSeen");
        QTest::newRow("full") << QByteArray(
            R"({"id":"d1","label":"Desk","current":true,"lastSeenAt":"2024-05-01T08:00:00Z"})")
                              << "d1"
                              << "Desk" << true << "2024-05-01T08:00:00Z";
        QTest::newRow("only _id") << QByteArray(R"({"_id":"d2"})") << "d2"
                                  << "Signed-in device" << false << "";
        // "id" is a string here, though an empty one, so it is the one chosen and the device is
        // skipped for having no usable id. "_id" is not consulted.
        QTest::newRow("empty id does not fall back") << QByteArray(R"({"id":"","_id":"d3"})") << ""
                                                     << "" << false << "";
        // A number is not accepted as an id, so this time "_id" is used. Likewise "yes" is not a
        // JSON boolean and counts as false, and an empty label gets the default text.
        QTest::newRow("numeric id falls back")
            << QByteArray(R"({"id":5,"_id":"d4","current":"yes","label":""})") << "d4"
            << "Signed-in device" << false << "";
        QTest::newRow("no id") << QByteArray(R"({"label":"x"})") << ""
                               << "" << false << "";
    }
    void devices()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        const std::optional<AccountDevice> device = CloudAPI::parseAccountDevice(object(json));
        if (id.isEmpty()) {
            QVERIFY(!device);
            return;
        }
        QFETCH(QString, label);
        QFETCH(bool, current);
        QFETCH(QString, lastSeen);
        QVERIFY(device);
        // The time of last use is kept as the text received and not turned into a date. An empty
        // column stands for a missing value.
        QCOMPARE(*device,
            (AccountDevice {
                id, label, current, lastSeen.isEmpty() ? std::nullopt : std::optional<QString>(lastSeen) }));
    }

    void notifications_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("unread");
        QTest::addColumn<bool>("dated");
        // The order of preference is the reverse of that for devices: "_id" is taken before "id".
        // "body" is likewise taken before "message", and a time with fractions of a second is
        // readable.
        QTest::newRow("_id wins over id") << QByteArray(
            R"({"id":"a","_id":"b","title":"T","body":"B","message":"M","unread":false,"createdAt":"2024-05-01T08:30:00.250Z"})")
                                          << "b"
                                          << "T"
                                          << "B" << false << true;
        QTest::newRow("read true") << QByteArray(R"({"id":"a","read":true,"message":"M"})") << "a"
                                   << "Kavori"
                                   << "M" << false << false;
        // Without an "unread" or "read" item the state comes from "readAt", and an empty one does
        // not count as read. The missing title is replaced by "Kavori".
        QTest::newRow("empty readAt is unread") << QByteArray(R"({"id":"a","readAt":"","body":""})") << "a"
                                                << "Kavori"
                                                << "" << true << false;
        QTest::newRow("readAt set is read") << QByteArray(R"({"id":"a","readAt":"2024-05-01T08:30:00Z"})") << "a"
                                            << "Kavori"
                                            << "" << false << false;
        // A date that cannot be read leaves the notification without one; the notification itself
        // is kept, and with no sign of having been read it counts as unread.
        QTest::newRow("unreadable date") << QByteArray(R"({"_id":"a","createdAt":"yesterday"})") << "a"
                                         << "Kavori"
                                         << "" << true << false;
        // An empty "_id" is still the chosen one, so the entry is skipped although "id" holds a
        // usable value.
        QTest::newRow("empty _id skips") << QByteArray(R"({"_id":"","id":"a"})") << ""
                                         << ""
                                         << "" << false << false;
    }
    void notifications()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        const std::optional<AccountNotification> n = CloudAPI::parseAccountNotification(object(json));
        if (id.isEmpty()) {
            QVERIFY(!n);
            return;
        }
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, unread);
        QFETCH(bool, dated);
        QVERIFY(n);
        QCOMPARE(n->id, id);
        QCOMPARE(n->title, title);
        QCOMPARE(n->message, message);
        QCOMPARE(n->unread, unread);
        // Only the presence of a date is compared, so these rows do not fix which moment was read.
        QCOMPARE(n->createdAt.has_value(), dated);
    }
};

// Runs the tests under a QCoreApplication, which Qt's network classes need, and without a GUI. The
// .moc include after it brings in the generated code for a Q_OBJECT class declared in a source
// file.
QTEST_GUILESS_MAIN(TestCloudRules)
#include "TestCloudRules.moc"

// The client against a scripted HTTPS server on loopback: statuses, redirects, error texts,
// cookies, the vault block, cancellation and every call's request and reply handling.
#include "core/cloud/CloudAPI.h"
#include "core/cloud/SavedSession.h"
#include "core/kit/Async.h"
#include "core/kit/Json.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FixedDeviceInfo.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/OtherAccountProcess.h"
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <pwd.h>

using namespace kavori;
using kavori::test::run;
using Reply = test::ScriptedServer::Reply;

namespace {

// Counts writes and fails on demand.
class CountingVault final : public SessionVault {
public:
    // Counts attempts, not successes: a write refused through failWrites is included. Tests set it
    // back to 0 to leave their own preparation out of the count.
    int writes = 0;
    // Affects writes alone; read() keeps returning the last document that inner accepted.
    bool failWrites = false;
    test::InMemorySessionVault inner;
    CloudResult<std::optional<QByteArray>> read() override { return inner.read(); }
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override
    {
        ++writes;
        // Refusing before inner is reached leaves the earlier document in place, as with a disk
        // that rejects a new file but still holds the old one.
        if (failWrites)
            return VaultError { QStringLiteral("disk full") };
        return inner.write(bytes);
    }
};

// A jar that would attach a cookie to everything and remembers whatever it is given.
class GreedyJar final : public QNetworkCookieJar {
public:
    // The cookie is offered for whatever address is asked, so a request without a Cookie header
    // proves that the manager's jar was not consulted.
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return { QNetworkCookie("stray", "1") }; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl&) override
    {
        // Keeps what the network stack hands over; an empty list afterwards shows that reply
        // cookies went past this jar.
        stored += cookies;
        return true;
    }
    QList<QNetworkCookie> stored;
};

QJsonObject bodyObject(const QByteArray& body)
{
    // A body that is not a JSON object gives an empty object here, so such a request fails the
    // comparison in the test instead of stopping the helper.
    return QJsonDocument::fromJson(body).object();
}

QMap<QString, QString> formFields(const QByteArray& body)
{
    QMap<QString, QString> fields;
    // FullyDecoded turns "%40" back into "@". QUrlQuery leaves "+" as it is, so a space has to
    // arrive as "%20" to be read as one. Of two fields with the same name the later one wins in
    // the map.
    for (const auto& [k, v] : QUrlQuery(QString::fromLatin1(body)).queryItems(QUrl::FullyDecoded))
        fields.insert(k, v);
    return fields;
}

// The usual signed-in session. Tests compare the cached user's id with "u1", so a change here
// reaches many of them.
const QByteArray userJson = R"({"user":{"id":"u1","name":"Ada","email":"ada@example.com","isAdmin":false}})";

} // namespace

// One server runs for the whole class, while each test and each data row gets its own vault and
// client from init(). A test scripts replies, runs a call to its end with run(), and checks the
// result together with the requests recorded in m_server.seen.
class TestCloudClient : public QObject {
    Q_OBJECT

    test::ScriptedServer m_server;
    // The client holds a pointer to this clock. Members are destroyed in reverse order, so
    // declaring it ahead of m_api lets it outlive the client.
    test::FakeClock m_clock;
    // Shared rather than owned by one client: a second client made over the same vault plays the
    // part of the application after a restart.
    std::shared_ptr<CountingVault> m_vault;
    std::unique_ptr<CloudAPI> m_api;

    // Leaving out the authorities means trusting the scripted server's own. An empty list is
    // something else: it is passed on as given, and the client then trusts nobody.
    std::unique_ptr<CloudAPI> makeApi(std::shared_ptr<SessionVault> vault, QNetworkAccessManager* network = nullptr,
        std::optional<QList<QSslCertificate>> authorities = std::nullopt)
    {
        return std::make_unique<CloudAPI>(m_server.origin(), network, std::move(vault),
            CloudEnvironment { &m_clock, std::make_shared<test::FixedDeviceInfo>(),
                authorities ? *authorities : m_server.authorities(), QStringLiteral("1.4.2") });
    }

    // Scripts the whole path of a sign-in: the token, both callback routes, and the session that
    // is read afterwards. Tests call it first and then script a single route again to change one
    // step, so the order of those calls matters.
    void serveSignIn(const QByteArray& sessionJson = userJson)
    {
        m_server.onJson(QStringLiteral("/api/auth/csrf"), 200, R"({"csrfToken":"tok"})");
        m_server.onJson(QStringLiteral("/api/auth/callback/email-otp"), 200, "{\"url\":\"https://localhost/home\"}");
        m_server.onJson(QStringLiteral("/api/auth/callback/credentials"), 200, "{\"url\":\"https://localhost/home\"}");
        m_server.onJson(QStringLiteral("/api/auth/session"), 200, sessionJson);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before anything else because a later test removes and writes a file below the data
        // location, which must not be the folder of the person running the tests.
        test::useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void init()
    {
        m_server.seen.clear();
        m_server.handler = nullptr;
        // Undoes the hold() of the cancellation tests, which end with the server still holding its
        // replies; without this the next test would wait for an answer.
        m_server.release();
        // The vault is replaced before the client, since the client is built over it; a cookie or
        // user saved by one test is thus unknown to the next.
        m_vault = std::make_shared<CountingVault>();
        m_api = makeApi(m_vault);
    }

    // --- JSON and form calls ---------------------------------------------------------------

    void jsonReplies_data()
    {
        // An empty value column marks a row that must fail, and the columns after it then describe
        // the expected CloudFailure. In those columns an empty code or masked address stands for
        // one that is not set.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("value"); // compact JSON of the result; empty when it fails
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("authenticator");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("masked");
        const QString fallback = QStringLiteral("Something went wrong. Please try again.");
        QTest::newRow("object") << 200 << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1})") << ""
                                << "" << false << false << "";
        const QString undecodable = QStringLiteral("The Kavori service sent a reply that could not be decoded.");
        // A success status is not enough: the body must be an object. The failure keeps the
        // reply's own status, here 201, beside the client's text.
        QTest::newRow("array where an object is promised")
            << 201 << QByteArray("[1,2]") << QByteArray() << undecodable << "" << false << false << "";
        // 204 promises no content, so an empty body reads as {}. The same empty body with 200, in
        // the next row, is a reply that cannot be decoded.
        QTest::newRow("204 empty") << 204 << QByteArray() << QByteArray("{}") << ""
                                   << "" << false << false << "";
        QTest::newRow("200 empty") << 200 << QByteArray() << QByteArray() << undecodable << "" << false << false << "";
        QTest::newRow("200 not JSON") << 200 << QByteArray("<html>") << QByteArray() << undecodable << "" << false
                                      << false << "";
        QTest::newRow("bare scalar") << 200 << QByteArray("\"hi\"") << QByteArray() << undecodable << "" << false
                                     << false << "";
        QTest::newRow("302 is a failure")
            << 302 << QByteArray() << QByteArray() << fallback << "" << false << false << "";
        // When both texts are present "error" wins, so "Nope" is shown and "Other" is dropped.
        QTest::newRow("error before message")
            << 400 << QByteArray(R"({"error":"Nope","message":"Other"})") << QByteArray() << "Nope"
            << "" << false << false << "";
        // An "error" that is not a string counts as absent, and the search goes on to "message";
        // the number 5 is not shown as text.
        QTest::newRow("non-text error") << 400 << QByteArray(R"({"error":5,"message":"Other"})") << QByteArray()
                                        << "Other"
                                        << "" << false << false << "";
        QTest::newRow("empty object") << 404 << QByteArray("{}") << QByteArray() << fallback << "" << false << false
                                      << "";
        // An empty string is still a string, so the message stays empty and neither "message" nor
        // the fallback replaces it.
        QTest::newRow("empty error text kept") << 400 << QByteArray(R"({"error":""})") << QByteArray() << ""
                                               << "" << false << false << "";
        QTest::newRow("array body") << 500 << QByteArray(R"(["error"])") << QByteArray() << fallback << "" << false
                                    << false << "";
        // The code sets the authenticator flag, which tells the caller to ask for a code and
        // repeat the call, and the masked address is passed on with it.
        QTest::newRow("totp required")
            << 401 << QByteArray(R"({"error":"Code needed","code":"TOTP_REQUIRED","maskedEmail":"a***@b.c"})")
            << QByteArray() << "Code needed"
            << "TOTP_REQUIRED" << true << false << "a***@b.c";
        // The lower-case code is handed through unchanged but does not raise the flag. With no
        // text in the body the message is the fallback.
        QTest::newRow("code compared exactly") << 401 << QByteArray(R"({"code":"totp_required"})") << QByteArray()
                                               << fallback << "totp_required" << false << false << "";
        // The link flag has its own code. A masked address that is a number is treated as not
        // given.
        QTest::newRow("link suggested") << 409
                                        << QByteArray(R"({"message":"Link?","code":"LINK_SUGGESTED","maskedEmail":7})")
                                        << QByteArray() << "Link?"
                                        << "LINK_SUGGESTED" << false << true << "";
    }
    void jsonReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, value);
        // Each row carries a Location header, not just the 302, so a client that followed
        // redirects would show up as a second request in the count below.
        m_server.on(QStringLiteral("/api/thing"),
            Reply { status, body, { { "Content-Type", "application/json" }, { "Location", "/api/elsewhere" } } });
        const CloudResult<QJsonValue> result = run(m_api->json(QStringLiteral("/api/thing"), "GET"));
        QCOMPARE(m_server.seen.size(), 1); // a redirect is never followed
        if (!value.isEmpty()) {
            QVERIFY(result);
            // Compares compact JSON text, which makes {} from an empty 204 reply visible as a
            // value of its own.
            QCOMPARE(*json::encode(*result), value);
            return;
        }
        QFETCH(QString, message);
        QFETCH(QString, code);
        QFETCH(bool, authenticator);
        QFETCH(bool, link);
        QFETCH(QString, masked);
        QVERIFY(result.failure());
        // Comparing the whole struct also proves what must stay unset: a flag raised without its
        // code, or a stray masked address, would fail the row.
        QCOMPARE(*result.failure(),
            (CloudFailure { status, message, authenticator, link,
                masked.isEmpty() ? std::nullopt : std::optional<QString>(masked),
                code.isEmpty() ? std::nullopt : std::optional<QString>(code) }));
    }

    void formReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // This is the status expected in the failure, which can differ from the one the server
        // sends: a 200 whose url names an error becomes 401.
        QTest::addColumn<int>("failStatus"); // 0: success
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("authenticator");
        const QString check = QStringLiteral("Check your sign-in details and try again.");
        // Here form calls differ from JSON calls: the sign-in routes may answer an accepted form
        // with a redirect, so 302 is a success and is still not followed.
        QTest::newRow("302 succeeds") << 302 << QByteArray("{\"url\":\"https://localhost/home\"}") << 0 << "" << false;
        QTest::newRow("200 no JSON fails")
            << 200 << QByteArray("ok") << 200 << "The Kavori service sent a reply that could not be decoded." << false;
        // The body of a redirect does not have to be JSON, while the 200 in the row above must be.
        QTest::newRow("302 no JSON succeeds") << 302 << QByteArray("<html>moved</html>") << 0 << "" << false;
        // The service can report a refused sign-in with status 200 and an error in the query of
        // the url. The client reads it from there, turns the reply into a 401, and for
        // 2fa_required sets the authenticator flag.
        QTest::newRow("url names 2fa") << 200
                                       << QByteArray(
                                              "{\"url\":\"https://localhost/api/auth/error?error=2fa_required\"}")
                                       << 401 << "Enter the code from your authenticator app." << true;
        // The url is looked at before the status and the "error" text: neither 500 nor "x"
        // survives, and Invalid_OTP gives the sentence about the email code with status 401.
        QTest::newRow("url error beats status")
            << 500 << QByteArray(R"({"error":"x","url":"/signin?error=Invalid_OTP"})") << 401
            << "That email code is invalid or expired. Request a new code." << false;
        // An error parameter without a value names no error, so the reply counts as accepted.
        QTest::newRow("empty url error") << 200 << QByteArray(R"({"url":"/signin?error="})") << 0 << "" << false;
        // Of this body only "error" is used. Unlike in a JSON call, the TOTP_REQUIRED code neither
        // raises the flag nor appears in the failure.
        QTest::newRow("401 with error text")
            << 401 << QByteArray(R"({"error":"Bad","message":"ignored","code":"TOTP_REQUIRED"})") << 401 << "Bad"
            << false;
        QTest::newRow("401 not JSON") << 401 << QByteArray("nope") << 401 << check << false;
        // A form failure does not look at "message": without an "error" text the sign-in sentence
        // is shown, with the server's status 403 kept.
        QTest::newRow("message not read") << 403 << QByteArray(R"({"message":"Other"})") << 403 << check << false;
    }
    void formReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, failStatus);
        m_server.on(
            QStringLiteral("/api/auth/callback/credentials"), Reply { status, body, { { "Location", "/home" } } });
        const CloudResult<QJsonObject> result = run(m_api->form(QStringLiteral("/api/auth/callback/credentials"),
            { { QStringLiteral("email"), QStringLiteral("a@b.c") } }));
        QCOMPARE(m_server.seen.size(), 1);
        if (failStatus == 0) {
            QVERIFY(result);
            return;
        }
        QFETCH(QString, message);
        QFETCH(bool, authenticator);
        QVERIFY(result.failure());
        // The fields left out here take their defaults, so the comparison also demands that no
        // link flag, masked address or code is set.
        QCOMPARE(*result.failure(), (CloudFailure { failStatus, message, authenticator }));
    }

    void requestBodiesAndHeaders()
    {
        m_server.onJson(QStringLiteral("/api/thing"), 200, "{}");
        QVERIFY(run(m_api->json(QStringLiteral("/api/thing"), "GET")));
        // A request without a body must not claim a type for one.
        QVERIFY(!m_server.seen.last().has("Content-Type"));
        QCOMPARE(m_server.seen.last().header("Accept"), QByteArray("application/json"));
        // The version comes from makeApi() and the machine from FixedDeviceInfo, so the text is
        // the same on whatever computer runs the test.
        QCOMPARE(
            m_server.seen.last().header("User-Agent"), QByteArray("KavoriMac/1.4.2 (MacBook Pro M1 Pro · macOS 14.5)"));
        QCOMPARE(m_server.seen.last().header("Origin"), m_server.origin().toString().toUtf8());

        // The null member must be sent, not dropped. QJsonObject keeps its keys sorted, so "a"
        // comes before "b" in the bytes although it was added second.
        QVERIFY(run(
            m_api->json(QStringLiteral("/api/thing"), "PUT", QJsonObject { { "b", 1 }, { "a", QJsonValue::Null } })));
        QCOMPARE(m_server.seen.last().method, QByteArray("PUT"));
        QCOMPARE(m_server.seen.last().header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(m_server.seen.last().body, QByteArray(R"({"a":null,"b":1})"));

        // A body JSON cannot carry is refused before anything is sent.
        const qsizetype before = m_server.seen.size();
        // QJsonDocument would write a NaN as null without complaint, and the service would receive
        // a value nobody set. The client therefore reports an EncodingError, and the unchanged
        // request count shows that it stopped in time.
        const CloudResult<QJsonValue> nan
            = run(m_api->json(QStringLiteral("/api/thing"), "POST", QJsonObject { { "x", qQNaN() } }));
        QVERIFY(!nan);
        QVERIFY(std::holds_alternative<EncodingError>(nan.error()));
        QCOMPARE(m_server.seen.size(), before);

        m_server.onJson(QStringLiteral("/api/auth/signout"), 200, "{}");
        // Fields go out sorted by name, so "a" leads. The "&" inside a value becomes %26, giving
        // 1%262, since a bare one would start a new field; the space becomes %20 rather than "+".
        QVERIFY(run(m_api->form(QStringLiteral("/api/auth/signout"), { { "b", "x y" }, { "a", "1&2" } })));
        QCOMPARE(m_server.seen.last().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(m_server.seen.last().body, QByteArray("a=1%262&b=x%20y"));
    }

    // --- cookies ---------------------------------------------------------------------------

    void cookiesRoundTrip()
    {
        // Cookies are written to the vault only while a user is signed in, so one is remembered
        // first. Setting the counter to 0 then leaves that write out of the counts below.
        QVERIFY(m_api->remember(CloudUser { QStringLiteral("u1") }));
        m_vault->writes = 0;
        // The reply is a 401 on purpose: cookies are taken from refusals just as from successes.
        // The second cookie names no path, so its default has to be worked out from the request.
        m_server.on(QStringLiteral("/api/auth/csrf"),
            Reply { 401, R"({"error":"no"})",
                { { "Set-Cookie", "csrf=abc; Path=/; HttpOnly; Secure; SameSite=Lax" },
                    { "Set-Cookie", "auth=xyz" } } });
        const CloudResult<QJsonValue> refused = run(m_api->json(QStringLiteral("/api/auth/csrf"), "GET"));
        QCOMPARE(refused.failure()->status, 401);
        QCOMPARE(m_vault->writes, 1); // once, for both cookies
        const std::vector<StoredCookie>& jar = m_api->savedSession().cookies;
        QCOMPARE(jar.size(), size_t(2));
        QCOMPARE(jar[1].path, QStringLiteral("/api/auth")); // the default path of /api/auth/csrf

        m_server.onJson(QStringLiteral("/api/auth/session"), 200, "{}");
        QVERIFY(run(m_api->json(QStringLiteral("/api/auth/session"), "GET")));
        // Both paths cover /api/auth/session, "/" as well as "/api/auth", and the cookies are sent
        // in the order in which they were received.
        QCOMPARE(m_server.seen.last().header("Cookie"), QByteArray("csrf=abc; auth=xyz"));
        QCOMPARE(m_vault->writes, 1); // a reply without Set-Cookie writes nothing

        m_server.onJson(QStringLiteral("/api/tasks"), 200, "{}");
        QVERIFY(run(m_api->json(QStringLiteral("/api/tasks"), "GET")));
        // /api/tasks lies outside /api/auth, so the second cookie is held back although it is
        // still in the jar.
        QCOMPARE(m_server.seen.last().header("Cookie"), QByteArray("csrf=abc"));

        // Deleting by an empty value still writes the session.
        m_server.on(QStringLiteral("/api/tasks"), Reply { 200, "{}", { { "Set-Cookie", "csrf=; Path=/" } } });
        QVERIFY(run(m_api->json(QStringLiteral("/api/tasks"), "GET")));
        QCOMPARE(m_vault->writes, 2);
        // What remains is the cookie of /api/auth. The next request to /api/tasks therefore has no
        // Cookie header at all, neither the deleted cookie nor the one whose path does not fit.
        QCOMPARE(m_api->savedSession().cookies.size(), size_t(1));
        QVERIFY(run(m_api->json(QStringLiteral("/api/tasks"), "GET")));
        QVERIFY(!m_server.seen.last().has("Cookie"));
    }

    // Signed out, the client keeps what it is given in memory and writes nothing, so a keyring is
    // neither touched nor asked to create itself before the user signs in; signing in saves the
    // cookies with the user.
    void signedOutCookiesStayInMemory()
    {
        m_server.on(QStringLiteral("/api/auth/csrf"),
            Reply { 200, R"({"csrfToken":"abc"})", { { "Set-Cookie", "csrf=abc; Path=/; HttpOnly; Secure" } } });
        QVERIFY(run(m_api->json(QStringLiteral("/api/auth/csrf"), "GET")));
        QCOMPARE(m_vault->writes, 0);
        m_server.onJson(QStringLiteral("/api/auth/session"), 200, "{}");
        QVERIFY(run(m_api->json(QStringLiteral("/api/auth/session"), "GET")));
        // The cookie is in use at once, before anybody is signed in; a sign-in needs this, since
        // its token and the matching cookie must reach the service together.
        QCOMPARE(m_server.seen.last().header("Cookie"), QByteArray("csrf=abc"));
        QCOMPARE(m_vault->writes, 0);

        QVERIFY(m_api->remember(CloudUser { QStringLiteral("u1") }));
        QCOMPARE(m_vault->writes, 1);
        // The first * opens the vault's result and the second the optional document, so the test
        // reads what was really stored and not the client's memory.
        const std::optional<SavedSession> saved = json::decode<SavedSession>(**m_vault->inner.read());
        QVERIFY(saved);
        // One write carries both parts, the user and the cookie collected earlier, so a restart
        // finds them together.
        QCOMPARE(saved->user->id, QStringLiteral("u1"));
        QCOMPARE(saved->cookies.size(), size_t(1));
        QCOMPARE(saved->cookies.front().name, QStringLiteral("csrf"));
    }

    void networkStackKeepsNoCookiesOfItsOwn()
    {
        QNetworkAccessManager network;
        // setCookieJar() gives the jar to the manager, which deletes it. The manager is declared
        // before the client that borrows it, so it is destroyed after the client.
        auto* jar = new GreedyJar;
        network.setCookieJar(jar);
        auto api = makeApi(m_vault, &network);
        m_server.on(QStringLiteral("/api/thing"), Reply { 200, "{}", { { "Set-Cookie", "sid=1; Path=/" } } });
        QVERIFY(run(api->json(QStringLiteral("/api/thing"), "GET")));
        // The jar offers "stray" for this address, yet no Cookie header arrives: the client
        // switches the manager's own cookie handling off for loading.
        QVERIFY(!m_server.seen.last().has("Cookie"));
        QVERIFY(jar->stored.isEmpty());
        QVERIFY(run(api->json(QStringLiteral("/api/thing"), "GET")));
        // The second request shows where the cookie went: the client attaches sid itself and
        // nothing from the jar is mixed in, while the jar still has not been given anything to
        // store.
        QCOMPARE(m_server.seen.last().header("Cookie"), QByteArray("sid=1"));
        QVERIFY(jar->stored.isEmpty());
    }

    void vaultFailureWhileTakingCookiesFailsTheCall()
    {
        // Without a signed-in user the cookie would stay in memory, the vault would not be
        // written, and there would be no failure to see.
        QVERIFY(m_api->remember(CloudUser { QStringLiteral("u1") }));
        m_vault->failWrites = true;
        m_server.on(
            QStringLiteral("/api/thing"), Reply { 200, R"({"ok":true})", { { "Set-Cookie", "sid=1; Path=/" } } });
        const CloudResult<QJsonValue> result = run(m_api->json(QStringLiteral("/api/thing"), "GET"));
        // The service answered 200, but the caller gets the vault's error: a cookie that could not
        // be saved would be missing after a restart, so the call does not pass for a success.
        QCOMPARE(result.error(), CloudError(VaultError { QStringLiteral("disk full") }));
        // Blocked from now on: nothing more leaves the machine.
        const qsizetype before = m_server.seen.size();
        // The stored error is returned again word for word, and the request count proves that it
        // was not a new answer from the server.
        QCOMPARE(run(m_api->json(QStringLiteral("/api/thing"), "GET")).error(),
            CloudError(VaultError { QStringLiteral("disk full") }));
        QCOMPARE(m_server.seen.size(), before);
        m_vault->failWrites = false;
        // clear() deletes through the same vault, so writes have to work again first. Its success
        // lifts the block, and the next call goes out.
        QVERIFY(m_api->clear());
        QVERIFY(run(m_api->json(QStringLiteral("/api/thing"), "GET")));
    }

    void blockedClientSendsNothing()
    {
        auto vault = std::make_shared<test::InMemorySessionVault>();
        // The document is not JSON, so the client cannot tell what session it holds. It blocks
        // itself from the start instead of treating the vault as empty.
        QVERIFY(vault->write(QByteArray("{broken")));
        auto api = makeApi(vault);
        // All sign-in routes would answer properly, so the failures below can come from nothing
        // but the block.
        serveSignIn();
        QVERIFY(!run(api->signInWithPassword("a@b.c", "pw", "")));
        QVERIFY(!run(api->json(QStringLiteral("/api/auth/session"), "GET")));
        QVERIFY(m_server.seen.isEmpty());
        // Signing out needs no request, deletes the document and lifts the block.
        QVERIFY(run(api->signOut()));
        QVERIFY(m_server.seen.isEmpty());
        QVERIFY(!api->vaultFailure());
        // The unreadable document is gone from the vault as well, so a client started later would
        // not block itself again.
        QVERIFY(!vault->read()->has_value());
        QVERIFY(run(api->json(QStringLiteral("/api/auth/session"), "GET")));
        QCOMPARE(m_server.seen.size(), 1);
    }

    // --- transfer failures and cancellation -----------------------------------------------

    void untrustedCertificateIsATransferError()
    {
        // An empty list trusts no authority, so the handshake with the server fails before any
        // HTTP is spoken.
        auto api = makeApi(m_vault, nullptr, QList<QSslCertificate> {});
        const CloudResult<QJsonValue> result = run(api->json(QStringLiteral("/api/thing"), "GET"));
        QVERIFY(!result);
        const auto* transfer = std::get_if<TransferError>(&result.error());
        QVERIFY(transfer);
        QCOMPARE(transfer->code, QNetworkReply::SslHandshakeFailedError);
        // There was no reply, hence no CloudFailure: callers can tell a service that refused from
        // one that was not reached.
        QVERIFY(!result.failure());
    }

    void serviceAuthorityWrittenLaterIsTrusted()
    {
        // The service's authority sits in the data folder, where the service writes it on its
        // first start; an application started before the service must still reach it then.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/kavori-service/tls/ca.pem");
        // A file left by an earlier run would make the first request succeed, so it is removed
        // here as well as at the end; the guard also covers the early returns of the QVERIFY
        // macros and QSKIP.
        QFile::remove(path);
        const auto cleanup = qScopeGuard([&] { QFile::remove(path); });
        // With no authorities given the client looks for the service's file itself. The same
        // client makes both requests below, which shows that the file is looked up again and not
        // just once at construction.
        CloudAPI api(m_server.origin(), nullptr, m_vault,
            CloudEnvironment { &m_clock, std::make_shared<test::FixedDeviceInfo>(), std::nullopt, {} });
        m_server.onJson(QStringLiteral("/api/thing"), 200, R"({"a":1})");

        const CloudResult<QJsonValue> before = run(api.json(QStringLiteral("/api/thing"), "GET"));
        QVERIFY(!before);
        const auto* transfer = std::get_if<TransferError>(&before.error());
        QVERIFY(transfer);
        QCOMPARE(transfer->code, QNetworkReply::SslHandshakeFailedError);

        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // PEM blocks can follow one another in a file, so several authorities are simply appended.
        // The file is closed before the next request so that nothing is left in the write buffer.
        for (const QSslCertificate& authority : m_server.authorities())
            file.write(authority.toPem());
        file.close();
        // Asks the client's own lookup whether it finds the file just written. Where it does not,
        // the location is a different one and the rest of the test would say nothing.
        if (CloudAPI::serviceAuthorities().isEmpty())
            QSKIP("this build names another file for the service's authority");
        // The service starts a while after the failed request: the closed connection has expired.
        QTest::qWait(1100);

        const CloudResult<QJsonValue> after = run(api.json(QStringLiteral("/api/thing"), "GET"));
        QVERIFY2(after, qPrintable(after ? QString() : errorDescription(after.error())));
        QCOMPARE(after.value().toObject().value(QStringLiteral("a")).toInt(), 1);
    }

    void noServerIsATransferError()
    {
        // Nothing is expected to listen on port 1, so the connection is refused without the
        // scripted server being involved.
        CloudAPI api(QUrl(QStringLiteral("https://localhost:1")), nullptr, m_vault,
            CloudEnvironment { &m_clock, std::make_shared<test::FixedDeviceInfo>(), m_server.authorities(), {} });
        const CloudResult<QJsonValue> result = run(api.json(QStringLiteral("/api/thing"), "GET"));
        QVERIFY(std::holds_alternative<TransferError>(result.error()));
    }

    // Where another computer account's service holds the port, it closes each connection of this
    // one before a byte: the user is told whose it is. A listener of this account's that closes
    // is only a closed connection.
    void anotherAccountsServiceIsNamed_data()
    {
        QTest::addColumn<bool>("otherAccount");
        QTest::newRow("another account's listener") << true;
        QTest::newRow("this account's listener") << false;
    }

    void anotherAccountsServiceIsNamed()
    {
        QFETCH(bool, otherAccount);
        // Only the row for the other account needs the right to switch; the other row runs for an
        // ordinary user too.
        if (otherAccount && !test::OtherAccountProcess::canSwitch())
            QSKIP("Listening as another computer account needs a test run as root.");
        test::OtherAccountProcess other;
        // Both listeners are declared outside the branches, because they have to stay open until
        // the request further down has been answered.
        QTcpServer mine;
        quint16 port = 0;
        if (otherAccount) {
            port = other.startListening(QHostAddress(QHostAddress::LocalHost));
        } else {
            QVERIFY(mine.listen(QHostAddress::LocalHost));
            port = mine.serverPort();
            connect(&mine, &QTcpServer::newConnection, &mine, [&mine] {
                // One signal can stand for several waiting connections, so the loop takes them
                // until none is left. Each is closed before a byte is sent, which is what the
                // client would see from another account's service as well.
                while (QTcpSocket* caller = mine.nextPendingConnection()) {
                    caller->close();
                    caller->deleteLater();
                }
            });
        }
        // Port 0 means that no listener came up; the client would then fail for a reason that has
        // nothing to do with the test.
        QVERIFY(port != 0);
        CloudAPI api(QUrl(QStringLiteral("https://localhost:%1").arg(port)), nullptr, m_vault,
            CloudEnvironment { &m_clock, std::make_shared<test::FixedDeviceInfo>(), m_server.authorities(), {} });
        const CloudResult<QJsonValue> result = run(api.json(QStringLiteral("/api/thing"), "GET"));
        QVERIFY(!result);
        if (otherAccount) {
            QVERIFY(result.failure());
            // getpwuid() returns null for an id without an account entry, and the number then
            // stands in for the name. The entry points into storage that later calls may
            // overwrite, so the name is copied at once.
            const passwd* entry = ::getpwuid(test::OtherAccountProcess::account);
            const QString name
                = entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(test::OtherAccountProcess::account);
            QCOMPARE(result.failure()->message,
                QStringLiteral("The Kavori service on this computer belongs to another account (%1) and serves only "
                               "that account.")
                    .arg(name));
        } else {
            // The connection ends in the same way in both rows; what differs is who owns the
            // listener, and for the user's own account the error stays a plain transfer error.
            QVERIFY(std::holds_alternative<TransferError>(result.error()));
        }
    }

    void cancellingAbortsTheWaitingRequestAndFailsLaterOnes()
    {
        // The server keeps its replies back, so the first request can end in no other way than by
        // the cancellation.
        m_server.hold();
        // The coroutine writes through references, so both results are declared before the task
        // and outlive it.
        std::optional<CloudResult<QJsonValue>> first;
        std::optional<CloudResult<QJsonValue>> second;
        const TaskHandle task = TaskHandle::start([&](std::stop_token stop) -> QCoro::Task<> {
            first = co_await m_api->json(QStringLiteral("/api/slow"), "GET", std::nullopt, stop);
            // Starts after the stop has been requested: the call must see that on its token and
            // answer as cancelled without sending.
            second = co_await m_api->json(QStringLiteral("/api/slow"), "GET", std::nullopt, stop);
        });
        // Waits until the server has the request. Cancelling sooner would test a request that was
        // never sent, which is the case of the second call.
        QTRY_COMPARE(m_server.seen.size(), 1); // in flight
        QElapsedTimer timer;
        timer.start();
        task.cancel();
        QTRY_VERIFY(!task.isRunning());
        // A generous limit that still tells an abort from a request left to run into a timeout.
        QVERIFY(timer.elapsed() < 5000);
        const auto* transfer = std::get_if<TransferError>(&first->error());
        QVERIFY(transfer && transfer->cancelled());
        QVERIFY(std::get_if<TransferError>(&second->error())->cancelled());
        QCOMPARE(m_server.seen.size(), 1); // the later request never left
    }

    void aClientGoingEndsItsWaitingRequests()
    {
        m_server.hold();
        // A reference instead of m_api: reset() clears the pointer before it deletes the client,
        // and the coroutine makes its second call during that deletion. Going through m_api there
        // would dereference null.
        CloudAPI& api = *m_api;
        std::optional<CloudResult<QJsonValue>> first;
        std::optional<CloudResult<QJsonValue>> second;
        // Never cancelled: only the client's end can stop it.
        const TaskHandle task = TaskHandle::start([&](std::stop_token) -> QCoro::Task<> {
            first = co_await api.json(QStringLiteral("/api/slow"), "GET");
            second = co_await api.json(QStringLiteral("/api/slow"), "GET");
        });
        QTRY_COMPARE(m_server.seen.size(), 1); // in flight
        // Destroying the client aborts the first request, which resumes the coroutine inside this
        // statement. The second call is then refused by the client on its way out, so the task has
        // finished when reset() returns.
        m_api.reset();
        // Its manager went with it: the caller has its answer at once, without an event-loop turn.
        QVERIFY(!task.isRunning());
        QVERIFY(first && std::get_if<TransferError>(&first->error()));
        QVERIFY(std::get_if<TransferError>(&first->error())->cancelled());
        QVERIFY(second && std::get_if<TransferError>(&second->error()));
        QVERIFY(std::get_if<TransferError>(&second->error())->cancelled());
        // Gives a request that had slipped out the time to reach the server before the count is
        // checked.
        QTest::qWait(50);
        QCOMPARE(m_server.seen.size(), 1); // the request asked for meanwhile never left
    }

    // --- sign-in ---------------------------------------------------------------------------

    void sessionUser_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // An empty id stands for a reply without a user. That is a successful answer, "nobody is
        // signed in", not a failure.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("admin"); // -1 none, 0 false, 1 true
        QTest::newRow("user") << userJson << "u1" << 0;
        QTest::newRow("admin true") << QByteArray(R"({"user":{"id":"u2","isAdmin":true}})") << "u2" << 1;
        // Only a JSON boolean settles the admin flag, so the text "true" leaves it unset. A name
        // of the wrong type is passed over in the same way, and the user still counts.
        QTest::newRow("admin as text") << QByteArray(R"({"user":{"id":"u3","isAdmin":"true","name":5}})") << "u3" << -1;
        QTest::newRow("null user") << QByteArray(R"({"user":null})") << "" << -1;
        QTest::newRow("no user") << QByteArray(R"({"expires":"x"})") << "" << -1;
        // Without a usable id there is no user, whether the id is empty or, as in the next row, a
        // number.
        QTest::newRow("empty id") << QByteArray(R"({"user":{"id":""}})") << "" << -1;
        QTest::newRow("numeric id") << QByteArray(R"({"user":{"id":5}})") << "" << -1;
    }
    void sessionUser()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, id);
        QFETCH(int, admin);
        m_server.onJson(QStringLiteral("/api/auth/session"), 200, reply);
        const CloudResult<std::optional<CloudUser>> user = run(m_api->fetchSessionUser());
        QVERIFY(user);
        QCOMPARE(user->has_value(), !id.isEmpty());
        if (!id.isEmpty()) {
            QCOMPARE((*user)->id, id);
            // The column has three states because an unset flag must not turn into false: -1
            // expects no value, 0 false and 1 true.
            QCOMPARE((*user)->isAdmin, admin < 0 ? std::nullopt : std::optional<bool>(admin == 1));
        }
        QVERIFY(!m_api->cachedUser()); // only read, never stored
    }

    void emptyCsrfTokenStopsSignIn()
    {
        serveSignIn();
        // Scripted after serveSignIn() so that it replaces the good token; the remaining steps
        // would still succeed.
        m_server.onJson(QStringLiteral("/api/auth/csrf"), 200, R"({"csrfToken":""})");
        for (bool password : { false, true }) {
            const CloudResult<CloudUser> user = password ? run(m_api->signInWithPassword("a@b.c", "pw", ""))
                                                         : run(m_api->signInWithOTP("a@b.c", "123456", ""));
            // The service answered 200; the 502 is the client's own way of saying that the reply
            // was of no use. Both kinds of sign-in share this step.
            QCOMPARE(*user.failure(), (CloudFailure { 502, QStringLiteral("Couldn’t start sign-in. Try again.") }));
        }
        // The password and the code stay on the machine when there is no token to send with them.
        QVERIFY(m_server.seenFor(QStringLiteral("/api/auth/callback/email-otp")).isEmpty());
        QVERIFY(m_server.seenFor(QStringLiteral("/api/auth/callback/credentials")).isEmpty());
    }

    void acceptedSignInWithoutSessionUser()
    {
        // The callbacks accept the form but the session that follows names nobody. The client asks
        // the session before it believes a sign-in, and words the 401 to fit the method used.
        serveSignIn(R"({"user":null})");
        QCOMPARE(*run(m_api->signInWithOTP("a@b.c", "123456", "")).failure(),
            (CloudFailure { 401, QStringLiteral("That email code is invalid or expired. Request a new code.") }));
        QCOMPARE(*run(m_api->signInWithPassword("a@b.c", "pw", "")).failure(),
            (CloudFailure { 401, QStringLiteral("Check your sign-in details and try again.") }));
        QVERIFY(!m_api->cachedUser());
    }

    // Codes typed in another script's decimal digits reach the service as ASCII digits.
    void codesInOtherDigitsAreSentAsAscii()
    {
        serveSignIn();
        // Digits are converted one by one, so scripts may be mixed: the second code joins Persian
        // and Devanagari digits and still becomes 123456. The first, in Arabic-Indic digits,
        // becomes 942199.
        QVERIFY(run(m_api->signInWithOTP("a@b.c", QString::fromUtf8("٩٤٢١٩٩"), QString::fromUtf8("۱۲۳४५६"))));
        QByteArray body = m_server.seenFor(QStringLiteral("/api/auth/callback/email-otp")).last().body;
        QVERIFY2(body.contains("&otp=942199&totpCode=123456"), body.constData());
        // Full-width digits, as East Asian input methods produce them, go through the password
        // form's code field.
        QVERIFY(run(m_api->signInWithPassword("a@b.c", "pw", QString::fromUtf8("１２３４５６"))));
        body = m_server.seenFor(QStringLiteral("/api/auth/callback/credentials")).last().body;
        QVERIFY2(body.endsWith("&totpCode=123456"), body.constData());
    }

    void codeSignInSendsTheFormAndStoresTheUser()
    {
        serveSignIn();
        const CloudResult<CloudUser> user = run(m_api->signInWithOTP("a+b@c.d", "123456", ""));
        QVERIFY(user);
        QCOMPARE(user->id, QStringLiteral("u1"));
        const QByteArray body = m_server.seenFor(QStringLiteral("/api/auth/callback/email-otp")).last().body;
        const QString callback = QString::fromLatin1(QUrl::toPercentEncoding(m_server.origin().toString() + "/home"));
        // The "+" of the address has to go out as %2B, or a form reader would take it for a space.
        // QString::arg() replaces the lowest-numbered marker, %1, and leaves %2B and %40 alone; a
        // second arg() call would damage them. The empty totpCode is sent, not left out.
        QCOMPARE(body,
            QStringLiteral("callbackUrl=%1&csrfToken=tok&email=a%2Bb%40c.d&json=true&otp=123456&totpCode=")
                .arg(callback)
                .toLatin1());

        // After a restart the saved session names the same user.
        auto restarted = makeApi(m_vault);
        // The new client has made no request, so its user can only come from the document in the
        // vault.
        QCOMPARE(restarted->cachedUser(), std::optional<CloudUser>(*user));
    }

    void passwordSignInNeedingAnAuthenticatorCode()
    {
        serveSignIn();
        // A status of 200 with an error in the url: the client must not take the status for an
        // accepted sign-in.
        m_server.onJson(QStringLiteral("/api/auth/callback/credentials"), 200,
            "{\"url\":\"https://localhost/signin?error=2fa_required\"}");
        const CloudResult<CloudUser> user = run(m_api->signInWithPassword("a@b.c", "pw", ""));
        QCOMPARE(*user.failure(),
            (CloudFailure { 401, QStringLiteral("Enter the code from your authenticator app."), true }));
        // A refused callback ends the sign-in there; the session is not asked for. That is also
        // why the last request seen is the form with the password.
        QVERIFY(m_server.seenFor(QStringLiteral("/api/auth/session")).isEmpty());
        QCOMPARE(formFields(m_server.seen.last().body).value("password"), QStringLiteral("pw"));
    }

    void signInWithFailingVault()
    {
        serveSignIn();
        // Done while writes still work, so there is an earlier user that the failing sign-in could
        // replace.
        QVERIFY(m_api->remember(CloudUser { QStringLiteral("before") }));
        m_vault->failWrites = true;
        const CloudResult<CloudUser> user = run(m_api->signInWithPassword("a@b.c", "pw", ""));
        QCOMPARE(user.error(), CloudError(VaultError { QStringLiteral("disk full") }));
        // The user in memory changes only together with the vault, so after the failed write both
        // still name the earlier one.
        QCOMPARE(m_api->cachedUser()->id, QStringLiteral("before"));
    }

    void otpAndSignUpRequests()
    {
        m_server.onJson(QStringLiteral("/api/auth/send-login-otp"), 200, "{}");
        m_server.onJson(
            QStringLiteral("/api/auth/signup"), 400, R"({"message":"That email is taken.","code":"EMAIL_TAKEN"})");
        QVERIFY(run(m_api->sendLoginOTP("a@b.c")));
        QCOMPARE(bodyObject(m_server.seen.last().body), (QJsonObject { { "email", "a@b.c" } }));
        const CloudResult<void> signedUp = run(m_api->signUp("Ada", "a@b.c"));
        // The code is handed to the caller as it came. It is not one of the two that raise a flag,
        // so both flags stay false.
        QCOMPARE(*signedUp.failure(),
            (CloudFailure { 400, "That email is taken.", false, false, std::nullopt, QStringLiteral("EMAIL_TAKEN") }));
        QCOMPARE(bodyObject(m_server.seen.last().body), (QJsonObject { { "name", "Ada" }, { "email", "a@b.c" } }));
    }

    void signOutTellsTheServiceAndClears()
    {
        serveSignIn();
        m_server.onJson(QStringLiteral("/api/auth/signout"), 500, "{}");
        QVERIFY(run(m_api->signInWithPassword("a@b.c", "pw", "")));
        QVERIFY(run(m_api->signOut())); // the service's refusal does not matter
        const QMap<QString, QString> fields
            = formFields(m_server.seenFor(QStringLiteral("/api/auth/signout")).last().body);
        // The sign-out form names the bare origin as its callback, whereas a sign-in names /home.
        // It carries a token as the sign-in does.
        QCOMPARE(fields.value("callbackUrl"), m_server.origin().toString());
        QCOMPARE(fields.value("csrfToken"), QStringLiteral("tok"));
        QVERIFY(!m_api->cachedUser());
        // The document is removed, not replaced by an empty session.
        QVERIFY(!m_vault->inner.read()->has_value());
    }

    // A device token the service gives with a sign-in is kept beside the session, in the vault,
    // through a sign-out and a restart, and goes with the next sign-in's form; from a service that
    // gives none, nothing is kept and the sign-out leaves the vault empty.
    void deviceTokenOutlivesTheSession_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // An empty token means that none is expected to be kept; the rows "none" and "empty" must
        // behave alike.
        QTest::addColumn<QString>("token");
        QTest::newRow("given") << QByteArray("{\"url\":\"https://localhost/home\",\"deviceToken\":\"dev.1\"}")
                               << "dev.1";
        QTest::newRow("none") << QByteArray("{\"url\":\"https://localhost/home\"}") << QString();
        QTest::newRow("empty") << QByteArray("{\"url\":\"https://localhost/home\",\"deviceToken\":\"\"}") << QString();
    }
    void deviceTokenOutlivesTheSession()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, token);
        serveSignIn();
        m_server.onJson(QStringLiteral("/api/auth/callback/credentials"), 200, reply);
        QVERIFY(run(m_api->signInWithPassword("a@b.c", "pw", "")));
        // Before the first sign-in there is no token to give, and the field is then missing from
        // the form rather than empty.
        QVERIFY(!formFields(m_server.seenFor(QStringLiteral("/api/auth/callback/credentials")).last().body)
                     .contains("deviceToken"));
        m_server.onJson(QStringLiteral("/api/auth/signout"), 200, "{}");
        QVERIFY(run(m_api->signOut()));
        QVERIFY(!m_api->cachedUser());
        const std::optional<QByteArray> stored = *m_vault->inner.read();
        // The sign-out deletes the document when no token is held, and otherwise writes one that
        // holds the token.
        QCOMPARE(stored.has_value(), !token.isEmpty());
        if (stored) {
            const std::optional<SavedSession> saved = json::decode<SavedSession>(*stored);
            QVERIFY(saved);
            // Compares the whole session: no user and no cookies may stay behind with the token.
            QCOMPARE(*saved, (SavedSession { std::nullopt, {}, token }));
        }
        auto restarted = makeApi(m_vault);
        QVERIFY(!restarted->cachedUser());
        QVERIFY(run(restarted->signInWithPassword("a@b.c", "pw", "")));
        const QMap<QString, QString> fields
            = formFields(m_server.seenFor(QStringLiteral("/api/auth/callback/credentials")).last().body);
        QCOMPARE(fields.value("deviceToken"), token);
        // value() gives an empty text for a missing field too, so contains() is needed to tell an
        // absent field from one sent empty.
        QCOMPARE(fields.contains("deviceToken"), !token.isEmpty());
    }

    void signOutOffline()
    {
        CloudAPI offline(QUrl(QStringLiteral("https://localhost:1")), nullptr, m_vault,
            CloudEnvironment { &m_clock, std::make_shared<test::FixedDeviceInfo>(), m_server.authorities(), {} });
        QVERIFY(offline.remember(CloudUser { QStringLiteral("u1") }));
        // The request to the service fails for want of a connection, yet the sign-out succeeds,
        // because it is the local session that has to go.
        QVERIFY(run(offline.signOut()));
        QVERIFY(!offline.cachedUser());
    }

    void signOutWhoseDeletionFails()
    {
        serveSignIn();
        QVERIFY(m_api->remember(CloudUser { QStringLiteral("u1") }));
        m_vault->failWrites = true;
        QVERIFY(!run(m_api->signOut()));
        // The sign-out reports the failure and keeps the user: the session is still in the vault,
        // so showing it as ended would not match what a restart finds.
        QCOMPARE(m_api->cachedUser()->id, QStringLiteral("u1"));
    }

    // --- Discord ---------------------------------------------------------------------------

    void discordStart_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("address"); // relative to the origin when it starts with "/"; empty: fails
        QTest::addColumn<QString>("state");
        // An empty url counts as none, and the address is built from the id on the client's own
        // route.
        QTest::newRow("id, empty url") << QByteArray(R"({"id":"S","url":""})") << "/api/discord/authorize?id=S"
                                       << "S";
        QTest::newRow("state only") << QByteArray(R"({"state":"T"})") << "/api/discord/authorize?id=T"
                                    << "T";
        // "id" comes first and "state" is the substitute, also when the id is present but empty.
        QTest::newRow("empty id falls to state")
            << QByteArray(R"({"id":"","state":"T"})") << "/api/discord/authorize?id=T"
            << "T";
        // The address may come under a second name, and a relative one is resolved against the
        // service's origin.
        QTest::newRow("authorizeUrl") << QByteArray(R"({"id":"S","authorizeUrl":"/api/discord/go?x=1"})")
                                      << "/api/discord/go?x=1"
                                      << "S";
        // The address is opened in a browser, so it has to lie on the service's own origin. This
        // row and the next three change one part each, the host, the scheme, the port and an added
        // user name, and each of them is refused.
        QTest::newRow("other host") << QByteArray(
            "{\"id\":\"S\",\"url\":\"https://evil.example/api/discord/authorize\"}")
                                    << ""
                                    << "";
        QTest::newRow("plain http") << QByteArray("{\"id\":\"S\",\"url\":\"http://localhost/x\"}") << ""
                                    << "";
        QTest::newRow("other port") << QByteArray("{\"id\":\"S\",\"url\":\"https://localhost:1/x\"}") << ""
                                    << "";
        QTest::newRow("user name") << QByteArray("{\"id\":\"S\",\"url\":\"https://me@localhost/x\"}") << ""
                                   << "";
        // Without an id or a state the later exchange could not name this sign-in, so a usable url
        // alone does not help.
        QTest::newRow("no state") << QByteArray(R"({"url":"/api/discord/authorize"})") << ""
                                  << "";
    }
    void discordStart()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, address);
        QFETCH(QString, state);
        m_server.onJson(QStringLiteral("/api/discord/start"), 200, reply);
        const CloudResult<DiscordStart> started = run(m_api->startDiscordAuth(QStringLiteral("CH")));
        QCOMPARE(bodyObject(m_server.seen.last().body),
            (QJsonObject { { "mode", "signin" }, { "native", true }, { "challenge", "CH" } }));
        if (address.isEmpty()) {
            // The service replied 200 in these rows; the 502 is the client's judgement on the
            // content.
            QCOMPARE(*started.failure(), (CloudFailure { 502, QStringLiteral("Couldn’t start Discord sign-in.") }));
            return;
        }
        QVERIFY(started);
        QCOMPARE(started->authorizeURL.toString(), m_server.origin().toString() + address);
        QCOMPARE(started->state, state);
    }

    void discordStartWithoutChallengeMakesOne()
    {
        m_server.onJson(QStringLiteral("/api/discord/start"), 200, R"({"id":"S"})");
        QVERIFY(run(m_api->startDiscordAuth(std::nullopt)));
        // Without a challenge from the caller the body still has one. Its value is not known to
        // the test, so the length is what can be checked.
        QCOMPARE(bodyObject(m_server.seen.last().body).value("challenge").toString().size(), 43);
    }

    void discordExchange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("failStatus"); // 0: signed in
        QTest::addColumn<QString>("message");
        QTest::newRow("linked") << 200 << QByteArray(R"({"linked":true})") << 0 << "";
        // Only a boolean false says that the accounts are not linked. A missing key, or the text
        // "false" in the next row, lets the sign-in go on to the session, which then decides.
        QTest::newRow("no linked key") << 200 << QByteArray("{}") << 0 << "";
        QTest::newRow("linked as text") << 200 << QByteArray(R"({"linked":"false"})") << 0 << "";
        // "pending" is looked at before "linked": with both in the reply the user is told to
        // finish in the browser, with status 202, and not to start again.
        QTest::newRow("pending") << 200 << QByteArray(R"({"pending":true,"linked":false})") << 202
                                 << "Finish signing in with Discord in your browser, then try again.";
        QTest::newRow("not linked") << 200 << QByteArray(R"({"linked":false})") << 401
                                    << "Discord sign-in didn’t finish. Start again.";
        QTest::newRow("refused") << 403 << QByteArray(R"({"error":"Expired."})") << 403 << "Expired.";
    }
    void discordExchange()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, failStatus);
        m_server.onJson(QStringLiteral("/api/discord/exchange"), status, reply);
        m_server.onJson(QStringLiteral("/api/auth/session"), 200, userJson);
        const CloudResult<CloudUser> user = run(m_api->exchangeDiscordAuth(" C ", "S", "V", "", false));
        // The spaces around the code are trimmed. The completion, state and verifier each go out
        // under two names, and the empty totpCode and the false confirmLink are sent as well.
        QCOMPARE(bodyObject(m_server.seenFor(QStringLiteral("/api/discord/exchange")).last().body),
            (QJsonObject { { "id", "S" }, { "verifier", "V" }, { "completion", "C" }, { "code", "C" }, { "state", "S" },
                { "proof", "V" }, { "totpCode", "" }, { "confirmLink", false } }));
        if (failStatus == 0) {
            QVERIFY(user);
            QCOMPARE(m_api->cachedUser()->id, QStringLiteral("u1"));
            return;
        }
        QFETCH(QString, message);
        QCOMPARE(user.failure()->status, failStatus);
        QCOMPARE(user.failure()->message, message);
        QVERIFY(!m_api->cachedUser());
    }

    void discordExchangeWithoutSessionUser()
    {
        m_server.onJson(QStringLiteral("/api/discord/exchange"), 200, R"({"linked":true})");
        m_server.onJson(QStringLiteral("/api/auth/session"), 200, "{}");
        // The exchange was accepted, but without a session user it ends in the same 401 and
        // sentence as an exchange that is not linked.
        QCOMPARE(*run(m_api->exchangeDiscordAuth("C", "S", "V", "", false)).failure(),
            (CloudFailure { 401, QStringLiteral("Discord sign-in didn’t finish. Start again.") }));
    }

    void discordExchangeBlankCodeSendsNothing()
    {
        // Trimming leaves nothing of the blanks and the line break, so the call is refused on the
        // spot; the 400 is the client's own.
        QCOMPARE(*run(m_api->exchangeDiscordAuth("  \n", "S", "V", "", false)).failure(),
            (CloudFailure { 400, QStringLiteral("Discord sign-in couldn’t be verified. Start again.") }));
        QVERIFY(m_server.seen.isEmpty());
    }

    void discordExchangeAskingForACodeThenRetried()
    {
        m_server.onJson(QStringLiteral("/api/discord/exchange"), 401,
            R"({"error":"Code","code":"TOTP_REQUIRED","maskedEmail":"a***@b.c"})");
        const CloudResult<CloudUser> first = run(m_api->exchangeDiscordAuth("C", "S", "V", "", false));
        QVERIFY(first.failure()->authenticatorRequired);
        QCOMPARE(first.failure()->maskedEmail, std::optional<QString>("a***@b.c"));
        m_server.onJson(QStringLiteral("/api/discord/exchange"), 200, R"({"linked":true})");
        m_server.onJson(QStringLiteral("/api/auth/session"), 200, userJson);
        // The retry uses the same completion, state and verifier and adds the authenticator code
        // and the consent to link. The first refusal must not have used them up on the client's
        // side.
        QVERIFY(run(m_api->exchangeDiscordAuth("C", "S", "V", "123456", true)));
        const QJsonObject body = bodyObject(m_server.seenFor(QStringLiteral("/api/discord/exchange")).last().body);
        QCOMPARE(body.value("totpCode").toString(), QStringLiteral("123456"));
        QCOMPARE(body.value("confirmLink").toBool(), true);
        QCOMPARE(body.value("verifier").toString(), QStringLiteral("V"));
    }

    // --- account calls ---------------------------------------------------------------------

    void planLabel_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("label");
        // The tier is cut, not rounded: 1.9 becomes 1, which is Plus, where rounding would give
        // Pro.
        QTest::newRow("fraction truncated") << QByteArray(R"({"tier":1.9})") << "Plus";
        QTest::newRow("pro") << QByteArray(R"({"tier":2})") << "Pro";
        QTest::newRow("zero") << QByteArray(R"({"tier":0})") << "Free";
        QTest::newRow("negative") << QByteArray(R"({"tier":-1})") << "Free";
        QTest::newRow("missing") << QByteArray("{}") << "Free";
        QTest::newRow("text") << QByteArray(R"({"tier":"2"})") << "Free";
        // Far outside the range of an integer, where a plain C++ conversion is undefined. The
        // value has to be limited first and then counts as the highest plan.
        QTest::newRow("huge") << QByteArray(R"({"tier":1e300})") << "Pro";
        // These two rows rest on the fake clock: an expiry one second before 2025 has passed,
        // while one equal to the present moment has not, so the comparison with the clock is
        // strict.
        QTest::newRow("expired") << QByteArray(R"({"tier":1,"expiresAt":"2024-12-31T23:59:59Z"})") << "Free";
        QTest::newRow("expires now") << QByteArray(R"({"tier":1,"expiresAt":"2025-01-01T00:00:00.000Z"})") << "Plus";
        // An expiry that cannot be read does not take the plan away; it is treated like none, as
        // is the empty text in the next row.
        QTest::newRow("unreadable expiry") << QByteArray(R"({"tier":1,"expiresAt":"soon"})") << "Plus";
        QTest::newRow("empty expiry") << QByteArray(R"({"tier":2,"expiresAt":""})") << "Pro";
    }
    void planLabel()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, label);
        m_server.onJson(QStringLiteral("/api/premium/status"), 200, reply);
        QCOMPARE(*run(m_api->fetchPlanLabel()), label);
    }

    // A list where a call's route promises an object is no answer of the service: the call
    // fails, rather than reading as "no user", "Free" or a sign-in that cannot start.
    void listsWhereObjectsArePromisedFail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("session user") << "/api/auth/session";
        QTest::newRow("Discord start") << "/api/discord/start";
        QTest::newRow("plan label") << "/api/premium/status";
        QTest::newRow("profile") << "/api/account";
    }
    void listsWhereObjectsArePromisedFail()
    {
        QFETCH(QString, path);
        m_server.onJson(path, 200, "[]");
        const QString undecodable = QStringLiteral("The Kavori service sent a reply that could not be decoded.");
        // Points into one of the four results below, which is why they are declared out here: a
        // result local to its branch would be gone before the check.
        const CloudFailure* failure = nullptr;
        CloudResult<std::optional<CloudUser>> user = CloudFailure {};
        CloudResult<DiscordStart> started = CloudFailure {};
        CloudResult<QString> plan = CloudFailure {};
        CloudResult<AccountProfile> profile = CloudFailure {};
        if (path == u"/api/auth/session")
            failure = (user = run(m_api->fetchSessionUser())).failure();
        else if (path == u"/api/discord/start")
            failure = (started = run(m_api->startDiscordAuth(QStringLiteral("CH")))).failure();
        else if (path == u"/api/premium/status")
            failure = (plan = run(m_api->fetchPlanLabel())).failure();
        else
            failure = (profile = run(m_api->fetchAccountProfile())).failure();
        QCOMPARE(m_server.seenFor(path).size(), 1);
        QVERIFY(failure);
        // The status stays that of the reply, 200, so the text is what tells the user that the
        // answer was unusable.
        QCOMPARE(*failure, (CloudFailure { 200, undecodable }));
    }

    void profileRead()
    {
        // The nested profile is read and the outer "name" is not. The name is trimmed, an email
        // made of blanks counts as none, and so does an image that is not text.
        m_server.onJson(QStringLiteral("/api/account"), 200,
            R"({"name":"Top","profile":{"name":"  Ada  ","email":"   ","image":5}})");
        QCOMPARE(
            *run(m_api->fetchAccountProfile()), (AccountProfile { QStringLiteral("Ada"), std::nullopt, std::nullopt }));
        m_server.onJson(QStringLiteral("/api/account"), 200, R"({"name":"Top"})");
        // Without a nested profile the result is empty; the outer name does not step in for it.
        QCOMPARE(*run(m_api->fetchAccountProfile()), AccountProfile {});
    }

    void profileChange()
    {
        // Fills every field, so the test can see which ones a profile change replaces and which it
        // leaves.
        QVERIFY(m_api->remember(CloudUser {
            QStringLiteral("u1"), QStringLiteral("Old"), QStringLiteral("a@b.c"), QStringLiteral("pic"), true }));
        // A name of blanks is empty after trimming and is refused before any request.
        QCOMPARE(*run(m_api->updateProfile("   ")).failure(),
            (CloudFailure { 400, QStringLiteral("Please enter a valid name.") }));
        QVERIFY(m_server.seen.isEmpty());

        m_server.onJson(QStringLiteral("/api/account"), 200, R"({"name":"From top","email":""})");
        CloudResult<CloudUser> user = run(m_api->updateProfile("  Ada "));
        QCOMPARE(bodyObject(m_server.seen.last().body), (QJsonObject { { "name", "Ada" } }));
        QCOMPARE(m_server.seen.last().method, QByteArray("PATCH"));
        // Here, unlike in fetchAccountProfile(), a name at the top level of the reply is used. It
        // beats the name that was sent, while the empty email leaves the saved one, and the image
        // and admin flag stay.
        QCOMPARE(*user,
            (CloudUser { "u1", QStringLiteral("From top"), QStringLiteral("a@b.c"), QStringLiteral("pic"), true }));

        m_server.onJson(QStringLiteral("/api/account"), 200, "{}");
        // A country given as blanks is sent as an empty text, whereas one not given is left out of
        // the body, as the first change shows. The reply names nothing, so the name that was sent
        // is taken over.
        user = run(m_api->updateProfile("Ada", QStringLiteral("  ")));
        QCOMPARE(bodyObject(m_server.seen.last().body), (QJsonObject { { "name", "Ada" }, { "country", "" } }));
        QCOMPARE(user->name, std::optional<QString>("Ada"));
        QCOMPARE(m_api->cachedUser(), std::optional<CloudUser>(*user));

        // A list where the profile belongs is not the service agreeing: the saved user stays.
        m_server.onJson(QStringLiteral("/api/account"), 200, "[]");
        QVERIFY(!run(m_api->updateProfile("Grace")).ok());
        QCOMPARE(m_api->cachedUser(), std::optional<CloudUser>(*user));
    }

    void deviceAndNotificationLists()
    {
        // Three entries give two devices: the one with an empty id is dropped, and "_id" serves
        // where "id" is missing.
        m_server.onJson(QStringLiteral("/api/account/devices"), 200,
            R"({"devices":[{"id":"d1","current":true},{"id":""},{"_id":"d2"}]})");
        const CloudResult<std::vector<AccountDevice>> devices = run(m_api->fetchParsedDevices());
        QCOMPARE(devices->size(), size_t(2));
        QCOMPARE((*devices)[1].id, QStringLiteral("d2"));
        // The list may also come bare, without the surrounding object.
        m_server.onJson(QStringLiteral("/api/account/devices"), 200, R"([{"id":"d3"}])");
        QCOMPARE(run(m_api->fetchParsedDevices())->size(), size_t(1));
        // A single entry that is not an object voids the whole list, so d1 is not returned either;
        // the call itself still succeeds.
        m_server.onJson(QStringLiteral("/api/account/devices"), 200, R"({"devices":[{"id":"d1"},5]})");
        QCOMPARE(run(m_api->fetchAccountDevices())->size(), 0); // not a list of objects

        m_server.onJson(QStringLiteral("/api/notifications"), 200, R"({"notifications":[{"_id":"n1","title":"Hi"}]})");
        const CloudResult<std::vector<AccountNotification>> notes = run(m_api->fetchParsedNotifications());
        QCOMPARE(notes->size(), size_t(1));
        QCOMPARE(notes->front().title, QStringLiteral("Hi"));
    }

    void deviceRevocationAndOtherPosts()
    {
        // An empty id is refused without a request, so a DELETE that names no device does not go
        // out.
        QCOMPARE(*run(m_api->revokeDevice("")).failure(),
            (CloudFailure { 400, QStringLiteral("Choose a device to remove.") }));
        QVERIFY(m_server.seen.isEmpty());
        m_server.onJson(QStringLiteral("/api/account/devices"), 200, "{}");
        QVERIFY(run(m_api->revokeDevice("a b/c&d=e")));
        QCOMPARE(m_server.seen.last().method, QByteArray("DELETE"));
        // The id is one query value: "&" and "=" are escaped, or the rest would be read as a
        // further parameter, and "/" and the space are escaped too.
        QCOMPARE(m_server.seen.last().target, QStringLiteral("/api/account/devices?id=a%20b%2Fc%26d%3De"));

        QVERIFY(run(m_api->reportCurrentDevice("MacBook Pro · macOS 14.5", "1.4.2", "Europe/Berlin")));
        QCOMPARE(bodyObject(m_server.seen.last().body),
            (QJsonObject {
                { "label", "MacBook Pro · macOS 14.5" }, { "appVersion", "1.4.2" }, { "timeZone", "Europe/Berlin" } }));

        m_server.onJson(QStringLiteral("/api/account/sessions/revoke-all"), 200, "{}");
        QVERIFY(run(m_api->revokeAllSessions()));
        // The call has nothing to say but still sends an empty JSON object, not an empty body.
        QCOMPARE(m_server.seen.last().body, QByteArray("{}"));
        m_server.onJson(QStringLiteral("/api/notifications/mark-read"), 200, "{}");
        QVERIFY(run(m_api->markAllNotificationsRead()));
        QCOMPARE(m_server.seen.last().body, QByteArray(R"({"all":true})"));
    }

    void accountExport()
    {
        const test::TempDir dir;
        const QString path = dir.filePath(QStringLiteral("export.json"));
        // The uneven spacing and line breaks are deliberate: parsing the export and writing it
        // again would change them, and the comparison below would notice.
        const QByteArray exported = "{\n  \"tasks\": [ ],\n  \"profile\": {\"name\": \"Ada\"}\n}\n";
        m_server.on(
            QStringLiteral("/api/account/export"), Reply { 200, exported, { { "Set-Cookie", "sid=1; Path=/" } } });
        const CloudResult<CloudAPI::ExportFileError> written = run(m_api->exportAccountJSON(path));
        QVERIFY(written);
        // The result has two layers: the outer one tells whether the export was fetched, and its
        // value whether the file could be written. The default value stands for no file error.
        QCOMPARE(*written, CloudAPI::ExportFileError());
        QCOMPARE(test::TempDir::read(path), exported); // byte for byte
        QVERIFY(m_api->savedSession().cookies.empty()); // the export keeps no cookies
        const CloudFailure refused { 502, QStringLiteral("Couldn’t export your account data right now.") };
        // Nothing that is not an export is saved as one: the earlier file stays.
        m_server.on(QStringLiteral("/api/account/export"), Reply { 200, "not even JSON", {} });
        QCOMPARE(*run(m_api->exportAccountJSON(path)).failure(), refused);
        m_server.on(QStringLiteral("/api/account/export"), Reply { 200, QByteArray(), {} });
        QCOMPARE(*run(m_api->exportAccountJSON(path)).failure(), refused);
        // Unlike in other calls, neither the service's text nor its status 404 comes through; an
        // export that cannot be fetched has one fixed refusal.
        m_server.onJson(QStringLiteral("/api/account/export"), 404, R"({"error":"gone"})");
        QCOMPARE(*run(m_api->exportAccountJSON(path)).failure(), refused);
        QCOMPARE(test::TempDir::read(path), exported);
        // The folder holds the one file, so neither the successful export nor the refused ones
        // left a partial or temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("export.json") });
    }
};

QTEST_GUILESS_MAIN(TestCloudClient)
#include "TestCloudClient.moc"

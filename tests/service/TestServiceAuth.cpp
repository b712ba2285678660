/*
 * Runs the service in-process and drives its sign-in over real HTTPS: mailed codes, passwords,
 * authenticator codes, Discord attempts, sessions, device tokens and guessing limits. `init`
 * starts a new fixture for each test row and `cleanup` destroys it, so accounts, mail and counters
 * begin afresh. Requests go through a `ServiceTestClient`, which keeps cookies as one browser
 * would, or through `sendFrom` and `signInFrom`, which pick the loopback address the service sees
 * as the caller. Expiry, pauses and limit windows are crossed by advancing the fixture's clock,
 * not by waiting. Two tests use `PasswordChecks` directly, without HTTP.
 */
#include "service/auth/PasswordChecks.h"
#include "service/host/Passwords.h"
#include "service/host/ServiceContext.h"
#include "service/host/Totp.h"
#include "service/http/Http.h"
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;
using namespace std::chrono_literals;

namespace {

// The error value a refused sign-in form names in its callback address.
QString callbackErrorOf(const ServiceTestClient::Reply& reply)
{
    // A reply whose address carries no `error` item gives an empty string, as does one without a
    // `url` at all. `passwordSignIn` relies on this: its successful rows expect an empty error.
    const QUrl url(reply.json.value(QStringLiteral("url")).toString());
    return QUrlQuery(url).queryItemValue(QStringLiteral("error"));
}

// Gives the whole Set-Cookie line, attributes included, so that a test can look for `HttpOnly` and
// `Secure` as well as the value. Empty means the reply set no session cookie, which the refusal
// tests check for.
QByteArray sessionCookieOf(const ServiceTestClient::Reply& reply)
{
    // One reply can set several cookies, and each arrives as its own line, so the search goes by
    // the name at the start of the line.
    for (const QByteArray& line : reply.header("set-cookie")) {
        if (line.startsWith("__Host-kavori-session="))
            return line;
    }
    return {};
}

// Derives the S256 challenge of PKCE: the SHA-256 of the verifier's text in unpadded base64url.
// The 32-byte digest becomes 43 characters; with the trailing `=` kept it would be 44 and no
// longer the form the standard defines.
QString pkceChallenge(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The reply to one request sent over TLS from the given loopback address of this machine
// (127.0.0.2…), as another device on the network is seen; the service runs on this thread, so
// the event loop turns while it waits. Empty when no whole reply came within ten seconds.
QByteArray sendFrom(const QString& from, const kavori::service::LocalService& service, const QByteArray& request)
{
    // The socket is used instead of the network access manager because it can be bound to a source
    // address before it connects, and that address is what the service's limits go by.
    QSslSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Trusts the CA the running service generated and nothing else, so the handshake succeeds only
    // with this fixture's service.
    tls.setCaCertificates(QSslCertificate::fromPath(service.caCertificatePath()));
    socket.setSslConfiguration(tls);
    // Binding has to come before connecting, or the system picks the source address itself. It
    // fails where the address is not a local one of the machine, and the caller then gets an empty
    // reply.
    if (!socket.bind(QHostAddress(from)))
        return {};
    // The connection goes to the numeric address, but the certificate is checked against the name
    // `localhost`, given here as the peer name.
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), service.port(), QStringLiteral("localhost"));
    // Written before the handshake has finished: QSslSocket holds the bytes back and sends them
    // once the connection is encrypted.
    socket.write(request);
    QByteArray reply;
    QElapsedTimer waited;
    waited.start();
    // A blocking wait on the socket would stop the service too, as it answers from this thread's
    // event loop. The loop therefore turns events in slices of about 5 ms and collects whatever
    // has arrived after each one. It also ends when the connection closes.
    while (waited.elapsed() < 10000 && socket.state() != QAbstractSocket::UnconnectedState) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        reply += socket.readAll();
        // The blank line that ends the head may arrive in pieces, so the search runs over
        // everything collected so far, not over the latest chunk.
        const qsizetype headEnd = reply.indexOf("\r\n\r\n");
        if (headEnd < 0)
            continue;
        // Matches the header name in any case. The leading line break in the pattern ties it to
        // the start of a header line, so the same words inside another header's value do not
        // count.
        const QRegularExpressionMatch length = QRegularExpression(QStringLiteral("(?i)\r\ncontent-length: *(\\d+)"))
                                                   .match(QString::fromLatin1(reply.left(headEnd)));
        // Whole means that the bytes after the head and its four-byte separator reach the
        // announced length. With the head ending at 120 and a length of 30, the reply is returned
        // from 154 bytes on. A reply that announces no length is never taken as whole and ends in
        // the empty result.
        if (length.hasMatch() && reply.size() - headEnd - 4 >= length.captured(1).toLongLong())
            return reply;
    }
    return {};
}

// A sign-in form sent from the given loopback address ("password" or "code" as `way`), with a
// CSRF token fetched from there too: the callback's error value, or "signed in". A device token
// given goes with the form; a signed-in reply's own goes to `issuedToken`.
QString signInFrom(const QString& from, const kavori::service::LocalService& service, const QString& way,
    const QString& email, const QString& secret, const QString& deviceToken = {}, QString* issuedToken = nullptr)
{
    // The token is fetched with its own connection, from the same loopback address as the form
    // that follows, so both requests look like one caller's.
    const QByteArray csrf = sendFrom(from, service, "GET /api/auth/csrf HTTP/1.1\r\nHost: localhost\r\n\r\n");
    // An empty reply needs no separate check: the separator is not found, the cut gives nothing,
    // the parse gives an empty object, and the token comes out empty.
    const QByteArray token = QJsonDocument::fromJson(csrf.mid(csrf.indexOf("\r\n\r\n") + 4))
                                 .object()
                                 .value(QStringLiteral("csrfToken"))
                                 .toString()
                                 .toLatin1();
    // Returned as text that no test expects, so a broken connection shows up in the failed
    // comparison as its own cause and not as a refused sign-in.
    if (token.isEmpty())
        return QStringLiteral("no CSRF token");
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("email"), email);
    // The two ways differ only in the field that carries the secret and in the path below.
    // Anything other than "password" is sent as an e-mailed code.
    form.addQueryItem(way == u"password" ? QStringLiteral("password") : QStringLiteral("otp"), secret);
    form.addQueryItem(QStringLiteral("csrfToken"), QString::fromLatin1(token));
    if (!deviceToken.isEmpty())
        form.addQueryItem(QStringLiteral("deviceToken"), deviceToken);
    // Encoded before the request is put together, because Content-Length must count the bytes as
    // sent: an `@` or a space in a value may take three bytes here.
    const QByteArray body = form.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray path = way == u"password" ? "/api/auth/callback/credentials" : "/api/auth/callback/email-otp";
    // The token travels twice, in the cookie and in the form, since the service accepts a form
    // only when the two match. This raw request has no cookie jar, so the cookie header is written
    // by hand.
    const QByteArray reply = sendFrom(from, service,
        "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            + "Cookie: __Host-kavori-csrf=" + token + "\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\n\r\n" + body);
    // The caller's `issuedToken` is written only on a 200; after a refusal it keeps the value it
    // had before the call.
    if (reply.startsWith("HTTP/1.1 200")) {
        if (issuedToken)
            *issuedToken = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4))
                               .object()
                               .value(QStringLiteral("deviceToken"))
                               .toString();
        // A 200 alone does not count as signed in: the reply must also set the session cookie.
        return reply.contains("__Host-kavori-session=") ? QStringLiteral("signed in") : QStringLiteral("no session");
    }
    // A refusal names its error in the query of the callback address inside the JSON. If the
    // connection failed, the result is empty, which matches none of the expected errors.
    const QJsonObject refused = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
    return QUrlQuery(QUrl(refused.value(QStringLiteral("url")).toString())).queryItemValue(QStringLiteral("error"));
}

// The verifier most Discord tests start their attempt with; its challenge is derived by
// `pkceChallenge`, so no second constant has to be kept in step with it.
const QString verifierA = QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"); // RFC 7636 appendix B
// A second verifier that differs from the first. It plays the app that did not start the attempt,
// or a second person with an attempt of their own.
const QString verifierB = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");

} // namespace

// The private helpers set up accounts and walk through Discord attempts; the private slots are the
// tests, run by Qt Test in the order they are declared. A slot ending in `_data` supplies the rows
// for the test of the same name, and `init` and `cleanup` run around every row, so no test may
// count on what an earlier one left behind.
class TestServiceAuth : public QObject {
    Q_OBJECT

private:
    // Owns the service, its clock and its data directory for the current row. References taken
    // from it, such as `service` or `db` in the tests, are valid until `cleanup` runs.
    std::unique_ptr<kavori::test::ServiceFixture> m_f;

    // Each call makes a client with its own cookies. Tests use this to play several browsers or
    // devices at once, and a new client starts signed out.
    ServiceTestClient client() { return ServiceTestClient(*m_f->service); }

    // Creates an account directly in the service, with no mail sent and no sign-up counted against
    // the caller's address. Emptying the mailbox or allowing for a sign-up code is therefore not
    // needed after it.
    void addUser(const QString& email, const QString& password, bool admin = false)
    {
        // A failed check inside this helper returns from the helper alone. The test is marked as
        // failed but goes on, so what follows may fail as well; the first message is the one to
        // read.
        QString error;
        QVERIFY2(m_f->service->addPasswordUser(email, password, QStringLiteral("Test User"), admin, &error),
            qPrintable(error));
    }

    // Discord authorisation up to the callback address, as a browser completes the local page.
    QUrl authorizeDiscord(ServiceTestClient& c, const QString& verifier, const QString& username, const QString& email)
    {
        // The attempt is opened with the challenge alone. The verifier stays with the caller until
        // `exchange`, which is what ties the two ends of the attempt together.
        const auto start = c.json("POST", QStringLiteral("/api/discord/start"),
            { { QStringLiteral("mode"), QStringLiteral("signin") }, { QStringLiteral("native"), true },
                { QStringLiteral("challenge"), pkceChallenge(verifier) } });
        if (start.status != 200)
            return {};
        // The address in the reply is resolved against the service's own, so a relative one works
        // as well as a full one.
        const QUrl page = c.baseUrl().resolved(QUrl(start.json.value(QStringLiteral("url")).toString()));
        // The page must be served by this very service. Any step that goes wrong returns an empty
        // address, which callers notice through `isValid`, the scheme, or an exchange that fails.
        if (page.host() != QLatin1String("localhost") || page.port() != m_f->service->port())
            return {};
        const auto html = c.get(page.path() + QLatin1Char('?') + page.query(QUrl::FullyEncoded));
        if (html.status != 200 || !html.body.contains("<form"))
            return {};
        // The attempt's id goes with every form post: the page is filled in by a browser that need
        // not hold anything else of the attempt.
        QMap<QString, QString> fields { { QStringLiteral("id"), start.json.value(QStringLiteral("id")).toString() },
            { QStringLiteral("username"), username }, { QStringLiteral("email"), email } };
        // The page asks for a code mailed to the address before it vouches for it.
        const auto confirm = c.form(QStringLiteral("/api/discord/authorize"), fields);
        if (confirm.status != 200 || !confirm.body.contains("name=\"code\""))
            return {};
        // The same form is posted a second time with the mailed code added. The code can be read
        // only now, because the first post is what mails it.
        fields.insert(QStringLiteral("code"), m_f->service->lastEmailCode(email));
        const auto done = c.form(QStringLiteral("/api/discord/authorize"), fields);
        // Success is a redirect and not a page: the Location header holds the app's callback
        // address with the state and the completion code in its query.
        if (done.status != 302 || done.header("location").isEmpty())
            return {};
        return QUrl(QString::fromUtf8(done.header("location").first()));
    }

    // Redeems a callback as the app does. A test can call it again with the same callback to add
    // an authenticator code or the consent to link, since those refusals leave the attempt open.
    ServiceTestClient::Reply exchange(ServiceTestClient& c, const QUrl& callback, const QString& verifier,
        const QString& totpCode = {}, bool confirmLink = false)
    {
        const QUrlQuery q(callback);
        // Fully decoded, because the default form may leave some characters percent-encoded, and
        // the values must go back exactly as the service issued them.
        const QString state = q.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        const QString code = q.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        // Three values fill six fields: the state serves as `id` and `state`, the code as
        // `completion` and `code`, and the verifier as `verifier` and `proof`. The names belong to
        // the request's format, so a renamed field has to be changed here and in the pending test,
        // which builds the same body by hand.
        return c.json("POST", QStringLiteral("/api/discord/exchange"),
            { { QStringLiteral("id"), state }, { QStringLiteral("state"), state },
                { QStringLiteral("completion"), code }, { QStringLiteral("code"), code },
                { QStringLiteral("verifier"), verifier }, { QStringLiteral("proof"), verifier },
                { QStringLiteral("totpCode"), totpCode }, { QStringLiteral("confirmLink"), confirmLink } });
    }

private slots:
    // Runs once, before the first `init`. The standard paths have to be redirected before any
    // service starts, or it could use the real user's directories.
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        // Silences the info messages of the mail category alone; its warnings and the other
        // categories still reach the test log.
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.mail.info=false"));
    }

    // Checks what the other tests take for granted, so that a service that cannot start fails here
    // with its own error text: a real port is bound and the address is https.
    void init()
    {
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        QString error;
        QVERIFY2(m_f->start(&error), qPrintable(error));
        QVERIFY(m_f->service->port() != 0);
        QCOMPARE(m_f->service->baseUrl().scheme(), QStringLiteral("https"));
    }

    // Stops and deletes the service before the next row starts its own, so that the two never run
    // side by side.
    void cleanup() { m_f.reset(); }

    // Sends the same request twice, once by a client that trusts the generated CA and once by a
    // plain network manager that does not, so the certificate is the only thing that can explain
    // the difference.
    void servesTlsThatOnlyTheGeneratedCaVouches()
    {
        auto c = client();
        const auto reply = c.get(QStringLiteral("/api/auth/session"));
        QCOMPARE(reply.error, QNetworkReply::NoError);
        QCOMPARE(reply.status, 200);
        // `isNull` is true for a JSON null but not for a missing key, so a signed-out session must
        // still name `user`.
        QVERIFY(reply.json.value(QStringLiteral("user")).isNull());

        // Without the CA the certificate is refused: nothing here is trusted by accident.
        QNetworkAccessManager plain;
        // Built by hand because this request must not inherit the client's trust settings.
        QNetworkRequest request(QUrl(m_f->service->baseUrl().toString() + QStringLiteral("/api/auth/session")));
        QNetworkReply* r = plain.get(request);
        // The spy may be attached after the request has been made: the reply finishes from the
        // event loop, which does not run before the wait below.
        QSignalSpy finished(r, &QNetworkReply::finished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(r->error(), QNetworkReply::SslHandshakeFailedError);
        r->deleteLater();
    }

    // Follows a new account from sign-up through the mailed code to the session, and compares what
    // the mailbox, the cookie and the session endpoint say about it.
    void signUpMailsACodeThatSignsIn()
    {
        auto c = client();
        const auto signup = c.json("POST", QStringLiteral("/api/auth/signup"),
            { { QStringLiteral("name"), QStringLiteral("Ada") },
                { QStringLiteral("email"), QStringLiteral("Ada@Example.com ") } });
        QCOMPARE(signup.status, 200);
        const QString code = m_f->service->lastEmailCode(QStringLiteral("ada@example.com"));
        QCOMPARE(code.size(), 6);
        // The mail file is read as well as `lastEmailCode`, since that function alone would not
        // show that the code was written to a message for the right recipient.
        QFile mailbox(m_f->service->mailboxPath());
        QVERIFY(mailbox.open(QIODevice::ReadOnly));
        const QByteArray mail = mailbox.readAll();
        QVERIFY(mail.contains("To: ada@example.com"));
        QVERIFY(mail.contains(code.toLatin1()));

        const auto signin = c.signInWithCode(QStringLiteral("ada@example.com"), code);
        QCOMPARE(signin.status, 200);
        QCOMPARE(signin.json.value(QStringLiteral("url")).toString(), c.baseUrl().toString() + QStringLiteral("/home"));
        // Browsers accept a cookie with the `__Host-` prefix only if it is Secure, has the path
        // `/` and names no domain, so the attributes checked here are part of the name's contract.
        const QByteArray cookie = sessionCookieOf(signin);
        QVERIFY(cookie.contains("; HttpOnly"));
        QVERIFY(cookie.contains("; Secure"));
        // 256 random bits in the cookie value.
        const QByteArray value = cookie.mid(cookie.indexOf('=') + 1, cookie.indexOf(';') - cookie.indexOf('=') - 1);
        QCOMPARE(QByteArray::fromBase64(value, QByteArray::Base64UrlEncoding).size(), 32);

        // The session is read with the same client, whose jar now holds the cookie; another client
        // would be told that nobody is signed in.
        const QJsonObject user
            = c.get(QStringLiteral("/api/auth/session")).json.value(QStringLiteral("user")).toObject();
        QCOMPARE(user.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
        QCOMPARE(user.value(QStringLiteral("name")).toString(), QStringLiteral("Ada"));
        QCOMPARE(user.value(QStringLiteral("isAdmin")), QJsonValue(false));
        QCOMPARE(user.value(QStringLiteral("id")).toString().size(), 24);
    }

    // Each row changes one thing about an otherwise acceptable sign-up. The messages are compared
    // word for word, as they are shown to the user.
    void signUpRefusals_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("taken address") << QJsonObject { { "name", "B" }, { "email", "taken@example.com" } } << 409
                                       << "An account with this email already exists. Sign in instead.";
        QTest::newRow("blank name") << QJsonObject { { "name", "  " }, { "email", "new@example.com" } } << 400
                                    << "Please enter a valid name.";
        QTest::newRow("bad address") << QJsonObject { { "name", "B" }, { "email", "not-an-address" } } << 400
                                     << "Enter a valid email address.";
        // A number where text belongs is refused with a message of its own, not turned into the
        // name "7".
        QTest::newRow("name of wrong type")
            << QJsonObject { { "name", 7 }, { "email", "new@example.com" } } << 400 << "“name” must be text.";
    }

    // Posts one row's body and expects its status and message. A conflict with an existing account
    // is 409, and malformed input is 400.
    void signUpRefusals()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Needed by the row with the taken address; the other rows fail before or regardless of
        // it, so it is added for all of them.
        addUser(QStringLiteral("taken@example.com"), QStringLiteral("correct horse"));
        auto c = client();
        const auto reply = c.json("POST", QStringLiteral("/api/auth/signup"), body);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json.value(QStringLiteral("error")).toString(), message);
    }

    // The scenario is a keyword the test turns into steps, because the rows differ in what happens
    // before the last sign-in and not in its input. Three of them share one error, so wrong, used
    // and never-issued codes cannot be told apart from outside.
    void emailCodeRefusals_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("error");
        QTest::newRow("wrong code") << "wrong"
                                    << "Invalid_OTP";
        QTest::newRow("expired code") << "expired"
                                      << "Expired_OTP";
        QTest::newRow("code used twice") << "reused"
                                         << "Invalid_OTP";
        QTest::newRow("ten wrong tries in the hour") << "guessing"
                                                     << "rate_limited";
        QTest::newRow("unknown address") << "unknown"
                                         << "Invalid_OTP";
    }

    // Signs up for a code, brings about the row's situation, then makes one sign-in that must be
    // refused without a session cookie.
    void emailCodeRefusals()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, error);
        auto c = client();
        const QString email = QStringLiteral("code@example.com");
        QCOMPARE(
            c.json("POST", QStringLiteral("/api/auth/signup"), { { "name", "C" }, { "email", email } }).status, 200);
        QString code = m_f->service->lastEmailCode(email);
        // A code can be any six digits, `000000` included. Picking `111111` in that one case keeps
        // the wrong code wrong; a fixed value would make the test fail about once in a million
        // runs. The same choice is made wherever a test needs a wrong code.
        const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        QString tryEmail = email;
        if (scenario == QLatin1String("wrong")) {
            code = wrong;
        } else if (scenario == QLatin1String("expired")) {
            // One minute past the ten a code lives.
            m_f->clock.advance(11min);
        } else if (scenario == QLatin1String("reused")) {
            // The first use must succeed, so that the refusal below can only come from the code
            // being spent.
            QCOMPARE(c.signInWithCode(email, code).status, 200);
        } else if (scenario == QLatin1String("guessing")) {
            // The ten tries are each still checked and called wrong. `code` stays the right one,
            // so the eleventh sign-in, below, is refused for the count and not for its digits.
            for (int i = 0; i < 10; ++i)
                QCOMPARE(callbackErrorOf(c.signInWithCode(email, wrong)), QStringLiteral("Invalid_OTP"));
        } else if (scenario == QLatin1String("unknown")) {
            // The code itself is valid, but for another address, which shows that codes are bound
            // to the address they were mailed to.
            tryEmail = QStringLiteral("nobody@example.com");
        }
        const auto reply = c.signInWithCode(tryEmail, code);
        QCOMPARE(reply.status, 401);
        QCOMPARE(callbackErrorOf(reply), error);
        QVERIFY(sessionCookieOf(reply).isEmpty());
    }

    // A code goes only to an account's address. Asked for again moments later, it mails nothing
    // and says so; later it mails the same code again, up to three times in the code's life, then
    // says it mailed nothing: the code that is out stays the one that works.
    void loginCodeIsSentOnlyToAccountsAndNotTooOften()
    {
        // The account has a password and was not made by sign-up, so the mailbox holds no code yet
        // and the counts below start from zero.
        const QString email = QStringLiteral("pw@example.com");
        addUser(email, QStringLiteral("correct horse"));
        auto c = client();
        // The status, and whether the answer says a code was mailed ("-" when it says nothing).
        const auto ask = [&](const QString& to) {
            const auto r = c.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", to } });
            // Read as a raw JSON value so that a missing `sent` can be told from `false`: an
            // unknown address gets no such field and shows up as "404 -".
            const QJsonValue sent = r.json.value(QStringLiteral("sent"));
            return QStringLiteral("%1 %2").arg(r.status).arg(sent.isBool()
                    ? (sent.toBool() ? QStringLiteral("sent") : QStringLiteral("not sent"))
                    : QStringLiteral("-"));
        };
        // Counts mails by their subject line in the whole mailbox, so the numbers only grow. A
        // mailbox that cannot be opened, such as one not yet written, counts as no mail.
        const auto mails = [&] {
            QFile mailbox(m_f->service->mailboxPath());
            return mailbox.open(QIODevice::ReadOnly) ? int(mailbox.readAll().count("Subject: Your Kavori code")) : 0;
        };
        // The times, from this first mail: at 10 s a request is too soon, at 31 s it mails again,
        // at 62 s it mails a third time, and at 93 s the limit of three stops it. A refused
        // request still answers 200, with `sent` false.
        QCOMPARE(ask(email), QStringLiteral("200 sent"));
        const QString first = m_f->service->lastEmailCode(email);
        QCOMPARE(first.size(), 6);
        QCOMPARE(mails(), 1);
        m_f->clock.advance(10s);
        QCOMPARE(ask(email), QStringLiteral("200 not sent"));
        QCOMPARE(mails(), 1);
        // With the ten seconds before it this makes 31 since the first mail, so the refused
        // request in between did not start the pause anew.
        m_f->clock.advance(21s);
        QCOMPARE(ask(email), QStringLiteral("200 sent"));
        QCOMPARE(mails(), 2);
        m_f->clock.advance(31s);
        QCOMPARE(ask(email), QStringLiteral("200 sent"));
        QCOMPARE(mails(), 3);
        // The fourth request, well past the pause: the code has gone out as often as one goes.
        m_f->clock.advance(31s);
        QCOMPARE(ask(email), QStringLiteral("200 not sent"));
        QCOMPARE(mails(), 3);
        // The code survived three mails and two unanswered requests, so a mail that arrives late
        // is still good.
        QCOMPARE(m_f->service->lastEmailCode(email), first);
        QCOMPARE(ask(QStringLiteral("nobody@example.com")), QStringLiteral("404 -"));
        // Spends the code, which is what frees the address for a new one without the pause or the
        // limit of three applying.
        QCOMPARE(c.signInWithCode(email, first).status, 200);
        // Used, it gives way to a fresh code at once.
        QCOMPARE(ask(email), QStringLiteral("200 sent"));
        QCOMPARE(mails(), 4);
        // A separate client, so the success comes from the new code and not from the session the
        // first client already has.
        QCOMPARE(client().signInWithCode(email, m_f->service->lastEmailCode(email)).status, 200);
    }

    // Covers the address and the password separately. The address may differ in case and outer
    // spaces, while the password must match exactly: "Correct horse" is refused. An unknown
    // address and a wrong password share one error, so the reply does not give away which it was.
    void passwordSignIn_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("right password") << "pw@example.com"
                                        << "correct horse" << 200 << "";
        QTest::newRow("address in other case") << " PW@example.com"
                                               << "correct horse" << 200 << "";
        QTest::newRow("wrong password") << "pw@example.com"
                                        << "Correct horse" << 401 << "CredentialsSignin";
        QTest::newRow("unknown address") << "nobody@example.com"
                                         << "correct horse" << 401 << "CredentialsSignin";
        QTest::newRow("empty password") << "pw@example.com"
                                        << "" << 401 << "CredentialsSignin";
    }

    // Checks a sign-in from both sides: by the reply's status and error, and by whether the same
    // client then has a session.
    void passwordSignIn()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QString, error);
        addUser(QStringLiteral("pw@example.com"), QStringLiteral("correct horse"));
        auto c = client();
        const auto reply = c.signInWithPassword(email, password);
        QCOMPARE(reply.status, status);
        QCOMPARE(callbackErrorOf(reply), error);
        const QJsonValue user = c.get(QStringLiteral("/api/auth/session")).json.value(QStringLiteral("user"));
        // Holds for the refused rows too: there `user` is null and not an object, so a refusal
        // that still opened a session would fail here.
        QCOMPARE(user.isObject(), status == 200);
    }

    // A refusal for an unknown address costs what one for a known address does: the timing of the
    // answer does not tell which addresses have accounts.
    void unknownAddressesTakeAsLongAsKnownOnes()
    {
        // One real account is enough; the unknown addresses are made up in the loop.
        addUser(QStringLiteral("known@example.com"), QStringLiteral("correct horse"));
        auto c = client();
        // Gives the milliseconds a refusal took, or -1 if the answer was anything but 401. A limit
        // or an error that answers quickly must not pass for a timing.
        auto timed = [&c](const QString& email) {
            QElapsedTimer clock;
            clock.start();
            const auto reply = c.signInWithPassword(email, QStringLiteral("wrong horse"));
            return reply.status == 401 ? clock.elapsed() : -1;
        };
        QList<qint64> known;
        QList<qint64> unknown;
        // Known and unknown take turns, so a slow spell of the machine falls on both lists. Five
        // wrong tries at the account stay below the ten after which password checks are refused
        // unheard, which would cut the time short.
        for (int n = 0; n < 5; ++n) {
            known << timed(QStringLiteral("known@example.com"));
            unknown << timed(QStringLiteral("nobody%1@example.com").arg(n));
        }
        std::sort(known.begin(), known.end());
        std::sort(unknown.begin(), unknown.end());
        // After sorting, any -1 stands first, so looking at the two first entries checks all ten
        // answers.
        QVERIFY(known.first() >= 0 && unknown.first() >= 0);
        // The middle of five sorted values: one or two outliers on either side do not move it.
        const qint64 knownMedian = known.at(2);
        const qint64 unknownMedian = unknown.at(2);
        // Passes while neither median is more than twice the other. With 100 ms for the known
        // address, the unknown one may take from 50 to 200 ms. The margin leaves room for a busy
        // machine but not for skipping the password hash altogether.
        QVERIFY2(unknownMedian * 2 >= knownMedian && knownMedian * 2 >= unknownMedian,
            qPrintable(QStringLiteral("known %1 ms, unknown %2 ms").arg(knownMedian).arg(unknownMedian)));
    }

    void passwordsAreStoredOnlyAsSaltedHashes()
    {
        // Two accounts share one password, so equal hashes would show up as a missing salt.
        addUser(QStringLiteral("one@example.com"), QStringLiteral("Zebra-Umbrella-42"));
        addUser(QStringLiteral("two@example.com"), QStringLiteral("Zebra-Umbrella-42"));
        // Reads the table through the service's own connection, which sees the rows as the service
        // does.
        QSqlDatabase db = m_f->service->context().db().connection();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT password_hash FROM users ORDER BY email")));
        QStringList hashes;
        while (q.next())
            hashes << q.value(0).toString();
        QCOMPARE(hashes.size(), 2);
        for (const QString& h : hashes) {
            QVERIFY(h.startsWith(QStringLiteral("pbkdf2-sha256$")));
            QVERIFY(!h.contains(QStringLiteral("Zebra")));
        }
        QVERIFY(hashes[0] != hashes[1]); // each has its own salt
        // The pattern also takes in the files SQLite keeps beside the database, such as its
        // journal or write-ahead log, where recent writes can sit before they reach the main file.
        for (const QString& file : QDir(m_f->dir.path()).entryList({ QStringLiteral("kavori.sqlite*") }, QDir::Files)) {
            QFile f(QDir(m_f->dir.path()).filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(!f.readAll().contains("Zebra-Umbrella-42"));
        }
    }

    // The address and password are right, so the forged token is the only reason for the refusal,
    // and it comes as 403 and not as a failed sign-in.
    void formWithoutMatchingCsrfTokenIsRefused()
    {
        addUser(QStringLiteral("pw@example.com"), QStringLiteral("correct horse"));
        auto c = client();
        // Fetched for its side effect: the client now holds the CSRF cookie, and the form is
        // refused because the two values differ and not because there is no cookie.
        c.csrfToken();
        const auto reply = c.form(QStringLiteral("/api/auth/callback/credentials"),
            { { "email", "pw@example.com" }, { "password", "correct horse" }, { "csrfToken", "forged" },
                { "json", "true" } });
        QCOMPARE(reply.status, 403);
        QVERIFY(!reply.json.value(QStringLiteral("error")).toString().isEmpty());
        QVERIFY(sessionCookieOf(reply).isEmpty());
    }

    // The second step must behave the same after either first step, so one test runs through both.
    void authenticatorStep_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("password") << "password";
        QTest::newRow("email code") << "code";
    }

    // Makes the same sign-in three times, with no authenticator code, a wrong one and the right
    // one, and expects a distinct answer each time.
    void authenticatorStep()
    {
        QFETCH(QString, method);
        const QString email = QStringLiteral("totp@example.com");
        const QString secret = QStringLiteral("JBFHX9CSUMMI2IFV");
        addUser(email, QStringLiteral("correct horse"));
        QVERIFY(m_f->service->setAuthenticatorSecret(email, secret));
        auto c = client();
        QString code;
        // Only the code row asks for a mail. The same code is then used for all three attempts.
        if (method == QLatin1String("code")) {
            QCOMPARE(c.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
            code = m_f->service->lastEmailCode(email);
        }
        // Repeats the first step in full each time; the service is given both factors together and
        // no half-finished sign-in is carried between the calls.
        auto attempt = [&](const QString& totpCode) {
            return method == QLatin1String("password")
                ? c.signInWithPassword(email, QStringLiteral("correct horse"), totpCode)
                : c.signInWithCode(email, code, totpCode);
        };
        // Authenticator codes depend on the time, and the service goes by the fixture's clock. A
        // code worked out from the system clock would belong to another time step and be refused.
        const qint64 now = qint64(m_f->clock.now().unixSeconds());
        const QString right = kavori::service::totp::code(secret, now);
        // The usual wrong value is swapped for another if it happens to be the right code at this
        // moment.
        const QString wrong = right == QLatin1String("123456") ? QStringLiteral("654321") : QStringLiteral("123456");

        // A missing code and a wrong one get different errors, so the app can tell "ask for the
        // code" from "ask again".
        QCOMPARE(callbackErrorOf(attempt({})), QStringLiteral("2fa_required"));
        QCOMPARE(callbackErrorOf(attempt(wrong)), QStringLiteral("Invalid_2FA_code"));
        // The e-mail code survived both refusals, so the second step can send it again.
        const auto ok = attempt(right);
        QCOMPARE(ok.status, 200);
        QVERIFY(!sessionCookieOf(ok).isEmpty());
    }

    // Asks for the account before and after the sign-out with the same client, so the 401 can only
    // come from the ended session.
    void signOutEndsTheSession()
    {
        addUser(QStringLiteral("pw@example.com"), QStringLiteral("correct horse"));
        auto c = client();
        QCOMPARE(c.signInWithPassword(QStringLiteral("pw@example.com"), QStringLiteral("correct horse")).status, 200);
        QCOMPARE(c.get(QStringLiteral("/api/account")).status, 200);
        // A sign-out is a form like the sign-in and is protected in the same way, so it needs a
        // token fetched beforehand.
        const QString token = c.csrfToken();
        const auto out = c.form(QStringLiteral("/api/auth/signout"),
            { { "csrfToken", token }, { "callbackUrl", c.baseUrl().toString() }, { "json", "true" } });
        QCOMPARE(out.status, 200);
        QCOMPARE(c.get(QStringLiteral("/api/account")).status, 401);
        QVERIFY(c.get(QStringLiteral("/api/auth/session")).json.value(QStringLiteral("user")).isNull());
    }

    // The session lookup every request makes is prepared once and kept: each request still finds
    // its own account, and a session ended meanwhile is refused at once.
    void eachRequestFindsItsOwnSessionAsStoredNow()
    {
        // The two accounts differ in address and password, so an answer meant for the other client
        // would be visible in the address alone.
        addUser(QStringLiteral("a@example.com"), QStringLiteral("correct horse"));
        addUser(QStringLiteral("b@example.com"), QStringLiteral("battery staple"));
        auto a = client();
        auto b = client();
        QCOMPARE(a.signInWithPassword(QStringLiteral("a@example.com"), QStringLiteral("correct horse")).status, 200);
        QCOMPARE(b.signInWithPassword(QStringLiteral("b@example.com"), QStringLiteral("battery staple")).status, 200);
        const auto emailOf = [](ServiceTestClient& c) {
            return c.get(QStringLiteral("/api/account"))
                .json.value(QStringLiteral("profile"))
                .toObject()
                .value(QStringLiteral("email"))
                .toString();
        };
        // The clients take turns. If the kept lookup held on to the values or the row of the
        // previous request, the second client would be given the first one's address. Three rounds
        // cover the first use and later ones.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(emailOf(a), QStringLiteral("a@example.com"));
            QCOMPARE(emailOf(b), QStringLiteral("b@example.com"));
        }
        // This ends the caller's own session too, and the very next request is refused: no earlier
        // lookup result may be reused. The other account is untouched.
        QCOMPARE(a.json("POST", QStringLiteral("/api/account/sessions/revoke-all"), QJsonObject {}).status, 200);
        QCOMPARE(a.get(QStringLiteral("/api/account")).status, 401);
        QCOMPARE(emailOf(b), QStringLiteral("b@example.com"));
    }

    // Lists the method together with the path, since one path can serve several methods and each
    // has to refuse on its own. A new path that needs a session belongs in this list.
    void authorisedPathsRefuseWithoutASession_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        // No such task exists. The expected answer is 401 and not 404, so the session has to be
        // checked before the task is looked up.
        const QString task = QStringLiteral("/api/tasks/0123456789abcdef01234567");
        const QList<std::pair<QByteArray, QString>> paths = { { "GET", "/api/account" }, { "PATCH", "/api/account" },
            { "GET", "/api/premium/status" }, { "GET", "/api/account/devices" }, { "POST", "/api/account/devices" },
            { "DELETE", "/api/account/devices?id=abc" }, { "POST", "/api/account/sessions/revoke-all" },
            { "GET", "/api/notifications" }, { "POST", "/api/notifications/mark-read" },
            { "GET", "/api/account/export" }, { "GET", "/api/tasks/version" }, { "GET", "/api/tasks?limit=50&page=1" },
            { "POST", "/api/tasks" }, { "GET", task }, { "PATCH", task }, { "DELETE", task },
            { "POST", "/api/focus-sessions" }, { "GET", "/api/focus-sessions?limit=100" },
            { "GET", "/api/focus-sessions/stats" } };
        // The row's name is built from both parts, which keeps rows such as GET and PATCH on one
        // path apart in the log.
        for (const auto& [method, path] : paths)
            QTest::addRow("%s %s", method.constData(), qPrintable(path)) << method << path;
    }

    void authorisedPathsRefuseWithoutASession()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        auto c = client();
        // The same small JSON body goes with every method, so a path cannot get away with
        // answering about a missing body first.
        const auto anonymous = c.send(method, path, "{}", "application/json");
        QCOMPARE(anonymous.status, 401);
        QVERIFY(!anonymous.json.value(QStringLiteral("error")).toString().isEmpty());

        // A made-up session cookie is no better.
        QNetworkCookie forged("__Host-kavori-session", kavori::service::http::randomToken(32));
        // The jar sends a cookie only to a matching domain and path. Without these two lines the
        // forged cookie would stay at home and the second request would merely repeat the first.
        forged.setDomain(QStringLiteral("localhost"));
        forged.setPath(QStringLiteral("/"));
        c.manager().cookieJar()->insertCookie(forged);
        QCOMPARE(c.send(method, path, "{}", "application/json").status, 401);
    }

    // Goes through a whole attempt for an address that has no account yet: the exchange creates
    // the account, takes its name from the Discord name and signs the client in.
    void discordSignInCompletesThroughTheLocalPage()
    {
        auto c = client();
        const QUrl callback
            = authorizeDiscord(c, verifierA, QStringLiteral("ada_l"), QStringLiteral("ada@example.com"));
        QCOMPARE(callback.scheme(), QStringLiteral("kavori"));
        QCOMPARE(callback.host(), QStringLiteral("discord"));

        // A stolen callback is useless without the verifier of the app that started the attempt.
        const auto stolen = exchange(c, callback, verifierB);
        QCOMPARE(stolen.status, 400);
        QCOMPARE(stolen.json.value(QStringLiteral("error")).toString(),
            QStringLiteral("Discord sign-in couldn’t be verified. Start again."));

        // Succeeds after the refused exchange above, so a wrong verifier does not use the attempt
        // up; otherwise anyone with the callback could spoil the owner's sign-in.
        const auto ok = exchange(c, callback, verifierA);
        QCOMPARE(ok.status, 200);
        QCOMPARE(ok.json.value(QStringLiteral("linked")), QJsonValue(true));
        const QJsonObject user
            = c.get(QStringLiteral("/api/auth/session")).json.value(QStringLiteral("user")).toObject();
        QCOMPARE(user.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
        QCOMPARE(user.value(QStringLiteral("name")).toString(), QStringLiteral("ada_l"));

        // The attempt is used up.
        QCOMPARE(exchange(c, callback, verifierA).status, 400);
    }

    // Posts the page's form by hand, step by step, to see the answers that `authorizeDiscord`
    // passes over: a bad name, a repeated request and a wrong code.
    void discordPageVouchesOnlyForAConfirmedAddress()
    {
        auto c = client();
        const auto start = c.json("POST", QStringLiteral("/api/discord/start"),
            { { "mode", "signin" }, { "native", true }, { "challenge", pkceChallenge(verifierA) } });
        const QString id = start.json.value(QStringLiteral("id")).toString();
        // The name is invalid as well as being markup, so the page comes back with the typed text
        // in it, which is the case where escaping matters.
        QMap<QString, QString> fields { { "id", id }, { "username", "<script>x" }, { "email", "ada@example.com" } };

        // Text sent back into the page is escaped.
        const auto badName = c.form(QStringLiteral("/api/discord/authorize"), fields);
        QCOMPARE(badName.status, 400);
        QVERIFY(!badName.body.contains("<script>"));
        QVERIFY(badName.body.contains("&lt;script&gt;x"));

        // The same attempt goes on with a valid name: the refused form did not end it.
        fields.insert(QStringLiteral("username"), QStringLiteral("ada"));
        const auto asked = c.form(QStringLiteral("/api/discord/authorize"), fields);
        QCOMPARE(asked.status, 200);
        QVERIFY(asked.body.contains("We sent a six-digit code"));
        const QString code = m_f->service->lastEmailCode(QStringLiteral("ada@example.com"));
        // Asked again at once, no new code goes out, and the page says the one sent still works.
        const auto again = c.form(QStringLiteral("/api/discord/authorize"), fields);
        QCOMPARE(again.status, 200);
        QVERIFY(again.body.contains("No new code was sent"));
        QVERIFY(!again.body.contains("We sent a six-digit code"));
        fields.insert(QStringLiteral("code"),
            code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
        // A wrong code gives an error page and no Location header, so the app's callback is never
        // reached. The right code still works afterwards.
        const auto wrong = c.form(QStringLiteral("/api/discord/authorize"), fields);
        QCOMPARE(wrong.status, 400);
        QVERIFY(wrong.header("location").isEmpty());
        fields.insert(QStringLiteral("code"), code);
        const auto right = c.form(QStringLiteral("/api/discord/authorize"), fields);
        QCOMPARE(right.status, 302);
        QVERIFY(right.header("location").first().startsWith("kavori://discord?state="));
    }

    // Uses one authenticator code from two clients. The second is refused although the code's time
    // step is not over, and with the same error as a wrong code.
    void authenticatorCodeWorksOnlyOnce()
    {
        const QString email = QStringLiteral("totp@example.com");
        const QString secret = QStringLiteral("JBFHX9CSUMMI2IFV");
        addUser(email, QStringLiteral("correct horse"));
        QVERIFY(m_f->service->setAuthenticatorSecret(email, secret));
        const QString code = kavori::service::totp::code(secret, qint64(m_f->clock.now().unixSeconds()));
        auto first = client();
        QCOMPARE(first.signInWithPassword(email, QStringLiteral("correct horse"), code).status, 200);
        auto second = client();
        QCOMPARE(callbackErrorOf(second.signInWithPassword(email, QStringLiteral("correct horse"), code)),
            QStringLiteral("Invalid_2FA_code"));
        // One 30-second time step further the authenticator shows a new code, and the second
        // client gets in with it. This shows that the spent code was refused and not the account
        // locked.
        m_f->clock.advance(30s);
        const QString next = kavori::service::totp::code(secret, qint64(m_f->clock.now().unixSeconds()));
        QCOMPARE(second.signInWithPassword(email, QStringLiteral("correct horse"), next).status, 200);
    }

    // A mailed code and an authenticator code typed in another script's decimal digits are the
    // same codes: accepted, and no failed try is counted for them.
    void codesInOtherDigitsAreAccepted()
    {
        const QString email = QStringLiteral("digits@example.com");
        const QString secret = QStringLiteral("JBFHX9CSUMMI2IFV");
        addUser(email, QStringLiteral("correct horse"));
        QVERIFY(m_f->service->setAuthenticatorSecret(email, secret));
        auto c = client();
        QCOMPARE(c.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
        const QString code = m_f->service->lastEmailCode(email);
        const QString totp = kavori::service::totp::code(secret, qint64(m_f->clock.now().unixSeconds()));
        // Arabic-Indic (U+0660…) for the mailed code, Devanagari (U+0966…) for the authenticator's.
        auto inScript = [](const QString& ascii, char16_t zero) {
            QString out;
            // Keeps each digit's value and changes its script by adding the value to that script's
            // zero: a "7" becomes U+0667 from U+0660 and U+096D from U+0966.
            for (const QChar d : ascii)
                out.append(QChar(char16_t(zero + d.digitValue())));
            return out;
        };
        // The two codes use different scripts, so they have to be read digit by digit and not by
        // one fixed table for the whole form.
        const auto reply = c.signInWithCode(email, inScript(code, u'\u0660'), inScript(totp, u'\u0966'));
        QCOMPARE(reply.status, 200);
        QVERIFY(!sessionCookieOf(reply).isEmpty());
    }

    // The app may ask before the person has finished in the browser. That is not an error: the
    // answer is 200 with `pending`, and the app can ask again.
    void discordExchangeBeforeTheBrowserFinishedIsPending()
    {
        auto c = client();
        const auto start = c.json("POST", QStringLiteral("/api/discord/start"),
            { { "mode", "signin" }, { "native", true }, { "challenge", pkceChallenge(verifierA) } });
        QCOMPARE(start.status, 200);
        const QString id = start.json.value(QStringLiteral("id")).toString();
        // The completion code "x" was never issued. The answer is still `pending`, so an
        // unfinished attempt is reported as such before the code is looked at.
        const auto pending = c.json("POST", QStringLiteral("/api/discord/exchange"),
            { { "id", id }, { "state", id }, { "verifier", verifierA }, { "proof", verifierA }, { "completion", "x" },
                { "code", "x" }, { "totpCode", "" }, { "confirmLink", false } });
        QCOMPARE(pending.status, 200);
        QCOMPARE(pending.json.value(QStringLiteral("pending")), QJsonValue(true));
    }

    // Without a challenge the later exchange would have nothing to check the verifier against, so
    // both a missing and a malformed one are refused at the start. A SHA-256 digest in unpadded
    // base64url has 43 characters, which "short" does not.
    void discordStartNeedsAnS256Challenge()
    {
        auto c = client();
        QCOMPARE(
            c.json("POST", QStringLiteral("/api/discord/start"), { { "mode", "signin" }, { "native", true } }).status,
            400);
        QCOMPARE(
            c.json("POST", QStringLiteral("/api/discord/start"), { { "mode", "signin" }, { "challenge", "short" } })
                .status,
            400);
    }

    // The Discord name on the local page is free text: typing someone else's name signs in to
    // the account of the address just confirmed, never to theirs.
    void discordNameNeverSignsInToAnotherAccount()
    {
        // The first sign-in creates the account and ties the name `ada_l` to it.
        auto ada = client();
        QCOMPARE(
            exchange(ada, authorizeDiscord(ada, verifierA, QStringLiteral("ada_l"), QStringLiteral("ada@example.com")),
                verifierA)
                .status,
            200);

        auto mallory = client();
        // The same Discord name, but with an address of its own confirmed through the code mailed
        // there, and another verifier.
        const QUrl callback
            = authorizeDiscord(mallory, verifierB, QStringLiteral("ada_l"), QStringLiteral("mallory@example.com"));
        QVERIFY(callback.isValid());
        const auto reply = exchange(mallory, callback, verifierB);
        QCOMPARE(reply.status, 200);
        const QJsonObject user
            = mallory.get(QStringLiteral("/api/auth/session")).json.value(QStringLiteral("user")).toObject();
        QCOMPARE(user.value(QStringLiteral("email")).toString(), QStringLiteral("mallory@example.com"));
        // `userId` is dereferenced without a check, which is fine here because the exchange above
        // has created that account. The id is compared as well as the address, since the id is
        // what the session's data hang on.
        QVERIFY(
            user.value(QStringLiteral("id")).toString() != *m_f->service->userId(QStringLiteral("ada@example.com")));

        // Ada's own next Discord sign-in still finds her account without asking to link.
        auto again = client();
        // An address with an account that was never linked would answer 409 and ask first, as the
        // test with the existing address shows. This account is linked already, so the exchange
        // succeeds without consent.
        const auto back = exchange(again,
            authorizeDiscord(again, verifierA, QStringLiteral("ada_l"), QStringLiteral("ada@example.com")), verifierA);
        QCOMPARE(back.status, 200);
        QCOMPARE(again.get(QStringLiteral("/api/auth/session"))
                     .json.value(QStringLiteral("user"))
                     .toObject()
                     .value(QStringLiteral("id"))
                     .toString(),
            *m_f->service->userId(QStringLiteral("ada@example.com")));
    }

    // Wrong codes count against the address across its codes: ten in an hour, and then every code
    // is refused, one mailed after the tenth too (a fresh one once the first has expired), until
    // the hour has passed.
    void wrongCodesAreCountedAcrossResends()
    {
        const QString email = QStringLiteral("pw@example.com");
        addUser(email, QStringLiteral("correct horse"));
        auto c = client();
        // Steps over the pause between two mails before asking, so every call adds 31 seconds to
        // the clock. The times below include them.
        auto send = [&] {
            m_f->clock.advance(31s);
            return c.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status;
        };
        // The two rounds fall at 0:31 and 1:02. The second mail carries the same code again, and
        // the count of wrong tries goes on from five to ten instead of starting over.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(send(), 200);
            const QString code = m_f->service->lastEmailCode(email);
            const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
            // Five wrong tries, then the code is asked for again, and five more.
            for (int i = 0; i < 5; ++i)
                QCOMPARE(callbackErrorOf(c.signInWithCode(email, wrong)), QStringLiteral("Invalid_OTP"));
        }
        // Three requests at 1:33, 2:04 and 2:35. The code sent in is the right one every time, so
        // the refusal comes from the count alone.
        for (int fresh = 0; fresh < 3; ++fresh) {
            QCOMPARE(send(), 200);
            const auto refused = c.signInWithCode(email, m_f->service->lastEmailCode(email));
            QCOMPARE(refused.status, 401);
            QCOMPARE(callbackErrorOf(refused), QStringLiteral("rate_limited"));
            QVERIFY(sessionCookieOf(refused).isEmpty());
        }

        // With the step in `send` the clock now shows 34:06. The first code has run out long
        // since, so a new one is mailed, but the ten wrong tries are still less than an hour old.
        m_f->clock.advance(31min);
        QCOMPARE(send(), 200);
        QCOMPARE(callbackErrorOf(c.signInWithCode(email, m_f->service->lastEmailCode(email))),
            QStringLiteral("rate_limited"));
        // At 64:37 the last wrong try, made at 1:02, is more than an hour old, and the address may
        // try again.
        m_f->clock.advance(30min);
        QCOMPARE(send(), 200);
        QCOMPARE(c.signInWithCode(email, m_f->service->lastEmailCode(email)).status, 200);
    }

    // A stranger who knows only the e-mail address tries ten wrong passwords and ten wrong e-mailed
    // codes within a minute; the owner then signs in from another address with the right password,
    // the code that was out meanwhile, or a fresh code. The limits hold back the stranger's own
    // address, not the account: the stranger's wrong codes use up no one's tries, and the
    // stranger's further guesses are refused unchecked.
    void aStrangerCannotKeepTheOwnerFromSigningIn_data()
    {
        QTest::addColumn<QString>("strangerTries"); // "passwords", "codes" or "both"
        QTest::addColumn<QString>("ownerAddress");
        // "password", "fresh code", "earlier code", "fresh code, guessed", "fresh code, an hour on"
        QTest::addColumn<QString>("ownerWay");
        QTest::addColumn<QString>("result");
        QTest::newRow("passwords, owner's password from another address") << "passwords"
                                                                          << "127.0.0.1"
                                                                          << "password"
                                                                          << "signed in";
        QTest::newRow("both, owner's password from another address") << "both"
                                                                     << "127.0.0.1"
                                                                     << "password"
                                                                     << "signed in";
        QTest::newRow("codes, owner's password") << "codes"
                                                 << "127.0.0.1"
                                                 << "password"
                                                 << "signed in";
        // The counterpart of the first row: the password is right as well, and only the address
        // differs. It shows that the limit is really in force and the owner was not let in for
        // lack of one.
        QTest::newRow("passwords, right password from the stranger's address") << "passwords"
                                                                               << "127.0.0.2"
                                                                               << "password"
                                                                               << "rate_limited";
        QTest::newRow("codes, fresh code") << "codes"
                                           << "127.0.0.1"
                                           << "fresh code"
                                           << "signed in";
        QTest::newRow("both, fresh code") << "both"
                                          << "127.0.0.1"
                                          << "fresh code"
                                          << "signed in";
        QTest::newRow("codes, the code that was out while the stranger guessed") << "codes"
                                                                                 << "127.0.0.1"
                                                                                 << "earlier code"
                                                                                 << "signed in";
        QTest::newRow("codes, the stranger guesses on at a fresh code") << "codes"
                                                                        << "127.0.0.2"
                                                                        << "fresh code, guessed"
                                                                        << "rate_limited";
        QTest::newRow("codes, the owner's fresh code after the stranger guessed on") << "codes"
                                                                                     << "127.0.0.1"
                                                                                     << "fresh code, guessed"
                                                                                     << "signed in";
        // An hour later the stranger's wrong codes no longer count, and the test leaves out its
        // final check that the stranger is still held back.
        QTest::newRow("codes, fresh code an hour on") << "codes"
                                                      << "127.0.0.1"
                                                      << "fresh code, an hour on"
                                                      << "signed in";
    }

    // Plays the stranger's tries first, then obtains what the owner will send, then signs in and
    // looks at what both sides are told.
    void aStrangerCannotKeepTheOwnerFromSigningIn()
    {
        QFETCH(QString, strangerTries);
        QFETCH(QString, ownerAddress);
        QFETCH(QString, ownerWay);
        QFETCH(QString, result);
        const QString email = QStringLiteral("owner@example.com");
        const QString password = QStringLiteral("correct horse");
        addUser(email, password);
        const QString stranger = QStringLiteral("127.0.0.2");
        const kavori::service::LocalService& service = *m_f->service;
        // A new client each time, so no cookie links one request to the next. The 31 seconds take
        // it past the pause between mails.
        auto sendCode = [&] {
            m_f->clock.advance(31s);
            auto c = client();
            return c.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status;
        };
        // Asked for in every row, even those that only guess passwords, so that a code is always
        // out while the stranger is trying.
        QCOMPARE(sendCode(), 200);
        QString earlier = service.lastEmailCode(email);
        const auto wrongFor = [](const QString& code) {
            return code == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000");
        };
        if (strangerTries != u"codes") {
            // Ten tries two seconds apart take 20 seconds, well within the window. All ten are
            // checked and called wrong; the next one from this address is the one that would be
            // refused.
            for (int n = 0; n < 10; ++n) {
                QCOMPARE(
                    signInFrom(stranger, service, QStringLiteral("password"), email, QStringLiteral("guess%1").arg(n)),
                    QStringLiteral("CredentialsSignin"));
                m_f->clock.advance(2s);
            }
        }
        // In the row with both kinds this runs after the passwords. The codes are still called
        // wrong and not refused for the limit, so the two counts are kept apart.
        if (strangerTries != u"passwords") {
            // Halfway the stranger asks for the code again: the same one goes out, and takes five more.
            for (int n = 0; n < 10; ++n) {
                if (n == 5) {
                    QCOMPARE(sendCode(), 200);
                    // Read again after the repeated request, so that the wrong guesses and the
                    // "earlier code" rows go by the code that is out now.
                    earlier = service.lastEmailCode(email);
                }
                QCOMPARE(signInFrom(stranger, service, QStringLiteral("code"), email, wrongFor(earlier)),
                    QStringLiteral("Invalid_OTP"));
            }
        }
        QString given = password;
        if (ownerWay == u"earlier code") {
            given = earlier;
        } else if (ownerWay.startsWith(u"fresh code")) {
            // The wait comes before the request: the code from before it would have expired after
            // ten minutes.
            if (ownerWay.endsWith(u"an hour on"))
                m_f->clock.advance(std::chrono::minutes(61));
            // Within ten minutes of the first mail this sends the same code once more; in the row
            // an hour on it is a new one. Either way the test uses what was mailed last.
            QCOMPARE(sendCode(), 200);
            given = service.lastEmailCode(email);
            if (ownerWay.endsWith(u"guessed")) {
                // No longer checked: a wrong guess and the right code hear the same.
                for (int n = 0; n < 5; ++n)
                    QCOMPARE(signInFrom(stranger, service, QStringLiteral("code"), email, wrongFor(given)),
                        QStringLiteral("rate_limited"));
            }
        }
        const QString way = ownerWay == u"password" ? QStringLiteral("password") : QStringLiteral("code");
        // For the rows with the stranger's address this is the stranger holding the owner's right
        // secret, and it is refused all the same.
        QCOMPARE(signInFrom(ownerAddress, service, way, email, given), result);
        // Asked again, the answer is the same: nothing the owner does meanwhile changes it.
        if (result == u"rate_limited")
            QCOMPARE(signInFrom(ownerAddress, service, way, email, given), result);
        // The stranger stays held back, whatever the owner did.
        if (strangerTries != u"passwords" && !ownerWay.endsWith(u"an hour on"))
            QCOMPARE(signInFrom(stranger, service, QStringLiteral("code"), email, wrongFor(given)),
                QStringLiteral("rate_limited"));
        // The stranger sends the right password here. If it were checked, the answer would be
        // "signed in", so the refusal shows that it was not.
        if (strangerTries != u"codes")
            QCOMPARE(signInFrom(stranger, service, QStringLiteral("password"), email, password),
                QStringLiteral("rate_limited"));
    }

    // A stranger asks for the owner's code every half minute from another address while the owner
    // waits for it and asks again: every request is answered as sent, the code that is out stays
    // the one that works, and the owner signs in with it, also after the stranger's wrong tries
    // at it.
    void aStrangersCodeRequestsNeverTakeTheOwnersCode_data()
    {
        // The second row adds wrong tries at the code to the requests, to show that neither of
        // them withdraws it.
        QTest::addColumn<bool>("strangerUsesTheCodeUp");
        QTest::newRow("asking only") << false;
        QTest::newRow("asking and guessing at the code") << true;
    }

    void aStrangersCodeRequestsNeverTakeTheOwnersCode()
    {
        QFETCH(bool, strangerUsesTheCodeUp);
        const QString email = QStringLiteral("owner@example.com");
        addUser(email, QStringLiteral("correct horse"));
        const kavori::service::LocalService& service = *m_f->service;
        // Serialised once and in compact form, because the request below has to announce its exact
        // size in bytes.
        const QByteArray json = QJsonDocument(QJsonObject { { "email", email } }).toJson(QJsonDocument::Compact);
        // Written out as raw HTTP since the request has to come from another loopback address,
        // which the client cannot choose.
        const QByteArray ask = "POST /api/auth/send-login-otp HTTP/1.1\r\nHost: localhost\r\nContent-Type: "
                               "application/json\r\nContent-Length: "
            + QByteArray::number(json.size()) + "\r\n\r\n" + json;
        auto owner = client();
        const auto ownerAsks = [&] {
            return owner.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status;
        };
        // The owner asks first, so the code the stranger could take away exists before the
        // stranger's first request.
        QCOMPARE(ownerAsks(), 200);
        const QString mailed = service.lastEmailCode(email);
        // Each round takes 35 seconds, so the four end at 140, well inside the code's ten minutes.
        // By then the limit of three mails has been met, yet every request is still answered 200.
        for (int n = 0; n < 4; ++n) {
            m_f->clock.advance(30s);
            const QByteArray answer = sendFrom(QStringLiteral("127.0.0.2"), service, ask);
            // On failure the message shows the start of the reply, with the status line and the
            // first headers.
            QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(200).constData());
            m_f->clock.advance(5s);
            QCOMPARE(ownerAsks(), 200);
            QCOMPARE(service.lastEmailCode(email), mailed);
        }
        QString code = mailed;
        // Five wrong tries, fewer than the ten the stranger's address has, so each is checked
        // against the code that is out.
        if (strangerUsesTheCodeUp) {
            const QString wrong = mailed == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000");
            for (int n = 0; n < 5; ++n)
                QCOMPARE(signInFrom(QStringLiteral("127.0.0.2"), service, QStringLiteral("code"), email, wrong),
                    QStringLiteral("Invalid_OTP"));
            m_f->clock.advance(1s);
            QCOMPARE(ownerAsks(), 200);
            // Taken from the mailbox again instead of assumed, as the owner would use the latest
            // mail.
            code = service.lastEmailCode(email);
        }
        // Sent from another address than the stranger's. The count of wrong tries there does not
        // touch it.
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("code"), email, code),
            QStringLiteral("signed in"));
    }

    // A stranger asks for the owner's code every half minute for its whole lifetime, however the
    // code is asked for, and guesses at it: the code that is out stays the one that works and goes
    // out three times at most, never replaced while it works. Once it has expired, the next
    // request mails a fresh code at once, and it signs in.
    void aStrangersRequestsMailTheOwnersCodeAFewTimes_data()
    {
        // The three ways of having a code mailed to the same address. Each must keep to the limit
        // of three mails, or the stranger could choose the one that does not.
        QTest::addColumn<QString>("request"); // "sign-in", "proof" or "Discord"
        QTest::newRow("sign-in code") << "sign-in";
        QTest::newRow("code to confirm it is you") << "proof";
        QTest::newRow("code to confirm a Discord address") << "Discord";
    }

    void aStrangersRequestsMailTheOwnersCodeAFewTimes()
    {
        QFETCH(QString, request);
        const QString email = QStringLiteral("owner@example.com");
        const QString password = QStringLiteral("correct horse");
        addUser(email, password);
        const kavori::service::LocalService& service = *m_f->service;
        auto owner = client();
        // The "proof" request works only for someone signed in, so the owner's client gets its
        // session first. A password is used so that no code is mailed before the count starts.
        QCOMPARE(owner.signInWithPassword(email, password).status, 200);
        auto browser = client();
        QString attempt;
        // Stores the new attempt's id in `attempt`, which the Discord requests then use. It is
        // called a second time once the first attempt has run out.
        const auto startDiscord = [&] {
            const auto start = browser.json("POST", QStringLiteral("/api/discord/start"),
                { { "mode", "signin" }, { "native", true }, { "challenge", pkceChallenge(verifierA) } });
            attempt = start.json.value(QStringLiteral("id")).toString();
            return start.status;
        };
        QCOMPARE(startDiscord(), 200);
        // Sends the row's kind of request. The Discord form is posted without a code, which is
        // what makes the page mail one.
        const auto ask = [&] {
            if (request == u"proof")
                return owner.json("POST", QStringLiteral("/api/account/reauthenticate"), { { "action", "email" } });
            if (request == u"Discord")
                return browser.form(QStringLiteral("/api/discord/authorize"),
                    { { QStringLiteral("id"), attempt }, { QStringLiteral("username"), QStringLiteral("ada_l") },
                        { QStringLiteral("email"), email } });
            return client().json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } });
        };
        // Served means a 200 that also carries on: the Discord page shows its field for the code,
        // and the JSON answers say `ok`. It says nothing about whether a mail went out, which
        // `mails` counts.
        const auto served = [&](const ServiceTestClient::Reply& reply) {
            return reply.status == 200
                && (request == u"Discord" ? reply.body.contains("name=\"code\"")
                                          : reply.json.value(QStringLiteral("ok")) == QJsonValue(true));
        };
        // The subject is the same for the three kinds of request, so one count covers them all.
        const auto mails = [&] {
            QFile mailbox(service.mailboxPath());
            return mailbox.open(QIODevice::ReadOnly) ? int(mailbox.readAll().count("Subject: Your Kavori code")) : 0;
        };
        QVERIFY(served(ask()));
        const QString mailed = service.lastEmailCode(email);
        QCOMPARE(mails(), 1);
        const QString wrong = mailed == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000");
        // Nineteen requests, 30 seconds apart, reach 570 seconds after the first mail. Two of them
        // mail the code again, which makes three mails; the others send nothing.
        for (int n = 0; n < 19; ++n) {
            m_f->clock.advance(30s);
            QVERIFY(served(ask()));
            // Ten guesses use up what the stranger's address is allowed. They go through the
            // sign-in form whichever way the code was asked for.
            if (n < 10)
                QCOMPARE(signInFrom(QStringLiteral("127.0.0.2"), service, QStringLiteral("code"), email, wrong),
                    QStringLiteral("Invalid_OTP"));
        }
        QCOMPARE(mails(), 3);
        QCOMPARE(service.lastEmailCode(email), mailed);
        // 570 and 31 seconds make 601, one past the code's 600.
        m_f->clock.advance(31s); // ten minutes since it was first mailed: expired
        if (request == u"Discord")
            QCOMPARE(startDiscord(), 200); // the page's attempt has expired as well
        QVERIFY(served(ask()));
        QCOMPARE(mails(), 4);
        // The owner's address has made no wrong try, and the new code signs in even where it was
        // requested for proof or for the Discord page.
        QCOMPARE(signInFrom(
                     QStringLiteral("127.0.0.1"), service, QStringLiteral("code"), email, service.lastEmailCode(email)),
            QStringLiteral("signed in"));
    }

    // The owner of an account made by sign-up (it has no password) asks for a code four times,
    // and each time a stranger sends wrong codes without pause meanwhile, changing loopback address
    // after every ten; three seconds after each code was mailed the owner's device, which signed
    // in before, sends it, and it signs in. Of the stranger's sixty guesses within the hour twenty
    // are checked; the rest, and the right code sent by a stranger, are refused unchecked, until
    // the hour has passed.
    void theOwnersMailedCodeSignsInWhileAStrangerGuessesFromManyAddresses()
    {
        // Four rounds of fifteen guesses, with the clock moving eleven minutes before each, keep
        // all sixty within 33 minutes or so and therefore within one hour.
        const QString email = QStringLiteral("owner@example.com");
        const kavori::service::LocalService& service = *m_f->service;
        QCOMPARE(client()
                     .json("POST", QStringLiteral("/api/auth/signup"), { { "name", "Owner" }, { "email", email } })
                     .status,
            200);
        QString deviceToken;
        // The sign-up code gives the owner a first sign-in, and with it the device token that
        // later sets this device apart from the strangers.
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("code"), email,
                     service.lastEmailCode(email), {}, &deviceToken),
            QStringLiteral("signed in"));
        QVERIFY(!deviceToken.isEmpty());
        int address = 2;
        int fromAddress = 0;
        // Counts the stranger's answers by their text, so an unexpected answer appears in the
        // comparison as an extra entry.
        QMap<QString, int> heard;
        const auto guess = [&](const QString& code) {
            if (fromAddress == 10) {
                ++address;
                fromAddress = 0;
            }
            ++fromAddress;
            return signInFrom(QStringLiteral("127.0.0.%1").arg(address), service, QStringLiteral("code"), email, code);
        };
        for (int round = 0; round < 4; ++round) {
            // Longer than a code lives, so every round works with a new code.
            m_f->clock.advance(11min);
            QCOMPARE(
                client().json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
            const QString mailed = service.lastEmailCode(email);
            const QString wrong = mailed == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000");
            // In the first round all fifteen are checked; in the second the first five are, which
            // makes twenty; its other ten and the thirty of the last two rounds are refused. The
            // answers are counted and not checked one by one.
            for (int n = 0; n < 15; ++n)
                ++heard[guess(wrong)];
            m_f->clock.advance(3s);
            // The token is what lets this through: from the second round on, the strangers' tries
            // at the account are already used up when the code is sent.
            QCOMPARE(
                signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("code"), email, mailed, deviceToken),
                QStringLiteral("signed in"));
        }
        QCOMPARE(heard,
            (QMap<QString, int> { { QStringLiteral("Invalid_OTP"), 20 }, { QStringLiteral("rate_limited"), 40 } }));
        QCOMPARE(client().json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
        const QString mailed = service.lastEmailCode(email);
        // This address has made no guess before, and the code is right. The refusal comes from the
        // account's total for unknown devices.
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.99"), service, QStringLiteral("code"), email, mailed),
            QStringLiteral("rate_limited"));
        m_f->clock.advance(61min);
        QCOMPARE(client().json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
        // A wrong code is sent on purpose. "Invalid_OTP" in place of "rate_limited" shows that
        // codes from strangers are checked again.
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.99"), service, QStringLiteral("code"), email,
                     service.lastEmailCode(email) == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000")),
            QStringLiteral("Invalid_OTP"));
    }

    // A device's sign-in token is withdrawn with the session it belongs to when the owner removes
    // that device or signs out everywhere, and once the device has not signed in for sixty days;
    // a sign-out on the device itself keeps it. A withdrawn token is a stranger's: with strangers'
    // tries at the account used up, its owner's right code is refused, while a kept token's signs in.
    void deviceTokensEndWithTheirSessionsAndAge_data()
    {
        // The two flags say whether each device's token must still be honoured after the event.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("laptopKnown");
        QTest::addColumn<bool>("phoneKnown");
        QTest::newRow("signed out on the laptop") << "sign out" << true << true;
        QTest::newRow("the phone removed from the laptop") << "remove phone" << true << false;
        QTest::newRow("signed out everywhere from the laptop") << "everywhere" << false << false;
        QTest::newRow("neither signed in for 61 days") << "61 days" << false << false;
        // Signing in at day 40 starts the laptop's sixty days anew, so at day 80 it is 40 days
        // old. The phone has been silent for all 80 and is past the limit.
        QTest::newRow("the laptop signed in again at 40 days, 80 days on") << "again" << true << false;
    }

    void deviceTokensEndWithTheirSessionsAndAge()
    {
        QFETCH(QString, ending);
        QFETCH(bool, laptopKnown);
        QFETCH(bool, phoneKnown);
        const QString email = QStringLiteral("owner@example.com");
        const QString password = QStringLiteral("correct horse");
        addUser(email, password);
        const kavori::service::LocalService& service = *m_f->service;
        // Two clients of one account with a session and a token each. Both sign in with the
        // password, so the codes and their counts are still untouched.
        auto laptop = client();
        auto phone = client();
        // Posts the sign-in form through a client, not through `signInFrom`, because the session
        // cookie has to stay with the device for what follows. Gives the token from the reply, or
        // nothing if the sign-in was refused.
        const auto signIn = [&](ServiceTestClient& c, const QString& token) {
            QMap<QString, QString> fields { { QStringLiteral("email"), email },
                { QStringLiteral("password"), password }, { QStringLiteral("csrfToken"), c.csrfToken() },
                { QStringLiteral("json"), QStringLiteral("true") } };
            if (!token.isEmpty())
                fields.insert(QStringLiteral("deviceToken"), token);
            const auto reply = c.form(QStringLiteral("/api/auth/callback/credentials"), fields);
            return reply.status == 200 ? reply.json.value(QStringLiteral("deviceToken")).toString() : QString();
        };
        const QString laptopToken = signIn(laptop, {});
        const QString phoneToken = signIn(phone, {});
        QVERIFY(!laptopToken.isEmpty());
        QVERIFY(!phoneToken.isEmpty());
        QVERIFY(laptopToken != phoneToken);
        if (ending == u"sign out") {
            QCOMPARE(laptop
                         .form(QStringLiteral("/api/auth/signout"),
                             { { QStringLiteral("csrfToken"), laptop.csrfToken() },
                                 { QStringLiteral("json"), QStringLiteral("true") } })
                         .status,
                200);
            // The session is really over, so a token that still works afterwards cannot be leaning
            // on it.
            QCOMPARE(laptop.get(QStringLiteral("/api/account")).status, 401);
        } else if (ending == u"remove phone") {
            QString phoneId;
            const QJsonArray devices
                = laptop.get(QStringLiteral("/api/account/devices")).json.value(QStringLiteral("devices")).toArray();
            // The account has two sessions, and the laptop's is marked as the current one, so the
            // one left over is the phone.
            for (const QJsonValue& d : devices) {
                if (!d.toObject().value(QStringLiteral("current")).toBool())
                    phoneId = d.toObject().value(QStringLiteral("id")).toString();
            }
            QVERIFY(!phoneId.isEmpty());
            QCOMPARE(laptop.send("DELETE", QStringLiteral("/api/account/devices?id=") + phoneId).status, 200);
        } else if (ending == u"everywhere") {
            QCOMPARE(laptop.json("POST", QStringLiteral("/api/account/sessions/revoke-all"), {}).status, 200);
        } else if (ending == u"61 days") {
            m_f->clock.advance(std::chrono::hours(61 * 24));
        } else if (ending == u"again") {
            m_f->clock.advance(std::chrono::hours(40 * 24));
            // Signing in with a known token gives the same token back: it is renewed, not
            // replaced, and the value taken at the start stays usable below.
            QCOMPARE(signIn(laptop, laptopToken), laptopToken);
            m_f->clock.advance(std::chrono::hours(40 * 24));
        }
        // Asks as an outsider, with a new client, and steps over the pause between mails first.
        const auto ask = [&] {
            m_f->clock.advance(31s);
            return client().json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status;
        };
        QCOMPARE(ask(), 200);
        const QString wrong
            = service.lastEmailCode(email) == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000");
        // Ten guesses from each of two addresses, as `n / 10` is 0 and then 1. Together they are
        // the twenty that strangers may make at one account, while neither address goes over its
        // own ten.
        for (int n = 0; n < 20; ++n)
            QCOMPARE(
                signInFrom(QStringLiteral("127.0.0.%1").arg(2 + n / 10), service, QStringLiteral("code"), email, wrong),
                QStringLiteral("Invalid_OTP"));
        // A check on the setup: without a token even the right code is refused now. Any "signed
        // in" below is therefore owed to the token.
        QCOMPARE(signInFrom(
                     QStringLiteral("127.0.0.1"), service, QStringLiteral("code"), email, service.lastEmailCode(email)),
            QStringLiteral("rate_limited"));
        // The laptop comes first. If it signs in, it spends the code, which is why the loop asks
        // again before each device.
        const QList<std::pair<QString, bool>> devices { { laptopToken, laptopKnown }, { phoneToken, phoneKnown } };
        for (const auto& [token, known] : devices) {
            QCOMPARE(ask(), 200);
            QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("code"), email,
                         service.lastEmailCode(email), token),
                known ? QStringLiteral("signed in") : QStringLiteral("rate_limited"));
        }
    }

    // Password checks waiting or under way are bounded per caller and in all: past either bound a
    // check is refused at once, and each that ends gives its place back. Every check's verdict
    // reaches the thread that asked, right or wrong.
    void passwordChecksAreBoundedPerCallerAndInAll()
    {
        // With these limits one caller may have two checks and all strangers together three, which
        // is what the calls below run into.
        kavori::service::PasswordChecks checks({ 2, 3, 4, 16, 1 });
        // A small work factor next to the 50000 of the next test: the order of the checks does not
        // matter here, so they may be quick.
        const QString stored = kavori::service::passwords::hash(QStringLiteral("correct horse"), 1000);
        QStringList heard;
        // Gives whether the check was accepted. The callback adds a line to `heard` with the
        // caller, the password and the verdict, so a check that was refused must leave no line.
        // The verdicts come back on this thread, which is why the list needs no lock.
        const auto start = [&](const QString& caller, const QString& password) {
            return checks.start({ caller, {} }, stored, password, [&heard, caller, password](bool matches) {
                heard << caller + u' ' + password + u' ' + (matches ? u'+' : u'-');
            });
        };
        // In turn: two checks for "a" are taken and a third is over its own limit; "b" takes the
        // third place in all; "c" has no check of its own yet but finds the total full.
        QVERIFY(start(QStringLiteral("a"), QStringLiteral("correct horse")));
        QVERIFY(start(QStringLiteral("a"), QStringLiteral("wrong")));
        QVERIFY(!start(QStringLiteral("a"), QStringLiteral("correct horse")));
        QVERIFY(start(QStringLiteral("b"), QStringLiteral("correct horse")));
        QVERIFY(!start(QStringLiteral("c"), QStringLiteral("correct horse")));
        // Turns the event loop while it waits, which the verdicts need in order to be delivered.
        QTRY_COMPARE(heard.size(), 3);
        // The order in which the checks finish is not part of what is tested, so the list is
        // sorted before it is compared.
        heard.sort();
        QCOMPARE(heard,
            QStringList({ QStringLiteral("a correct horse +"), QStringLiteral("a wrong -"),
                QStringLiteral("b correct horse +") }));
        // Both callers refused above are accepted now, one that had met its own limit and one that
        // had met the total. Two more verdicts bring the list to five.
        QVERIFY(start(QStringLiteral("c"), QStringLiteral("correct horse")));
        QVERIFY(start(QStringLiteral("a"), QStringLiteral("correct horse")));
        QTRY_COMPARE(heard.size(), 5);
    }

    // Devices the accounts know have a lane of their own: with every stranger's place taken, a
    // known device's check is still started, and it is made before the strangers' that wait, next
    // after the one under way. Their lane is bounded per account and in all. A stand-in (a decoy
    // past its bound) is answered as a wrong password, takes no stranger's place, and counts
    // against its caller's own bound alone.
    void knownDevicesChecksGoAheadOfStrangers()
    {
        // Strangers may have two checks each and four in all; known devices have one per account
        // and two in all, counted apart from the strangers.
        kavori::service::PasswordChecks checks({ 2, 4, 1, 2, 1 });
        // Costly enough that the strangers' checks are still waiting when the device's is started.
        const QString stored = kavori::service::passwords::hash(QStringLiteral("correct horse"), 50000);
        QStringList heard;
        using Caller = kavori::service::PasswordChecks::Caller;
        // As in the test above, but the caller is passed whole: its first part names who asks, and
        // the second names the account that knows the device, left empty for a stranger.
        const auto start = [&](const Caller& caller, const QString& password) {
            return checks.start(caller, stored, password, [&heard, caller, password](bool matches) {
                heard << caller.key + u' ' + password + u' ' + (matches ? u'+' : u'-');
            });
        };
        // Fills the strangers' places: two callers with two checks each make four.
        for (const char* stranger : { "s1", "s2" }) {
            for (int n = 0; n < 2; ++n)
                QVERIFY(start({ QString::fromLatin1(stranger), {} }, QStringLiteral("guess%1").arg(n)));
        }
        // A caller with nothing under way is refused, so the strangers' lane is full. This is the
        // situation in which the known device has to get through.
        QVERIFY(!start({ QStringLiteral("s3"), {} }, QStringLiteral("guess")));
        // Accepted beside the full lane. A second device of the same account is refused next,
        // although another account's device still finds room.
        QVERIFY(start({ QStringLiteral("owner's device"), QStringLiteral("owner") }, QStringLiteral("correct horse")));
        // One known check per account here, two in all.
        QVERIFY(!start({ QStringLiteral("owner's laptop"), QStringLiteral("owner") }, QStringLiteral("correct horse")));
        QVERIFY(start({ QStringLiteral("other's device"), QStringLiteral("other") }, QStringLiteral("wrong")));
        // This account has no check yet, so here it is the total of two that refuses.
        QVERIFY(!start({ QStringLiteral("third's device"), QStringLiteral("third") }, QStringLiteral("wrong")));

        bool stoodIn = false;
        // Starts as true, so that the final check proves the callback really gave false.
        bool answer = true;
        QVERIFY(checks.standIn({ QStringLiteral("s3"), {} }, [&](bool matches) {
            stoodIn = true;
            answer = matches;
        }));
        QVERIFY(!checks.standIn({ QStringLiteral("s1"), {} }, [](bool) {}));

        // Six real checks were accepted, four strangers' and two known devices'. The longer time
        // allows for their higher cost on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 6, 60000);
        // The first stranger's check was under way; the known devices' came next.
        QCOMPARE(heard.mid(1, 2),
            QStringList(
                { QStringLiteral("owner's device correct horse +"), QStringLiteral("other's device wrong -") }));
        QTRY_VERIFY(stoodIn);
        QVERIFY(!answer);
    }

    // Wrong passwords for one account from many addresses hold its password back, ten from each
    // address and thirty in all within the quarter hour, for every address and device the account
    // does not know, the owner's right one from a new device too. A device that signed in before
    // and sends its token keeps its own allowance: the owner's right password from it signs in,
    // while the stranger stays held back. Ten wrong passwords from that device hold back only it.
    void passwordGuessesFromManyAddressesAreBoundedPerAccount()
    {
        const QString email = QStringLiteral("owner@example.com");
        const QString password = QStringLiteral("correct horse");
        addUser(email, password);
        const kavori::service::LocalService& service = *m_f->service;
        // The owner's one sign-in before the guessing starts provides the token; afterwards a
        // device without one could no longer get it.
        QString deviceToken;
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("password"), email, password, {},
                     &deviceToken),
            QStringLiteral("signed in"));
        QVERIFY(!deviceToken.isEmpty());
        // The number only makes the guesses differ. With a token the same call plays the owner's
        // own device getting its password wrong.
        const auto guess = [&](const QString& from, int n, const QString& token = {}) {
            return signInFrom(
                from, service, QStringLiteral("password"), email, QStringLiteral("guess%1").arg(n), token);
        };
        // Three addresses with ten wrong passwords each make the thirty. The eleventh from each is
        // refused for its address before the total has been reached, at least for the first two.
        for (int address = 2; address <= 4; ++address) {
            const QString from = QStringLiteral("127.0.0.%1").arg(address);
            for (int n = 0; n < 10; ++n)
                QCOMPARE(guess(from, n), QStringLiteral("CredentialsSignin"));
            QCOMPARE(guess(from, 10), QStringLiteral("rate_limited"));
        }
        // An address that has not tried before is refused at its first attempt, which only the
        // account's total can explain.
        QCOMPARE(guess(QStringLiteral("127.0.0.5"), 0), QStringLiteral("rate_limited"));
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("password"), email, password),
            QStringLiteral("rate_limited"));
        // A token made up, or made for another account, is no known device.
        addUser(QStringLiteral("other@example.com"), password);
        QString othersToken;
        // The other account signs in with no trouble at this moment, so the total belongs to the
        // account under attack and not to the service as a whole.
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.6"), service, QStringLiteral("password"),
                     QStringLiteral("other@example.com"), password, {}, &othersToken),
            QStringLiteral("signed in"));
        // Three tokens that must not count: a real one of another account, the owner's with the
        // part after its dot exchanged, and one with nothing right but the dot. The right password
        // goes with each, so accepting a token would show at once as "signed in".
        for (const QString& forged : { othersToken,
                 deviceToken.left(deviceToken.indexOf(u'.') + 1) + QStringLiteral("AAAA"), QStringLiteral("x.y") })
            QCOMPARE(
                signInFrom(QStringLiteral("127.0.0.6"), service, QStringLiteral("password"), email, password, forged),
                QStringLiteral("rate_limited"));
        QString kept;
        // The real token succeeds under the same conditions and comes back unchanged.
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("password"), email, password,
                     deviceToken, &kept),
            QStringLiteral("signed in"));
        QCOMPARE(kept, deviceToken);
        // The owner's successful sign-in did not clear the strangers' count, neither for an
        // address that has guessed nor for one that was turned away at once.
        QCOMPARE(guess(QStringLiteral("127.0.0.2"), 11), QStringLiteral("rate_limited"));
        QCOMPARE(guess(QStringLiteral("127.0.0.5"), 1), QStringLiteral("rate_limited"));
        // The known device's own wrong passwords count against it alone.
        for (int n = 0; n < 10; ++n)
            QCOMPARE(guess(QStringLiteral("127.0.0.1"), n, deviceToken), QStringLiteral("CredentialsSignin"));
        // Even the right password is refused now, as the device has used up its ten. The token
        // gives an allowance of its own, not an unlimited one.
        QCOMPARE(
            signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("password"), email, password, deviceToken),
            QStringLiteral("rate_limited"));
        // Just past the quarter hour, and without a token: the strangers' thirty tries no longer
        // hold the account back.
        m_f->clock.advance(16min);
        QCOMPARE(signInFrom(QStringLiteral("127.0.0.1"), service, QStringLiteral("password"), email, password),
            QStringLiteral("signed in"));
    }

    // The limits differ in number and window, 20 in an hour and 30 in ten minutes, but follow the
    // same pattern, so one test covers both.
    void signUpsAndDiscordStartsAreLimitedPerAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("windowMinutes");
        QTest::newRow("sign-up") << "/api/auth/signup" << 20 << 60;
        QTest::newRow("Discord start") << "/api/discord/start" << 30 << 10;
    }

    void signUpsAndDiscordStartsAreLimitedPerAddress()
    {
        QFETCH(QString, path);
        QFETCH(int, allowed);
        QFETCH(int, windowMinutes);
        auto c = client();
        int n = 0;
        auto attempt = [&] {
            // The counter gives each sign-up an address of its own. A repeated one would be
            // answered 409 and hide whether the limit had been reached.
            ++n;
            const QJsonObject body = path.endsWith(u"signup")
                ? QJsonObject { { "name", "Ada" }, { "email", QStringLiteral("new%1@example.com").arg(n) } }
                : QJsonObject { { "mode", "signin" }, { "native", true }, { "challenge", pkceChallenge(verifierA) } };
            return c.json("POST", path, body).status;
        };
        // The allowed number must pass in full and the next one fail, which fixes the limit
        // exactly and not just its existence.
        for (int i = 0; i < allowed; ++i)
            QCOMPARE(attempt(), 200);
        QCOMPARE(attempt(), 429);
        // Moving on by the whole window lets the earlier attempts drop out, and a further one is
        // accepted.
        m_f->clock.advance(std::chrono::minutes(windowMinutes));
        QCOMPARE(attempt(), 200);
    }

    // Sets up a session, a code and a wrong try, then counts the rows themselves. An answer from
    // the service could not show the difference between a row that is deleted and one that is
    // merely ignored as expired.
    void expiredCodesSessionsAndAttemptsGoWhileTheServiceRuns()
    {
        const QString email = QStringLiteral("pw@example.com");
        addUser(email, QStringLiteral("correct horse"));
        auto c = client();
        QCOMPARE(c.signInWithPassword(email, QStringLiteral("correct horse")).status, 200);
        QCOMPARE(c.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
        // The wrong code is needed for its record in `email_code_failures`; the code itself stays
        // in place.
        QCOMPARE(callbackErrorOf(c.signInWithCode(email,
                     QStringLiteral("000000") == m_f->service->lastEmailCode(email) ? QStringLiteral("111111")
                                                                                    : QStringLiteral("000000"))),
            QStringLiteral("Invalid_OTP"));
        auto& db = m_f->service->context().db();
        // A table name cannot be bound as a query parameter, so it is put into the text. The names
        // come from the lines below.
        auto rows = [&db](const char* table) {
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
        };
        QCOMPARE(rows("email_codes"), 1);
        QCOMPARE(rows("email_code_failures"), 1);
        QCOMPARE(rows("sessions"), 1);

        m_f->clock.advance(71min); // an hour past the code's ten minutes
        // No request was made since the clock moved, so the rows were removed by the service on
        // its own and not while it answered something.
        QCOMPARE(rows("email_codes"), 0);
        QCOMPARE(rows("email_code_failures"), 0);
        QCOMPARE(rows("sessions"), 1); // still within its 30 days
        // Added to the 71 minutes before, this takes the session past its thirty days.
        m_f->clock.advance(std::chrono::hours(24 * 30));
        QCOMPARE(rows("sessions"), 0);
    }

    // A stored code is an HMAC under the service's own secret: the database alone does not let
    // anyone try the million codes against it.
    void codesAreStoredAsKeyedDigests()
    {
        // A single sign-up makes a single code, so the query below can do without a condition on
        // the address.
        auto c = client();
        const QString email = QStringLiteral("code@example.com");
        QCOMPARE(
            c.json("POST", QStringLiteral("/api/auth/signup"), { { "name", "C" }, { "email", email } }).status, 200);
        const QString code = m_f->service->lastEmailCode(email);
        QSqlDatabase db = m_f->service->context().db().connection();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT code_hash FROM email_codes")));
        QVERIFY(q.next());
        const QByteArray stored = q.value(0).toString().toLatin1();
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'code_key'")));
        // The key is kept in the `meta` table. The test reads it to repeat the calculation and
        // uses its stored text as it is, without decoding it.
        QVERIFY(q.next());
        const QByteArray key = q.value(0).toString().toLatin1();
        QVERIFY(key.size() >= 32);
        const QByteArray text = (email + QLatin1Char(':') + code).toUtf8();
        // A plain SHA-256 of the same text must not match; the next line then names what does, the
        // HMAC in hexadecimal. A change to the text, the key or the algorithm would make stored
        // codes unusable and fails here.
        QVERIFY(stored != QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
        QCOMPARE(stored, QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex());
    }

    void oversizedBodyIsRefused()
    {
        auto c = client();
        // One mebibyte of letters plus 11 bytes of JSON around it, 1048587 bytes in all. The body
        // is well-formed, so its size is what it is refused for.
        const QByteArray body = "{\"name\":\"" + QByteArray(1024 * 1024, 'a') + "\"}";
        const auto reply = c.send("POST", QStringLiteral("/api/auth/signup"), body, "application/json");
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.json.value(QStringLiteral("error")).toString(), QStringLiteral("The request is too large."));
    }

    // Signing in through Discord with the address of an existing account takes two confirmations,
    // in this order: consent to link, then the authenticator code. Confirming the address on the
    // page replaces neither.
    void discordLoginOfAnExistingAddressAsksToLinkThenForTheAuthenticator()
    {
        const QString secret = QStringLiteral("JBFHX9CSUMMI2IFV");
        addUser(QStringLiteral("grace@example.com"), QStringLiteral("correct horse"));
        QVERIFY(m_f->service->setAuthenticatorSecret(QStringLiteral("grace@example.com"), secret));
        auto c = client();
        const QUrl callback
            = authorizeDiscord(c, verifierA, QStringLiteral("grace"), QStringLiteral("grace@example.com"));
        QVERIFY(callback.isValid());

        // Without consent the answer is 409 and shows the address masked, so the person can
        // recognise the account without the reply spelling it out.
        const auto suggest = exchange(c, callback, verifierA);
        QCOMPARE(suggest.status, 409);
        QCOMPARE(suggest.json.value(QStringLiteral("code")).toString(), QStringLiteral("LINK_SUGGESTED"));
        QCOMPARE(suggest.json.value(QStringLiteral("maskedEmail")).toString(), QStringLiteral("g***@example.com"));

        // Consent is given but the second factor is missing. The same callback is used for all
        // three calls, so neither refusal ends the attempt.
        const auto totpNeeded = exchange(c, callback, verifierA, {}, true);
        QCOMPARE(totpNeeded.status, 401);
        QCOMPARE(totpNeeded.json.value(QStringLiteral("code")).toString(), QStringLiteral("TOTP_REQUIRED"));

        const QString right = kavori::service::totp::code(secret, qint64(m_f->clock.now().unixSeconds()));
        const auto ok = exchange(c, callback, verifierA, right, true);
        QCOMPARE(ok.status, 200);
        // The session belongs to the account that was there before, and no second one was made for
        // the same address.
        QCOMPARE(c.get(QStringLiteral("/api/auth/session"))
                     .json.value(QStringLiteral("user"))
                     .toObject()
                     .value(QStringLiteral("id"))
                     .toString(),
            *m_f->service->userId(QStringLiteral("grace@example.com")));
    }

    // Two clients of one account stand for two devices, so the effect of removing one can be seen
    // from both sides.
    void accountDevicesAndNotifications()
    {
        addUser(QStringLiteral("pw@example.com"), QStringLiteral("correct horse"));
        auto laptop = client();
        auto phone = client();
        QCOMPARE(
            laptop.signInWithPassword(QStringLiteral("pw@example.com"), QStringLiteral("correct horse")).status, 200);
        QCOMPARE(
            phone.signInWithPassword(QStringLiteral("pw@example.com"), QStringLiteral("correct horse")).status, 200);
        // Only the laptop describes itself. The phone appears in the list all the same, so an
        // entry comes from the sign-in and this request merely fills it in.
        QCOMPARE(laptop
                     .json("POST", QStringLiteral("/api/account/devices"),
                         { { "label", "MacBook Air M2 · macOS 14.5" }, { "appVersion", "1.4.2" },
                             { "timeZone", "Europe/Berlin" } })
                     .status,
            200);

        const QJsonArray devices
            = laptop.get(QStringLiteral("/api/account/devices")).json.value(QStringLiteral("devices")).toArray();
        QCOMPARE(devices.size(), 2);
        QString phoneId;
        for (const QJsonValue& d : devices) {
            const QJsonObject o = d.toObject();
            // The device that asks is marked as current, which is how the test tells the two apart
            // and how it knows which label to expect.
            if (o.value(QStringLiteral("current")).toBool())
                QCOMPARE(o.value(QStringLiteral("label")).toString(), QStringLiteral("MacBook Air M2 · macOS 14.5"));
            else
                phoneId = o.value(QStringLiteral("id")).toString();
        }
        QVERIFY(!phoneId.isEmpty());
        QCOMPARE(laptop.send("DELETE", QStringLiteral("/api/account/devices?id=") + phoneId).status, 200);
        // Removing a device ends its session at once, while the one that did the removing stays
        // signed in.
        QCOMPARE(phone.get(QStringLiteral("/api/account")).status, 401);
        QCOMPARE(laptop.get(QStringLiteral("/api/account")).status, 200);

        // Read before and after marking, to show that the unread state is stored and not just
        // acknowledged.
        const QJsonArray notes
            = laptop.get(QStringLiteral("/api/notifications")).json.value(QStringLiteral("notifications")).toArray();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0].toObject().value(QStringLiteral("unread")), QJsonValue(true));
        QCOMPARE(laptop.json("POST", QStringLiteral("/api/notifications/mark-read"), { { "all", true } }).status, 200);
        const QJsonArray read
            = laptop.get(QStringLiteral("/api/notifications")).json.value(QStringLiteral("notifications")).toArray();
        QCOMPARE(read[0].toObject().value(QStringLiteral("unread")), QJsonValue(false));

        // Signing out everywhere includes the device that asks for it.
        QCOMPARE(laptop.json("POST", QStringLiteral("/api/account/sessions/revoke-all"), {}).status, 200);
        QCOMPARE(laptop.get(QStringLiteral("/api/account")).status, 401);
    }

    // Changes the profile and reads it back with a new request, so the values come from what was
    // stored and not from the reply to the change.
    void profileAndPlan()
    {
        addUser(QStringLiteral("pw@example.com"), QStringLiteral("correct horse"));
        auto c = client();
        QCOMPARE(c.signInWithPassword(QStringLiteral("pw@example.com"), QStringLiteral("correct horse")).status, 200);
        // The name is sent with outer spaces and must be stored without them. The address is not
        // part of the change and has to stay as it was.
        const auto changed
            = c.json("PATCH", QStringLiteral("/api/account"), { { "name", "  Ada Lovelace " }, { "country", "GB" } });
        QCOMPARE(changed.status, 200);
        const QJsonObject profile
            = c.get(QStringLiteral("/api/account")).json.value(QStringLiteral("profile")).toObject();
        QCOMPARE(profile.value(QStringLiteral("name")).toString(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(profile.value(QStringLiteral("email")).toString(), QStringLiteral("pw@example.com"));
        // Nothing is left of this name once it is trimmed, so it is refused, as it is at sign-up.
        QCOMPARE(c.json("PATCH", QStringLiteral("/api/account"), { { "name", " " } }).status, 400);
        // The default of -1 keeps a missing or non-numeric `tier` from passing for the plan
        // numbered 0.
        QCOMPARE(c.get(QStringLiteral("/api/premium/status")).json.value(QStringLiteral("tier")).toInt(-1), 0);
    }
};

// Runs the tests under a QCoreApplication: the service and the sockets need an event loop but no
// display. The generated file has to be included after it, because a class with Q_OBJECT declared
// in a source file gets its meta-object code, and with it the list of tests, from there.
QTEST_GUILESS_MAIN(TestServiceAuth)
#include "TestServiceAuth.moc"

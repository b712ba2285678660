// Two-step sign-in settings and account deletion as someone holding only a session cookie would
// try them: codes cannot be guessed, and the changes that take an account over ask for a fresh proof.
#include "service/host/ServiceContext.h"
#include "service/host/Totp.h"
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;
using namespace std::chrono_literals;

namespace {

// Drives the account routes of a local service through test clients, on a clock the tests move by
// hand. Each test signs a client in, then tries codes, passwords and security changes and checks
// both the reply and the account's state afterwards. The service counts wrong guesses and
// remembers proofs by time, so the order of requests and clock steps is part of what is tested.
// Small helpers turn the differing replies of sign-in and the account routes into values that
// compare directly.
const QString email = QStringLiteral("owner@example.com");
const QString password = QStringLiteral("correct horse");
// Fixed, so the tests can work out the codes the service expects once signedIn() has stored it for
// the account. Tests that go through the setup route use the secret from that reply instead.
const QString secret = QStringLiteral("JBFHX9CSUMMI2IFV");

// A refused sign-in carries its reason inside the query of the reply's "url" member. Without such
// a member or query item the result is empty.
QString callbackErrorOf(const ServiceTestClient::Reply& reply)
{
    return QUrlQuery(QUrl(reply.json.value(QStringLiteral("url")).toString())).queryItemValue(QStringLiteral("error"));
}

// In a reply "code" names the kind of error; in a request the same key holds the digits the user
// typed.
QString codeOf(const ServiceTestClient::Reply& reply)
{
    return reply.json.value(QStringLiteral("code")).toString();
}

} // namespace

class TestServiceSecuritySettings : public QObject {
    Q_OBJECT

private:
    // Replaced by init() before each test and each data row, so accounts, counted guesses and
    // clock changes never carry over. Clients made from its service are locals of the tests and so
    // are gone before cleanup() destroys it.
    std::unique_ptr<kavori::test::ServiceFixture> m_f;

    // Follows the fixture's clock, so it has to be called again after an advance: a code kept for
    // 30 seconds belongs to an earlier step.
    QString currentCode() const { return kavori::service::totp::code(secret, qint64(m_f->clock.now().unixSeconds())); }
    // A six-digit code that is neither this step's nor a neighbour's.
    QString wrongCode() const
    {
        const qint64 now = qint64(m_f->clock.now().unixSeconds());
        // Starting at 100000 gives six digits without padding. The search is deterministic: while
        // the clock stands still, repeated calls return the same candidate, so a series of wrong
        // guesses may be one code sent again and again.
        for (int n = 100000;; ++n) {
            const QString candidate = QString::number(n);
            if (!kavori::service::totp::verify(secret, candidate, now))
                return candidate;
        }
    }

    // A client signed in to the password account, two-step sign-in on or off.
    std::unique_ptr<ServiceTestClient> signedIn(bool twoStep)
    {
        QString error;
        // QVERIFY can only leave a function that returns void, so failures here come back as null
        // and each caller verifies the pointer first.
        if (!m_f->service->addPasswordUser(email, password, QStringLiteral("Owner"), false, &error))
            return nullptr;
        auto c = std::make_unique<ServiceTestClient>(*m_f->service);
        if (c->signInWithPassword(email, password).status != 200)
            return nullptr;
        // Set only after the sign-in above, which sends no authenticator code. The session made by
        // password stays in use with two-step sign-in on.
        if (twoStep && !m_f->service->setAuthenticatorSecret(email, secret))
            return nullptr;
        return c;
    }

    // A missing member at any level reads as false, so a failed request looks like two-step
    // sign-in being off. Where false is the expected answer, check the status of the request as
    // well.
    bool twoStepIsOn(ServiceTestClient& c)
    {
        return c.get(QStringLiteral("/api/account"))
            .json.value(QStringLiteral("profile"))
            .toObject()
            .value(QStringLiteral("totpEnabled"))
            .toBool();
    }

    // One guess at an authenticator code on the named route; the reply's kind: "wrong", "locked",
    // "accepted" or what else came.
    QString guess(ServiceTestClient& c, const QString& route, const QString& code)
    {
        ServiceTestClient::Reply r;
        if (route == QLatin1String("sign-in")) {
            // Signs in with a client of its own, so the session held by the caller's client is
            // neither replaced nor used.
            ServiceTestClient fresh(*m_f->service);
            r = fresh.signInWithPassword(email, password, code);
            const QString error = callbackErrorOf(r);
            if (r.status == 200)
                return QStringLiteral("accepted");
            // An unexpected error is returned as it came, so the failed comparison in the test
            // shows it.
            return error == QLatin1String("rate_limited")    ? QStringLiteral("locked")
                : error == QLatin1String("Invalid_2FA_code") ? QStringLiteral("wrong")
                                                             : error;
        }
        // Any route name other than these two and "sign-in" ends up at reauthenticate, so a
        // misspelt name would quietly test that route. An accepted guess has its real effect: on
        // "turn off" the account loses two-step sign-in.
        if (route == QLatin1String("turn off"))
            r = c.json("DELETE", QStringLiteral("/api/account/totp"), { { "code", code }, { "token", code } });
        else if (route == QLatin1String("backup codes"))
            r = c.json("POST", QStringLiteral("/api/account/totp/backup-codes"), { { "code", code } });
        else
            r = c.json("POST", QStringLiteral("/api/account/reauthenticate"), { { "code", code } });
        if (r.status == 200)
            return QStringLiteral("accepted");
        // Status and error code must both match; a 429 with another code falls through to the last
        // line, which reports the status and body.
        if (r.status == 429 && codeOf(r) == QLatin1String("rate_limited"))
            return QStringLiteral("locked");
        if (r.status == 400 && codeOf(r) == QLatin1String("Invalid_2FA_code"))
            return QStringLiteral("wrong");
        return QStringLiteral("%1 %2").arg(r.status).arg(QString::fromUtf8(r.body));
    }

private slots:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        // Silences only the info messages of the mail category; its warnings still show.
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.mail.info=false"));
    }

    void init()
    {
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        QString error;
        // When this fails Qt Test does not run the test function, so the tests can rely on a
        // started service.
        QVERIFY2(m_f->start(&error), qPrintable(error));
    }

    void cleanup() { m_f.reset(); }

    void guessingAuthenticatorCodesStopsAtTheLimit_data()
    {
        // The values are the route names guess() compares against, not the row titles.
        QTest::addColumn<QString>("route");
        QTest::newRow("turning two-step off") << "turn off";
        QTest::newRow("new backup codes") << "backup codes";
        QTest::newRow("confirming it is you") << "reauthenticate";
        QTest::newRow("password sign-in") << "sign-in";
    }

    void guessingAuthenticatorCodesStopsAtTheLimit()
    {
        QFETCH(QString, route);
        auto c = signedIn(true);
        QVERIFY(c);
        // The tenth wrong guess is still answered as wrong; the lock shows from the eleventh
        // attempt. The clock is not moved in between, so all ten guesses have the same age, which
        // the waiting times further down depend on.
        for (int n = 0; n < 10; ++n)
            QCOMPARE(guess(*c, route, wrongCode()), QStringLiteral("wrong"));
        // Beyond the limit even the right code is refused where the guesses came from: on every
        // route of that session, or at sign-in. A session's guesses never lock the owner's sign-in
        // (the session may be a stolen one), nor sign-in guesses a session that proved itself.
        QCOMPARE(guess(*c, route, currentCode()), QStringLiteral("locked"));
        if (route != QLatin1String("sign-in")) {
            // For the rows that guessed on another route, this shows that the session's routes
            // share one count.
            QCOMPARE(guess(*c, QStringLiteral("turn off"), currentCode()), QStringLiteral("locked"));
            QCOMPARE(guess(*c, QStringLiteral("sign-in"), currentCode()), QStringLiteral("accepted"));
        } else {
            QCOMPARE(guess(*c, QStringLiteral("reauthenticate"), currentCode()), QStringLiteral("accepted"));
        }
        // The refused "turn off" with the right code must have changed nothing.
        QVERIFY(twoStepIsOn(*c));
        // The lock covers code guesses only; the session itself can still read its account.
        QVERIFY(c->get(QStringLiteral("/api/account")).json.value(QStringLiteral("error")).isUndefined());

        // At 14 minutes the guesses are 840 seconds old and still count. The 61 seconds added
        // below make it 901, just past the 900 of the limit.
        m_f->clock.advance(14min);
        QCOMPARE(guess(*c, route, currentCode()), QStringLiteral("locked"));
        // Once the wrong guesses are 15 minutes old the current code works again.
        m_f->clock.advance(61s);
        // Comes last because acceptance on the "turn off" row really switches two-step sign-in
        // off.
        QCOMPARE(guess(*c, route, currentCode()), QStringLiteral("accepted"));
    }

    void securityChangesNeedAFreshProof_data()
    {
        // "change" picks the request attempt() sends, "twoStep" the state the account starts in,
        // and "proof" what is handed to reauthenticate.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("twoStep");
        QTest::addColumn<QString>("proof");
        QTest::newRow("turn on, password") << "turn on" << false << "password";
        QTest::newRow("turn on, e-mailed code") << "turn on" << false << "email";
        QTest::newRow("delete, password") << "delete" << false << "password";
        QTest::newRow("delete, e-mailed code") << "delete" << false << "email";
        QTest::newRow("delete with two-step, authenticator code") << "delete" << true << "authenticator";
    }

    void securityChangesNeedAFreshProof()
    {
        QFETCH(QString, change);
        QFETCH(bool, twoStep);
        QFETCH(QString, proof);
        auto c = signedIn(twoStep);
        QVERIFY(c);

        QString setupSecret;
        // Captures setupSecret by reference, since it is filled in only after this definition. The
        // code is worked out anew on each call, so a refused attempt carries a valid code and a
        // 403 can only be about the missing proof.
        auto attempt = [&] {
            if (change == QLatin1String("delete"))
                return c->json("DELETE", QStringLiteral("/api/account"),
                    { { "confirmation", "delete my account" }, { "confirm", "delete my account" } });
            const QString code = kavori::service::totp::code(setupSecret, qint64(m_f->clock.now().unixSeconds()));
            return c->json("PUT", QStringLiteral("/api/account/totp"), { { "code", code }, { "token", code } });
        };
        if (change == QLatin1String("turn on")) {
            const auto setup = c->json("POST", QStringLiteral("/api/account/totp"), { { "action", "setup" } });
            // Asking for a secret needs no fresh proof and does not turn anything on; only the PUT
            // that confirms it does.
            QCOMPARE(setup.status, 200);
            setupSecret = setup.json.value(QStringLiteral("secret")).toString();
        }

        // The session alone is not enough, and nothing changes.
        const auto refused = attempt();
        // 403 and not 401, because the session is still good: the account request below succeeds
        // with it. In the delete rows that request also shows that the account still exists.
        QCOMPARE(refused.status, 403);
        QCOMPARE(codeOf(refused), QStringLiteral("reauth_required"));
        QVERIFY(refused.json.value(QStringLiteral("error")).toString().startsWith(QStringLiteral("Confirm it’s you")));
        QCOMPARE(c->get(QStringLiteral("/api/account")).status, 200);
        QCOMPARE(twoStepIsOn(*c), twoStep);

        // A wrong proof is no proof.
        const QJsonObject wrong = proof == QLatin1String("password") ? QJsonObject { { "password", "wrong horse" } }
                                                                     : QJsonObject { { "code", wrongCode() } };
        QCOMPARE(c->json("POST", QStringLiteral("/api/account/reauthenticate"), wrong).status, 400);
        // A failed confirmation must leave no proof behind, so the same change is refused again.
        QCOMPARE(attempt().status, 403);

        QJsonObject right;
        if (proof == QLatin1String("password")) {
            right = { { "password", password } };
        } else if (proof == QLatin1String("email")) {
            QCOMPARE(
                c->json("POST", QStringLiteral("/api/account/reauthenticate"), { { "action", "email" } }).status, 200);
            // Readable only after the request above has had the code mailed.
            right = { { "code", m_f->service->lastEmailCode(email) } };
        } else {
            m_f->clock.advance(30s); // the wrong guess above may share the step
            // Taken after the advance, so it belongs to the new step.
            right = { { "code", currentCode() } };
            // With two-step sign-in on, the password alone does not prove the account.
            QCOMPARE(
                codeOf(c->json("POST", QStringLiteral("/api/account/reauthenticate"), { { "password", password } })),
                QStringLiteral("reauth_required"));
        }
        QCOMPARE(c->json("POST", QStringLiteral("/api/account/reauthenticate"), right).status, 200);
        const auto done = attempt();
        QCOMPARE(done.status, 200);
        if (change == QLatin1String("delete")) {
            // Deleting the account ends its sessions too: the cookie that was accepted a moment
            // ago now gets 401.
            QCOMPARE(c->get(QStringLiteral("/api/account")).status, 401);
            QVERIFY(!m_f->service->userId(email));
            // The checks below read the account, which no longer exists in the delete rows.
            return;
        }
        QVERIFY(twoStepIsOn(*c));
        // The reply to turning two-step sign-in on hands out the ten backup codes.
        QCOMPARE(done.json.value(QStringLiteral("backupCodes")).toArray().size(), 10);
    }

    void aProofIsSpentByOneChangeAndGrowsStale()
    {
        auto c = signedIn(false);
        QVERIFY(c);
        const auto setup = c->json("POST", QStringLiteral("/api/account/totp"), { { "action", "setup" } });
        const QString setupSecret = setup.json.value(QStringLiteral("secret")).toString();
        // Works out the code at the moment of the call, so it is valid after each clock change and
        // a refusal comes from the proof.
        auto turnOn = [&] {
            const QString code = kavori::service::totp::code(setupSecret, qint64(m_f->clock.now().unixSeconds()));
            return c->json("PUT", QStringLiteral("/api/account/totp"), { { "code", code }, { "token", code } });
        };
        QCOMPARE(
            c->json("POST", QStringLiteral("/api/account/reauthenticate"), { { "password", password } }).status, 200);
        // The proof is exactly 10 minutes old here and already refused, so the limit excludes its
        // end point. The secret from setup outlives the wait, as the second attempt succeeds with
        // it.
        m_f->clock.advance(10min);
        QCOMPARE(turnOn().status, 403);

        QCOMPARE(
            c->json("POST", QStringLiteral("/api/account/reauthenticate"), { { "password", password } }).status, 200);
        QCOMPARE(turnOn().status, 200);
        // Turned off with a current code, then on again: the earlier proof was used up.
        m_f->clock.advance(30s);
        // Thirty seconds on is the next step, so this is not the code that turned two-step sign-in
        // on. Turning it off takes a current code and no separate proof.
        const QString code = kavori::service::totp::code(setupSecret, qint64(m_f->clock.now().unixSeconds()));
        QCOMPARE(c->json("DELETE", QStringLiteral("/api/account/totp"), { { "code", code }, { "token", code } }).status,
            200);
        QCOMPARE(c->json("POST", QStringLiteral("/api/account/totp"), { { "action", "setup" } }).status, 200);
        // The code is a mere filler. The reply names the missing proof and not a wrong code, so
        // the proof is checked first.
        QCOMPARE(codeOf(c->json("PUT", QStringLiteral("/api/account/totp"), { { "code", "000000" } })),
            QStringLiteral("reauth_required"));
    }

    void aDeletedAccountLeavesNoNameNorAddressBehind()
    {
        QString error;
        const QString other = QStringLiteral("bea@example.com");
        QVERIFY(m_f->service->addPasswordUser(email, password, QStringLiteral("Owner"), false, &error));
        QVERIFY(m_f->service->addPasswordUser(other, password, QStringLiteral("Bea"), false, &error));
        ServiceTestClient owner(*m_f->service);
        ServiceTestClient bea(*m_f->service);
        QCOMPARE(owner.signInWithPassword(email, password).status, 200);
        QCOMPARE(bea.signInWithPassword(other, password).status, 200);
        // Both ids are read now because a deleted account can no longer be looked up by address,
        // and this one is needed for the database check at the end.
        const QString beaId = *m_f->service->userId(other);
        const QString ownerId = *m_f->service->userId(email);

        // Builds a note with the single page p1, so both saves add versions to the same page. The
        // number of words in the text shows up in the version's summary.
        const auto page = [](const QString& text) {
            return QJsonObject { { "title", "Shared" },
                { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "text", text } } } } };
        };
        QCOMPARE(
            owner.json("PUT", "/api/notes", { { "noteId", "n" }, { "baseRevision", 0 }, { "document", page("a") } })
                .status,
            200);
        // The link grants writing, because the second account has to save a version of its own
        // through it.
        const QString token
            = owner.json("POST", "/api/notes/share", { { "noteId", "n" }, { "action", "link" }, { "role", "write" } })
                  .json["token"]
                  .toString();
        QCOMPARE(bea.json("POST", "/api/notes/share", { { "action", "accept" }, { "token", token } }).status, 200);
        // Each save names the revision it builds on: 0 for the new note, then 1 after the owner's
        // first save.
        QCOMPARE(
            bea.json("PUT", "/api/notes/shared",
                   { { "ownerId", ownerId }, { "noteId", "n" }, { "baseRevision", 1 }, { "document", page("a b") } })
                .status,
            200);
        const QString history = QStringLiteral("/api/notes/history?id=n&page=p1");
        // The newest version comes first, so index 0 is the second account's save. Its summary
        // must contain the name now, or the check after the deletion would prove nothing.
        QVERIFY(owner.get(history).json["versions"].toArray()[0].toObject()["summary"].toString().contains("Bea"));

        // Bea is mailed a code, proves it is her and deletes her account.
        QCOMPARE(owner.json("POST", "/api/account/reauthenticate", { { "action", "email" } }).status, 200);
        // Both accounts are mailed a code, so the mailbox holds one message that has to go and one
        // that has to stay.
        QCOMPARE(bea.json("POST", "/api/account/reauthenticate", { { "action", "email" } }).status, 200);
        QCOMPARE(
            bea.json("POST", "/api/account/reauthenticate", { { "code", m_f->service->lastEmailCode(other) } }).status,
            200);
        QCOMPARE(bea.json("DELETE", "/api/account",
                        { { "confirmation", "delete my account" }, { "confirm", "delete my account" } })
                     .status,
            200);

        // The owner keeps both versions, neither names her; the mailbox no longer has her address.
        const QJsonArray versions = owner.get(history).json["versions"].toArray();
        QCOMPARE(versions.size(), 2);
        for (const QJsonValue& v : versions) {
            QVERIFY(v.toObject()["by"].toString() != QLatin1String("Bea"));
            QVERIFY2(
                !v.toObject()["summary"].toString().contains("Bea"), qPrintable(v.toObject()["summary"].toString()));
        }
        // The author's name is left out altogether, not sent as an empty text.
        QVERIFY(!versions[0].toObject().contains("by"));
        // The text "a b" counts as 2 words; the summary keeps the count and drops the name.
        QCOMPARE(versions[0].toObject()["summary"].toString(), QStringLiteral("2 words"));
        QCOMPARE(versions[1].toObject()["by"].toString(), QStringLiteral("Owner"));
        // Asks the database directly, because the history reply could hide an author id that is
        // still stored.
        QCOMPARE(m_f->service->context()
                     .db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM note_page_versions WHERE saved_by = ?"), { beaId })
                     .toInt(),
            0);
        QFile mailbox(m_f->service->mailboxPath());
        QVERIFY(mailbox.open(QIODevice::ReadOnly));
        const QByteArray mail = mailbox.readAll();
        QVERIFY(!mail.contains(other.toUtf8()));
        QVERIFY(mail.contains("To: " + email.toUtf8())); // the owner's mail is kept
        // The code must not be found through the service either, not only be missing from the
        // file.
        QVERIFY(m_f->service->lastEmailCode(other).isEmpty());
    }

    void wrongPasswordsForAProofAreCounted()
    {
        auto c = signedIn(false);
        QVERIFY(c);
        // Ten wrong passwords are each answered with 400. The eleventh attempt gets 429 although
        // its password is right, so the count is checked before the password can help.
        for (int n = 0; n < 10; ++n) {
            QCOMPARE(c->json("POST", QStringLiteral("/api/account/reauthenticate"), { { "password", "guess" } }).status,
                400);
        }
        const auto locked
            = c->json("POST", QStringLiteral("/api/account/reauthenticate"), { { "password", password } });
        QCOMPARE(locked.status, 429);
        QCOMPARE(codeOf(locked), QStringLiteral("rate_limited"));
        QVERIFY(!locked.json.value(QStringLiteral("error")).toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServiceSecuritySettings)
#include "TestServiceSecuritySettings.moc"

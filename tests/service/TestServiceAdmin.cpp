// The administrator reads of the local service: real figures from its own data for an account
// marked admin, 403 on every admin path for everyone else.
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTest>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;
using namespace std::chrono_literals;

// Checks the admin reads against figures the test itself puts in through the ordinary routes, and
// the refusal of those reads to others. Each run of a test starts a service of its own on a fake
// clock set to 10:00, signs clients in and compares status codes and JSON fields. Tests move the
// clock by hand, so elapsed times can be compared exactly. The fixture in m_f is shared by the
// helpers and must be started before a client signs in.
class TestServiceAdmin : public QObject {
    Q_OBJECT

    std::unique_ptr<kavori::test::ServiceFixture> m_f;

    std::unique_ptr<ServiceTestClient> signedIn(const QString& email, bool admin = false)
    {
        return m_f->signedIn(email, admin, email.section(u'@', 0, 0));
    }

    // A finished focus round of the given minutes, ending now (10:00 UTC on the fake clock's day).
    static QJsonObject round(int minutes)
    {
        // The stamps span an hour whatever the minutes given, so a total taken from them would not
        // match: the figures checked below come from durationMinutes, 25 + 50 = 75 for Ada.
        return { { "startedAt", "2025-01-01T09:00:00.000Z" }, { "endedAt", "2025-01-01T10:00:00.000Z" },
            { "durationMinutes", minutes } };
    }

private Q_SLOTS:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        // Info lines of the service's log categories are dropped, while warnings still show up in
        // the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.*.info=false"));
    }

    // Qt Test runs this before each test and each table row, so accounts do not carry over. The
    // clock is moved before the start, so the service comes up at the hour the rounds end.
    void init()
    {
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        m_f->clock.advance(10h);
        QString error;
        QVERIFY2(m_f->start(&error), qPrintable(error));
    }

    void adminSeesRealFigures()
    {
        auto admin = signedIn(QStringLiteral("owner@example.com"), true);
        auto ada = signedIn(QStringLiteral("ada@example.com"));
        auto grace = signedIn(QStringLiteral("grace@example.com"));
        QVERIFY(admin && ada && grace);
        QCOMPARE(ada->json("POST", QStringLiteral("/api/focus-sessions"), round(25)).status, 201);
        QCOMPARE(ada->json("POST", QStringLiteral("/api/focus-sessions"), round(50)).status, 201);
        QCOMPARE(grace->json("POST", QStringLiteral("/api/focus-sessions"), round(30)).status, 201);
        // Grace's timer runs: 25-minute round, one minute gone, with a task name that must not leak.
        const QJsonObject runtime { { "deviceId", "grace-laptop" }, { "elapsedMs", 60000 },
            { "runtime",
                QJsonObject { { "status", "running" }, { "mode", "focus" }, { "targetMinutes", 25 },
                    { "taskName", "Secret thesis" } } } };
        QCOMPARE(grace->json("PUT", QStringLiteral("/api/focus-runtime"), runtime).status, 200);
        m_f->clock.advance(2min);

        const auto today = admin->get(QStringLiteral("/api/admin/today"));
        QCOMPARE(today.status, 200);
        QCOMPARE(today.json.value("sessionsToday").toInt(), 3);
        QCOMPARE(today.json.value("totalUsers").toInt(), 3);
        QCOMPARE(today.json.value("numbers").toObject().value("people").toInt(), 3);
        QCOMPARE(today.json.value("openFeedback").toInt(), 0);

        const auto live = admin->get(QStringLiteral("/api/admin/live"));
        QCOMPARE(live.status, 200);
        const QJsonArray timers = live.json.value("timers").toArray();
        QCOMPARE(timers.size(), 1);
        // One minute was reported as elapsed and the clock then moved on two, so 3 of the 25 are
        // gone and 22 minutes, or 1,320,000 ms, remain.
        QCOMPARE(timers[0].toObject().value("remainingMs").toDouble(), (25 - 3) * 60000.0);
        // The default of true makes a missing or non-boolean field fail the check instead of
        // passing as false.
        QCOMPARE(timers[0].toObject().value("paused").toBool(true), false);
        // The search runs over the raw reply, so the task name is caught in whatever field it
        // turned up.
        QVERIFY(!live.body.contains("Secret"));

        const auto users = admin->get(QStringLiteral("/api/admin/users?limit=15"));
        QCOMPARE(users.status, 200);
        QCOMPARE(users.json.value("stats").toObject().value("totalUsers").toInt(), 3);
        // Keyed by address, since the order of the list is not part of the check.
        QMap<QString, QJsonObject> byEmail;
        for (const QJsonValue& u : users.json.value("users").toArray())
            byEmail.insert(u.toObject().value("email").toString(), u.toObject());
        QCOMPARE(byEmail.size(), 3);
        QCOMPARE(byEmail["ada@example.com"].value("completedSessionsCount").toInt(), 2);
        QCOMPARE(byEmail["ada@example.com"].value("totalFocusTime").toInt(), 75);
        QCOMPARE(byEmail["grace@example.com"].value("totalFocusTime").toInt(), 30);
        QVERIFY(byEmail["grace@example.com"].value("lastSeenAt").isString());
        QCOMPARE(admin->get(QStringLiteral("/api/admin/users?limit=1")).json.value("users").toArray().size(), 1);

        const auto health = admin->get(QStringLiteral("/api/admin/health"));
        QCOMPARE(health.status, 200);
        QCOMPARE(health.json.value("ok").toBool(), true);
        QCOMPARE(health.json.value("status").toString(), QStringLiteral("healthy"));
        const QJsonObject checks = health.json.value("checks").toObject();
        QCOMPARE(checks.value("database").toObject().value("ok").toBool(), true);
        QCOMPARE(checks.value("disk").toObject().value("ok").toBool(), true);
        // Read as a double because free bytes soon pass what a 32-bit int can hold.
        QVERIFY(checks.value("disk").toObject().value("freeBytes").toDouble() > 0);
        // The disk probe leaves nothing behind.
        QVERIFY(QDir(m_f->dir.path()).entryList({ QStringLiteral("health-*") }, QDir::Files).isEmpty());
    }

    void othersAreRefused_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("today") << QByteArray("GET") << QStringLiteral("/api/admin/today");
        QTest::newRow("live") << QByteArray("GET") << QStringLiteral("/api/admin/live");
        QTest::newRow("users") << QByteArray("GET") << QStringLiteral("/api/admin/users?limit=15");
        QTest::newRow("health") << QByteArray("GET") << QStringLiteral("/api/admin/health");
        // Neither this path nor the DELETE below is one of the reads tested above, yet both must
        // give 403, so the refusal cannot wait until a matching route is found.
        QTest::newRow("unknown admin path") << QByteArray("GET") << QStringLiteral("/api/admin/settings");
        QTest::newRow("other method") << QByteArray("DELETE") << QStringLiteral("/api/admin/users");
    }

    void othersAreRefused()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        auto user = signedIn(QStringLiteral("ada@example.com"));
        QVERIFY(user);
        const auto refused = user->send(method, path);
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.json.value("error").toString(), QStringLiteral("Only administrators can open this page."));
        QVERIFY(!refused.body.contains("ada@example.com"));
        // Signed out: the usual 401.
        ServiceTestClient anonymous(*m_f->service);
        QCOMPARE(anonymous.send(method, path).status, 401);
        // An administrator gets past the check.
        auto admin = signedIn(QStringLiteral("owner@example.com"), true);
        QVERIFY(admin);
        // Only 403 is ruled out, since an unknown path or another method may rightly fail in some
        // other way for an administrator.
        QVERIFY(admin->send(method, path).status != 403);
    }
};

QTEST_GUILESS_MAIN(TestServiceAdmin)
#include "TestServiceAdmin.moc"

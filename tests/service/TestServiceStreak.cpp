// Streak freezes at the service: the monthly allowance, the day a freeze covers, how it keeps a
// streak running, and the refusals.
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

namespace {

const QString freezePath = QStringLiteral("/api/account/streak/freeze");

int balanceOf(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("streakFreezes")).toObject().value(QStringLiteral("balance")).toInt(-1);
}

} // namespace

class TestServiceStreak : public QObject {
    Q_OBJECT
    std::unique_ptr<kavori::test::ServiceFixture> m_f; // starts 2025-01-01 00:00 UTC

private Q_SLOTS:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.*.info=false"));
    }
    void init()
    {
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        QString error;
        QVERIFY2(m_f->start(&error), qPrintable(error));
    }
    void cleanup() { m_f.reset(); }

    // A round two days ago: no streak today; a freeze on yesterday brings it back.
    void aFreezeCoversYesterdayAndKeepsTheStreak()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        const QJsonObject round { { "startedAt", "2024-12-30T10:00:00.000Z" },
            { "endedAt", "2024-12-30T10:25:00.000Z" }, { "clientSessionId", "S-1" } };
        QCOMPARE(c->json("POST", QStringLiteral("/api/focus-sessions"), round).status, 201);
        QJsonObject stats = c->get(QStringLiteral("/api/focus-sessions/stats")).json;
        QCOMPARE(stats.value(QStringLiteral("streak")).toInt(-1), 0);
        QCOMPARE(balanceOf(stats), 2);

        const auto spent = c->json("POST", freezePath, {});
        QCOMPARE(spent.status, 200);
        QCOMPARE(spent.json.value(QStringLiteral("protectedDay")).toString(), QStringLiteral("2024-12-31"));
        QCOMPARE(balanceOf(spent.json), 1);
        stats = c->get(QStringLiteral("/api/focus-sessions/stats")).json;
        QCOMPARE(stats.value(QStringLiteral("streak")).toInt(-1), 1); // the covered day adds nothing itself
        QCOMPARE(balanceOf(stats), 1);
        QCOMPARE(balanceOf(c->get(QStringLiteral("/api/insights?timezone=UTC")).json), 1);
    }

    void refusals()
    {
        auto c = m_f->signedIn(QStringLiteral("b@example.com"));
        QVERIFY(c);
        QCOMPARE(c->json("POST", freezePath, {}).status, 200);
        // The same day twice.
        const auto again = c->json("POST", freezePath, {});
        QCOMPARE(again.status, 409);
        QCOMPARE(again.json.value(QStringLiteral("error")).toString(),
            QStringLiteral("Yesterday is already protected by a freeze."));
        // The next day spends the second; the day after finds none left this month.
        m_f->clock.setWallClock(m_f->clock.now().addingSeconds(86400));
        QCOMPARE(c->json("POST", freezePath, {}).status, 200);
        m_f->clock.setWallClock(m_f->clock.now().addingSeconds(86400));
        const auto none = c->json("POST", freezePath, {});
        QCOMPARE(none.status, 400);
        QCOMPARE(
            none.json.value(QStringLiteral("error")).toString(), QStringLiteral("No streak freezes left this month."));
        // A new month (1 February) brings a new allowance.
        m_f->clock.setWallClock(m_f->clock.now().addingSeconds(29 * 86400));
        QCOMPARE(c->signInWithPassword(QStringLiteral("b@example.com"), QStringLiteral("correct horse")).status, 200);
        QCOMPARE(balanceOf(c->get(QStringLiteral("/api/focus-sessions/stats")).json), 2);
        QCOMPARE(c->json("POST", freezePath, {}).status, 200);

        // Only for a signed-in caller with a JSON object.
        QCOMPARE(c->send("POST", freezePath, "[]", "application/json").status, 400);
        ServiceTestClient stranger(*m_f->service);
        QCOMPARE(stranger.json("POST", freezePath, {}).status, 401);
    }
};

QTEST_GUILESS_MAIN(TestServiceStreak)
#include "TestServiceStreak.moc"

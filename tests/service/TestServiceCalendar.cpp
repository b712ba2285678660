// The calendar of focus blocks at the service: a block is stored per account and task, placing a
// task again moves its block, and requests that name no task of the caller or carry a bad start
// or length are refused.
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

namespace {

const QString schedulePath = QStringLiteral("/api/calendar/schedule-task");
const QString blocksPath = QStringLiteral("/api/calendar/blocks");

// Builds a placement body without checking it, so the refusal rows can pass a bad start, a length
// of 14 or the "{task}" marker through it.
QJsonObject request(const QString& taskId, const QString& startsAt, qint64 minutes)
{
    return { { "taskId", taskId }, { "startsAt", startsAt }, { "durationMinutes", minutes } };
}

} // namespace

// Each test function, and each data row, gets a service of its own from init() and loses it in
// cleanup(), so block counts start at zero and addresses can be reused.
class TestServiceCalendar : public QObject {
    Q_OBJECT
    std::unique_ptr<kavori::test::ServiceFixture> m_f;

    // Returns the new task's id as the service names it in "_id". If the reply has no such field,
    // the chained lookups give an empty string rather than an error, so a caller that depends on
    // the id should check it.
    static QString createTask(ServiceTestClient& c, const QString& title)
    {
        const QJsonObject body { { "title", title }, { "project", "Inbox" }, { "priority", "medium" } };
        return c.json("POST", QStringLiteral("/api/tasks"), body)
            .json.value(QStringLiteral("task"))
            .toObject()
            .value(QStringLiteral("_id"))
            .toString();
    }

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
    // Qt Test calls this after a failed test too, so the next one never meets the old service.
    void cleanup() { m_f.reset(); }

    void aBlockIsStoredPerAccountAndTask()
    {
        // Two accounts on the same service: the first owns the tasks, the second checks that they
        // stay out of its reach.
        auto a = m_f->signedIn(QStringLiteral("a@example.com"));
        auto b = m_f->signedIn(QStringLiteral("b@example.com"));
        QVERIFY(a && b);
        const QString essay = createTask(*a, QStringLiteral("Essay"));
        const QString reading = createTask(*a, QStringLiteral("Reading"));
        QVERIFY(!essay.isEmpty() && !reading.isEmpty());

        const auto placed = a->json("POST", schedulePath, request(essay, "2026-12-11T08:30:00.000Z", 45));
        QCOMPARE(placed.status, 200);
        QCOMPARE(placed.json.value("block").toObject().value("startsAt").toString(),
            QStringLiteral("2026-12-11T08:30:00.000Z"));
        // Any offset is read and stored in UTC.
        QCOMPARE(a->json("POST", schedulePath, request(reading, "2026-12-11T07:00:00+01:00", 15)).status, 200);
        // Placing the essay again moves its one block.
        QCOMPARE(a->json("POST", schedulePath, request(essay, "2026-12-12T09:00:00.000Z", 90)).status, 200);

        // Three placements were accepted but two blocks are expected, as the essay was placed
        // twice. Reading (11 December) is expected before Essay (12 December), although Essay was
        // placed first.
        const QJsonArray blocks = a->get(blocksPath).json.value("blocks").toArray();
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks[0].toObject().value("taskId").toString(), reading);
        // 07:00 at offset +01:00 is 06:00 in UTC.
        QCOMPARE(blocks[0].toObject().value("startsAt").toString(), QStringLiteral("2026-12-11T06:00:00.000Z"));
        QCOMPARE(blocks[1].toObject().value("taskId").toString(), essay);
        QCOMPARE(blocks[1].toObject().value("startsAt").toString(), QStringLiteral("2026-12-12T09:00:00.000Z"));
        // The second placement replaces the length along with the start: 90, no longer 45.
        QCOMPARE(blocks[1].toObject().value("durationMinutes").toInt(), 90);

        // Another account neither sees these blocks nor can place the first account's task.
        QCOMPARE(b->get(blocksPath).json.value("blocks").toArray().size(), 0);
        // The answer is 404, the same status as for a task that does not exist, so it does not
        // tell the second account that the id is in use.
        QCOMPARE(b->json("POST", schedulePath, request(essay, "2026-12-11T08:30:00.000Z", 45)).status, 404);
    }

    // Each row breaks one thing and keeps the rest valid, so the expected message can come from
    // that fault alone. "{task}" marks where refusals() puts the id of a real task, which is not
    // known yet when the rows are made.
    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("2026-12-11T08:30:00.000Z");
        QTest::newRow("unknown task") << request("64b000000000000000000009", ok, 30) << 404
                                      << QStringLiteral("That task doesn’t exist any more.");
        QTest::newRow("start not a date") << request("{task}", "next tuesday", 30) << 400
                                          << QStringLiteral("“startsAt” must be an ISO 8601 date-time.");
        // 14 and 481 lie one step outside the accepted range of 15 to 480, so the two rows pin
        // both of its ends.
        QTest::newRow("too short") << request("{task}", ok, 14) << 400
                                   << QStringLiteral("“durationMinutes” must be a whole number from 15 to 480.");
        QTest::newRow("too long") << request("{task}", ok, 481) << 400
                                  << QStringLiteral("“durationMinutes” must be a whole number from 15 to 480.");
        // Written out by hand because request() would put a "taskId" in.
        QTest::newRow("no task id") << QJsonObject { { "startsAt", ok }, { "durationMinutes", 30 } } << 400
                                    << QStringLiteral("“taskId”, “startsAt” and “durationMinutes” are required.");
    }
    void refusals()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        auto c = m_f->signedIn(QStringLiteral("c@example.com"));
        QVERIFY(c);
        const QString task = createTask(*c, QStringLiteral("Lab report"));
        // A body without "taskId" reads as an empty string here, so the row that tests its absence
        // goes out unchanged.
        if (body.value("taskId").toString() == QLatin1String("{task}"))
            body.insert("taskId", task);
        const auto reply = c->json("POST", schedulePath, body);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json.value(QStringLiteral("error")).toString(), message);
        // A refused request must leave no block behind. The count can be compared with zero
        // because the row has a service to itself, even though the rows share one address.
        QCOMPARE(c->get(blocksPath).json.value("blocks").toArray().size(), 0);
    }

    void aDeletedTaskCannotBePlaced()
    {
        auto c = m_f->signedIn(QStringLiteral("d@example.com"));
        QVERIFY(c);
        const QString task = createTask(*c, QStringLiteral("Old"));
        // The delete request carries the task's "updatedAt" as expectedUpdatedAt, so the current
        // value is read back from the service first.
        const QString revision
            = c->get(QStringLiteral("/api/tasks/") + task).json.value("task").toObject().value("updatedAt").toString();
        QCOMPARE(
            c->send("DELETE", QStringLiteral("/api/tasks/%1?expectedUpdatedAt=%2").arg(task, revision)).status, 200);
        // Start and length are valid, which leaves the deleted task as the reason for the 404.
        QCOMPARE(c->json("POST", schedulePath, request(task, "2026-12-11T08:30:00.000Z", 30)).status, 404);
    }

    // The id "x" names no task, yet 401 is expected rather than 404: the caller's session is
    // judged before the task is looked up.
    void onlyForASignedInCaller()
    {
        ServiceTestClient stranger(*m_f->service);
        QCOMPARE(stranger.json("POST", schedulePath, request("x", "2026-12-11T08:30:00.000Z", 30)).status, 401);
        QCOMPARE(stranger.get(blocksPath).status, 401);
    }
};

QTEST_GUILESS_MAIN(TestServiceCalendar)
#include "TestServiceCalendar.moc"

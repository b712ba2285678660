// The calendar scheduling call against a scripted HTTPS server: the body it sends (the duration
// held within 15…480, the start passed through), and the refusals it passes on.
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedCloud.h"

#include <QJsonDocument>
#include <QTest>

using namespace kavori;
using kavori::test::run;
using Reply = test::ScriptedServer::Reply;

namespace {

const QString calendarPath = QStringLiteral("/api/calendar/schedule-task");

} // namespace

// Each test scripts a reply for the one calendar path, runs the call to its end through run(),
// then reads back what the server saw or how the failure is worded.
class TestCloudCalendar : public QObject {
    Q_OBJECT
    test::ScriptedCloud m_cloud;

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so the single request that the tests count
    // belongs to that row alone.
    void init() { QVERIFY(m_cloud.reset()); }

    void durationIsHeldWithinTheBlockLimits_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("sent");
        // Values below 15 are raised to it, so 5 and -20 both go out as 15; 600 is lowered to 480.
        // The rows 15 and 480 pin the edges themselves, and 90 shows that a value between them is
        // left alone.
        QTest::newRow("5") << qint64(5) << qint64(15);
        QTest::newRow("15") << qint64(15) << qint64(15);
        QTest::newRow("90") << qint64(90) << qint64(90);
        QTest::newRow("480") << qint64(480) << qint64(480);
        QTest::newRow("600") << qint64(600) << qint64(480);
        QTest::newRow("negative") << qint64(-20) << qint64(15);
    }
    void durationIsHeldWithinTheBlockLimits()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, sent);
        m_cloud.server.onJson(calendarPath, 200, R"({"ok":true})");
        QVERIFY(run(m_cloud.api->scheduleCalendarTask(
            QStringLiteral("64b000000000000000000001"), QStringLiteral("2026-12-11T08:30:00.000Z"), minutes)));
        QCOMPARE(m_cloud.server.seenFor(calendarPath).size(), 1);
        const test::ScriptedServer::Seen seen
            = m_cloud.server.seenFor(calendarPath).first(); // a copy: the list is a temporary
        QCOMPARE(seen.method, QByteArray("POST"));
        QVERIFY(seen.header("Content-Type").startsWith("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(seen.body).object();
        // toInteger() gives 0 for anything that is not a number, so a duration sent as text would
        // fail here too.
        QCOMPARE(body.value(QStringLiteral("durationMinutes")).toInteger(), sent);
        QCOMPARE(body.value(QStringLiteral("taskId")).toString(), QStringLiteral("64b000000000000000000001"));
        QCOMPARE(body.value(QStringLiteral("startsAt")).toString(), QStringLiteral("2026-12-11T08:30:00.000Z"));
        // The count catches a further key that the three lookups above would not notice.
        QCOMPARE(body.size(), 3);
    }

    // The operation neither checks nor reformats the start; the reply's content is not read, but
    // a reply that is no answer of the service is not taken for the task placed.
    void startTextIsSentUnchangedAndAnyAnswerWillDo()
    {
        m_cloud.server.on(calendarPath, Reply { 200, QByteArray(R"({"event":{}})"), {} });
        QVERIFY(run(m_cloud.api->scheduleCalendarTask(QStringLiteral("t1"), QStringLiteral("next tuesday"), 30)));
        const QJsonObject body = QJsonDocument::fromJson(m_cloud.server.seenFor(calendarPath).first().body).object();
        QCOMPARE(body.value(QStringLiteral("startsAt")).toString(), QStringLiteral("next tuesday"));

        // Same arguments and status as before; the body alone, no longer JSON, turns the call into
        // a failure.
        m_cloud.server.on(calendarPath, Reply { 200, QByteArray("not json"), {} });
        QVERIFY(!run(m_cloud.api->scheduleCalendarTask(QStringLiteral("t1"), QStringLiteral("next tuesday"), 30)).ok());
    }

    void refusalsCarryTheServicesWords_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The rows follow the order in which a text is looked for: "error", then "message", then
        // the client's general sentence when the body holds neither.
        QTest::newRow("error text") << 404 << QByteArray(R"({"error":"That task doesn’t exist any more."})")
                                    << QStringLiteral("That task doesn’t exist any more.");
        QTest::newRow("message text") << 400 << QByteArray(R"({"message":"Bad start."})") << "Bad start.";
        QTest::newRow("no text") << 500 << QByteArray("oops") << "Something went wrong. Please try again.";
    }
    void refusalsCarryTheServicesWords()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_cloud.server.on(calendarPath, Reply { status, body, { { "Content-Type", "application/json" } } });
        const CloudResult<void> result
            = run(m_cloud.api->scheduleCalendarTask(QStringLiteral("t1"), QStringLiteral("x"), 30));
        QVERIFY(!result);
        // A failure() marks a refusal by the service, apart from transfer or vault errors; it must
        // be non-null before the message is read through it.
        QVERIFY(result.failure());
        QCOMPARE(result.failure()->message, message);
        QCOMPARE(m_cloud.server.seenFor(calendarPath).size(), 1); // nothing is retried
    }
};

QTEST_GUILESS_MAIN(TestCloudCalendar)
#include "TestCloudCalendar.moc"

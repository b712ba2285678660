// The streak-freeze call against a scripted HTTPS server: the request it sends, the replies it
// takes as success and the refusals it passes on.
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedCloud.h"

#include <QJsonDocument>
#include <QTest>

using namespace kavori;
using kavori::test::run;
using Reply = test::ScriptedServer::Reply;

namespace {

// Scripting the reply and looking up the recorded request share this path, so both refer to the
// same route.
const QString freezePath = QStringLiteral("/api/account/streak/freeze");

} // namespace

// Each test scripts a reply for freezePath, makes the call through run() and then checks the
// result, the recorded request or both.
class TestCloudProgress : public QObject {
    Q_OBJECT
    test::ScriptedCloud m_cloud;

private Q_SLOTS:
    // Qt Test calls init() before each data row too, so the checks for exactly one recorded
    // request rely on reset() running between rows.
    void init() { QVERIFY(m_cloud.reset()); }

    void sendsAnEmptyObject()
    {
        m_cloud.server.onJson(freezePath, 200, R"({"balance":1})");
        QVERIFY(run(m_cloud.api->useStreakFreeze()));
        // The count comes first: QCOMPARE leaves the function on a mismatch, so first() is not
        // reached with an empty list.
        QCOMPARE(m_cloud.server.seenFor(freezePath).size(), 1);
        const test::ScriptedServer::Seen seen
            = m_cloud.server.seenFor(freezePath).first(); // a copy: the list is a temporary
        QCOMPARE(seen.method, QByteArray("POST"));
        QCOMPARE(seen.body, QByteArray("{}"));
        QVERIFY(seen.header("Content-Type").startsWith("application/json"));
    }

    // Any object or no content is success, its content unread; a reply that cannot be the
    // service's answer is not taken for a freeze spent.
    void successOnAnyAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("spent");
        QTest::newRow("an object") << 200 << QByteArray(R"({"left":1})") << true;
        QTest::newRow("204") << 204 << QByteArray() << true;
        // The same empty body passes with 204 and fails with 200, since a 204 status itself
        // announces that there is no content.
        QTest::newRow("empty body") << 200 << QByteArray() << false;
        QTest::newRow("not JSON") << 200 << QByteArray("done") << false;
        // Valid JSON under a success status is still refused when its top level is not an object.
        QTest::newRow("an array") << 201 << QByteArray("[1]") << false;
    }
    void successOnAnyAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, spent);
        m_cloud.server.on(freezePath, Reply { status, body, {} });
        const CloudResult<void> result = run(m_cloud.api->useStreakFreeze());
        QCOMPARE(result.ok(), spent);
        if (!spent)
            QCOMPARE(result.failure()->message,
                QStringLiteral("The Kavori service sent a reply that could not be decoded."));
    }

    void refusalsCarryTheServicesWords_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("error text") << 400 << QByteArray(R"({"error":"No streak freezes left."})")
                                    << "No streak freezes left.";
        QTest::newRow("message text") << 409 << QByteArray(R"({"message":"Already used today."})")
                                      << "Already used today.";
        // The body is not JSON, so the failure holds the general sentence and the raw "oops" is
        // not passed on.
        QTest::newRow("no text") << 500 << QByteArray("oops") << "Something went wrong. Please try again.";
    }
    void refusalsCarryTheServicesWords()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_cloud.server.on(freezePath, Reply { status, body, { { "Content-Type", "application/json" } } });
        const CloudResult<void> result = run(m_cloud.api->useStreakFreeze());
        QVERIFY(!result);
        // Stops the test here when no failure is held, because the next lines dereference it.
        QVERIFY(result.failure());
        QCOMPARE(result.failure()->message, message);
        QCOMPARE(result.failure()->status, status);
        QCOMPARE(m_cloud.server.seenFor(freezePath).size(), 1); // nothing is retried
    }
};

QTEST_GUILESS_MAIN(TestCloudProgress)
#include "TestCloudProgress.moc"

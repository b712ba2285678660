// Every route of the service given missing, empty and ill-typed input: each answers with a
// refusal of the request (4xx) or takes it, and never fails inside (5xx).
#include "tests/support/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTest>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;

namespace {

// Field names the routes read, given values of every JSON type but the expected one.
const char* const fieldNames[] = { "action", "at", "reason", "title", "date", "goalHours", "since", "name", "email",
    "country", "label", "appVersion", "timeZone", "timezone", "id", "ids", "noteId", "pageId", "token", "role", "write",
    "code", "totpCode", "password", "confirmation", "confirm", "doc", "document", "baseRevision", "revision", "content",
    "text", "texts", "task", "taskId", "title", "dueDate", "priority", "subtasks", "recurrence", "estimatedMinutes",
    "durationMinutes", "startedAt", "endedAt", "clientSessionId", "clientTaskId", "completed", "done", "habits",
    "exams", "weeklyFocusGoal", "todayLayout", "places", "page", "pages", "state", "runtime", "elapsedMs",
    "remainingMs", "paused", "mode", "challenge", "verifier", "proof", "completion", "native", "confirmLink",
    "startsAt", "scheduledAt", "library", "strokes", "stroke", "messages", "expectedUpdatedAt", "updatedAt", "deviceId",
    "trashed", "value", "notes", "version", "baseVersion", "createdAt", "subject", "body", "coverColor", "expiresAt",
    "word", "words" };

// Puts the same value under each name, so one body reaches whichever field a route reads: for -1
// it is {"action":-1,"at":-1,...}. "title" is listed twice, which changes nothing, since a second
// insert under a key replaces the first.
QJsonObject allFields(const QJsonValue& value)
{
    QJsonObject o;
    for (const char* name : fieldNames)
        o.insert(QLatin1String(name), value);
    return o;
}

} // namespace

// One service and one account last for the whole sweep. Nothing is reset between rows, so what one
// route stores, removes or signs out is what the next row finds.
class TestServiceBadInput : public QObject {
    Q_OBJECT

private:
    kavori::test::ServiceFixture m_f;
    // Declared after the fixture, so it is destroyed first: the client is built on the fixture's
    // service.
    std::unique_ptr<ServiceTestClient> m_client;
    const QString m_email = QStringLiteral("sweep@example.com");

    // Replaces the client with a new one, so nothing of an ended session is carried over. A failed
    // QCOMPARE returns from this helper only, but the running test is still marked as failed.
    void signIn()
    {
        m_client = std::make_unique<ServiceTestClient>(*m_f.service);
        QCOMPARE(m_client->signInWithPassword(m_email, QStringLiteral("correct horse")).status, 200);
    }

private slots:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        // Each route is sent 26 requests, most of them malformed, so info and warning lines of the
        // service's categories are switched off. Critical messages still show.
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.*.info=false\nkavori.service.*.warning=false"));
        QString error;
        QVERIFY2(m_f.start(&error), qPrintable(error));
        // The account has to exist before signIn() below, which uses the same address and
        // password.
        QVERIFY(m_f.service->addPasswordUser(
            m_email, QStringLiteral("correct horse"), QStringLiteral("Sweep"), true, &error));
        signIn();
        // Something for the routes that look records up to find.
        QCOMPARE(
            m_client->json("PUT", QStringLiteral("/api/notes"),
                        { { "noteId", "n1" }, { "baseRevision", 0 },
                            { "document", QJsonObject { { "title", "One" }, { "pages", QJsonArray {} } } } })
                    .status
                / 100,
            2);
    }

    // Makes one row for each pair of method and path. The method is part of the row's name, such
    // as "PUT /api/notes", so routes that share a path can be told apart in a report.
    void noRouteFailsInside_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        const QList<std::pair<QByteArray, QString>> routes = { { "PATCH", "/api/account" },
            { "DELETE", "/api/account" }, { "POST", "/api/account/devices" }, { "DELETE", "/api/account/devices" },
            { "POST", "/api/account/reauthenticate" }, { "POST", "/api/account/streak/freeze" },
            { "POST", "/api/account/totp" }, { "PUT", "/api/account/totp" }, { "DELETE", "/api/account/totp" },
            { "POST", "/api/account/totp/backup-codes" }, { "POST", "/api/ai/breakdown-task" },
            { "POST", "/api/ai/ink-math" }, { "POST", "/api/notes/study" },
            { "POST", "/api/auth/callback/credentials" }, { "POST", "/api/auth/callback/email-otp" },
            { "POST", "/api/auth/send-login-otp" }, { "POST", "/api/auth/signup" },
            { "POST", "/api/calendar/schedule-task" }, { "POST", "/api/discord/authorize" },
            { "POST", "/api/discord/exchange" }, { "POST", "/api/discord/start" }, { "PUT", "/api/focus-runtime" },
            { "POST", "/api/focus-sessions" }, { "PUT", "/api/hub" }, { "PUT", "/api/notes" },
            { "DELETE", "/api/notes" }, { "PATCH", "/api/notes/library" }, { "PUT", "/api/notes/places" },
            { "POST", "/api/notes/share" }, { "DELETE", "/api/notes/share" }, { "PUT", "/api/notes/shared" },
            { "POST", "/api/notes/trash" }, { "POST", "/api/notifications/mark-read" }, { "PATCH", "/api/preferences" },
            { "POST", "/api/tasks" }, { "PATCH", "/api/tasks/0123456789abcdef01234567" }, { "DELETE", "/api/tasks/x" },
            { "POST", "/api/today/distractions" }, { "PUT", "/api/today/exam" }, { "GET", "/api/account/devices" },
            { "GET", "/api/calendar/blocks" }, { "GET", "/api/focus-sessions" }, { "GET", "/api/focus-sessions/stats" },
            { "GET", "/api/insights" }, { "GET", "/api/notes" }, { "GET", "/api/notes/history" },
            { "GET", "/api/notes/places" }, { "GET", "/api/notes/shared" }, { "GET", "/api/notifications" },
            { "GET", "/api/tasks" }, { "GET", "/api/today/distractions" }, { "GET", "/api/admin/users" },
            { "GET", "/api/discord/authorize" }, { "GET", "/invite/x" },
            // Sessions end last: the sweep signs in again after it.
            { "POST", "/api/account/sessions/revoke-all" }, { "POST", "/api/auth/signout" } };
        for (const auto& [method, path] : routes)
            QTest::newRow(qPrintable(QString::fromLatin1(method) + QLatin1Char(' ') + path)) << method << path;
    }

    // Sends one route each body with each query string: 13 bodies by 2 queries, 26 requests. The
    // first failing answer ends the row.
    void noRouteFailsInside()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        // Being the expected type is not enough to be a good value: 1e300 is a number that fits no
        // 64-bit integer, -1 lies below any count or length, and "x" is a string but no date. Null
        // stands for a field that is present without a value, which differs from a missing one.
        const QList<QJsonValue> wrongValues = { QJsonValue(QJsonArray { 1 }), QJsonValue(QJsonObject { { "x", 1 } }),
            QJsonValue(1e300), QJsonValue(-1), QJsonValue(QStringLiteral("x")), QJsonValue(QString()), QJsonValue(true),
            QJsonValue(QJsonValue::Null) };
        // In order: no body and no content type, an object without fields, an array where an
        // object is expected, JSON cut off before a value, and a form with one empty value and one
        // name without "=". The eight wrong-value bodies are added below.
        QList<std::pair<QByteArray, QByteArray>> bodies
            = { { {}, {} }, { "{}", "application/json" }, { "[]", "application/json" },
                  { "{\"noteId\":", "application/json" }, { "a=&b", "application/x-www-form-urlencoded" } };
        for (const QJsonValue& v : wrongValues)
            bodies.append({ QJsonDocument(allFields(v)).toJson(QJsonDocument::Compact), "application/json" });
        // The second query mixes empty ids, a negative limit, an encoded zero byte, an unknown
        // time zone and dates that do not parse. Both go to each method, not only to GET.
        const QStringList queries = { QString(),
            QStringLiteral("?id=&noteId=&limit=-1&cursor=%00&since=x&timezone=Mars/Base&from=x&to=y&pageId=&token=") };

        for (const QString& query : queries) {
            for (const auto& [body, type] : bodies) {
                // An earlier request may have ended the session, as the sign-out routes do. A 401
                // lies within the accepted range below, so without signing in again the remaining
                // requests could pass without reaching the code behind the session check.
                if (m_client->get(QStringLiteral("/api/account")).status == 401)
                    signIn();
                const ServiceTestClient::Reply r = m_client->send(method, path + query, body, type);
                // AI help answers 503 on a service that has no model to forward to.
                const bool unconfigured = r.status == 503 && r.body.contains("AI help is not set up");
                // Redirects and 4xx refusals pass; a status below 200 fails just as a 5xx does.
                // The message quotes only the first 120 bytes of the body sent and 200 of the
                // answer, as a body with all the fields is long.
                QVERIFY2((r.status >= 200 && r.status < 500) || unconfigured,
                    qPrintable(QStringLiteral("%1 %2 with %3 answered %4: %5")
                                   .arg(QString::fromLatin1(method), path + query, QString::fromUtf8(body.left(120)))
                                   .arg(r.status)
                                   .arg(QString::fromUtf8(r.body.left(200)))));
            }
        }
    }
};

// Runs the test under a QCoreApplication, which gives the network code an event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestServiceBadInput)
#include "TestServiceBadInput.moc"

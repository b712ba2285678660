/*
 * Tests the service's HTTP interface for tasks, focus sessions and account data by sending
 * requests to a running LocalService and checking status codes and JSON replies. Before each test
 * or data row, init builds a new fixture and starts its service; the test then signs in through
 * the fixture and works with the client it gets. Time comes from the fixture's clock, which stands
 * still unless a test advances it, so dates can be compared exactly. A task's updatedAt doubles as
 * its revision: a write naming an outdated one is refused with 409. Ids chosen by the client make
 * repeated creates harmless.
 */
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

class TestServiceRecords : public QObject {
    Q_OBJECT

private:
    // Owns the service under test and the clock it runs on. Clients are made from it, so it has to
    // outlive the requests a test sends.
    std::unique_ptr<kavori::test::ServiceFixture> m_f;

    // Used by init and again by the restart test. QVERIFY2 returns from this helper only; when it
    // fails during init, Qt Test records the failure and does not run the test body.
    void startService()
    {
        QString error;
        QVERIFY2(m_f->start(&error), qPrintable(error));
    }

    // The smallest body the tests create tasks with. The clientId is what the service recognises a
    // repeated create by, so a test that wants two tasks has to pass two different ids.
    static QJsonObject taskBody(const QString& title, const QString& clientId)
    {
        return { { "title", title }, { "project", "Inbox" }, { "priority", "medium" }, { "clientTaskId", clientId } };
    }

private slots:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        // Turns off only the info messages of the service's logging categories; warnings and
        // errors still reach the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.*.info=false"));
    }

    // Qt Test calls this before every test function and every data row, so no task, account or
    // clock change carries over from one to the next.
    void init()
    {
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        startService();
    }

    void cleanup() { m_f.reset(); }

    // Follows one task through create, list and single fetch, and expects the same JSON object
    // each time.
    void createdTaskComesBackInTheWireForm()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        // Fills the optional fields too, each with a different JSON type or shape: text, number,
        // list and nested object. The dates are already in the form the service answers with, so
        // they can be compared as plain text below.
        const QJsonObject body { { "title", "Read chapter 3" }, { "project", "Biology" }, { "priority", "high" },
            { "clientTaskId", "6F1C1B2E-0000-4000-8000-000000000001" }, { "note", "pages 40-62" },
            { "dueDate", "2025-01-03" }, { "estimatedMinutes", 45 }, { "recurrence", "weekly" },
            { "scheduledAt", "2025-01-02T09:00:00.000Z" },
            { "subtasks", QJsonArray { QJsonObject { { "id", "S1" }, { "title", "Skim" }, { "completed", false } } } },
            { "pageLink", QJsonObject { { "noteId", "note-1" }, { "pageId", "p-1" }, { "page", 3 } } } };
        const auto created = c->json("POST", QStringLiteral("/api/tasks"), body);
        QCOMPARE(created.status, 201);
        const QJsonObject task = created.json.value(QStringLiteral("task")).toObject();
        QCOMPARE(task.value(QStringLiteral("_id")).toString().size(), 24);
        // The clock has not been advanced, so the stamp is exactly its starting time.
        QCOMPARE(task.value(QStringLiteral("updatedAt")).toString(), QStringLiteral("2025-01-01T00:00:00.000Z"));
        // These fields must come back exactly as sent, including the nested subtasks and pageLink.
        for (const char* key : { "title", "project", "priority", "note", "dueDate", "estimatedMinutes", "recurrence",
                 "scheduledAt", "subtasks", "pageLink" })
            QCOMPARE(task.value(QLatin1String(key)), body.value(QLatin1String(key)));
        // The body did not mention completed, so this is the service's default.
        QCOMPARE(task.value(QStringLiteral("completed")), QJsonValue(false));

        const auto listed = c->get(QStringLiteral("/api/tasks?limit=50&page=1"));
        QCOMPARE(listed.status, 200);
        QCOMPARE(listed.json.value(QStringLiteral("tasks")).toArray().first().toObject(), task);
        QCOMPARE(
            listed.json.value(QStringLiteral("pagination")).toObject().value(QStringLiteral("totalPages")).toInt(), 1);
        // The version in a listing and the one from the version path must be the same value, so a
        // client can compare them to tell whether its list is still current.
        QCOMPARE(listed.json.value(QStringLiteral("version")).toString(),
            c->get(QStringLiteral("/api/tasks/version")).json.value(QStringLiteral("version")).toString());
        QCOMPARE(c->get(QStringLiteral("/api/tasks/") + task.value(QStringLiteral("_id")).toString())
                     .json.value(QStringLiteral("task"))
                     .toObject(),
            task);
    }

    // Revision r0 comes from the create, r1 from the first edit and r2 from the edit without a
    // revision. Writes that name r0 after the first edit must be refused, for PATCH and DELETE
    // alike.
    void staleExpectedRevisionIsAConflict()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        const QJsonObject task
            = c->json("POST", QStringLiteral("/api/tasks"), taskBody("Essay", "C1")).json.value("task").toObject();
        const QString id = task.value(QStringLiteral("_id")).toString();
        const QString r0 = task.value(QStringLiteral("updatedAt")).toString();

        // Same millisecond as the create: the revision still moves on.
        const auto first = c->json(
            "PATCH", QStringLiteral("/api/tasks/") + id, { { "completed", true }, { "expectedUpdatedAt", r0 } });
        QCOMPARE(first.status, 200);
        const QString r1 = first.json.value("task").toObject().value(QStringLiteral("updatedAt")).toString();
        QVERIFY(r1 != r0);

        // The title differs from the first edit's field, completed, yet the write is still
        // refused: the revision covers the whole task, not single fields.
        const auto stale = c->json(
            "PATCH", QStringLiteral("/api/tasks/") + id, { { "title", "Other" }, { "expectedUpdatedAt", r0 } });
        QCOMPARE(stale.status, 409);
        QVERIFY(!stale.json.value(QStringLiteral("error")).toString().isEmpty());
        // The 409 reply carries the task as the service holds it, so the client can show or merge
        // both versions without another request.
        QCOMPARE(
            stale.json.value("task").toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Essay"));

        // DELETE takes the expected revision from the query, where PATCH takes it from the body.
        QCOMPARE(c->send("DELETE", QStringLiteral("/api/tasks/%1?expectedUpdatedAt=%2").arg(id, r0)).status, 409);
        // Without an expected revision the write is made (keeping the local version of a conflict).
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/tasks/") + id, { { "title", "Mine" } }).status, 200);
        // The unconditional edit was a write as well, so the current revision is fetched afresh
        // instead of reusing r1.
        const QString r2
            = c->get(QStringLiteral("/api/tasks/") + id).json.value("task").toObject().value("updatedAt").toString();
        QCOMPARE(c->send("DELETE", QStringLiteral("/api/tasks/%1?expectedUpdatedAt=%2").arg(id, r2)).status, 200);
        QCOMPARE(c->get(QStringLiteral("/api/tasks/") + id).status, 404);
    }

    // Whatever a task edit answers, it leaves the store as it found it (or changed as it says),
    // and the next write of the task and the next create go through.
    void aTaskEditLeavesTheStoreReadyForTheNext_data()
    {
        // The edit column selects the request in the test's if chain, status is the expected
        // answer and titleAfter the title the store must hold afterwards. Only the applied row
        // changes it. The chain compares these texts literally and its final else sends the
        // signed-out request, so a misspelt or new edit value would end up there.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("titleAfter");
        QTest::newRow("applied") << "applied" << 200 << "Edited";
        QTest::newRow("stale version") << "stale" << 409 << "Essay";
        QTest::newRow("unknown task") << "unknown" << 404 << "Essay";
        QTest::newRow("not JSON") << "not json" << 400 << "Essay";
        QTest::newRow("bad field") << "bad field" << 400 << "Essay";
        QTest::newRow("signed out") << "signed out" << 401 << "Essay";
    }
    void aTaskEditLeavesTheStoreReadyForTheNext()
    {
        QFETCH(QString, edit);
        QFETCH(int, status);
        QFETCH(QString, titleAfter);
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        const QJsonObject task
            = c->json("POST", QStringLiteral("/api/tasks"), taskBody("Essay", "C1")).json.value("task").toObject();
        const QString id = task.value(QStringLiteral("_id")).toString();
        const QString r0 = task.value(QStringLiteral("updatedAt")).toString();
        const QString path = QStringLiteral("/api/tasks/") + id;
        // Asks the service on every call, so it can be used before and after a write to see
        // whether the stored tasks count as changed.
        const auto version = [&] {
            return c->get(QStringLiteral("/api/tasks/version")).json.value(QStringLiteral("version")).toString();
        };
        const QString v0 = version();
        // Puts the next write at a later time than the create, so r0 is plainly older than r1.
        m_f->clock.advance(1s);
        // Gives the task an earlier successful edit. It makes r0 outdated for the stale row, and
        // the completed flag it sets must survive whatever the edit under test does.
        QCOMPARE(c->json("PATCH", path, { { "completed", true }, { "expectedUpdatedAt", r0 } }).status, 200);
        const QString r1 = c->get(path).json.value("task").toObject().value(QStringLiteral("updatedAt")).toString();
        const QString v1 = version();
        QVERIFY(v1 != v0);

        // Talks to the same service but never signs in, which is what the signed-out row needs.
        ServiceTestClient anonymous(*m_f->service);
        ServiceTestClient::Reply reply;
        if (edit == u"applied")
            reply = c->json("PATCH", path, { { "title", "Edited" }, { "expectedUpdatedAt", r1 } });
        else if (edit == u"stale")
            reply = c->json("PATCH", path, { { "title", "Edited" }, { "expectedUpdatedAt", r0 } });
        else if (edit == u"unknown")
            reply = c->json("PATCH", QStringLiteral("/api/tasks/0123456789abcdef01234567"), { { "title", "Edited" } });
        else if (edit == u"not json")
            reply = c->send("PATCH", path, "{\"title\":", "application/json");
        else if (edit == u"bad field")
            reply = c->json("PATCH", path, { { "title", "Edited" }, { "priority", "urgent" } });
        else
            reply = anonymous.json("PATCH", path, { { "title", "Edited" } });
        QCOMPARE(reply.status, status);

        // Read back with the signed-in client rather than taken from reply, because the question
        // is what the store holds and not what the answer claims.
        const QJsonObject held = c->get(path).json.value("task").toObject();
        QCOMPARE(held.value(QStringLiteral("title")).toString(), titleAfter);
        QCOMPARE(held.value(QStringLiteral("completed")), QJsonValue(true));
        // The version must move exactly when the edit was applied. In the stale row, for example,
        // the version is still v1 and the status is 409, so both sides are false.
        QCOMPARE(version() != v1, status == 200);
        // The store takes the next write of the task and a new task at once.
        const auto next = c->json("PATCH", path,
            { { "note", "next" }, { "expectedUpdatedAt", held.value(QStringLiteral("updatedAt")).toString() } });
        // Success here also shows that the revision just read is the current one, even after a
        // refused edit.
        QCOMPARE(next.status, 200);
        QCOMPARE(next.json.value("task").toObject().value(QStringLiteral("note")).toString(), QStringLiteral("next"));
        QCOMPARE(c->json("POST", QStringLiteral("/api/tasks"), taskBody("Flashcards", "C2")).status, 201);
        // The edited task and Flashcards; a refused edit must not have created or removed
        // anything.
        QCOMPARE(c->get(QStringLiteral("/api/tasks?limit=50&page=1")).json.value("tasks").toArray().size(), 2);
    }

    // A client that got no answer may send its create again. The first request answers 201, the
    // repeat answers 200 with the same _id, and neither the list nor its version changes.
    void repeatedCreateWithOneClientIdMakesOneTask()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        const auto first = c->json("POST", QStringLiteral("/api/tasks"), taskBody("Flashcards", "SAME-ID"));
        const QString version
            = c->get(QStringLiteral("/api/tasks/version")).json.value(QStringLiteral("version")).toString();
        const auto again = c->json("POST", QStringLiteral("/api/tasks"), taskBody("Flashcards", "SAME-ID"));
        QCOMPARE(first.status, 201);
        QCOMPARE(again.status, 200);
        QCOMPARE(again.json.value("task").toObject().value("_id"), first.json.value("task").toObject().value("_id"));
        QCOMPARE(c->get(QStringLiteral("/api/tasks?limit=50&page=1")).json.value("tasks").toArray().size(), 1);
        QCOMPARE(
            c->get(QStringLiteral("/api/tasks/version")).json.value(QStringLiteral("version")).toString(), version);

        // Another client id is another task; after a delete the old id does not bring it back.
        QCOMPARE(c->json("POST", QStringLiteral("/api/tasks"), taskBody("Flashcards", "OTHER")).status, 201);
        // Deletes the first task, then repeats its create. The service still remembers SAME-ID and
        // answers 410, so a late retry cannot revive a task the user removed. The one task left is
        // the one created as OTHER.
        const QString id = first.json.value("task").toObject().value("_id").toString();
        QCOMPARE(c->send("DELETE", QStringLiteral("/api/tasks/") + id).status, 200);
        QCOMPARE(c->json("POST", QStringLiteral("/api/tasks"), taskBody("Flashcards", "SAME-ID")).status, 410);
        QCOMPARE(c->get(QStringLiteral("/api/tasks?limit=50&page=1")).json.value("tasks").toArray().size(), 1);
    }

    // The clientSessionId does for focus sessions what clientTaskId does for tasks: the second
    // identical POST answers 200 and stores nothing new.
    void repeatedFocusSessionIsSavedOnce()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        // Runs from 23:00 to 23:25 on the day before the clock's 1 January. No duration is sent,
        // so the 25 minutes checked below are worked out by the service from the two times.
        const QJsonObject body { { "startedAt", "2024-12-31T23:00:00.000Z" }, { "endedAt", "2024-12-31T23:25:00.000Z" },
            { "clientSessionId", "S-1" }, { "note", "Essay" }, { "taskId", "0123456789abcdef01234567" } };
        const auto first = c->json("POST", QStringLiteral("/api/focus-sessions"), body);
        QCOMPARE(first.status, 201);
        QCOMPARE(c->json("POST", QStringLiteral("/api/focus-sessions"), body).status, 200);
        const QJsonArray sessions
            = c->get(QStringLiteral("/api/focus-sessions?limit=100")).json.value("sessions").toArray();
        QCOMPARE(sessions.size(), 1);
        const QJsonObject s = sessions.first().toObject();
        QCOMPARE(s.value(QStringLiteral("durationMinutes")).toInt(), 25);
        QCOMPARE(s.value(QStringLiteral("endedAt")).toString(), QStringLiteral("2024-12-31T23:25:00.000Z"));
        QCOMPARE(s.value(QStringLiteral("note")).toString(), QStringLiteral("Essay"));
        QCOMPARE(s.value(QStringLiteral("_id")).toString().size(), 24);

        const QJsonObject stats = c->get(QStringLiteral("/api/focus-sessions/stats")).json;
        // The default of -1 keeps a missing key from passing as the expected 0.
        QCOMPARE(stats.value(QStringLiteral("focusToday")).toInt(-1), 0);
        QCOMPARE(stats.value(QStringLiteral("streak")).toInt(-1), 1); // yesterday counts until today ends
        // The 25 minutes appear in the heatmap although focusToday is 0, since they belong to
        // yesterday.
        QCOMPARE(stats.value(QStringLiteral("heatmap")).toArray().first().toObject().value("minutes").toInt(), 25);
    }

    void malformedBodiesAreRefusedWith400_data()
    {
        // Bodies are raw bytes, not JSON objects, because several rows have to send text that no
        // JSON writer would produce. The content type is a column of its own so that a row can
        // also get that wrong.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        const QByteArray json = "application/json";
        // Rows are built before any task exists, so the path holds a placeholder that the test
        // replaces with a real id.
        const QString task = QStringLiteral("/api/tasks/<id>");
        QTest::newRow("create: broken JSON")
            << QByteArray("POST") << "/api/tasks" << QByteArray("{\"title\": ") << json;
        QTest::newRow("create: a list") << QByteArray("POST") << "/api/tasks" << QByteArray("[]") << json;
        QTest::newRow("create: title a number")
            << QByteArray("POST") << "/api/tasks" << QByteArray("{\"title\": 5}") << json;
        QTest::newRow("create: completed a text")
            << QByteArray("POST") << "/api/tasks" << QByteArray("{\"completed\": \"yes\"}") << json;
        // A valid JSON number, but the estimate has to be whole minutes.
        QTest::newRow("create: estimate with fraction")
            << QByteArray("POST") << "/api/tasks" << QByteArray("{\"estimatedMinutes\": 2.5}") << json;
        QTest::newRow("create: unknown priority")
            << QByteArray("POST") << "/api/tasks" << QByteArray("{\"priority\": \"urgent\"}") << json;
        QTest::newRow("create: subtasks not a list")
            << QByteArray("POST") << "/api/tasks" << QByteArray("{\"subtasks\": {}}") << json;
        QTest::newRow("create: not JSON at all") << QByteArray("POST") << "/api/tasks" << QByteArray("title=x")
                                                 << QByteArray("application/x-www-form-urlencoded");
        // Well-formed JSON with a title of 2 MiB, that is 2,097,152 characters. It is refused with
        // 400 like the other rows.
        QTest::newRow("create: oversized") << QByteArray("POST") << "/api/tasks"
                                           << ("{\"title\": \"" + QByteArray(2 * 1024 * 1024, 'a') + "\"}") << json;
        QTest::newRow("update: broken JSON") << QByteArray("PATCH") << task << QByteArray("{") << json;
        QTest::newRow("update: revision a number")
            << QByteArray("PATCH") << task << QByteArray("{\"expectedUpdatedAt\": 1}") << json;
        QTest::newRow("update: due date a number")
            << QByteArray("PATCH") << task << QByteArray("{\"dueDate\": 20240101}") << json;
        QTest::newRow("session: broken JSON")
            << QByteArray("POST") << "/api/focus-sessions" << QByteArray("{]") << json;
        // Both times are valid by themselves; only their order is wrong, with the end one hour
        // before the start.
        QTest::newRow("session: end before start")
            << QByteArray("POST") << "/api/focus-sessions"
            << QByteArray("{\"startedAt\": \"2025-01-01T10:00:00Z\", \"endedAt\": \"2025-01-01T09:00:00Z\"}") << json;
        QTest::newRow("session: no dates") << QByteArray("POST") << "/api/focus-sessions" << QByteArray("{}") << json;
        QTest::newRow("profile: name a list")
            << QByteArray("PATCH") << "/api/account" << QByteArray("{\"name\": []}") << json;
        QTest::newRow("device report: broken JSON")
            << QByteArray("POST") << "/api/account/devices" << QByteArray("nope") << json;
        // The text "true" must not be taken for the boolean, or a badly typed request would mark
        // everything as read.
        QTest::newRow("mark read: all a text")
            << QByteArray("POST") << "/api/notifications/mark-read" << QByteArray("{\"all\": \"true\"}") << json;
        QTest::newRow("sign-up: broken JSON")
            << QByteArray("POST") << "/api/auth/signup" << QByteArray("{\"email\"") << json;
        QTest::newRow("login code: email a number")
            << QByteArray("POST") << "/api/auth/send-login-otp" << QByteArray("{\"email\": 1}") << json;
        QTest::newRow("discord start: broken JSON")
            << QByteArray("POST") << "/api/discord/start" << QByteArray("{,}") << json;
        QTest::newRow("discord exchange: flag a text")
            << QByteArray("POST") << "/api/discord/exchange" << QByteArray("{\"confirmLink\": \"no\"}") << json;
        // The reverse of the form row above: this path expects a form, so a perfectly valid JSON
        // object is the malformed input.
        QTest::newRow("password form: not a form")
            << QByteArray("POST") << "/api/auth/callback/credentials" << QByteArray("{}") << json;
    }

    // Every row must give 400 with a readable error and leave the one task created beforehand as
    // it was.
    void malformedBodiesAreRefusedWith400()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        const QString id = c->json("POST", QStringLiteral("/api/tasks"), taskBody("Keep me", "K"))
                               .json.value("task")
                               .toObject()
                               .value("_id")
                               .toString();
        // Changes nothing in rows whose path has no placeholder.
        path.replace(QStringLiteral("<id>"), id);
        const auto reply = c->send(method, path, body, contentType);
        QCOMPARE(reply.status, 400);
        // On failure the first 200 bytes of the reply are printed, enough to see what came back
        // instead of an error object.
        QVERIFY2(!reply.json.value(QStringLiteral("error")).toString().isEmpty(), reply.body.left(200).constData());
        // Nothing was changed by the refused request.
        const QJsonArray tasks = c->get(QStringLiteral("/api/tasks?limit=50&page=1")).json.value("tasks").toArray();
        // The count catches a refused create that was stored anyway, the title below a refused
        // update that was applied.
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks.first().toObject().value("title").toString(), QStringLiteral("Keep me"));
    }

    // Alice creates data and Bob tries to reach it by id, by list and by export. Bob gets 404 for
    // her ids, the same answer as for an id that does not exist, so the reply does not tell him
    // that the task is there.
    void oneAccountNeverReadsAnothersData()
    {
        auto alice = m_f->signedIn(QStringLiteral("alice@example.com"));
        auto bob = m_f->signedIn(QStringLiteral("bob@example.com"));
        QVERIFY(alice && bob);
        const QJsonObject task
            = alice->json("POST", QStringLiteral("/api/tasks"), taskBody("Alice's secret plan", "A1"))
                  .json.value("task")
                  .toObject();
        const QString id = task.value(QStringLiteral("_id")).toString();
        QCOMPARE(alice
                     ->json("POST", QStringLiteral("/api/focus-sessions"),
                         { { "startedAt", "2025-01-01T00:00:00Z" }, { "endedAt", "2025-01-01T00:30:00Z" },
                             { "note", "Alice's round" } })
                     .status,
            201);

        QCOMPARE(bob->get(QStringLiteral("/api/tasks/") + id).status, 404);
        QCOMPARE(bob->json("PATCH", QStringLiteral("/api/tasks/") + id, { { "title", "Bob was here" } }).status, 404);
        QCOMPARE(bob->send("DELETE", QStringLiteral("/api/tasks/") + id).status, 404);
        // Bob reusing Alice's client id makes Bob's own task.
        QCOMPARE(bob->json("POST", QStringLiteral("/api/tasks"), taskBody("Bob's", "A1")).status, 201);
        const QJsonArray bobTasks
            = bob->get(QStringLiteral("/api/tasks?limit=50&page=1")).json.value("tasks").toArray();
        // Exactly his own task, which also shows that client ids are kept apart by account: both
        // used A1.
        QCOMPARE(bobTasks.size(), 1);
        QCOMPARE(bobTasks.first().toObject().value("title").toString(), QStringLiteral("Bob's"));
        QCOMPARE(bob->get(QStringLiteral("/api/focus-sessions?limit=100")).json.value("sessions").toArray().size(), 0);

        const auto aliceDevices = alice->get(QStringLiteral("/api/account/devices")).json.value("devices").toArray();
        const QString aliceDevice = aliceDevices.first().toObject().value("id").toString();
        // Tries to remove Alice's device from Bob's account. Her next request must still answer
        // 200, which shows she remains signed in.
        QCOMPARE(bob->send("DELETE", QStringLiteral("/api/account/devices?id=") + aliceDevice).status, 404);
        QCOMPARE(alice->get(QStringLiteral("/api/account")).status, 200);

        const QByteArray bobExport = bob->get(QStringLiteral("/api/account/export")).body;
        // The search is case-sensitive, so the capitalised name in her task and session texts and
        // her lower-case address each need a check.
        QVERIFY(!bobExport.contains("Alice"));
        QVERIFY(!bobExport.contains("alice@example.com"));

        // Alice's task is untouched.
        QCOMPARE(alice->get(QStringLiteral("/api/tasks/") + id).json.value("task").toObject(), task);
    }

    void exportHoldsTheAccountsDataAndNoSecrets()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        QCOMPARE(c->json("POST", QStringLiteral("/api/tasks"), taskBody("Exported", "E1")).status, 201);
        const auto reply = c->get(QStringLiteral("/api/account/export"));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json.value("tasks").toArray().first().toObject().value("title").toString(),
            QStringLiteral("Exported"));
        QCOMPARE(reply.json.value("profile").toObject().value("email").toString(), QStringLiteral("a@example.com"));
        // Searches the raw reply instead of the parsed object, so a match is found at any depth
        // and in key names as well as values.
        QVERIFY(!reply.body.contains("pbkdf2"));
        QVERIFY(!reply.body.contains("password"));
    }

    // The export is written compact: a notebook of deeply nested ink takes about its own size in
    // it, where indenting every value made it many times larger than the account holds.
    void exportIsCompact()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        // One stroke is 18 bytes, so 20000 of them make 360,000. Each ends in a comma, and the
        // closing empty list keeps the array valid JSON.
        const QByteArray ink = QByteArray("[[1,2,3],[4,5,6]],").repeated(20000) + "[]";
        const QByteArray save
            = R"({"noteId":"n1","baseRevision":0,"document":{"title":"Ink","pages":[{"id":"p","strokes":[)" + ink
            + "]}]}}";
        QCOMPARE(c->send("PUT", QStringLiteral("/api/notes"), save, "application/json").status, 200);
        const auto reply = c->get(QStringLiteral("/api/account/export"));
        QCOMPARE(reply.status, 200);
        // Writing the parsed reply compactly again must give the same bytes, so a single added
        // space or line break fails the test.
        QCOMPARE(reply.body, QJsonDocument(reply.json).toJson(QJsonDocument::Compact));
        QCOMPARE(reply.json.value("notebooks").toArray().size(), 1);
        // The export may exceed the saved notebook by 16 KiB at most, which leaves room for the
        // profile and the other sections but not for indentation of the nested lists.
        QVERIFY2(reply.body.size() < save.size() + 16 * 1024, qPrintable(QString::number(reply.body.size())));
    }

    // Stops the service and starts it again on the same fixture, then checks with the same client
    // that its earlier requests still have their effect.
    void nothingStoredIsLostOnRestart()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        const QJsonObject task
            = c->json("POST", QStringLiteral("/api/tasks"), taskBody("Survives", "R1")).json.value("task").toObject();
        QCOMPARE(c->json("POST", QStringLiteral("/api/focus-sessions"),
                      { { "startedAt", "2025-01-01T00:00:00Z" }, { "endedAt", "2025-01-01T00:30:00Z" },
                          { "clientSessionId", "F1" } })
                     .status,
            201);
        // Kept to compare byte for byte after the restart. A newly made certificate would no
        // longer match the copy a client had been told to trust.
        const QByteArray ca = kavori::test::TempDir::read(m_f->service->caCertificatePath());

        m_f->stop();
        startService();
        QCOMPARE(kavori::test::TempDir::read(m_f->service->caCertificatePath()), ca);
        // Points the client at the restarted service without a new sign-in, so the requests below
        // succeed only if the old session is still accepted.
        c->retarget(*m_f->service);

        // The session, the task, its idempotency key and the focus session all came back.
        QCOMPARE(
            c->get(QStringLiteral("/api/tasks/") + task.value("_id").toString()).json.value("task").toObject(), task);
        // A 200 instead of 201 means the client id was recognised from before the restart.
        QCOMPARE(c->json("POST", QStringLiteral("/api/tasks"), taskBody("Survives", "R1")).status, 200);
        QCOMPARE(c->get(QStringLiteral("/api/focus-sessions?limit=100")).json.value("sessions").toArray().size(), 1);
        // A revision from 2020 cannot match the stored one, so this shows that the conflict check
        // also works on tasks read back from disk.
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/tasks/") + task.value("_id").toString(),
                      { { "title", "x" }, { "expectedUpdatedAt", "2020-01-01T00:00:00.000Z" } })
                     .status,
            409);
    }

    // Seven tasks at three a page give three pages: T0 to T2, T3 to T5, and T6 alone. Page numbers
    // start at 1, so page 2 begins with T3.
    void paginationCountsPages()
    {
        auto c = m_f->signedIn(QStringLiteral("a@example.com"));
        QVERIFY(c);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(c->json("POST", QStringLiteral("/api/tasks"),
                          taskBody(QStringLiteral("T%1").arg(i), QStringLiteral("P%1").arg(i)))
                         .status,
                201);
        const auto page2 = c->get(QStringLiteral("/api/tasks?limit=3&page=2"));
        QCOMPARE(page2.json.value("pagination").toObject().value("totalPages").toInt(), 3);
        const QJsonArray tasks = page2.json.value("tasks").toArray();
        QCOMPARE(tasks.size(), 3);
        QCOMPARE(tasks.first().toObject().value("title").toString(), QStringLiteral("T3"));
        QCOMPARE(c->get(QStringLiteral("/api/tasks?limit=3&page=3")).json.value("tasks").toArray().size(), 1);
        // No page count can be worked out for a page size of zero, so it is refused rather than
        // answered with an empty list.
        QCOMPARE(c->get(QStringLiteral("/api/tasks?limit=0&page=1")).status, 400);
    }
};

QTEST_GUILESS_MAIN(TestServiceRecords)
#include "TestServiceRecords.moc"

// The sync pass against a scripted service: its order and outcome, an expired session, the
// write replay, the task and statistics pulls, and what starts a pass (debounce, loop, foreground).
#include "SessionHarness.h"
#include "core/account/TaskExchange.h"
#include "core/kit/CloudHelpers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace kavori;
using namespace kavori::test;
using Fault = FaultyNetwork::Fault;
using Reply = ScriptedServer::Reply;
using namespace std::chrono_literals;

namespace {

// Makes the replies that the handlers below return. The JSON content type goes with any status, so
// an error body such as a 409 or 503 has the same form as a normal answer.
Reply jsonReply(int status, const QJsonObject& body)
{
    return { status, jsonText(body), { { "Content-Type", "application/json" } } };
}

// Makes a task as the workspace would hold it. With a service id, the local id is derived from it
// by stableCloudUUID, the same derivation firstPullPlacesTasks expects of pulled tasks, so a later
// pull meets the task under an id it already has. Without one the id is random, so two calls with
// the same title give two different tasks.
FocusTask localTask(const QString& title, std::optional<QString> remote = {}, std::optional<QString> revision = {})
{
    FocusTask t;
    t.id = remote ? stableCloudUUID(*remote) : QUuid::createUuid();
    t.title = title;
    t.project = QStringLiteral("Inbox");
    t.priority = QStringLiteral("Normal");
    t.remoteID = remote;
    t.revision = revision;
    return t;
}

// Makes a queued write that names the task by both ids and expects the revision the task has now.
// It holds no edit yet: the caller sets title, completed, note and so on, and a field left unset
// stays an empty optional. The write's own id is fresh on each call and is not the task's id.
PendingWrite write(PendingWriteKind kind, const FocusTask& task)
{
    PendingWrite w;
    w.id = QUuid::createUuid();
    w.kind = kind;
    w.taskID = task.id;
    w.remoteTaskID = task.remoteID;
    w.expectedUpdatedAt = task.revision;
    return w;
}

// Each save the workspace makes from now on adds one to `saved`.
void countSaves(Workspace& workspace, int& saved)
{
    // The device is handed back unchanged, so the save still reaches the file and a test can read
    // it again afterwards. The lambda refers to the caller's counter, which must therefore stay
    // alive as long as the workspace may save.
    workspace.setWriteDeviceForTesting([&saved](QIODevice& file) -> QIODevice* {
        ++saved;
        return &file;
    });
}

// Keeps the order of the tasks, so comparing the result with a list checks their placement as well
// as their names.
QStringList titles(const std::vector<FocusTask>& tasks)
{
    QStringList list;
    for (const FocusTask& t : tasks)
        list << t.title;
    return list;
}

// The round held here that the history tests read back.
const QUuid heldId = QUuid::fromString(QStringLiteral("{6c2f0a4e-0d1b-4a53-9a51-3f5e2d7c8b90}"));
// In Unix seconds. The round that ends here is 1500 s long, so it began at heldEnd - 1500, which
// is the start that the service's rounds in historyTakesBackRoundsSavedHere_data carry too.
constexpr double heldEnd = 1.7e9;

} // namespace

// Qt Test calls each private slot as a test and runs one with a matching `_data` slot once per
// row. The tests build their own SessionHarness, so none depends on what another left behind.
// Debounce and loop follow h.clock, which is moved by hand; the short real waits (qWait) only give
// the event loop a turn, so that a request which should not have been sent would show up in
// h.server.seen.
class TestSyncPass : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the first test, so the paths are already redirected when a harness
    // opens its workspace file.
    void initTestCase() { useIsolatedStandardPaths(); }

    // Covers the two states in which syncAll must return without a request: signed out, and the
    // sample preview. Both calls run against the same session, so the checks at the end cover them
    // together.
    void passWhileSignedOutOrInSampleDoesNothing()
    {
        SessionHarness h;
        QVERIFY(h.start(false));
        // Taken before either call. If a refused pass still stamped its start time, the comparison
        // at the end would fail even though no request went out.
        const Instant before = h.session->lastSyncStartedAt();
        run(h.session->syncAll());
        QCOMPARE(h.session->syncState(), SyncState::signedOut());
        h.session->enterSamplePreview();
        run(h.session->syncAll());
        QVERIFY(h.server.seen.isEmpty());
        QCOMPARE(h.session->lastSyncStartedAt(), before);
    }

    // Fixes the order in which a pass reads: task version, task list, statistics, focus history.
    // Other tests lean on it, for example by treating the version request as the sign that the
    // write replay has ended.
    void passReadsInOrderAndEndsSynced()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        run(h.session->syncAll());
        QCOMPARE(h.session->syncState(), SyncState::synced(h.clock.now()));
        // value(n) gives an empty string when the pass sent fewer requests than expected, so a
        // missing one shows as a failed comparison and not as an index out of range.
        const QStringList t = h.targets();
        QCOMPARE(t.value(0), QStringLiteral("GET /api/tasks/version"));
        QCOMPARE(t.value(1), QStringLiteral("GET /api/tasks?limit=50&page=1"));
        // Only the start is compared, because the timezone that follows is not the same on every
        // machine.
        QVERIFY(t.value(2).startsWith(QLatin1String("GET /api/insights?timezone=")));
        QCOMPARE(t.value(3), QStringLiteral("GET /api/focus-sessions/stats")); // insights unknown here
        QCOMPARE(t.value(4), QStringLiteral("GET /api/focus-sessions?limit=100"));
        QCOMPARE(h.ws->data().lastTaskVersion, std::optional<QString>(QStringLiteral("v1")));
    }

    // What the pass pulls is saved once at its end; a replay that sent writes saves its queue
    // besides, as soon as the task list is read, so a quit right after it does not send them again.
    void aPassSavesWhatItPulledOnce_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::addColumn<int>("writes");
        QTest::newRow("nothing queued") << false << 1;
        QTest::newRow("a write queued") << true << 2;
    }
    void aPassSavesWhatItPulledOnce()
    {
        QFETCH(bool, queued);
        QFETCH(int, writes);
        SessionHarness h;
        h.serveEmptyAccount();
        // The listed task and the statistics set below are both new to the workspace, so the pass
        // has something to save in either row. The version goes with the list, as it would with a
        // real page.
        h.server.onJson(QStringLiteral("/api/tasks"), 200,
            jsonText({ { QStringLiteral("tasks"), QJsonArray { wireTask(1, QStringLiteral("Pulled")) } },
                { QStringLiteral("version"), QStringLiteral("v1") } }));
        h.server.onJson(QStringLiteral("/api/focus-sessions/stats"), 200, R"({"focusToday":25,"streak":3})");
        QVERIFY(h.start(true));
        if (queued) {
            h.ws->onPendingChanged = nullptr; // no debounced pass of its own: the one below sends it
            h.ws->addTask(QStringLiteral("Mine"));
        }
        // Counting begins after the start and the offline edit, so the count stands for what the
        // pass itself saves.
        int saved = 0;
        countSaves(*h.ws, saved);
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        // A save can still be under way when syncAll returns. The counter and the file are looked
        // at only after this wait; without it the reread below could meet the file before the last
        // save.
        h.ws->waitForSaves();
        QCOMPARE(saved, writes);
        QVERIFY(h.ws->data().pending.empty());
        QVERIFY(h.ws->data().stats.has_value());
        QVERIFY(std::any_of(h.ws->data().tasks.begin(), h.ws->data().tasks.end(),
            [](const FocusTask& t) { return t.title == QLatin1String("Pulled"); }));
        // The file holds it all.
        Workspace reread(h.workspacePath(), h.clock);
        // Compares the file with the memory of the running workspace. The count alone would not
        // show that the last save came after the last change: a save made too early would leave
        // the tasks or the statistics behind.
        QCOMPARE(reread.data().tasks, h.ws->data().tasks);
        QCOMPARE(reread.data().stats, h.ws->data().stats);
        QCOMPARE(reread.data().pending.size(), size_t(0));
    }

    // A pass that brings nothing new tells no screen of a change and writes nothing.
    void anUnchangedPassChangesNothing()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        h.server.onJson(QStringLiteral("/api/tasks"), 200,
            jsonText({ { QStringLiteral("tasks"), QJsonArray { wireTask(1, QStringLiteral("Pulled")) } },
                { QStringLiteral("version"), QStringLiteral("v1") } }));
        h.server.onJson(QStringLiteral("/api/focus-sessions/stats"), 200, R"({"focusToday":25,"streak":3})");
        QVERIFY(h.start(true));
        // The first pass brings the task and the statistics in. The second one, further down, gets
        // the same answers and is the one under test, which is why both counters start between the
        // two.
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        int changes = 0;
        connect(h.ws.get(), &Workspace::dataChanged, this, [&] { ++changes; });
        int saved = 0;
        countSaves(*h.ws, saved);
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        // No notice and no save go together here: a pass that set the same data again would redraw
        // the screens and rewrite the file each time the loop comes round.
        QCOMPARE(changes, 0);
        h.ws->waitForSaves();
        QCOMPARE(saved, 0);
    }

    // A replay of writes to several tasks saves once, together with the task list read after
    // it: the file then holds the emptied queue and what the list brought.
    void aReplaySavesOnceWithTheTaskList()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QJsonArray listed;
        for (int i = 1; i <= 3; ++i)
            listed.append(wireTask(i, QStringLiteral("T%1").arg(i)));
        h.server.onJson(QStringLiteral("/api/tasks"), 200,
            jsonText({ { QStringLiteral("tasks"), listed }, { QStringLiteral("version"), QStringLiteral("v1") } }));
        h.server.onJson(QStringLiteral("/api/focus-sessions/stats"), 200, R"({"focusToday":25,"streak":3})");
        QVERIFY(h.start(true));
        // Brings in the three tasks and the statistics. Because the statistics are held from here
        // on, the second pass finds nothing new after the task list, and the single save expected
        // below is possible.
        run(h.session->syncAll());
        QCOMPARE(h.ws->data().tasks.size(), size_t(3));

        // Offline edits of the three tasks; meanwhile another device added a task.
        h.ws->editData([](WorkspaceSnapshot& d) {
            // Adds to d.pending while going through d.tasks; the two are separate lists, so the
            // loop stays valid. Each write takes the revision its task got from the first pull.
            for (const FocusTask& t : d.tasks) {
                PendingWrite w = write(PendingWriteKind::updateTask, t);
                w.title = t.title + QStringLiteral(" edited");
                d.pending.push_back(w);
            }
        });
        listed = QJsonArray();
        // The same edited object answers the PATCH and stands in the list that is read afterwards.
        // The replies and the list therefore agree, and the one thing the list adds is the fourth
        // task.
        for (int i = 1; i <= 3; ++i) {
            const QJsonObject edited
                = wireTask(i, QStringLiteral("T%1 edited").arg(i), QStringLiteral("2025-01-02T00:00:00.000Z"));
            h.server.onJson(
                QStringLiteral("/api/tasks/") + objectId(i), 200, jsonText({ { QStringLiteral("task"), edited } }));
            listed.append(edited);
        }
        listed.append(wireTask(4, QStringLiteral("From elsewhere")));
        // Has to differ from the v1 stored by the first pass. With an unchanged version the list
        // would be skipped, as in unchangedVersionSkipsTheList, and the task from the other device
        // would not arrive.
        h.server.onJson(QStringLiteral("/api/tasks/version"), 200, R"({"version":"v2"})");
        h.server.onJson(QStringLiteral("/api/tasks"), 200,
            jsonText({ { QStringLiteral("tasks"), listed }, { QStringLiteral("version"), QStringLiteral("v2") } }));
        int saved = 0;
        countSaves(*h.ws, saved);
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        QCOMPARE(h.server.seenFor(QStringLiteral("/api/tasks/") + objectId(2)).size(), 1);
        h.ws->waitForSaves();
        // One save, against two in the row "a write queued" of aPassSavesWhatItPulledOnce. There
        // the statistics were new and needed a save at the end of the pass; here they are already
        // held, so the save made after the task list is the last one.
        QCOMPARE(saved, 1);
        Workspace reread(h.workspacePath(), h.clock);
        QCOMPARE(reread.data().pending.size(), size_t(0));
        QCOMPARE(reread.data().tasks, h.ws->data().tasks);
        // Sorted because this test is about what the file holds and not about the order of the
        // tasks.
        QStringList kept = titles(reread.data().tasks);
        kept.sort();
        QCOMPARE(kept,
            (QStringList { QStringLiteral("From elsewhere"), QStringLiteral("T1 edited"), QStringLiteral("T2 edited"),
                QStringLiteral("T3 edited") }));
    }

    // Requests that arrive while a pass runs are folded into one repeat. Each pass reads the task
    // version once, so the count of those reads is the count of passes: the first and its repeat
    // make 2, where a pass for each request would make 4.
    void aPassRequestedDuringAPassRepeatsOnce()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        int versionReads = 0;
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.target == QLatin1String("/api/tasks/version")) {
                // The requests are started from inside the server's answer, a point at which the
                // first pass is certain to be under way. They are detached, since waiting for them
                // here would hold up the very answer the pass is waiting for.
                if (++versionReads == 1) {
                    // Three more requests while the first pass runs.
                    for (int i = 0; i < 3; ++i)
                        detach([&]() -> QCoro::Task<> { co_await h.session->syncAll(); });
                }
                return jsonReply(200, { { QStringLiteral("version"), QStringLiteral("v1") } });
            }
            return jsonReply(
                200, { { QStringLiteral("tasks"), QJsonArray() }, { QStringLiteral("sessions"), QJsonArray() } });
        };
        run(h.session->syncAll());
        // Read as soon as the first call returns, so that call also covers the repeat: whoever
        // waits on syncAll gets the result of the later pass as well.
        QCOMPARE(versionReads, 2);
        QVERIFY(!h.session->isSyncInFlight());
    }

    // --- an expired session --------------------------------------------------------------------

    void taskPullRefused_data()
    {
        QTest::addColumn<int>("pullStatus"); // 0: the connection fails
        QTest::addColumn<int>("checkStatus"); // 0: the connection fails
        QTest::addColumn<QByteArray>("checkBody");
        QTest::addColumn<bool>("signedOut");
        // The text the offline state carries. It stays empty in the rows that end signed out,
        // because that branch of the test compares the sign-out message instead.
        QTest::addColumn<QString>("message");

        const QByteArray user = R"({"user":{"id":"u1"}})";
        const QString expired = QStringLiteral("Your session has expired.");
        const QString unreachable = QStringLiteral("Couldn’t reach Kavori right now. Your changes are saved locally.");
        // A 401 on the pull does not end the session by itself. The session is asked about first,
        // and while it still names a user the account stays signed in and goes offline with the
        // pull's own message.
        QTest::newRow("401, session still valid") << 401 << 200 << user << false << expired;
        // The account is signed out only when the check gives a clear answer: no user, or a 401 of
        // its own. The next two rows leave the question open (no connection, 503), so the user
        // stays, and the message is the check's: for the 503 it is "Down." and not the pull's
        // text.
        QTest::newRow("401, no user") << 401 << 200 << QByteArray("{}") << true << QString();
        QTest::newRow("401, check 401") << 401 << 401 << QByteArray("{}") << true << QString();
        QTest::newRow("401, check unreachable") << 401 << 0 << QByteArray() << false << unreachable;
        QTest::newRow("401, check 503") << 401 << 503 << QByteArray(R"({"error":"Down."})") << false << "Down.";
        QTest::newRow("500") << 500 << 200 << user << false << "Busy.";
        QTest::newRow("no connection") << 0 << 200 << user << false << unreachable;
    }

    // Runs one pass in which the task list is refused in the way the row says, with one offline
    // create in the queue. Whatever the outcome, the create and its task must still be there
    // afterwards.
    void taskPullRefused()
    {
        QFETCH(int, pullStatus);
        QFETCH(int, checkStatus);
        QFETCH(QByteArray, checkBody);
        QFETCH(bool, signedOut);
        QFETCH(QString, message);

        SessionHarness h;
        h.serveEmptyAccount();
        // Sets the answer for the path. In the rows with status 0 the policy below drops the
        // connection first, so the zero is not sent as a status.
        h.server.onJson(QStringLiteral("/api/tasks"), pullStatus,
            pullStatus == 401 ? R"({"error":"Your session has expired."})" : R"({"error":"Busy."})");
        h.server.onJson(QStringLiteral("/api/auth/session"), checkStatus, checkBody);
        // The path given to the policy includes the query. The question mark in "/api/tasks?"
        // therefore picks out the list and leaves the version endpoint and the create, which share
        // the prefix, alone.
        h.network.policy = [&](const QByteArray&, const QString& path) {
            if ((!pullStatus && path.startsWith(QLatin1String("/api/tasks?")))
                || (!checkStatus && path == QLatin1String("/api/auth/session")))
                return Fault::dropped;
            return Fault::none;
        };
        WorkspaceSnapshot initial;
        // Has no service id, and the snapshot stores no task version. The pass therefore cannot
        // skip the list as unchanged and does reach the refused pull.
        const FocusTask task = localTask(QStringLiteral("Mine"));
        initial.tasks = { task };
        initial.pending = { write(PendingWriteKind::createTask, task) };
        h.server.onJson(QStringLiteral("/api/tasks/version"), 200, R"({"version":"v1"})");
        QVERIFY(h.start(true, initial));
        // The create is refused for now, so it stays queued.
        h.network.policy = [policy = h.network.policy](const QByteArray& m, const QString& p) {
            return m == "POST" && p == QLatin1String("/api/tasks") ? Fault::serverError : policy(m, p);
        };

        // The create fails first with a server error. That ends the replay but not the pass, which
        // goes on to the task list, so the state checked below comes from the row's status and not
        // from the create.
        run(h.session->syncAll());
        QCOMPARE(!h.session->user(), signedOut);
        QVERIFY(!h.session->isSyncInFlight());
        if (signedOut) {
            // Ended without the user asking: the queued create stays for the next sign-in.
            QCOMPARE(h.session->syncState(), SyncState::signedOut());
            QCOMPARE(h.ws->data().pending.size(), size_t(1));
            QCOMPARE(h.ws->data().tasks.size(), size_t(1));
            QCOMPARE(h.session->authError(), std::optional(AccountSession::keptAfterSessionEndedMessage()));
        } else {
            // The offline state includes its message, so this line also checks whose error was
            // kept: the pull's or the session check's.
            QCOMPARE(h.session->syncState(), SyncState::offline(message));
            QCOMPARE(h.ws->data().pending.size(), size_t(1));
            QCOMPARE(h.ws->data().tasks.size(), size_t(1));
            // The later pulls of that pass were skipped.
            QVERIFY(h.server.seenFor(QStringLiteral("/api/focus-sessions")).isEmpty());
        }
    }

    // --- write replay --------------------------------------------------------------------------

    void createThenUpdateCarriesTheNewServiceId()
    {
        // Both writes were queued before the task had a service id. The update can be sent only
        // after the create's reply, which supplies the id for its path and the version it has to
        // expect.
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        const FocusTask task = localTask(QStringLiteral("A"));
        PendingWrite create = write(PendingWriteKind::createTask, task);
        // Note and subtasks are set but empty in both writes. A create leaves them out, since a
        // new task has none to clear; an update sends them, since there an empty value means that
        // the old one is to be removed.
        create.title = QStringLiteral("A");
        create.note = QString();
        create.subtasks = std::vector<FocusSubtask>();
        PendingWrite update = write(PendingWriteKind::updateTask, task);
        update.title = QStringLiteral("A2");
        update.note = QString();
        update.subtasks = std::vector<FocusSubtask>();
        initial.tasks = { task };
        initial.pending = { create, update };
        QVERIFY(h.start(true, initial));
        // Plays a service that gives the new task number 7 and moves its version from 00:00:00 to
        // 00:00:01 with the update. The list read afterwards shows the final state, so the pull
        // agrees with the replay.
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "POST")
                return jsonReply(201,
                    { { QStringLiteral("task"),
                        wireTask(7, QStringLiteral("A"), QStringLiteral("2025-01-01T00:00:00.000Z")) } });
            if (s.method == "PATCH")
                return jsonReply(200,
                    { { QStringLiteral("task"),
                        wireTask(7, QStringLiteral("A2"), QStringLiteral("2025-01-01T00:00:01.000Z")) } });
            if (s.target == QLatin1String("/api/tasks/version"))
                return jsonReply(200, { { QStringLiteral("version"), QStringLiteral("v2") } });
            if (s.target.startsWith(QLatin1String("/api/tasks?")))
                return jsonReply(200,
                    { { QStringLiteral("tasks"),
                        QJsonArray {
                            wireTask(7, QStringLiteral("A2"), QStringLiteral("2025-01-01T00:00:01.000Z")) } } });
            return jsonReply(200, {});
        };
        run(h.session->syncAll());

        // The path matches the list request too, as the query is not counted. The first entry is
        // the create all the same, because queued writes go out before anything is read.
        const auto posts = h.server.seenFor(QStringLiteral("/api/tasks"));
        const QJsonObject created = QJsonDocument::fromJson(posts.first().body).object();
        QVERIFY(!created.contains(QStringLiteral("note")));
        QVERIFY(!created.contains(QStringLiteral("subtasks")));
        // The client id is the id of the queued write, in capitals and without braces, and not the
        // id of the task. It stays the same as long as the write is queued.
        QCOMPARE(created.value(QStringLiteral("clientTaskId")).toString(),
            create.id.toString(QUuid::WithoutBraces).toUpper());
        // Nothing in the queued update named number 7. Finding a request under this path shows
        // that the id from the create's reply was carried over to the write still waiting.
        const auto patches = h.server.seenFor(QStringLiteral("/api/tasks/") + objectId(7));
        QCOMPARE(patches.size(), 1);
        const QJsonObject patch = QJsonDocument::fromJson(patches.first().body).object();
        // The version of the create's reply. The update was queued with none, as its task had no
        // revision yet.
        QCOMPARE(
            patch.value(QStringLiteral("expectedUpdatedAt")).toString(), QStringLiteral("2025-01-01T00:00:00.000Z"));
        // The default text tells a missing field from an empty one: an absent note would read
        // "missing" and fail the comparison.
        QCOMPARE(patch.value(QStringLiteral("note")).toString(QStringLiteral("missing")), QString());
        QCOMPARE(patch.value(QStringLiteral("subtasks")).toArray(), QJsonArray());
        QVERIFY(h.ws->data().pending.empty());
        QCOMPARE(titles(h.ws->data().tasks), QStringList { QStringLiteral("A2") });
    }

    // Writes to different tasks go side by side, so a failure is known only once the writes
    // already on their way have their answers: those are taken in, and nothing more is started.
    // The next pass sends exactly what stayed queued, never a write that went through.
    void replayOutcomes_data()
    {
        QTest::addColumn<int>("secondStatus"); // 0: the connection drops
        QTest::addColumn<int>("sent");
        QTest::addColumn<QList<int>>("queued"); // the tasks whose write stays queued
        QTest::addColumn<int>("conflicts");

        // The replay has six writes on their way at once. When the one to task 2 fails, tasks 1,
        // 3, 4, 5 and 6 are already sent and go through, so 2 stays queued together with 7 to 10,
        // which were not started.
        const QList<int> unsent { 2, 7, 8, 9, 10 }; // the failed write and those not yet started
        // A conflict concerns one task, so the other nine writes go on and all ten are sent. The
        // write itself stays queued beside the recorded conflict until the user chooses.
        QTest::newRow("409 records a conflict and goes on") << 409 << 10 << QList<int> { 2 } << 1;
        // A 422 or 404 would come back the same way on each try, so the write is given up. Keeping
        // it would leave the queue with a write that cannot go through.
        QTest::newRow("422 drops the write") << 422 << 10 << QList<int> {} << 0;
        QTest::newRow("404 drops the write") << 404 << 10 << QList<int> {} << 0;
        // A 500, a 401 and a lost connection say nothing about the write itself. The replay stops
        // starting new ones, and six is the number already out at that moment.
        QTest::newRow("500 keeps the rest unsent") << 500 << 6 << unsent << 0;
        QTest::newRow("401 keeps the rest unsent") << 401 << 6 << unsent << 0;
        QTest::newRow("dropped connection keeps the rest unsent") << 0 << 6 << unsent << 0;
    }

    // Sends ten writes to ten tasks, lets the one to task 2 be answered first with the row's
    // status while five others wait, then releases those. A second pass at the end shows that the
    // queue held exactly what had not gone through.
    void replayOutcomes()
    {
        QFETCH(int, secondStatus);
        QFETCH(int, sent);
        QFETCH(QList<int>, queued);
        QFETCH(int, conflicts);

        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        for (int i = 1; i <= 10; ++i) {
            const FocusTask t = localTask(QStringLiteral("T%1").arg(i), objectId(i), QStringLiteral("R"));
            initial.tasks.push_back(t);
            PendingWrite w = write(PendingWriteKind::updateTask, t);
            w.completed = true;
            initial.pending.push_back(w);
        }
        QVERIFY(h.start(true, initial));
        QList<int> patched;
        bool failing = true;
        // Any accepted write brings the version R1 in place of the R it was sent against,
        // whichever task it is for.
        const auto answerFor = [](int task) {
            return jsonReply(
                200, { { QStringLiteral("task"), wireTask(task, QStringLiteral("x"), QStringLiteral("R1")) } });
        };
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH") {
                // The number given to objectId can be read back from the path as a decimal, so the
                // handler needs no table from ids to tasks.
                const int task = s.target.mid(QStringLiteral("/api/tasks/").size()).toInt();
                patched << task;
                if (failing && task == 2 && secondStatus)
                    return jsonReply(secondStatus, { { QStringLiteral("error"), QStringLiteral("No.") } });
                return answerFor(task);
            }
            // This also matches the version endpoint, so the pass reads no list after the replay.
            // The task list and the queue then show the work of the replay alone.
            if (s.target.startsWith(QLatin1String("/api/tasks")))
                return jsonReply(500, { { QStringLiteral("error"), QStringLiteral("Busy.") } }); // keep the local list
            return jsonReply(200, {});
        };
        // A dropped request does not reach the server and is not counted among those it has seen.
        // That is why this row waits for 5 writes below, not 6, and adds 1 to the count.
        h.network.policy = [&](const QByteArray& m, const QString& p) {
            return failing && !secondStatus && m == "PATCH" && p.endsWith(objectId(2)) ? Fault::dropped : Fault::none;
        };
        // Six writes go out at once; the one to task 2 is answered first, the others wait.
        const QList<int> waiting { 1, 3, 4, 5, 6 };
        // Without the holds the six answers could come in any order, and more writes might start
        // before the failure is known. The expected counts depend on task 2 being answered first.
        for (const int task : waiting)
            h.server.holdNext(QStringLiteral("/api/tasks/") + objectId(task));
        const auto patchesSeen = [&] {
            return std::count_if(h.server.seen.begin(), h.server.seen.end(),
                [](const ScriptedServer::Seen& s) { return s.method == "PATCH"; });
        };
        QSignalSpy finished(&h.network, &QNetworkAccessManager::finished);
        const TaskHandle pass = detach([&]() -> QCoro::Task<> { co_await h.session->syncAll(); });
        // Waits until one reply has ended and the whole first group is out. Releasing the held
        // answers any earlier could free a place for task 7 before the failure was noticed.
        QVERIFY(h.waitFor([&] { return finished.size() >= 1 && patchesSeen() >= (secondStatus ? 6 : 5); }));
        // The held writes are accepted although the replay has already failed. Their tasks must
        // leave the queue, or the next pass would send them a second time.
        for (const int task : waiting)
            QVERIFY(h.server.answerHeld(QStringLiteral("/api/tasks/") + objectId(task), answerFor(task)));
        QVERIFY(h.waitFor([&] { return !pass.isRunning(); }));
        QCOMPARE(int(patchesSeen()) + (secondStatus ? 0 : 1), sent);
        // Read in queue order and not sorted, so the writes that stay must also have kept their
        // places.
        QList<int> kept;
        for (const PendingWrite& w : h.ws->data().pending)
            kept << w.remoteTaskID.value_or(QString()).toInt();
        QCOMPARE(kept, queued);
        QCOMPARE(int(h.ws->conflicts().size()), conflicts);
        // Kept writes do not start a pass of their own 350 ms later.
        const int before = h.server.seen.size();
        h.clock.advance(2s);
        // The clock has moved well past the 350 ms debounce; this real wait lets a pass started by
        // it reach the server before the count is compared.
        QTest::qWait(50);
        QCOMPARE(h.server.seen.size(), before);

        // Once the service takes them, the next pass sends what stayed queued, and only that.
        if (conflicts)
            return; // a conflict waits for the user's choice
        failing = false;
        patched.clear();
        run(h.session->syncAll());
        // Writes to different tasks may arrive in any order, so the numbers are sorted before they
        // are compared with the queue.
        std::sort(patched.begin(), patched.end());
        QCOMPARE(patched, queued);
        QVERIFY(h.ws->data().pending.empty());
    }

    // A task's writes go one after another in queue order, whichever id names the task, each
    // against the version the one before it brought back; other tasks' writes do not wait for
    // them.
    void writesToOneTaskStayInOrderWhileOthersOverlap()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        for (int i = 1; i <= 4; ++i)
            initial.tasks.push_back(localTask(QStringLiteral("T%1").arg(i), objectId(i), QStringLiteral("R0")));
        const FocusTask& first = initial.tasks[0];
        const auto edit = [&](const FocusTask& t, const QString& title) {
            PendingWrite w = write(PendingWriteKind::updateTask, t);
            w.title = title;
            return w;
        };
        // The same task is named in three ways: by both ids, by the local id alone, and by the
        // service id alone. The replay has to see that they belong together; taken for separate
        // tasks, they would go out side by side, and the later ones against the stale version R0.
        PendingWrite byLocalId = edit(first, QStringLiteral("A2"));
        byLocalId.remoteTaskID.reset();
        PendingWrite byServiceId = edit(first, QStringLiteral("A3"));
        byServiceId.taskID.reset();
        // The writes to the first task are spread among the others, so B, C and D stand after A1
        // and A2 in the queue and still have to overtake them.
        initial.pending = { edit(first, QStringLiteral("A1")), byLocalId, edit(initial.tasks[1], QStringLiteral("B")),
            edit(initial.tasks[2], QStringLiteral("C")), byServiceId, edit(initial.tasks[3], QStringLiteral("D")) };
        QVERIFY(h.start(true, initial));
        QHash<QString, QString> answered; // the version each title's write brought back
        // Each accepted title becomes the new version, A2 giving R-A2. The version a later write
        // expects then tells which reply it was built on.
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH") {
                const int task = s.target.mid(QStringLiteral("/api/tasks/").size()).toInt();
                const QString title
                    = QJsonDocument::fromJson(s.body).object().value(QStringLiteral("title")).toString();
                answered.insert(title, QStringLiteral("R-") + title);
                return jsonReply(200, { { QStringLiteral("task"), wireTask(task, title, answered.value(title)) } });
            }
            if (s.target.startsWith(QLatin1String("/api/tasks")))
                return jsonReply(500, { { QStringLiteral("error"), QStringLiteral("Busy.") } });
            return jsonReply(200, {});
        };
        const QString firstPath = QStringLiteral("/api/tasks/") + objectId(1);
        h.server.holdNext(firstPath);
        const TaskHandle pass = detach([&]() -> QCoro::Task<> { co_await h.session->syncAll(); });

        // The first task's first write waits for its answer; the other tasks' writes are answered
        // meanwhile, and its second write is not sent before the first is answered.
        const auto patchesTo
            = [&](int task) { return h.server.seenFor(QStringLiteral("/api/tasks/") + objectId(task)); };
        QVERIFY(h.waitFor(
            [&] { return patchesTo(2).size() == 1 && patchesTo(3).size() == 1 && patchesTo(4).size() == 1; }));
        // Time for a second write to the first task to go out by mistake. Without it the check
        // that follows might pass merely because that request had not arrived yet.
        QTest::qWait(50);
        QCOMPARE(patchesTo(1).size(), 1);
        QVERIFY(h.server.answerHeld(firstPath,
            jsonReply(200, { { QStringLiteral("task"), wireTask(1, QStringLiteral("A1"), QStringLiteral("R-A1")) } })));
        QVERIFY(h.waitFor([&] { return !pass.isRunning(); }));

        const auto sent = patchesTo(1);
        QCOMPARE(sent.size(), 3);
        QStringList titlesSent, versions;
        for (const auto& s : sent) {
            const QJsonObject body = QJsonDocument::fromJson(s.body).object();
            titlesSent << body.value(QStringLiteral("title")).toString();
            versions << body.value(QStringLiteral("expectedUpdatedAt")).toString();
        }
        QCOMPARE(titlesSent, (QStringList { QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3") }));
        // All three writes were queued against R0. The second went out with R-A1 and the third
        // with R-A2, so each reply moved the expected version of the next write; with R0 they
        // would look like edits of an outdated copy.
        QCOMPARE(versions, (QStringList { QStringLiteral("R0"), QStringLiteral("R-A1"), QStringLiteral("R-A2") }));
        QVERIFY(h.ws->data().pending.empty());
        QCOMPARE(h.ws->data().tasks[0].revision, std::optional<QString>(QStringLiteral("R-A3")));
        QCOMPARE(h.ws->data().tasks[3].revision, std::optional<QString>(QStringLiteral("R-D")));
    }

    // The replies of a replay bring each task its new version; the screens hear of them once,
    // when the replay has ended, not once per reply, and what they read then holds every one.
    void aReplayNotifiesTheScreensOnce_data()
    {
        QTest::addColumn<int>("writes");
        // One write, as many as go out together, and more than can go out together. In the last
        // case the replay has to refill its places several times and still end in a single notice.
        QTest::newRow("one write") << 1;
        QTest::newRow("six side by side") << 6;
        QTest::newRow("thirty") << 30;
    }

    void aReplayNotifiesTheScreensOnce()
    {
        QFETCH(int, writes);
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        for (int i = 1; i <= writes; ++i) {
            const FocusTask t = localTask(QStringLiteral("T%1").arg(i), objectId(i), QStringLiteral("R0"));
            initial.tasks.push_back(t);
            PendingWrite w = write(PendingWriteKind::updateTask, t);
            w.completed = true;
            initial.pending.push_back(w);
        }
        QVERIFY(h.start(true, initial));
        int notices = 0;
        // -1 means that the version endpoint has not been asked yet. Its first request follows the
        // replay directly, so the notices counted by then are those of the replay.
        int noticesBeforeTheTaskList = -1;
        int newVersionsAtLastNotice = 0;
        connect(h.ws.get(), &Workspace::dataChanged, this, [&] {
            ++notices;
            // Counted inside the notice, because the screens read the data at that moment. A
            // notice sent before the last reply was taken in would count fewer versions than there
            // were writes.
            newVersionsAtLastNotice = int(std::count_if(h.ws->data().tasks.begin(), h.ws->data().tasks.end(),
                [](const FocusTask& t) { return t.revision && t.revision->startsWith(QLatin1String("R1-")); }));
        });
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH") {
                const int task = s.target.mid(QStringLiteral("/api/tasks/").size()).toInt();
                return jsonReply(200,
                    { { QStringLiteral("task"),
                        wireTask(task, QStringLiteral("T%1").arg(task), QStringLiteral("R1-%1").arg(task)) } });
            }
            // The condition on -1 keeps the number from the first request; a later one would also
            // count notices made after the replay.
            if (s.target == QLatin1String("/api/tasks/version") && noticesBeforeTheTaskList < 0)
                noticesBeforeTheTaskList = notices;
            if (s.target.startsWith(QLatin1String("/api/tasks")))
                return jsonReply(500, { { QStringLiteral("error"), QStringLiteral("Busy.") } }); // keep the local list
            return jsonReply(200, {});
        };
        run(h.session->syncAll());
        QVERIFY(h.ws->data().pending.empty());
        QCOMPARE(noticesBeforeTheTaskList, 1);
        QCOMPARE(newVersionsAtLastNotice, writes);
    }

    // The user edits a task while its write is on its way: the screens hear of the edit at once,
    // the reply that comes after it does not undo it, and its write goes next against the version
    // that reply brought, so it is not taken for a change made elsewhere.
    void anEditDuringTheReplayShowsAtOnceAndIsKept()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        for (int i = 1; i <= 2; ++i)
            initial.tasks.push_back(localTask(QStringLiteral("T%1").arg(i), objectId(i), QStringLiteral("R0")));
        const QUuid first = initial.tasks[0].id;
        for (const FocusTask& t : initial.tasks) {
            PendingWrite w = write(PendingWriteKind::updateTask, t);
            w.title = t.title + QStringLiteral(" offline");
            initial.pending.push_back(w);
        }
        QVERIFY(h.start(true, initial));
        // The service's current version of each task. The handler compares it with the version a
        // write expects and answers 409 when they differ, so a write sent against an old version
        // shows up as a conflict.
        QHash<int, QString> version { { 1, QStringLiteral("R0") }, { 2, QStringLiteral("R0") } };
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH") {
                const int task = s.target.mid(QStringLiteral("/api/tasks/").size()).toInt();
                const QJsonObject body = QJsonDocument::fromJson(s.body).object();
                const QString title = body.value(QStringLiteral("title")).toString();
                if (body.value(QStringLiteral("expectedUpdatedAt")).toString() != version.value(task))
                    return jsonReply(409, { { QStringLiteral("task"), wireTask(task, title, version.value(task)) } });
                version.insert(task, QStringLiteral("R-") + title);
                return jsonReply(200, { { QStringLiteral("task"), wireTask(task, title, version.value(task)) } });
            }
            if (s.target.startsWith(QLatin1String("/api/tasks")))
                return jsonReply(500, { { QStringLiteral("error"), QStringLiteral("Busy.") } }); // keep the local list
            return jsonReply(200, {});
        };
        const QString firstPath = QStringLiteral("/api/tasks/") + objectId(1);
        h.server.holdNext(firstPath);
        const TaskHandle pass = detach([&]() -> QCoro::Task<> { co_await h.session->syncAll(); });
        // Two things must hold before the user's edit: the first write is out and still
        // unanswered, and the reply for the second task has been taken in. The edit then falls in
        // the middle of a replay that has already changed data.
        QVERIFY(h.waitFor([&] {
            return h.server.seenFor(firstPath).size() == 1
                && h.ws->data().tasks[1].revision == std::optional<QString>(QStringLiteral("R-T2 offline"));
        }));

        QSignalSpy changed(h.ws.get(), &Workspace::dataChanged);
        h.ws->updateTask(first, { .title = QStringLiteral("Mine") });
        // The notice came within the call itself. Notices for replies are held back until the
        // replay ends, but an edit by the user must not wait for that, or typing would seem to
        // have no effect.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(h.ws->data().tasks[0].title, QStringLiteral("Mine"));

        // The held reply is given here, so the service's version is moved on by hand. Left at R0,
        // the map would make the next pass answer the user's edit with a 409, as that edit expects
        // R-T1 offline.
        version.insert(1, QStringLiteral("R-T1 offline"));
        QVERIFY(h.server.answerHeld(firstPath,
            jsonReply(
                200, { { QStringLiteral("task"), wireTask(1, QStringLiteral("T1 offline"), version.value(1)) } })));
        QVERIFY(h.waitFor([&] { return !pass.isRunning(); }));
        QCOMPARE(h.ws->data().tasks[0].title, QStringLiteral("Mine"));
        // The reply is taken in by halves: its version is stored, its title is not. With the old
        // version the next write would conflict; with the reply's title the user's edit would
        // vanish from the screen.
        QCOMPARE(h.ws->data().tasks[0].revision, std::optional<QString>(QStringLiteral("R-T1 offline")));
        // The write that was on its way is gone from the queue, and the edit made meanwhile is the
        // one left, now expecting the version that the reply brought.
        QCOMPARE(h.ws->data().pending.size(), size_t(1));
        QCOMPARE(h.ws->data().pending[0].title, std::optional<QString>(QStringLiteral("Mine")));
        QCOMPARE(h.ws->data().pending[0].expectedUpdatedAt, std::optional<QString>(QStringLiteral("R-T1 offline")));

        run(h.session->syncAll());
        QVERIFY(h.ws->data().pending.empty());
        QVERIFY(h.ws->conflicts().empty());
        // The service got the edit without a conflict, which ends the chain R0, R-T1 offline,
        // R-Mine.
        QCOMPARE(version.value(1), QStringLiteral("R-Mine"));
        QCOMPARE(h.ws->data().tasks[0].title, QStringLiteral("Mine"));
    }

    // The task list changes while a write is on its way (a task added above, one removed, the
    // order changed): the reply's version still reaches the task it was sent for, and no other.
    void aReplyFindsItsTaskAfterTheListChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("task added above") << "added";
        QTest::newRow("task above removed") << "removed";
        QTest::newRow("order reversed") << "reversed";
    }
    void aReplyFindsItsTaskAfterTheListChanged()
    {
        // The reply for the third task is held while the list is changed under it. A place in the
        // list remembered from before the request would now point to another task or past the end,
        // so the reply has to find its task by id.
        QFETCH(QString, change);
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        for (int i = 1; i <= 3; ++i) {
            const FocusTask t = localTask(QStringLiteral("T%1").arg(i), objectId(i), QStringLiteral("R0"));
            initial.tasks.push_back(t);
            PendingWrite w = write(PendingWriteKind::updateTask, t);
            w.completed = true;
            initial.pending.push_back(w);
        }
        const QUuid last = initial.tasks[2].id;
        QVERIFY(h.start(true, initial));
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH") {
                const int task = s.target.mid(QStringLiteral("/api/tasks/").size()).toInt();
                return jsonReply(200,
                    { { QStringLiteral("task"),
                        wireTask(task, QStringLiteral("T%1").arg(task), QStringLiteral("R1-%1").arg(task)) } });
            }
            if (s.target.startsWith(QLatin1String("/api/tasks")))
                return jsonReply(500, { { QStringLiteral("error"), QStringLiteral("Busy.") } }); // keep the local list
            return jsonReply(200, {});
        };
        const QString lastPath = QStringLiteral("/api/tasks/") + objectId(3);
        h.server.holdNext(lastPath);
        const TaskHandle pass = detach([&]() -> QCoro::Task<> { co_await h.session->syncAll(); });
        // Looks a task up by its local id. The text "gone" marks a task that is no longer listed,
        // which keeps it apart from one that is listed but has no revision.
        const auto revisionOf = [&](const QUuid& id) -> std::optional<QString> {
            for (const FocusTask& t : h.ws->data().tasks) {
                if (t.id == id)
                    return t.revision;
            }
            return QStringLiteral("gone");
        };
        // Waits for the reply to the second task as well, so that the change below comes after
        // part of the replay has already been taken in.
        QVERIFY(h.waitFor([&] {
            return h.server.seenFor(lastPath).size() == 1
                && revisionOf(initial.tasks[1].id) == std::optional<QString>(QStringLiteral("R1-2"));
        }));

        const FocusTask added = localTask(QStringLiteral("New"));
        // The held task stands at index 2. After the change it is at index 3 (added above), 1
        // (first one removed) or 0 (order reversed).
        h.ws->editData([&](WorkspaceSnapshot& d) {
            if (change == u"added")
                d.tasks.insert(d.tasks.begin(), added);
            else if (change == u"removed")
                d.tasks.erase(d.tasks.begin());
            else
                std::reverse(d.tasks.begin(), d.tasks.end());
        });
        QVERIFY(h.server.answerHeld(lastPath,
            jsonReply(200, { { QStringLiteral("task"), wireTask(3, QStringLiteral("T3"), QStringLiteral("R1-3")) } })));
        QVERIFY(h.waitFor([&] { return !pass.isRunning(); }));

        QVERIFY(h.ws->data().pending.empty());
        QCOMPARE(revisionOf(last), std::optional<QString>(QStringLiteral("R1-3")));
        QCOMPARE(revisionOf(initial.tasks[1].id), std::optional<QString>(QStringLiteral("R1-2")));
        if (change == u"added")
            QCOMPARE(revisionOf(added.id), std::optional<QString>());
        if (change != u"removed")
            QCOMPARE(revisionOf(initial.tasks[0].id), std::optional<QString>(QStringLiteral("R1-1")));
    }

    // A delete has no body, so the version it expects travels in the query. The queue also holds
    // two writes that cannot be sent, and these must be dropped without a request.
    void deleteCarriesTheVersionInItsQuery()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        // The version has colons and a plus sign, characters that may be escaped in a query. The
        // test therefore compares the decoded value, which must be the revision as it was stored.
        const FocusTask t
            = localTask(QStringLiteral("T"), objectId(3), QStringLiteral("2025-01-01T00:00:00.000+01:00"));
        initial.pending = { write(PendingWriteKind::deleteTask, t) };
        // A task made and deleted offline: the service does not know it, so there is nothing to
        // delete there, and the write simply leaves the queue.
        const FocusTask neverSent = localTask(QStringLiteral("N"));
        initial.pending.push_back(write(PendingWriteKind::deleteTask, neverSent));
        PendingWrite session;
        session.id = QUuid::createUuid();
        session.kind = PendingWriteKind::saveSession;
        session.sessionStartedAt = Instant { 1000 };
        initial.pending.push_back(session); // no end: never sent
        QVERIFY(h.start(true, initial));
        h.server.on(QStringLiteral("/api/tasks/") + objectId(3), jsonReply(200, { { QStringLiteral("ok"), true } }));
        run(h.session->syncAll());
        const auto deletes = h.server.seenFor(QStringLiteral("/api/tasks/") + objectId(3));
        QCOMPARE(deletes.size(), 1);
        // The server records the target without scheme and host; the made-up host only turns it
        // into a URL that QUrl can split.
        const QUrlQuery query(QUrl(QStringLiteral("https://x") + deletes.first().target));
        QCOMPARE(query.queryItemValue(QStringLiteral("expectedUpdatedAt"), QUrl::FullyDecoded), *t.revision);
        // All three writes are gone: the sent delete, the delete without a service id, and the
        // session without an end. One left behind would be tried again in each later pass.
        QVERIFY(h.ws->data().pending.empty());
        QCOMPARE(h.server.seenFor(QStringLiteral("/api/focus-sessions")).size(), 1); // only the pull
    }

    // --- task pull -------------------------------------------------------------------------

    void taskPaging_data()
    {
        QTest::addColumn<int>("serviceTasks");
        QTest::addColumn<int>("totalPages"); // -1: no pagination
        QTest::addColumn<int>("brokenPage"); // 0: none
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("ignoresPage"); // every page answered with the first
        QTest::addColumn<QByteArray>("brokenAs"); // the broken page's body, without pagination

        const QByteArray odd = R"({"error":"odd"})";
        const QByteArray empty = R"({"tasks":[]})";
        // How many times in all the list is read when its pages do not fit together. A row that
        // breaks at page p expects p * reads requests, because each new read starts again from
        // page 1.
        const int reads = TaskExchange::taskListReads;
        // With 50 tasks to a page, 120 tasks come as 50, 50 and 20, and the short page shows the
        // end. The 100 tasks of the next row fill two pages exactly, so a third, empty one is
        // needed to know that there are no more.
        QTest::newRow("120 tasks, no pagination") << 120 << -1 << 0 << 3 << true << false << odd;
        QTest::newRow("100 tasks, no pagination") << 100 << -1 << 0 << 3 << true << false << odd;
        // A page count of 0 is taken as it stands: one request, and the list counts as complete
        // although the page was full.
        QTest::newRow("totalPages 0") << 120 << 0 << 0 << 1 << true << false << odd;
        // 1207 tasks at 50 to a page need 24 full pages and one with 7, which makes 25.
        QTest::newRow("1,207 tasks on 25 pages, all read") << 1207 << 25 << 0 << 25 << true << false << odd;
        QTest::newRow("more pages than any list holds")
            << (TaskExchange::taskPageLimit + 2) * 50 << TaskExchange::taskPageLimit + 2 << 0
            << TaskExchange::taskPageLimit << false << false << odd;
        // A page that breaks the first's promise is read again, then the list counts as read in part.
        QTest::newRow("page 2 without a list") << 120 << 3 << 2 << 2 * reads << false << false << odd;
        // An empty page usually means the end of the list. Here page 1 has announced 25 pages, so
        // an empty page 7 is taken for a failure; otherwise the tasks from 301 on would be removed
        // from this device.
        QTest::newRow("page 7 of 25 empty, without pagination")
            << 1207 << 25 << 7 << 7 * reads << false << false << empty;
        QTest::newRow("page 3 of 3 empty, without pagination") << 120 << 3 << 3 << 3 * reads << false << false << empty;
        // The second answer repeats the first, so asking further would bring nothing else. The
        // reading stops after 2 requests and is not started again, and the list counts as read in
        // part.
        QTest::newRow("every page the first") << 1207 << 25 << 0 << 2 << false << true << odd;
    }

    // A list read to its end may remove local tasks that are not on it; a list read in part may
    // not. The test tells the two apart by a local copy of the last service task and by the task
    // version stored afterwards.
    void taskPaging()
    {
        QFETCH(int, serviceTasks);
        QFETCH(int, totalPages);
        QFETCH(int, brokenPage);
        QFETCH(int, requests);
        QFETCH(bool, complete);
        QFETCH(bool, ignoresPage);
        QFETCH(QByteArray, brokenAs);

        SessionHarness h;
        h.serveEmptyAccount();
        // Locally: a synced copy of the last service task (never on the pages read when the
        // paging stops early) and a task created offline.
        WorkspaceSnapshot initial;
        // The copy is titled "Last" while the service calls the same task S120, for example. If
        // its page is read, the service's title replaces this one; if the list is complete without
        // it, the task is removed. So the title survives only a partial read.
        initial.tasks
            = { localTask(QStringLiteral("Offline")), localTask(QStringLiteral("Last"), objectId(serviceTasks)) };
        initial.lastTaskVersion = QStringLiteral("old");
        QVERIFY(h.start(true, initial));
        int pages = 0;
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.target == QLatin1String("/api/tasks/version"))
                return jsonReply(200, { { QStringLiteral("version"), QStringLiteral("new") } });
            if (s.target.startsWith(QLatin1String("/api/tasks?"))) {
                // A service that ignores the page number is played by answering each request as if
                // it asked for page 1.
                const int page = ignoresPage ? 1
                                             : QUrlQuery(QUrl(QStringLiteral("https://x") + s.target))
                                                   .queryItemValue(QStringLiteral("page"))
                                                   .toInt();
                ++pages;
                if (page == brokenPage)
                    return { 200, brokenAs, { { "Content-Type", "application/json" } } };
                QJsonArray list;
                // Page 3 of 120 tasks gives numbers 101 to 120. For a page past the end the loop
                // does not run and the list is empty.
                for (int n = (page - 1) * 50 + 1; n <= std::min(serviceTasks, page * 50); ++n)
                    list.append(wireTask(n, QStringLiteral("S%1").arg(n)));
                QJsonObject body { { QStringLiteral("tasks"), list } };
                if (totalPages >= 0)
                    body.insert(
                        QStringLiteral("pagination"), QJsonObject { { QStringLiteral("totalPages"), totalPages } });
                return jsonReply(200, body);
            }
            return jsonReply(200, {});
        };
        run(h.session->syncAll());
        QCOMPARE(pages, requests);
        const QStringList t = titles(h.ws->data().tasks);
        QCOMPARE(t.first(), QStringLiteral("Offline"));
        // The local copy of a task not read stays when the list was not read to its end.
        QCOMPARE(t.contains(QStringLiteral("Last")), !complete && totalPages != 0);
        // The version is stored only with a complete list. After a partial read the old one stays,
        // so the next pass sees a difference and reads the list again instead of skipping it.
        QCOMPARE(h.ws->data().lastTaskVersion,
            std::optional<QString>(complete ? QStringLiteral("new") : QStringLiteral("old")));
        // A partial read is not an error for the user: the pass still ends synced, and the rest of
        // the list is left to a later one.
        QVERIFY(h.session->syncState().isSynced());
    }

    // The service lists by offset: a task deleted on another device between two pages moves the
    // rest up one place, and the first task of the next page is on neither page. Whatever the
    // service tells of its list, only the deleted task goes here, and the one at the boundary
    // keeps its reminder; a list that keeps changing while it is read removes nothing.
    void aTaskDeletedBetweenPagesGoesAlone_data()
    {
        QTest::addColumn<bool>("pageVersions");
        QTest::addColumn<bool>("versionEndpoint");
        QTest::addColumn<bool>("pagination");
        QTest::addColumn<int>("deletes"); // how many reads of page 2 find a task deleted before them
        QTest::addColumn<int>("tasksAfter");
        QTest::addColumn<QString>("versionAfter");

        // Page 1 is read at v1, and the delete before page 2 makes it v2. The change is noticed
        // and the list read again, which gives 119 tasks and the version v2.
        QTest::newRow("every page with the version") << true << true << true << 1 << 119 << "v2";
        QTest::newRow("pages with the version, no pagination") << true << false << false << 1 << 119 << "v2";
        QTest::newRow("only the version endpoint tells") << false << true << true << 1 << 119 << "v2";
        // The right tasks are found even so, but there is no version to store with them, and the
        // old one stays. The next pass therefore reads the list again.
        QTest::newRow("no version anywhere, no pagination") << false << false << false << 1 << 119 << "old";
        // 99 deletes are more than the list is ever read, so no read finds the service at rest.
        // All 120 local tasks stay, even those really deleted, since removing too little can be
        // put right by a later pass and removing too much would lose reminders.
        QTest::newRow("changing on every read") << true << true << true << 99 << 120 << "old";
        QTest::newRow("changing on every read, no version anywhere") << false << false << true << 99 << 120 << "old";
    }

    // The service here holds the same 120 tasks as the device and loses one while it is being
    // read. The outcome is judged from both sides: everything still listed must be held here, and
    // the deleted S10 must go only if the list was read at rest.
    void aTaskDeletedBetweenPagesGoesAlone()
    {
        QFETCH(bool, pageVersions);
        QFETCH(bool, versionEndpoint);
        QFETCH(bool, pagination);
        QFETCH(int, deletes);
        QFETCH(int, tasksAfter);
        QFETCH(QString, versionAfter);

        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        QList<int> service;
        for (int n = 1; n <= 120; ++n) {
            initial.tasks.push_back(localTask(QStringLiteral("S%1").arg(n), objectId(n)));
            service << n;
        }
        const Instant reminder { 1.8e9 };
        initial.tasks[50].reminderAt = reminder; // S51, the first task of page 2
        initial.lastTaskVersion = QStringLiteral("old");
        QVERIFY(h.start(true, initial));
        int version = 1;
        int deleted = 0;
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            const QString current = QStringLiteral("v%1").arg(version);
            if (s.target == QLatin1String("/api/tasks/version")) {
                if (!versionEndpoint)
                    return jsonReply(404, { { QStringLiteral("error"), QStringLiteral("Not found.") } });
                return jsonReply(200, { { QStringLiteral("version"), current } });
            }
            if (!s.target.startsWith(QLatin1String("/api/tasks?")))
                return jsonReply(200, {});
            const int page = QUrlQuery(QUrl(QStringLiteral("https://x") + s.target))
                                 .queryItemValue(QStringLiteral("page"))
                                 .toInt();
            // Page 1 has already gone out with S1 to S50. After the removal S51 stands at offset
            // 49, while page 2 starts at offset 50 with S52, so S51 is on neither page. Taken at
            // face value, the two pages would have it deleted.
            if (page == 2 && deleted < deletes) {
                // Another device deletes a task of page 1, the tenth, then the eleventh, ...
                service.removeAt(9);
                ++deleted;
                ++version;
            }
            QJsonArray list;
            for (const int n : service.mid((page - 1) * 50, 50))
                list.append(wireTask(n, QStringLiteral("S%1").arg(n)));
            QJsonObject body { { QStringLiteral("tasks"), list } };
            if (pageVersions)
                body.insert(QStringLiteral("version"), QStringLiteral("v%1").arg(version));
            if (pagination) {
                const qsizetype total = service.size();
                // The total is rounded up to whole pages: (119 + 49) / 50 is 3. It is worked out
                // after the delete, so the total falls from 120 to 119 between two pages while the
                // number of pages stays 3.
                body.insert(QStringLiteral("pagination"),
                    QJsonObject { { QStringLiteral("page"), page }, { QStringLiteral("limit"), 50 },
                        { QStringLiteral("total"), total }, { QStringLiteral("totalPages"), (total + 49) / 50 } });
            }
            return jsonReply(200, body);
        };
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());

        const std::vector<FocusTask>& tasks = h.ws->data().tasks;
        QCOMPARE(int(tasks.size()), tasksAfter);
        QSet<QString> held;
        for (const FocusTask& t : tasks)
            held.insert(t.remoteID.value_or(QString()));
        // Every task the service still lists is here, whatever the read.
        for (const int n : std::as_const(service))
            QVERIFY2(held.contains(objectId(n)), qPrintable(QStringLiteral("S%1 lost").arg(n)));
        // S10 is the first task deleted at the service. It is still held exactly when the read
        // removed nothing, that is when all 120 tasks remain.
        QCOMPARE(held.contains(objectId(10)), tasksAfter == 120);
        const auto boundary
            = std::find_if(tasks.begin(), tasks.end(), [](const FocusTask& t) { return t.remoteID == objectId(51); });
        QVERIFY(boundary != tasks.end());
        // The reminder is known only on this device; the service's tasks carry none here. Had S51
        // been removed and pulled again, it would be listed but without its reminder, which the
        // check on the ids alone would miss.
        QCOMPARE(boundary->reminderAt, std::optional<Instant>(reminder));
        QCOMPARE(h.ws->data().lastTaskVersion, std::optional<QString>(versionAfter));
    }

    // A first pull into a list that holds nothing from the service yet: the tasks made here stay
    // on top in their order, the pulled ones follow newest first, each service task once, and a
    // task whose delete is queued here stays gone.
    void firstPullPlacesTasks_data()
    {
        QTest::addColumn<QStringList>("madeHere");
        QTest::addColumn<QList<int>>("listed"); // service tasks in the service's order
        QTest::addColumn<bool>("deleteQueued"); // a delete of service task 2 waits in the queue
        QTest::addColumn<QStringList>("expected");

        // The service lists S1 first, and the expected order is the reverse. The order therefore
        // comes from the age of the tasks and not from their places in the answer.
        QTest::newRow("nothing here") << QStringList {} << QList<int> { 1, 2, 3 } << false
                                      << QStringList { "S3", "S2", "S1" };
        QTest::newRow("made here before signing in") << QStringList { "Mine", "Older" } << QList<int> { 1, 2, 3 }
                                                     << false << QStringList { "Mine", "Older", "S3", "S2", "S1" };
        // S2 appears twice in the answer, as can happen when a list moves between two pages. It
        // must give one task, since both entries lead to the same derived id.
        QTest::newRow("a service task listed twice")
            << QStringList { "Mine" } << QList<int> { 1, 2, 2, 3 } << false << QStringList { "Mine", "S3", "S2", "S1" };
        QTest::newRow("a delete queued here")
            << QStringList {} << QList<int> { 1, 2, 3 } << true << QStringList { "S3", "S1" };
    }

    void firstPullPlacesTasks()
    {
        QFETCH(QStringList, madeHere);
        QFETCH(QList<int>, listed);
        QFETCH(bool, deleteQueued);
        QFETCH(QStringList, expected);

        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        for (const QString& title : std::as_const(madeHere))
            initial.tasks.push_back(localTask(title));
        // Only the delete is queued; the task itself is already gone from the local list. The
        // queue is then the one thing that can tell the pull not to bring S2 back.
        if (deleteQueued) {
            PendingWrite w = write(PendingWriteKind::deleteTask, localTask(QStringLiteral("S2"), objectId(2)));
            initial.pending = { w };
        }
        QVERIFY(h.start(true, initial));
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            // The refusal keeps the delete in the queue until the list is read. Had it gone
            // through, the row would not show that a waiting delete hides its task.
            if (s.method == "DELETE" || s.method == "POST")
                return jsonReply(503, { { QStringLiteral("error"), QStringLiteral("Busy.") } });
            if (s.target.startsWith(QLatin1String("/api/tasks?"))) {
                QJsonArray list;
                for (const int n : std::as_const(listed))
                    list.append(wireTask(n, QStringLiteral("S%1").arg(n)));
                return jsonReply(200, { { QStringLiteral("tasks"), list }, { QStringLiteral("version"), "v2" } });
            }
            return jsonReply(200, {});
        };
        run(h.session->syncAll());
        QCOMPARE(titles(h.ws->data().tasks), expected);
        for (const FocusTask& t : h.ws->data().tasks) {
            if (t.remoteID)
                QCOMPARE(t.id, stableCloudUUID(*t.remoteID));
        }
    }

    // The stored version equals the one the service gives, so the list is not asked for. The
    // service's list is empty here, so a needless read would also show as the loss of the task.
    void unchangedVersionSkipsTheList()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        initial.tasks = { localTask(QStringLiteral("Kept"), objectId(1)) };
        initial.lastTaskVersion = QStringLiteral("v1");
        QVERIFY(h.start(true, initial));
        run(h.session->syncAll());
        QVERIFY(h.server.seenFor(QStringLiteral("/api/tasks")).isEmpty());
        QCOMPARE(titles(h.ws->data().tasks), QStringList { QStringLiteral("Kept") });
    }

    // Merges one list into three local tasks with three outcomes: a task with a waiting write
    // keeps its local text, one without takes the service's, and one the service no longer lists
    // goes away.
    void mergeKeepsTasksWithQueuedWrites()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        FocusTask edited = localTask(QStringLiteral("Edited here"), objectId(1));
        FocusTask plain = localTask(QStringLiteral("Old"), objectId(2));
        plain.id = QUuid::createUuid(); // made on this device: takes the derived id
        plain.reminderAt = Instant { 5000 };
        initial.tasks = { edited, plain, localTask(QStringLiteral("Gone"), objectId(9)) };
        PendingWrite w = write(PendingWriteKind::updateTask, edited);
        w.title = edited.title;
        initial.pending = { w };
        QVERIFY(h.start(true, initial));
        // The write is refused so that it is still queued when the list is merged. Its task then
        // keeps the title "Edited here" against "Theirs"; taking the service's text would undo an
        // edit that has not been sent yet.
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH")
                return jsonReply(500, { { QStringLiteral("error"), QStringLiteral("Busy.") } });
            if (s.target.startsWith(QLatin1String("/api/tasks?")))
                return jsonReply(200,
                    { { QStringLiteral("tasks"),
                        QJsonArray { wireTask(1, QStringLiteral("Theirs")), wireTask(2, QStringLiteral("New")) } } });
            return jsonReply(200, {});
        };
        run(h.session->syncAll());
        const auto& tasks = h.ws->data().tasks;
        QCOMPARE(titles(tasks), (QStringList { QStringLiteral("Edited here"), QStringLiteral("New") }));
        // The task had a random id and now has the derived one, and the reminder set under the old
        // id came along. The merge finds the task by its service id, so the change of local id
        // loses nothing.
        QCOMPARE(tasks[1].id, stableCloudUUID(objectId(2)));
        QCOMPARE(tasks[1].reminderAt, std::optional<Instant>(Instant { 5000 }));
    }

    // --- statistics pull -----------------------------------------------------------------------

    void statistics_data()
    {
        QTest::addColumn<int>("insightsStatus");
        QTest::addColumn<QByteArray>("insights");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<qint64>("today"); // -1: none stored

        // The insights answer is enough, so the older statistics endpoint, which would say 12, is
        // not asked. The next row, with a 404, is the one that falls back to it.
        QTest::newRow("insights") << 200 << QByteArray(R"({"focusToday":45,"streak":2})") << false << qint64(45);
        QTest::newRow("insights 404") << 404 << QByteArray("{}") << true << qint64(12);
        // The service did answer, so there is no reason to ask the other endpoint; but a negative
        // time cannot be right, and no statistics are stored in place of a wrong number.
        QTest::newRow("negative today, no fallback")
            << 200 << QByteArray(R"({"focusToday":-5})") << false << qint64(-1);
    }

    void statistics()
    {
        QFETCH(int, insightsStatus);
        QFETCH(QByteArray, insights);
        QFETCH(bool, fallback);
        QFETCH(qint64, today);

        SessionHarness h;
        h.serveEmptyAccount();
        h.server.onJson(QStringLiteral("/api/insights"), insightsStatus, insights);
        h.server.onJson(QStringLiteral("/api/focus-sessions/stats"), 200, R"({"focusToday":12,"streak":1})");
        h.server.onJson(QStringLiteral("/api/focus-sessions"), 200,
            jsonText({ { QStringLiteral("sessions"),
                QJsonArray { QJsonObject { { QStringLiteral("_id"), objectId(1) },
                    { QStringLiteral("endedAt"), QStringLiteral("2025-01-01T10:00:00.000Z") },
                    { QStringLiteral("durationMinutes"), 25 } } } } }));
        WorkspaceSnapshot initial;
        // The first round has no service id and the service does not list it, so it stays. The
        // second carries the id of the round the service sends and is replaced by it, which leaves
        // two records and not three.
        initial.records = { FocusRecord { QUuid::createUuid(), Instant { 1 }, 60, QStringLiteral("old local") },
            FocusRecord { QUuid::createUuid(), Instant { 2 }, 60, QStringLiteral("replaced"), objectId(1) } };
        initial.streakFreezes = 3;
        QVERIFY(h.start(true, initial));
        run(h.session->syncAll());
        QCOMPARE(h.server.seenFor(QStringLiteral("/api/focus-sessions/stats")).size(), fallback ? 1 : 0);
        if (today < 0)
            QVERIFY(!h.ws->data().stats);
        else
            QCOMPARE(h.ws->data().stats->todayMinutes, today);
        // Neither statistics answer mentions the freezes, so the number held here must outlast the
        // pull.
        QCOMPARE(h.ws->data().streakFreezes, std::optional<qint64>(3));
        const auto& records = h.ws->data().records;
        QCOMPARE(records.size(), size_t(2));
        QCOMPARE(records[0].remoteID, std::optional<QString>(objectId(1))); // newest first
        QCOMPARE(records[1].task, QStringLiteral("old local"));
    }

    // The focus history is read page by page until a page brings nothing new, a short page ends
    // it, or a service that ignores the page number sends the first page again.
    void sessionHistoryPages_data()
    {
        QTest::addColumn<int>("sessions");
        QTest::addColumn<bool>("ignoresPage");
        QTest::addColumn<int>("heldAlready");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("records");
        // A page holds 100 rounds. 150 rounds come as 100 and 50, and the short page ends the
        // reading; exactly 100 need a second, empty page to show that there are no more.
        QTest::newRow("two pages") << 150 << false << 0 << 2 << 150;
        QTest::newRow("exactly one full page") << 100 << false << 0 << 2 << 100;
        QTest::newRow("page number ignored") << 150 << true << 0 << 2 << 100;
        // The newest 100 rounds are held already, so the first page brings nothing new and the
        // reading stops. A usual pass therefore costs one request however long the history is; the
        // 50 older rounds are not fetched.
        QTest::newRow("first page already held") << 150 << false << 100 << 1 << 100;
    }
    void sessionHistoryPages()
    {
        QFETCH(int, sessions);
        QFETCH(bool, ignoresPage);
        QFETCH(int, heldAlready);
        QFETCH(int, requests);
        QFETCH(int, records);
        SessionHarness h;
        WorkspaceSnapshot initial;
        // The newest rounds have the highest numbers and come first.
        for (int n = sessions; n > sessions - heldAlready; --n)
            initial.records.push_back(FocusRecord {
                QUuid::createUuid(), Instant { double(n) * 60 }, 60, QStringLiteral("held"), objectId(n) });
        QVERIFY(h.start(true, initial));
        int asked = 0;
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (!s.target.startsWith(QLatin1String("/api/focus-sessions?")))
                return jsonReply(200, {});
            ++asked;
            const QUrlQuery query(QUrl(QStringLiteral("https://x") + s.target));
            // The first request names no page, so the value reads as 0 and is raised to 1.
            const int page = ignoresPage ? 1 : std::max(1, query.queryItemValue(QStringLiteral("page")).toInt());
            const int limit = query.queryItemValue(QStringLiteral("limit")).toInt();
            QJsonArray list;
            // Newest first, numbers falling: with 150 rounds and a limit of 100, page 1 gives 150
            // to 51 and page 2 gives 50 to 1. Past the end the loop does not run.
            for (int n = sessions - (page - 1) * limit; n > std::max(0, sessions - page * limit); --n)
                list.append(QJsonObject { { QStringLiteral("_id"), objectId(n) },
                    { QStringLiteral("endedAt"), cloudDate(Instant::fromUnixSeconds(1.7e9 + n * 60.0)) },
                    { QStringLiteral("durationMinutes"), 1 } });
            return jsonReply(200, { { QStringLiteral("sessions"), list } });
        };
        run(h.session->syncAll());
        QCOMPARE(asked, requests);
        QCOMPARE(int(h.ws->data().records.size()), records);
    }

    // A later pass that reads back only rounds held here as they are leaves them as they are
    // (without building and sorting the whole list again); a round changed or new at the service
    // is merged, and a label the service lacks is kept.
    void historyPassKeepsHeldRounds_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QStringList>("labels");
        // The rows differ in what the service sends the second time. Only "relabel" and "new" may
        // change the records; a label missing at the service is no news, because the one held here
        // is kept.
        QTest::newRow("all held as they are") << "same" << 0 << QStringList { "r5", "r4", "r3", "r2", "r1" };
        QTest::newRow("a label changed at the service")
            << "relabel" << 1 << QStringList { "r5", "new", "r3", "r2", "r1" };
        QTest::newRow("a round new at the service") << "new" << 1 << QStringList { "r6", "r5", "r4", "r3", "r2", "r1" };
        QTest::newRow("a held round without a label there")
            << "unlabelled" << 0 << QStringList { "r5", "r4", "r3", "r2", "r1" };
    }

    void historyPassKeepsHeldRounds()
    {
        QFETCH(QString, second);
        QFETCH(int, changes);
        QFETCH(QStringList, labels);
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        // Sends rounds 5 to 1, or 6 to 1 for the second pass of the row "new". The other two
        // variations touch round 4 alone, so the rest must come out as before.
        const auto serveRounds = [&](bool secondPass) {
            QJsonArray list;
            for (int n = second == u"new" && secondPass ? 6 : 5; n >= 1; --n) {
                QJsonObject round { { QStringLiteral("_id"), objectId(n) },
                    { QStringLiteral("endedAt"), cloudDate(Instant::fromUnixSeconds(1.7e9 + n * 60.0)) },
                    { QStringLiteral("durationMinutes"), 1 },
                    { QStringLiteral("taskTitle"), QStringLiteral("r%1").arg(n) } };
                if (secondPass && n == 4 && second == u"relabel")
                    round[QStringLiteral("taskTitle")] = QStringLiteral("new");
                if (secondPass && n == 4 && second == u"unlabelled")
                    round.remove(QStringLiteral("taskTitle"));
                list.append(round);
            }
            h.server.onJson(
                QStringLiteral("/api/focus-sessions"), 200, jsonText({ { QStringLiteral("sessions"), list } }));
        };
        serveRounds(false);
        run(h.session->syncAll());
        QCOMPARE(int(h.ws->data().records.size()), 5);
        run(h.session->syncAll()); // what a first pass leaves to settle (the device's own state)
        serveRounds(true);
        // How often the rounds held here changed.
        int changed = 0;
        // Compares the records at each notice with those at the last one. Notices about other data
        // are thus left out, and the count tells how often the history itself was replaced.
        std::vector<FocusRecord> last = h.ws->data().records;
        connect(h.ws.get(), &Workspace::dataChanged, this, [&] {
            changed += last != h.ws->data().records;
            last = h.ws->data().records;
        });
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        QCOMPARE(changed, changes);
        QStringList held;
        for (const FocusRecord& r : h.ws->data().records)
            held << r.task;
        QCOMPARE(held, labels);
        // Rounds read back that are held here already leave no room for them behind: the
        // history is kept for good, a first sync reads back everything it sent.
        QCOMPARE(h.ws->data().records.capacity(), h.ws->data().records.size());
    }

    // A later pass names the newest page of rounds and the statistics it read last by their
    // entity tags: unchanged, they come back as 304s without a body and the pass changes nothing;
    // a change at the service sends them again and it is taken.
    void historyAndStatisticsAreReadAgainOnlyWhenChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("unchanged"); // 304s on the third pass
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("today");
        QTest::newRow("nothing") << "none" << 2 << 2 << qint64(25);
        QTest::newRow("a round saved elsewhere") << "round" << 1 << 3 << qint64(25);
        QTest::newRow("the statistics") << "stats" << 1 << 2 << qint64(50);
    }

    void historyAndStatisticsAreReadAgainOnlyWhenChanged()
    {
        QFETCH(QString, change);
        QFETCH(int, unchanged);
        QFETCH(int, records);
        QFETCH(qint64, today);
        SessionHarness h;
        QVERIFY(h.start(true));
        // Both values are read by the handler at each request, so changing them later changes what
        // the service sends from then on.
        int rounds = 2;
        qint64 todayMinutes = 25;
        int notModified = 0;
        QList<QByteArray> named; // If-None-Match of the reads, in order
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            QJsonObject body;
            if (s.target.startsWith(QLatin1String("/api/focus-sessions?"))) {
                QJsonArray list;
                for (int n = rounds; n >= 1; --n)
                    list.append(QJsonObject { { QStringLiteral("_id"), objectId(n) },
                        { QStringLiteral("endedAt"), cloudDate(Instant::fromUnixSeconds(1.7e9 + n * 60.0)) },
                        { QStringLiteral("durationMinutes"), 1 } });
                body = { { QStringLiteral("sessions"), list } };
            } else if (s.target.startsWith(QLatin1String("/api/insights?"))) {
                body = { { QStringLiteral("focusToday"), todayMinutes }, { QStringLiteral("streak"), 1 } };
            } else {
                // The other endpoints answer without a tag and are left before `named` is filled,
                // so the counts below concern the history and the statistics alone.
                return jsonReply(200, {});
            }
            named.append(s.header("if-none-match"));
            // The tag is a hash of the body. It stays the same as long as the content does and
            // changes with it, so the handler needs no version numbers of its own.
            const QByteArray tag
                = '"' + QCryptographicHash::hash(jsonText(body), QCryptographicHash::Sha1).toHex() + '"';
            if (s.header("if-none-match") == tag) {
                ++notModified;
                // A 304 has no body. The session must go on with the rounds and statistics it
                // holds; reading the empty body as an empty answer would change them.
                return { 304, {}, { { "ETag", tag } } };
            }
            Reply reply = jsonReply(200, body);
            reply.headers.append({ "ETag", tag });
            return reply;
        };
        run(h.session->syncAll());
        QCOMPARE(int(h.ws->data().records.size()), 2);
        QVERIFY(h.ws->data().stats);
        QCOMPARE(h.ws->data().stats->todayMinutes, qint64(25));
        // Two reads and no tag named in either: there is no earlier answer to refer to on the
        // first pass.
        QCOMPARE(named, (QList<QByteArray> { QByteArray(), QByteArray() }));
        run(h.session->syncAll()); // what a first pass leaves to settle (the device's own state)

        // Nothing changed: both are named and neither is sent again; the screens hear nothing.
        named.clear();
        notModified = 0;
        // How often the rounds or the statistics held here changed.
        int changed = 0;
        WorkspaceSnapshot last = h.ws->data();
        connect(h.ws.get(), &Workspace::dataChanged, this, [&] {
            changed += last.records != h.ws->data().records || last.stats != h.ws->data().stats;
            last = h.ws->data();
        });
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        QCOMPARE(notModified, 2);
        QCOMPARE(named.size(), 2);
        QVERIFY(!named[0].isEmpty() && !named[1].isEmpty());
        // The two 304s left the rounds and the statistics as they were. Notices about other data
        // do not count here, as in historyPassKeepsHeldRounds.
        QCOMPARE(changed, 0);

        if (change == u"round")
            rounds = 3;
        if (change == u"stats")
            todayMinutes = 50;
        notModified = 0;
        run(h.session->syncAll());
        QVERIFY(h.session->syncState().isSynced());
        // The tags are kept per resource. A new round gives its page a new tag while the
        // statistics still come back as a 304, so one is left; the row "stats" is the same the
        // other way round.
        QCOMPARE(notModified, unchanged);
        QCOMPARE(int(h.ws->data().records.size()), records);
        QCOMPARE(h.ws->data().stats->todayMinutes, today);
    }

    // A round saved here that never learnt its service id comes back in the history as the
    // service's round: one round, one record, keeping the label only this device knew. It is the
    // round the service names by its client id, else the first one read that ended within a second
    // of it for the same task and length (or the length of the save still queued for it).
    void historyTakesBackRoundsSavedHere_data()
    {
        QTest::addColumn<QJsonArray>("rounds");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QStringList>("records"); // label/service id's last digits, newest first
        const QString task = objectId(7);
        // A service round n that ended `off` seconds after the round held here.
        const auto round = [](int n, double off, int minutes, const QString& taskId = {}, const QString& client = {},
                               const QString& title = {}) {
            // The start is fixed at 1500 s before heldEnd and does not move with `off`; only the
            // end does. Task, client id and title are left out when empty, as a service that does
            // not know them would do.
            QJsonObject o { { QStringLiteral("_id"), objectId(n) },
                { QStringLiteral("startedAt"), cloudDate(Instant::fromUnixSeconds(heldEnd - 1500)) },
                { QStringLiteral("endedAt"), cloudDate(Instant::fromUnixSeconds(heldEnd + off)) },
                { QStringLiteral("durationMinutes"), minutes } };
            if (!taskId.isEmpty())
                o.insert(QStringLiteral("taskId"), taskId);
            if (!client.isEmpty())
                o.insert(QStringLiteral("clientSessionId"), client);
            if (!title.isEmpty())
                o.insert(QStringLiteral("taskTitle"), title);
            return o;
        };
        const QString client = heldId.toString(QUuid::WithoutBraces);
        const QStringList one { "mine/01" };
        // The client id decides alone: this round ended 30 s later, lasted 20 minutes instead of
        // 25 and names no task, and is still taken for the one held here.
        QTest::newRow("by its client id") << QJsonArray { round(1, 30, 20, {}, client) } << false << one;
        QTest::newRow("client id of another round")
            << QJsonArray { round(1, 30, 25, task, QUuid::createUuid().toString()) } << false
            << QStringList { "/01", "mine/here" };
        QTest::newRow("same end, task and length") << QJsonArray { round(1, 0, 25, task) } << false << one;
        // 0.9 s either way is within the second allowed, and 1.5 s is not. When the rounds stay
        // apart their order follows the end: the service's round comes first if it ended later,
        // and second if it ended earlier.
        QTest::newRow("ended 0.9 s later") << QJsonArray { round(1, 0.9, 25, task) } << false << one;
        QTest::newRow("ended 0.9 s earlier") << QJsonArray { round(1, -0.9, 25, task) } << false << one;
        QTest::newRow("ended 1.5 s later")
            << QJsonArray { round(1, 1.5, 25, task) } << false << QStringList { "/01", "mine/here" };
        QTest::newRow("ended 1.5 s earlier")
            << QJsonArray { round(1, -1.5, 25, task) } << false << QStringList { "mine/here", "/01" };
        QTest::newRow("another task") << QJsonArray { round(1, 0, 25, objectId(8)) } << false
                                      << QStringList { "mine/here", "/01" };
        QTest::newRow("no task there") << QJsonArray { round(1, 0, 25) } << false << QStringList { "mine/here", "/01" };
        QTest::newRow("another length") << QJsonArray { round(1, 0, 30, task) } << false
                                        << QStringList { "mine/here", "/01" };
        QTest::newRow("another length, its save queued") << QJsonArray { round(1, 0, 30, task) } << true << one;
        // The label held here only fills a gap. A round that brings its own title keeps that
        // title.
        QTest::newRow("a label there wins")
            << QJsonArray { round(1, 0, 25, task, {}, "theirs") } << false << QStringList { "theirs/01" };
        // Both ends are half a second from the held one. The round read first, number 2, takes the
        // record and its label; the other stays a round of its own, since one local round can
        // stand for only one at the service.
        QTest::newRow("two rounds there match: the first read takes it") << QJsonArray { round(2, 0.5, 25, task),
            round(1, -0.5, 25, task) } << false << QStringList { "mine/02", "/01" };
        QTest::newRow("the client id's round is read after a matching end") << QJsonArray { round(2, 0, 25, task),
            round(1, -40, 10, {}, client) } << false << QStringList { "mine/02", "/01" };
        // Rounds around it that match nothing stay as they are.
        QJsonArray crowd;
        for (int n = 40; n >= 1; --n)
            crowd.append(n == 20 ? round(n, 0.25, 25, task) : round(n, (n - 20) * 1.5, 25, n % 2 ? task : objectId(9)));
        // The ends lie 1.5 s apart, so rounds 19 and 21 are already outside the second allowed and
        // only number 20, at 0.25 s, can match. Numbers below 10 get a leading zero, as the last
        // two digits of the service id do.
        QStringList crowded;
        for (int n = 40; n >= 1; --n)
            crowded << (n == 20 ? QStringLiteral("mine/20") : QStringLiteral("/%1").arg(n, 2, 10, QLatin1Char('0')));
        QTest::newRow("among rounds ending every 1.5 s") << crowd << false << crowded;
    }
    // The workspace holds one round labelled "mine" without a service id, and the service sends
    // the row's rounds. If one of them is recognised, it takes the place of the local record with
    // the label; if not, both stand in the list.
    void historyTakesBackRoundsSavedHere()
    {
        QFETCH(QJsonArray, rounds);
        QFETCH(bool, queued);
        QFETCH(QStringList, records);
        SessionHarness h;
        WorkspaceSnapshot initial;
        initial.records.push_back(FocusRecord {
            heldId, Instant::fromUnixSeconds(heldEnd), 1500, QStringLiteral("mine"), std::nullopt, objectId(7) });
        if (queued) {
            PendingWrite save;
            save.id = QUuid::createUuid();
            save.kind = PendingWriteKind::saveSession;
            // Nothing in the queued save names the held round. Its times are also slightly off: it
            // starts 0.3 s earlier and ends 0.2 s later, so it lasts 1500.5 s against 1500.
            save.sessionStartedAt = Instant::fromUnixSeconds(heldEnd - 1500.3);
            save.sessionEndedAt = Instant::fromUnixSeconds(heldEnd + 0.2);
            save.remoteTaskID = objectId(7);
            initial.pending.push_back(save);
        }
        QVERIFY(h.start(true, initial));
        // The save is refused so that it is still in the queue when the history is read. Had it
        // been accepted, the row "its save queued" would no longer test what its name says.
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "POST" && s.target == QLatin1String("/api/focus-sessions"))
                return jsonReply(503, {}); // the save stays queued
            if (s.target.startsWith(QLatin1String("/api/focus-sessions?")))
                return jsonReply(200, { { QStringLiteral("sessions"), rounds } });
            return jsonReply(200, {});
        };
        run(h.session->syncAll());
        QCOMPARE(h.ws->data().pending.size(), std::size_t(queued ? 1 : 0));
        QStringList held;
        // Shows label and service id in one text: "mine/01" is the held label joined to the
        // service's round 1, "/01" that round without a label, and "mine/here" a record that still
        // has no service id.
        for (const FocusRecord& r : h.ws->data().records)
            held << r.task + u'/' + (r.remoteID ? r.remoteID->right(2) : QStringLiteral("here"));
        QCOMPARE(held, records);
    }

    // --- triggers ------------------------------------------------------------------------------

    void burstOfChangesGivesOnePass()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        // Ten changes 100 ms apart span a whole second, far more than the 350 ms debounce. Had a
        // change not restarted the wait, the first pass would have gone out after 350 ms.
        for (int i = 0; i < 10; ++i) {
            h.ws->addTask(QStringLiteral("Task %1").arg(i));
            h.clock.advance(100ms);
        }
        QVERIFY(h.server.seen.isEmpty());
        // The loop already moved the clock 100 ms past the last change, so 250 ms more complete
        // the 350 ms.
        h.clock.advance(250ms);
        QVERIFY(h.waitFor([&] { return h.ws->data().pending.empty() && !h.session->isSyncInFlight(); }));
        QCOMPARE(h.server.seenFor(QStringLiteral("/api/tasks/version")).size(), 1);
    }

    // A change made during a pass starts a new debounce, and that must not stop the pass already
    // running. The second task is added from inside the server's answer to the first create, when
    // the pass is certain to have a request open.
    void aChangeDuringAPassDoesNotCancelIt()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        bool changed = false;
        auto posts = [&] {
            return int(std::count_if(h.server.seen.begin(), h.server.seen.end(), [](const ScriptedServer::Seen& s) {
                return s.method == "POST" && s.target == QLatin1String("/api/tasks");
            }));
        };
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "POST" && s.target == QLatin1String("/api/tasks")) {
                if (!changed) {
                    changed = true;
                    h.ws->addTask(QStringLiteral("Second")); // while the first create is on its way
                }
                // The number of creates seen so far serves as the id, so the two tasks do not get
                // the same one.
                return jsonReply(201, { { QStringLiteral("task"), wireTask(posts(), QStringLiteral("x")) } });
            }
            if (s.target == QLatin1String("/api/tasks/version"))
                return jsonReply(200, { { QStringLiteral("version"), QStringLiteral("v1") } });
            return jsonReply(200, { { QStringLiteral("tasks"), QJsonArray() } });
        };
        h.ws->addTask(QStringLiteral("First"));
        h.clock.advance(350ms);
        QVERIFY(h.waitFor([&] { return changed && !h.session->isSyncInFlight(); }));
        QVERIFY(h.session->syncState().isSynced()); // its requests were not cut off
        // Lets the debounce that the second task started run out, so that its create has gone out
        // by the time the queue is checked.
        h.clock.advance(350ms);
        QVERIFY(h.waitFor([&] { return h.ws->data().pending.empty() && !h.session->isSyncInFlight(); }));
        // One create for each task: the first was not repeated and the second was not lost.
        QCOMPARE(posts(), 2);
    }

    // The window that owns the session can close while a debounced pass waits for the service:
    // the pass ends there. Nothing more is sent, and the workspace keeps what it had.
    void sessionDestroyedMidPass_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("replaying a write") << QStringLiteral(
            "/api/tasks") << 201 << jsonText({ { QStringLiteral("task"), wireTask(7, QStringLiteral("First")) } });
        QTest::newRow("asking for the task version")
            << QStringLiteral("/api/tasks/version") << 200 << QByteArray(R"({"version":"v2"})");
        QTest::newRow("reading the statistics")
            << QStringLiteral("/api/insights") << 200 << QByteArray(R"({"focusToday":3,"streak":2})");
        QTest::newRow("reading the notebooks")
            << QStringLiteral("/api/notes/library") << 200 << QByteArray(R"({"library":{"fields":{}}})");
    }
    void sessionDestroyedMidPass()
    {
        QFETCH(QString, held);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        SessionHarness h;
        h.serveEmptyAccount();
        // The same body answers the create and the list request, as both have this path.
        h.server.onJson(QStringLiteral("/api/tasks"), 201,
            jsonText({ { QStringLiteral("task"), wireTask(7, QStringLiteral("First")) } }));
        QVERIFY(h.start(true));
        h.ws->addTask(QStringLiteral("First"));
        // A new pass is started in which the row's request can be held. For the other rows a
        // complete pass goes first, and the task added after it starts the one that is cut off.
        if (held != QLatin1String("/api/tasks")) {
            // The write goes out first; the pass is then held further on.
            h.clock.advance(350ms);
            QVERIFY(h.waitFor([&] { return !h.session->isSyncInFlight() && h.ws->data().pending.empty(); }));
            h.ws->addTask(QStringLiteral("Second"));
        }
        // The earlier pass may already have asked for this path, so the wait below looks for one
        // request more than before and not merely for any.
        const qsizetype asked = h.server.seenFor(held).size();
        h.server.holdNext(held);
        h.clock.advance(350ms);
        QVERIFY(h.waitFor([&] { return h.server.seenFor(held).size() > asked && h.session->isSyncInFlight(); }));

        const qsizetype sent = h.server.seen.size();
        const WorkspaceSnapshot before = h.ws->data();
        QSignalSpy changes(h.ws.get(), &Workspace::dataChanged);
        // The handle is taken while the session still exists. Afterwards it is the only way to see
        // that the pass has really ended and is not left waiting for good.
        const TaskHandle pass = h.session->debouncedSyncTask();
        QVERIFY(pass.isRunning());
        // The session goes while its request is open, and the answer is given only afterwards. The
        // pass therefore wakes up without the session it belongs to and has to end there without
        // touching the workspace or sending anything.
        h.session.reset();
        QVERIFY(h.server.answerHeld(held, { status, answer, { { "Content-Type", "application/json" } } }));
        QVERIFY(h.waitFor([&] { return !pass.isRunning(); }));
        QTest::qWait(50); // anything the ended pass would still send has had its turn

        QCOMPARE(h.server.seen.size(), sent);
        QCOMPARE(changes.size(), 0);
        QVERIFY(h.ws->data() == before);
        // The workspace goes on without the session: a change saves and calls no one.
        h.ws->addTask(QStringLiteral("After"));
        // Well past the 350 ms debounce: if the workspace still called the destroyed session on a
        // change, it would happen here.
        h.clock.advance(1000ms);
        QTest::qWait(20);
        QCOMPARE(h.server.seen.size(), sent);
        QCOMPARE(h.ws->data().pending.size(), before.pending.size() + 1);
    }

    void aConflictInADebouncedPassDoesNotCutItShort()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        const FocusTask first = localTask(QStringLiteral("First"), objectId(1), QStringLiteral("R0"));
        const FocusTask second = localTask(QStringLiteral("Second"), objectId(2), QStringLiteral("R0"));
        initial.tasks = { first, second };
        // The version endpoint gives the same value, so the list is not read and the two tasks
        // change only through their writes.
        initial.lastTaskVersion = QStringLiteral("v1");
        QVERIFY(h.start(true, initial));
        int patches = 0;
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.method == "PATCH") {
                ++patches;
                if (s.target.endsWith(objectId(1)))
                    return jsonReply(409, { { QStringLiteral("error"), QStringLiteral("Changed elsewhere.") } });
                return jsonReply(
                    200, { { QStringLiteral("task"), wireTask(2, QStringLiteral("Second!"), QStringLiteral("R1")) } });
            }
            if (s.target == QLatin1String("/api/tasks/version"))
                return jsonReply(200, { { QStringLiteral("version"), QStringLiteral("v1") } });
            return jsonReply(200, {});
        };
        h.ws->updateTask(first.id, TaskEdit { .title = QStringLiteral("First!") });
        h.ws->updateTask(second.id, TaskEdit { .title = QStringLiteral("Second!") });
        h.clock.advance(350ms);
        // Both writes have gone out, although the first was answered with a 409. Recording that
        // conflict changes the workspace in the middle of the pass, and this must not be taken for
        // a reason to start over.
        QVERIFY(h.waitFor([&] { return patches == 2 && !h.session->isSyncInFlight(); }));
        // Recording the conflict saved the workspace with a write still queued; the pass went on.
        QCOMPARE(h.ws->conflicts().size(), size_t(1));
        QCOMPARE(h.ws->data().pending.size(), size_t(1));
        QVERIFY(h.session->syncState().isSynced());
        // The open conflict does not bring a pass every 350 ms; the 30 s loop is not running here.
        h.clock.advance(5s);
        QTest::qWait(50);
        // Still two: the write that waits for the user's choice was not sent again.
        QCOMPARE(patches, 2);
    }

    void loopAndForeground()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        run(h.session->boot());
        const int afterBoot = h.server.seenFor(QStringLiteral("/api/tasks/version")).size();
        QCOMPARE(afterBoot, 1);
        // Passes since boot, counted by their version requests. The count is worked out anew at
        // each call, so it can be used inside the waits.
        auto passes = [&] { return h.server.seenFor(QStringLiteral("/api/tasks/version")).size() - afterBoot; };

        h.clock.advance(29s);
        QTest::qWait(20);
        QCOMPARE(passes(), 0);
        h.clock.advance(1s);
        QVERIFY(h.waitFor([&] { return passes() == 1 && !h.session->isSyncInFlight(); }));

        // Coming to the foreground does not start a pass right after another: 3 s later nothing
        // happens, 6 s later a pass runs. This holds with an empty queue, as here.
        h.clock.advance(3s);
        run(h.session->syncOnForeground()); // 3 s after a pass with nothing queued
        QCOMPARE(passes(), 1);
        h.clock.advance(3s);
        run(h.session->syncOnForeground()); // 6 s after
        QCOMPARE(passes(), 2);

        // A restart of the loops restarts the 30 s count.
        h.clock.advance(20s);
        run(h.session->boot());
        const int rebooted = passes();
        // The old loop ran at 30 s and would be due again at 60 s. The restart came at 56 s and
        // the clock now stands at 76 s, so a loop that had not been replaced would have run by
        // now. Ten seconds more complete the 30 s since the restart.
        h.clock.advance(20s);
        QTest::qWait(20);
        QCOMPARE(passes(), rebooted);
        h.clock.advance(10s);
        QVERIFY(h.waitFor([&] { return passes() == rebooted + 1; }));
        run(h.session->signOut());
        // Signing out ends the loop as well; otherwise it would go on asking the service for an
        // account that is no longer there.
        QVERIFY(h.session->syncLoopTask().isCancelled());
    }

    // --- keep theirs ---------------------------------------------------------------------------

    void keepTheirs_data()
    {
        QTest::addColumn<QString>("source"); // task, bare, page, none
        // The service's copy is looked for in steps: first the task by its id, whose reply may
        // hold the task in a field or be the task itself, then the first page of the list. The
        // last row finds it in neither place.
        QTest::newRow("reply with task") << "task";
        QTest::newRow("bare task") << "bare";
        QTest::newRow("first page") << "page";
        QTest::newRow("not found") << "none";
    }

    void keepTheirs()
    {
        QFETCH(QString, source);
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        const FocusTask mine = localTask(QStringLiteral("Mine"), objectId(4), QStringLiteral("R0"));
        initial.tasks = { mine };
        PendingWrite w = write(PendingWriteKind::updateTask, mine);
        w.title = mine.title;
        initial.pending = { w };
        initial.lastTaskVersion = QStringLiteral("v1");
        QVERIFY(h.start(true, initial));
        // The conflict is recorded straight into the workspace, with its write still queued, as it
        // would be after a 409. Resolving it has to clear both.
        h.ws->recordConflict(w);
        const QJsonObject theirs = wireTask(4, QStringLiteral("Theirs"), QStringLiteral("2025-01-02T00:00:00.000Z"));
        h.server.handler = [&](const ScriptedServer::Seen& s) -> Reply {
            if (s.target == QLatin1String("/api/tasks/") + objectId(4)) {
                if (source == QLatin1String("task"))
                    return jsonReply(200, { { QStringLiteral("task"), theirs } });
                if (source == QLatin1String("bare"))
                    return jsonReply(200, theirs);
                return jsonReply(404, { { QStringLiteral("error"), QStringLiteral("Gone.") } });
            }
            // Tells two requests for the same page apart. While the conflict is open, it is the
            // search for the service's copy, which finds it only in the row "page"; once the
            // conflict is closed, it is the list read of the pass, which the condition below
            // answers with the task.
            if (s.target == QLatin1String("/api/tasks?limit=50&page=1") && !h.ws->conflicts().empty())
                return jsonReply(200,
                    { { QStringLiteral("tasks"),
                        source == QLatin1String("page") ? QJsonArray { theirs } : QJsonArray() } });
            // Equal to the stored version, so the pass skips the list unless the stored version
            // was forgotten.
            if (s.target == QLatin1String("/api/tasks/version"))
                return jsonReply(200, { { QStringLiteral("version"), QStringLiteral("v1") } });
            if (s.target.startsWith(QLatin1String("/api/tasks?")))
                return jsonReply(200, { { QStringLiteral("tasks"), QJsonArray { theirs } } });
            return jsonReply(200, {});
        };
        run(h.session->resolveConflictKeepTheirs(w.id));
        QVERIFY(h.ws->conflicts().empty());
        QVERIFY(h.ws->data().pending.empty());
        // Whatever the fetch found, the pass after it reads the whole list again and shows theirs.
        QCOMPARE(titles(h.ws->data().tasks), QStringList { QStringLiteral("Theirs") });
        // Without a copy the stored version is forgotten, so the list is read whatever it says.
        const int fallbackReads = source == QLatin1String("page") || source == QLatin1String("none") ? 1 : 0;
        // Together with the line above: a copy found by id needs no list request, one found on the
        // first page needs 1, and one not found needs 2, the search and then the full read that
        // brings the service's copy after all.
        const int passReads = source == QLatin1String("none") ? 1 : 0;
        QCOMPARE(int(h.server.seenFor(QStringLiteral("/api/tasks")).size()), fallbackReads + passReads);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The generated file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSyncPass)
#include "TestSyncPass.moc"

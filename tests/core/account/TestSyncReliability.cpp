// The sync engine against the in-process local service through a network that misbehaves:
// changes made while requests fail reach the service exactly once and in order, conflicts
// resolve either way, and the failures users of sync apps report end without losing anything.
#include "SessionHarness.h"
#include "core/cloud/RecordConversion.h"
#include "core/kit/CloudHelpers.h"
#include "core/platform/FileSessionVault.h"
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FaultyNetwork.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QJsonArray>

using namespace kavori;
using namespace kavori::test;
using Fault = FaultyNetwork::Fault;
using namespace std::chrono_literals;

namespace {

// Every device in these tests signs in to this one account, which freshAccount() adds to the
// service it has just started.
const QString email = QStringLiteral("ada@example.com");
const QString password = QStringLiteral("correct horse battery");

// One installation of the application: its saved session and workspace file survive restart().
class Device {
public:
    // The service is kept by reference, so it must outlive the device. Two devices given different
    // folders share nothing but the account on the service.
    Device(service::LocalService& service, const QList<QSslCertificate>& authorities, const QString& folder)
        : m_service(service)
        , m_authorities(authorities)
        , m_folder(folder)
    {
        open();
    }

    // Declaration order matters: the API points at the network, the workspace is built on the
    // clock, and the session on both API and workspace. Members are destroyed in reverse, so the
    // session goes first and the network last.
    FaultyNetwork network;
    FakeClock clock;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;

    // Runs before any member is destroyed, so the session's tasks are stopped while the API and
    // workspace they use still exist.
    ~Device()
    {
        if (session)
            SessionHarness::stopTasks(*session);
    }

    // Quits and starts again on the same files.
    void restart()
    {
        // Tears down in the reverse order of open(), users before what they use. The network and
        // clock are not rebuilt, so a fault policy and the advanced fake time carry over a
        // restart.
        SessionHarness::stopTasks(*session);
        session.reset();
        ws.reset();
        api.reset();
        open();
    }

    bool signIn() { return run(session->signInWithPassword(email, password, {})); }

    // Lets the debounce fire and waits for the passes it starts.
    bool settle()
    {
        // The 400 ms pass on the fake clock only, while the 20 s limit is real time. True means
        // that no pass is in flight, not that the changes got through, so tests check the pending
        // queue separately.
        clock.advance(400ms);
        return QTest::qWaitFor([&] { return !session->isSyncInFlight(); }, 20000);
    }

    // Returns a copy of the first match, so a held result keeps its old title and remote id. Tests
    // look the task up again after a change, and use distinct titles within a device.
    std::optional<FocusTask> taskTitled(const QString& title) const
    {
        for (const FocusTask& t : ws->data().tasks) {
            if (t.title == title)
                return t;
        }
        return std::nullopt;
    }

private:
    void open()
    {
        // Builds in dependency order. Both file paths depend on the folder alone, so a second call
        // finds the session and workspace that the first one left there.
        api = std::make_unique<CloudAPI>(m_service.baseUrl(), &network,
            std::make_shared<FileSessionVault>(m_folder + QStringLiteral("/session.vault")),
            CloudEnvironment {
                nullptr, std::make_shared<test::FixedDeviceInfo>(), m_authorities, QStringLiteral("1.0.0") });
        ws = std::make_unique<Workspace>(m_folder + QStringLiteral("/workspace.json"), clock);
        session = std::make_unique<AccountSession>(*api, *ws);
    }

    service::LocalService& m_service;
    QList<QSslCertificate> m_authorities;
    QString m_folder;
};

} // namespace

// Each test calls freshAccount() first and then makes its devices as locals, so they are gone
// before the next test starts the service again.
class TestSyncReliability : public QObject {
    Q_OBJECT

    // On the real time, like the devices' sessions.
    ServiceFixture m_fixture;
    // Filled by freshAccount() once the service is running, and handed to each device made after
    // that.
    QList<QSslCertificate> m_authorities;
    // Numbers device and service folders alike, so no folder is used twice. With the tests run in
    // order, the first gets service-1 and device-2, the second service-3 and device-4.
    int m_devices = 0;

    std::unique_ptr<Device> newDevice()
    {
        return std::make_unique<Device>(
            *m_fixture.service, m_authorities, m_fixture.dir.filePath(QStringLiteral("device-%1").arg(++m_devices)));
    }

    // The service's tasks as a second client reads them, in the service's order.
    std::vector<FocusTask> serviceTasks(Device& reader)
    {
        // Goes through the reader's own network and so is subject to its fault policy; a failed
        // request gives an empty list. One page of 100 is enough, as no test holds more than 20
        // tasks.
        const CloudResult<QJsonValue> reply
            = run(reader.api->json(QStringLiteral("/api/tasks?limit=100&page=1"), "GET"));
        if (!reply)
            return {};
        return parseCloudList<FocusTask>(reply->toObject().value(QStringLiteral("tasks")).toArray(), parseCloudTask)
            .items;
    }

    int serviceSessions(Device& reader)
    {
        const CloudResult<QJsonValue> reply
            = run(reader.api->json(QStringLiteral("/api/focus-sessions?limit=100"), "GET"));
        // A failed request gives -1, which keeps it apart from an account that has no sessions.
        return reply ? int(reply->toObject().value(QStringLiteral("sessions")).toArray().size()) : -1;
    }

    // A fresh account for each test, so the service's lists start empty.
    void freshAccount()
    {
        service::LocalService::Options options = m_fixture.options();
        // A new data directory is what makes the lists start empty, since the fixture itself is
        // shared by all tests.
        options.dataDir = m_fixture.dir.filePath(QStringLiteral("service-%1").arg(++m_devices));
        options.clock = nullptr;
        QString error;
        QVERIFY2(m_fixture.start(options, &error), qPrintable(error));
        m_authorities = m_fixture.caCertificates();
        QVERIFY2(m_fixture.service->addPasswordUser(email, password, QStringLiteral("Ada"), false, &error),
            qPrintable(error));
    }

    // Device A's task T, synced, then changed by device B to "Theirs"; A changes it to "Mine"
    // and syncs, which the service refuses as a conflict.
    void makeConflict(Device& a, Device& b, bool misbehaving)
    {
        // The title is agreed on both devices before either edits it. A failed check in here
        // returns from this helper only, so the caller has to ask whether the test has failed.
        a.ws->addTask(QStringLiteral("Shared"));
        QVERIFY(a.settle());
        const std::optional<FocusTask> shared = a.taskTitled(QStringLiteral("Shared"));
        QVERIFY(shared && shared->remoteID);
        // This device has no change of its own to trigger a pass, so it pulls the task with an
        // explicit one.
        run(b.session->syncAll());
        QVERIFY(b.taskTitled(QStringLiteral("Shared")));
        b.ws->updateTask(b.taskTitled(QStringLiteral("Shared"))->id, TaskEdit { .title = QStringLiteral("Theirs") });
        QVERIFY(b.settle());
        // An empty queue shows that "Theirs" has been accepted, so the edit device A makes next
        // starts from an outdated version.
        QVERIFY(b.ws->data().pending.empty());

        // Faults start only now, so that the set-up above cannot fail because of them.
        if (misbehaving)
            a.network.policy = FaultyNetwork::randomShare(0.5, 7);
        a.ws->updateTask(shared->id, TaskEdit { .title = QStringLiteral("Mine") });
        // With faults on, a pass may end before the service gets to refuse the edit, so up to six
        // rounds are tried, stopping once the conflict is recorded.
        for (int i = 0; i < 6 && a.ws->conflicts().empty(); ++i) {
            QVERIFY(a.settle());
            run(a.session->syncAll());
        }
        // One pass without faults follows, which covers the case where all six rounds failed. It
        // also leaves the network working for the resolution.
        a.network.policy = {};
        run(a.session->syncAll());
        // Exactly one: further passes over the same refused edit must not record it again.
        QCOMPARE(a.ws->conflicts().size(), size_t(1));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before any test, so that nothing is read from or written to the user's own
        // standard paths.
        useIsolatedStandardPaths();
        QVERIFY(m_fixture.dir.isValid());
    }

    void twoHundredChangesWhileTheServiceMisbehaves()
    {
        freshAccount();
        auto a = newDevice();
        QVERIFY(a->signIn());
        // Set after signing in, so only the sync traffic meets the faults.
        a->network.policy = FaultyNetwork::randomShare(0.35, 2024);

        // 20 creates, 160 renames, 10 completions and 10 deletions: 200 changes.
        QMap<int, QString> title;
        int changes = 0;
        // Each change moves the clock 100 ms, and every tenth also settles, so changes pile up
        // between the waits. Over 200 changes that is 20 settles and 20 s + 8 s = 28 s of fake
        // time.
        auto changed = [&] {
            ++changes;
            a->clock.advance(100ms);
            if (changes % 10 == 0)
                QVERIFY(a->settle());
        };
        for (int i = 0; i < 20; ++i) {
            title[i] = QStringLiteral("Task %1").arg(i);
            QVERIFY(a->ws->addTask(title[i]));
            changed();
        }
        for (int version = 1; version <= 8; ++version) {
            for (int i = 0; i < 20; ++i) {
                // The map holds each task's current title, which is how the task is found again.
                // Task 3 goes from "Task 3" through "Task 3 v1" to "Task 3 v8".
                const std::optional<FocusTask> task = a->taskTitled(title[i]);
                QVERIFY2(task, qPrintable(title[i]));
                title[i] = QStringLiteral("Task %1 v%2").arg(i).arg(version);
                a->ws->updateTask(task->id, TaskEdit { .title = title[i] });
                changed();
            }
        }
        // Tasks 0 to 9 are completed here and 10 to 19 deleted below, so ten completed tasks
        // should remain.
        for (int i = 0; i < 10; ++i) {
            a->ws->toggleTask(a->taskTitled(title[i])->id);
            changed();
        }
        for (int i = 10; i < 20; ++i) {
            a->ws->deleteTask(a->taskTitled(title[i])->id);
            changed();
        }
        QCOMPARE(changes, 200);
        // Without this the test could pass on a network that never failed.
        QVERIFY(a->network.faulted > 0);

        // The service recovers; one clean pass.
        a->network.policy = {};
        run(a->session->syncAll());
        QVERIFY(a->session->syncState().isSynced());
        QVERIFY(a->ws->data().pending.empty());
        QVERIFY(a->ws->conflicts().empty());

        const std::vector<FocusTask> held = serviceTasks(*a);
        QStringList titles;
        for (const FocusTask& t : held) {
            titles << t.title;
            // All the survivors were completed, so an open task here means that a completion was
            // lost.
            QVERIFY2(t.completed, qPrintable(t.title));
        }
        // Both lists are sorted because only their content matters. Comparing whole lists also
        // catches a create that was applied twice, as its title would appear twice.
        titles.sort();
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << title[i];
        expected.sort();
        QCOMPARE(titles, expected);
        // The workspace shows the same list.
        QCOMPARE(a->ws->data().tasks.size(), held.size());
    }

    void aCreateWhoseReplyWasLostThenDeleted()
    {
        freshAccount();
        auto a = newDevice();
        QVERIFY(a->signIn());
        // The service carries out the create but the device never hears of it, so the task exists
        // there while this device has no remote id for it.
        a->network.policy = [](const QByteArray& method, const QString& path) {
            return method == "POST" && path == QLatin1String("/api/tasks") ? Fault::lostReply : Fault::none;
        };
        a->ws->addTask(QStringLiteral("Short-lived"));
        QVERIFY(a->settle());
        a->network.policy = {};
        a->ws->deleteTask(a->taskTitled(QStringLiteral("Short-lived"))->id);
        QVERIFY(a->settle());
        run(a->session->syncAll());
        QVERIFY(a->ws->data().pending.empty());
        // The create that got no answer is repeated with its client id and its task deleted.
        QVERIFY(serviceTasks(*a).empty());
        run(a->session->syncAll());
        QVERIFY(a->ws->data().tasks.empty()); // it does not come back with the pull
    }

    // The service made the task of a create whose reply was lost, and another device deleted it
    // before this one learnt its id: the repeated create is told the task is gone, and the task
    // goes here too, as any task deleted elsewhere does, instead of staying here alone for good.
    // Its edit made meanwhile goes with it.
    void aCreateWhoseReplyWasLostDeletedOnAnotherDevice()
    {
        freshAccount();
        auto a = newDevice();
        auto b = newDevice();
        QVERIFY(a->signIn());
        QVERIFY(b->signIn());
        // Creates are carried out but unanswered, and other task requests fail, so device A cannot
        // learn the id from a pull either.
        a->network.policy = [](const QByteArray& method, const QString& path) {
            if (method == "POST" && path == QLatin1String("/api/tasks"))
                return Fault::lostReply;
            return path.startsWith(QLatin1String("/api/tasks")) ? Fault::serverError : Fault::none;
        };
        a->ws->addTask(QStringLiteral("Deleted elsewhere"));
        QVERIFY(a->settle());
        a->ws->updateTask(a->taskTitled(QStringLiteral("Deleted elsewhere"))->id,
            TaskEdit { .title = QStringLiteral("Deleted elsewhere, renamed") });
        QVERIFY(a->settle());
        // Confirms the starting point: A has renamed a task whose remote id it still does not
        // know.
        QVERIFY(!a->taskTitled(QStringLiteral("Deleted elsewhere, renamed"))->remoteID);
        run(b->session->syncAll());
        const std::optional<FocusTask> there = b->taskTitled(QStringLiteral("Deleted elsewhere"));
        QVERIFY(there);
        b->ws->deleteTask(there->id);
        QVERIFY(b->settle());
        run(b->session->syncAll());
        QVERIFY(b->ws->data().pending.empty());
        QVERIFY(serviceTasks(*b).empty());

        a->network.policy = {};
        run(a->session->syncAll());
        // A second pass checks that the outcome lasts and the task does not return with a later
        // pull.
        run(a->session->syncAll());
        QVERIFY(a->ws->data().pending.empty());
        QCOMPARE(a->ws->data().tasks.size(), size_t(0));
        QVERIFY(serviceTasks(*a).empty());
    }

    void aTaskDeletedWhileItsCreateIsOnItsWay()
    {
        freshAccount();
        auto a = newDevice();
        QVERIFY(a->signIn());
        bool deleted = false;
        // The policy is consulted as the create is being sent, which lets the test delete the task
        // at just that moment. The flag is set before the deletion, so a repeated create does not
        // look up a task that is no longer there.
        a->network.policy = [&](const QByteArray& method, const QString& path) {
            if (method == "POST" && path == QLatin1String("/api/tasks") && !deleted) {
                deleted = true;
                a->ws->deleteTask(a->taskTitled(QStringLiteral("Brief"))->id);
            }
            return Fault::none;
        };
        a->ws->addTask(QStringLiteral("Brief"));
        QVERIFY(a->settle());
        run(a->session->syncAll());
        // Proves that the create was sent and the deletion happened during it, rather than the
        // test passing on an idle queue.
        QVERIFY(deleted);
        QVERIFY(a->ws->data().pending.empty());
        QVERIFY(a->ws->data().tasks.empty());
        QVERIFY(serviceTasks(*a).empty());
    }

    void conflictResolution_data()
    {
        QTest::addColumn<bool>("keepMine");
        QTest::addColumn<bool>("misbehaving");
        QTest::newRow("keep mine") << true << false;
        QTest::newRow("keep theirs") << false << false;
        QTest::newRow("keep mine, misbehaving service") << true << true;
        QTest::newRow("keep theirs, misbehaving service") << false << true;
    }

    void conflictResolution()
    {
        QFETCH(bool, keepMine);
        QFETCH(bool, misbehaving);
        freshAccount();
        auto a = newDevice();
        auto b = newDevice();
        QVERIFY(a->signIn());
        QVERIFY(b->signIn());
        makeConflict(*a, *b, misbehaving);
        // A failed check inside makeConflict() does not end this function, and front() below needs
        // a conflict to be there.
        if (QTest::currentTestFailed())
            return;

        // The id is copied out first, because resolving removes the conflict from the list.
        const QUuid conflict = a->ws->conflicts().front().id;
        if (keepMine)
            run(a->session->resolveConflictKeepMine(conflict));
        else
            run(a->session->resolveConflictKeepTheirs(conflict));
        const QString winner = keepMine ? QStringLiteral("Mine") : QStringLiteral("Theirs");
        QVERIFY(a->ws->conflicts().empty());
        QVERIFY(a->ws->data().pending.empty());
        QVERIFY(a->taskTitled(winner));
        const std::vector<FocusTask> held = serviceTasks(*a);
        QCOMPARE(held.size(), size_t(1));
        QCOMPARE(held.front().title, winner);
        // The other device must end with the same title. For "Mine" this shows that the winning
        // edit really travelled through the service.
        run(b->session->syncAll());
        QVERIFY(b->taskTitled(winner));
    }

    void reportedFailures_data()
    {
        // The row name is for the test report, while this value picks the branch below; "deleted"
        // is handled by the final else.
        QTest::addColumn<QString>("row");
        QTest::newRow("edited, quit, edited elsewhere, restarted") << "conflict after restart";
        QTest::newRow("focus round saved offline, restarted") << "focus round";
        QTest::newRow("service clock hours off") << "clock";
        QTest::newRow("deleted on the service while edited here") << "deleted";
    }

    void reportedFailures()
    {
        QFETCH(QString, row);
        freshAccount();
        auto a = newDevice();
        auto b = newDevice();
        QVERIFY(a->signIn());
        QVERIFY(b->signIn());

        if (row == QLatin1String("conflict after restart")) {
            a->ws->addTask(QStringLiteral("Essay"));
            QVERIFY(a->settle());
            // This device edits and quits before its pass.
            a->ws->updateTask(
                a->taskTitled(QStringLiteral("Essay"))->id, TaskEdit { .title = QStringLiteral("Essay, my draft") });
            // There is no settle() before this, so the edit is carried over the restart by the
            // workspace file alone.
            a->restart();
            run(b->session->syncAll());
            b->ws->updateTask(
                b->taskTitled(QStringLiteral("Essay"))->id, TaskEdit { .title = QStringLiteral("Essay, their draft") });
            QVERIFY(b->settle());
            // Boots instead of signing in again: the session comes from the vault file left in the
            // device's folder.
            run(a->session->boot());
            // The conflict is recorded and both versions are within reach.
            QCOMPARE(a->ws->conflicts().size(), size_t(1));
            QCOMPARE(a->ws->conflicts().front().write.title, std::optional<QString>(QStringLiteral("Essay, my draft")));
            QVERIFY(a->taskTitled(QStringLiteral("Essay, my draft")));
            QCOMPARE(serviceTasks(*a).front().title, QStringLiteral("Essay, their draft"));
            // The refused edit stays queued while its conflict waits for a decision.
            QCOMPARE(a->ws->data().pending.size(), size_t(1));
        } else if (row == QLatin1String("focus round")) {
            // The first try reaches the service but its answer is lost, then the app restarts.
            int tries = 0;
            // The first POST is carried out with its answer lost, and every later one is refused,
            // so the round stays queued although the service already has it.
            a->network.policy = [&](const QByteArray& method, const QString& path) {
                if (method == "POST" && path == QLatin1String("/api/focus-sessions"))
                    return ++tries == 1 ? Fault::lostReply : Fault::refused;
                return Fault::none;
            };
            // Plays a 25 minute round on the fake clock and saves it, which queues one write.
            a->ws->start();
            a->clock.advance(25min);
            a->ws->finishCurrentRound(a->clock.now());
            a->ws->saveCompletedDraft(false);
            QCOMPARE(a->ws->data().pending.size(), size_t(1));
            QVERIFY(a->settle());
            QCOMPARE(a->ws->data().pending.size(), size_t(1));
            a->restart();
            a->network.policy = {}; // back on line
            run(a->session->boot());
            QVERIFY(a->ws->data().pending.empty());
            // The first try had already created the session, so a count of 1 shows that the repeat
            // after the restart did not add a second.
            QCOMPARE(serviceSessions(*a), 1);
            QVERIFY(a->ws->data().stats); // from the service's insights
            QCOMPARE(a->ws->lastReceipt(), std::optional<QString>(QStringLiteral("Session saved to your account")));
        } else if (row == QLatin1String("clock")) {
            // This machine's clock is five hours behind the service's.
            a->clock.setWallClock(Instant::fromUnixSeconds(QDateTime::currentSecsSinceEpoch() - 5 * 3600));
            a->ws->addTask(QStringLiteral("Lab report"));
            QVERIFY(a->settle());
            // Each edit follows a synced one. If versions were compared by this machine's time, an
            // edit would look 5 * 3600 = 18000 seconds old and could be taken for outdated.
            for (int i = 1; i <= 3; ++i) {
                a->ws->updateTask(
                    a->ws->data().tasks.front().id, TaskEdit { .title = QStringLiteral("Lab report %1").arg(i) });
                QVERIFY(a->settle());
            }
            QVERIFY(a->ws->conflicts().empty());
            QVERIFY(a->ws->data().pending.empty());
            QCOMPARE(serviceTasks(*a).front().title, QStringLiteral("Lab report 3"));
            run(b->session->syncAll());
            QVERIFY(b->taskTitled(QStringLiteral("Lab report 3")));
        } else {
            a->ws->addTask(QStringLiteral("Old task"));
            QVERIFY(a->settle());
            run(b->session->syncAll());
            b->ws->deleteTask(b->taskTitled(QStringLiteral("Old task"))->id);
            QVERIFY(b->settle());
            // Device A has not synced since the deletion, so it still holds the task and can edit
            // it.
            a->ws->updateTask(a->taskTitled(QStringLiteral("Old task"))->id,
                TaskEdit { .title = QStringLiteral("Old task, edited") });
            QVERIFY(a->settle());
            // The service refuses the edit of a task it no longer has: nothing stays queued, no
            // conflict, and the list matches the service's.
            QVERIFY(a->ws->data().pending.empty());
            QVERIFY(a->ws->conflicts().empty());
            QVERIFY(serviceTasks(*a).empty());
            QVERIFY(a->ws->data().tasks.empty());
            QVERIFY(a->session->syncState().isSynced());
        }
    }
};

// Runs the tests with an event loop but no GUI, which the waits in settle() depend on.
QTEST_GUILESS_MAIN(TestSyncReliability)
#include "TestSyncReliability.moc"

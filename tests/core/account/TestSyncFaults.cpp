// Ways two devices of one user lost or doubled data against the local service, each reproduced
// with the smallest set-up that shows it: a round counted twice, a selection lost on a task's
// first pull, a register folder wiped by a device that never saw it, a deleted task coming back,
// a stale shared timer stopping a round, an older notebook copy overwriting a newer upload, a
// retried task edit wedging as a false conflict, and one account's data sent into another.
#include "ConvergenceHarness.h"
#include "core/notes/CloudNotePayload.h"
#include "core/notes/LibraryRegister.h"
#include "service/host/Database.h"
#include "service/host/ServiceContext.h"
#include "tests/support/WorkspaceProbe.h"

#include <QSqlQuery>
#include <QTimer>

using namespace kavori;
using namespace kavori::test;
using Fault = FaultyNetwork::Fault;
using namespace std::chrono_literals;

namespace {

bool isTaskPath(const QString& path)
{
    return path.startsWith(QLatin1String("/api/tasks/")) && !path.startsWith(QLatin1String("/api/tasks/version"));
}

// Three task changes and a notebook the account has not received: what device a holds after
// makeUnsentWork.
const UnsentWork unsentMade { 3, 1 };

void makeUnsentWork(SyncDevice& a)
{
    const std::optional<FocusTask> essay = a.taskTitled(QStringLiteral("Essay"));
    const std::optional<FocusTask> lab = a.taskTitled(QStringLiteral("Lab report"));
    QVERIFY(essay && lab);
    a.ws->updateTask(essay->id, TaskEdit { .title = QStringLiteral("Essay v2") });
    a.ws->toggleTask(lab->id);
    a.ws->addTask(QStringLiteral("Reading"));
    a.ws->createNotebook(QStringLiteral("Chem notes"), QStringLiteral("sage"), QStringLiteral("blank"));
}

UnsentWork heldBack(const SyncDevice& d)
{
    return UnsentWork::in(d.ws->data(), d.ws->conflicts());
}

int countOf(const QStringList& entries, const QString& part)
{
    return int(std::count_if(entries.begin(), entries.end(), [&](const QString& e) { return e.contains(part); }));
}

} // namespace

class TestSyncFaults : public QObject {
    Q_OBJECT

    // The service's task list as a plain client reads it.
    static std::vector<FocusTask> serviceTasks(Fleet& fleet)
    {
        const CloudResult<QJsonValue> reply
            = run(fleet.reader->api->json(QStringLiteral("/api/tasks?limit=100&page=1"), "GET"));
        if (!reply)
            return {};
        return parseCloudList<FocusTask>(reply->toObject().value(QStringLiteral("tasks")).toArray(), parseCloudTask)
            .items;
    }

    static QJsonObject serviceRuntime(Fleet& fleet)
    {
        const CloudResult<QJsonValue> reply = run(fleet.reader->api->json(QStringLiteral("/api/focus-runtime"), "GET"));
        return reply && reply->isObject() ? reply->toObject() : QJsonObject();
    }

    static qint64 recordedMinutes(const Workspace& ws)
    {
        qint64 seconds = 0;
        for (const FocusRecord& r : ws.data().records)
            seconds += r.seconds;
        return seconds / 60;
    }

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // One round is one record everywhere, whether the answer to its save arrived or not.
    void aSavedRoundIsCountedOnce_data()
    {
        QTest::addColumn<bool>("answerLost");
        QTest::addColumn<bool>("restart");
        QTest::newRow("answer arrived") << false << false;
        QTest::newRow("answer lost, pulled in the same pass") << true << false;
        QTest::newRow("answer lost, app restarted before the retry") << true << true;
    }

    void aSavedRoundIsCountedOnce()
    {
        QFETCH(bool, answerLost);
        QFETCH(bool, restart);
        Fleet fleet;
        QVERIFY(fleet.start(2));
        SyncDevice& a = fleet[0];
        a.ws->addTask(QStringLiteral("Essay"));
        a.sync();
        bool lostOnce = false;
        a.network.policy = [&](const QByteArray& method, const QString& path) {
            if (answerLost && !lostOnce && method == "POST" && path == QLatin1String("/api/focus-sessions")) {
                lostOnce = true;
                return Fault::lostReply;
            }
            return Fault::none;
        };
        a.ws->start();
        fleet.clock.advance(25min);
        a.ws->finishCurrentRound(fleet.clock.now());
        a.ws->saveCompletedDraft(false);
        a.sync();
        QCOMPARE(a.ws->data().records.size(), size_t(1));
        QCOMPARE(recordedMinutes(*a.ws), qint64(25));
        if (restart)
            a.restart();
        a.sync();
        a.sync();
        QVERIFY(a.ws->data().pending.empty());
        QCOMPARE(a.ws->data().records.size(), size_t(1));
        QCOMPARE(recordedMinutes(*a.ws), qint64(25));
        QVERIFY(a.ws->data().records.front().remoteID);
        // The other device and the service see the same single round.
        fleet[1].sync();
        QCOMPARE(fleet[1].ws->data().records.size(), size_t(1));
        QCOMPARE(fleet[1].ws->data().records.front().remoteID, a.ws->data().records.front().remoteID);
    }

    // A task made here gets its service-derived id at its first pull; the selection and the
    // running round follow it.
    void theSelectionFollowsATasksFirstPull()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& a = fleet[0];
        a.ws->addTask(QStringLiteral("Reading"));
        a.sync();
        const std::optional<FocusTask> essay = a.ws->addTask(QStringLiteral("Essay"));
        QVERIFY(essay);
        a.ws->setActiveTaskID(essay->id);
        a.ws->start();
        a.sync();
        const std::optional<FocusTask> pulled = a.taskTitled(QStringLiteral("Essay"));
        QVERIFY(pulled && pulled->remoteID);
        QVERIFY(pulled->id != essay->id); // the pull gave it the id derived from the service's
        QCOMPARE(a.ws->activeTaskID(), std::optional<QUuid>(pulled->id));
        fleet.clock.advance(25min);
        a.ws->finishCurrentRound(fleet.clock.now());
        QVERIFY(a.ws->completedDraft());
        QCOMPARE(a.ws->completedDraft()->taskTitle, QStringLiteral("Essay"));
        QCOMPARE(a.ws->completedDraft()->taskID, pulled->remoteID);
    }

    // A push deletes only the register folders this device knew and removed.
    void aPushLeavesFoldersItNeverSaw()
    {
        Fleet fleet;
        QVERIFY(fleet.start(2));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        const std::optional<NoteFolder> old = a.ws->createFolder(QStringLiteral("Old"));
        QVERIFY(old);
        run(a.session->pushLibraryChanges());
        b.sync();
        // B makes a folder; A, which has not pulled since, makes one of its own and removes Old.
        QVERIFY(b.ws->createFolder(QStringLiteral("Physics")));
        run(b.session->pushLibraryChanges());
        QVERIFY(a.ws->createFolder(QStringLiteral("Chemistry")));
        a.ws->deleteFolder(old->id);
        run(a.session->pushLibraryChanges());

        const CloudResult<QJsonValue> reply = run(fleet.reader->api->json(QStringLiteral("/api/notes/library"), "GET"));
        QVERIFY(reply && reply->isObject());
        QStringList names;
        for (const NoteFolder& f : parseCloudLibrary(reply->toObject()).folders)
            names << f.name;
        names.sort();
        QCOMPARE(names, QStringList({ QStringLiteral("Chemistry"), QStringLiteral("Physics") }));
        QVERIFY(fleet.bringToRest());
        const QString divergence = fleet.divergence();
        QVERIFY2(divergence.isEmpty(), qPrintable(divergence));
        QCOMPARE(a.ws->data().folders.size(), size_t(2));
    }

    // A task deleted here stays gone while its delete waits, and nothing more is sent for it.
    void aDeletedTaskStaysGoneWhileItsDeleteWaits()
    {
        Fleet fleet;
        QVERIFY(fleet.start(2));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        a.ws->addTask(QStringLiteral("Old notes"));
        a.sync();
        const std::optional<FocusTask> doomed = a.taskTitled(QStringLiteral("Old notes"));
        QVERIFY(doomed && doomed->remoteID);
        // Another device changes the list, so A's next pull reads it whole.
        b.ws->addTask(QStringLiteral("Lab report"));
        b.sync();

        QStringList sentForDoomed;
        a.network.policy = [&](const QByteArray& method, const QString& path) {
            if (isTaskPath(path) && path.contains(*doomed->remoteID)) {
                sentForDoomed << QString::fromLatin1(method);
                if (method == "DELETE")
                    return Fault::refused;
            }
            return Fault::none;
        };
        a.ws->deleteTask(doomed->id);
        a.sync();
        QVERIFY(a.taskTitled(QStringLiteral("Lab report")));
        QVERIFY(!a.taskTitled(QStringLiteral("Old notes")));
        QCOMPARE(a.ws->data().pending.size(), size_t(1));
        // A queued edit of the task (made before it left the list) is never sent.
        PendingWrite edit;
        edit.id = QUuid::createUuid();
        edit.kind = PendingWriteKind::updateTask;
        edit.taskID = doomed->id;
        edit.remoteTaskID = doomed->remoteID;
        edit.title = QStringLiteral("Old notes, edited");
        a.ws->editData([&](WorkspaceSnapshot& d) { d.pending.push_back(edit); });
        a.sync();
        QVERIFY(!a.taskTitled(QStringLiteral("Old notes")));

        a.network.policy = [&](const QByteArray& method, const QString& path) {
            if (isTaskPath(path) && path.contains(*doomed->remoteID))
                sentForDoomed << QString::fromLatin1(method);
            return Fault::none;
        };
        a.sync();
        QVERIFY(a.ws->data().pending.empty());
        QVERIFY(!sentForDoomed.contains(QStringLiteral("PATCH")));
        QVERIFY(sentForDoomed.contains(QStringLiteral("DELETE")));
        const std::vector<FocusTask> held = serviceTasks(fleet);
        QCOMPARE(held.size(), size_t(1));
        QCOMPARE(held.front().title, QStringLiteral("Lab report"));
    }

    // A shared timer older than the local one never replaces it; the local state is sent again.
    void aStaleSharedTimerDoesNotStopARound()
    {
        Fleet fleet;
        QVERIFY(fleet.start(2));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        SessionHarness::stopTasks(*a.session); // no live stream: the pass pulls the timer
        // B ran a round and reset its timer: the service holds B's idle state.
        b.ws->start();
        b.ws->reset();
        QVERIFY(QTest::qWaitFor([&] {
            return serviceRuntime(fleet)
                       .value(QStringLiteral("runtime"))
                       .toObject()
                       .value(QStringLiteral("status"))
                       .toString()
                == QLatin1String("idle");
        }));
        fleet.clock.advance(1min);

        // A starts a round; its push fails once.
        int puts = 0;
        a.network.policy = [&](const QByteArray& method, const QString& path) {
            if (method == "PUT" && path == QLatin1String("/api/focus-runtime") && ++puts == 1)
                return Fault::refused;
            return Fault::none;
        };
        a.ws->start();
        QVERIFY(QTest::qWaitFor([&] { return puts == 1; }));
        QTest::qWait(50);
        a.sync();
        QVERIFY(a.ws->running());
        QVERIFY(a.ws->midSession());
        // The local state went out again and now stands at the service.
        QVERIFY(QTest::qWaitFor([&] {
            return serviceRuntime(fleet)
                       .value(QStringLiteral("runtime"))
                       .toObject()
                       .value(QStringLiteral("status"))
                       .toString()
                == QLatin1String("running");
        }));
        QVERIFY(puts >= 2);
    }

    // An upload always sends the workspace's latest copy of its notebook.
    void anOlderNotebookCopyNeverOverwritesANewerUpload()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& a = fleet[0];
        // Two notebooks made while the service refused them.
        a.network.policy = [](const QByteArray& method, const QString& path) {
            return method == "PUT" && path.startsWith(QLatin1String("/api/notes")) ? Fault::refused : Fault::none;
        };
        // The pull uploads them newest first: the second notebook goes after the first.
        const Notebook second
            = a.ws->createNotebook(QStringLiteral("History"), QStringLiteral("sage"), QStringLiteral("blank"));
        a.ws->addPage(second.id, QStringLiteral("blank"));
        const Notebook first
            = a.ws->createNotebook(QStringLiteral("Biology"), QStringLiteral("sage"), QStringLiteral("blank"));
        QTest::qWait(100);
        QVERIFY(std::none_of(a.ws->data().notebooks.begin(), a.ws->data().notebooks.end(),
            [](const Notebook& n) { return n.isCloudSynced; }));

        // Back on line: the pass uploads both; while the first is on its way the user removes the
        // second notebook's extra page, which uploads the newer copy at once.
        int puts = 0;
        a.network.policy = [&](const QByteArray& method, const QString& path) {
            if (method == "PUT" && path == QLatin1String("/api/notes") && ++puts == 1)
                QTimer::singleShot(0, [&] {
                    fleet.clock.advance(1s);
                    a.ws->deletePage(second.id, 1);
                });
            return Fault::none;
        };
        a.sync();
        // The first notebook and the newer copy of the second; then whatever else follows.
        QVERIFY(QTest::qWaitFor([&] { return puts >= 2; }));
        QTest::qWait(500);
        const CloudResult<QJsonValue> reply
            = run(fleet.reader->api->json(QStringLiteral("/api/notes?id=") + second.id, "GET"));
        QVERIFY(reply && reply->isObject());
        const std::optional<Notebook> held
            = parseCloudNotebook(reply->toObject().value(QStringLiteral("note")).toObject());
        QVERIFY(held);
        QCOMPARE(held->pages.size(), size_t(1));
        Q_UNUSED(first);
    }

    // A retried edit that the service already applied counts as done; later edits carry the
    // service's current version and nothing piles up as a false conflict.
    void aRetriedEditAlreadyAppliedIsNotAConflict_data()
    {
        QTest::addColumn<int>("edits");
        QTest::addColumn<double>("lostShare"); // share of update replies lost after the service applied them
        QTest::newRow("one lost reply") << 2 << -1.0;
        QTest::newRow("a fifth of replies lost") << 40 << 0.2;
    }

    void aRetriedEditAlreadyAppliedIsNotAConflict()
    {
        QFETCH(int, edits);
        QFETCH(double, lostShare);
        Fleet fleet;
        QVERIFY(fleet.start(2));
        SyncDevice& a = fleet[0];
        a.ws->addTask(QStringLiteral("Draft"));
        a.sync();
        const QUuid id = a.taskTitled(QStringLiteral("Draft"))->id;
        QRandomGenerator random(42);
        int patches = 0;
        int lost = 0;
        a.network.policy = [&](const QByteArray& method, const QString& path) {
            if (method != "PATCH" || !isTaskPath(path))
                return Fault::none;
            const bool lose = lostShare < 0 ? ++patches == 1 : random.generateDouble() < lostShare;
            lost += lose ? 1 : 0;
            return lose ? Fault::lostReply : Fault::none;
        };
        QString title;
        for (int i = 1; i <= edits; ++i) {
            title = QStringLiteral("Draft %1").arg(i);
            a.ws->updateTask(id, TaskEdit { .title = title });
            a.sync();
        }
        QVERIFY(lost > 0);
        a.network.policy = {};
        a.sync();
        QVERIFY(a.ws->conflicts().empty());
        QVERIFY(a.ws->data().pending.empty());
        QVERIFY(a.session->syncState().isSynced());
        const std::vector<FocusTask> held = serviceTasks(fleet);
        QCOMPARE(held.size(), size_t(1));
        QCOMPARE(held.front().title, title);
        QCOMPARE(a.ws->data().tasks.front().revision, held.front().revision);
        fleet[1].sync();
        QVERIFY(fleet[1].taskTitled(title));
    }

    // A session that ends without the user asking (every session revoked from another device,
    // expired, or refused with a 401), at a start or while running: what the account has not
    // received stays on this computer, the sign-in screen says so, a later start keeps it, and
    // signing in again to the same account sends each piece once.
    void unsentWorkOutlivesASessionThatEnds_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("atStart");
        for (const char* cause : { "revoked", "expired", "refused" }) {
            QTest::addRow("%s, at start", cause) << QString::fromLatin1(cause) << true;
            QTest::addRow("%s, while running", cause) << QString::fromLatin1(cause) << false;
        }
    }
    void unsentWorkOutlivesASessionThatEnds()
    {
        QFETCH(QString, cause);
        QFETCH(bool, atStart);
        Fleet fleet;
        QVERIFY(fleet.start(2));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        a.ws->addTask(QStringLiteral("Essay"));
        a.ws->addTask(QStringLiteral("Lab report"));
        QVERIFY(fleet.settle());
        QVERIFY(a.sync());
        QVERIFY(heldBack(a).isEmpty());

        const auto refuseAll = [](const QByteArray&, const QString&) { return Fault::unauthorised; };
        const auto endSession = [&] {
            if (cause == QLatin1String("revoked")) {
                QVERIFY(run(b.session->revokeAllSessions()));
            } else if (cause == QLatin1String("expired")) {
                service::Database& db = fleet.service->context().db();
                QSqlQuery query(db.connection());
                QVERIFY(db.run(query, QStringLiteral("UPDATE sessions SET expires_ms = 1")));
            } else {
                a.network.policy = refuseAll;
            }
        };
        if (atStart) {
            // Made offline, then the session ends elsewhere, then the next start.
            a.network.policy = [](const QByteArray&, const QString&) { return Fault::refused; };
            makeUnsentWork(a);
            QVERIFY(fleet.settle());
            a.useInjector();
            endSession();
            a.restart();
            run(a.session->boot());
        } else {
            // Made after the session ended; the next pass finds it ended.
            endSession();
            makeUnsentWork(a);
            QVERIFY(fleet.settle());
            a.sync();
        }
        QVERIFY(!a.session->user());
        QCOMPARE(a.session->authError(), std::optional(AccountSession::keptAfterSessionEndedMessage()));
        QCOMPARE(heldBack(a), unsentMade);

        // A later start, with no session left, keeps it and says so again.
        a.restart();
        run(a.session->boot());
        QVERIFY(!a.session->user());
        QCOMPARE(heldBack(a), unsentMade);
        QCOMPARE(a.session->authError(), std::optional(AccountSession::keptAfterSessionEndedMessage()));

        // Signed in again: everything reaches the account once.
        a.useInjector();
        QVERIFY(a.signIn(Fleet::email(), Fleet::password));
        if (cause != QLatin1String("refused")) {
            QVERIFY(b.signIn(Fleet::email(), Fleet::password));
            QVERIFY(fleet.reader->signIn(Fleet::email(), Fleet::password));
            SessionHarness::stopTasks(*fleet.reader->session);
        }
        QVERIFY(fleet.bringToRest());
        const QString divergence = fleet.divergence();
        QVERIFY2(divergence.isEmpty(), qPrintable(divergence));
        const Holdings held = fleet.serviceHoldings();
        QCOMPARE(countOf(held.tasks, QStringLiteral("|Essay v2|")), 1);
        QCOMPARE(countOf(held.tasks, QStringLiteral("|Reading|")), 1);
        QCOMPARE(countOf(held.tasks, QStringLiteral("|Lab report|1|")), 1);
        QCOMPARE(held.tasks.size(), 3);
        QCOMPARE(countOf(held.notebooks, QStringLiteral("|Chem notes|")), 1);
    }

    // Signing in to another account while an ended session's work waits here asks first: kept,
    // the sign-in is undone and the work later reaches its own account; let go, it is gone and
    // nothing of it reaches the other account.
    void anotherAccountAsksBeforeKeptWorkGoes_data()
    {
        QTest::addColumn<bool>("letGo");
        QTest::newRow("kept") << false;
        QTest::newRow("let go") << true;
    }
    void anotherAccountAsksBeforeKeptWorkGoes()
    {
        QFETCH(bool, letGo);
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& a = fleet[0];
        QString error;
        const QString other = QStringLiteral("bo@example.com");
        QVERIFY2(fleet.service->addPasswordUser(other, Fleet::password, QStringLiteral("Bo"), false, &error),
            qPrintable(error));
        a.ws->addTask(QStringLiteral("Essay"));
        a.ws->addTask(QStringLiteral("Lab report"));
        QVERIFY(fleet.settle());
        QVERIFY(a.sync());
        a.network.policy = [](const QByteArray&, const QString&) { return Fault::unauthorised; };
        makeUnsentWork(a);
        QVERIFY(fleet.settle());
        a.sync();
        QVERIFY(!a.session->user());
        QCOMPARE(heldBack(a), unsentMade);

        int asked = 0;
        UnsentWork told;
        a.session->askBeforeDroppingUnsent = [&](UnsentWork kept) -> QCoro::Task<bool> {
            ++asked;
            told = kept;
            co_return letGo;
        };
        a.useInjector();
        QCOMPARE(a.signIn(other, Fleet::password), letGo);
        QCOMPARE(asked, 1);
        QCOMPARE(told, unsentMade);
        if (!letGo) {
            QVERIFY(!a.session->user());
            QCOMPARE(heldBack(a), unsentMade);
            QVERIFY(a.signIn(Fleet::email(), Fleet::password));
            QCOMPARE(asked, 1);
            QVERIFY(fleet.bringToRest());
            const Holdings held = fleet.serviceHoldings();
            QCOMPARE(countOf(held.tasks, QStringLiteral("|Reading|")), 1);
            QCOMPARE(countOf(held.notebooks, QStringLiteral("|Chem notes|")), 1);
            QVERIFY(heldBack(a).isEmpty());
        } else {
            QVERIFY(a.session->user());
            QVERIFY(heldBack(a).isEmpty());
            QVERIFY(fleet.settle());
            a.sync();
            const Holdings mine = Fleet::holdingsOf(*a.ws);
            QVERIFY2(mine.tasks.isEmpty() && mine.notebooks.isEmpty(), qPrintable(mine.describe()));
        }
    }

    // The line under the timer saying the service could not be reached goes once a pass reaches
    // it; it stays while the service is still out of reach, and a line of another kind stays.
    void aConnectionLineGoesWhenTheServiceAnswers_data()
    {
        QTest::addColumn<int>("uploadFault"); // how the notebook's upload failed
        QTest::addColumn<bool>("passReaches");
        QTest::addColumn<bool>("lineStays");
        QTest::newRow("no connection, service back") << int(Fault::refused) << true << false;
        QTest::newRow("no connection, service still away") << int(Fault::refused) << false << true;
        QTest::newRow("refused by the service, service back") << int(Fault::serverError) << true << true;
    }
    void aConnectionLineGoesWhenTheServiceAnswers()
    {
        QFETCH(int, uploadFault);
        QFETCH(bool, passReaches);
        QFETCH(bool, lineStays);
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& a = fleet[0];
        a.network.policy = [&](const QByteArray&, const QString& path) {
            return path.startsWith(QLatin1String("/api/focus-runtime/stream")) ? Fault::none : Fault(uploadFault);
        };
        a.ws->createNotebook(QStringLiteral("Chem notes"), QStringLiteral("sage"), QStringLiteral("blank"));
        QVERIFY(fleet.settle());
        const std::optional<QString> line = a.ws->lastReceipt();
        QVERIFY(line);
        QCOMPARE(*line == AccountSession::unreachableMessage(), uploadFault == int(Fault::refused));

        a.network.policy = [&](const QByteArray&, const QString& path) {
            return passReaches || path.startsWith(QLatin1String("/api/focus-runtime/stream")) ? Fault::none
                                                                                              : Fault::refused;
        };
        a.sync();
        QCOMPARE(a.session->syncState().isSynced(), passReaches);
        if (lineStays) {
            QCOMPARE(a.ws->lastReceipt(), line);
        } else {
            QCOMPARE(a.ws->lastReceipt(), std::nullopt);
            QCOMPARE(a.session->authError(), std::nullopt);
            QCOMPARE(countOf(Fleet::holdingsOf(*a.ws).notebooks, QStringLiteral("|Chem notes|")), 1);
        }
    }

    // After a sign-out, nothing queued for or pulled from that account goes into another one.
    void nothingCrossesIntoAnotherAccount()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& a = fleet[0];
        QString error;
        const QString other = QStringLiteral("bo@example.com");
        QVERIFY2(fleet.service->addPasswordUser(other, Fleet::password, QStringLiteral("Bo"), false, &error),
            qPrintable(error));

        a.ws->addHabit(QStringLiteral("Stretch"));
        a.ws->addExam(QStringLiteral("Finals"), QStringLiteral("Maths"), QStringLiteral("2025-06-01"));
        a.ws->parkThought(QStringLiteral("Call the library"));
        const Notebook notebook
            = a.ws->createNotebook(QStringLiteral("Ada's notes"), QStringLiteral("sage"), QStringLiteral("blank"));
        a.ws->addFlashcard(notebook.id, QStringLiteral("Front"), QStringLiteral("Back"));
        a.sync();
        QTest::qWait(200);
        // Made while the service cannot be reached: still queued at sign-out.
        a.network.policy = [](const QByteArray&, const QString& path) {
            return path.startsWith(QLatin1String("/api/auth")) ? Fault::none : Fault::refused;
        };
        a.ws->addTask(QStringLiteral("Ada's task"));
        a.ws->addHabit(QStringLiteral("Ada's offline habit"));
        a.ws->setWeeklyGoalMinutes(420);
        a.ws->start();
        fleet.clock.advance(25min);
        a.ws->finishCurrentRound(fleet.clock.now());
        a.ws->saveCompletedDraft(false);
        QTest::qWait(100);
        run(a.session->signOut());
        a.network.policy = {};

        QVERIFY(a.signIn(other, Fleet::password));
        a.sync();
        QTest::qWait(200);
        a.sync();
        const WorkspaceSnapshot& d = a.ws->data();
        QVERIFY(d.tasks.empty());
        QVERIFY(d.records.empty());
        QVERIFY(d.habits.empty());
        QVERIFY(d.exams.empty());
        QVERIFY(d.parkingLot.empty());
        QVERIFY(d.flashcards.empty());
        QVERIFY(d.notebooks.empty());
        // And the other account on the service holds nothing of Ada's.
        auto bo = std::make_unique<SyncDevice>(
            *fleet.service, fleet.authorities, fleet.dir.filePath(QStringLiteral("bo")), fleet.clock, 5);
        QVERIFY(bo->signIn(other, Fleet::password));
        bo->sync();
        QTest::qWait(200);
        const Holdings held = Fleet::holdingsOf(*bo->ws);
        QVERIFY2(held.tasks.isEmpty() && held.records.isEmpty() && held.habits.isEmpty() && held.exams.isEmpty()
                && held.notebooks.isEmpty(),
            qPrintable(held.describe()));
        QVERIFY(bo->ws->data().parkingLot.empty());
        // Nor the goal changed here for Ada's account and never sent to it.
        const CloudResult<QJsonValue> preferences = run(bo->api->json(QStringLiteral("/api/preferences"), "GET"));
        QVERIFY(preferences && preferences->isObject());
        QCOMPARE(preferences->toObject().value(QStringLiteral("weeklyFocusGoal")).toInteger(), 300);
    }
};

QTEST_GUILESS_MAIN(TestSyncFaults)
#include "TestSyncFaults.moc"

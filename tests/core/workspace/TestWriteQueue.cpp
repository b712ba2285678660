/*
 * Tests how a workspace's queue of pending writes and its list of conflicts change together.
 * ConflictSetup prepares a snapshot and WorkspaceProbe opens a workspace on it; the conflict tests
 * then record a refused write and go on to resolve it, record it again or reopen the file. They
 * compare the queue as text or field by field, along with the tasks, the conflicts and, where it
 * matters, the events raised and whether the file was written. Calling forget() between recording
 * and resolving leaves only the effects of resolving to be checked.
 */
#include "core/kit/Uuid.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>

using namespace kavori;
using namespace std::chrono_literals;
using kavori::test::makeTask;
using kavori::test::WorkspaceProbe;

namespace {

// The same day that offlineTaskLifecycle expects as the due date of a task added without one.
const QString today = QStringLiteral("2025-01-01");

// Each call makes a fresh write id, so two calls with equal arguments still give two different
// writes. The default service id belongs to Essay; writes for Other must pass R2. The revision
// "rev1" is always set, which lets the keepMine tests see where the check has been removed.
PendingWrite update(const QUuid& taskID, const QString& title, std::optional<QString> remote = QStringLiteral("R1"))
{
    PendingWrite w { newUuid(), PendingWriteKind::updateTask, taskID };
    w.remoteTaskID = std::move(remote);
    w.expectedUpdatedAt = QStringLiteral("rev1");
    w.title = title;
    return w;
}

// Has no task id and no expected revision, so the service id is its only tie to a task. The two
// instants appear as "started=1 ended=2" in the queue text.
PendingWrite session(const QString& remote)
{
    PendingWrite w { newUuid(), PendingWriteKind::saveSession };
    w.remoteTaskID = remote;
    w.sessionStartedAt = Instant { 1 };
    w.sessionEndedAt = Instant { 2 };
    return w;
}

// Task "Essay" (service id R1) with three queued writes (by task id, by service id only, and the
// refused one), a focus session for it, and a write of another task.
struct ConflictSetup {
    WorkspaceSnapshot snapshot;
    FocusTask essay = makeTask(QStringLiteral("Essay"), today, QStringLiteral("R1"));
    FocusTask other = makeTask(QStringLiteral("Other"), today, QStringLiteral("R2"));
    // Must stay declared after essay: members are initialised in declaration order and this one
    // reads essay.id. Being a member, it lets a test record a conflict for exactly the write that
    // sits in the queue.
    PendingWrite refused = update(essay.id, QStringLiteral("Essay v1"));

    ConflictSetup()
    {
        // update() insists on a task id, so a null one goes in and is then reset. A null QUuid
        // left in place would still count as a set optional, not as a missing id.
        PendingWrite byRemote = update(QUuid(), QStringLiteral("x"));
        byRemote.taskID.reset();
        snapshot.tasks = { essay, other };
        // The order is relied on: keepMineWithoutServiceIDTouchesOnlyTheTasksWrites reads the
        // queue by index, with 0 the older Essay write, 1 the refused one, 2 the one with only a
        // service id, 3 the session and 4 the write of Other.
        snapshot.pending = { update(essay.id, QStringLiteral("Essay v0")), refused, byRemote,
            session(QStringLiteral("R1")), update(other.id, QStringLiteral("Other"), QStringLiteral("R2")) };
    }
};

} // namespace

// Each test builds its own probe and the class has no fields, so a test can be run alone or in
// another order.
class TestWriteQueue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this once before the tests. Pinning the zone keeps local days, such as the due
    // date in offlineTaskLifecycle, independent of the machine.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void recordConflict_data()
    {
        QTest::addColumn<QString>("writeTask"); // "essay", "none"
        // An invalid QVariant leaves the write's field unset, which is not the same as setting it
        // to an empty string.
        QTest::addColumn<QVariant>("writeRemote");
        QTest::addColumn<QVariant>("writeTitle");
        QTest::addColumn<QString>("expectedTask"); // "essay" or "write"
        QTest::addColumn<QString>("expectedRemote");
        QTest::addColumn<QString>("expectedTitle");
        // The write carries "Old title" and no service id. Both values in the conflict must come
        // from the task found, giving "Essay" and "R1".
        QTest::newRow("found by task id: the current title")
            << "essay" << QVariant() << QVariant("Old title") << "essay"
            << "R1"
            << "Essay";
        // The write has no task id, yet the conflict must name Essay's id, because R1 leads to
        // that task.
        QTest::newRow("found by service id") << "none" << QVariant("R1") << QVariant() << "essay"
                                             << "R1"
                                             << "Essay";
        // R9 belongs to neither task. The conflict then takes the write's own id as its task id,
        // and its service id and title from the write.
        QTest::newRow("not found, with a title") << "none" << QVariant("R9") << QVariant("Gone") << "write"
                                                 << "R9"
                                                 << "Gone";
        // With no service id and no title the conflict falls back to an empty string and the fixed
        // title "Task".
        QTest::newRow("not found, nothing to go on") << "none" << QVariant() << QVariant() << "write"
                                                     << ""
                                                     << "Task";
    }

    void recordConflict()
    {
        QFETCH(QString, writeTask);
        QFETCH(QVariant, writeRemote);
        QFETCH(QVariant, writeTitle);
        QFETCH(QString, expectedTask);
        QFETCH(QString, expectedRemote);
        QFETCH(QString, expectedTitle);
        ConflictSetup setup;
        WorkspaceProbe p(setup.snapshot);
        PendingWrite w { newUuid(), PendingWriteKind::updateTask };
        if (writeTask == QLatin1String("essay"))
            w.taskID = setup.essay.id;
        if (writeRemote.isValid())
            w.remoteTaskID = writeRemote.toString();
        if (writeTitle.isValid())
            w.title = writeTitle.toString();
        // w is not among the queued writes, so comparing the queue before and after shows that
        // recording a conflict neither adds the write nor drops another.
        const QStringList queueBefore = p.queue();
        p.ws().recordConflict(w);

        QCOMPARE(p.ws().conflicts().size(), size_t(1));
        const TaskConflict& c = p.ws().conflicts().front();
        QCOMPARE(c.id, w.id);
        QCOMPARE(c.taskID, expectedTask == QLatin1String("essay") ? setup.essay.id : w.id);
        QCOMPARE(c.remoteTaskID, expectedRemote);
        QCOMPARE(c.localTitle, expectedTitle);
        QCOMPARE(c.write, w);
        QCOMPARE(c.detectedAt, p.clock().now());
        // The snapshot holds the conflicts as an optional while conflicts() gives a plain vector;
        // with one entry both must hold the same list.
        QCOMPARE(p.ws().data().conflicts, std::optional<std::vector<TaskConflict>>(p.ws().conflicts()));
        QCOMPARE(p.queue(), queueBefore); // the refused write stays queued
        QVERIFY(p.fileWritten());
        QCOMPARE(p.savedSnapshot()->conflicts, p.ws().data().conflicts);
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // A conflict is identified by its write's id. Recording refused, second and then refused again
    // must leave two entries, with the first one refreshed where it stands and not moved behind
    // the second.
    void recordingAgainKeepsTheEntrysPlace()
    {
        ConflictSetup setup;
        WorkspaceProbe p(setup.snapshot);
        const PendingWrite second = update(setup.other.id, QStringLiteral("Other"), QStringLiteral("R2"));
        p.ws().recordConflict(setup.refused);
        p.ws().recordConflict(second);
        // Without this step the old and the new detection time would be equal, and a stale entry
        // would pass the check below.
        p.clock().advance(60s);
        // Gives the task a title that differs from both the first recording and the write's own
        // "Essay v1", so the refreshed entry can only have taken it from the task.
        p.ws().updateTask(setup.essay.id, TaskEdit { .title = QStringLiteral("Essay renamed") });
        p.ws().recordConflict(setup.refused);
        QCOMPARE(p.ws().conflicts().size(), size_t(2));
        QCOMPARE(p.ws().conflicts()[0].id, setup.refused.id);
        QCOMPARE(p.ws().conflicts()[0].detectedAt, p.clock().now());
        QCOMPARE(p.ws().conflicts()[0].localTitle, QStringLiteral("Essay renamed"));
        QCOMPARE(p.ws().conflicts()[1].id, second.id);
    }

    // The second workspace reads the same path with nothing asking for a save in between, so
    // recordConflict itself must have put the conflict on disk.
    void conflictsSurviveARestart()
    {
        ConflictSetup setup;
        WorkspaceProbe p(setup.snapshot);
        p.ws().recordConflict(setup.refused);
        Workspace reopened(p.path(), p.clock());
        QCOMPARE(reopened.conflicts(), p.ws().conflicts());
    }

    // Keeping the local version leaves all five writes queued in the same order and only removes
    // the expected revision from those of Essay, including the one known by service id alone. In
    // the queue text "expected=rev1" therefore remains on the write of Other only.
    void keepMine()
    {
        ConflictSetup setup;
        WorkspaceProbe p(setup.snapshot);
        p.ws().recordConflict(setup.refused);
        p.forget();
        p.ws().resolveConflictKeepMine(setup.refused.id);
        QCOMPARE(p.queue(),
            (QStringList {
                "updateTask task=Essay remote=R1 title=Essay v0", "updateTask task=Essay remote=R1 title=Essay v1",
                "updateTask remote=R1 title=x", "saveSession remote=R1 started=1 ended=2",
                "updateTask task=Other remote=R2 expected=rev1 title=Other", // another task's check stays
            }));
        QVERIFY(p.ws().conflicts().empty());
        QVERIFY(!p.ws().data().conflicts); // the last conflict gone: not set
        QCOMPARE(p.ws().data().tasks, setup.snapshot.tasks);
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    void keepMineWithoutServiceIDTouchesOnlyTheTasksWrites()
    {
        ConflictSetup setup;
        // The service id has to go from the task as well as from the refused write below, since
        // recordConflict can take it from the task it finds.
        setup.snapshot.tasks[0].remoteID.reset();
        WorkspaceProbe p(setup.snapshot);
        // A copy with the same write id: the conflict still points at the queued write, while that
        // queued write keeps its own R1.
        PendingWrite refused = setup.refused;
        refused.remoteTaskID.reset();
        p.ws().recordConflict(refused);
        QCOMPARE(p.ws().conflicts().front().remoteTaskID, QString());
        p.ws().resolveConflictKeepMine(refused.id);
        // Indexes follow the order set in ConflictSetup. Entry 3, the session, is left out because
        // it never had an expected revision.
        const std::vector<PendingWrite>& q = p.ws().data().pending;
        QVERIFY(!q[0].expectedUpdatedAt); // same task id
        QVERIFY(!q[1].expectedUpdatedAt); // the refused write
        QVERIFY(q[2].expectedUpdatedAt); // only the service id matched, and none is known here
        QVERIFY(q[4].expectedUpdatedAt);
    }

    void keepTheirs_data()
    {
        QTest::addColumn<QString>("copy"); // "none", "replace", "deletedHere"
        QTest::addColumn<QStringList>("taskTitles");
        QTest::addColumn<QString>("selection");
        QTest::newRow("without a copy the tasks stay") << "none" << QStringList { "Essay", "Other" } << "Essay";
        // The copy has an id of its own, so the selection must move from Essay's id to the new
        // one.
        QTest::newRow("the copy replaces the active task")
            << "replace" << QStringList { "Essay (service)", "Other" } << "copy";
        // Essay is missing from the start, so there is nothing to replace: the copy is put before
        // Other, which stays selected.
        QTest::newRow("the copy of a task deleted here goes to the front")
            << "deletedHere" << QStringList { "Essay (service)", "Other" } << "Other";
    }

    void keepTheirs()
    {
        QFETCH(QString, copy);
        QFETCH(QStringList, taskTitles);
        QFETCH(QString, selection);
        ConflictSetup setup;
        // Removed before the workspace opens, while its writes remain in the queue. That is the
        // state of a task deleted here with a conflict still unresolved.
        if (copy == QLatin1String("deletedHere"))
            setup.snapshot.tasks.erase(setup.snapshot.tasks.begin());
        WorkspaceProbe p(setup.snapshot);
        p.name(setup.essay.id, QStringLiteral("Essay"));
        p.ws().recordConflict(setup.refused);
        p.forget();

        // Shares the service id R1 with Essay, which is what links the two, and carries a revision
        // other than the "rev1" the queued writes expect.
        FocusTask service = makeTask(QStringLiteral("Essay (service)"), today, QStringLiteral("R1"));
        service.revision = QStringLiteral("rev2");
        p.ws().resolveConflictKeepTheirs(
            setup.refused.id, copy == QLatin1String("none") ? std::nullopt : std::optional<FocusTask>(service));
        // The task's writes go, whatever their kind, but a finished focus round is kept.
        QCOMPARE(p.queue(),
            (QStringList { "saveSession remote=R1 started=1 ended=2",
                "updateTask task=Other remote=R2 expected=rev1 title=Other" }));
        // Collected in list order, so the comparison also checks where the copy was placed.
        QStringList titles;
        for (const FocusTask& t : p.ws().data().tasks)
            titles << t.title;
        QCOMPARE(titles, taskTitles);
        // Any selection other than "copy" or "Other" means Essay, so a mistyped name in a row
        // would silently expect Essay.
        const QUuid expected = selection == QLatin1String("copy") ? service.id
            : selection == QLatin1String("Other")                 ? setup.other.id
                                                                  : setup.essay.id;
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(expected));
        QVERIFY(p.ws().conflicts().empty());
        QVERIFY(!p.ws().data().conflicts);
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // Both ways of resolving get an id that no conflict has. The earlier recording wrote the file
    // and raised an event, so without forget() the last two checks would fail. Comparing the whole
    // queue also shows that no expected revision was removed.
    void unknownConflictDoesNothing()
    {
        ConflictSetup setup;
        WorkspaceProbe p(setup.snapshot);
        p.ws().recordConflict(setup.refused);
        p.forget();
        p.ws().resolveConflictKeepMine(newUuid());
        p.ws().resolveConflictKeepTheirs(newUuid(), setup.essay);
        QCOMPARE(p.ws().conflicts().size(), size_t(1));
        QCOMPARE(p.ws().data().pending, setup.snapshot.pending);
        QVERIFY(!p.fileWritten());
        QCOMPARE(p.events, QStringList {});
    }

    void offlineTaskLifecycle()
    {
        // Made, completed and deleted between two syncs: nothing is left to send.
        WorkspaceProbe p;
        const FocusTask task = *p.ws().addTask(QStringLiteral("Offline"));
        // Gives the id a label, so the queue text can say "task=T" for an id that differs on each
        // run.
        p.name(task.id, QStringLiteral("T"));
        p.ws().toggleTask(task.id);
        QCOMPARE(p.queue(),
            (QStringList { "createTask task=T title=Offline priority=medium completed=false project=Inbox "
                           "due=2025-01-01 minutes=25",
                "updateTask task=T title=Offline completed=true" }));
        // The queue still holds the createTask write, so the service has never heard of this task.
        // Deleting it must cancel both queued writes and add no delete of its own.
        p.ws().deleteTask(task.id);
        QVERIFY(p.ws().data().pending.empty());
        // Ids of writes are fresh and never the task's.
        p.ws().addTask(QStringLiteral("a"));
        // The queue was empty before these two additions, so entries 0 and 1 below are the writes
        // for "a" and "b".
        p.ws().addTask(QStringLiteral("b"));
        const auto& q = p.ws().data().pending;
        QVERIFY(q[0].id != q[1].id);
        QVERIFY(q[0].id != *q[0].taskID);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include must follow the
// class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestWriteQueue)
#include "TestWriteQueue.moc"

/*
 * Checks how task operations on a workspace show up in four places: the tasks in memory, the queue
 * of pending writes, the saved file and the "pending" events. A typical test fills a
 * WorkspaceSnapshot, starts a WorkspaceProbe on it, calls operations through p.ws() and compares
 * all four. The snapshot must be complete before the probe is built, because the start-up
 * selection is made from it. The queue is compared as text, one string per write with absent
 * fields left out. Tasks from the starting snapshot print under their title; a task added later
 * gets a label through p.name before the queue is read.
 */
#include "core/kit/Uuid.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>

using namespace kavori;
using kavori::test::makeTask;
using kavori::test::WorkspaceProbe;

namespace {

// These dates are tied to the probe's clock, which starts on 1 January 2025. Expected queues spell
// the same days out as literal text, so a new start day means changing both. Since yesterday lies
// in the previous year, the overdue checks also cross a year boundary.
const QString today = QStringLiteral("2025-01-01");
const QString yesterday = QStringLiteral("2024-12-31");
const QString tomorrow = QStringLiteral("2025-01-02");

// Keeps "not given" apart from "given but empty": an invalid QVariant becomes nullopt, while
// QVariant("") becomes an engaged empty string. The rows that remove a note or a due date with an
// empty text depend on that difference.
std::optional<QString> optText(const QVariant& v)
{
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// The number counterpart of optText: validity decides whether there is a value, so a given 0 would
// still count as given. The rows wrap their numbers in qint64 to match the type read here.
std::optional<qint64> optNumber(const QVariant& v)
{
    return v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt;
}

// A task the service already knows: it has the remote id R1 and the revision rev1, which appear in
// queued writes as remote=R1 expected=rev1. Every optional field set here shows up in a full
// update, so an edit that loses one of them changes the expected text.
FocusTask syncedEssay()
{
    FocusTask t = makeTask(QStringLiteral("Essay"), today, QStringLiteral("R1"));
    t.project = QStringLiteral("History");
    t.revision = QStringLiteral("rev1");
    t.note = QStringLiteral("draft");
    t.estimatedMinutes = 25;
    return t;
}

} // namespace

// Qt Test runs the private slots as tests, except that initTestCase runs once before them and a
// slot ending in _data fills the table for its namesake. QFETCH finds a column by its name and
// type, so a column has to be changed in both slots together. A failed QCOMPARE or QVERIFY leaves
// the slot at once, which is why checks that guard a dereference stand before it.
class TestTaskOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Days are derived from instants, so the results depend on the time zone. The slot at 23:30
    // UTC on 3 January in schedule_data would already fall on 4 January one hour further east.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // Today holds tasks without a due date and those due today or earlier, completed or not; Later
    // holds those due after today. Overdue is narrower: open tasks due before today, so lateDone
    // is in Today but not in Overdue. The lists keep the order of the snapshot.
    void lists()
    {
        WorkspaceSnapshot s;
        // Standing first and completed, this task makes the start-up selection skip an entry: the
        // choice falls on noDue, the second task.
        FocusTask done = makeTask(QStringLiteral("done"), today);
        done.completed = true;
        const FocusTask noDue = makeTask(QStringLiteral("noDue"));
        const FocusTask late = makeTask(QStringLiteral("late"), yesterday);
        FocusTask lateDone = makeTask(QStringLiteral("lateDone"), yesterday);
        lateDone.completed = true;
        const FocusTask later = makeTask(QStringLiteral("later"), tomorrow);
        FocusTask laterDone = makeTask(QStringLiteral("laterDone"), tomorrow);
        laterDone.completed = true;
        s.tasks = { done, noDue, late, lateDone, later, laterDone };
        WorkspaceProbe p(s);
        auto titles = [](const std::vector<FocusTask>& list) {
            QStringList out;
            for (const FocusTask& t : list)
                out << t.title;
            return out;
        };
        // The outer parentheses are needed because the preprocessor does not treat braces as
        // grouping: without them, the commas in the list would split it into extra macro
        // arguments.
        QCOMPARE(titles(p.ws().todayTasks()), (QStringList { "done", "noDue", "late", "lateDone" }));
        QCOMPARE(titles(p.ws().laterTasks()), (QStringList { "later", "laterDone" }));
        QCOMPARE(titles(p.ws().overdueTasks()), (QStringList { "late" }));
        // At start-up the first open Today task is selected.
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(noDue.id));
        // A selection that names no task falls back to that task without changing the selection.
        const QUuid stray = newUuid();
        p.ws().selectTask(stray);
        QCOMPARE(p.ws().activeTask()->id, noDue.id);
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(stray));
        // Selecting a task is not a change to the saved data, so no save follows from it.
        QVERIFY(!p.fileWritten());
        // The lists move on at midnight without any event.
        p.clock().advance(std::chrono::hours(12));
        // Twelve hours on it is 2 January, so the two tasks due that day move from Later to Today.
        // The one named "done", due on 1 January, is now past its day but stays out of Overdue
        // because it is completed, and noDue has no day to miss.
        QCOMPARE(
            titles(p.ws().todayTasks()), (QStringList { "done", "noDue", "late", "lateDone", "later", "laterDone" }));
        QCOMPARE(titles(p.ws().overdueTasks()), (QStringList { "late" }));
    }

    // Each row gives the typed text, three optional arguments and the queue expected afterwards.
    // An empty expected queue marks the case in which nothing may be added.
    void addTask_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("due");
        QTest::addColumn<QVariant>("minutes");
        QTest::addColumn<QVariant>("project");
        QTest::addColumn<QStringList>("expectedQueue");

        // The defaults are today, 25 minutes, the Inbox project and Normal priority, which a
        // queued write spells "medium".
        QTest::newRow("plain title takes the defaults")
            << "Read chapter 4" << QVariant() << QVariant() << QVariant()
            << QStringList { "createTask task=NEW title=Read chapter 4 priority=medium completed=false project=Inbox "
                             "due=2025-01-01 minutes=25" };
        QTest::newRow("quick-add words fill the fields")
            << "Review organic chemistry tomorrow 40m #Chemistry !high" << QVariant() << QVariant() << QVariant()
            << QStringList { "createTask task=NEW title=Review organic chemistry priority=high completed=false "
                             "project=Chemistry due=2025-01-02 minutes=40" };
        // Quick-add words are taken out of the title even when an argument overrides what they
        // say: "today 40m #History" is gone, yet the due date, the 500 minutes and the empty
        // project come from the arguments. Here 500 goes through as it is, whereas updateTask and
        // importTasks limit an estimate to 240.
        QTest::newRow("arguments win, unclamped, empty project kept")
            << "Essay today 40m #History" << QVariant(QStringLiteral("2025-03-01")) << QVariant(qint64(500))
            << QVariant(QString(""))
            << QStringList { "createTask task=NEW title=Essay priority=medium completed=false project= due=2025-03-01 "
                             "minutes=500" };
        // Taking the quick-add words out would leave no title, so the whole text is used as one.
        // The words still take effect: the task is due on 2 January with low priority.
        QTest::newRow("a text of only quick-add words is its own title")
            << "tomorrow !low" << QVariant() << QVariant() << QVariant()
            << QStringList { "createTask task=NEW title=tomorrow !low priority=low completed=false project=Inbox "
                             "due=2025-01-02 minutes=25" };
        QTest::newRow("blank adds nothing") << " \t\n " << QVariant() << QVariant() << QVariant() << QStringList {};
    }

    // Follows one new task through the return value, the front of the list, the queue, the
    // selection and the saved snapshot, which all have to agree.
    void addTask()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, due);
        QFETCH(QVariant, minutes);
        QFETCH(QVariant, project);
        QFETCH(QStringList, expectedQueue);

        WorkspaceSnapshot s;
        // With a completed task as the only one there is nothing to select at start-up. That makes
        // the later check meaningful: the new task becomes selected because no selection existed.
        FocusTask done = makeTask(QStringLiteral("old"), today);
        done.completed = true;
        s.tasks = { done };
        WorkspaceProbe p(s);
        QVERIFY(!p.ws().activeTaskID());

        const std::optional<FocusTask> added = p.ws().addTask(text, optText(due), optNumber(minutes), optText(project));
        // The blank text must leave no trace at all: no task, no write, no save, no event and no
        // selection. The early return also keeps the code below from dereferencing an empty
        // result.
        if (expectedQueue.isEmpty()) {
            QVERIFY(!added);
            QCOMPARE(p.ws().data().tasks.size(), size_t(1));
            QVERIFY(p.ws().data().pending.empty());
            QVERIFY(!p.fileWritten());
            QCOMPARE(p.events, QStringList {});
            QVERIFY(!p.ws().activeTaskID());
            return;
        }
        QVERIFY(added);
        // The new id is random, so it needs a fixed label before queue() turns the writes into
        // text that can be compared with the row.
        p.name(added->id, QStringLiteral("NEW"));
        QCOMPARE(p.ws().data().tasks.front(), *added);
        QVERIFY(!added->completed);
        QCOMPARE(p.queue(), expectedQueue);
        // A pending write has an id of its own and refers to its task separately; the two must not
        // be the same value.
        QVERIFY(p.ws().data().pending.front().id != added->id);
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(added->id));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.savedSnapshot()->tasks.front(), *added);
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // The new task goes to the front and is open and due today, so the start-up rule would now
    // choose it. The selection still stays on "first", which shows that the rule is not applied
    // again while a task is selected.
    void addTaskKeepsAnExistingSelection()
    {
        WorkspaceSnapshot s;
        s.tasks = { makeTask(QStringLiteral("first"), today) };
        WorkspaceProbe p(s);
        const QUuid selected = s.tasks.front().id;
        p.ws().addTask(QStringLiteral("second"));
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(selected));
        QCOMPARE(p.ws().data().tasks.front().title, QStringLiteral("second"));
    }

    // Each row changes at most one field of syncedEssay and lists the full write expected, so the
    // unchanged fields are checked along with the edited one.
    void updateTask_data()
    {
        QTest::addColumn<QVariant>("title");
        QTest::addColumn<QVariant>("note");
        QTest::addColumn<QVariant>("project");
        QTest::addColumn<QVariant>("priority");
        QTest::addColumn<QVariant>("due");
        QTest::addColumn<QVariant>("minutes");
        QTest::addColumn<QVariant>("recurrence");
        QTest::addColumn<QString>("expectedWrite");
        // Invalid on purpose: optText and optNumber turn it into nullopt, meaning the field was
        // not given and keeps its value.
        const QVariant none;
        const QString base = QStringLiteral("updateTask task=Essay remote=R1 expected=rev1 ");

        QTest::newRow("nothing given still queues a full update")
            << none << none << none << none << none << none << none
            << base
                + "title=Essay note=draft priority=medium completed=false project=History due=2025-01-01 minutes=25";
        QTest::newRow("title of spaces keeps the title, others trimmed")
            << QVariant("   ") << none << none << none << none << none << none
            << base
                + "title=Essay note=draft priority=medium completed=false project=History due=2025-01-01 minutes=25";
        QTest::newRow("title trimmed") << QVariant("  Essay v2 \n") << none << none << none << none << none << none
                                       << base
                + "title=Essay v2 note=draft priority=medium completed=false "
                  "project=History due=2025-01-01 minutes=25";
        // An empty text and a missing argument differ here: the empty one drops the note from both
        // the task and the write, while nullopt would have kept "draft".
        QTest::newRow("empty note removes it, note untrimmed otherwise")
            << none << QVariant("") << none << none << none << none << none
            << base + "title=Essay priority=medium completed=false project=History due=2025-01-01 minutes=25";
        QTest::newRow("empty project is Inbox") << none << none << QVariant("") << none << none << none << none
                                                << base
                + "title=Essay note=draft priority=medium completed=false "
                  "project=Inbox due=2025-01-01 minutes=25";
        // Priority is trimmed and matched without regard to case, so " HIGH " is accepted.
        // Recurrence is stricter, as the "Daily" row shows.
        QTest::newRow("HIGH with spaces") << none << none << none << QVariant(" HIGH ") << none << none << none
                                          << base
                + "title=Essay note=draft priority=high completed=false "
                  "project=History due=2025-01-01 minutes=25";
        QTest::newRow("unknown priority is Normal")
            << none << none << none << QVariant("urgent") << none << none << none
            << base
                + "title=Essay note=draft priority=medium completed=false "
                  "project=History due=2025-01-01 minutes=25";
        // An edited estimate is held between 5 and 240 minutes. This row meets the lower bound, 3
        // becoming 5, and the next one the upper, 300 becoming 240.
        QTest::newRow("estimate 3 becomes 5") << none << none << none << none << none << QVariant(qint64(3)) << none
                                              << base
                + "title=Essay note=draft priority=medium completed=false "
                  "project=History due=2025-01-01 minutes=5";
        QTest::newRow("estimate 300 becomes 240")
            << none << none << none << none << none << QVariant(qint64(300)) << none
            << base
                + "title=Essay note=draft priority=medium completed=false "
                  "project=History due=2025-01-01 minutes=240";
        // Recurrence is matched with its exact case: "Daily" is not recognised and is sent as
        // none, while "weekly" in the row below is kept.
        QTest::newRow("Daily is none") << none << none << none << none << none << none << QVariant("Daily")
                                       << base
                + "title=Essay note=draft priority=medium completed=false "
                  "project=History due=2025-01-01 minutes=25 recurrence=none";
        QTest::newRow("weekly") << none << none << none << none << none << none << QVariant("weekly")
                                << base
                + "title=Essay note=draft priority=medium completed=false project=History "
                  "due=2025-01-01 minutes=25 recurrence=weekly";
        // The write carries no due field at all after the removal, and the stored task must have
        // lost its date as well, which the body checks through has_value().
        QTest::newRow("empty due removes it") << none << none << none << none << QVariant("") << none << none
                                              << base
                + "title=Essay note=draft priority=medium completed=false "
                  "project=History minutes=25";
    }

    // Compares the queued write in full and then checks parts of the stored task against the same
    // text, so that memory and queue cannot drift apart unnoticed.
    void updateTask()
    {
        QFETCH(QVariant, title);
        QFETCH(QVariant, note);
        QFETCH(QVariant, project);
        QFETCH(QVariant, priority);
        QFETCH(QVariant, due);
        QFETCH(QVariant, minutes);
        QFETCH(QVariant, recurrence);
        QFETCH(QString, expectedWrite);

        WorkspaceSnapshot s;
        s.tasks = { syncedEssay() };
        WorkspaceProbe p(s);
        p.ws().updateTask(s.tasks.front().id,
            TaskEdit { optText(title), optText(note), optText(project), optText(priority), optText(due),
                optNumber(minutes), optText(recurrence) });
        QCOMPARE(p.queue(), QStringList { expectedWrite });
        // The stored task matches what the write carries.
        const FocusTask& t = p.ws().data().tasks.front();
        QVERIFY(expectedWrite.contains(QStringLiteral("title=") + t.title + QStringLiteral(" ")));
        QCOMPARE(t.note.has_value(), expectedWrite.contains(QStringLiteral(" note=")));
        QCOMPARE(t.dueDate.has_value(), expectedWrite.contains(QStringLiteral(" due=")));
        // Dereferencing is fine here because syncedEssay sets an estimate and no row removes it; a
        // row that did would need a has_value() check first, as for the note.
        QVERIFY(expectedWrite.contains(QStringLiteral("minutes=") + QString::number(*t.estimatedMinutes)));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // An edit to a task whose create is still queued does two things: it rewrites the fields of
    // that create in place and also appends an update of its own.
    void updateTaskRefreshesTheQueuedCreate()
    {
        WorkspaceProbe p;
        const FocusTask added = *p.ws().addTask(QStringLiteral("Lab report"));
        p.name(added.id, QStringLiteral("LAB"));
        // Puts a small update between the create and the edit, and makes the task's completed
        // state differ from the one held in the queued create.
        p.ws().toggleTask(added.id);
        p.forget();
        p.ws().updateTask(added.id,
            TaskEdit { .title = QStringLiteral("Lab report v2"),
                .note = QStringLiteral("n"),
                .priority = QStringLiteral("low"),
                .recurrence = QStringLiteral("daily") });
        // The middle write keeps the old title "Lab report", since an edit refreshes the create
        // but not earlier updates. The last write carries the task's present state, including
        // completed=true, so replaying the three in order ends at the right result.
        QCOMPARE(p.queue(),
            (QStringList {
                // refreshed in place; its completed stays false
                "createTask task=LAB title=Lab report v2 note=n priority=low completed=false project=Inbox "
                "due=2025-01-01 minutes=25 recurrence=daily",
                "updateTask task=LAB title=Lab report completed=true",
                "updateTask task=LAB title=Lab report v2 note=n priority=low completed=true project=Inbox "
                "due=2025-01-01 minutes=25 recurrence=daily",
            }));
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // Runs the operations that take a task id with one that matches no task. None may change a
    // task, queue a write, save or raise an event; an operation added later with the same kind of
    // argument belongs in this list.
    void unknownTaskDoesNothing()
    {
        WorkspaceSnapshot s;
        s.tasks = { syncedEssay() };
        WorkspaceProbe p(s);
        const QUuid stray = newUuid();
        p.ws().updateTask(stray, TaskEdit { .title = QStringLiteral("x") });
        p.ws().toggleTask(stray);
        p.ws().deleteTask(stray);
        p.ws().addSubtask(stray, QStringLiteral("step"));
        p.ws().toggleSubtask(stray, QStringLiteral("s"));
        p.ws().deleteSubtask(stray, QStringLiteral("s"));
        p.ws().scheduleTask(stray, Instant { 1 });
        p.ws().setTaskSchedule(stray, Instant { 1 });
        p.ws().setTaskReminder(stray, Instant { 1 });
        p.ws().setTaskPageLink(stray, TaskPageLink { QStringLiteral("n"), QStringLiteral("p"), 1 });
        p.ws().appendSubtasks(stray, { QStringLiteral("a") });
        QCOMPARE(p.ws().data().tasks, s.tasks);
        QVERIFY(p.ws().data().pending.empty());
        QVERIFY(!p.fileWritten());
        QCOMPARE(p.events, QStringList {});
    }

    // Toggling twice restores the task but leaves two writes, which are neither merged nor
    // cancelled against each other.
    void toggleTask()
    {
        WorkspaceSnapshot s;
        s.tasks = { syncedEssay() };
        WorkspaceProbe p(s);
        p.ws().toggleTask(s.tasks.front().id);
        QVERIFY(p.ws().data().tasks.front().completed);
        p.ws().toggleTask(s.tasks.front().id);
        QVERIFY(!p.ws().data().tasks.front().completed);
        // A toggle sends just the title and the completed state, unlike the full write of
        // updateTask. Both writes expect rev1, because a local change does not alter the revision
        // stored with the task.
        QCOMPARE(p.queue(),
            (QStringList { "updateTask task=Essay remote=R1 expected=rev1 title=Essay completed=true",
                "updateTask task=Essay remote=R1 expected=rev1 title=Essay completed=false" }));
        // A completed task stays selected.
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(s.tasks.front().id));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, (QStringList { "pending", "pending" }));
    }

    // What has to leave the queue along with a task, and whether the service must be told, depends
    // on whether the task has a remote id.
    void deleteTask_data()
    {
        QTest::addColumn<bool>("synced");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("expectedQueue");
        QTest::addColumn<QString>("expectedSelection");
        // The queue before: a session naming the task, the task's create/update, and writes of another task.
        QTest::newRow("never reached the service: leaves nothing")
            << false << true
            << QStringList { "saveSession remote=R1 started=100 ended=200",
                   "updateTask task=Other title=Other completed=true" }
            << "Other";
        // Both the create, matched by the local id, and the update that names just R1 disappear.
        // The session stays although it names R1 too, and the delete goes to the end of the queue
        // with the last known revision.
        QTest::newRow("synced: updates go, a delete is queued")
            << true << false
            << QStringList { "saveSession remote=R1 started=100 ended=200",
                   "updateTask task=Other title=Other completed=true",
                   "deleteTask task=Doomed remote=R1 expected=rev1" }
            << "Keep";
    }

    // Starts with Doomed selected, as the first open task for today, and moves the selection away
    // only when the row asks for it.
    void deleteTask()
    {
        QFETCH(bool, synced);
        QFETCH(bool, selected);
        QFETCH(QStringList, expectedQueue);
        QFETCH(QString, expectedSelection);

        WorkspaceSnapshot s;
        FocusTask doomed = makeTask(
            QStringLiteral("Doomed"), today, synced ? std::optional<QString>(QStringLiteral("R1")) : std::nullopt);
        if (synced)
            doomed.revision = QStringLiteral("rev1");
        // Sits directly after Doomed so that the replacement selection has to pass over a
        // completed task and land on Other.
        FocusTask done = makeTask(QStringLiteral("Done"), today);
        done.completed = true;
        const FocusTask other = makeTask(QStringLiteral("Other"), today);
        // Left out of s.tasks on purpose and used just for its id. If that id is still selected
        // afterwards, deleting a task that is not selected has left the selection alone.
        const FocusTask keep = makeTask(QStringLiteral("Keep"), today);
        s.tasks = { doomed, done, other };
        PendingWrite session { newUuid(), PendingWriteKind::saveSession };
        session.remoteTaskID = QStringLiteral("R1");
        session.sessionStartedAt = Instant { 100 };
        session.sessionEndedAt = Instant { 200 };
        PendingWrite create { newUuid(), PendingWriteKind::createTask, doomed.id };
        create.title = doomed.title;
        // Has no local task id, so it can be linked to Doomed through the remote id alone.
        PendingWrite byRemote { newUuid(), PendingWriteKind::updateTask };
        byRemote.remoteTaskID = QStringLiteral("R1");
        byRemote.title = QStringLiteral("x");
        PendingWrite otherUpdate { newUuid(), PendingWriteKind::updateTask, other.id };
        otherUpdate.title = other.title;
        otherUpdate.completed = true;
        s.pending = { create, session, otherUpdate };
        // The synced queue becomes create, session, byRemote, otherUpdate. Entries 0 and 2 must go
        // while 1 and 3 keep their order, so removing one unbroken run would not pass.
        if (synced)
            s.pending.insert(s.pending.begin() + 2, byRemote);
        WorkspaceProbe p(s);
        p.name(keep.id, QStringLiteral("Keep"));
        if (!selected)
            p.ws().selectTask(keep.id);
        p.ws().deleteTask(doomed.id);

        QCOMPARE(p.ws().data().tasks.size(), size_t(2));
        QCOMPARE(p.queue(), expectedQueue);
        const std::optional<QUuid> selection = p.ws().activeTaskID();
        QCOMPARE(selection, std::optional<QUuid>(expectedSelection == QLatin1String("Other") ? other.id : keep.id));
        QVERIFY(p.fileWritten());
        // In the unsynced row nothing is added, but the removal of the create changes the queue,
        // and that alone raises the event.
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // The queue is empty before and after, in contrast to deleteTask, where a queued create is
    // dropped. The deletion itself must still be saved.
    void deletingTheLastOpenSelectedTaskClearsTheSelection()
    {
        WorkspaceSnapshot s;
        s.tasks = { makeTask(QStringLiteral("only"), today) };
        WorkspaceProbe p(s);
        p.ws().deleteTask(s.tasks.front().id);
        QVERIFY(!p.ws().activeTaskID());
        QVERIFY(p.ws().data().pending.empty());
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList {}); // nothing queued: no pending signal
    }

    // The boolean column at the end says whether the operation counts as a change: it decides both
    // that the file is written and that one "pending" event is raised.
    void subtasks_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("synced");
        QTest::addColumn<QStringList>("expectedQueue");
        QTest::addColumn<QString>("expectedSteps");
        QTest::addColumn<bool>("written");

        // The task is not known to the service yet, so the queued create gets the new step too,
        // and an update with the whole step list follows. The added title "  two \n" is trimmed.
        QTest::newRow("add to an unsynced task refreshes its create")
            << "add" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([ ]one,[ ]two)",
                   "updateTask task=T steps=([ ]one,[ ]two)" }
            << "[ ]one,[ ]two" << true;
        // A task with a remote id has been created already, so the queued create is not refreshed
        // and still lists one step; the new step travels in the update.
        QTest::newRow("add to a synced task leaves a stray create alone")
            << "add" << true
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([ ]one)",
                   "updateTask task=T remote=R1 steps=([ ]one,[ ]two)" }
            << "[ ]one,[ ]two" << true;
        QTest::newRow("blank title adds nothing")
            << "addBlank" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([ ]one)" } << "[ ]one"
            << false;
        QTest::newRow("toggle")
            << "toggle" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([x]one)",
                   "updateTask task=T steps=([x]one)" }
            << "[x]one" << true;
        QTest::newRow("toggle an unknown step does nothing")
            << "toggleUnknown" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([ ]one)" } << "[ ]one"
            << false;
        QTest::newRow("delete the last step: create loses its steps, update sends an empty list")
            << "delete" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false", "updateTask task=T steps=()" }
            << "<none>" << true;
        // Unlike toggling, deletion does not stop at an unknown step id: the list is unchanged,
        // but an update is queued and the file is written.
        QTest::newRow("delete an unknown step still queues and saves")
            << "deleteUnknown" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([ ]one)",
                   "updateTask task=T steps=([ ]one)" }
            << "[ ]one" << true;
        // " ONE " is trimmed and matches "one" without regard to case, so it is skipped, as is the
        // blank. "Two" and "two" are both added: titles are compared with the steps present before
        // the call, not with those added during it.
        QTest::newRow("append skips blanks and known titles in any case")
            << "append" << false
            << QStringList { "createTask task=T title=T priority=medium completed=false steps=([ ]one,[ ]Two,[ ]two)",
                   "updateTask task=T steps=([ ]one,[ ]Two,[ ]two)" }
            << "[ ]one,[ ]Two,[ ]two" << true;
    }

    // Each row starts from one task with the step S1 and a queued create that holds the same step,
    // so a refreshed create can be told from an untouched one.
    void subtasks()
    {
        QFETCH(QString, operation);
        QFETCH(bool, synced);
        QFETCH(QStringList, expectedQueue);
        QFETCH(QString, expectedSteps);
        QFETCH(bool, written);

        WorkspaceSnapshot s;
        FocusTask t = makeTask(
            QStringLiteral("T"), today, synced ? std::optional<QString>(QStringLiteral("R1")) : std::nullopt);
        t.subtasks = std::vector<FocusSubtask> { { QStringLiteral("S1"), QStringLiteral("one"), false } };
        s.tasks = { t };
        PendingWrite create { newUuid(), PendingWriteKind::createTask, t.id };
        create.title = t.title;
        create.priority = QStringLiteral("medium");
        create.completed = false;
        create.subtasks = t.subtasks;
        s.pending = { create };
        WorkspaceProbe p(s);

        if (operation == QLatin1String("add"))
            p.ws().addSubtask(t.id, QStringLiteral("  two \n"));
        else if (operation == QLatin1String("addBlank"))
            p.ws().addSubtask(t.id, QStringLiteral(" \n "));
        else if (operation == QLatin1String("toggle"))
            p.ws().toggleSubtask(t.id, QStringLiteral("S1"));
        else if (operation == QLatin1String("toggleUnknown"))
            p.ws().toggleSubtask(t.id, QStringLiteral("S9"));
        else if (operation == QLatin1String("delete"))
            p.ws().deleteSubtask(t.id, QStringLiteral("S1"));
        else if (operation == QLatin1String("deleteUnknown"))
            p.ws().deleteSubtask(t.id, QStringLiteral("S9"));
        else if (operation == QLatin1String("append"))
            p.ws().appendSubtasks(
                t.id, { QStringLiteral(" ONE "), QStringLiteral("  "), QStringLiteral("Two"), QStringLiteral("two") });

        QCOMPARE(p.queue(), expectedQueue);
        const std::optional<std::vector<FocusSubtask>>& steps = p.ws().data().tasks.front().subtasks;
        QStringList shown;
        if (steps) {
            for (const FocusSubtask& step : *steps) {
                shown << (step.completed ? QStringLiteral("[x]") : QStringLiteral("[ ]")) + step.title;
                // Steps are toggled and deleted by id, so those made by addSubtask and
                // appendSubtasks need one as well.
                QVERIFY(!step.id.isEmpty());
            }
        }
        QCOMPARE(steps ? shown.join(QLatin1Char(',')) : QStringLiteral("<none>"), expectedSteps);
        QCOMPARE(p.fileWritten(), written);
        QCOMPARE(p.events, written ? QStringList { "pending" } : QStringList {});
    }

    // The task starts with no step list at all. Appending blanks adds no step but still leaves an
    // engaged, empty list, and it queues and saves like a real change.
    void appendingOnlyBlanksLeavesAnEmptyStepList()
    {
        WorkspaceSnapshot s;
        s.tasks = { makeTask(QStringLiteral("T"), today) };
        PendingWrite create { newUuid(), PendingWriteKind::createTask, s.tasks.front().id };
        // An engaged empty list, which would print as steps=(). The create expected below has no
        // steps field, so the refresh must have replaced the list with none.
        create.subtasks = std::vector<FocusSubtask> {};
        s.pending = { create };
        WorkspaceProbe p(s);
        p.ws().appendSubtasks(s.tasks.front().id, { QStringLiteral(" "), QStringLiteral("\t") });
        QCOMPARE(p.ws().data().tasks.front().subtasks,
            std::optional<std::vector<FocusSubtask>>(std::vector<FocusSubtask> {}));
        QCOMPARE(p.queue(), (QStringList { "createTask task=T", "updateTask task=T steps=()" }));
        QVERIFY(p.fileWritten());
    }

    // Open tasks due before today get today's date, whatever their age; the completed one keeps
    // its old date.
    void moveOverdueToToday()
    {
        WorkspaceSnapshot s;
        FocusTask late = makeTask(QStringLiteral("late"), yesterday, QStringLiteral("R1"));
        FocusTask lateDone = makeTask(QStringLiteral("lateDone"), yesterday);
        lateDone.completed = true;
        FocusTask older = makeTask(QStringLiteral("older"), QStringLiteral("2024-11-02"));
        s.tasks = { late, lateDone, makeTask(QStringLiteral("due"), today), older };
        PendingWrite create { newUuid(), PendingWriteKind::createTask, older.id };
        create.dueDate = older.dueDate;
        s.pending = { create };
        WorkspaceProbe p(s);
        p.ws().moveOverdueToToday();
        QCOMPARE(p.ws().data().tasks[0].dueDate, std::optional<QString>(today));
        QCOMPARE(p.ws().data().tasks[1].dueDate, std::optional<QString>(yesterday));
        QCOMPARE(p.ws().data().tasks[3].dueDate, std::optional<QString>(today));
        // The updates follow the order of the task list, late before older, and share one event.
        // The queued create of older is not refreshed here and keeps 2024-11-02; the update behind
        // it carries the new day.
        QCOMPARE(p.queue(),
            (QStringList { "createTask task=older due=2024-11-02", "updateTask task=late remote=R1 due=2025-01-01",
                "updateTask task=older due=2025-01-01" }));
        QCOMPARE(p.events, QStringList { "pending" });

        // Nothing overdue: nothing queued, the file is still written.
        p.forget();
        p.ws().moveOverdueToToday();
        // Still the create and the two updates from the first call.
        QCOMPARE(p.ws().data().pending.size(), size_t(3));
        QVERIFY(p.fileWritten());
    }

    // Two entry points, scheduleTask and setTaskSchedule, are held to the same results. The slot
    // counts seconds from the start of 2001: 8766 days to 1 January 2025 make 757382400, and 2
    // days and 23.5 hours add 257400, giving 757639800.
    void schedule_data()
    {
        QTest::addColumn<bool>("useScheduleTask");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QStringList>("expectedQueue");
        QTest::addColumn<QString>("expectedDue");
        // 23:30 UTC on 3 January 2025.
        QTest::newRow("scheduleTask sets the day and refreshes the create")
            << true << false
            << QStringList { "createTask task=T due=2025-01-03 scheduled=757639800",
                   "updateTask task=T due=2025-01-03 scheduled=757639800" }
            << "2025-01-03";
        QTest::newRow("setTaskSchedule the same")
            << false << false
            << QStringList { "createTask task=T due=2025-01-03 scheduled=757639800",
                   "updateTask task=T due=2025-01-03 scheduled=757639800" }
            << "2025-01-03";
        QTest::newRow("clearing keeps the day and sends no slot")
            << false << true << QStringList { "createTask task=T due=2025-01-01", "updateTask task=T due=2025-01-01" }
            << "2025-01-01";
    }

    // The task starts with a slot at Instant 5 and is due on 1 January, so setting and clearing
    // both have something to change.
    void schedule()
    {
        QFETCH(bool, useScheduleTask);
        QFETCH(bool, clear);
        QFETCH(QStringList, expectedQueue);
        QFETCH(QString, expectedDue);
        WorkspaceSnapshot s;
        FocusTask t = makeTask(QStringLiteral("T"), today);
        t.scheduledAt = Instant { 5 };
        s.tasks = { t };
        PendingWrite create { newUuid(), PendingWriteKind::createTask, t.id };
        create.dueDate = today;
        // In the clearing row the create has no slot from the beginning, so the missing scheduled
        // field in its expected text comes from here. What that row tests is the stored task and
        // the update.
        create.scheduledAt = clear ? std::nullopt : std::optional<Instant>(Instant { 5 });
        s.pending = { create };
        WorkspaceProbe p(s);
        const std::optional<Instant> slot = clear ? std::nullopt : std::optional<Instant>(Instant { 757639800 });
        if (useScheduleTask)
            p.ws().scheduleTask(t.id, slot);
        else
            p.ws().setTaskSchedule(t.id, slot);
        QCOMPARE(p.ws().data().tasks.front().scheduledAt, slot);
        QCOMPARE(p.ws().data().tasks.front().dueDate, std::optional<QString>(expectedDue));
        QCOMPARE(p.queue(), expectedQueue);
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // A reminder stays local: it is saved with the task, but even for a task with a remote id it
    // causes neither a write for the service nor an event.
    void reminderIsNeverQueued()
    {
        WorkspaceSnapshot s;
        s.tasks = { makeTask(QStringLiteral("T"), today, QStringLiteral("R1")) };
        WorkspaceProbe p(s);
        p.ws().setTaskReminder(s.tasks.front().id, Instant { 42 });
        QCOMPARE(p.ws().data().tasks.front().reminderAt, std::optional<Instant>(Instant { 42 }));
        QVERIFY(p.ws().data().pending.empty());
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList {});
        QCOMPARE(p.savedSnapshot()->tasks.front().reminderAt, std::optional<Instant>(Instant { 42 }));
        p.ws().setTaskReminder(s.tasks.front().id, std::nullopt);
        QVERIFY(!p.ws().data().tasks.front().reminderAt);
        QVERIFY(p.ws().data().pending.empty());
    }

    // Setting and removing a link each queue an update. The link prints as nb-1/pg-2/3, and after
    // the removal the second update has no link field; the first one is not rewritten.
    void pageLink()
    {
        WorkspaceSnapshot s;
        s.tasks = { makeTask(QStringLiteral("T"), today) };
        PendingWrite create { newUuid(), PendingWriteKind::createTask, s.tasks.front().id };
        s.pending = { create };
        WorkspaceProbe p(s);
        const TaskPageLink link { QStringLiteral("nb-1"), QStringLiteral("pg-2"), 3 };
        p.ws().setTaskPageLink(s.tasks.front().id, link);
        p.ws().setTaskPageLink(s.tasks.front().id, std::nullopt);
        QVERIFY(!p.ws().data().tasks.front().pageLink);
        QCOMPARE(p.queue(),
            (QStringList { "createTask task=T", "updateTask task=T link=nb-1/pg-2/3", "updateTask task=T" }));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, (QStringList { "pending", "pending" }));
    }

    // A row describes its tasks as strings of four parts, where "-" stands for no estimate and 1
    // in the last place for completed.
    void suggestNextSession_data()
    {
        QTest::addColumn<QStringList>("titles"); // "title/priority/estimate/done"
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("reason");
        // Priority beats position: b is chosen although a comes first. Its estimate of 5 minutes
        // is raised to 15, the shortest round suggested.
        QTest::newRow("High further down wins") << QStringList { "a/Normal/30/0", "b/High/5/0" } << qint64(15) << "b"
                                                << "High priority for today";
        // A completed High task does not count, so the next open one is taken. Its 90 minutes are
        // cut to 50, the longest round suggested.
        QTest::newRow("completed High ignored") << QStringList { "a/High/30/1", "b/Normal/90/0" } << qint64(50) << "b"
                                                << "Next open task on your Today list";
        QTest::newRow("no estimate is 25") << QStringList { "a/Normal/-/0" } << qint64(25) << "a"
                                           << "Next open task on your Today list";
        // With no open task the suggestion names none and falls back to 25 minutes, not to the 30
        // estimated for the completed task.
        QTest::newRow("nothing open") << QStringList { "a/High/30/1" } << qint64(25) << ""
                                      << "Standard 25-minute focus round";
    }

    // Turns the row's strings into tasks due today and checks the length, the task and the reason
    // of the suggestion together.
    void suggestNextSession()
    {
        QFETCH(QStringList, titles);
        QFETCH(qint64, minutes);
        QFETCH(QString, task);
        QFETCH(QString, reason);
        WorkspaceSnapshot s;
        for (const QString& spec : titles) {
            const QStringList f = spec.split(QLatin1Char('/'));
            FocusTask t = makeTask(f[0], today);
            t.priority = f[1];
            if (f[2] != QLatin1String("-"))
                t.estimatedMinutes = f[2].toLongLong();
            t.completed = f[3] == QLatin1String("1");
            s.tasks.push_back(t);
        }
        WorkspaceProbe p(s);
        const SessionSuggestion suggestion = p.ws().suggestNextSession();
        QCOMPARE(suggestion.minutes, minutes);
        // A suggestion without a task is compared as a null QString, which Qt treats as equal to
        // the empty text in the row.
        QCOMPARE(suggestion.task ? suggestion.task->title : QString(), task);
        QCOMPARE(suggestion.reason, reason);
    }

    // Of four drafts two are taken: the one marked as a duplicate and the one with a blank title
    // are skipped, and the return value counts just the tasks added. They go in front of the
    // existing task in draft order.
    void importTasks()
    {
        WorkspaceSnapshot s;
        // Due tomorrow, so it is not selected at start-up and the import finds the selection
        // empty.
        s.tasks = { makeTask(QStringLiteral("existing"), tomorrow) };
        WorkspaceProbe p(s);
        std::vector<ImportedTaskDraft> drafts(4);
        drafts[0].title = QStringLiteral(" First ");
        // A project of spaces counts as missing and becomes Inbox, while the note two lines below
        // keeps its spaces.
        drafts[0].project = QStringLiteral("  ");
        drafts[0].priority = QStringLiteral("high");
        drafts[0].note = QStringLiteral(" keep spaces ");
        // Above the limit, so that the import has to bring it down to 240 as updateTask does.
        drafts[0].estimatedMinutes = 500;
        drafts[0].subtasks = { { QStringLiteral("s1"), QStringLiteral("step"), false } };
        drafts[1].title = QStringLiteral("Dup");
        drafts[1].isDuplicate = true;
        drafts[2].title = QStringLiteral("   ");
        // Longer than a title may be: the first 200 of the 250 characters are kept.
        drafts[3].title = QString(250, QLatin1Char('x'));
        drafts[3].project = QStringLiteral("Bio");
        drafts[3].priority = QStringLiteral("Low");
        drafts[3].dueDate = today;
        drafts[3].note = QString();
        QCOMPARE(p.ws().importTasks(drafts), qint64(2));
        const std::vector<FocusTask>& tasks = p.ws().data().tasks;
        QCOMPARE(tasks.size(), size_t(3));
        QCOMPARE(tasks[0].title, QStringLiteral("First"));
        QCOMPARE(tasks[0].project, QStringLiteral("Inbox"));
        QCOMPARE(tasks[0].priority, QStringLiteral("High"));
        QCOMPARE(tasks[0].note, std::optional<QString>(QStringLiteral(" keep spaces ")));
        QCOMPARE(tasks[0].estimatedMinutes, std::optional<qint64>(240));
        // An imported task gets a fresh id instead of taking over the one of its draft.
        QVERIFY(tasks[0].id != drafts[0].id);
        QCOMPARE(tasks[1].title, QString(200, QLatin1Char('x')));
        // Empty values in a draft become absent fields: the empty note and the empty step list are
        // both stored as nullopt.
        QVERIFY(!tasks[1].note);
        QVERIFY(!tasks[1].subtasks);
        QCOMPARE(tasks[2].title, QStringLiteral("existing"));
        p.name(tasks[0].id, QStringLiteral("First"));
        p.name(tasks[1].id, QStringLiteral("X"));
        // Missing values are not filled in as they are by addTask: the first task has no due date
        // and the second no estimate. Stored priorities read High and Low, but the writes use
        // lower case.
        QCOMPARE(p.queue(),
            (QStringList { "createTask task=First title=First note= keep spaces  priority=high completed=false "
                           "project=Inbox minutes=240 steps=([ ]step)",
                "createTask task=X title=" + QString(200, QLatin1Char('x'))
                    + " priority=low completed=false project=Bio due=2025-01-01" }));
        // Nothing was selected (the only task is due later): the first imported task is.
        QCOMPARE(p.ws().activeTaskID(), std::optional<QUuid>(tasks[0].id));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });

        p.forget();
        // With only a duplicate and a blank draft the import returns 0 and neither saves nor
        // raises an event, unlike moveOverdueToToday, which writes the file even when it finds
        // nothing.
        QCOMPARE(p.ws().importTasks({ drafts[1], drafts[2] }), qint64(0));
        QVERIFY(!p.fileWritten());
        QCOMPARE(p.events, QStringList {});
    }
};

QTEST_GUILESS_MAIN(TestTaskOperations)
#include "TestTaskOperations.moc"

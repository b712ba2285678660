// Task reminders while the application runs: each arrives once at its second, and is withdrawn
// when cleared, replaced, or when its task is deleted or completed. One missed while the
// application was not running arrives once, late, at the next start.
#include "TasksFixture.h"
#include "app/platform/FreedesktopNotifier.h"
#include "app/tasks/TasksRules.h"
#include "tests/support/TempDir.h"

#include <QLocale>
#include <QTest>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

// Time moves only when a test moves the fixture's clock, so hours pass without waiting. advance
// lets time run, while setWallClock makes it jump. Each test has its own fixture, so the list of
// shown notifications starts out empty.
class TestTaskReminders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrivesOnceAtItsSecond()
    {
        TasksFixture f;
        // Markup characters in the title have to reach the notifier unchanged; the body check
        // below compares with the raw title.
        const FocusTask task = makeTask(QStringLiteral("Read <b>ch. 3</b> & notes"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(1800), task.title);
        // One second short of the 1800 shows nothing, and the next second shows it. This pins the
        // exact moment, where a single larger step would also accept a late one.
        f.clock.advance(1799s);
        QVERIFY(f.notifier.shown.empty());
        f.clock.advance(1s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QCOMPARE(f.notifier.shown[0].identifier, tasksRules::reminderIdentifier(task.id));
        QCOMPARE(f.notifier.shown[0].title, QStringLiteral("Task reminder"));
        QCOMPARE(f.notifier.shown[0].body, task.title);
        // Another hour checks that the reminder does not repeat.
        f.clock.advance(3600s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QVERIFY(f.reminders->pending().isEmpty());
    }

    // Task reminders and the evening note share one in-process schedule and one notifier: a
    // scheduler that ends takes its own reminders out of the schedule and leaves the others.
    void aSchedulerThatEndsLeavesTheOtherRemindersOfTheSharedSchedule()
    {
        TasksFixture f;
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        // The daily schedule takes local hours and minutes. QTime wraps at midnight, so 23:00 plus
        // 7200 seconds gives 01:00, and dropping the seconds can only make the note earlier, by
        // less than a minute.
        const QTime inTwoHours = f.clock.now().toDateTime().toLocalTime().time().addSecs(7200);
        QCOMPARE(f.delivery.scheduleDaily(
                     { QStringLiteral("evening"), QStringLiteral("Evening note"), QStringLiteral("Wrap up") },
                     inTwoHours.hour(), inTwoHours.minute()),
            ReminderDelivery::Outcome::inProcess);
        {
            // The inner scope ends this scheduler while its second reminder, due at 1200 seconds,
            // is still waiting. The first has already arrived at 600.
            TaskReminderScheduler running(*f.workspace, f.delivery);
            running.schedule(task.id, f.clock.now().addingSeconds(600), task.title);
            f.clock.advance(600s);
            QCOMPARE(f.notifier.shown.size(), size_t(1));
            running.schedule(task.id, f.clock.now().addingSeconds(600), task.title);
        }
        // Brings the clock to 7800 seconds, past both the abandoned reminder at 1200 and the
        // evening note at about 7200. Exactly two shown means that only the note was still
        // scheduled; a leftover reminder would make three.
        f.clock.advance(2h);
        QCOMPARE(f.notifier.shown.size(), size_t(2));
        QCOMPARE(f.notifier.shown[0].identifier, tasksRules::reminderIdentifier(task.id));
        QCOMPARE(f.notifier.shown[1].identifier, QStringLiteral("evening"));
    }

    void sleepingComputerStillGetsItOnWaking()
    {
        // A timer does not run while the computer sleeps; the wall clock jumps instead.
        TasksFixture f;
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(7200), task.title);
        // The wall clock jumps 100 seconds past the due time, although no timer has run for two
        // hours.
        f.clock.setWallClock(f.clock.now().addingSeconds(7300));
        // One minute of running time has to be enough to notice the jump. A timer set for the full
        // 7200 seconds would still have almost all of them to go.
        f.clock.advance(60s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
    }

    void withdrawnBeforeItArrives_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cleared") << "clear";
        QTest::newRow("task deleted") << "delete";
        QTest::newRow("task completed") << "complete";
    }
    void withdrawnBeforeItArrives()
    {
        QFETCH(QString, how);
        TasksFixture f;
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(600), task.title);
        // Only the first way speaks to the scheduler. The other two change the workspace alone, so
        // the scheduler has to notice by itself that the task is gone or done.
        if (how == u"clear")
            f.reminders->withdraw(task.id);
        else if (how == u"delete")
            f.workspace->deleteTask(task.id);
        else
            f.workspace->toggleTaskWithUndo(task.id);
        // Checked before time moves on: the withdrawal happens with the change, not when the
        // reminder falls due.
        QVERIFY(f.reminders->pending().isEmpty());
        f.clock.advance(3600s);
        QVERIFY(f.notifier.shown.empty());
    }

    void replacingKeepsOnePerTask()
    {
        TasksFixture f;
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(600), QStringLiteral("first"));
        // The task's id is the key, so a second call replaces the first instead of adding to it.
        // The hour below passes both 600 and 1200 seconds, and only "second" may appear.
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(1200), QStringLiteral("second"));
        QCOMPARE(f.reminders->pending().size(), 1);
        f.clock.advance(3600s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QCOMPARE(f.notifier.shown[0].body, QStringLiteral("second"));
    }

    void rebuiltAtStartFromOpenTasksFutureReminders()
    {
        TasksFixture f;
        FocusTask future = makeTask(QStringLiteral("future"));
        future.reminderAt = f.clock.now().addingSeconds(300);
        FocusTask past = makeTask(QStringLiteral("past"));
        // The three tasks differ in one respect each: only "future" is both open and still to
        // come. "past" was due 300 seconds ago, and "done" has the same future time but is
        // completed.
        past.reminderAt = f.clock.now().addingSeconds(-300);
        FocusTask done = makeTask(QStringLiteral("done"), std::nullopt, true);
        done.reminderAt = f.clock.now().addingSeconds(300);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { future, past, done }; });
        // Reads the reminder times stored with the tasks; nothing was scheduled by hand here.
        f.reminders->rebuild();
        QCOMPARE(f.reminders->pending().keys(), QList<QUuid> { future.id });
        f.clock.advance(300s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QCOMPARE(f.notifier.shown[0].body, QStringLiteral("future"));
    }

    // Restarts: a new scheduler over the same workspace and ledger, as the next start makes one.
    void missedWhileClosedArrivesOnceAtTheNextStart_data()
    {
        QTest::addColumn<bool>("ledger"); // a start before this one left its ledger
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("late"); // late reminders shown at this start
        QTest::newRow("missed while closed") << true << false << 1;
        // Without a ledger there is no telling what an earlier run already showed, so the first
        // start stays silent about old reminders.
        QTest::newRow("first start with late reminders") << false << false << 0;
        QTest::newRow("task completed") << true << true << 0;
    }
    void missedWhileClosedArrivesOnceAtTheNextStart()
    {
        QFETCH(bool, ledger);
        QFETCH(bool, completed);
        QFETCH(int, late);
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("Kavori/task-reminders.json"));
        TasksFixture f;
        FocusTask task = makeTask(QStringLiteral("Hand in <lab> report"), std::nullopt, completed);
        // Due one hour from now. The clock later jumps four hours, so the next start comes three
        // hours late.
        task.reminderAt = f.clock.now().addingSeconds(3600);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        if (ledger) {
            // The earlier run ended before the reminder was due.
            TaskReminderScheduler earlier(*f.workspace, f.delivery, path);
            // Leaves the ledger behind at a time before the reminder is due. The scheduler is gone
            // before the clock jumps, so it cannot show the reminder itself.
            earlier.rebuild();
        }
        f.clock.setWallClock(f.clock.now().addingSeconds(4 * 3600));

        TaskReminderScheduler next(*f.workspace, f.delivery, path);
        next.rebuild();
        QCOMPARE(int(f.notifier.shown.size()), late);
        if (late) {
            QCOMPARE(f.notifier.shown[0].identifier, tasksRules::reminderIdentifier(task.id));
            QCOMPARE(f.notifier.shown[0].title, QStringLiteral("Task reminder"));
            // Formatted with the current locale and in local time, so the expected text holds on a
            // machine with any language or time zone.
            const QString due = QLocale().toString(task.reminderAt->toDateTime().toLocalTime(), QLocale::ShortFormat);
            QCOMPARE(f.notifier.shown[0].body,
                task.title + QStringLiteral("\nLate: it was due ") + due
                    + QStringLiteral(", while Kavori was closed."));
        }
        // A late reminder is shown straight away and is not scheduled as well, otherwise it could
        // arrive a second time.
        QVERIFY(next.pending().isEmpty());

        // The start after that shows it no more.
        TaskReminderScheduler again(*f.workspace, f.delivery, path);
        again.rebuild();
        // The total stays as it was in every row: 1 where the reminder came late, 0 elsewhere. In
        // the row without a ledger, the start just before has written one by now, and that must
        // not bring the old reminder up.
        QCOMPARE(int(f.notifier.shown.size()), late);
    }

    void aReminderShownWhileRunningIsNotRepeatedLate()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("task-reminders.json"));
        TasksFixture f;
        FocusTask shown = makeTask(QStringLiteral("shown"));
        shown.reminderAt = f.clock.now().addingSeconds(600);
        FocusTask missed = makeTask(QStringLiteral("missed"));
        missed.reminderAt = f.clock.now().addingSeconds(7200);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { shown, missed }; });
        {
            TaskReminderScheduler running(*f.workspace, f.delivery, path);
            running.rebuild();
            // The first reminder arrives in the normal way, and the ledger has to remember that
            // beyond the end of this scheduler.
            f.clock.advance(600s);
            QCOMPARE(f.notifier.shown.size(), size_t(1));
            f.clock.advance(600s);
        } // quits an hour before the second reminder
        // The run ended at 1200 seconds and the clock jumps to 12000, so the reminder at 7200 fell
        // due in the gap while the one at 600 did not.
        f.clock.setWallClock(f.clock.now().addingSeconds(3 * 3600));
        TaskReminderScheduler next(*f.workspace, f.delivery, path);
        next.rebuild();
        // One shown on time plus one late. Repeating the first would make three.
        QCOMPARE(f.notifier.shown.size(), size_t(2));
        QVERIFY(f.notifier.shown[1].body.startsWith(QStringLiteral("missed\nLate: ")));
    }

    void anUnreadableLedgerShowsNothingLate()
    {
        TempDir dir;
        // The file exists but does not parse, which has to be treated like a missing ledger and
        // not as permission to show everything overdue.
        const QString path = dir.write(QStringLiteral("task-reminders.json"), "not json");
        TasksFixture f;
        FocusTask task = makeTask(QStringLiteral("Essay"));
        // Already overdue by a minute, so it would appear at once if the start trusted the broken
        // file.
        task.reminderAt = f.clock.now().addingSeconds(-60);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        TaskReminderScheduler next(*f.workspace, f.delivery, path);
        next.rebuild();
        QVERIFY(f.notifier.shown.empty());
        // It is written anew, so a reminder missed from now on arrives late.
        QVERIFY(TempDir::read(path).contains("handledUntil"));
    }
};

// Provides the main function; the .moc include below is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestTaskReminders)
#include "TestTaskReminders.moc"

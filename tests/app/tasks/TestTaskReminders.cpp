// Task reminders while the application runs: each arrives once at its second, and is withdrawn
// when cleared, replaced, or when its task is deleted or completed.
#include "FreedesktopTaskNotifier.h"
#include "TasksFixture.h"
#include "TasksRules.h"

#include <QTest>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

class TestTaskReminders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrivesOnceAtItsSecond()
    {
        TasksFixture f;
        const FocusTask task = makeTask(QStringLiteral("Read <b>ch. 3</b> & notes"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(1800), task.title);
        f.clock.advance(1799s);
        QVERIFY(f.notifier.shown.empty());
        f.clock.advance(1s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QCOMPARE(f.notifier.shown[0].identifier, tasksRules::reminderIdentifier(task.id));
        QCOMPARE(f.notifier.shown[0].title, QStringLiteral("Task reminder"));
        QCOMPARE(f.notifier.shown[0].body, task.title);
        f.clock.advance(3600s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QVERIFY(f.reminders->pending().isEmpty());
    }

    void sleepingComputerStillGetsItOnWaking()
    {
        // A timer does not run while the computer sleeps; the wall clock jumps instead.
        TasksFixture f;
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        f.reminders->schedule(task.id, f.clock.now().addingSeconds(7200), task.title);
        f.clock.setWallClock(f.clock.now().addingSeconds(7300));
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
        if (how == u"clear")
            f.reminders->withdraw(task.id);
        else if (how == u"delete")
            f.workspace->deleteTask(task.id);
        else
            f.workspace->toggleTaskWithUndo(task.id);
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
        past.reminderAt = f.clock.now().addingSeconds(-300);
        FocusTask done = makeTask(QStringLiteral("done"), std::nullopt, true);
        done.reminderAt = f.clock.now().addingSeconds(300);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { future, past, done }; });
        f.reminders->rebuild();
        QCOMPARE(f.reminders->pending().keys(), QList<QUuid> { future.id });
        f.clock.advance(300s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QCOMPARE(f.notifier.shown[0].body, QStringLiteral("future"));
    }
};

QTEST_MAIN(TestTaskReminders)
#include "TestTaskReminders.moc"

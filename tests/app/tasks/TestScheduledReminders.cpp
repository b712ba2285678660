// Task reminders handed to the user's systemd, so they arrive while Kavori is closed: one timer
// per reminder in a temporary configuration folder (systemctl is a stand-in), gone with the
// reminder, its task or the sign-in; and the program's entry that a timer runs, showing the
// notification.
#include "TasksFixture.h"
#include "app/platform/ReminderEntryPoint.h"
#include "app/tasks/DuePill.h"
#include "app/tasks/TaskInspectorView.h"
#include "app/tasks/TasksRules.h"
#include "app/ui/TokenLabel.h"
#include "tests/support/FakeSystemctl.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RunTask.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

struct Desktop {
    TempDir dir;
    FakeSystemctl systemctl;
    SystemdUserTimers timers { { dir.filePath(QStringLiteral("config/systemd/user")),
                                   dir.filePath(QStringLiteral("data/Kavori/reminders")),
                                   QStringLiteral("/opt/kavori/bin/kavori") },
        systemctl.runner() };

    QString timerFile(const QUuid& task) const
    {
        return timers.paths().unitFolder + QStringLiteral("/kavori-reminder-") + tasksRules::reminderIdentifier(task)
            + QStringLiteral(".timer");
    }
    // The OnCalendar= value of the task's timer; empty when it has none.
    QString calendar(const QUuid& task) const
    {
        for (const QByteArray& line : TempDir::read(timerFile(task)).split('\n')) {
            if (line.startsWith("OnCalendar="))
                return QString::fromUtf8(line.mid(11));
        }
        return {};
    }
    QStringList taskTimers() const { return timers.scheduled(QStringLiteral("kavori-task-reminder-")); }
    // The text the task's timer would show.
    QString noticeBody(const QUuid& task) const
    {
        const QString path
            = timers.paths().noticeFolder + QLatin1Char('/') + tasksRules::reminderIdentifier(task) + ".json";
        return QJsonDocument::fromJson(TempDir::read(path)).object().value(QStringLiteral("body")).toString();
    }
};

// One run of Kavori over the unit folder: its own timers (the program where it is installed then),
// the delivery and the scheduler, and the task inspector the user sets reminders in.
struct Run {
    SystemdUserTimers timers;
    ReminderDelivery delivery;
    TaskReminderScheduler reminders;
    TaskInspectorView inspector;

    Run(TasksFixture& f, Desktop& desktop, const QString& program)
        : timers({ desktop.timers.paths().unitFolder, desktop.timers.paths().noticeFolder, program },
            desktop.systemctl.runner())
        , delivery(f.clock, f.notifier, &timers)
        , reminders(*f.workspace, delivery, {})
        , inspector(*f.workspace, *f.api, KavoriAccent::ocean, &reminders)
    {
        QObject::connect(f.workspace.get(), &Workspace::dataChanged, &inspector, [&f, this] {
            if (const FocusTask* t = f.task(inspector.task().id))
                inspector.setTask(*t);
        });
    }
    void start(const FocusTask& task)
    {
        timers.resume();
        reminders.rebuild();
        inspector.setTask(task);
    }
    void press(const QString& pill)
    {
        for (DuePill* p : inspector.reminderPills()) {
            if (p->text() == pill)
                return p->click();
        }
        QFAIL(qPrintable("no pill " + pill));
    }
    bool tellsNotChanged() const
    {
        const TokenLabel* message = inspector.reminderMessageLabel();
        return !message->isHidden()
            && message->text()
            == QStringLiteral("The reminder could not be changed, so the earlier one stays. Check that your disk "
                              "has free space, then try again.");
    }
};

QString utcCalendar(Instant at)
{
    return at.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

} // namespace

class TestScheduledReminders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aReminderBecomesOneTimerAndTheDesktopShowsIt()
    {
        TasksFixture f;
        Desktop desktop;
        ReminderDelivery delivery(f.clock, f.notifier, &desktop.timers);
        TaskReminderScheduler reminders(*f.workspace, delivery, {});
        const FocusTask task = makeTask(QStringLiteral("Read <b>ch. 3</b> & notes"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        const Instant at = f.clock.now().addingSeconds(1800.4);
        reminders.schedule(task.id, at, task.title);
        QCOMPARE(desktop.taskTimers(), QStringList { tasksRules::reminderIdentifier(task.id) });
        QCOMPARE(desktop.calendar(task.id), utcCalendar(at));
        QVERIFY(settle(desktop.timers));
        QCOMPARE(desktop.systemctl.take().size(), 2); // reload, start

        // At its time the desktop's timer shows it, not this process.
        f.clock.advance(1801s);
        QVERIFY(f.notifier.shown.empty());
        QVERIFY(reminders.pending().isEmpty());

        // The timer's run: one notification, the same as the running app shows.
        RecordingTaskNotifier shown;
        QVERIFY(ReminderEntryPoint::show(tasksRules::reminderIdentifier(task.id), desktop.timers, shown));
        QCOMPARE(shown.shown.size(), size_t(1));
        QCOMPARE(shown.shown[0].identifier, tasksRules::reminderIdentifier(task.id));
        QCOMPARE(shown.shown[0].title, QStringLiteral("Task reminder"));
        QCOMPARE(shown.shown[0].body, task.title);
        // A one-shot leaves nothing behind, and a second run shows nothing.
        QVERIFY(desktop.taskTimers().isEmpty());
        QVERIFY(!ReminderEntryPoint::show(tasksRules::reminderIdentifier(task.id), desktop.timers, shown));
        QCOMPARE(shown.shown.size(), size_t(1));
    }

    void itsTimerGoesWithTheReminder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cleared") << "clear";
        QTest::newRow("task deleted") << "delete";
        QTest::newRow("task completed") << "complete";
        QTest::newRow("rescheduled") << "reschedule";
        QTest::newRow("signed out") << "sign out";
    }
    void itsTimerGoesWithTheReminder()
    {
        QFETCH(QString, how);
        TasksFixture f;
        Desktop desktop;
        ReminderDelivery delivery(f.clock, f.notifier, &desktop.timers);
        TaskReminderScheduler reminders(*f.workspace, delivery, {});
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        const FocusTask other = makeTask(QStringLiteral("Other"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task, other }; });
        reminders.schedule(task.id, f.clock.now().addingSeconds(600), task.title);
        QVERIFY(settle(desktop.timers));
        desktop.systemctl.take();

        const Instant later = f.clock.now().addingSeconds(3600);
        if (how == u"clear")
            reminders.withdraw(task.id);
        else if (how == u"delete")
            f.workspace->deleteTask(task.id);
        else if (how == u"complete")
            f.workspace->toggleTaskWithUndo(task.id);
        else if (how == u"reschedule")
            reminders.schedule(task.id, later, task.title);
        else
            runVoid(f.session->signOut());

        QVERIFY(settle(desktop.timers));
        const QString unit = QStringLiteral("kavori-reminder-") + tasksRules::reminderIdentifier(task.id) + ".timer";
        if (how == u"reschedule") {
            // Still one timer, at the new time, read again by systemd.
            QCOMPARE(desktop.taskTimers(), QStringList { tasksRules::reminderIdentifier(task.id) });
            QCOMPARE(desktop.calendar(task.id), utcCalendar(later));
            QCOMPARE(desktop.systemctl.take(), QList<QStringList>({ { "daemon-reload" }, { "restart", unit } }));
        } else {
            QVERIFY(desktop.taskTimers().isEmpty());
            QCOMPARE(QDir(desktop.timers.paths().noticeFolder).entryList(QDir::Files), QStringList());
            QCOMPARE(desktop.systemctl.take(),
                QList<QStringList>({ { "stop", unit }, { "reset-failed", unit }, { "daemon-reload" } }));
        }
    }

    // Restarts: a new scheduler over the same workspace, ledger and unit folder.
    void atStartTimersOfGoneTasksGoAndMissedOnesAreLeftToSystemd()
    {
        TasksFixture f;
        Desktop desktop;
        ReminderDelivery delivery(f.clock, f.notifier, &desktop.timers);
        const QString ledger = desktop.dir.filePath(QStringLiteral("data/Kavori/task-reminders.json"));
        FocusTask missed = makeTask(QStringLiteral("missed"));
        missed.reminderAt = f.clock.now().addingSeconds(3600);
        FocusTask deleted = makeTask(QStringLiteral("deleted"));
        deleted.reminderAt = f.clock.now().addingSeconds(3 * 3600);
        FocusTask future = makeTask(QStringLiteral("future"));
        future.reminderAt = f.clock.now().addingSeconds(24 * 3600);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { missed, deleted, future }; });
        {
            TaskReminderScheduler earlier(*f.workspace, delivery, ledger);
            earlier.rebuild();
        }
        QCOMPARE(desktop.taskTimers().size(), 3);
        // While Kavori was closed: the task went (synced from another device) and the first
        // reminder's time passed with the computer off, so its timer has yet to fire.
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { missed, future }; });
        f.clock.setWallClock(f.clock.now().addingSeconds(2 * 3600));

        TaskReminderScheduler next(*f.workspace, delivery, ledger);
        next.rebuild();
        QStringList kept { tasksRules::reminderIdentifier(missed.id), tasksRules::reminderIdentifier(future.id) };
        kept.sort();
        QCOMPARE(desktop.taskTimers(), kept);
        // Systemd delivers the missed one (Persistent=true); Kavori does not show it late as well.
        QVERIFY(f.notifier.shown.empty());
        // Completing it now removes the timer that has not fired yet.
        f.workspace->toggleTaskWithUndo(missed.id);
        QCOMPARE(desktop.taskTimers(), QStringList { tasksRules::reminderIdentifier(future.id) });
    }

    void aReminderMissedWhileKavoriRanWithoutSystemdStillArrivesLate()
    {
        TasksFixture f;
        Desktop desktop;
        ReminderDelivery delivery(f.clock, f.notifier, &desktop.timers);
        const QString ledger = desktop.dir.filePath(QStringLiteral("data/Kavori/task-reminders.json"));
        FocusTask task = makeTask(QStringLiteral("Essay"));
        task.reminderAt = f.clock.now().addingSeconds(600);
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        {
            // An earlier run where no user manager ran.
            TaskReminderScheduler earlier(*f.workspace, f.delivery, ledger);
            earlier.rebuild();
        }
        f.clock.setWallClock(f.clock.now().addingSeconds(3600));
        TaskReminderScheduler next(*f.workspace, delivery, ledger);
        next.rebuild();
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QVERIFY(f.notifier.shown[0].body.startsWith(QStringLiteral("Essay\nLate: ")));
        QVERIFY(desktop.taskTimers().isEmpty());
    }

    void aReminderTheDesktopCannotTakeArrivesFromKavori_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unit folder taken by a file") << QStringLiteral("folder");
        // The notice once became an empty file while its timer was started: the timer then went
        // off with nothing to show, and Kavori left the reminder to it.
        QTest::newRow("disk full") << QStringLiteral("full");
    }
    void aReminderTheDesktopCannotTakeArrivesFromKavori()
    {
        QFETCH(QString, fault);
        TasksFixture f;
        Desktop desktop;
        ReminderDelivery delivery(f.clock, f.notifier, &desktop.timers);
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(QFileInfo(desktop.timers.paths().unitFolder).path()));
            desktop.dir.write(QStringLiteral("config/systemd/user"), "not a folder");
        }
        TaskReminderScheduler reminders(*f.workspace, delivery, {});
        const FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        {
            // No file may grow past 16 bytes, as on a full disk; the notice is longer.
            std::optional<FileSizeLimit> full;
            if (fault == QLatin1String("full")) {
                full.emplace(16);
                QVERIFY(full->isActive());
            }
            reminders.schedule(task.id, f.clock.now().addingSeconds(600), task.title);
        }
        // The desktop was given nothing half-written to run.
        QVERIFY(desktop.taskTimers().isEmpty());
        QCOMPARE(QDir(desktop.timers.paths().noticeFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
        f.clock.advance(600s);
        QCOMPARE(f.notifier.shown.size(), size_t(1));
        QCOMPARE(f.notifier.shown[0].body, QStringLiteral("Essay"));
    }

    // A reminder changed while the unit folder's disk is full: the earlier one stays the task's one
    // reminder, whole (time and text), in this process and in systemd, the user is told, and no
    // start removes it; once there is room again a change goes through.
    void aReminderChangedOnAFullDiskKeepsTheEarlierOneThroughRestarts_data()
    {
        QTest::addColumn<QString>("whileClosed");
        QTest::newRow("nothing changed") << QString();
        // Each makes the next start's write of the reminder differ from the files, so it is tried.
        QTest::newRow("task renamed") << QStringLiteral("rename");
        QTest::newRow("program moved") << QStringLiteral("move");
    }
    void aReminderChangedOnAFullDiskKeepsTheEarlierOneThroughRestarts()
    {
        QFETCH(QString, whileClosed);
        TasksFixture f;
        Desktop desktop;
        FocusTask task = makeTask(QStringLiteral("Essay"));
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        const QString id = tasksRules::reminderIdentifier(task.id);
        const QString program = QStringLiteral("/opt/kavori/bin/kavori");
        // Exactly the earlier reminder is scheduled: one timer, its time and text, none in-process
        // (an hour on, past the refused "In 1h", this process has shown nothing).
        const auto onlyTheEarlier = [&](Instant at, const QString& body) {
            QCOMPARE(desktop.taskTimers(), QStringList { id });
            QCOMPARE(desktop.calendar(task.id), utcCalendar(at));
            QCOMPARE(desktop.noticeBody(task.id), body);
            QCOMPARE(f.task(task.id)->reminderAt, std::optional<Instant>(at));
        };
        Instant earlier;
        {
            Run run(f, desktop, program);
            run.start(task);
            run.press(QStringLiteral("Tomorrow 9 AM"));
            earlier = *f.task(task.id)->reminderAt;
            QVERIFY(!run.tellsNotChanged());
            {
                FileSizeLimit full(16);
                QVERIFY(full.isActive());
                run.press(QStringLiteral("In 1h"));
            }
            QVERIFY(run.tellsNotChanged());
            QVERIFY(run.inspector.reminderLabel()->text().startsWith(QStringLiteral("Tomorrow, ")));
            onlyTheEarlier(earlier, QStringLiteral("Essay"));
            f.clock.advance(3601s);
            QVERIFY(f.notifier.shown.empty());
            // Another task shown, and back: the message was about that change only.
            run.inspector.setTask(makeTask(QStringLiteral("Other")));
            run.inspector.setTask(*f.task(task.id));
            QVERIFY(run.inspector.reminderMessageLabel()->isHidden());
        }
        // With Kavori closed the desktop has the earlier reminder alone.
        onlyTheEarlier(earlier, QStringLiteral("Essay"));
        QString body = QStringLiteral("Essay");
        QString nextProgram = program;
        if (whileClosed == u"rename") {
            body = QStringLiteral("Essay, chapters 1 to 3");
            f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks[0].title = body; });
        } else if (whileClosed == u"move") {
            nextProgram = QStringLiteral("/usr/local/bin/kavori");
        }

        // A start with the disk still full keeps it, in systemd and in this process.
        {
            Run run(f, desktop, nextProgram);
            {
                FileSizeLimit full(16);
                QVERIFY(full.isActive());
                run.start(*f.task(task.id));
            }
            onlyTheEarlier(earlier, QStringLiteral("Essay"));
            QVERIFY(settle(run.timers));
            for (const QStringList& command : desktop.systemctl.take())
                QVERIFY2(command.first() != u"stop", qPrintable(command.join(u' ')));
            f.clock.advance(3601s);
            QVERIFY(f.notifier.shown.empty());
        }
        onlyTheEarlier(earlier, QStringLiteral("Essay"));

        // With room again the start writes it as it now stands, and a change goes through.
        Run run(f, desktop, nextProgram);
        run.start(*f.task(task.id));
        onlyTheEarlier(earlier, body);
        run.press(QStringLiteral("In 1h"));
        QVERIFY(run.inspector.reminderMessageLabel()->isHidden());
        const Instant changed = *f.task(task.id)->reminderAt;
        QVERIFY(changed < earlier);
        onlyTheEarlier(changed, body);
        // The timer's run shows it once; this process shows nothing of it.
        RecordingTaskNotifier shown;
        QVERIFY(ReminderEntryPoint::show(id, run.timers, shown));
        QCOMPARE(shown.shown.size(), size_t(1));
        QCOMPARE(shown.shown[0].body, body);
        f.clock.advance(std::chrono::hours(24));
        QVERIFY(f.notifier.shown.empty());
    }

    void theEntryPointRunsOnlyForItsOwnCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("identifier"); // empty: not a reminder's run
        QTest::newRow("reminder") << QStringList { "kavori", "--show-reminder", "kavori.evening.note.reminder" }
                                  << "kavori.evening.note.reminder";
        QTest::newRow("plain start") << QStringList { "kavori" } << "";
        QTest::newRow("no identifier") << QStringList { "kavori", "--show-reminder" } << "";
        QTest::newRow("a link") << QStringList { "kavori", "kavori://today" } << "";
        QTest::newRow("more after it") << QStringList { "kavori", "--show-reminder", "a", "b" } << "";
    }
    void theEntryPointRunsOnlyForItsOwnCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, identifier);
        const std::optional<QString> found = ReminderEntryPoint::requestedIdentifier(arguments);
        QCOMPARE(found.value_or(QString()), identifier);
        QCOMPARE(found.has_value(), !identifier.isEmpty());
    }

    void theEntryPointShowsNothingForAnUnknownOrCraftedIdentifier_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("withdrawn meanwhile") << "kavori-task-reminder-3F2504E0-4F89-11D3-9A0C-0305E82C3301";
        QTest::newRow("a path") << "../../../.config/autostart/x";
        QTest::newRow("empty") << "";
    }
    void theEntryPointShowsNothingForAnUnknownOrCraftedIdentifier()
    {
        QFETCH(QString, identifier);
        Desktop desktop;
        // A notice file outside the folder that a crafted identifier might reach.
        desktop.dir.write(QStringLiteral("x.json"),
            R"({"identifier":"../../../.config/autostart/x","title":"t","body":"b","daily":false})");
        RecordingTaskNotifier shown;
        QVERIFY(!ReminderEntryPoint::show(identifier, desktop.timers, shown));
        QVERIFY(shown.shown.empty());
        QVERIFY(QFileInfo::exists(desktop.dir.filePath(QStringLiteral("x.json"))));
    }
};

QTEST_MAIN(TestScheduledReminders)
#include "TestScheduledReminders.moc"

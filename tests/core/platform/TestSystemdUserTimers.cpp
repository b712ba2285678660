// Reminders as per-user systemd timers: the unit files written into a temporary configuration
// folder, the systemctl commands that load and start them (to a stand-in), and the notice a
// timer's run reads back.
#include "tests/support/FakeSystemctl.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>
#include <chrono>
#include <cstdio>
#include <signal.h>
#include <thread>

using namespace kavori;
using namespace kavori::test;

namespace {

// The identifier alone names the notice file, while the unit names put "kavori-reminder-" in front
// of it. Its inner hyphens are allowed; a leading one is refused.
const QString taskID = QStringLiteral("kavori-task-reminder-3F2504E0-4F89-11D3-9A0C-0305E82C3301");
// Carries no suffix, so each use adds ".timer" or ".service" for the unit it means.
const QString unit = QStringLiteral("kavori-reminder-") + taskID;

// A unit file's "Key=value" lines, in order.
QStringList settings(const QString& path)
{
    // Section headings and blank lines hold no "=" and drop out, so a comparison with this list
    // checks the keys, their values and their order, but not which section a key stands in.
    QStringList lines;
    for (const QByteArray& line : TempDir::read(path).split('\n')) {
        if (line.contains('='))
            lines.append(QString::fromUtf8(line));
    }
    return lines;
}

// When this variable is set, main runs the endless write loop in the folder it names instead of
// the tests. The kill test sets it for its child processes.
constexpr auto childVariable = "KAVORI_TEST_REMINDER_WRITE_LOOP";

// The temporaries of atomic writes anywhere under the folder.
QStringList temporariesUnder(const QString& folder)
{
    QStringList found;
    // Hidden files are listed too, so a temporary whose name begins with a dot is not missed.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral(".saving-")))
            found.append(path.mid(folder.size() + 1));
    }
    // The iterator promises no order, so the list is sorted to make comparisons repeatable.
    found.sort();
    return found;
}

// The values follow the order of the fields: unit folder, notice folder, program, and last the
// folder where systemd keeps the stamps of persistent timers. The program need not exist for the
// unit files to be written; the test that has systemd verify the units puts a real one in its
// place.
SystemdUserTimers::Paths pathsUnder(const QString& folder)
{
    return { folder + QStringLiteral("/config/systemd/user"), folder + QStringLiteral("/data/Kavori/reminders"),
        QStringLiteral("/opt/kavori/bin/kavori"), folder + QStringLiteral("/data/systemd/timers") };
}

// The child: sets and changes reminders one after another until it is killed.
int writeLoop(const QString& folder)
{
    // The runner answers 0 without starting anything, so the child touches files only and can be
    // killed without leaving a systemctl call behind.
    SystemdUserTimers timers(pathsUnder(folder), [](QStringList) -> QCoro::Task<int> { co_return 0; });
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(1);
    // Seven identifiers take turns for fifty writes, then the next seven follow: n = 0 to 49 uses
    // loop-0 to loop-6, and n = 50 gives 50 % 7 + 1 * 7 = 8, within loop-7 to loop-13. The loop
    // has no end of its own; it stops by a kill or a refused write.
    for (int n = 0;; ++n) {
        // New identifiers now and then, the earlier ones changed in between: both kinds of write.
        const QString id = QStringLiteral("kavori-task-reminder-loop-%1").arg(n % 7 + n / 50 * 7);
        // Both the body and the time change with n, because scheduling an identical reminder again
        // would write nothing and leave the kill nothing to interrupt.
        if (!timers.scheduleOnce(
                { id, QStringLiteral("Task reminder"), QStringLiteral("Essay %1").arg(n) }, start.addSecs(n)))
            return 1;
        // Printed after the write has returned, so each line stands for one finished write.
        // Without the flush the text would stay in the pipe's buffer and the parent would wait for
        // a line that does not come.
        std::printf("scheduled %d\n", n);
        std::fflush(stdout);
    }
}

// One test's world: its own folder, a systemctl that records its calls, and the paths between
// them. The folder is declared before the paths because their initialiser reads it. Timers made
// from it are declared later in a test and so go first, while the recorder they call still exists.
struct Folders {
    TempDir dir;
    FakeSystemctl systemctl;
    SystemdUserTimers::Paths paths = pathsUnder(dir.path());

    // Each call makes a new object over the same folders, which is how a test plays a later start
    // of the app: what the second one knows, it has read from the files. A test that changes the
    // paths does so before this call.
    std::unique_ptr<SystemdUserTimers> timers()
    {
        return std::make_unique<SystemdUserTimers>(paths, systemctl.runner());
    }
    QString timer(const QString& id = taskID) const { return paths.unitFolder + "/kavori-reminder-" + id + ".timer"; }
    QString service(const QString& id = taskID) const
    {
        return paths.unitFolder + "/kavori-reminder-" + id + ".service";
    }
    // The link that makes timers.target pull the timer in at login, matching the
    // "WantedBy=timers.target" line of the unit.
    QString wants(const QString& id = taskID) const
    {
        return paths.unitFolder + "/timers.target.wants/kavori-reminder-" + id + ".timer";
    }
    QString notice(const QString& id = taskID) const { return paths.noticeFolder + "/" + id + ".json"; }
    // Every file and link under the temporary folder.
    QStringList files() const
    {
        // QDir::System also lists links whose target is gone, so an empty result proves that the
        // link in timers.target.wants was removed along with its timer. Folders are not listed and
        // may remain.
        QStringList found;
        QDirIterator it(dir.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next().mid(dir.path().size() + 1));
        found.sort();
        return found;
    }
};

} // namespace

// Scheduling and removing change the files before they return, while the systemctl commands wait
// for the event loop. The tests therefore look at files straight away but call settle before they
// take the recorded commands. Taking empties the record, so a later comparison sees just the
// commands since then.
class TestSystemdUserTimers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneShotTimerGoesOffOnceAtTheInstantInUtc_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("calendar");
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("UTC") << QDateTime(QDate(2025, 3, 12), QTime(9, 40, 20), Qt::UTC) << "2025-03-12 09:40:20 UTC";
        // Berlin is one hour ahead of UTC in January, so 09:00 becomes 08:00.
        QTest::newRow("winter in Berlin")
            << QDateTime(QDate(2025, 1, 5), QTime(9, 0), berlin) << "2025-01-05 08:00:00 UTC";
        // Berlin is two hours ahead in July, so 01:30 on 1 July becomes 23:30 on 30 June: the date
        // has to be converted with the hour.
        QTest::newRow("summer in Berlin, next day in UTC")
            << QDateTime(QDate(2025, 7, 1), QTime(1, 30), berlin) << "2025-06-30 23:30:00 UTC";
        // The 750 milliseconds are cut off and not rounded: the second stays 20 and does not
        // become 21.
        QTest::newRow("fraction of a second kept to its second")
            << QDateTime(QDate(2025, 3, 12), QTime(14, 40, 20, 750), Qt::UTC) << "2025-03-12 14:40:20 UTC";
    }
    void oneShotTimerGoesOffOnceAtTheInstantInUtc()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, calendar);
        Folders f;
        auto timers = f.timers();
        QVERIFY(timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") }, at));
        // The whole list is compared, so an extra, missing or moved setting fails.
        // "Persistent=true" makes up for a time missed while the timer was not running,
        // "AccuracySec=1s" replaces systemd's default leeway of a minute, and
        // "RemainAfterElapse=no" lets the timer unload once it has gone off.
        QCOMPARE(settings(f.timer()),
            QStringList({ "Description=Kavori reminder " + taskID, "OnCalendar=" + calendar, "Persistent=true",
                "AccuracySec=1s", "RemainAfterElapse=no", "WantedBy=timers.target" }));
        // The command line carries the identifier but no title or body; those wait in the notice
        // file. The service has no "WantedBy" line, since its timer starts it.
        QCOMPARE(settings(f.service()),
            QStringList({ "Description=Kavori reminder " + taskID, "Type=oneshot",
                "ExecStart=\"/opt/kavori/bin/kavori\" --show-reminder " + taskID }));
        // Enabled as "systemctl enable" would: it comes back after a logout.
        QCOMPARE(QFileInfo(f.wants()).symLinkTarget(), f.timer());
        // The argument is a prefix of the identifiers wanted, and an empty one brings them all.
        // The answer holds bare identifiers without the unit prefix or suffix.
        QCOMPARE(timers->scheduled(QStringLiteral("kavori-task-")), QStringList { taskID });

        QVERIFY(settle(*timers));
        // The reload comes first so that systemd knows the new unit file. It is a restart and not
        // a start because a timer already running would otherwise keep its earlier time.
        QCOMPARE(f.systemctl.take(), QList<QStringList>({ { "daemon-reload" }, { "restart", unit + ".timer" } }));
    }

    void dailyTimerRepeatsAtItsLocalHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("calendar");
        QTest::newRow("20:00") << 20 << 0 << "*-*-* 20:00:00";
        // Both parts are padded to two digits, so minute 5 is written as "05".
        QTest::newRow("17:05") << 17 << 5 << "*-*-* 17:05:00";
    }
    void dailyTimerRepeatsAtItsLocalHour()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, calendar);
        Folders f;
        auto timers = f.timers();
        // Dots inside an identifier are accepted; a leading one is not.
        const QString id = QStringLiteral("kavori.evening.note.reminder");
        QVERIFY(timers->scheduleDaily({ id, QStringLiteral("Evening note"), QStringLiteral("Wrap up") }, hour, minute));
        // No zone: local time, so the hour holds across daylight saving. It stays after going off.
        QCOMPARE(settings(f.timer(id)),
            QStringList({ "Description=Kavori reminder " + id, "OnCalendar=" + calendar, "Persistent=true",
                "AccuracySec=1s", "WantedBy=timers.target" }));
        // Each run shows it and leaves it for the next day.
        for (int day = 0; day < 2; ++day) {
            const auto notice = timers->takeDue(id);
            QVERIFY(notice);
            QCOMPARE(notice->title, QStringLiteral("Evening note"));
        }
        // Taking the notice of a one-shot reminder deletes its timer; a daily one must keep it or
        // the next evening would pass in silence.
        QVERIFY(QFileInfo::exists(f.timer(id)));
    }

    // Asks systemd's own parser about the times, so the expected strings of the other tests are
    // not the sole judge of the format.
    void systemdReadsTheCalendarTimesBack()
    {
        const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed");
        Folders f;
        auto timers = f.timers();
        const QString id = QStringLiteral("kavori.evening.note.reminder");
        QVERIFY(timers->scheduleDaily({ id, QStringLiteral("Evening note"), QStringLiteral("Wrap up") }, 21, 0));
        // The day must lie ahead: for a past date systemd would answer that the timer never
        // elapses, and the check below would fail.
        QVERIFY(timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") },
            QDateTime::currentDateTimeUtc().addDays(1)));
        for (const QString& path : { f.timer(id), f.timer() }) {
            // If the setting were absent, value(0) would give an empty string instead of reading
            // past the list, and the failure would show in the checks that follow.
            const QString line = settings(path).filter(QStringLiteral("OnCalendar=")).value(0);
            // Everything after the first "=" is the calendar text: in "OnCalendar=*-*-* 21:00:00"
            // the sign is at index 10, so the text starts at 11.
            const QString calendar = line.mid(line.indexOf(QLatin1Char('=')) + 1);
            QProcess process;
            // Two iterations are asked for because the second one is what tells a repeating time
            // from a single one.
            process.start(analyze, { QStringLiteral("calendar"), QStringLiteral("--iterations=2"), calendar });
            QVERIFY(process.waitForFinished(10'000));
            const QString out = QString::fromUtf8(process.readAllStandardOutput());
            QCOMPARE(process.exitCode(), 0);
            // The normalized form must equal what was written, which shows that systemd read the
            // time as meant and did not reinterpret any part of it.
            QVERIFY2(out.contains(QStringLiteral("Normalized form: ") + calendar), qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("Next elapse:")) && !out.contains(QStringLiteral("never")),
                qPrintable(out));
            // The daily one has a second elapse a day later; the one-shot has only one.
            QCOMPARE(out.contains(QStringLiteral("Iter. #2:")), path == f.timer(id));
        }
    }

    void systemdAcceptsTheUnitsAndFindsTheProgram()
    {
        const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed");
        Folders f;
        // A program path with characters systemd would otherwise read as quoting or specifiers.
        f.paths.program = f.dir.write(QStringLiteral("opt/my 100% $app;#€/kavori"), "#!/bin/sh\n");
        // Verification looks for the program and needs it to be executable, so an ordinary written
        // file would not be enough.
        QVERIFY(QFile::setPermissions(f.paths.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString runtime = f.dir.filePath(QStringLiteral("runtime"));
        // The runtime folder is a private one with rights for its owner alone, so the check does
        // not depend on the session the tests are run from.
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        auto timers = f.timers();
        const QString id = QStringLiteral("kavori.evening.note.reminder");
        QVERIFY(timers->scheduleDaily({ id, QStringLiteral("Evening note"), QStringLiteral("Wrap up") }, 21, 0));
        QVERIFY(timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") },
            QDateTime::currentDateTimeUtc().addDays(1)));
        QProcess process;
        // Starts from the real environment and changes the one variable, so the tool still finds
        // the rest of what it needs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        process.setProcessEnvironment(environment);
        process.start(analyze,
            { QStringLiteral("verify"), QStringLiteral("--user"), f.timer(), f.service(), f.timer(id), f.service(id) });
        QVERIFY(process.waitForFinished(20'000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // Systemd can warn about a setting and still exit with 0, so its error output has to be
        // empty as well.
        QVERIFY2(process.exitCode() == 0 && errors.isEmpty(), qPrintable(errors));
    }

    void replacingChangesTheTimeInPlace()
    {
        Folders f;
        auto timers = f.timers();
        const QDateTime first(QDate(2025, 3, 12), QTime(10, 30), Qt::UTC);
        QVERIFY(timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") }, first));
        QVERIFY(settle(*timers));
        // Throws away the commands of the first scheduling, so that the comparison below shows
        // those of the replacement alone.
        f.systemctl.take();
        QVERIFY(timers->scheduleOnce(
            { taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") }, first.addSecs(3600)));
        QVERIFY(settings(f.timer()).contains(QStringLiteral("OnCalendar=2025-03-12 11:30:00 UTC")));
        // The same identifier means the same files: a changed time gives one reminder at 11:30 and
        // no second one beside the 10:30.
        QCOMPARE(timers->scheduled(QString()), QStringList { taskID });
        QVERIFY(settle(*timers));
        QCOMPARE(f.systemctl.take(), QList<QStringList>({ { "daemon-reload" }, { "restart", unit + ".timer" } }));

        // The same reminder again changes nothing and runs nothing.
        QVERIFY(timers->scheduleOnce(
            { taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") }, first.addSecs(3600)));
        // Gives a command that was queued by mistake the chance to run; without it the empty
        // record below could merely mean that nothing had run yet.
        QCoreApplication::processEvents();
        QVERIFY(f.systemctl.calls.isEmpty());
    }

    void removingStopsTheTimerAndLeavesNoFile()
    {
        Folders f;
        auto timers = f.timers();
        QVERIFY(timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") },
            QDateTime(QDate(2025, 3, 12), QTime(10, 30), Qt::UTC)));
        QVERIFY(settle(*timers));
        f.systemctl.take();
        // As systemd leaves it for a persistent timer.
        f.dir.write(QStringLiteral("data/systemd/timers/stamp-") + unit + QStringLiteral(".timer"), "");
        timers->remove(taskID);
        // Checked before settling: the unit files, the link, the notice and systemd's stamp are
        // gone when remove returns, whatever systemctl does afterwards.
        QCOMPARE(f.files(), QStringList());
        QVERIFY(timers->scheduled(QString()).isEmpty());
        QVERIFY(settle(*timers));
        // Stopped and reset first: the reload then forgets the unit whose file is gone.
        QCOMPARE(f.systemctl.take(),
            QList<QStringList>(
                { { "stop", unit + ".timer" }, { "reset-failed", unit + ".timer" }, { "daemon-reload" } }));

        // Removing what is not there is allowed and must not queue commands for a unit that
        // systemd no longer knows.
        timers->remove(taskID);
        QCoreApplication::processEvents();
        QVERIFY(f.systemctl.calls.isEmpty());
    }

    void aTimersRunShowsAOneShotOnceAndClearsItsFiles()
    {
        Folders f;
        auto timers = f.timers();
        // The text holds markup, quotes, a line break, a dollar sign and a percent sign, which a
        // unit file or a shell could read as their own. It must come back character for character.
        const QString body = QStringLiteral("Read <b>ch. 3</b> & \"notes\"\n$HOME %n");
        QVERIFY(timers->scheduleOnce(
            { taskID, QStringLiteral("Task reminder"), body }, QDateTime::currentDateTimeUtc().addSecs(60)));
        f.dir.write(QStringLiteral("data/systemd/timers/stamp-") + unit + QStringLiteral(".timer"), "");
        QVERIFY(settle(*timers));
        f.systemctl.take();
        // The reminder is due in a minute, yet its notice is handed over now: takeDue does not
        // compare the time with the clock and relies on being called by the timer's run.
        const auto notice = timers->takeDue(taskID);
        QVERIFY(notice);
        QCOMPARE(*notice, (NotificationSchedule::Notice { taskID, QStringLiteral("Task reminder"), body }));
        // Handing over a one-shot notice also clears the stamp, the units and the link, so nothing
        // is left to bring it back at the next login.
        QCOMPARE(f.files(), QStringList());
        // The spent timer is stopped and reset before the user manager reloads: a reload alone
        // leaves an elapsed timer in list-timers. Its service, the process showing the notice,
        // is left to end by itself.
        QVERIFY(!timers->isSettled());
        // The commands are still queued when takeDue returns, so a process that ended here without
        // settling would leave the spent timer loaded.
        QVERIFY(settle(*timers));
        QCOMPARE(f.systemctl.take(),
            QList<QStringList>(
                { { "stop", unit + ".timer" }, { "reset-failed", unit + ".timer" }, { "daemon-reload" } }));
        // The notice file was the record of the reminder, so a second run for the same identifier
        // finds nothing to show.
        QVERIFY(!timers->takeDue(taskID));
    }

    void identifiersThatCouldNameAPathOrUnitAreRefused_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("parent folder") << "../../.bashrc";
        QTest::newRow("slash") << "kavori/x";
        QTest::newRow("empty") << "";
        QTest::newRow("leading dot") << ".kavori";
        // As the argument after "--show-reminder", such a name could be taken for another option.
        QTest::newRow("leading hyphen") << "--help";
        QTest::newRow("space") << "kavori x";
        // The identifier is written into the unit files, where a line break would begin a setting
        // of its own.
        QTest::newRow("line break") << "kavori\nExecStart=/bin/sh";
        // Systemd reads "@" in a unit name as an instance of a template.
        QTest::newRow("unit template") << "kavori@x";
        // Some systemctl commands take patterns, so a star could reach units of other names.
        QTest::newRow("glob") << "kavori*";
        QTest::newRow("too long") << QString(101, QLatin1Char('a'));
    }
    void identifiersThatCouldNameAPathOrUnitAreRefused()
    {
        QFETCH(QString, identifier);
        Folders f;
        auto timers = f.timers();
        QVERIFY(!SystemdUserTimers::isValidIdentifier(identifier));
        // Every entry point has to refuse by itself, since each one builds file or unit names from
        // the identifier.
        QVERIFY(!timers->scheduleOnce(
            { identifier, QStringLiteral("t"), QStringLiteral("b") }, QDateTime::currentDateTimeUtc().addSecs(60)));
        QVERIFY(!timers->scheduleDaily({ identifier, QStringLiteral("t"), QStringLiteral("b") }, 20, 0));
        // Has no result to look at; that it did nothing shows in the empty file list and command
        // record below.
        timers->remove(identifier);
        QVERIFY(!timers->takeDue(identifier));
        QCOMPARE(f.files(), QStringList());
        QCoreApplication::processEvents();
        QVERIFY(f.systemctl.calls.isEmpty());
    }

    void theProgramPathReachesSystemdUnchanged_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("execStart"); // empty: refused
        QTest::newRow("space") << "/home/a b/kavori"
                               << "\"/home/a b/kavori\"";
        // A percent sign starts a specifier in a unit file, so it is doubled: "100%" becomes
        // "100%%". The dollar sign is left single in the program's path.
        QTest::newRow("specifier and variable") << "/home/100%$HOME/kavori"
                                                << "\"/home/100%%$HOME/kavori\"";
        // systemd refuses to run such a program.
        QTest::newRow("quote") << "/x/\"q/kavori"
                               << "";
        QTest::newRow("apostrophe") << "/x/q'/kavori"
                                    << "";
        QTest::newRow("backslash") << "/x/q\\/kavori"
                                   << "";
        QTest::newRow("line break") << "/x\nExecStartPre=/bin/rm/kavori"
                                    << "";
        // Refused because the unit is run by the user manager, where a relative path would not
        // lead back to the program.
        QTest::newRow("relative") << "bin/kavori"
                                  << "";
    }
    void theProgramPathReachesSystemdUnchanged()
    {
        QFETCH(QString, program);
        QFETCH(QString, execStart);
        Folders f;
        f.paths.program = program;
        auto timers = f.timers();
        const bool made = timers->scheduleDaily({ taskID, QStringLiteral("t"), QStringLiteral("b") }, 20, 0);
        // An empty expectation stands for a refusal, so the one column tells both whether
        // scheduling succeeds and what it writes.
        QCOMPARE(made, !execStart.isEmpty());
        if (!made) {
            // The program path is refused without a trace: not even the notice stays behind.
            QCOMPARE(f.files(), QStringList());
            return;
        }
        // The list is searched for a whole line, so anything added before the quoted path or after
        // the identifier fails.
        QVERIFY(settings(f.service()).contains("ExecStart=" + execStart + " --show-reminder " + taskID));
    }

    void aFolderThatCannotBeWrittenSchedulesNothing_data()
    {
        QTest::addColumn<qint64>("fileSizeLimit"); // 0: none
        QTest::addColumn<QStringList>("filesAfter");
        // The unit folder's place is taken by a file.
        QTest::newRow("unit folder taken") << qint64(0) << QStringList { "config/systemd/user" };
        // No file may grow past 16 bytes, as on a full disk: each file is checked on the disk, so
        // no empty notice is left for a timer to show.
        QTest::newRow("disk full") << qint64(16) << QStringList();
    }
    void aFolderThatCannotBeWrittenSchedulesNothing()
    {
        QFETCH(qint64, fileSizeLimit);
        QFETCH(QStringList, filesAfter);
        Folders f;
        // A file where the unit folder should be stops the folder from being made, while the
        // notice folder beside it can still be written.
        if (!fileSizeLimit)
            f.dir.write(QStringLiteral("config/systemd/user"), "not a folder");
        auto timers = f.timers();
        {
            // Held in an optional so that both rows share the code, and in a block so that the
            // limit covers the scheduling alone and not the checks after it.
            std::optional<FileSizeLimit> full;
            if (fileSizeLimit) {
                full.emplace(fileSizeLimit);
                // If the system had not accepted the limit, the write would succeed for a reason
                // that has nothing to do with the code under test.
                QVERIFY(full->isActive());
            }
            QVERIFY(!timers->scheduleOnce(
                { taskID, QStringLiteral("t"), QStringLiteral("b") }, QDateTime::currentDateTimeUtc().addSecs(60)));
        }
        QVERIFY(timers->scheduled(QString()).isEmpty());
        // A notice without its timer would be an orphan, so none may remain even where its own
        // folder was writable.
        QVERIFY(!QFileInfo::exists(f.notice()));
        QCOMPARE(f.files(), filesAfter);
    }

    // A replacement that cannot be written on a full disk is refused, and the earlier reminder
    // stays whole: its notice, its time and its units, with nothing for systemd to stop.
    void aReplacementThatCannotBeWrittenKeepsTheEarlierReminder_data()
    {
        QTest::addColumn<int>("roomPastTheNotice"); // bytes a file may grow past the earlier notice
        QTest::addColumn<QString>("body");
        // A large negative number brings the limit down to the floor of 16 bytes, too little for
        // any of the files.
        QTest::newRow("nothing fits") << -1000 << QStringLiteral("Essay, chapters 1 to 3");
        // The new notice would fit; its new timer would not.
        QTest::newRow("only the notice fits") << 40 << QStringLiteral("Essay, chapters 1 to 3");
        // The body is 395 characters longer than the earlier "Essay" and no growth is allowed, so
        // the first file to fail is the notice itself.
        QTest::newRow("the notice is too long") << 0 << QString(400, u'x');
    }
    void aReplacementThatCannotBeWrittenKeepsTheEarlierReminder()
    {
        QFETCH(int, roomPastTheNotice);
        QFETCH(QString, body);
        Folders f;
        auto timers = f.timers();
        const QDateTime first(QDate(2025, 3, 12), QTime(10, 30), Qt::UTC);
        QVERIFY(timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") }, first));
        QVERIFY(settle(*timers));
        f.systemctl.take();
        // Names and contents are both kept for comparison: the names would show a temporary left
        // behind, the contents a file that was replaced in part.
        const QStringList filesBefore = f.files();
        const QByteArray noticeBefore = TempDir::read(f.notice());
        const QByteArray timerBefore = TempDir::read(f.timer());
        const QByteArray serviceBefore = TempDir::read(f.service());
        {
            // For the row with 40 bytes of room, the new body has 22 characters against 5, so the
            // notice grows by 17 and fits. The floor of 16 keeps the limit from becoming negative
            // when the room is -1000.
            FileSizeLimit full(std::max<qint64>(16, noticeBefore.size() + roomPastTheNotice));
            QVERIFY(full.isActive());
            // The time moves by an hour together with the body, so that the timer has to be
            // rewritten as well as the notice.
            QVERIFY(!timers->scheduleOnce({ taskID, QStringLiteral("Task reminder"), body }, first.addSecs(3600)));
        }
        QCOMPARE(f.files(), filesBefore);
        QCOMPARE(TempDir::read(f.notice()), noticeBefore);
        QCOMPARE(TempDir::read(f.timer()), timerBefore);
        QCOMPARE(TempDir::read(f.service()), serviceBefore);
        QCOMPARE(QFileInfo(f.wants()).symLinkTarget(), f.timer());
        QCOMPARE(timers->scheduled(QString()), QStringList { taskID });
        // Lets any queued command run before the record is found empty: a stop sent for the
        // refused replacement would silence the earlier reminder.
        QCoreApplication::processEvents();
        QVERIFY(timers->isSettled());
        QVERIFY(f.systemctl.calls.isEmpty());
        // Comes last because taking a one-shot notice deletes the files compared above.
        const std::optional<NotificationSchedule::Notice> due = timers->takeDue(taskID);
        QVERIFY(due);
        QCOMPARE(due->body, QStringLiteral("Essay"));
    }

    void resumeStartsTheTimersAnEarlierRunLeft()
    {
        Folders f;
        const QString evening = QStringLiteral("kavori.evening.note.reminder");
        {
            auto earlier = f.timers();
            QVERIFY(earlier->scheduleDaily({ evening, QStringLiteral("Evening note"), QStringLiteral("b") }, 20, 0));
            QVERIFY(earlier->scheduleOnce(
                { taskID, QStringLiteral("t"), QStringLiteral("b") }, QDateTime::currentDateTimeUtc().addSecs(600)));
        } // ended before its commands ran
        // The files were written but the commands died with the object, which is the state resume
        // has to repair.
        QVERIFY(f.systemctl.calls.isEmpty());
        auto next = f.timers();
        next->resume();
        QVERIFY(settle(*next));
        // One reload and one start serve all timers. Here start is enough and leaves running
        // timers alone. The task comes first although it was scheduled second: the names are in
        // sorted order, where "-" precedes ".".
        QCOMPARE(f.systemctl.take(),
            QList<QStringList>(
                { { "daemon-reload" }, { "start", unit + ".timer", "kavori-reminder-" + evening + ".timer" } }));
    }

    // A write killed part-way leaves the temporaries of its files; the next start removes them,
    // and only them: the unit folder holds the user's other units and their saves.
    void resumeRemovesTheTemporariesAKilledWriteLeft_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("removed");
        const QString units = QStringLiteral("config/systemd/user/");
        const QString notices = QStringLiteral("data/Kavori/reminders/");
        QTest::newRow("timer") << units + unit + ".timer.saving-k2j9x" << true;
        QTest::newRow("service") << units + unit + ".service.saving-0a" << true;
        QTest::newRow("notice") << notices + taskID + ".json.saving-zz81" << true;
        // The name is enough to recognise it: a valid identifier between the unit prefix and
        // suffix, even though no finished unit of that name exists.
        QTest::newRow("of a reminder never written")
            << units + "kavori-reminder-kavori.evening.note.reminder.timer.saving-4f" << true;
        QTest::newRow("another program's unit") << units + "backup.timer.saving-4f" << false;
        // Between the prefix and ".timer" stands a single dot, which is no valid identifier, so
        // the file is not taken for a reminder's.
        QTest::newRow("not an identifier") << units + "kavori-reminder-..timer.saving-4f" << false;
        // Here ".saving-" is part of the identifier "x.saving-plan" and the name ends in ".timer":
        // a finished unit, which a plain search for the marker would delete.
        QTest::newRow("a reminder's own timer") << units + "kavori-reminder-x.saving-plan.timer" << false;
        // Being in the notice folder is not enough; the part before the marker must also be a
        // notice's name.
        QTest::newRow("another file of the notices") << notices + "readme.txt.saving-1" << false;
    }
    void resumeRemovesTheTemporariesAKilledWriteLeft()
    {
        QFETCH(QString, file);
        QFETCH(bool, removed);
        Folders f;
        {
            auto earlier = f.timers();
            QVERIFY(earlier->scheduleOnce({ taskID, QStringLiteral("Task reminder"), QStringLiteral("Essay") },
                QDateTime::currentDateTimeUtc().addSecs(600)));
        }
        // Listed before the leftover is added, so it holds the files of a complete reminder that
        // must all survive.
        const QStringList whole = f.files();
        f.dir.write(file, "[Timer]\nOnCal");
        auto next = f.timers();
        next->resume();
        QCOMPARE(QFileInfo::exists(f.dir.filePath(file)), !removed);
        QStringList expected = whole;
        if (!removed) {
            expected.append(file);
            // The other list is sorted, so the added name has to be put in its place before
            // comparing.
            expected.sort();
        }
        QCOMPARE(f.files(), expected);
        QVERIFY(next->scheduled(QString()).contains(taskID));
    }

    // Writes killed at any moment: whatever temporaries they leave are gone after the next
    // start, and every timer left has its notice to show.
    void killedWritesLeaveNoTemporaryAfterTheNextStart()
    {
        // All rounds share this folder and nothing is cleaned between them, so leftovers of
        // earlier kills pile up and later children also write over reminders that were cut short.
        Folders f;
        constexpr int kills = 40;
        int returned = 0;
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The variable is set for the child alone; the parent's environment stays as it is,
            // and so does its own run of the tests.
            env.insert(QString::fromLatin1(childVariable), f.dir.path());
            child.setProcessEnvironment(env);
            // Starts the test program itself a second time, without arguments; main then sees the
            // variable.
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted(5000));
            // Rounds 0, 4, 8 up to 36 skip the wait, so ten of the forty kills may also hit the
            // child while it is starting or in its first write.
            QByteArray output;
            // Most kills wait for a write to return first, so they land among the writes.
            while (round % 4 != 0 && !output.contains('\n')) {
                QVERIFY2(child.waitForReadyRead(20000), "the child did not write");
                output += child.readAllStandardOutput();
            }
            // A random pause below 20 milliseconds moves the kill to a different point of a write
            // in each round.
            std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(20000)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            // Tells a killed child from one that ended by itself: a refused write returns 1, which
            // counts as a normal exit and fails here.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            output += child.readAllStandardOutput();
            // A write may have finished just before the kill without its line being printed, so
            // this counts at least the writes reported, not every one made.
            returned += int(output.count("scheduled "));
        }
        // Counted before resume clears them, for the closing message only; a run in which no kill
        // left a temporary is not a failure.
        const qsizetype leftBehind = temporariesUnder(f.dir.path()).size();
        auto next = f.timers();
        next->resume();
        QCOMPARE(temporariesUnder(f.dir.path()), QStringList());
        const QStringList ids = next->scheduled(QString());
        // Without this check an empty list would let the loop below pass without having looked at
        // a single reminder.
        QVERIFY(!ids.isEmpty());
        // Goes through a list made beforehand, because each notice taken removes that reminder's
        // files from the folder.
        for (const QString& id : ids)
            QVERIFY2(next->takeDue(id), qPrintable(id));
        // At least 20 writes must have returned, so that the result speaks of kills among real
        // writes and not of children stopped before they began.
        QVERIFY2(returned >= kills / 2, qPrintable(QString::number(returned)));
        qInfo("%d kills, %d writes returned, %lld temporaries left by them, none after the next start", kills, returned,
            qint64(leftBehind));
    }

    void aFailingSystemctlIsReportedAndLaterChangesStillRun()
    {
        Folders f;
        // Makes both commands of the first scheduling fail, the reload as well as the restart.
        f.systemctl.exitCode = 1;
        auto timers = f.timers();
        // The expected warnings are announced before they can appear. Qt Test also fails the test
        // if one of them does not come, so this checks the reporting too.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("systemctl --user daemon-reload ended with 1")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("systemctl --user restart .* ended with 1")));
        // Succeeds although systemctl will fail: the result speaks of the files, which are written
        // by then, and the commands follow later.
        QVERIFY(timers->scheduleDaily({ taskID, QStringLiteral("t"), QStringLiteral("b") }, 20, 0));
        QVERIFY(settle(*timers));
        f.systemctl.exitCode = 0;
        timers->remove(taskID);
        QVERIFY(settle(*timers));
        // The restart ran although the reload before it had failed, and the removal's three
        // commands followed: one failure does not hold up the queue.
        QCOMPARE(f.systemctl.take(),
            QList<QStringList>({ { "daemon-reload" }, { "restart", unit + ".timer" }, { "stop", unit + ".timer" },
                { "reset-failed", unit + ".timer" }, { "daemon-reload" } }));
    }

    // Run from the repository with the install's whole path, or from one's own folder with a
    // path relative to it.
    void uninstallingLeavesNoTimerBehind_data()
    {
        QTest::addColumn<bool>("fromHome");
        QTest::newRow("from the repository") << false;
        QTest::newRow("from another folder, a relative prefix") << true;
    }

    void uninstallingLeavesNoTimerBehind()
    {
        QFETCH(bool, fromHome);
        // The standard folders under a temporary home, as the app and the install script see them.
        TempDir home;
        FakeSystemctl unused;
        // These folders must be the ones the script works out from HOME by itself, or it would
        // clean a different place from the one filled here.
        SystemdUserTimers::Paths paths { home.filePath(QStringLiteral(".config/systemd/user")),
            home.filePath(QStringLiteral(".local/share/Kavori/reminders")), QStringLiteral("/opt/kavori/bin/kavori"),
            home.filePath(QStringLiteral(".local/share/systemd/timers")) };
        SystemdUserTimers timers(paths, unused.runner());
        const QString evening = QStringLiteral("kavori.evening.note.reminder");
        QVERIFY(timers.scheduleDaily({ evening, QStringLiteral("Evening note"), QStringLiteral("b") }, 20, 0));
        QVERIFY(timers.scheduleOnce(
            { taskID, QStringLiteral("t"), QStringLiteral("b") }, QDateTime::currentDateTimeUtc().addSecs(600)));
        // A stamp exists for the evening note alone, as for a timer that has run while the other
        // has not.
        home.write(QStringLiteral(".local/share/systemd/timers/stamp-kavori-reminder-") + evening + ".timer", "");
        // This unit and the workspace below lie in the very folders being cleaned, so deleting a
        // whole folder would be noticed.
        home.write(QStringLiteral(".config/systemd/user/someone-else.timer"), "[Timer]\n");
        home.write(QStringLiteral(".local/share/Kavori/workspace.json"), "{}");
        // An update downloaded for the install and waiting for a restart goes with it.
        home.write(QStringLiteral(".local/share/Kavori/PendingUpdate/2.0.0/Kavori.app/bin/kavori"), "#!/bin/sh\n");
        const QString install = home.filePath(QStringLiteral("opt/kavori"));
        home.write(QStringLiteral("opt/kavori/.kavori-install"), "Kavori\n");
        // systemctl stands in as a script that notes its arguments.
        const QString calls = home.filePath(QStringLiteral("systemctl-calls"));
        // Each call adds one line with all its arguments, so the file shows both the commands and
        // their order.
        const QString fake = home.write(
            QStringLiteral("bin/systemctl"), QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n").arg(calls).toUtf8());
        QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        // With these two unset, the script falls back to .config and .local/share under HOME,
        // which is the temporary one.
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.insert(
            QStringLiteral("PATH"), home.filePath(QStringLiteral("bin")) + ":" + environment.value("PATH"));
        script.setProcessEnvironment(environment);
        // The test data lies two levels below the repository's root; the canonical path removes
        // the "..", so the script is started by a plain absolute path.
        const QString repository
            = QDir(qEnvironmentVariable("KAVORI_TEST_DATA") + QStringLiteral("/../..")).canonicalPath();
        // The relative prefix "opt/kavori" has a meaning only from the home folder, so the folder
        // and the prefix change together.
        script.setWorkingDirectory(fromHome ? home.path() : repository);
        script.start(QStringLiteral("bash"),
            { repository + QStringLiteral("/scripts/install.sh"), QStringLiteral("--uninstall"),
                QStringLiteral("--prefix"), fromHome ? QStringLiteral("opt/kavori") : install });
        QVERIFY(script.waitForFinished(30'000));
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());

        // The same object that scheduled the reminders now reports none, so its answer comes from
        // the folder and not from a list it remembers.
        QVERIFY(timers.scheduled(QString()).isEmpty());
        QStringList left;
        QDirIterator it(home.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            left.append(it.next().mid(home.path().size() + 1));
        left.sort();
        // Only what is not the reminders' stays: another unit, the workspace, the stand-in.
        QCOMPARE(left,
            QStringList({ ".config/systemd/user/someone-else.timer", ".local/share/Kavori/workspace.json",
                "bin/systemctl", "systemctl-calls" }));
        const QString units = "kavori-reminder-" + taskID + ".timer kavori-reminder-" + evening + ".timer";
        // Both timers go into a single call for each step, and the reload comes last, when the
        // unit files are already gone.
        QCOMPARE(QString::fromUtf8(TempDir::read(calls)),
            "--user stop " + units + "\n--user reset-failed " + units + "\n--user daemon-reload\n");
    }

    void aUserManagerIsFoundByItsSocket()
    {
        TempDir dir;
        // An empty runtime folder must give no for an answer and not lead to a look at
        // "/systemd/private".
        QVERIFY(!SystemdUserTimers::userManagerRuns(QString()));
        QVERIFY(!SystemdUserTimers::userManagerRuns(dir.path()));
        // An ordinary empty file is enough here: the check looks for the path and does not connect
        // to it.
        dir.write(QStringLiteral("systemd/private"), "");
        QVERIFY(SystemdUserTimers::userManagerRuns(dir.path()));
        // Tests never reach the real user manager.
        QVERIFY(!SystemdUserTimers::forThisUser());
    }
};

// Written out instead of QTEST_MAIN because the program has two roles: the tests, and the child
// that the kill test starts.
int main(int argc, char** argv)
{
    // Both roles need the application object, so it is made before they part; the kill test asks
    // it for the path of its own program.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable))
        return writeLoop(qEnvironmentVariable(childVariable));
    TestSystemdUserTimers test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestSystemdUserTimers.moc"

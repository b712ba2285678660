#include "UpdateTestSupport.h"
#include "core/platform/LinuxUpdatePlatform.h"
#include "core/updater/InstallSwap.h"
#include "core/updater/Updater.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kavori;

// Runs the install script for real on application folders in a temporary folder.
class TestInstallScript : public QObject {
    Q_OBJECT

    struct Layout {
        QString apps; // the folder holding the installed application
        QString target; // the installed application
        QString stagingParent;
        QString staged;
        QString backup() const { return target + QStringLiteral(".old"); }
        QString fresh() const { return target + QStringLiteral(".new"); }
        QString partial() const { return target + QStringLiteral(".partial"); }
        QString launched() const { return apps + QStringLiteral("/launched"); }
    };

    Layout makeLayout(const test::TempDir& dir)
    {
        Layout l;
        l.apps = dir.filePath(QStringLiteral("Ana's Apps"));
        l.target = l.apps + QStringLiteral("/kavori");
        l.stagingParent = dir.filePath(QStringLiteral("Pending Update/2.0.0"));
        l.staged = l.stagingParent + QStringLiteral("/Kavori.app");
        return l;
    }

    // The id of a process that has already ended.
    static qint64 endedProcessId()
    {
        QProcess p;
        p.start(QStringLiteral("/bin/true"), {});
        p.waitForStarted();
        const qint64 pid = p.processId();
        p.waitForFinished();
        return pid;
    }

    // Runs the script in a process group of its own and kills the whole group (the script, its
    // copy, the helper and the version it started) after killAfterUs, as a power cut or the end
    // of the session would. A negative time lets it run to the end (the script itself waits for
    // the version it started).
    static void runAndKill(const QString& script, qint64 killAfterUs)
    {
        const QByteArray text = script.toLocal8Bit();
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::execl("/bin/sh", "sh", "-c", text.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (killAfterUs >= 0) {
            ::usleep(useconds_t(killAfterUs));
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL); // before setsid() ran, the group was still this test's
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }

private Q_SLOTS:
    void swapsFoldersAndStartsTheNewVersion()
    {
        test::TempDir dir;
        const Layout l = makeLayout(dir);
        QVERIFY(test::makeAppFolder(l.target, QStringLiteral("old")));
        QVERIFY(test::makeAppFolder(l.staged, QStringLiteral("new")));

        const QString script
            = Updater::buildInstallScript(endedProcessId(), l.target, l.staged, l.stagingParent, l.backup());
        // Through the same detached command the updater uses: both quoting levels are exercised.
        LinuxUpdatePlatform platform;
        QVERIFY(platform.runShell(Updater::installCommand(script)).succeeded);

        QTRY_COMPARE_WITH_TIMEOUT(test::readAll(l.launched()).trimmed(), QByteArray("new"), 10000);
        QCOMPARE(test::readAll(l.target + QStringLiteral("/share/kavori/version.txt")), QByteArray("new"));
        QVERIFY(QFileInfo(l.target + QStringLiteral("/bin/kavori")).isExecutable());
        QCOMPARE(QFileInfo(l.target + QStringLiteral("/lib/libkavori.so.1")).symLinkTarget(),
            l.target + QStringLiteral("/lib/libkavori.so.1.2"));
        // The new version removed the old one as it started.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(l.backup()), 10000);
        QVERIFY(QFileInfo::exists(l.target + QLatin1Char('/') + Updater::installMarkerName()));
        QVERIFY(!QFileInfo::exists(l.fresh()));
        QVERIFY(!QFileInfo::exists(l.staged));
        QVERIFY(!QFileInfo::exists(l.stagingParent));
    }

    void bringsThePreviousVersionBackWhenTheNewOneCannotStart()
    {
        test::TempDir dir;
        const Layout l = makeLayout(dir);
        QVERIFY(test::makeAppFolder(l.target, QStringLiteral("old")));
        QVERIFY(test::makeAppFolder(l.staged, QStringLiteral("broken")));
        const QString script = Updater::buildInstallScript(
            endedProcessId(), l.target, l.staged, l.stagingParent, l.backup(), { QStringLiteral("0.05"), 10, 200 });
        LinuxUpdatePlatform platform;
        QVERIFY(platform.runShell(Updater::installCommand(script)).succeeded);

        QTRY_COMPARE_WITH_TIMEOUT(test::readAll(l.launched()), QByteArray("broken\nold\n"), 15000);
        QCOMPARE(test::readAll(l.target + QStringLiteral("/share/kavori/version.txt")), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(l.backup()));
        QVERIFY(!QFileInfo::exists(l.fresh()));
    }

    void restoresThePreviousVersionWhenTheCopyFails()
    {
        test::TempDir dir;
        const Layout l = makeLayout(dir);
        QVERIFY(test::makeAppFolder(l.target, QStringLiteral("old")));
        QVERIFY(QDir().mkpath(l.stagingParent));
        // The staged application vanished, so the copy beside the installed one fails and the
        // installed one is never moved.
        const QString script
            = Updater::buildInstallScript(endedProcessId(), l.target, l.staged, l.stagingParent, l.backup());
        LinuxUpdatePlatform platform;
        QVERIFY(platform.runShell(Updater::installCommand(script)).succeeded);

        QTRY_COMPARE_WITH_TIMEOUT(test::readAll(l.launched()).trimmed(), QByteArray("old"), 10000);
        QCOMPARE(test::readAll(l.target + QStringLiteral("/share/kavori/version.txt")), QByteArray("old"));
        QVERIFY(QFileInfo(l.target + QStringLiteral("/bin/kavori")).isExecutable());
        QVERIFY(!QFileInfo::exists(l.backup()));
        QVERIFY(!QFileInfo::exists(l.fresh()));
    }

    // Kills the install at random moments of the whole swap. After every kill the install path
    // holds a whole install that starts, and one start leaves nothing of the swap beside it.
    void aKillAtAnyMomentLeavesAnInstallThatStarts()
    {
        test::TempDir dir;
        const qint64 ended = endedProcessId();
        const InstallScriptTiming quick { QStringLiteral("0.01"), 10, 100 };
        // How long an undisturbed run takes, so the kills spread over all of it.
        qint64 spanUs = 0;
        {
            const Layout l = makeLayout(dir);
            QVERIFY(test::makeAppFolder(l.target, QStringLiteral("old")));
            QVERIFY(test::makeAppFolder(l.staged, QStringLiteral("new")));
            QElapsedTimer timer;
            timer.start();
            runAndKill(Updater::buildInstallScript(ended, l.target, l.staged, l.stagingParent, l.backup(), quick), -1);
            spanUs = timer.nsecsElapsed() / 1000;
            QCOMPARE(test::readAll(l.target + QStringLiteral("/share/kavori/version.txt")), QByteArray("new"));
        }

        QMap<QByteArray, int> outcomes;
        QElapsedTimer budget;
        budget.start();
        constexpr int kills = 300;
        for (int round = 0; round < kills; ++round) {
            const test::TempDir roundDir;
            const Layout l = makeLayout(roundDir);
            QVERIFY(test::makeAppFolder(l.target, QStringLiteral("old")));
            QVERIFY(test::makeAppFolder(l.staged, QStringLiteral("new")));
            const QString script
                = Updater::buildInstallScript(ended, l.target, l.staged, l.stagingParent, l.backup(), quick);
            runAndKill(script, QRandomGenerator::global()->bounded(spanUs + 1));

            QVERIFY2(installSwap::isWholeInstall(l.target), qPrintable(test::entriesUnder(l.apps).join(u' ')));
            const QByteArray version = test::readAll(l.target + QStringLiteral("/share/kavori/version.txt"));
            QVERIFY2(version == "old" || version == "new", version.constData());
            ++outcomes[version];

            // The next start: the program runs (every tenth round; each run costs a process),
            // then cleans beside its install as the real one does.
            if (round % 10 == 0) {
                QProcess start;
                start.start(l.target + QStringLiteral("/bin/kavori"), {});
                QVERIFY(start.waitForFinished(10000));
                QCOMPARE(start.exitCode(), 0);
            }
            installSwap::removeLeftovers(l.target);
            Updater::removeReplacedInstall(l.target);
            QStringList beside = QDir(l.apps).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            beside.removeAll(QStringLiteral("launched"));
            QCOMPARE(beside, QStringList { QStringLiteral("kavori") });
        }
        // The kills fell both before and after the swap.
        QVERIFY2(outcomes.value("old") > 0 && outcomes.value("new") > 0,
            qPrintable(QStringLiteral("old %1, new %2").arg(outcomes.value("old")).arg(outcomes.value("new"))));
        // About 20 s on an idle machine; a script that hangs is caught by each run's own wait and
        // by the test's time limit.
        qInfo() << "300 kills in" << budget.elapsed() << "ms";
    }

    void givesUpWhileTheApplicationStillRuns()
    {
        test::TempDir dir;
        const Layout l = makeLayout(dir);
        QVERIFY(test::makeAppFolder(l.target, QStringLiteral("old")));
        QVERIFY(test::makeAppFolder(l.staged, QStringLiteral("new")));
        const QStringList before = test::entriesUnder(dir.path());

        // This test process stands in for the application that never quits; the wait is shortened
        // from 150 polls of 0.2 s to 10 polls of 0.05 s.
        const QString script = Updater::buildInstallScript(QCoreApplication::applicationPid(), l.target, l.staged,
            l.stagingParent, l.backup(), { QStringLiteral("0.05"), 10, 10 });
        QProcess sh;
        QElapsedTimer elapsed;
        elapsed.start();
        sh.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script });
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sh.exitCode(), 1);
        QVERIFY(elapsed.elapsed() >= 400);
        QCOMPARE(test::entriesUnder(dir.path()), before);
        QCOMPARE(test::readAll(l.target + QStringLiteral("/share/kavori/version.txt")), QByteArray("old"));
    }

    // The release script packs what the updater installs. Given relative paths, it reads them
    // from the folder it was started in, as the desktop registration script does, not from the
    // repository. cmake stands in as a script that notes the build folder and installs a program.
    void packagesAReleaseWithTheCallersPaths_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("whole paths, from the repository") << false;
        QTest::newRow("relative paths, from another folder") << true;
    }

    void packagesAReleaseWithTheCallersPaths()
    {
        QFETCH(bool, relative);
        test::TempDir dir;
        const QString own = dir.filePath(QStringLiteral("own"));
        dir.write(QStringLiteral("own/notes.txt"), "Faster rolls\n");
        const QString calls = dir.filePath(QStringLiteral("cmake-calls"));
        const QString cmake = dir.write(QStringLiteral("bin/cmake"),
            QStringLiteral(
                "#!/bin/sh\n"
                "echo \"$*\" >> '%1'\n"
                "if [ \"$1\" = --install ]; then mkdir -p \"$4/bin\" && echo kavori > \"$4/bin/kavori\"; fi\n")
                .arg(calls)
                .toUtf8());
        QVERIFY(QFile::setPermissions(cmake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString repository
            = QDir(qEnvironmentVariable("KAVORI_TEST_DATA") + QStringLiteral("/../..")).canonicalPath();

        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + ":" + environment.value("PATH"));
        environment.insert(QStringLiteral("KAVORI_PACKAGE_BUILD_DIR"),
            relative ? QStringLiteral("build-package") : own + QStringLiteral("/build-package"));
        script.setProcessEnvironment(environment);
        script.setWorkingDirectory(relative ? own : repository);
        script.start(QStringLiteral("bash"),
            { repository + QStringLiteral("/scripts/package-release.sh"), QStringLiteral("1.2.0"),
                relative ? QStringLiteral("out") : own + QStringLiteral("/out"),
                relative ? QStringLiteral("notes.txt") : own + QStringLiteral("/notes.txt") });
        QVERIFY(script.waitForFinished(60'000));
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());

        const QString out = own + QStringLiteral("/out/");
        QVERIFY(QFileInfo::exists(out + QStringLiteral("Kavori-1.2.0.tar.gz")));
        QCOMPARE(test::readAll(out + QStringLiteral("Kavori-1.2.0.txt")), QByteArray("Faster rolls\n"));
        const QByteArray sum = test::readAll(out + QStringLiteral("Kavori-1.2.0.tar.gz.sha256"));
        QCOMPARE(sum.left(64), test::sha256Hex(test::readAll(out + QStringLiteral("Kavori-1.2.0.tar.gz"))));
        // Built in the folder asked for: the caller's.
        QVERIFY2(
            test::readAll(calls).contains("-B " + own.toUtf8() + "/build-package "), test::readAll(calls).constData());
        QVERIFY(!QFileInfo::exists(repository + QStringLiteral("/out")));
    }
};

QTEST_GUILESS_MAIN(TestInstallScript)
#include "TestInstallScript.moc"

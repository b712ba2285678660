#include "TempDir.h"
#include "UpdateTestSupport.h"
#include "platform/LinuxUpdatePlatform.h"
#include "updater/Updater.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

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

private Q_SLOTS:
    void swapsFoldersAndStartsTheNewVersion()
    {
        test::TempDir dir;
        const Layout l = makeLayout(dir);
        QVERIFY(test::makeBundle(l.target, QStringLiteral("old")));
        QVERIFY(test::makeBundle(l.staged, QStringLiteral("new")));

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
        QVERIFY(test::makeBundle(l.target, QStringLiteral("old")));
        QVERIFY(test::makeBundle(l.staged, QStringLiteral("broken")));
        const QString script = Updater::buildInstallScript(endedProcessId(), l.target, l.staged, l.stagingParent,
            l.backup(), { QStringLiteral("0.05"), 10, 200 });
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
        QVERIFY(test::makeBundle(l.target, QStringLiteral("old")));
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

    void givesUpWhileTheApplicationStillRuns()
    {
        test::TempDir dir;
        const Layout l = makeLayout(dir);
        QVERIFY(test::makeBundle(l.target, QStringLiteral("old")));
        QVERIFY(test::makeBundle(l.staged, QStringLiteral("new")));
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
};

QTEST_GUILESS_MAIN(TestInstallScript)
#include "TestInstallScript.moc"

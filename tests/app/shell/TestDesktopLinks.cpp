// kavori: links from the desktop: the registration script writes the user's desktop entry and
// link handler (in temporary XDG folders, never the real ones), and a Discord sign-in finishes
// when the browser's redirect is opened with xdg-open, which starts the built program, which
// hands the link to the running instance. And the built program running as the desktop runs it,
// ended by the session as Quit ends it.
#include "app/shell/NotificationCenter.h"
#include "app/shell/UrlRouter.h"
#include "app/signin/AccountSessionSignIn.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInController.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/platform/LocalInstanceChannel.h"
#include "core/workspace/Workspace.h"
#include "tests/app/signin/SignInStack.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/TempDir.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>
#include <csignal>

using namespace kavori;
using namespace kavori::test;

namespace {

template <class T> void drop(QCoro::Task<T>&&) { }

const QString entryId = QStringLiteral("org.kavori.app.desktop");
const QString scheme = QStringLiteral("x-scheme-handler/kavori");

// The user's folders as the desktop sees them, all under one temporary folder.
struct Desktop {
    TempDir dir;
    QString dataHome = dir.filePath(QStringLiteral("data"));
    QString configHome = dir.filePath(QStringLiteral("config"));
    QString runtime = dir.filePath(QStringLiteral("runtime"));

    Desktop()
    {
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // No desktop session here: xdg-open takes its generic path, the one that reads the
        // user's handler list; it does so only when it believes there is a display.
        for (const char* name : { "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                 "GNOME_DESKTOP_SESSION_ID", "BROWSER", "WAYLAND_DISPLAY" })
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":kavori-test"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Runs a program to its end; its exit code, or -1 when it did not end in time.
    int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return -1;
        if (output)
            *output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    int script(const QStringList& arguments, QByteArray* output = nullptr) const
    {
        return run(QStringLiteral("bash"), QStringList { QStringLiteral(KAVORI_DESKTOP_SCRIPT) } + arguments, output);
    }

    QString entryPath() const { return dataHome + QStringLiteral("/applications/") + entryId; }
    QString mimeList() const { return configHome + QStringLiteral("/mimeapps.list"); }
    QStringList execLines() const
    {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(TempDir::read(entryPath())).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Exec=")))
                lines << line.mid(5);
        }
        return lines;
    }
    QString defaultHandler() const
    {
        QByteArray out;
        if (run(QStringLiteral("xdg-mime"), { QStringLiteral("query"), QStringLiteral("default"), scheme }, &out) != 0)
            return {};
        return QString::fromUtf8(out).trimmed();
    }
};

// A program file the script can point the entry at. Started, it writes its arguments, one a
// line, to startedFile(program).
QString makeProgram(const Desktop& desktop, const QString& folder)
{
    const QString path = desktop.dir.write(
        folder + QStringLiteral("/kavori"), QByteArrayLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.started\"\n"));
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

QString startedFile(const QString& program)
{
    return program + QStringLiteral(".started");
}

// What desktop-file-validate finds wrong with the entry. Debian 12's validator predates format
// 1.5, the entry's version, and its SingleMainWindow key: those two are not faults.
QStringList validationErrors(const Desktop& desktop)
{
    QByteArray output;
    const int code = desktop.run(QStringLiteral("desktop-file-validate"), { desktop.entryPath() }, &output);
    QStringList errors;
    for (const QString& line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String(": error: ")))
            continue;
        if (line.contains(QLatin1String("value \"1.5\" for key \"Version\""))
            || line.contains(QLatin1String("file contains key \"SingleMainWindow\"")))
            continue;
        errors << line;
    }
    if (code != 0 && code != 1)
        errors << QStringLiteral("desktop-file-validate did not run (%1)").arg(code);
    return errors;
}

// The signals the process ignores, from its status in /proc.
QList<int> ignoredSignals(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    QList<int> ignored;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigIgn:"))
            continue;
        bool ok = false;
        const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        for (int signal = 1; ok && signal <= 64; ++signal) {
            if (mask & (quint64(1) << (signal - 1)))
                ignored << signal;
        }
    }
    return ignored;
}

// Starts the built program as the desktop does, the termination signals as a terminal leaves
// them (handled by default) except `ignored`, and waits until its event loop answers a later start.
void startAnswering(const Desktop& desktop, QProcess& kavori, int ignored)
{
    kavori.setProcessEnvironment(desktop.environment());
    kavori.setProcessChannelMode(QProcess::ForwardedChannels);
    kavori.setChildProcessModifier([ignored] {
        for (const int signal : { SIGTERM, SIGINT, SIGHUP })
            ::signal(signal, signal == ignored ? SIG_IGN : SIG_DFL);
    });
    kavori.start(QStringLiteral(KAVORI_PROGRAM), {});
    QVERIFY(kavori.waitForStarted());
    // Once it listens, it holds the workspace: a later start then hands its request over, and
    // is answered by the running program's event loop.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(desktop.runtime + QStringLiteral("/kavori-instance")), 60000);
    QElapsedTimer waited;
    waited.start();
    while (desktop.run(QStringLiteral(KAVORI_PROGRAM), {}) != 0) {
        QVERIFY2(kavori.state() == QProcess::Running, "the program ended before it was asked to");
        QVERIFY2(waited.elapsed() < 60000, "the running program never answered a later start");
        QTest::qWait(200);
    }
}

} // namespace

class TestDesktopLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            QSKIP("xdg-utils is not installed (scripts/deps.sh installs it).");
    }

    void registersTheProgramOnce_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("quotedFolder");
        // Who must start the program from the entry for a kavori: link. xdg-open reads the
        // program as the Exec line's first word, unquoted; GLib's launcher follows the format.
        QTest::addColumn<QStringList>("openers");
        const QStringList both { QStringLiteral("xdg-open"), QStringLiteral("gio") };
        QTest::newRow("plain path") << QStringLiteral("build/bin") << QString() << both;
        // Only the format's reserved characters ask for quotes: a home folder such as "zoë".
        QTest::newRow("letter outside ASCII") << QStringLiteral("zoë/bin") << QString() << both;
        // Exec quoting: double quotes around the path, \" \` \$ \\ inside, each backslash
        // doubled again as the entry's string value, % written %%.
        QTest::newRow("space") << QStringLiteral("my build") << QStringLiteral("\"%1/my build/kavori\"")
                               << QStringList { QStringLiteral("gio") };
        QTest::newRow("shell characters")
            << QStringLiteral("a$b`c\"d") << QStringLiteral("\"%1/a\\\\$b\\\\`c\\\\\"d/kavori\"")
            << QStringList { QStringLiteral("gio") };
        // GLib looks for the program under its escaped name, so no launcher here opens it.
        QTest::newRow("percent") << QStringLiteral("100% done") << QStringLiteral("\"%1/100%% done/kavori\"")
                                 << QStringList();
    }
    void registersTheProgramOnce()
    {
        QFETCH(QString, folder);
        QFETCH(QString, quotedFolder);
        QFETCH(QStringList, openers);
        Desktop desktop;
        // Another handler the user set stays untouched.
        desktop.dir.write(QStringLiteral("config/mimeapps.list"),
            QByteArrayLiteral("[Default Applications]\nx-scheme-handler/https=firefox.desktop\n"));
        const QString program = makeProgram(desktop, folder);
        QByteArray output;
        QCOMPARE(desktop.script({ QStringLiteral("register"), program }, &output), 0);

        const QString exec = quotedFolder.isEmpty() ? program : quotedFolder.arg(desktop.dir.path());
        QCOMPARE(desktop.execLines(),
            QStringList({ exec + QStringLiteral(" %u"), exec + QStringLiteral(" --action start-focus"),
                exec + QStringLiteral(" --action open-today"), exec + QStringLiteral(" --action quick-add") }));
        QCOMPARE(desktop.defaultHandler(), entryId);
        QVERIFY(QFile::exists(desktop.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/org.kavori.app.svg")));
        QVERIFY(QFile::exists(desktop.dataHome + QStringLiteral("/icons/hicolor/256x256/apps/org.kavori.app.png")));
        const QByteArray list = TempDir::read(desktop.mimeList());
        QVERIFY(list.contains("x-scheme-handler/https=firefox.desktop"));
        QCOMPARE(validationErrors(desktop), QStringList());
        for (const QString& opener : openers) {
            QFile::remove(startedFile(program));
            const QStringList arguments = opener == QLatin1String("gio")
                ? QStringList { QStringLiteral("open"), QStringLiteral("kavori://today") }
                : QStringList { QStringLiteral("kavori://today") };
            if (QStandardPaths::findExecutable(opener).isEmpty())
                QSKIP(qPrintable(opener + QStringLiteral(" is not installed")));
            QByteArray said;
            QVERIFY2(desktop.run(opener, arguments, &said) == 0, qPrintable(opener + QLatin1Char(' ') + said));
            QTRY_COMPARE_WITH_TIMEOUT(TempDir::read(startedFile(program)), QByteArray("kavori://today\n"), 10000);
        }

        // Again with the same program: nothing on disk is written anew.
        const QDateTime entryTime = QFileInfo(desktop.entryPath()).lastModified();
        const QDateTime listTime = QFileInfo(desktop.mimeList()).lastModified();
        // The desktop's cache of handlers, where update-desktop-database is installed to build it.
        const QString cache = desktop.dataHome + QStringLiteral("/applications/mimeinfo.cache");
        const QDateTime cacheTime = QFileInfo(cache).lastModified();
        QTest::qWait(1100);
        QCOMPARE(desktop.script({ QStringLiteral("register"), program }), 0);
        QCOMPARE(QFileInfo(desktop.entryPath()).lastModified(), entryTime);
        QCOMPARE(QFileInfo(desktop.mimeList()).lastModified(), listTime);
        QCOMPARE(QFileInfo(cache).lastModified(), cacheTime);
        QCOMPARE(TempDir::read(desktop.mimeList()), list);
        QCOMPARE(QString::fromUtf8(list).count(scheme), 1);

        QCOMPARE(desktop.script({ QStringLiteral("unregister") }), 0);
        QVERIFY(!QFile::exists(desktop.entryPath()));
        QVERIFY(!QFile::exists(desktop.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/org.kavori.app.svg")));
        const QByteArray after = TempDir::read(desktop.mimeList());
        QVERIFY(!after.contains("kavori"));
        QVERIFY(after.contains("x-scheme-handler/https=firefox.desktop"));
        QVERIFY(desktop.defaultHandler().isEmpty());
    }

    void refusesWhatIsNotAProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("missing file") << QStringList { QStringLiteral("register"),
            QStringLiteral("/nonexistent/kavori") };
        QTest::newRow("a folder") << QStringList { QStringLiteral("register"), QStringLiteral("/tmp") };
        QTest::newRow("no program") << QStringList { QStringLiteral("register") };
        QTest::newRow("unknown command") << QStringList { QStringLiteral("install"), QStringLiteral("/bin/sh") };
    }
    void refusesWhatIsNotAProgram()
    {
        QFETCH(QStringList, arguments);
        Desktop desktop;
        QVERIFY(desktop.script(arguments) != 0);
        QVERIFY(!QFile::exists(desktop.entryPath()));
        QVERIFY(!QFile::exists(desktop.mimeList()));
    }

    // xdg-open splits a desktop entry's program path at spaces, so an install whose folder has
    // one could never open kavori: links: the install script refuses it before building anything.
    void installRefusesAFolderWithASpace()
    {
        Desktop desktop;
        const QString prefix = desktop.dir.filePath(QStringLiteral("My Apps/kavori"));
        QByteArray output;
        const QString installScript
            = QFileInfo(QStringLiteral(KAVORI_DESKTOP_SCRIPT)).dir().filePath(QStringLiteral("install.sh"));
        QCOMPARE(
            desktop.run(QStringLiteral("bash"), { installScript, QStringLiteral("--prefix"), prefix }, &output), 1);
        QVERIFY2(output.contains("its path has a space, and kavori: links would not open it."), output.constData());
        QVERIFY(output.contains("Choose a folder without spaces with --prefix."));
        QVERIFY(!QFileInfo::exists(prefix));
        QVERIFY(!QFile::exists(desktop.entryPath()));
    }

    // An uninstall leaves an install that Kavori still runs from as it is and says why; once
    // Kavori has quit, it removes the install.
    void uninstallWaitsForKavoriToQuit_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("Kavori runs") << true;
        QTest::newRow("Kavori has quit") << false;
    }
    void uninstallWaitsForKavoriToQuit()
    {
        QFETCH(bool, running);
        Desktop desktop;
        const QString prefix = desktop.dir.filePath(QStringLiteral("opt/kavori"));
        // A program that runs until it is ended, started from the install as Kavori is.
        const QString program = prefix + QStringLiteral("/bin/kavori");
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));
        desktop.dir.write(QStringLiteral("opt/kavori/.kavori-install"), "Kavori\n");
        QCOMPARE(desktop.script({ QStringLiteral("register"), program }), 0);
        QProcess kavori;
        if (running) {
            kavori.start(program, { QStringLiteral("60") });
            QVERIFY(kavori.waitForStarted());
        }
        const auto end = qScopeGuard([&] {
            kavori.kill();
            kavori.waitForFinished();
        });
        const QString installScript
            = QFileInfo(QStringLiteral(KAVORI_DESKTOP_SCRIPT)).dir().filePath(QStringLiteral("install.sh"));
        QByteArray output;
        const int code = desktop.run(QStringLiteral("bash"),
            { installScript, QStringLiteral("--uninstall"), QStringLiteral("--prefix"), prefix }, &output);
        QCOMPARE(code, running ? 1 : 0);
        QCOMPARE(QFileInfo::exists(program), running);
        QCOMPARE(QFile::exists(desktop.entryPath()), running);
        if (running) {
            QVERIFY2(output.contains("Kavori is still running from " + prefix.toUtf8() + "; nothing was removed."),
                output.constData());
            QVERIFY(output.contains("Quit Kavori, then run the uninstall again."));
            QCOMPARE(kavori.state(), QProcess::Running);
        } else {
            QVERIFY2(output.contains("Kavori is uninstalled from " + prefix.toUtf8()), output.constData());
        }
    }

    // The desktop session's end (SIGTERM at log-out), Ctrl+C (SIGINT) and a closed terminal
    // (SIGHUP) end the running program as its Quit command does: it leaves its event loop and
    // ends normally, rather than being killed where it stands.
    void sessionEndQuitsTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void sessionEndQuitsTheProgram()
    {
        QFETCH(int, signal);
        Desktop desktop;
        QProcess kavori;
        const auto end = qScopeGuard([&] {
            if (kavori.state() != QProcess::NotRunning) {
                kavori.kill();
                kavori.waitForFinished();
            }
        });
        startAnswering(desktop, kavori, 0);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(::kill(pid_t(kavori.processId()), signal), 0);
        QVERIFY(kavori.waitForFinished(60000));
        QCOMPARE(kavori.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kavori.exitCode(), 0);
    }

    // A signal ignored when the program starts stays ignored: `nohup kavori &` keeps it running
    // when the terminal closes (SIGHUP), and so does a shell's background job on Ctrl+C (SIGINT).
    // The end of the desktop session still quits it as Quit does.
    void signalIgnoredAtStartStaysIgnored_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("nohup, the terminal closes (SIGHUP)") << SIGHUP;
        QTest::newRow("a background job, Ctrl+C (SIGINT)") << SIGINT;
    }
    void signalIgnoredAtStartStaysIgnored()
    {
        QFETCH(int, signal);
        Desktop desktop;
        QProcess kavori;
        const auto end = qScopeGuard([&] {
            if (kavori.state() != QProcess::NotRunning) {
                kavori.kill();
                kavori.waitForFinished();
            }
        });
        startAnswering(desktop, kavori, signal);
        if (QTest::currentTestFailed())
            return;
        const pid_t pid = pid_t(kavori.processId());
        QVERIFY2(ignoredSignals(pid).contains(signal), "the program handles a signal it was started ignoring");
        QCOMPARE(::kill(pid, signal), 0);
        // Its event loop answers a later start after the signal, and it runs on.
        QCOMPARE(desktop.run(QStringLiteral(KAVORI_PROGRAM), {}), 0);
        QCOMPARE(kavori.state(), QProcess::Running);
        QVERIFY(ignoredSignals(pid).contains(signal));
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QVERIFY(kavori.waitForFinished(60000));
        QCOMPARE(kavori.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kavori.exitCode(), 0);
    }

    void discordSignInReturnsThroughXdgOpen()
    {
        Desktop desktop;
        QCOMPARE(desktop.script({ QStringLiteral("register"), QStringLiteral(KAVORI_PROGRAM) }), 0);

        SignInStack parts;
        QVERIFY(parts.start(desktop.dir.filePath(QStringLiteral("service"))));
        // The running app: its instance channel, the URL router and the sign-in screen's observer.
        LocalInstanceChannel channel(desktop.runtime + QStringLiteral("/kavori-instance"));
        QVERIFY(channel.listen());
        NotificationCenter center;
        UrlRouter router(ShellNavigation {}, center);
        QList<QUrl> received;
        QObject::connect(&channel, &InstanceChannel::requestReceived, &channel, [&](const InstanceRequest& request) {
            received << request.url;
            router.handleIncomingURL(request.url);
        });
        QObject::connect(&center, &NotificationCenter::openURL, &channel,
            [&parts](const QUrl& url) { drop(parts.controller->handleCallbackURL(url)); });

        drop(parts.controller->startDiscordSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(parts.opened.size(), 1, 10000);
        const QString email = QStringLiteral("dee@example.com");
        const QUrl callback = parts.authorizeInBrowser(QStringLiteral("dee_d"), email);
        QVERIFY(callback.toString().startsWith(QLatin1String("kavori://discord?")));
        const QByteArray location = callback.toEncoded();

        // The browser hands its redirect to the desktop; the started program forwards it.
        QProcess open;
        open.setProcessEnvironment(desktop.environment());
        open.setProcessChannelMode(QProcess::ForwardedChannels);
        open.start(QStringLiteral("xdg-open"), { QString::fromLatin1(location) });
        // Generous: on a loaded machine the desktop's shell script and a program start take a while.
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 60000);
        QCOMPARE(received.first(), QUrl::fromEncoded(location));
        QTRY_VERIFY_WITH_TIMEOUT(parts.session->user().has_value(), 10000);
        QCOMPARE(parts.session->user()->email, std::optional(email));
        QTRY_COMPARE_WITH_TIMEOUT(open.state(), QProcess::NotRunning, 60000);
        QCOMPARE(open.exitStatus(), QProcess::NormalExit);
        QCOMPARE(open.exitCode(), 0);
    }
};

QTEST_MAIN(TestDesktopLinks)
#include "TestDesktopLinks.moc"

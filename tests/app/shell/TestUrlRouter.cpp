/*
 * Checks URL routing and the system shortcuts by comparing an ordered log of strings with the
 * expected one. ShellRecorder supplies both the navigation object and the notification centre, and
 * entries from both land in one list, so the order of posts and navigation steps is tested along
 * with their content. Shortcut tests post through systemShortcuts; where the effect matters, a
 * ShortcutHandler listens on the same centre and acts on a probe workspace. The D-Bus tests put
 * the service in front of that path, first by direct calls and then across a private bus daemon.
 */
#include "ShellRecorder.h"
#include "app/platform/ShortcutsDBusService.h"
#include "app/shell/ShortcutHandler.h"
#include "app/shell/UrlRouter.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

class TestUrlRouter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so every workspace built afterwards works in
    // the same zone whatever the machine is set to.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // Each row becomes one run of routes(). The expected list is the whole log, so an extra entry
    // fails a row just as a missing one does.
    void routes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QStringList>("expected");
        const QString post = QStringLiteral("post:openURL url=");
        auto seen = [&](const QString& url, QStringList rest) { return QStringList { "raise", post + url } + rest; };

        QTest::newRow("today") << "kavori://today" << true << seen("kavori://today", { "tab:today" });
        QTest::newRow("focus") << "kavori://focus" << true << seen("kavori://focus", { "tab:focus" });
        QTest::newRow("tasks") << "kavori://tasks" << true << seen("kavori://tasks", { "tab:tasks" });
        // The route with a second step: the tab must change before the new task field gets the
        // focus.
        QTest::newRow("add-task") << "kavori://add-task" << true
                                  << seen("kavori://add-task", { "tab:tasks", "focusNewTask" });
        QTest::newRow("notes") << "kavori://notes" << true << seen("kavori://notes", { "tab:notes" });
        QTest::newRow("new-note creates nothing")
            << "kavori://new-note" << true << seen("kavori://new-note", { "tab:notes" });
        QTest::newRow("progress") << "kavori://progress" << true << seen("kavori://progress", { "tab:progress" });
        // Qt keeps the scheme's case but lower-cases the host of a hierarchical URL.
        QTest::newRow("capitals") << "KAVORI://Today" << true << seen("kavori://today", { "tab:today" });
        // The host alone picks the tab, yet the post must carry the URL whole, with its path,
        // query and fragment.
        QTest::newRow("path and query ignored")
            << "kavori://focus/x?y=1#z" << true << seen("kavori://focus/x?y=1#z", { "tab:focus" });
        // A host without a route still raises the window and is posted; only the navigation step
        // is left out.
        QTest::newRow("unknown host") << "kavori://calendar" << true << seen("kavori://calendar", {});
        // Without the two slashes QUrl reads "today" as the path and the host is empty, so this
        // must not be taken for the today route.
        QTest::newRow("no host") << "kavori:today" << true << seen("kavori:today", {});
        QTest::newRow("discord callback is not a route")
            << "kavori://discord?code=abc" << true << seen("kavori://discord?code=abc", {});
        // While the shell is not accessible a known host behaves like an unknown one: no tab
        // changes behind the lock.
        QTest::newRow("locked: raise and post only") << "kavori://focus" << false << seen("kavori://focus", {});
        QTest::newRow("locked add-task") << "kavori://add-task" << false << seen("kavori://add-task", {});
        // An empty list means the URL is dropped before anything happens, without even a raise or
        // a post.
        QTest::newRow("other scheme") << "https://today" << true << QStringList {};
        QTest::newRow("no scheme") << "today" << true << QStringList {};
        // Guards against matching the scheme by its first letters: kavorix begins with kavori but
        // is a different scheme.
        QTest::newRow("scheme prefix only") << "kavorix://today" << true << QStringList {};
    }

    void routes()
    {
        QFETCH(QString, url);
        QFETCH(bool, accessible);
        QFETCH(QStringList, expected);
        ShellRecorder shell;
        // Has to be set before the URL is handled, because the log is compared straight after that
        // call.
        shell.accessible = accessible;
        UrlRouter router(shell.navigation(), shell.center);
        router.handleIncomingURL(QUrl(url));
        QCOMPARE(shell.log, expected);
    }

    void routeForHostIsCaseBlind()
    {
        // The string goes in directly, without QUrl lower-casing the host first, so this shows
        // that routeForHost ignores case by itself. The extra parentheses keep the comma inside
        // the braces from splitting the macro's arguments.
        QCOMPARE(UrlRouter::routeForHost(QStringLiteral("ADD-Task")), (UrlRoute { Destination::tasks, true }));
        QCOMPARE(UrlRouter::routeForHost(QString()), std::nullopt);
        QCOMPARE(UrlRouter::routeForHost(QStringLiteral("admin")), std::nullopt);
        QCOMPARE(UrlRouter::routeForHost(QStringLiteral("settings")), std::nullopt);
    }

    void shortcutPosts_data()
    {
        // Selects the function under test: 0 is postStartFocus, 1 is postOpenToday and any other
        // value is postQuickAddTask.
        QTest::addColumn<int>("which");
        // An invalid QVariant stands for "no minutes given", which keeps that case apart from an
        // explicit 0.
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start focus, no minutes") << 0 << QVariant() << "post:shortcutStartFocus";
        // Zero and negative minutes must post exactly what a missing value posts, with no minutes
        // entry at all.
        QTest::newRow("start focus, 0 minutes") << 0 << QVariant(0) << "post:shortcutStartFocus";
        QTest::newRow("start focus, negative") << 0 << QVariant(-5) << "post:shortcutStartFocus";
        QTest::newRow("start focus, 45") << 0 << QVariant(45) << "post:shortcutStartFocus minutes=45";
        QTest::newRow("open today") << 1 << QVariant() << "post:shortcutOpenToday";
        // Only the ends are trimmed; the spaces inside the title and the #bio tag stay as typed.
        QTest::newRow("quick add trims") << 2 << QVariant(QStringLiteral("  Read ch. 4 #bio\n"))
                                         << "post:shortcutQuickAddTask title=Read ch. 4 #bio";
        QTest::newRow("quick add blank still posts")
            << 2 << QVariant(QStringLiteral(" \t\n ")) << "post:shortcutQuickAddTask title=";
    }

    void shortcutPosts()
    {
        QFETCH(int, which);
        QFETCH(QVariant, argument);
        QFETCH(QString, expected);
        ShellRecorder shell;
        if (which == 0)
            systemShortcuts::postStartFocus(
                shell.center, argument.isValid() ? std::optional<qint64>(argument.toLongLong()) : std::nullopt);
        else if (which == 1)
            systemShortcuts::postOpenToday(shell.center);
        else
            systemShortcuts::postQuickAddTask(shell.center, argument.toString());
        // No handler is attached here, so the log must hold the single post and no navigation.
        QCOMPARE(shell.log, QStringList { expected });
    }

    void startFocusStartsOrResumesButNeverRestarts()
    {
        WorkspaceProbe probe;
        ShellRecorder shell;
        // The handler acts during the post itself: the checks below follow each post directly,
        // without running an event loop.
        ShortcutHandler handler(shell.navigation(), probe.ws(), shell.center);
        const qint64 configured = probe.ws().durationSeconds();

        systemShortcuts::postStartFocus(shell.center, 50);
        QVERIFY(probe.ws().running());
        QCOMPARE(probe.ws().durationSeconds(), configured); // 50 minutes is not the round length
        QVERIFY(shell.log.contains(QStringLiteral("tab:focus")));

        // Uses up part of the round before pausing, so that a restart at full length would differ
        // from the remaining time noted below.
        probe.clock().advance(std::chrono::seconds(10));
        probe.ws().pause();
        const qint64 remaining = probe.ws().remainingSeconds();
        systemShortcuts::postStartFocus(shell.center, std::nullopt);
        QVERIFY(probe.ws().running()); // resumed
        QCOMPARE(probe.ws().remainingSeconds(), remaining);

        // Drops the entries of the first two requests, so the last comparison covers the third one
        // alone. That request must still bring up the focus tab although the round is left as it
        // is.
        shell.log.clear();
        systemShortcuts::postStartFocus(shell.center, std::nullopt);
        QVERIFY(probe.ws().running());
        QCOMPARE(probe.ws().remainingSeconds(), remaining); // a running round is not touched
        QCOMPARE(shell.log, (QStringList { "post:shortcutStartFocus", "tab:focus" }));
    }

    void quickAdd_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("titlesAfter");
        QTest::newRow("title") << "Essay outline" << QStringList { "Essay outline" };
        QTest::newRow("empty") << "" << QStringList {};
    }

    void quickAdd()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, titlesAfter);
        WorkspaceProbe probe;
        ShellRecorder shell;
        ShortcutHandler handler(shell.navigation(), probe.ws(), shell.center);
        // Emits the signal directly instead of calling postQuickAddTask, so the handler gets the
        // title exactly as the row gives it and has to deal with an empty one itself.
        Q_EMIT shell.center.shortcutQuickAddTask(title);
        QStringList titles;
        for (const FocusTask& t : probe.ws().data().tasks)
            titles << t.title;
        QCOMPARE(titles, titlesAfter);
        // mid(1) skips the entry for the post. The rest is the same for both rows: an empty title
        // adds no task but still opens the tasks tab and focuses the new task field.
        QCOMPARE(shell.log.mid(1), (QStringList { "tab:tasks", "focusNewTask" }));
    }

    void lockedShortcutsChangeNothing()
    {
        WorkspaceProbe probe;
        ShellRecorder shell;
        shell.accessible = false;
        ShortcutHandler handler(shell.navigation(), probe.ws(), shell.center);
        systemShortcuts::postStartFocus(shell.center, 25);
        systemShortcuts::postOpenToday(shell.center);
        systemShortcuts::postQuickAddTask(shell.center, QStringLiteral("Secret"));
        QVERIFY(!probe.ws().running());
        QVERIFY(probe.ws().data().tasks.empty());
        // The posts themselves are still recorded while locked; any other entry, such as a tab
        // change, would mean the handler had navigated.
        for (const QString& line : std::as_const(shell.log))
            QVERIFY2(line.startsWith(QStringLiteral("post:")), qPrintable(line));
    }

    void observersEndWithTheirHandler()
    {
        WorkspaceProbe probe;
        ShellRecorder shell;
        {
            // The handler is destroyed at the closing brace while the centre lives on, so the post
            // below would reach a dead object if the connection outlasted it.
            ShortcutHandler handler(shell.navigation(), probe.ws(), shell.center);
        }
        systemShortcuts::postOpenToday(shell.center);
        QCOMPARE(shell.log, QStringList { "post:shortcutOpenToday" });
    }

    void dbusCallsOpenTheAppThenPost()
    {
        ShellRecorder shell;
        // The lambda stands in for opening the app and writes to the same log, which is how the
        // test sees that opening comes before each post.
        ShortcutsDBusService service(
            systemShortcuts::busCalls(shell.center, [&] { shell.log << QStringLiteral("open"); }));
        // A D-Bus int cannot be absent, so 0 is how a caller asks for no particular length; the
        // post then carries no minutes.
        service.StartFocus(0);
        service.OpenToday();
        service.QuickAddTask(QStringLiteral(" Flashcards \n"));
        QCOMPARE(shell.log,
            (QStringList { "open", "post:shortcutStartFocus", "open", "post:shortcutOpenToday", "open",
                "post:shortcutQuickAddTask title=Flashcards" }));
        // The bus sees exactly the three calls (every public slot is exported).
        const QMetaObject* meta = service.metaObject();
        // Starting at methodOffset() leaves out what QObject itself declares, and the type check
        // leaves out signals. The list follows declaration order, so reordering the slots in the
        // service also fails the comparison.
        QStringList published;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Slot)
                published << QString::fromLatin1(meta->method(i).methodSignature());
        }
        QCOMPARE(published, (QStringList { "StartFocus(int)", "OpenToday()", "QuickAddTask(QString)" }));
    }

    // The object on a private session bus, called the way a desktop script would call it.
    void dbusServiceOnABus()
    {
        if (!test::PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon is not installed");
        // Declared outside the inner block so that the daemon outlives the connections and
        // services that use it.
        test::PrivateSessionBus daemon;
        const QString address = daemon.start();
        QVERIFY(!address.isEmpty());
        {
            // Two named connections make this one process look like two separate clients on the
            // bus, the app and a script.
            QDBusConnection appBus = QDBusConnection::connectToBus(address, QStringLiteral("kavori-app"));
            QDBusConnection scriptBus = QDBusConnection::connectToBus(address, QStringLiteral("kavori-script"));
            QVERIFY(appBus.isConnected() && scriptBus.isConnected());
            ShellRecorder shell;
            ShortcutsDBusService service(
                systemShortcuts::busCalls(shell.center, [&] { shell.log << QStringLiteral("open"); }));
            // The spy must exist before registerOn, because the outcome of the name request
            // arrives later through this signal.
            QSignalSpy named(&service, &ShortcutsDBusService::nameRequestFinished);
            QVERIFY(service.registerOn(appBus));
            QVERIFY(named.wait(5000));
            QCOMPARE(named.first().first().toBool(), true);

            QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(ShortcutsDBusService::serviceName),
                QString::fromLatin1(ShortcutsDBusService::objectPath), QStringLiteral("org.kavori.app.Shortcuts"),
                QStringLiteral("QuickAddTask"));
            call << QStringLiteral("  Chapter 5 \n");
            // The service answers from this same thread, so a blocking call would hold up the
            // event loop that has to deliver it. QTRY_VERIFY keeps that loop running until the
            // reply is in.
            QDBusPendingCall pending = scriptBus.asyncCall(call);
            QTRY_VERIFY(pending.isFinished());
            QVERIFY2(!pending.isError(), qPrintable(pending.error().message()));
            QCOMPARE(shell.log, (QStringList { "open", "post:shortcutQuickAddTask title=Chapter 5" }));

            // A second instance cannot take the name away.
            ShortcutsDBusService second(systemShortcuts::busCalls(shell.center, {}));
            QSignalSpy secondNamed(&second, &ShortcutsDBusService::nameRequestFinished);
            // registerOn succeeds here even though the name is taken; the refusal shows only in
            // the false carried by the signal.
            QVERIFY(second.registerOn(scriptBus));
            QVERIFY(secondNamed.wait(5000));
            QCOMPARE(secondNamed.first().first().toBool(), false);
        }
        // Done after the block, once the services and the connection handles using these names are
        // gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("kavori-app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kavori-script"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// below the definition.
QTEST_MAIN(TestUrlRouter)
#include "TestUrlRouter.moc"

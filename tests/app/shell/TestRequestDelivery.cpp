// A request handed over by a later start, carried out in the running app, and the start's own
// request, which waits for the window when it comes before the saved sign-in is known.
#include "ShellFixture.h"
#include "ShellRecorder.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/RequestDelivery.h"
#include "app/shell/RequestHold.h"
#include "app/shell/ShortcutHandler.h"
#include "app/shell/UrlRouter.h"
#include "app/tasks/TasksView.h"
#include "tests/support/FakeInstanceChannel.h"
#include "tests/support/InstanceRequests.h"
#include "tests/support/LateSessionVault.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <limits>

using namespace kavori;
using namespace kavori::test;

class TestRequestDelivery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliver_data()
    {
        QTest::addColumn<InstanceRequest>("request");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("activate") << InstanceRequest {} << true << QStringList { "raise" };
        QTest::newRow("url") << urlRequest("kavori://add-task") << true
                             << QStringList { "raise", "post:openURL url=kavori://add-task", "tab:tasks",
                                    "focusNewTask" };
        QTest::newRow("url while locked")
            << urlRequest("kavori://today") << false << QStringList { "raise", "post:openURL url=kavori://today" };
        QTest::newRow("other scheme") << urlRequest("file:///etc/passwd") << true << QStringList {};
        QTest::newRow("start focus 0") << actionRequest(InstanceRequest::Kind::startFocus, 0) << true
                                       << QStringList { "raise", "post:shortcutStartFocus" };
        QTest::newRow("open today") << actionRequest(InstanceRequest::Kind::openToday) << true
                                    << QStringList { "raise", "post:shortcutOpenToday" };
        QTest::newRow("quick add") << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "  Read\n") << true
                                   << QStringList { "raise", "post:shortcutQuickAddTask title=Read" };
    }

    void deliver()
    {
        QFETCH(InstanceRequest, request);
        QFETCH(bool, accessible);
        QFETCH(QStringList, expected);
        ShellRecorder shell;
        shell.accessible = accessible;
        UrlRouter router(shell.navigation(), shell.center);
        FakeInstanceChannel channel;
        connect(&channel, &InstanceChannel::requestReceived, &channel,
            [&](const InstanceRequest& r) { requestDelivery::deliver(r, shell.navigation(), router, shell.center); });
        channel.receive(request);
        QCOMPARE(shell.log, expected);
    }

    // "kavori --action start-focus --minutes 45" is taken as the start-focus shortcut: the
    // Focus screen shows and a round of the focus length set in Settings runs, whatever minutes
    // the command named.
    void startFocusFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--minutes 45") << QStringList { "--action", "start-focus", "--minutes", "45" };
        QTest::newRow("--minutes 0") << QStringList { "--action", "start-focus", "--minutes", "0" };
        QTest::newRow("no minutes") << QStringList { "--action", "start-focus" };
        // Handed over to the running app like any other: the minutes have no range to keep.
        QTest::newRow("--minutes 2000000000") << QStringList { "--action", "start-focus", "--minutes", "2000000000" };
        QTest::newRow("--minutes -2000000000") << QStringList { "--action", "start-focus", "--minutes", "-2000000000" };
        QTest::newRow("--minutes largest") << QStringList { "--action", "start-focus", "--minutes",
            QString::number(std::numeric_limits<qint64>::max()) };
        QTest::newRow("--minutes smallest") << QStringList { "--action", "start-focus", "--minutes",
            QString::number(std::numeric_limits<qint64>::min()) };
    }
    void startFocusFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QString error;
        const std::optional<InstanceRequest> request
            = InstanceRequest::fromArguments(QStringList { "kavori" } + arguments, &error);
        QVERIFY2(request, qPrintable(error));
        ShellFixture fixture;
        WorkspaceSnapshot data;
        data.focusMinutes = 30;
        auto app = fixture.make(std::move(data), testUser());
        NotificationCenter center;
        const ShellNavigation navigation = app->shellNavigation();
        UrlRouter router(navigation, center);
        ShortcutHandler shortcuts(navigation, app->workspace(), center);
        FakeInstanceChannel channel;
        connect(&channel, &InstanceChannel::requestReceived, &channel,
            [&](const InstanceRequest& r) { requestDelivery::deliver(r, navigation, router, center); });
        channel.receive(*request);
        QCOMPARE(app->navigation().selectedTab(), Destination::focus);
        QVERIFY(app->workspace().running());
        QVERIFY(!app->workspace().isBreak());
        QCOMPARE(app->workspace().durationSeconds(), qint64(30 * 60));
    }

    // A start while Kavori is closed: its request (or one a later start hands over meanwhile)
    // comes before the window is up, and mostly before the keyring has answered who is signed in.
    // It waits for that answer, and once the window shows the signed-in screens it is served as
    // the running app serves it: one task with its title, Tasks shown and the new-task field
    // focused. Served at once, the quick add was dropped and the link left Today in front.
    void aRequestDuringTheStartWaitsForTheWindow_data()
    {
        QTest::addColumn<InstanceRequest>("request");
        QTest::addColumn<bool>("forwarded");
        QTest::addColumn<bool>("keyringAnswersLate");
        QTest::addColumn<QStringList>("titles");
        const InstanceRequest quickAdd = actionRequest(InstanceRequest::Kind::quickAddTask, {}, " Buy milk\n");
        const InstanceRequest link = urlRequest("kavori://add-task");
        const QStringList milk { "Buy milk" };
        QTest::newRow("quick add") << quickAdd << false << true << milk;
        QTest::newRow("quick add handed over meanwhile") << quickAdd << true << true << milk;
        QTest::newRow("add-task link") << link << false << true << QStringList {};
        QTest::newRow("quick add, sign-in known at once") << quickAdd << false << false << milk;
        QTest::newRow("add-task link, sign-in known at once") << link << false << false << QStringList {};
    }
    void aRequestDuringTheStartWaitsForTheWindow()
    {
        QFETCH(InstanceRequest, request);
        QFETCH(bool, forwarded);
        QFETCH(bool, keyringAnswersLate);
        QFETCH(QStringList, titles);
        ShellFixture fixture;
        auto keyring = std::make_shared<LateSessionVault>();
        if (keyringAnswersLate)
            fixture.vault = keyring;
        auto app = fixture.make(WorkspaceSnapshot {}, keyringAnswersLate ? std::nullopt : std::optional(testUser()));
        QCOMPARE(app->session().api().isVaultReadPending(), keyringAnswersLate);
        NotificationCenter center;
        const ShellNavigation navigation = app->shellNavigation();
        UrlRouter router(navigation, center);
        ShortcutHandler shortcuts(navigation, app->workspace(), center);
        FakeInstanceChannel channel;
        RequestHold requests(app->session().api(),
            [&](const InstanceRequest& r) { requestDelivery::deliver(r, navigation, router, center); });
        connect(&channel, &InstanceChannel::requestReceived, &requests, &RequestHold::take);

        // As the start does: it raises its window (the sign-in screen while nobody is known yet),
        // then takes its own request, before the window has even appeared.
        app->raiseMainWindow();
        if (forwarded) {
            requests.take(InstanceRequest {});
            channel.receive(request);
        } else {
            requests.take(request);
        }
        QVERIFY(QTest::qWaitForWindowActive(&app->window()));
        if (keyringAnswersLate) {
            QTest::qWait(50);
            QVERIFY(app->workspace().data().tasks.empty());
            QCOMPARE(app->navigation().selectedTab(), Destination::today);
            SavedSession saved;
            saved.user = testUser();
            QVERIFY(keyring->answer(json::encode(saved)));
        }
        QTRY_COMPARE(app->window().shownContent(), WindowContent::main);
        QTRY_COMPARE(requests.heldCount(), 0);
        QCOMPARE(app->navigation().selectedTab(), Destination::tasks);
        auto* main = qobject_cast<MainWindowView*>(app->window().contentWidget());
        QVERIFY(main);
        auto* tasks = qobject_cast<TasksView*>(main->detailScreen());
        QVERIFY(tasks);
        QTRY_COMPARE(QApplication::focusWidget(), tasks->quickAddField());
        QCOMPARE(tasks->filter(), TasksFilter::today);
        QTest::qWait(50);
        QStringList made;
        for (const FocusTask& task : app->workspace().data().tasks)
            made << task.title;
        QCOMPARE(made, titles);
    }
};

QTEST_MAIN(TestRequestDelivery)
#include "TestRequestDelivery.moc"

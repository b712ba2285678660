// A request handed over by a later start, carried out in the running app.
#include "FakeInstanceChannel.h"
#include "InstanceRequests.h"
#include "RequestDelivery.h"
#include "ShellRecorder.h"
#include "UrlRouter.h"

#include <QApplication>
#include <QTest>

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
                             << QStringList { "raise", "post:KavoriOpenURL url=kavori://add-task", "tab:tasks",
                                    "focusNewTask" };
        QTest::newRow("url while locked") << urlRequest("kavori://today") << false
                                          << QStringList { "raise", "post:KavoriOpenURL url=kavori://today" };
        QTest::newRow("other scheme") << urlRequest("file:///etc/passwd") << true << QStringList {};
        QTest::newRow("start focus 0") << actionRequest(InstanceRequest::Kind::startFocus, 0) << true
                                       << QStringList { "raise", "post:KavoriShortcutStartFocus" };
        QTest::newRow("open today") << actionRequest(InstanceRequest::Kind::openToday) << true
                                    << QStringList { "raise", "post:KavoriShortcutOpenToday" };
        QTest::newRow("quick add") << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "  Read\n") << true
                                   << QStringList { "raise", "post:KavoriShortcutQuickAddTask title=Read" };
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
};

QTEST_MAIN(TestRequestDelivery)
#include "TestRequestDelivery.moc"

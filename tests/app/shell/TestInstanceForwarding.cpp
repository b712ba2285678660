#include "FakeInstanceChannel.h"
#include "InstanceGate.h"
#include "LocalInstanceChannel.h"
#include "ShellRecorder.h"
#include "TempDir.h"
#include "UrlRouter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

Q_DECLARE_METATYPE(kavori::InstanceRequest)

namespace {

InstanceRequest urlRequest(const QString& url)
{
    InstanceRequest r;
    r.kind = InstanceRequest::Kind::url;
    r.url = QUrl(url);
    return r;
}

InstanceRequest actionRequest(InstanceRequest::Kind kind, std::optional<qint64> minutes = {}, QString title = {})
{
    InstanceRequest r;
    r.kind = kind;
    r.minutes = minutes;
    r.title = std::move(title);
    return r;
}

// A second start of the program: this test binary in client mode (see main below).
struct SecondStart {
    QProcess process;

    SecondStart(const QString& serverName, const QStringList& arguments)
    {
        process.start(QCoreApplication::applicationFilePath(),
            QStringList { QStringLiteral("--forward-to"), serverName } + arguments);
    }
    // A start of the program through the start-up gate, with the workspace lock at lockPath:
    // it writes marker when it would run the app (and so write the workspace).
    SecondStart(const QString& serverName, const QString& lockPath, const QString& marker, const QStringList& arguments)
    {
        process.start(QCoreApplication::applicationFilePath(),
            QStringList { QStringLiteral("--start-as"), serverName, lockPath, marker } + arguments);
    }
    // The exit code once it ended: 0 forwarded, 3 nobody took it, 2 bad arguments; through the
    // gate 4 ran the app, 5 refused, 6 already open.
    int exitCode()
    {
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
            return -1;
        return process.exitCode();
    }
};

} // namespace

class TestInstanceForwarding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<InstanceRequest>(); }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<InstanceRequest>("expected");
        QTest::newRow("plain start") << QStringList {} << true << InstanceRequest {};
        QTest::newRow("url") << QStringList { "kavori://add-task" } << true << urlRequest("kavori://add-task");
        QTest::newRow("start focus") << QStringList { "--action", "start-focus" } << true
                                     << actionRequest(InstanceRequest::Kind::startFocus);
        QTest::newRow("start focus 45") << QStringList { "--action", "start-focus", "--minutes", "45" } << true
                                        << actionRequest(InstanceRequest::Kind::startFocus, 45);
        QTest::newRow("open today") << QStringList { "--action", "open-today" } << true
                                    << actionRequest(InstanceRequest::Kind::openToday);
        QTest::newRow("quick add") << QStringList { "--action", "quick-add", "--title", "Read & summarise" } << true
                                   << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Read & summarise");
        QTest::newRow("quick add without title")
            << QStringList { "--action", "quick-add" } << true << actionRequest(InstanceRequest::Kind::quickAddTask);
        QTest::newRow("unknown action") << QStringList { "--action", "format-disk" } << false << InstanceRequest {};
        QTest::newRow("url is not an action") << QStringList { "--action", "url" } << false << InstanceRequest {};
        QTest::newRow("minutes not a number")
            << QStringList { "--action", "start-focus", "--minutes", "lots" } << false << InstanceRequest {};
        QTest::newRow("title with the wrong action")
            << QStringList { "--action", "open-today", "--title", "x" } << false << InstanceRequest {};
        QTest::newRow("url and action") << QStringList { "kavori://today", "--action", "open-today" } << false
                                        << InstanceRequest {};
        QTest::newRow("two urls") << QStringList { "kavori://today", "kavori://focus" } << false << InstanceRequest {};
        QTest::newRow("unknown option") << QStringList { "--evil" } << false << InstanceRequest {};
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(InstanceRequest, expected);
        QString error;
        const auto request = InstanceRequest::fromArguments(QStringList { "kavori" } + arguments, &error);
        QCOMPARE(request.has_value(), valid);
        if (valid)
            QCOMPARE(*request, expected);
        else
            QVERIFY(!error.isEmpty());
    }

    void encodingRoundTrips()
    {
        const QList<InstanceRequest> requests { InstanceRequest {}, urlRequest("kavori://today?x=a%20b"),
            actionRequest(InstanceRequest::Kind::startFocus), actionRequest(InstanceRequest::Kind::startFocus, -3),
            actionRequest(InstanceRequest::Kind::openToday),
            actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Line\nbreak \"quoted\" é") };
        for (const InstanceRequest& r : requests) {
            const QByteArray line = r.encode();
            QVERIFY(!line.contains('\n'));
            QCOMPARE(InstanceRequest::decode(line), std::optional(r));
        }
    }

    void decodeRefuses_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not json") << QByteArray("hello");
        QTest::newRow("array") << QByteArray("[1]");
        QTest::newRow("unknown kind") << QByteArray(R"({"kind":"shell","cmd":"rm"})");
        QTest::newRow("url missing") << QByteArray(R"({"kind":"url"})");
        QTest::newRow("url not text") << QByteArray(R"({"kind":"url","url":5})");
        QTest::newRow("minutes fraction") << QByteArray(R"({"kind":"start-focus","minutes":2.5})");
        QTest::newRow("minutes text") << QByteArray(R"({"kind":"start-focus","minutes":"5"})");
        QTest::newRow("title not text") << QByteArray(R"({"kind":"quick-add","title":null})");
        QTest::newRow("too long") << (QByteArray(R"({"kind":"quick-add","title":")")
            + QByteArray(InstanceRequest::maxEncodedSize, 'a') + QByteArray(R"("})"));
    }

    void decodeRefuses()
    {
        QFETCH(QByteArray, line);
        QCOMPARE(InstanceRequest::decode(line), std::nullopt);
    }

    void secondStartForwardsAndExits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<InstanceRequest>("expected");
        QTest::newRow("plain start activates") << QStringList {} << InstanceRequest {};
        QTest::newRow("url") << QStringList { "KAVORI://Focus" } << urlRequest("KAVORI://Focus");
        QTest::newRow("quick add") << QStringList { "--action", "quick-add", "--title", " Essay " }
                                   << actionRequest(InstanceRequest::Kind::quickAddTask, {}, " Essay ");
        QTest::newRow("start focus") << QStringList { "--action", "start-focus", "--minutes", "50" }
                                     << actionRequest(InstanceRequest::Kind::startFocus, 50);
    }

    void secondStartForwardsAndExits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(InstanceRequest, expected);
        TempDir dir;
        LocalInstanceChannel running(dir.filePath(QStringLiteral("instance")));
        InstanceGate gate(running, dir.filePath(QStringLiteral("workspace.json.lock")));
        QCOMPARE(gate.pass(InstanceRequest {}), InstanceGate::Outcome::run); // nobody there yet: it listens
        QVERIFY(running.isListening());
        QSignalSpy received(&running, &InstanceChannel::requestReceived);

        SecondStart second(running.serverName(), arguments);
        QVERIFY(received.wait(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().value<InstanceRequest>(), expected);
    }

    void nobodyListeningMeansStartNormally()
    {
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QCOMPARE(channel.forward(InstanceRequest {}), InstanceChannel::Handover::nobody);
        SecondStart second(channel.serverName(), { "kavori://today" });
        QCOMPARE(second.exitCode(), 3);
    }

    void socketIsOwnerOnly()
    {
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QVERIFY(channel.listen());
        const QFileInfo info(channel.serverName());
        QVERIFY(info.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(info.permissions() & others, QFile::Permissions());
    }

    void defaultNameIsPerUser()
    {
        const QString name = LocalInstanceChannel::defaultServerName();
        QVERIFY(!name.isEmpty());
        // Either inside the user's private runtime folder or carrying the user id.
        QVERIFY(name.contains(QStringLiteral("kavori-instance")));
    }

    void staleSocketFileIsTakenOver()
    {
        TempDir dir;
        const QString path = dir.write(QStringLiteral("instance"), "left behind by a crash");
        LocalInstanceChannel channel(path);
        QCOMPARE(channel.forward(InstanceRequest {}), InstanceChannel::Handover::nobody);
        QVERIFY(channel.listen());
        QVERIFY(channel.isListening());
    }

    // Malformed or over-long input is refused with an answer, never delivered: the sender learns
    // that an instance runs and turned it down.
    void malformedAndOversizedInputIsRefused()
    {
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QVERIFY(channel.listen());
        QSignalSpy received(&channel, &InstanceChannel::requestReceived);
        QSignalSpy overlong(&channel, &InstanceChannel::overlongRequestRefused);

        QLocalSocket junk;
        junk.connectToServer(channel.serverName());
        QVERIFY(junk.waitForConnected(2000));
        junk.write("{\"kind\":\"rm -rf\"}\n");
        QTRY_COMPARE(junk.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(junk.readAll(), QByteArray("refused\n"));
        QCOMPARE(overlong.size(), 0);

        QLocalSocket flood;
        flood.connectToServer(channel.serverName());
        QVERIFY(flood.waitForConnected(2000));
        flood.write(QByteArray(InstanceRequest::maxEncodedSize * 8, 'x'));
        // The answer may be lost to a sender that keeps writing after it; the connection ends.
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.size(), 0);
        QCOMPARE(overlong.size(), 1);
        QVERIFY(channel.isListening());
    }

    void gateDecides()
    {
        TempDir dir;
        FakeInstanceChannel channel;
        channel.runningInstanceAnswers = true;
        const InstanceRequest request = urlRequest("kavori://notes");
        InstanceGate second(channel, dir.filePath(QStringLiteral("workspace.json.lock")));
        QCOMPARE(second.pass(request), InstanceGate::Outcome::handedOver);
        QCOMPARE(channel.forwarded, QList<InstanceRequest> { request });
        QCOMPARE(channel.listenCalls, 0);

        FakeInstanceChannel first;
        InstanceGate gate(first, dir.filePath(QStringLiteral("workspace.json.lock")));
        QCOMPARE(gate.pass(request), InstanceGate::Outcome::run);
        QCOMPARE(first.listenCalls, 1);
        QLockFile other(dir.filePath(QStringLiteral("workspace.json.lock")));
        QVERIFY(!other.tryLock(0)); // the running app holds the workspace
    }

    // Whatever the link's length, a second start leaves the first app running and alone with
    // the workspace: a link it can take goes to it, a longer one is refused with an answer, and
    // the second start never runs the app nor takes the first one's socket.
    void secondStartWithALinkOfAnyLengthLeavesOneApp_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("short") << 40 << 0;
        QTest::newRow("just within the limit") << int(InstanceRequest::maxEncodedSize) - 200 << 0;
        QTest::newRow("just past the limit") << int(InstanceRequest::maxEncodedSize) + 1 << 5;
        // Near the longest argument the system passes to a program.
        QTest::newRow("a hundred kilobytes") << 100000 << 5;
    }
    void secondStartWithALinkOfAnyLengthLeavesOneApp()
    {
        QFETCH(int, length);
        QFETCH(int, exitCode);
        TempDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        LocalInstanceChannel running(dir.filePath(QStringLiteral("instance")));
        InstanceGate gate(running, lockPath);
        QCOMPARE(gate.pass(InstanceRequest {}), InstanceGate::Outcome::run);
        QSignalSpy received(&running, &InstanceChannel::requestReceived);
        QSignalSpy overlong(&running, &InstanceChannel::overlongRequestRefused);

        const QString link = QStringLiteral("kavori://notes?q=") + QString(length, u'a');
        const QString marker = dir.filePath(QStringLiteral("second-runs"));
        SecondStart second(running.serverName(), lockPath, marker, { link });
        QCOMPARE(second.exitCode(), exitCode);
        QVERIFY(!QFile::exists(marker)); // never a second writer
        if (exitCode == 0) {
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.first().first().value<InstanceRequest>().url, QUrl(link));
        } else {
            QTRY_COMPARE(overlong.size(), 1);
            QCOMPARE(received.size(), 0);
        }
        // The first app keeps its socket and its lock: the next start still reaches it.
        QVERIFY(running.isListening());
        SecondStart third(running.serverName(), lockPath, marker, { "kavori://today" });
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(!QFile::exists(marker));
        QLockFile other(lockPath);
        QVERIFY(!other.tryLock(0));
    }

    // An instance that listens but never answers (hung, or an older build) keeps its socket, and
    // a later start that cannot have the workspace says so instead of running beside it.
    void aSilentInstanceKeepsItsSocketAndItsWorkspace()
    {
        TempDir dir;
        const QString name = dir.filePath(QStringLiteral("instance"));
        QLocalServer silent;
        QVERIFY(silent.listen(name));
        QList<QLocalSocket*> held; // connections taken and never answered
        connect(&silent, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket* s = silent.nextPendingConnection())
                held << s;
        });
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        QLockFile workspaceLock(lockPath);
        QVERIFY(workspaceLock.tryLock(0));

        // listen() alone never takes a live socket.
        LocalInstanceChannel intruder(name);
        QVERIFY(!intruder.listen());

        const QString marker = dir.filePath(QStringLiteral("second-runs"));
        SecondStart second(name, lockPath, marker, { "kavori://today" });
        QCOMPARE(second.exitCode(), 6);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(silent.isListening());
        QLocalSocket probe;
        probe.connectToServer(name);
        QVERIFY(probe.waitForConnected(2000));
        QTRY_VERIFY(!held.isEmpty());
    }

    // Without a running app the lock is free, including one left by a process that ended.
    void aLockLeftByAnEndedAppIsTaken()
    {
        TempDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        {
            QProcess ended;
            ended.start(QStringLiteral("/bin/true"));
            QVERIFY(ended.waitForFinished());
            // A lock file naming that ended process, as a crash leaves it.
            QFile stale(lockPath);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray::number(ended.processId()) + "\nkavori\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        const QString marker = dir.filePath(QStringLiteral("first-runs"));
        SecondStart start(dir.filePath(QStringLiteral("instance")), lockPath, marker, { "kavori://today" });
        QCOMPARE(start.exitCode(), 4);
        QVERIFY(QFile::exists(marker));
    }

    // The desktop entry registers the scheme and offers the three shortcuts; each action's
    // command line must mean what its name says to the argument reader.
    void desktopEntry()
    {
        QFile file(QStringLiteral(KAVORI_DESKTOP_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString group;
        QMap<QString, QMap<QString, QString>> entries;
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'[')) {
                group = line.mid(1, line.size() - 2);
            } else if (line.contains(u'=')) {
                const qsizetype eq = line.indexOf(u'=');
                entries[group][line.left(eq)] = line.mid(eq + 1);
            }
        }
        const auto& main = entries.value(QStringLiteral("Desktop Entry"));
        QCOMPARE(main.value("MimeType"), QStringLiteral("x-scheme-handler/kavori;"));
        QCOMPARE(main.value("Exec"), QStringLiteral("kavori %u"));
        QCOMPARE(main.value("Actions"), QStringLiteral("StartFocus;OpenToday;QuickAddTask;"));

        const QList<std::pair<QString, InstanceRequest::Kind>> actions {
            { "StartFocus", InstanceRequest::Kind::startFocus }, { "OpenToday", InstanceRequest::Kind::openToday },
            { "QuickAddTask", InstanceRequest::Kind::quickAddTask }
        };
        const QStringList names { "Start Kavori Focus", "Open Kavori Today", "Quick Add Kavori Task" };
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const auto& action = entries.value(QStringLiteral("Desktop Action ") + actions[i].first);
            QCOMPARE(action.value("Name"), names[i]);
            const auto request = InstanceRequest::fromArguments(action.value("Exec").split(u' '));
            QVERIFY(request);
            QCOMPARE(request->kind, actions[i].second);
        }
    }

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
            [&](const InstanceRequest& r) { r.deliver(shell.navigation(), router, shell.center); });
        channel.receive(request);
        QCOMPARE(shell.log, expected);
    }
};

// "--forward-to NAME ARGS…": act as a later start of the program handing ARGS over.
int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--forward-to") == 0) {
        QCoreApplication app(argc, argv);
        QStringList arguments { QStringLiteral("kavori") };
        for (int i = 3; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const auto request = InstanceRequest::fromArguments(arguments);
        if (!request)
            return 2;
        LocalInstanceChannel channel(QString::fromLocal8Bit(argv[2]));
        return channel.forward(*request) == InstanceChannel::Handover::taken ? 0 : 3;
    }
    // "--start-as NAME LOCK MARKER ARGS…": a start of the program through the gate.
    if (argc >= 5 && qstrcmp(argv[1], "--start-as") == 0) {
        QCoreApplication app(argc, argv);
        QStringList arguments { QStringLiteral("kavori") };
        for (int i = 5; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const auto request = InstanceRequest::fromArguments(arguments);
        if (!request)
            return 2;
        LocalInstanceChannel channel(QString::fromLocal8Bit(argv[2]));
        InstanceGate gate(channel, QString::fromLocal8Bit(argv[3]));
        switch (gate.pass(*request)) {
        case InstanceGate::Outcome::run: {
            QFile marker(QString::fromLocal8Bit(argv[4]));
            (void)marker.open(QIODevice::WriteOnly);
            return 4;
        }
        case InstanceGate::Outcome::handedOver:
            return 0;
        case InstanceGate::Outcome::refused:
            return 5;
        case InstanceGate::Outcome::alreadyOpen:
            return 6;
        }
        return 7;
    }
    QApplication app(argc, argv);
    TestInstanceForwarding test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestInstanceForwarding.moc"

// The instance channel and the start-up gate against real starts of a program: a running app with
// its channel and workspace lock, and later starts (this test binary in start or forwarding mode)
// with links of every length. One app runs and one writes the workspace, whatever a later start
// hands over.
#include "core/platform/InstanceGate.h"
#include "core/platform/InstanceLock.h"
#include "core/platform/LocalInstanceChannel.h"
#include "tests/support/FakeInstanceChannel.h"
#include "tests/support/InstanceRequests.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

using namespace kavori;
using namespace kavori::test;

namespace {

// A later start of the program through the gate (see main below), with the workspace lock at
// lockPath: it writes marker when it would run the app, and so write the workspace.
struct SecondStart {
    QProcess process;

    SecondStart(const QString& serverName, const QString& lockPath, const QString& marker, const QStringList& arguments)
    {
        process.start(QCoreApplication::applicationFilePath(),
            QStringList { QStringLiteral("--start-as"), serverName, lockPath, marker } + arguments);
    }
    // The exit code once it ended: 0 handed over, 4 ran the app, 5 refused, 6 already open.
    int exitCode()
    {
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
            return -1;
        return process.exitCode();
    }
};

// A start of the program through the gate that, when it runs the app, writes "ran-<pid>" in
// markerDir and holds the workspace, serving later starts, until "release" appears there.
struct HoldingStart {
    QProcess process;

    HoldingStart(const QString& serverName, const QString& lockPath, const QString& markerDir)
    {
        process.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--start-and-hold"), serverName, lockPath, markerDir });
    }
    bool hasEnded() const { return process.state() == QProcess::NotRunning; }
};

// A second start of the program: this test binary in client mode (see main below).
struct ForwardingStart {
    QProcess process;

    ForwardingStart(const QString& serverName, const QStringList& arguments)
    {
        process.start(QCoreApplication::applicationFilePath(),
            QStringList { QStringLiteral("--forward-to"), serverName } + arguments);
    }
    // The exit code once it ended: 0 forwarded, 3 nobody took it, 2 bad arguments.
    int exitCode()
    {
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
            return -1;
        return process.exitCode();
    }
};

} // namespace

class TestInstanceChannel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<InstanceRequest>(); }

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

    // A start resends its whole request while the running app is slow to answer; the app serves
    // an identity once, however often it arrives, and a request without one (an earlier version's)
    // each time as before. Every sending is answered, so the sender stops.
    void aRequestSentAgainIsServedOnce_data()
    {
        QTest::addColumn<QList<int>>("sendings"); // an identity per sending: 0 none, else its number
        QTest::addColumn<QStringList>("served"); // the titles served, in order
        QTest::newRow("one identity four times") << QList<int> { 1, 1, 1, 1 } << QStringList { "t1" };
        QTest::newRow("four identities") << QList<int> { 1, 2, 3, 4 } << QStringList { "t1", "t2", "t3", "t4" };
        QTest::newRow("two identities, each twice") << QList<int> { 1, 2, 1, 2 } << QStringList { "t1", "t2" };
        QTest::newRow("no identity four times") << QList<int> { 0, 0, 0, 0 } << QStringList { "t0", "t0", "t0", "t0" };
    }
    void aRequestSentAgainIsServedOnce()
    {
        QFETCH(QList<int>, sendings);
        QFETCH(QStringList, served);
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QVERIFY(channel.listen());
        QSignalSpy received(&channel, &InstanceChannel::requestReceived);
        QList<QUuid> ids;
        for (int i = 0; i < 4; ++i)
            ids << QUuid::createUuid();
        for (int n : sendings) {
            InstanceRequest request
                = actionRequest(InstanceRequest::Kind::quickAddTask, {}, QStringLiteral("t%1").arg(n));
            if (n > 0)
                request.id = ids[n - 1];
            QLocalSocket sender;
            sender.connectToServer(channel.serverName());
            QVERIFY(sender.waitForConnected(2000));
            sender.write(request.encode() + '\n');
            QTRY_COMPARE(sender.state(), QLocalSocket::UnconnectedState);
            QCOMPARE(sender.readAll(), QByteArray("ok\n"));
        }
        QStringList titles;
        for (const QList<QVariant>& signal : std::as_const(received))
            titles << signal.first().value<InstanceRequest>().title;
        QCOMPARE(titles, served);
    }

    // The running app stalls (its window busy) longer than a later start waits for an answer: the
    // start sends its quick add again and again until the app answers, and the app, catching up
    // with every sending, adds the task once.
    void aStalledAppServesAResentRequestOnce()
    {
        TempDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        LocalInstanceChannel running(dir.filePath(QStringLiteral("instance")));
        InstanceGate gate(running, lockPath);
        QCOMPARE(gate.pass(InstanceRequest {}), InstanceGate::Outcome::run);
        QSignalSpy received(&running, &InstanceChannel::requestReceived);

        const QString marker = dir.filePath(QStringLiteral("second-runs"));
        SecondStart second(running.serverName(), lockPath, marker,
            { QStringLiteral("--action"), QStringLiteral("quick-add"), QStringLiteral("--title"),
                QStringLiteral("Buy milk") });
        // Past two of the start's waits for an answer, within its wait for the workspace.
        QThread::msleep(LocalInstanceChannel::forwardTimeoutMs * 2 + 500);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!QFile::exists(marker));
        QTest::qWait(300); // any sending still on its way
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().value<InstanceRequest>().title, QStringLiteral("Buy milk"));
    }

    // A sending is served only while its sender still waits for the answer; read later, it is
    // dropped unanswered, and a sending of the same identity still waited for is served. A
    // request from an older sender, with no time, is served whenever it is read.
    void aSendingItsSenderStoppedWaitingForIsNotServed_data()
    {
        QTest::addColumn<QList<int>>("answerIn"); // per sending of one request, ms from now; 0: none given
        QTest::addColumn<QList<bool>>("answered");
        QTest::newRow("waited for") << QList<int> { 1000 } << QList<bool> { true };
        QTest::newRow("given up") << QList<int> { -1 } << QList<bool> { false };
        QTest::newRow("given up, then sent again") << QList<int> { -1, 1000 } << QList<bool> { false, true };
        QTest::newRow("served, then late") << QList<int> { 1000, -1 } << QList<bool> { true, false };
        QTest::newRow("an older sender") << QList<int> { 0 } << QList<bool> { true };
    }
    void aSendingItsSenderStoppedWaitingForIsNotServed()
    {
        QFETCH(QList<int>, answerIn);
        QFETCH(QList<bool>, answered);
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QVERIFY(channel.listen());
        QSignalSpy received(&channel, &InstanceChannel::requestReceived);
        InstanceRequest request = actionRequest(InstanceRequest::Kind::quickAddTask, {}, QStringLiteral("Buy milk"));
        request.id = QUuid::createUuid();
        for (qsizetype i = 0; i < answerIn.size(); ++i) {
            InstanceRequest sending = request;
            if (answerIn[i] != 0)
                sending.answerBy = QDeadlineTimer::current().deadline() + answerIn[i];
            QLocalSocket sender;
            sender.connectToServer(channel.serverName());
            QVERIFY(sender.waitForConnected(2000));
            sender.write(sending.encode() + '\n');
            QTRY_COMPARE(sender.state(), QLocalSocket::UnconnectedState);
            QCOMPARE(sender.readAll(), answered[i] ? QByteArray("ok\n") : QByteArray());
        }
        QCOMPARE(received.size(), 1 - int(answered.count(false) == answered.size()));
        if (!received.isEmpty()) {
            // What the app serves carries nothing of the channel's.
            InstanceRequest served = received.first().first().value<InstanceRequest>();
            QCOMPARE(served.answerBy, std::nullopt);
            QCOMPARE(served, request);
        }
    }

    // The running app is busy past the whole of a later start's wait: the start says the app is
    // not answering, and the app, catching up, does not add the task the start gave up on. Tried
    // again as the start said, the task is added once.
    void aStartThatGaveUpIsNotServedLater()
    {
        TempDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        LocalInstanceChannel running(dir.filePath(QStringLiteral("instance")));
        InstanceGate gate(running, lockPath);
        QCOMPARE(gate.pass(InstanceRequest {}), InstanceGate::Outcome::run);
        QSignalSpy received(&running, &InstanceChannel::requestReceived);
        const QStringList quickAdd { QStringLiteral("--action"), QStringLiteral("quick-add"), QStringLiteral("--title"),
            QStringLiteral("Buy milk") };

        const QString marker = dir.filePath(QStringLiteral("second-runs"));
        SecondStart second(running.serverName(), lockPath, marker, quickAdd);
        QVERIFY(second.process.waitForStarted(10000));
        // Busy past the start's wait for the workspace and its last wait for an answer.
        QThread::msleep(InstanceGate::handOverWaitMs + LocalInstanceChannel::forwardTimeoutMs + 2000);
        QCOMPARE(second.exitCode(), 6);
        QVERIFY(!QFile::exists(marker));
        QTest::qWait(300); // every sending it made is read
        QCOMPARE(received.size(), 0);

        SecondStart again(running.serverName(), lockPath, marker, quickAdd);
        QCOMPARE(again.exitCode(), 0);
        QTest::qWait(300);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().value<InstanceRequest>().title, QStringLiteral("Buy milk"));
    }

    void secondStartForwardsAndExits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<InstanceRequest>("expected");
        QTest::newRow("plain start activates") << QStringList {} << InstanceRequest {};
        QTest::newRow("url") << QStringList { "KAVORI://Focus" } << urlRequest("KAVORI://Focus");
        QTest::newRow("quick add") << QStringList { "--action", "quick-add", "--title", " Essay " }
                                   << actionRequest(InstanceRequest::Kind::quickAddTask, {}, " Essay ");
        QTest::newRow("start focus") << QStringList { "--action", "start-focus" }
                                     << actionRequest(InstanceRequest::Kind::startFocus);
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

        ForwardingStart second(running.serverName(), arguments);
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
        ForwardingStart second(channel.serverName(), { "kavori://today" });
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

    void gateDecides()
    {
        TempDir dir;
        FakeInstanceChannel channel;
        channel.runningInstanceAnswers = true;
        const InstanceRequest request = urlRequest("kavori://notes");
        InstanceGate second(channel, dir.filePath(QStringLiteral("workspace.json.lock")));
        QCOMPARE(second.pass(request), InstanceGate::Outcome::handedOver);
        QCOMPARE(channel.forwarded.size(), 1);
        // Sent with an identity of this start's own making, the request otherwise as given.
        InstanceRequest sent = channel.forwarded.front();
        QVERIFY(!sent.id.isNull());
        sent.id = QUuid();
        QCOMPARE(sent, request);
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
        // An app that took the lock and ended without letting it go, as a crash leaves it.
        QProcess crashed;
        crashed.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--lock-and-die"), lockPath });
        QVERIFY(crashed.waitForFinished(30000));
        QCOMPARE(crashed.exitCode(), 9);
        QVERIFY(QFile::exists(lockPath));
        const QString marker = dir.filePath(QStringLiteral("first-runs"));
        SecondStart start(dir.filePath(QStringLiteral("instance")), lockPath, marker, { "kavori://today" });
        QCOMPARE(start.exitCode(), 4);
        QVERIFY(QFile::exists(marker));
    }

    // A lock file no live app holds is taken, whatever it says of its holder: empty, as a start
    // killed between making it and writing its id leaves it (a power loss too), unreadable,
    // naming a process that is gone, or naming a live process of another program. The start that
    // takes it holds it as long as it runs, with its own id in it, and lets it go when it ends.
    void aLockNoLiveAppHoldsIsTaken_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("empty") << "empty";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("a process that is gone") << "gone";
        QTest::newRow("a live other program") << "other program";
    }
    void aLockNoLiveAppHoldsIsTaken()
    {
        QFETCH(QString, holder);
        TempDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QProcess other;
        QByteArray text;
        if (holder == u"unreadable") {
            text = QByteArray("\xff\xfe", 2) + QByteArray(1, '\0') + "not a holder";
        } else if (holder == u"gone") {
            other.start(QStringLiteral("true"));
            QVERIFY(other.waitForStarted());
            const qint64 pid = other.processId();
            QVERIFY(other.waitForFinished());
            text = QByteArray::number(pid) + "\nKavori\n" + host + '\n';
        } else if (holder == u"other program") {
            other.start(QStringLiteral("sleep"), { QStringLiteral("60") });
            QVERIFY(other.waitForStarted());
            text = QByteArray::number(other.processId()) + "\nsleep\n" + host + '\n';
        }
        const auto endOther = qScopeGuard([&] {
            other.kill();
            other.waitForFinished();
        });
        dir.write(QStringLiteral("workspace.json.lock"), text);
        QCOMPARE(QFileInfo(lockPath).size(), qint64(text.size()));

        // A real start beside it runs the app, and lets the lock go as it ends.
        const QString marker = dir.filePath(QStringLiteral("first-runs"));
        SecondStart start(dir.filePath(QStringLiteral("instance")), lockPath, marker, { "kavori://today" });
        QCOMPARE(start.exitCode(), 4);
        QVERIFY(QFile::exists(marker));
        QVERIFY(!QFile::exists(lockPath));

        // Left behind again, it is taken again, and then held.
        dir.write(QStringLiteral("workspace.json.lock"), text);
        FakeInstanceChannel channel;
        InstanceGate gate(channel, lockPath);
        QCOMPARE(gate.pass(InstanceRequest {}), InstanceGate::Outcome::run);
        QCOMPARE(TempDir::read(lockPath), InstanceLock::holderText());
        QCOMPARE(InstanceLock(lockPath).tryLock(), InstanceLock::Taken::heldElsewhere);
        QLockFile earlierVersion(lockPath);
        QVERIFY(!earlierVersion.tryLock(0));
    }

    // Starts at once (beside an empty lock, or none) end with one app holding the workspace: the
    // others hand their requests over to it.
    void startsAtOnceLeaveOneApp_data()
    {
        QTest::addColumn<bool>("emptyLock");
        QTest::newRow("beside an empty lock") << true;
        QTest::newRow("without a lock file") << false;
    }
    void startsAtOnceLeaveOneApp()
    {
        QFETCH(bool, emptyLock);
        TempDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("workspace.json.lock"));
        if (emptyLock)
            dir.write(QStringLiteral("workspace.json.lock"), QByteArray());
        const QString markers = dir.filePath(QStringLiteral("markers"));
        QVERIFY(QDir().mkpath(markers));
        const QString name = dir.filePath(QStringLiteral("instance"));
        std::vector<std::unique_ptr<HoldingStart>> starts;
        for (int n = 0; n < 4; ++n)
            starts.push_back(std::make_unique<HoldingStart>(name, lockPath, markers));
        const auto ended = [&] {
            return int(std::count_if(starts.begin(), starts.end(), [](const auto& s) { return s->hasEnded(); }));
        };
        // All but the one that runs hand over and end while it holds the workspace.
        QVERIFY(QTest::qWaitFor([&] { return ended() >= 3; }, 30000));
        QTest::qWait(200); // a second one that ran would have said so by now
        const QStringList ran = QDir(markers).entryList({ QStringLiteral("ran-*") }, QDir::Files);
        QCOMPARE(ran.size(), 1);
        QCOMPARE(ended(), 3);
        dir.write(QStringLiteral("markers/release"), QByteArray());
        QVERIFY(QTest::qWaitFor([&] { return ended() == 4; }, 30000));
        QList<int> codes;
        for (const auto& start : starts)
            codes << start->process.exitCode();
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int> { 0, 0, 0, 4 }));
    }
};

int main(int argc, char** argv)
{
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
    // "--start-and-hold NAME LOCK MARKERDIR": see HoldingStart.
    if (argc == 5 && qstrcmp(argv[1], "--start-and-hold") == 0) {
        QCoreApplication app(argc, argv);
        LocalInstanceChannel channel(QString::fromLocal8Bit(argv[2]));
        InstanceGate gate(channel, QString::fromLocal8Bit(argv[3]));
        const QDir markers(QString::fromLocal8Bit(argv[4]));
        switch (gate.pass(InstanceRequest {})) {
        case InstanceGate::Outcome::run: {
            QFile marker(markers.filePath(QStringLiteral("ran-%1").arg(QCoreApplication::applicationPid())));
            (void)marker.open(QIODevice::WriteOnly);
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &app, [&] {
                if (markers.exists(QStringLiteral("release")))
                    QCoreApplication::quit();
            });
            poll.start(20);
            QCoreApplication::exec();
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
    // "--forward-to NAME ARGS…": a later start handing ARGS over on the channel alone.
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
    // "--lock-and-die LOCK": takes the lock and ends without releasing it.
    if (argc == 3 && qstrcmp(argv[1], "--lock-and-die") == 0) {
        QCoreApplication app(argc, argv);
        auto* lock = new QLockFile(QString::fromLocal8Bit(argv[2]));
        if (!lock->tryLock(0))
            return 1;
        std::_Exit(9);
    }
    QCoreApplication app(argc, argv);
    TestInstanceChannel test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestInstanceChannel.moc"

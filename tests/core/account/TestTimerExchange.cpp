// The shared timer between devices through the local service: pushes, pulls, the live event
// stream with its line rule, partial reads and reconnect back-off.
#include "ExchangeHarness.h"
#include "core/account/TimerExchange.h"
#include "core/cloud/TimerWire.h"
#include "core/kit/Async.h"
#include "service/host/Routes.h"
#include "tests/support/ScriptedCloud.h"

#include <QDateTime>
#include <QHttpServer>

using namespace kavori;
using namespace std::chrono_literals;

namespace {

QByteArray streamEvent(const QString& deviceId, const QString& status)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("runtime"),
                                           QJsonObject { { QStringLiteral("status"), status },
                                               { QStringLiteral("elapsedPausedMs"), 60000 } } },
                             { QStringLiteral("sync"), QJsonObject { { QStringLiteral("deviceId"), deviceId } } } })
        .toJson(QJsonDocument::Compact);
}

// The service's timer route as it behaves: it keeps whichever state reaches it last and stamps it
// with the time of its arrival. Arrivals are counted in whole seconds from start.
struct RuntimeStore {
    QJsonObject state;
    double start = 0;
    int arrivals = 0;

    QJsonObject arrive(const QJsonObject& body)
    {
        state = QJsonObject { { QStringLiteral("runtime"), body.value(QStringLiteral("runtime")) },
            { QStringLiteral("sync"),
                QJsonObject { { QStringLiteral("deviceId"), body.value(QStringLiteral("deviceId")) },
                    { QStringLiteral("updatedAtMs"), start + 1000.0 * ++arrivals },
                    { QStringLiteral("elapsedMs"), body.value(QStringLiteral("elapsedMs")) } } } };
        return answer();
    }
    QJsonObject answer() const
    {
        QJsonObject reply = state;
        reply.insert(QStringLiteral("serverTimeMs"), start + 1000.0 * arrivals);
        return reply;
    }
    QString status() const
    {
        return state.value(QStringLiteral("runtime")).toObject().value(QStringLiteral("status")).toString();
    }
};

test::ScriptedServer::Reply jsonReply(const QJsonObject& object)
{
    return { 200, QJsonDocument(object).toJson(QJsonDocument::Compact), { { "Content-Type", "application/json" } } };
}

} // namespace

class TestTimerExchange : public QObject {
    Q_OBJECT

    test::ExchangeService m_fixture;

    struct Peer {
        std::unique_ptr<test::Device> device;
        std::unique_ptr<TimerExchange> timer;
    };
    Peer peer(const QString& email)
    {
        Peer p;
        p.device = m_fixture.device(email);
        if (p.device)
            p.timer = std::make_unique<TimerExchange>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link);
        return p;
    }

    // Lets the event loop run until the stream task sleeps on the fake clock.
    bool waitForSleep()
    {
        return QTest::qWaitFor([&] { return m_fixture.clock.pendingCount() > 0; }, 5000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_fixture.start()); }

    void lineRule_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("gives");
        QTest::newRow("data and a space") << QByteArray("data: " + streamEvent("other", "paused")) << true;
        QTest::newRow("data without space") << QByteArray("data:" + streamEvent("other", "running")) << true;
        QTest::newRow("trailing spaces") << QByteArray("data: " + streamEvent("other", "idle") + "  \r") << true;
        QTest::newRow("capital D") << QByteArray("Data: " + streamEvent("other", "paused")) << false;
        QTest::newRow("only the prefix") << QByteArray("data:") << false;
        QTest::newRow("prefix and spaces") << QByteArray("data:   ") << false;
        QTest::newRow("this device") << QByteArray("data: " + streamEvent("me", "paused")) << false;
        QTest::newRow("not JSON") << QByteArray("data: {\"runtime\":") << false;
        QTest::newRow("an array") << QByteArray("data: [1,2]") << false;
        QTest::newRow("no runtime") << QByteArray("data: {\"sync\":{}}") << false;
        QTest::newRow("comment") << QByteArray(": keep-alive") << false;
        QTest::newRow("event name") << QByteArray("event: runtime") << false;
    }
    void lineRule()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, gives);
        const std::optional<RemoteTimer> timer
            = TimerExchange::parseSSEDataLine(line, QStringLiteral("me"), Instant { 757382400.0 });
        QCOMPARE(timer.has_value(), gives);
    }

    // However the bytes are cut into reads, the same lines come out.
    void linesSurviveEveryCut_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::newRow("LF") << QByteArray(": hi\n\ndata: {\"a\":1}\n\ndata: {\"b\":2}\n");
        QTest::newRow("CRLF") << QByteArray(": hi\r\n\r\ndata: {\"a\":1}\r\n\r\ndata: {\"b\":2}\r\n");
        QTest::newRow("CR") << QByteArray(": hi\r\rdata: {\"a\":1}\r\rdata: {\"b\":2}\r");
    }
    void linesSurviveEveryCut()
    {
        QFETCH(QByteArray, stream);
        const QList<QByteArray> expected = { ": hi", "", "data: {\"a\":1}", "", "data: {\"b\":2}" };
        for (qsizetype first = 0; first <= stream.size(); ++first) {
            for (qsizetype second = first; second <= stream.size(); ++second) {
                TimerExchange::LineBuffer buffer;
                QList<QByteArray> lines;
                const auto collect = [&](QByteArrayView line) { lines.append(line.toByteArray()); };
                buffer.feed(QByteArrayView(stream).first(first), collect);
                buffer.feed(QByteArrayView(stream).sliced(first, second - first), collect);
                buffer.feed(QByteArrayView(stream).sliced(second), collect);
                QVERIFY2(lines == expected, qPrintable(QStringLiteral("cut at %1 and %2").arg(first).arg(second)));
            }
        }
    }

    void overlongLineIsDroppedWhole()
    {
        TimerExchange::LineBuffer buffer;
        QList<QByteArray> lines;
        const auto collect = [&](QByteArrayView line) { lines.append(line.toByteArray()); };
        const QByteArray huge(TimerExchange::LineBuffer::maxLine + 10, 'x');
        buffer.feed("data: ", collect);
        buffer.feed(huge, collect);
        buffer.feed("x\ndata: ok\n", collect);
        QCOMPARE(lines, QList<QByteArray> { "data: ok" });
    }

    void pushOnlyWhileSignedIn()
    {
        Peer a = peer(QStringLiteral("push@example.com"));
        QVERIFY(a.device);
        a.device->ws->start();
        test::await(a.timer->pushRuntime());
        const auto puts = a.device->network.matching("PUT", QStringLiteral("/api/focus-runtime"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts[0].body.value(QStringLiteral("runtime")).toObject().value(QStringLiteral("status")).toString(),
            QStringLiteral("running"));
        QCOMPARE(puts[0].body.value(QStringLiteral("deviceId")).toString(), a.device->ws->data().deviceID);

        a.device->signOut();
        test::await(a.timer->pushRuntime());
        QCOMPARE(a.device->network.count("PUT", QStringLiteral("/api/focus-runtime")), 1);
    }

    void pullAppliesAnotherDevicesTimer()
    {
        Peer a = peer(QStringLiteral("pull@example.com"));
        Peer b = peer(QStringLiteral("pull@example.com"));
        QVERIFY(a.device && b.device);
        b.device->ws->start();
        b.device->ws->setRemainingSeconds(1200);
        b.device->ws->pause();
        test::await(b.timer->pushRuntime());

        const CloudResult<void> pulled = test::await(a.timer->pullRuntime());
        QVERIFY(pulled.ok());
        QVERIFY(a.device->ws->midSession());
        QVERIFY(!a.device->ws->running());
        QCOMPARE(a.device->ws->remainingSeconds(), b.device->ws->remainingSeconds());

        // Its own state read back changes nothing here.
        b.device->ws->setRemainingSeconds(77);
        QVERIFY(test::await(b.timer->pullRuntime()).ok());
        QCOMPARE(b.device->ws->remainingSeconds(), 77);
    }

    // The service still holds this device's own earlier state because the last push failed: the
    // next pull sends the newer one.
    void aPullSendsAgainWhatAFailedPushLeftBehind()
    {
        Peer a = peer(QStringLiteral("unsent@example.com"));
        Peer b = peer(QStringLiteral("unsent@example.com"));
        QVERIFY(a.device && b.device);
        a.device->ws->start();
        test::await(a.timer->pushRuntime());
        a.device->network.refuse = [](const test::RecordingNetwork::Seen& s) { return s.method == "PUT"; };
        a.device->ws->pause();
        test::await(a.timer->pushRuntime());
        QVERIFY(a.timer->localStateUnsent());
        a.device->network.refuse = {};

        QVERIFY(test::await(a.timer->pullRuntime()).ok());
        QVERIFY(!a.timer->localStateUnsent());
        QVERIFY(test::await(b.timer->pullRuntime()).ok());
        QVERIFY(b.device->ws->midSession());
        QVERIFY(!b.device->ws->running());
    }

    // A round started here while the account could not be reached goes out once it can, with the
    // time it was started: it replaces an older state of another device, and a change another
    // device made after it stands against it, here too.
    void aChangeSentLateMeetsTheOtherDevicesChanges_data()
    {
        QTest::addColumn<bool>("otherChangedLater");
        QTest::newRow("the other device changed before") << false;
        QTest::newRow("the other device changed after") << true;
    }
    void aChangeSentLateMeetsTheOtherDevicesChanges()
    {
        QFETCH(bool, otherChangedLater);
        const QString email = QStringLiteral("late%1@example.com").arg(otherChangedLater);
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const auto otherPauses = [&] {
            b.device->ws->start();
            b.device->ws->pause();
            b.device->ws->setRemainingSeconds(1200);
            test::await(b.timer->pushRuntime());
            QVERIFY(!b.timer->localStateUnsent());
        };
        if (!otherChangedLater)
            otherPauses();
        // This device reads the shared timer (and learns the service's clock), then starts a round
        // with the connection down.
        QVERIFY(test::await(a.timer->pullRuntime()).ok());
        a.device->network.refuse = [](const test::RecordingNetwork::Seen& s) { return s.method == "PUT"; };
        a.device->ws->start();
        test::await(a.timer->pushRuntime());
        QVERIFY(a.timer->localStateUnsent());
        a.device->network.refuse = {};
        if (otherChangedLater)
            otherPauses();

        // The connection is back: the owed change goes out.
        test::await(a.timer->sendUnsent());
        QVERIFY(!a.timer->localStateUnsent());
        const QString expected = otherChangedLater ? QStringLiteral("paused") : QStringLiteral("running");
        QCOMPARE(a.device->ws->running(), !otherChangedLater);
        QVERIFY(a.device->ws->midSession());
        if (otherChangedLater)
            QCOMPARE(a.device->ws->remainingSeconds(), 1200);
        const CloudResult<QJsonValue> held
            = test::await(b.device->api->json(QStringLiteral("/api/focus-runtime"), "GET"));
        QVERIFY(held && held->isObject());
        const QJsonObject state = held->toObject();
        QCOMPARE(
            state.value(QStringLiteral("runtime")).toObject().value(QStringLiteral("status")).toString(), expected);
        QCOMPARE(state.value(QStringLiteral("sync")).toObject().value(QStringLiteral("deviceId")).toString(),
            (otherChangedLater ? b : a).device->ws->data().deviceID);
        QVERIFY(test::await(b.timer->pullRuntime()).ok());
        QCOMPARE(b.device->ws->running(), !otherChangedLater);
    }

    // A state older than this device's last timer change is left aside, on the stream as on the
    // pull (both go through the same rule); a newer one is applied.
    void olderStatesNeverReplaceTheLocalOne()
    {
        Peer a = peer(QStringLiteral("stale@example.com"));
        QVERIFY(a.device);
        a.device->ws->start();
        test::await(a.timer->pushRuntime());
        QVERIFY(!a.timer->localStateUnsent());
        const double pushedAt = double(QDateTime::currentMSecsSinceEpoch());

        RemoteTimer idle;
        idle.status = QStringLiteral("idle");
        idle.updatedAtMs = pushedAt - 60'000;
        QVERIFY(!a.timer->applyIfCurrent(idle));
        QVERIFY(a.device->ws->running());

        idle.updatedAtMs = pushedAt + 60'000;
        QVERIFY(a.timer->applyIfCurrent(idle));
        QVERIFY(!a.device->ws->running());
        QVERIFY(!a.device->ws->midSession());
    }

    void anotherAccountsStatesAreNotWeighedAgainstTheLast()
    {
        Peer a = peer(QStringLiteral("switching@example.com"));
        QVERIFY(a.device);
        a.device->ws->start();
        test::await(a.timer->pushRuntime());
        const double pushedAt = double(QDateTime::currentMSecsSinceEpoch());

        // The next account's timer last changed before the state this one left.
        a.timer->forget();
        QVERIFY(!a.timer->localStateUnsent());
        RemoteTimer idle;
        idle.status = QStringLiteral("idle");
        idle.updatedAtMs = pushedAt - 60'000;
        QVERIFY(a.timer->applyIfCurrent(idle));
        QVERIFY(!a.device->ws->running());
    }

    void streamMirrorsOtherDeviceAndSkipsOwnEcho()
    {
        Peer a = peer(QStringLiteral("stream@example.com"));
        Peer b = peer(QStringLiteral("stream@example.com"));
        QVERIFY(a.device && b.device);
        QList<bool> aStates;
        connect(a.timer.get(), &TimerExchange::streamConnectedChanged, this, [&](bool on) { aStates.append(on); });
        TaskHandle aStream = TaskHandle::start([&](std::stop_token stop) { return a.timer->runStream(stop); });
        TaskHandle bStream = TaskHandle::start([&](std::stop_token stop) { return b.timer->runStream(stop); });
        QTRY_VERIFY(a.timer->streamConnected() && b.timer->streamConnected());

        // B starts a round: A follows without sending anything back.
        b.device->ws->start();
        const int aPutsBefore = a.device->network.count("PUT", QStringLiteral("/api/focus-runtime"));
        test::await(b.timer->pushRuntime());
        QTRY_VERIFY(a.device->ws->running());
        QVERIFY(a.device->ws->midSession());
        QCOMPARE(a.device->network.count("PUT", QStringLiteral("/api/focus-runtime")), aPutsBefore);

        // A pauses and pushes; its own change comes back on its stream and is skipped.
        a.device->ws->pause();
        test::await(a.timer->pushRuntime());
        a.device->ws->setRemainingSeconds(42);
        QTRY_VERIFY(!b.device->ws->running());
        QTest::qWait(200);
        QCOMPARE(a.device->ws->remainingSeconds(), 42);

        // Cancelling ends the task and clears the flag.
        aStream.cancel();
        QTRY_VERIFY(!aStream.isRunning());
        QVERIFY(!a.timer->streamConnected());
        QCOMPARE(aStates, (QList<bool> { true, false }));
        bStream.cancel();
        QTRY_VERIFY(!bStream.isRunning());
    }

    // The service keeps the state that reaches it last. Whatever order the answers come in, the
    // state this device shows last is the one the service and every other device end with; a
    // state of another device that reaches it while its own push is on its way waits for the
    // answer, and is never sent on as this device's own.
    void theNewestStateWinsWhateverTheOrderOfArrival_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("endsRunning");
        QTest::newRow("two pushes of this device, the first answered last") << QStringLiteral("stop here") << false;
        QTest::newRow("another device's stop, taken before this device's start")
            << QStringLiteral("stop elsewhere, taken first") << true;
        QTest::newRow("another device's stop, taken after this device's start")
            << QStringLiteral("stop elsewhere, taken last") << false;
    }
    void theNewestStateWinsWhateverTheOrderOfArrival()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, endsRunning);
        test::ScriptedCloud cloud;
        QVERIFY(cloud.reset());
        const QString path = QStringLiteral("/api/focus-runtime");
        RuntimeStore store;
        store.start = cloud.clock.now().unixMs() + 60'000;
        cloud.server.handler = [&](const test::ScriptedServer::Seen& seen) {
            if (seen.method == "PUT")
                return jsonReply(store.arrive(QJsonDocument::fromJson(seen.body).object()));
            return jsonReply(store.answer());
        };
        Workspace ws(std::nullopt, cloud.clock);
        SessionLink link;
        link.userID = [] { return std::optional<QString>(QStringLiteral("u1")); };
        TimerExchange timer(*cloud.api, ws, cloud.clock, link);
        const auto puts = [&] { return cloud.server.seenFor(path).size(); };

        // A round starts; the answer to its push comes late.
        cloud.server.holdNext(path);
        ws.start();
        std::vector<TaskHandle> pushes;
        pushes.push_back(TaskHandle::start([&](std::stop_token stop) { return timer.pushRuntime(stop); }));
        QTRY_COMPARE(puts(), 1);
        const QJsonObject start = QJsonDocument::fromJson(cloud.server.seenFor(path).front().body).object();
        QJsonObject startTaken;
        if (meanwhile == QLatin1String("stop here")) {
            // The user stops the round here; the change is pushed at once.
            ws.reset();
            pushes.push_back(TaskHandle::start([&](std::stop_token stop) { return timer.pushRuntime(stop); }));
            QVERIFY(!ws.midSession());
        } else {
            // Another device stops the round; the event stream brings its state here at once.
            const bool startFirst = meanwhile.endsWith(QLatin1String("taken last"));
            if (startFirst)
                startTaken = store.arrive(start);
            store.arrive(QJsonObject {
                { QStringLiteral("runtime"), QJsonObject { { QStringLiteral("status"), QStringLiteral("idle") } } },
                { QStringLiteral("deviceId"), QStringLiteral("other") } });
            const std::optional<RemoteTimer> stopped
                = parseRemoteTimer(store.answer(), ws.data().deviceID, cloud.clock.now());
            QVERIFY(stopped);
            QVERIFY(!timer.applyIfCurrent(*stopped));
            QVERIFY(ws.running());
        }
        QTest::qWait(100);
        // The answer to the start arrives now, after everything else.
        if (startTaken.isEmpty())
            startTaken = store.arrive(start);
        QVERIFY(cloud.server.answerHeld(path, jsonReply(startTaken)));
        QTRY_VERIFY(std::none_of(pushes.begin(), pushes.end(), [](const TaskHandle& t) { return t.isRunning(); }));
        QTest::qWait(100);

        QCOMPARE(ws.running(), endsRunning);
        QCOMPARE(ws.midSession(), endsRunning);
        QCOMPARE(store.status(), endsRunning ? QStringLiteral("running") : QStringLiteral("idle"));
        // This device sent only its own changes.
        QCOMPARE(puts(), meanwhile == QLatin1String("stop here") ? 2 : 1);
        // Another device reading the service finds the same.
        Workspace other(std::nullopt, cloud.clock);
        const std::optional<RemoteTimer> read
            = parseRemoteTimer(store.answer(), QStringLiteral("reader"), cloud.clock.now());
        QVERIFY(read);
        other.applyRemoteTimer(*read);
        QCOMPARE(other.running(), endsRunning);
    }

    // Two devices change the timer at once: each one's start is on its way while the other's
    // reaches it, and each stops or pauses the round before any answer comes. Whichever start the
    // service takes first, both devices end with the state the service holds, and each sends
    // only its own two changes.
    void changesOfTwoDevicesCrossOnTheWay_data()
    {
        QTest::addColumn<bool>("firstTakenFirst");
        QTest::newRow("the first start taken first") << true;
        QTest::newRow("the second start taken first") << false;
    }
    void changesOfTwoDevicesCrossOnTheWay()
    {
        QFETCH(bool, firstTakenFirst);
        test::ScriptedCloud cloud;
        QVERIFY(cloud.reset());
        const QString path = QStringLiteral("/api/focus-runtime");
        RuntimeStore store;
        store.start = cloud.clock.now().unixMs() + 60'000;
        SessionLink link;
        link.userID = [] { return std::optional<QString>(QStringLiteral("u1")); };
        Workspace wsA(std::nullopt, cloud.clock);
        Workspace wsB(std::nullopt, cloud.clock);
        QVERIFY(wsA.data().deviceID != wsB.data().deviceID);
        TimerExchange a(*cloud.api, wsA, cloud.clock, link);
        TimerExchange b(*cloud.api, wsB, cloud.clock, link);
        // The event stream: every state the service takes reaches the other device before the
        // sender hears its answer.
        const auto broadcast = [&](const QJsonObject& taken) {
            for (auto [timer, ws] : { std::pair { &a, &wsA }, std::pair { &b, &wsB } }) {
                if (std::optional<RemoteTimer> t = parseRemoteTimer(taken, ws->data().deviceID, cloud.clock.now()))
                    timer->applyIfCurrent(*t);
            }
        };
        const auto take = [&](const QByteArray& body) {
            const QJsonObject taken = store.arrive(QJsonDocument::fromJson(body).object());
            broadcast(taken);
            return taken;
        };
        cloud.server.handler = [&](const test::ScriptedServer::Seen& seen) {
            return jsonReply(seen.method == "PUT" ? take(seen.body) : store.answer());
        };
        const auto putsOf = [&](const Workspace& ws) {
            int n = 0;
            for (const test::ScriptedServer::Seen& s : cloud.server.seenFor(path))
                n += QJsonDocument::fromJson(s.body).object().value(QStringLiteral("deviceId")) == ws.data().deviceID;
            return n;
        };

        std::vector<TaskHandle> pushes;
        const auto push = [&](TimerExchange& timer) {
            pushes.push_back(TaskHandle::start([&timer](std::stop_token stop) { return timer.pushRuntime(stop); }));
        };
        cloud.server.holdNext(path);
        wsA.start();
        push(a);
        QTRY_COMPARE(putsOf(wsA), 1);
        cloud.server.holdNext(path);
        wsB.start();
        push(b);
        QTRY_COMPARE(putsOf(wsB), 1);
        // Both rounds end here and there before any answer: these changes wait for the answers.
        wsA.reset();
        push(a);
        wsB.start();
        wsB.pause();
        push(b);

        // The service takes both starts; each reaches the other device on the stream at once.
        const QList<test::ScriptedServer::Seen> starts = cloud.server.seenFor(path);
        const QJsonObject first = take(starts[firstTakenFirst ? 0 : 1].body);
        const QJsonObject second = take(starts[firstTakenFirst ? 1 : 0].body);
        // Neither knows yet which start the service took last: each still shows its own change.
        QVERIFY(!wsA.midSession());
        QVERIFY(wsB.midSession() && !wsB.running());
        // The answers follow.
        QVERIFY(cloud.server.answerFirstHeld(path, jsonReply(firstTakenFirst ? first : second)));
        QVERIFY(cloud.server.answerFirstHeld(path, jsonReply(firstTakenFirst ? second : first)));
        QTRY_VERIFY(std::none_of(pushes.begin(), pushes.end(), [](const TaskHandle& t) { return t.isRunning(); }));
        QTest::qWait(100);
        QVERIFY(!a.pushUnderWay() && !b.pushUnderWay());

        QCOMPARE(putsOf(wsA), 2);
        QCOMPARE(putsOf(wsB), 2);
        const QString held = store.status();
        QCOMPARE(held,
            store.state.value(QStringLiteral("sync")).toObject().value(QStringLiteral("deviceId"))
                    == wsA.data().deviceID
                ? QStringLiteral("idle")
                : QStringLiteral("paused"));
        for (const Workspace* ws : { &wsA, &wsB }) {
            QVERIFY(!ws->running());
            QCOMPARE(ws->midSession(), held == QLatin1String("paused"));
        }
    }

    // Signed out or in the sample preview the task only waits: nothing is sent.
    void noStreamWithoutAUser()
    {
        test::Device d(*m_fixture.service, m_fixture.authorities, m_fixture.clock);
        TimerExchange timer(*d.api, *d.ws, m_fixture.clock, d.link);
        TaskHandle stream = TaskHandle::start([&](std::stop_token stop) { return timer.runStream(stop); });
        for (int i = 0; i < 5; ++i) {
            QVERIFY(waitForSleep());
            m_fixture.clock.advance(30s);
        }
        QTest::qWait(50);
        QVERIFY(d.network.seen.isEmpty());
        QVERIFY(!timer.streamConnected());
        stream.cancel();
        QTRY_VERIFY(!stream.isRunning());
    }

    // Refusals wait 2, 4 and 8 seconds; a stream that had connected and ends waits 2 seconds.
    void reconnectBacksOff()
    {
        QVERIFY(m_fixture.addUser(QStringLiteral("backoff@example.com")));
        test::Device d(*m_fixture.service, m_fixture.authorities, m_fixture.clock);
        d.user = QStringLiteral("not yet signed in at the service");
        TimerExchange timer(*d.api, *d.ws, m_fixture.clock, d.link);
        const auto attempts = [&] { return d.network.count("GET", QStringLiteral("/api/focus-runtime/stream")); };
        TaskHandle stream = TaskHandle::start([&](std::stop_token stop) { return timer.runStream(stop); });

        QTRY_COMPARE(attempts(), 1);
        for (const int wait : { 2000, 4000, 8000 }) {
            QVERIFY(waitForSleep());
            m_fixture.clock.advance(std::chrono::milliseconds(wait - 1));
            QTest::qWait(50);
            const int before = attempts();
            if (wait == 8000) // accepted from the fourth attempt on
                QVERIFY(test::await(d.api->signInWithPassword(
                    QStringLiteral("backoff@example.com"), test::ExchangeService::password, QString())));
            m_fixture.clock.advance(1ms);
            QTRY_COMPARE(attempts(), before + 1);
        }
        QTRY_VERIFY(timer.streamConnected());

        // The service ends the stream: the next attempt follows 2 s later.
        service::closeRuntimeStreams(m_fixture.service->httpServer());
        QTRY_VERIFY(!timer.streamConnected());
        QVERIFY(waitForSleep());
        const int before = attempts();
        m_fixture.clock.advance(1999ms);
        QTest::qWait(50);
        QCOMPARE(attempts(), before);
        m_fixture.clock.advance(1ms);
        QTRY_VERIFY(timer.streamConnected());
        QCOMPARE(attempts(), before + 1);

        stream.cancel();
        QTRY_VERIFY(!stream.isRunning());
        QVERIFY(!timer.streamConnected());
    }
};

QTEST_GUILESS_MAIN(TestTimerExchange)
#include "TestTimerExchange.moc"

/*
 * Checks the translation between a local timer and the JSON sent to and received from the service.
 * Outgoing cases adjust the state from focusRound(), pass it to runtimeBody() and read the object
 * back. Incoming cases build an event with wireEvent(), hand it to parseRemoteTimer() with the
 * reader's own device id and a fixed instant, and inspect the optional timer that comes out. The
 * fixed instant keeps time out of the results, so the slots share no changing state and can run in
 * any order.
 */
#include "core/cloud/TimerWire.h"

#include <QJsonArray>
#include <QTest>

using namespace kavori;

namespace {

const Instant now = Instant::fromUnixMs(1714552200123.25); // an instant with a fraction of a millisecond
const double nowMs = now.unixMs();

// A running 25-minute focus round with 1500 - 1200 = 300 s behind it, which is where the 300000 ms
// in the cases below comes from. Task and origin stay unset, so a case that needs them must set
// them itself.
LocalTimerState focusRound()
{
    LocalTimerState t;
    t.running = true;
    t.midSession = true;
    t.durationSeconds = 1500;
    t.remainingSeconds = 1200;
    t.focusMinutes = 25;
    t.breakMinutes = 5;
    t.deviceID = QStringLiteral("device-1");
    t.now = now;
    return t;
}

// An undefined argument leaves its key out altogether, so a case can tell a missing sync from an
// empty sync object; the two take different paths in the parser.
QJsonObject wireEvent(const QJsonObject& runtime, const QJsonValue& sync = QJsonValue::Undefined,
    const QJsonValue& serverTime = QJsonValue::Undefined)
{
    QJsonObject e { { "runtime", runtime } };
    if (!sync.isUndefined())
        e.insert("sync", sync);
    if (!serverTime.isUndefined())
        e.insert("serverTimeMs", serverTime);
    return e;
}

} // namespace

class TestTimerWire : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runningBody()
    {
        LocalTimerState t = focusRound();
        t.taskID = QStringLiteral("65a1b2c3d4e5f6a7b8c9d0e1");
        // Longer than the body carries: the 200 characters must come out cut to the first 120.
        t.taskName = QString(200, u'n');
        t.origin = QStringLiteral("discord");
        const QJsonObject body = runtimeBody(t);
        // QJsonObject::keys() returns the keys sorted, so the expected list has to stay in
        // alphabetical order.
        QCOMPARE(body.keys(), (QStringList { "commandRequestId", "deviceId", "elapsedMs", "runtime" }));
        QCOMPARE(body.value("deviceId").toString(), QStringLiteral("device-1"));
        QCOMPARE(body.value("elapsedMs").toDouble(), 300000.0);
        const QJsonObject r = body.value("runtime").toObject();
        QCOMPARE(r.value("status").toString(), QStringLiteral("running"));
        QCOMPARE(r.value("mode").toString(), QStringLiteral("focus"));
        QCOMPARE(r.value("targetMinutes").toInt(), 25);
        QCOMPARE(r.value("breakMinutes").toInt(), 5);
        // The fallback is the opposite of the expected value, here and in the checks with -1
        // below. With the plain toBool() or toInt() a missing key would read as false or 0 and
        // pass unnoticed.
        QCOMPARE(r.value("pomodoroEnabled").toBool(true), false);
        QCOMPARE(r.value("pomodoroRounds").toInt(), 4);
        QCOMPARE(r.value("completedFocusRounds").toInt(-1), 0);
        QCOMPARE(r.value("targetReached").toBool(true), false);
        QCOMPARE(r.value("elapsedPausedMs").toDouble(-1), 0.0);
        // The start is worked out backwards from the state's instant: now minus the 300 s already
        // elapsed.
        QCOMPARE(r.value("runningStartMs").toDouble(), nowMs - 300000.0); // not rounded
        QCOMPARE(r.value("startedAtMs").toDouble(), nowMs - 300000.0);
        QCOMPARE(r.value("taskId").toString(), *t.taskID);
        QCOMPARE(r.value("origin").toString(), QStringLiteral("discord"));
        QCOMPARE(r.value("taskName").toString(), QString(120, u'n'));
        // The 14 fields are the ones checked above, so a field added to the runtime object fails
        // here until it gets a check of its own.
        QCOMPARE(r.size(), 14);
    }

    // Pausing moves the 300 s from a running start into elapsedPausedMs. Once midSession is off as
    // well the state counts as idle, and the elapsed time is 0 even though remainingSeconds still
    // says 1200.
    void pausedAndIdleBodies()
    {
        LocalTimerState t = focusRound();
        t.running = false;
        QJsonObject body = runtimeBody(t);
        QJsonObject r = body.value("runtime").toObject();
        QCOMPARE(r.value("status").toString(), QStringLiteral("paused"));
        QCOMPARE(r.value("elapsedPausedMs").toDouble(), 300000.0);
        // A missing key would read as undefined, for which isNull() is false, so this demands an
        // explicit null in the JSON.
        QVERIFY(r.value("runningStartMs").isNull());
        QCOMPARE(r.value("startedAtMs").toDouble(), nowMs - 300000.0);
        QCOMPARE(body.value("elapsedMs").toDouble(), 300000.0);

        t.midSession = false;
        // Set only to show that an idle body drops it.
        t.origin = QStringLiteral("discord");
        body = runtimeBody(t);
        r = body.value("runtime").toObject();
        QCOMPARE(r.value("status").toString(), QStringLiteral("idle"));
        QVERIFY(r.value("runningStartMs").isNull());
        QVERIFY(r.value("startedAtMs").isNull());
        QCOMPARE(r.value("elapsedPausedMs").toDouble(-1), 0.0);
        QCOMPARE(body.value("elapsedMs").toDouble(-1), 0.0);
        QVERIFY(!r.contains("origin") && !r.contains("taskId") && !r.contains("taskName"));
    }

    // In a focus round the target comes from the round's duration in whole minutes, not from the
    // preset of 50: 119 s gives 1, 120 s gives 2, and 30 s is raised from 0 to 1. In a break the
    // duration is the break's, so the target falls back to the focus preset.
    void roundMinutes_data()
    {
        QTest::addColumn<bool>("isBreak");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("breakMinutes");
        QTest::newRow("break of 300 s, focus preset 50") << true << qint64(300) << 50 << 5;
        QTest::newRow("30 s") << false << qint64(30) << 1 << 5;
        QTest::newRow("119 s") << false << qint64(119) << 1 << 5;
        QTest::newRow("120 s") << false << qint64(120) << 2 << 5;
    }
    void roundMinutes()
    {
        QFETCH(bool, isBreak);
        QFETCH(qint64, duration);
        LocalTimerState t = focusRound();
        t.isBreak = isBreak;
        t.focusMinutes = 50;
        t.durationSeconds = duration;
        // Nothing has elapsed, so only the minute fields differ between rows.
        t.remainingSeconds = duration;
        const QJsonObject r = runtimeBody(t).value("runtime").toObject();
        QCOMPARE(r.value("mode").toString(), isBreak ? QStringLiteral("break") : QStringLiteral("focus"));
        QTEST(r.value("targetMinutes").toInt(), "target");
        QTEST(r.value("breakMinutes").toInt(), "breakMinutes");
    }

    // 1500 - 2000 would give -500 s; the elapsed time is held at 0 instead.
    void remainingAboveDurationMeansNothingElapsed()
    {
        LocalTimerState t = focusRound();
        t.remainingSeconds = 2000;
        QCOMPARE(runtimeBody(t).value("elapsedMs").toDouble(-1), 0.0);
    }

    void everyBodyHasItsOwnCommandId()
    {
        QVERIFY(runtimeBody(focusRound()).value("commandRequestId").toString()
            != runtimeBody(focusRound()).value("commandRequestId").toString());
        // 32 hex digits and 4 hyphens: a UUID written without braces.
        QCOMPARE(runtimeBody(focusRound()).value("commandRequestId").toString().size(), 36);
    }

    // An event is dropped when its sync names the reader's own device, so a device does not react
    // to its own change. An event without sync has no sender to compare and is let through, while
    // one whose runtime is not an object gives no timer at all.
    void ownEventsAreDropped()
    {
        const QJsonObject runtime { { "status", "running" } };
        QVERIFY(!parseRemoteTimer(wireEvent(runtime, QJsonObject { { "deviceId", "device-1" } }), "device-1", now));
        QVERIFY(parseRemoteTimer(wireEvent(runtime, QJsonObject { { "deviceId", "device-2" } }), "device-1", now));
        QVERIFY(parseRemoteTimer(wireEvent(runtime), "device-1", now));
        QVERIFY(!parseRemoteTimer(QJsonObject { { "runtime", "running" } }, "device-1", now));
    }

    // Minutes are cut to whole numbers and clamped, focus to 1..240 and break to 1..60 at the top
    // end, before the duration is taken from whichever belongs to the mode: target 500 becomes
    // 240, so 240 * 60 = 14400 s. An unknown status, including one in the wrong case, reads as
    // idle.
    void fieldsAndClamps_data()
    {
        QTest::addColumn<QJsonObject>("runtime");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("focus");
        QTest::addColumn<qint64>("breakMinutes");
        QTest::addColumn<qint64>("duration");
        QTest::newRow("defaults") << QJsonObject {} << "idle" << qint64(25) << qint64(5) << qint64(1500);
        QTest::newRow("status case matters")
            << QJsonObject { { "status", "Running" } } << "idle" << qint64(25) << qint64(5) << qint64(1500);
        QTest::newRow("target 0") << QJsonObject { { "status", "paused" }, { "targetMinutes", 0 } } << "paused"
                                  << qint64(1) << qint64(5) << qint64(60);
        QTest::newRow("target 500") << QJsonObject { { "targetMinutes", 500 } } << "idle" << qint64(240) << qint64(5)
                                    << qint64(14400);
        QTest::newRow("break 90 in a break") << QJsonObject { { "mode", "break" }, { "breakMinutes", 90 } } << "idle"
                                             << qint64(25) << qint64(60) << qint64(3600);
        QTest::newRow("fraction dropped")
            << QJsonObject { { "targetMinutes", 30.9 } } << "idle" << qint64(30) << qint64(5) << qint64(1800);
    }
    void fieldsAndClamps()
    {
        QFETCH(QJsonObject, runtime);
        const std::optional<RemoteTimer> timer = parseRemoteTimer(wireEvent(runtime), "me", now);
        QVERIFY(timer);
        QTEST(timer->status, "status");
        // QTEST needs the same type on both sides, which is why the minute columns are qint64 here
        // and int in roundMinutes_data().
        QTEST(timer->focusMinutes, "focus");
        QTEST(timer->breakMinutes, "breakMinutes");
        QTEST(timer->durationSeconds, "duration");
        // With neither a sync stamp nor a server time in the event, the instant passed in becomes
        // the stamp.
        QCOMPARE(timer->updatedAtMs, nowMs);
    }

    void elapsedTime_data()
    {
        QTest::addColumn<QJsonObject>("event");
        QTest::addColumn<qint64>("remaining");
        // Lies 123.25 ms before the instant passed to the parser. That makes the 10.4 s row fail
        // if elapsed time were measured to that instant instead of serverTimeMs: 10.523 s would
        // round to 11 and leave 1489.
        const double t = 1714552200000.0;
        // 60 s at the sync stamp plus the 30 s from there to the server time make 90 s, and 1500 -
        // 90 = 1410. The paused row takes the 60 s alone.
        QTest::newRow("running with sync") << wireEvent(
            { { "status", "running" } }, QJsonObject { { "elapsedMs", 60000 }, { "updatedAtMs", t } }, t + 30000)
                                           << qint64(1410);
        QTest::newRow("paused with sync ignores the time since") << wireEvent(
            { { "status", "paused" } }, QJsonObject { { "elapsedMs", 60000 }, { "updatedAtMs", t } }, t + 999999)
                                                                 << qint64(1440);
        QTest::newRow("running without sync, 10.4 s rounds down") << wireEvent(
            { { "status", "running" }, { "runningStartMs", t - 10400 }, { "elapsedPausedMs", 0 } },
            QJsonValue::Undefined, t) << qint64(1490);
        QTest::newRow("running without sync, 10.5 s rounds up")
            << wireEvent({ { "status", "running" }, { "runningStartMs", t - 10500 } }, QJsonValue::Undefined, t)
            << qint64(1489);
        // The negative running part counts as 0, so only the 2 s gathered before remain: 1500 - 2
        // = 1498.
        QTest::newRow("start in the future counts nothing") << wireEvent(
            { { "status", "running" }, { "runningStartMs", t + 5000 }, { "elapsedPausedMs", 2000 } },
            QJsonValue::Undefined, t) << qint64(1498);
        QTest::newRow("idle is never elapsed") << wireEvent(
            { { "status", "idle" }, { "elapsedPausedMs", 60000 } }, QJsonObject { { "elapsedMs", 60000 } }, t)
                                               << qint64(1500);
        QTest::newRow("longer than the round")
            << wireEvent({ { "status", "paused" }, { "elapsedPausedMs", 1e9 } }) << qint64(0);
        // Far outside the range of qint64, where a plain conversion from double is undefined, so
        // the value has to be bounded before it becomes an integer. Remaining time stays within 0
        // and the duration.
        QTest::newRow("absurd elapsed") << wireEvent({ { "status", "paused" } }, QJsonObject { { "elapsedMs", 1e300 } })
                                        << qint64(0);
        QTest::newRow("negative elapsed")
            << wireEvent({ { "status", "paused" } }, QJsonObject { { "elapsedMs", -1e300 } }) << qint64(1500);
    }
    void elapsedTime()
    {
        QFETCH(QJsonObject, event);
        const std::optional<RemoteTimer> timer = parseRemoteTimer(event, "me", now);
        QVERIFY(timer);
        QTEST(timer->remainingSeconds, "remaining");
    }

    // The stamp is taken from sync.updatedAtMs first, then from serverTimeMs. An origin survives
    // for the running discord round, but not for an idle one or for the value web.
    void taskOriginAndStamp()
    {
        const QJsonObject runtime { { "status", "running" }, { "taskId", "" }, { "taskName", "Essay" },
            { "origin", "discord" } };
        std::optional<RemoteTimer> timer
            = parseRemoteTimer(wireEvent(runtime, QJsonObject { { "updatedAtMs", 42.5 } }, 1000), "me", now);
        // An empty task id is still a present value, unlike the number 5 at the end, which is no
        // string and gives no id.
        QCOMPARE(timer->taskID, std::optional<QString>(QString()));
        QCOMPARE(timer->taskName, std::optional<QString>("Essay"));
        QCOMPARE(timer->origin, std::optional<QString>("discord"));
        QCOMPARE(timer->updatedAtMs, 42.5);

        timer = parseRemoteTimer(
            wireEvent(QJsonObject { { "status", "idle" }, { "origin", "discord" } }, QJsonObject {}, 1000), "me", now);
        QVERIFY(!timer->origin);
        QCOMPARE(timer->updatedAtMs, 1000.0);
        timer = parseRemoteTimer(
            wireEvent(QJsonObject { { "status", "paused" }, { "origin", "web" }, { "taskId", 5 } }), "me", now);
        QVERIFY(!timer->origin);
        QVERIFY(!timer->taskID);
    }
};

// Runs on a QCoreApplication, so no display is needed. The class is declared in a source file, so
// its moc output has to be included below.
QTEST_GUILESS_MAIN(TestTimerWire)
#include "TestTimerWire.moc"

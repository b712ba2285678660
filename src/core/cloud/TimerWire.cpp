/*
 * Translates the focus timer between local state and the service's JSON, keeping no state of its
 * own. Outgoing, runtimeBody turns the elapsed time into a start instant for a running round or a
 * paused total for a paused one. Incoming, parseRemoteTimer works back from such values to the
 * elapsed time at the server's clock, subtracts it from the round's length and dates the result
 * through changeTimeOf.
 */
#include "TimerWire.h"

#include "ReplyReading.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <cmath>

namespace kavori {

QJsonObject runtimeBody(const LocalTimerState& t)
{
    // More time left than the duration counts as 0 elapsed. With 1500 seconds planned and 1200
    // left, elapsedMs becomes 300000.
    const qint64 elapsedSeconds = std::max<qint64>(0, numbers::saturatingAdd(t.durationSeconds, -t.remainingSeconds));
    const qint64 elapsedMs = numbers::saturatingMul(elapsedSeconds, 1000);
    const double nowMs = t.now.unixMs();
    const bool underWay = t.running || t.midSession;
    const QString status = t.running ? QStringLiteral("running")
        : t.midSession               ? QStringLiteral("paused")
                                     : QStringLiteral("idle");
    // Rounded down, but at least 1: 90 seconds give 1 and 1500 give 25. Only the current mode's
    // length uses this; the other mode sends its configured minutes.
    const qint64 roundMinutes = t.durationSeconds < 60 ? 1 : t.durationSeconds / 60;

    // A running round carries its progress in runningStartMs and leaves elapsedPausedMs at 0; a
    // paused one does the opposite. The fallback in parseRemoteTimer adds the two, so filling both
    // would count the same time twice.
    QJsonObject runtime {
        { QStringLiteral("status"), status },
        { QStringLiteral("mode"), t.isBreak ? QStringLiteral("break") : QStringLiteral("focus") },
        { QStringLiteral("targetMinutes"), t.isBreak ? t.focusMinutes : roundMinutes },
        { QStringLiteral("breakMinutes"), t.isBreak ? roundMinutes : t.breakMinutes },
        { QStringLiteral("pomodoroEnabled"), false },
        { QStringLiteral("pomodoroRounds"), 4 },
        { QStringLiteral("completedFocusRounds"), 0 },
        { QStringLiteral("targetReached"), false },
        { QStringLiteral("elapsedPausedMs"), !t.running && t.midSession ? elapsedMs : qint64(0) },
        { QStringLiteral("runningStartMs"),
            t.running ? QJsonValue(nowMs - double(elapsedMs)) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("startedAtMs"),
            underWay ? QJsonValue(nowMs - double(elapsedMs)) : QJsonValue(QJsonValue::Null) },
    };
    if (t.taskID)
        runtime.insert(QStringLiteral("taskId"), *t.taskID);
    if (t.origin == QStringLiteral("discord") && underWay)
        runtime.insert(QStringLiteral("origin"), QStringLiteral("discord"));
    if (!t.taskName.isEmpty())
        runtime.insert(QStringLiteral("taskName"), text::prefixCharacters(t.taskName, 120));

    return QJsonObject { { QStringLiteral("commandRequestId"), newUuidText() }, { QStringLiteral("runtime"), runtime },
        { QStringLiteral("deviceId"), t.deviceID }, { QStringLiteral("elapsedMs"), underWay ? elapsedMs : qint64(0) } };
}

std::optional<double> changeTimeOf(const QJsonObject& event)
{
    const std::optional<QJsonObject> sync = reply::object(event, "sync");
    if (!sync)
        return std::nullopt;
    if (const std::optional<double> changed = reply::number(*sync, "changedAtMs"))
        return changed;
    return reply::number(*sync, "updatedAtMs");
}

std::optional<RemoteTimer> parseRemoteTimer(const QJsonObject& event, const QString& deviceID, Instant now)
{
    const std::optional<QJsonObject> runtime = reply::object(event, "runtime");
    if (!runtime)
        return std::nullopt;
    const std::optional<QJsonObject> sync = reply::object(event, "sync");
    // An event that names no sending device passes this check and is read as another device's.
    if (sync && reply::text(*sync, "deviceId") == deviceID)
        return std::nullopt; // this device's own change coming back

    const std::optional<QString> statusText = reply::text(*runtime, "status");
    const QString status = statusText == QStringLiteral("running") || statusText == QStringLiteral("paused")
        ? *statusText
        : QStringLiteral("idle");
    const bool running = status == u"running";
    // The range applies after the fallback: 300 target minutes become 240, 0 becomes 1 and 24.9 is
    // cut to 24.
    const auto minutes = [&](const char* key, qint64 fallback, qint64 high) {
        const std::optional<double> n = reply::number(*runtime, key);
        return numbers::clamped(n ? numbers::truncatedSaturating(*n) : fallback, qint64(1), high);
    };

    RemoteTimer timer;
    timer.status = status;
    timer.isBreak = reply::text(*runtime, "mode") == QStringLiteral("break");
    timer.focusMinutes = minutes("targetMinutes", 25, 240);
    timer.breakMinutes = minutes("breakMinutes", 5, 60);
    timer.durationSeconds = 60 * (timer.isBreak ? timer.breakMinutes : timer.focusMinutes);

    // Elapsed time is measured against the server's clock when given, so a wrong local clock does
    // not shift it.
    const double serverMs = reply::number(event, "serverTimeMs").value_or(now.unixMs());
    double elapsedMs = 0;
    if (status != u"idle") {
        // The sync value is elapsed time as of updatedAtMs, so a running timer adds what has
        // passed since. 300000 stamped 10000 ms before serverMs gives 310000, leaving 1190 seconds
        // of a 25-minute round. Without a stamp nothing is added.
        const std::optional<double> syncElapsed = sync ? reply::number(*sync, "elapsedMs") : std::nullopt;
        if (syncElapsed) {
            elapsedMs = *syncElapsed;
            if (running)
                elapsedMs += std::max(0.0, serverMs - reply::number(*sync, "updatedAtMs").value_or(serverMs));
        } else {
            // Without a sync value, the paused total and, when running, the time since
            // runningStartMs are summed. A start later than serverMs adds nothing.
            elapsedMs = reply::number(*runtime, "elapsedPausedMs").value_or(0);
            if (const std::optional<double> start = reply::number(*runtime, "runningStartMs"); running && start) {
                const double since = serverMs - *start;
                elapsedMs += std::isfinite(since) && since > 0 ? since : 0.0;
            }
        }
    }
    // Saturating and kept within the round: a wild reply can neither overflow nor show more time
    // left than the round has.
    const qint64 elapsedSeconds = numbers::roundHalfAwaySaturating(elapsedMs / 1000.0);
    timer.remainingSeconds = timer.durationSeconds - numbers::clamped(elapsedSeconds, qint64(0), timer.durationSeconds);
    timer.taskID = reply::text(*runtime, "taskId");
    timer.taskName = reply::text(*runtime, "taskName");
    timer.updatedAtMs = changeTimeOf(event).value_or(serverMs);
    if (status != u"idle" && reply::text(*runtime, "origin") == QStringLiteral("discord"))
        timer.origin = QStringLiteral("discord");
    return timer;
}

} // namespace kavori

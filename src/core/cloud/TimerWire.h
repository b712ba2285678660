#pragma once

#include "core/kit/Instant.h"
#include "core/workspace/RemoteTimer.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// The shared focus timer on the wire: what this device sends when its timer changes, and what it
// reads from a pull or the live event stream. Instants travel as milliseconds since 1970.
namespace kavori {

// The local timer as the body needs it.
struct LocalTimerState {
    bool running = false;
    // A round is under way, running or paused.
    bool midSession = false;
    bool isBreak = false;
    qint64 durationSeconds = 0;
    qint64 remainingSeconds = 0;
    qint64 focusMinutes = 25;
    qint64 breakMinutes = 5;
    // The active task's service id.
    std::optional<QString> taskID;
    QString taskName;
    QString deviceID;
    Instant now;
    std::optional<QString> origin;
};

// The request body for the service: a fresh "commandRequestId", the "runtime", this device's id
// and the elapsed milliseconds.
QJsonObject runtimeBody(const LocalTimerState& timer);

// When the state an event describes was changed on its device: "sync"."changedAtMs" where the
// service keeps it, else its own stamp "sync"."updatedAtMs"; none without either.
std::optional<double> changeTimeOf(const QJsonObject& event);

// The timer a reply or stream event describes; none without a "runtime" object or when this
// device sent the event itself.
std::optional<RemoteTimer> parseRemoteTimer(const QJsonObject& event, const QString& deviceID, Instant now);

} // namespace kavori

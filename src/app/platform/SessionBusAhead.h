#pragma once

#include <QFuture>

namespace kavori {

// Starts connecting this process to the session bus on a pooled thread and returns at once; the
// future ends once the connection is made or has failed. QDBusConnection::sessionBus() then
// hands out that same connection, waiting only for what is left of the connecting.
QFuture<void> connectSessionBusAhead();

} // namespace kavori

/*
 * Opens the session bus connection on a pool thread and discards the returned handle.
 */
#include "SessionBusAhead.h"

#include <QDBusConnection>
#include <QtConcurrent/QtConcurrentRun>

namespace kavori {

QFuture<void> connectSessionBusAhead()
{
    return QtConcurrent::run([] { (void)QDBusConnection::sessionBus(); });
}

} // namespace kavori

/*
 * Converts between Instant and Qt's or the system clock's time, going through Unix time.
 */
#include "Instant.h"

#include <chrono>
#include <cmath>

namespace kavori {

Instant Instant::fromDateTime(const QDateTime& dt)
{
    return fromUnixMs(double(dt.toMSecsSinceEpoch()));
}

Instant Instant::systemNow()
{
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return fromUnixSeconds(double(us) / 1e6);
}

QDateTime Instant::toDateTime() const
{
    // Floor rounds towards the past, before 1970 too: -0.5 ms becomes -1, where a cast gives 0.
    const double ms = std::floor(unixMs());
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) // QDateTime's range
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

} // namespace kavori

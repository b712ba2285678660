/*
 * Looks for a day key among a habit's completed days and gives the system time as rounded whole
 * milliseconds.
 */
#include "MacHabit.h"

#include "kit/Clock.h"
#include "kit/Numbers.h"

#include <algorithm>

namespace kavori {

bool MacHabit::isDone(const QString& dayKey) const
{
    return std::find(completedDays.begin(), completedDays.end(), dayKey) != completedDays.end();
}

qint64 MacHabit::currentTimeMs()
{
    return numbers::roundHalfAwaySaturating(Clock::system().now().unixMs());
}

} // namespace kavori

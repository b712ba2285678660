/*
 * Searches a habit's day keys one by one for an exact match, and reads the system clock in
 * milliseconds.
 */
#include "Habit.h"

#include "core/kit/Clock.h"
#include "core/kit/Numbers.h"

#include <algorithm>

namespace kavori {

bool Habit::isDone(const QString& dayKey) const
{
    return std::find(completedDays.begin(), completedDays.end(), dayKey) != completedDays.end();
}

qint64 Habit::currentTimeMs()
{
    return numbers::roundHalfAwaySaturating(Clock::system().now().unixMs());
}

} // namespace kavori

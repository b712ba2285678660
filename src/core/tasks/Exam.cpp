/*
 * Keeps study goals within 1 to 500 hours and counts the local days left until an exam.
 */
#include "Exam.h"

#include "core/kit/DayKey.h"
#include "core/kit/Numbers.h"

namespace kavori {

qint64 Exam::clampedGoalHours(qint64 hours)
{
    return numbers::clamped(hours, qint64(1), qint64(500));
}

std::optional<qint64> Exam::daysRemaining(Instant now) const
{
    const std::optional<QDate> exam = daykey::toDate(dateKey);
    if (!exam)
        return std::nullopt;
    // From 30 May to 2 June gives 3.
    return daykey::localDate(now).daysTo(*exam);
}

} // namespace kavori

#pragma once

#include "WeeklyReviewDay.h"

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// The last seven days, today included, in one value.
struct WeeklyReviewSummary {
    qint64 totalFocusMinutes = 0;
    qint64 completedRounds = 0;
    qint64 completedTasksCount = 0;
    qint64 overdueTasksCount = 0;
    qint64 activeDaysCount = 0;
    std::optional<QString> bestDayLabel;
    qint64 bestDayMinutes = 0;
    std::vector<WeeklyReviewDay> days; // oldest first, the last one today

    bool operator==(const WeeklyReviewSummary&) const = default;
};

} // namespace kavori

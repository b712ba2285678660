#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"
#include "core/tasks/WeeklyReviewSummary.h"
#include "core/workspace/WorkspaceSnapshot.h"

namespace kavori {

// The weekly review of the seven days ending today: focus minutes per day (local rounds or the
// service's figure, the larger), rounds, done and overdue tasks, active days and the best day.
WeeklyReviewSummary last7DaysSummary(
    const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar = DayCalendar());

} // namespace kavori

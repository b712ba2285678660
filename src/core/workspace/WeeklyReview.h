#pragma once

#include "kit/Instant.h"
#include "tasks/DayCalendar.h"
#include "tasks/WeeklyReviewSummary.h"
#include "workspace/WorkspaceSnapshot.h"

namespace kavori {

// The weekly review of the seven days ending today: focus minutes per day (local rounds or the
// service's figure, the larger), rounds, done and overdue tasks, active days and the best day.
WeeklyReviewSummary last7DaysSummary(
    const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar = DayCalendar());

} // namespace kavori

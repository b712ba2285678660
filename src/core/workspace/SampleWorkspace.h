#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"
#include "core/workspace/WorkspaceSnapshot.h"

namespace kavori {

// A complete workspace of an organic chemistry student, built around `now`: tasks for today and
// the coming days, a week of focus rounds, a parked thought, habits, an exam, flashcards, the
// sample notebooks and twelve weeks of service statistics. No side effects; new ids each call.
WorkspaceSnapshot makeSampleSnapshot(Instant now, const DayCalendar& calendar = DayCalendar());

} // namespace kavori

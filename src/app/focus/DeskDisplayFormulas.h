#pragma once

#include "core/kit/Instant.h"
#include "core/workspace/FocusTask.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// The desk display's own palette: calm by day, dim and warm by night.
struct DeskColors {
    QColor bg;
    QColor ink;
    QColor soft;
    QColor track;
    QColor tomato;
    QColor leaf;

    static const DeskColors& day();
    static const DeskColors& night();
};

struct DeskNextTask {
    FocusTask task;
    Instant at;
};

// The open task scheduled soonest after now; the earlier in the list wins a tie.
std::optional<DeskNextTask> deskNextTask(const std::vector<FocusTask>& tasks, Instant now);

namespace desk {

// Whole minutes since 1970 at the given moment (fraction dropped).
qint64 minutesSince1970(Instant at);
// The burn-in shift of the content: x in −6…6, y in −5…5, changing once a minute.
QPoint burnInShift(qint64 minutesSince1970);
// Night from 20:00 to 05:59 and whenever the desktop is dark.
bool isNight(int hour, bool darkScheme);
// Dimmed after more than a minute without a click or Space.
bool isDimmed(Instant now, Instant lastTouch);
// Today's goal: a seventh of the weekly goal from 105 minutes a week, else 15.
qint64 dailyGoalMinutes(qint64 weeklyGoalMinutes);

struct RoundsRow {
    qint64 number = 1; // the round shown, 1…4
    qint64 filledDots = 0; // 0…3
};
RoundsRow roundsRow(qint64 completedRoundsToday, bool inRound);

// The top line: the phase, the running task or how to start.
QString statusText(bool running, bool midSession, bool isBreak, const std::optional<QString>& activeTaskTitle);
// Share of the bar filled: the elapsed share while a round is under way, else 0.
double progress(bool underway, qint64 remainingSeconds, qint64 durationSeconds);
// The bar's filled width: at least 4 points as soon as anything has passed.
double progressWidth(double width, double progress);
QString minutesText(qint64 todayFocusMinutes, qint64 weeklyGoalMinutes);
// The click hint for the timer state (used when no scheduled task is coming up).
QString clickHint(bool running, bool midSession);
// Wider than 560 points: one footer row and larger type.
bool isWide(double width);
// The size of the remaining time before any shrinking to fit.
double timeFontSize(double width, double height);

} // namespace desk
} // namespace kavori

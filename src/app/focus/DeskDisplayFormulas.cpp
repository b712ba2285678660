/*
 * Works out what the desk display shows from plain values: its palette, next task, texts, progress
 * and sizes. The functions keep no state and read no clock, so the caller passes the moment and
 * the timer state in. Apart from the translated texts, the same input gives the same result.
 */
#include "DeskDisplayFormulas.h"

#include "core/kit/Digits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kavori {

const DeskColors& DeskColors::day()
{
    static const DeskColors colors { QColor(247, 241, 232), QColor(44, 41, 38), QColor(117, 110, 102),
        QColor(44, 41, 38, qRound(0.09 * 255)), QColor(230, 106, 80), QColor(125, 181, 146) };
    return colors;
}

const DeskColors& DeskColors::night()
{
    static const DeskColors colors { QColor(20, 18, 17), QColor(185, 169, 148), QColor(110, 100, 89),
        QColor(38, 35, 33), QColor(142, 69, 53), QColor(79, 122, 92) };
    return colors;
}

std::optional<DeskNextTask> deskNextTask(const std::vector<FocusTask>& tasks, Instant now)
{
    std::optional<DeskNextTask> best;
    for (const FocusTask& task : tasks) {
        // A task scheduled exactly at now no longer counts as coming up.
        if (task.completed || !task.scheduledAt || !(*task.scheduledAt > now))
            continue;
        if (!best || *task.scheduledAt < best->at)
            best = DeskNextTask { task, *task.scheduledAt };
    }
    return best;
}

namespace desk {

qint64 minutesSince1970(Instant at)
{
    // Floor rather than a cast, so 30 seconds before 1970 is minute −1, not minute 0.
    return qint64(std::floor(at.unixSeconds() / 60.0));
}

QPoint burnInShift(qint64 m)
{
    // Non-negative remainders, so minutes before 1970 still land inside the ranges.
    const auto mod = [](qint64 a, qint64 n) { return ((a % n) + n) % n; };
    // Minute 0 gives (−6, −5) and minute 1 gives (1, 0). The cycles of 13 and 11 share no factor,
    // so a pair comes back only after 143 minutes.
    return QPoint(int(mod(7 * m, 13) - 6), int(mod(5 * m, 11) - 5));
}

bool isNight(int hour, bool darkScheme)
{
    return darkScheme || hour < 6 || hour >= 20;
}

bool isDimmed(Instant now, Instant lastTouch)
{
    return now.seconds - lastTouch.seconds > 60.0;
}

qint64 dailyGoalMinutes(qint64 weeklyGoalMinutes)
{
    // Whole-number division: 300 minutes a week give 42 a day. 105 / 7 is 15, so the goal doesn't
    // jump at the limit.
    return weeklyGoalMinutes >= 105 ? weeklyGoalMinutes / 7 : 15;
}

RoundsRow roundsRow(qint64 completedRoundsToday, bool inRound)
{
    const qint64 done = ((completedRoundsToday % 4) + 4) % 4;
    // After 3 rounds, a running fourth shows number 4 with 3 dots. After 4 the row starts over:
    // number 1, no dots, whether or not a round is under way.
    return RoundsRow { std::max<qint64>(done + (inRound ? 1 : 0), 1), done };
}

QString statusText(bool running, bool midSession, bool isBreak, const std::optional<QString>& activeTaskTitle)
{
    // The order matters: a paused break reads as paused, and past the second test the timer is
    // known to be running.
    if (midSession && !running)
        return QCoreApplication::translate("DeskDisplayFormulas", "Paused · click to resume");
    if (!running && !midSession)
        return QCoreApplication::translate("DeskDisplayFormulas", "Click or press Space to start");
    if (isBreak)
        return QCoreApplication::translate("DeskDisplayFormulas", "Break · stand up, look away");
    return activeTaskTitle ? *activeTaskTitle : QCoreApplication::translate("DeskDisplayFormulas", "Focus");
}

double progress(bool underway, qint64 remainingSeconds, qint64 durationSeconds)
{
    if (!underway)
        return 0;
    // With 600 of 1500 seconds left this is 0.6. A zero duration is divided as 1, and the clamp
    // catches a remainder longer than the duration.
    const double p = 1.0 - double(remainingSeconds) / double(std::max<qint64>(durationSeconds, 1));
    return std::clamp(p, 0.0, 1.0);
}

double progressWidth(double width, double p)
{
    return std::max(width * p, p > 0 ? 4.0 : 0.0);
}

QString minutesText(qint64 todayFocusMinutes, qint64 weeklyGoalMinutes)
{
    return QCoreApplication::translate("DeskDisplayFormulas", "%1 of %2 min today")
        .arg(text::shownNumber(todayFocusMinutes), text::shownNumber(dailyGoalMinutes(weeklyGoalMinutes)));
}

QString clickHint(bool running, bool midSession)
{
    if (running)
        return QCoreApplication::translate("DeskDisplayFormulas", "Click to pause · Esc to close");
    if (midSession)
        return QCoreApplication::translate("DeskDisplayFormulas", "Click to resume · Esc to close");
    return QCoreApplication::translate("DeskDisplayFormulas", "Click to start · Esc to close");
}

bool isWide(double width)
{
    return width > 560;
}

double timeFontSize(double width, double height)
{
    return std::max(std::min(0.34 * width, 0.52 * height), 72.0);
}

} // namespace desk
} // namespace kavori

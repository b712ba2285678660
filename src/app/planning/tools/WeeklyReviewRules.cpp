/*
 * Turns a weekly summary and overdue tasks into display texts and bar heights, and starts a focus
 * round from the review. Apart from that last step the functions only compute from their
 * arguments. Bars take two calls: one scale is found for the whole week, then each day's height is
 * worked out against it.
 */
#include "WeeklyReviewRules.h"

#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <algorithm>

namespace kavori::weeklyReview {

std::vector<Tile> tiles(const WeeklyReviewSummary& s)
{
    return {
        { QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(s.totalFocusMinutes)),
            QCoreApplication::translate("WeeklyReview", "Focus time") },
        { text::shownNumber(s.completedRounds), QCoreApplication::translate("WeeklyReview", "Rounds") },
        { text::shownNumber(s.completedTasksCount), QCoreApplication::translate("WeeklyReview", "Tasks done") },
        { text::shownNumber(s.activeDaysCount) + u'/' + text::shownNumber(7),
            QCoreApplication::translate("WeeklyReview", "Active days") },
    };
}

std::optional<QString> bestDayText(const WeeklyReviewSummary& s)
{
    // Both the label and a positive figure are needed, so a week without focus time names no best
    // day.
    if (!s.bestDayLabel || s.bestDayMinutes <= 0)
        return std::nullopt;
    return QCoreApplication::translate("WeeklyReview", "Best: ") + *s.bestDayLabel + text::joiner()
        + QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(s.bestDayMinutes));
}

QString minutesLabel(qint64 minutes)
{
    return minutes < 1 ? QStringLiteral("\u00B7") : text::shownNumber(minutes);
}

double barScale(const std::vector<WeeklyReviewDay>& days)
{
    // The floor keeps a quiet week from looking full: if 12 minutes is the most, its bar is 12 /
    // 30 * 86 = 34.4 high.
    qint64 largest = 30;
    for (const WeeklyReviewDay& d : days)
        largest = std::max(largest, d.minutes);
    return double(largest);
}

double barHeight(qint64 minutes, double scale)
{
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(scale > 0))
        return minimumBarHeight;
    // With a scale of 60, 30 minutes gives 43, while 5 minutes gives about 7.2 and is raised to 8.
    return std::max(minimumBarHeight, double(minutes) / scale * fullBarHeight);
}

QString overdueSubtitle(qsizetype n)
{
    if (n <= 0)
        return QCoreApplication::translate("WeeklyReview", "You have no overdue tasks.");
    return QCoreApplication::translate("WeeklyReview", "%n tasks are past due.", nullptr, int(n));
}

QString overdueDetail(const FocusTask& task)
{
    QString line = task.project;
    if (task.dueDate)
        line += QCoreApplication::translate("WeeklyReview", " \u00B7 Due ") + *task.dueDate;
    return line;
}

void startFocus(Workspace& workspace, const QUuid& taskID)
{
    // This has to come before the start below, while the finished round is still waiting as a
    // draft.
    if (workspace.completedDraft())
        workspace.saveCompletedDraft(false);
    workspace.start(taskID);
}

} // namespace kavori::weeklyReview

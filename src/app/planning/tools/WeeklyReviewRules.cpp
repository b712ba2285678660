#include "WeeklyReviewRules.h"

#include "workspace/Workspace.h"

#include <QCoreApplication>
#include <algorithm>

namespace kavori::weeklyReview {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WeeklyReview", text);
}

} // namespace

std::vector<Tile> tiles(const WeeklyReviewSummary& s)
{
    return {
        { QString::number(s.totalFocusMinutes) + QStringLiteral("m"), tr("Focus time") },
        { QString::number(s.completedRounds), tr("Rounds") },
        { QString::number(s.completedTasksCount), tr("Tasks done") },
        { QString::number(s.activeDaysCount) + QStringLiteral("/7"), tr("Active days") },
    };
}

std::optional<QString> bestDayText(const WeeklyReviewSummary& s)
{
    if (!s.bestDayLabel || s.bestDayMinutes <= 0)
        return std::nullopt;
    return tr("Best: ") + *s.bestDayLabel + QStringLiteral(" \u00B7 ") + QString::number(s.bestDayMinutes)
        + QStringLiteral("m");
}

QString minutesLabel(qint64 minutes)
{
    return minutes < 1 ? QStringLiteral("\u00B7") : QString::number(minutes);
}

double barScale(const std::vector<WeeklyReviewDay>& days)
{
    qint64 largest = 30;
    for (const WeeklyReviewDay& d : days)
        largest = std::max(largest, d.minutes);
    return double(largest);
}

double barHeight(qint64 minutes, double scale)
{
    if (!(scale > 0))
        return minimumBarHeight;
    return std::max(minimumBarHeight, double(minutes) / scale * fullBarHeight);
}

QString overdueSubtitle(qsizetype n)
{
    if (n <= 0)
        return tr("You have no overdue tasks.");
    return n == 1 ? tr("%1 task is past due.").arg(n) : tr("%1 tasks are past due.").arg(n);
}

QString overdueDetail(const FocusTask& task)
{
    QString line = task.project;
    if (task.dueDate)
        line += tr(" \u00B7 Due ") + *task.dueDate;
    return line;
}

void startFocus(Workspace& workspace, const QUuid& taskID)
{
    if (workspace.completedDraft())
        workspace.saveCompletedDraft(false);
    workspace.start(taskID);
}

} // namespace kavori::weeklyReview

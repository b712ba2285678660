#pragma once

#include "core/tasks/WeeklyReviewSummary.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

class Workspace;
struct FocusTask;

// The weekly review's texts and bar sizes, free of widgets.
namespace weeklyReview {

// One figure tile: the value above its label.
struct Tile {
    QString value;
    QString label;
    bool operator==(const Tile&) const = default;
};

// "Focus time", "Rounds", "Tasks done" and "Active days", in that order.
std::vector<Tile> tiles(const WeeklyReviewSummary& summary);
// "Best: Tue · 45m" when the best day has minutes; none otherwise.
std::optional<QString> bestDayText(const WeeklyReviewSummary& summary);
// A bar's minutes label: a middle dot below one minute, else the number.
QString minutesLabel(qint64 minutes);
// The minutes a full-height bar stands for: the largest day, at least 30.
double barScale(const std::vector<WeeklyReviewDay>& days);
// A bar's height in points: its share of 86 points, never under 8.
double barHeight(qint64 minutes, double scale);
constexpr double fullBarHeight = 86;
constexpr double minimumBarHeight = 8;

// The overdue card's subtitle for n overdue tasks.
QString overdueSubtitle(qsizetype n);
// An overdue row's detail line: the subject, then " · Due " and the stored day key.
QString overdueDetail(const FocusTask& task);
// "Focus" on an overdue task: a finished round still waiting for its note is saved first (without
// a note) so starting this one never loses it; then the task's round starts.
void startFocus(Workspace& workspace, const QUuid& taskID);

} // namespace weeklyReview

} // namespace kavori

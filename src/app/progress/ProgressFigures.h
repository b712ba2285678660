#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"
#include "core/workspace/FocusRecord.h"
#include "core/workspace/FocusStatistics.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Every figure and text of the Progress screen, as functions of the workspace snapshot, the
// moment, the calendar and the locale, so they are tested without painting. The screen calls
// them on every redraw; nothing is cached.
//
// Minutes are counted in several ways on purpose: the heatmap sums a day's finished rounds in
// seconds and then takes whole minutes; the week bars, month rings and subjects credit every
// round, abandoned ones too, at least one minute; session rows credit one round at least one
// minute. Each function says which it uses.
namespace kavori::progress {

// --- layout by width --------------------------------------------------------------------------

struct WidthClass {
    bool compact = false; // header in two rows
    bool wide = false; // wider side padding; subjects and sessions side by side; four summary tiles
    int heatmapWeekCount = 16;

    bool operator==(const WidthClass&) const = default;
};
WidthClass widthClass(qreal width);

// --- shared texts ---------------------------------------------------------------------------

// "45m", "2h", "2h 15m" in the interface language; numbers below 60 (0 and negative included)
// stay in minutes.
QString formatMinutes(qint64 minutes);
// "45m" in the interface language, whatever the size.
QString shortMinutes(qint64 minutes);
// "This week", "Last week", "5 weeks ago".
QString weekTitle(qint64 weekOffset);
// First and last day of a week as "Dec 5 – Dec 11" in the locale; empty for no days or an
// unreadable key.
QString weekRangeLabel(const std::vector<WeekDayMinutes>& days, const QLocale& locale = QLocale());
// The moment moved by a number of months (the moment itself when that date cannot be made).
Instant targetMonthDate(qint64 monthOffset, Instant now, const DayCalendar& calendar = DayCalendar());
// "December 2026" in the locale.
QString monthTitle(
    qint64 monthOffset, Instant now, const DayCalendar& calendar = DayCalendar(), const QLocale& locale = QLocale());
// "Friday, Dec 11" and "Dec 11" in the locale; an unreadable key is returned unchanged.
QString formattedFullDate(const QString& dayKey, const QLocale& locale = QLocale());
QString formattedShortDate(const QString& dayKey, const QLocale& locale = QLocale());

// --- streak and freezes -----------------------------------------------------------------------

// The freezes the user holds: the service's figure once pulled, else the local counter; never
// negative.
qint64 freezeBalance(const WorkspaceSnapshot& snapshot);
// Lowers each freeze counter that is above 0 by one; absent counters stay absent.
void decrementFreezes(WorkspaceSnapshot& snapshot);
// "12 day streak".
QString streakText(qint64 streak);
// "freeze" for exactly one, otherwise "freezes".
QString freezeWord(qint64 balance);
// The confirmation's message.
QString freezeConfirmMessage(qint64 balance, qint64 streak);
QString freezeAppliedText();
QString freezeFailedText();

// --- records and sessions ---------------------------------------------------------------------

// A round's minutes as a session row shows them: 1 under a minute, else whole minutes.
qint64 sessionMinutes(const FocusRecord& record);
// The record's label, or "Focus round" when it has none.
QString sessionLabel(const FocusRecord& record);
// The finished (not abandoned) rounds of a day, newest first; equal end times keep stored order.
std::vector<FocusRecord> recordsForDay(
    const WorkspaceSnapshot& snapshot, const QString& dayKey, const DayCalendar& calendar = DayCalendar());

struct SessionRow {
    QString id;
    QString label;
    QString time; // as the row shows it
    qint64 minutes = 0;

    bool operator==(const SessionRow&) const = default;
};

// The newest finished rounds (at most `limit`) and how many there are in all.
struct RecentSessions {
    std::vector<SessionRow> rows;
    qint64 total = 0;
};
RecentSessions recentSessions(const WorkspaceSnapshot& snapshot, int limit = 6,
    const DayCalendar& calendar = DayCalendar(), const QLocale& locale = QLocale());
// The end time of a recent session: abbreviated month, day, hour and minute.
QString sessionDateTime(
    Instant endedAt, const DayCalendar& calendar = DayCalendar(), const QLocale& locale = QLocale());
// The end time of a round in a day's panel: the locale's short time.
QString sessionTime(Instant endedAt, const DayCalendar& calendar = DayCalendar(), const QLocale& locale = QLocale());

// --- week mode ----------------------------------------------------------------------------------

struct WeekFigures {
    qint64 total = 0;
    qint64 previousTotal = 0;
    qint64 delta = 0;
    qint64 goal = 30; // the weekly goal, never below 30
    qint64 percent = 0; // of the goal, halves away from zero, at most 999
    double goalFraction = 0; // 0…1
    qint64 barScale = 60; // the busiest day above 60, else 60

    bool operator==(const WeekFigures&) const = default;
};
WeekFigures weekFigures(
    const std::vector<WeekDayMinutes>& days, const std::vector<WeekDayMinutes>& previousDays, qint64 weeklyGoalMinutes);
// "45% of weekly goal · 2h 15m focused".
QString weekCaption(const WeekFigures& figures);
// A day bar's height in points: 6 for no minutes, else its share of 144, at least 12.
qreal dayBarHeight(qint64 minutes, qint64 scale);
// The goal bar's filled width: at least 8 once anything counts.
qreal goalBarWidth(double fraction, qreal fullWidth);
// "30m", or empty under a minute.
QString dayBarLabel(qint64 minutes);

enum class DeltaKind { up, down, same };
struct DeltaPill {
    DeltaKind kind = DeltaKind::same;
    QString text;
    QString symbol;

    bool operator==(const DeltaPill&) const = default;
};
DeltaPill deltaPill(qint64 delta);

// --- heatmap --------------------------------------------------------------------------------------

// `count` runs of seven days ending today, oldest first; a day is the larger of the service's
// heatmap figure and its finished rounds' seconds summed, then in whole minutes.
std::vector<std::vector<qint64>> heatmapWeeks(
    const WorkspaceSnapshot& snapshot, int count, Instant now, const DayCalendar& calendar = DayCalendar());
// The opacity of the accent for a cell (0 means the empty well colour instead).
double heatOpacity(qint64 minutes);

// --- subjects -------------------------------------------------------------------------------------

struct SubjectRow {
    QString subject;
    qint64 minutes = 0;
    qint64 percent = 0; // of all subjects' minutes
    double barFraction = 0; // of the row's width
    double barOpacity = 1;
    QString detail; // "1h 5m · 42%"

    bool operator==(const SubjectRow&) const = default;
};
// A share as the locale writes it: "42%", "٤٢٪" in Arabic.
QString percentText(qint64 percent, const QLocale& locale = QLocale());
// The first `limit` subjects as rows; percentages are shares of every subject. A row's detail
// reads "1h 5m · 42%" in the interface language.
std::vector<SubjectRow> subjectRows(const std::vector<SubjectMinutes>& subjects, int limit = 6);

// --- day detail -----------------------------------------------------------------------------------

// 15 below a weekly goal of 105, else a seventh of it.
qint64 dailyGoal(qint64 weeklyGoalMinutes);
// "63 min focused · 150% of 42m daily goal".
QString dayDetailCaption(qint64 minutes, qint64 weeklyGoalMinutes);
// What the panel says when the day has no finished rounds: nothing at all, minutes the account
// reported (`syncedMinutes`), or only minutes of rounds stopped early here.
QString dayDetailEmptyText(qint64 minutes, qint64 syncedMinutes);
// The day's minutes in the statistics pulled from the account (0 when none were).
qint64 syncedDayMinutes(const WorkspaceSnapshot& snapshot, const QString& dayKey);

// --- month mode -----------------------------------------------------------------------------------

// Weekday numbers as the month grid counts them: 1 is Sunday … 7 is Saturday.
int firstWeekday(const QLocale& locale);
// The locale's short weekday names starting with its first weekday.
QStringList rotatedWeekdaySymbols(const QLocale& locale);
// Blank cells before the first of the month.
int leadingBlanks(QDate firstOfMonth, int firstWeekday);
// The ring's filled share, 0…1.
double ringFraction(qint64 minutes, qint64 dailyGoal);

struct SummaryTile {
    QString title;
    QString value;
    QString detail;

    bool operator==(const SummaryTile&) const = default;
};
struct MonthFigures {
    qint64 total = 0;
    qint64 activeDays = 0;
    std::optional<MonthDayMinutes> bestDay;
    QDate firstOfMonth;
    int leadingBlanks = 0;
};
MonthFigures monthFigures(const std::vector<MonthDayMinutes>& days, qint64 monthOffset, Instant now,
    const DayCalendar& calendar = DayCalendar(), const QLocale& locale = QLocale());
// The four tiles of the monthly summary.
std::vector<SummaryTile> monthSummaryTiles(
    const MonthFigures& figures, qint64 dayCount, qint64 freezeBalance, const QLocale& locale = QLocale());
// "Daily goal: 42 min".
QString dailyGoalText(qint64 dailyGoal);

} // namespace kavori::progress

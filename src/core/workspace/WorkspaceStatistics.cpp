/*
 * Answers the workspace's questions about focus time by handing its snapshot and the clock's
 * present moment to free functions of the same names. Nothing is stored here, so each call asks
 * afresh. The kavori:: prefix is needed: inside a member function the bare name would find the
 * method itself and hide the free function.
 */
#include "Workspace.h"

// The statistics live with the task tools as functions of a snapshot; these read the workspace's.
namespace kavori {

qint64 Workspace::localTodayMinutes() const
{
    return kavori::localTodayMinutes(m_data, m_clock.now());
}

qint64 Workspace::todayFocusMinutes() const
{
    return kavori::todayFocusMinutes(m_data, m_clock.now());
}

qint64 Workspace::streakDays() const
{
    return kavori::streakDays(m_data, m_clock.now());
}

qint64 Workspace::focusScore() const
{
    return kavori::focusScore(m_data, m_clock.now());
}

std::vector<WeekDayMinutes> Workspace::weekDaysMinutes(qint64 weekOffset) const
{
    return kavori::weekDaysMinutes(m_data, weekOffset, m_clock.now());
}

std::vector<MonthDayMinutes> Workspace::monthDaysMinutes(qint64 monthOffset) const
{
    return kavori::monthDaysMinutes(m_data, monthOffset, m_clock.now());
}

std::vector<SubjectMinutes> Workspace::focusMinutesBySubject(qint64 days) const
{
    return kavori::focusMinutesBySubject(m_data, days, m_clock.now());
}

WeeklyReviewSummary Workspace::last7DaysSummary(const DayCalendar& calendar) const
{
    return kavori::last7DaysSummary(m_data, m_clock.now(), calendar);
}

} // namespace kavori

/*
 * Turns Berlin wall-clock times into instants and wraps them in rounds, tasks and service figures,
 * so a statistics test can fill a snapshot in a few lines and pass the matching calendar to the
 * code under test.
 */
#pragma once

#include "core/kit/Uuid.h"
#include "core/tasks/DayCalendar.h"
#include "core/workspace/WorkspaceSnapshot.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDateTime>
#include <QTimeZone>

// Small builders for the statistics tests: every time is a local time in Berlin.
namespace kavori::test {

inline const QTimeZone& berlin()
{
    // Built on the first call, so a test file's namespace-scope constant may call at() during
    // static initialization, whatever order files initialize in.
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

inline DayCalendar berlinCalendar()
{
    return DayCalendar(berlin());
}

inline Instant at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min, s), berlin()));
}

inline FocusRecord focusRound(
    Instant endedAt, qint64 seconds, const QString& label = QStringLiteral("Read"), bool abandoned = false)
{
    return FocusRecord { newUuid(), endedAt, seconds, label, std::nullopt, std::nullopt, abandoned };
}

inline FocusTask task(
    const QString& title, const QString& project, bool completed = false, std::optional<QString> dueDate = std::nullopt)
{
    return makeTask(title, dueDate, completed, project);
}

inline CloudStats stats(Instant day, qint64 todayMinutes, qint64 streak)
{
    CloudStats s;
    s.day = day;
    s.todayMinutes = todayMinutes;
    s.streak = streak;
    return s;
}

} // namespace kavori::test

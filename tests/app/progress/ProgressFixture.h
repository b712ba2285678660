#pragma once

#include "core/kit/Uuid.h"
#include "core/tasks/DayCalendar.h"
#include "core/workspace/WorkspaceSnapshot.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDateTime>
#include <QTimeZone>

// One small history for the Progress screen's figures, in Berlin around the change to summer
// time on Sunday 30 March 2025 (a 23-hour day). "Now" is Monday 31 March, 12:00.
//
//   24 Mar  60 min "Maths" (no such task: subject "Focus")       — the week before
//   28 Mar  service heatmap 30 min, no local rounds
//   29 Mar  three rounds of 50 s "Read"                           — 150 s in all
//   30 Mar  "Read" 30 min at 00:30 (before the change), "Essay" 20 min at 23:30
//   31 Mar  "Essay" 25 min at 09:00, and "Essay" 10 min abandoned at 10:00
//
// Tasks: "Essay" in English, "Read" in History. Statistics: 2 freezes, streak 4.
namespace kavori::test {

inline const QTimeZone& berlin()
{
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

inline FocusRecord round(Instant endedAt, qint64 seconds, const QString& label, bool abandoned = false)
{
    return FocusRecord { newUuid(), endedAt, seconds, label, std::nullopt, std::nullopt, abandoned };
}

inline FocusTask task(const QString& title, const QString& project)
{
    return makeTask(title, std::nullopt, false, project);
}

inline Instant fixtureNow()
{
    return at(2025, 3, 31, 12, 0);
}

inline WorkspaceSnapshot progressFixture()
{
    WorkspaceSnapshot s;
    s.tasks = { task(QStringLiteral("Essay"), QStringLiteral("English")),
        task(QStringLiteral("Read"), QStringLiteral("History")) };
    s.records = {
        round(at(2025, 3, 24, 18, 0), 3600, QStringLiteral("Maths")),
        round(at(2025, 3, 29, 9, 0), 50, QStringLiteral("Read")),
        round(at(2025, 3, 29, 10, 0), 50, QStringLiteral("Read")),
        round(at(2025, 3, 29, 11, 0), 50, QStringLiteral("Read")),
        round(at(2025, 3, 30, 0, 30), 1800, QStringLiteral("Read")),
        round(at(2025, 3, 30, 23, 30), 1200, QStringLiteral("Essay")),
        round(at(2025, 3, 31, 9, 0), 1500, QStringLiteral("Essay")),
        round(at(2025, 3, 31, 10, 0), 600, QStringLiteral("Essay"), true),
    };
    CloudStats stats;
    stats.day = at(2025, 3, 31, 0, 0);
    stats.streak = 4;
    stats.freezes = 2;
    stats.heatmap = QMap<QString, qint64> { { QStringLiteral("2025-03-28"), 30 } };
    s.stats = stats;
    s.weeklyGoalMinutes = 300;
    return s;
}

} // namespace kavori::test

/*
 * Builds a real calendar view on a workspace made from the given tasks, with clock, time zone,
 * locale and size fixed so that positions and texts come out the same on each run. The view is
 * shown and pending events are handled before the constructor returns, so a test can start
 * clicking at once.
 */
#pragma once

#include "app/planning/calendar/CalendarWeekView.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>
#include <memory>

namespace kavori::test {

// The calendar tab on a workspace whose clock stands at the given UTC time on Friday
// 11 December 2026 (tests run in UTC), in US English, shown at a fixed size.
struct CalendarFixture {
    static Instant friday(QTime time, int days = 0)
    {
        return Instant::fromDateTime(QDateTime(QDate(2026, 12, 11).addDays(days), time, Qt::UTC));
    }

    WorkspaceProbe probe;
    int focusOpened = 0;
    // Declared after the probe, so the view is destroyed before the workspace it works on.
    std::unique_ptr<CalendarWeekView> view;

    explicit CalendarFixture(std::vector<FocusTask> tasks = {}, QTime now = QTime(14, 20),
        AccountSession* session = nullptr, QSize size = QSize(760, 1100))
        : probe(snapshotOf(std::move(tasks)), friday(now))
    {
        CalendarWeekView::Options options;
        options.accent = KavoriAccent::ocean;
        // Holds this fixture's address, so the fixture must stay where it was built.
        options.onOpenFocus = [this] { ++focusOpened; };
        options.calendar = DayCalendar(QTimeZone::utc());
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        view = std::make_unique<CalendarWeekView>(probe.ws(), session, std::move(options));
        view->resize(size);
        view->show();
        QCoreApplication::processEvents();
    }

    static WorkspaceSnapshot snapshotOf(std::vector<FocusTask> tasks)
    {
        WorkspaceSnapshot s;
        s.tasks = std::move(tasks);
        return s;
    }
    // The pointer leads into the workspace's task list, so look it up again after a change.
    const FocusTask* task(const QUuid& id)
    {
        for (const FocusTask& t : probe.ws().data().tasks) {
            if (t.id == id)
                return &t;
        }
        return nullptr;
    }
};

// Due date and scheduled time fall on the same day.
inline FocusTask scheduledTask(const QString& title, QTime at, std::optional<qint64> estimate, int days = 0)
{
    FocusTask t = makeTask(title);
    t.scheduledAt = CalendarFixture::friday(at, days);
    t.dueDate = QDate(2026, 12, 11).addDays(days).toString(Qt::ISODate);
    t.estimatedMinutes = estimate;
    return t;
}

} // namespace kavori::test

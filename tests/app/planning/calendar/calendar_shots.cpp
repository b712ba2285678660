// Not a test: renders the Tasks screen's calendar tab in light and dark to PNG files for looking
// at them: the day timeline with blocks, a hovered free hour and the current-time line, the week
// list, and the scheduling sheet. Usage: calendar_shots [folder] (default /tmp/calendar-shots).
#include "app/planning/calendar/CalendarWeekView.h"
#include "app/planning/calendar/DayTimelineGrid.h"
#include "app/planning/calendar/ScheduleSlotSheet.h"
#include "app/planning/calendar/TimelineLayout.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

const QDate friday(2026, 12, 11);

// Builds an instant relative to the fixed Friday. It is in UTC to match the zone pinned in main,
// so 14:20 here is also 14:20 on the rendered timeline.
Instant at(QTime time, int days = 0)
{
    return Instant::fromDateTime(QDateTime(friday.addDays(days), time, Qt::UTC));
}

// The due day and the start share the same day offset, so a placed task is always due on the day
// of its block. Without a start the task stays unscheduled but is still due that day.
FocusTask task(const QString& title, const QString& project, std::optional<qint64> estimate,
    std::optional<QTime> start = std::nullopt, int days = 0)
{
    FocusTask t = makeTask(title, friday.addDays(days).toString(Qt::ISODate));
    t.project = project;
    t.estimatedMinutes = estimate;
    if (start)
        t.scheduledAt = at(*start, days);
    return t;
}

// The set covers the cases worth seeing: two blocks that overlap (10:00 to 11:30 and 10:30 to
// 11:15), a completed one, one without an estimate, tasks without a start, one due two days later,
// and a block from 21:30 to 23:30 that runs past the grid's end at 22:00. Nothing sits at 13:00 or
// 18:00, the hours main uses for the sheet and the hover.
std::vector<FocusTask> sampleTasks()
{
    FocusTask done
        = task(QStringLiteral("Flashcards: organic reactions"), QStringLiteral("Chemistry"), 25, QTime(8, 30));
    done.completed = true;
    return {
        task(QStringLiteral("Essay plan: causes of the 1848 revolutions"), QStringLiteral("History"), 90, QTime(10, 0)),
        task(QStringLiteral("Problem set 4"), QStringLiteral("Maths"), 45, QTime(10, 30)),
        done,
        task(QStringLiteral("Read chapter 6"), QStringLiteral("Inbox"), std::nullopt, QTime(16, 0)),
        task(QStringLiteral("Lab report draft"), QStringLiteral("Chemistry"), 40),
        task(QStringLiteral("Email the tutor"), QStringLiteral("Inbox"), std::nullopt),
        task(QStringLiteral("Revise vectors"), QStringLiteral("Maths"), 30, std::nullopt, 2),
        task(QStringLiteral("Late review"), QStringLiteral("Inbox"), 120, QTime(21, 30)),
    };
}

void shoot(QWidget& widget, const QString& path)
{
    // qWait keeps the event loop running, so animations and pending layout advance during the
    // pause; a plain sleep would freeze them and the grab would catch a half-finished state.
    QTest::qWait(450); // let springs and fades settle
    widget.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    // This comes before anything converts a time, because the sample instants are built in UTC.
    WorkspaceProbe::pinTimeZoneToUtc();
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    // Only the address is handed over, so the object is declared outside the loop and outlives
    // each window built in it.
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/calendar-shots");
    // Saving an image does not create missing folders, so the whole path is made first.
    QDir().mkpath(folder);

    // Each theme gets its own clock, fixture and app, so no scroll position, mode or sheet state
    // carries over from the light round to the dark one.
    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        const QString scheme = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        // The clock starts on the sample Friday at 14:20, which puts the current-time line between
        // the morning blocks and the 16:00 one.
        FakeClock clock(at(QTime(14, 20)));
        ShellFixture fixture;
        auto app = fixture.make(std::make_unique<Workspace>(WorkspaceSnapshot {}, clock), std::nullopt);
        app->session().enterSamplePreview();
        // The preview's snapshot is copied, changed and set back as a whole, so whatever is not
        // overwritten here stays as the preview filled it.
        WorkspaceSnapshot data = app->workspace().data();
        data.tasks = sampleTasks();
        data.themeMode = themeMode::rawValue(mode);
        data.accentName = QStringLiteral("ocean");
        app->workspace().setData(data);
        AppWindow& window = app->window();
        window.resize(1280, 900);
        // This has to be set before show(): the window is then laid out and can be grabbed as
        // usual without appearing on a screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        app->navigation().setSelectedTab(Destination::tasks);
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        auto* tasks = main ? qobject_cast<TasksView*>(main->detailScreen()) : nullptr;
        // Exit code 1 means the Tasks screen was not reached, and 2 that it holds no calendar
        // view.
        if (!tasks)
            return 1;
        tasks->setFilter(TasksFilter::calendar);
        auto* view = tasks->findChild<CalendarWeekView*>();
        if (!view)
            return 2;
        shoot(window, folder + QStringLiteral("/calendar-timeline-%1.png").arg(scheme));

        // Further down: the rest of the grid, a hovered free hour and the unscheduled card.
        if (auto* area = view->findChild<QScrollArea*>()) {
            // The scroll range is valid by now because the first shot has already let the layout
            // settle.
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            DayTimelineGrid* grid = view->grid();
            // The window is not on a screen: the pointer's move is sent to the grid directly.
            const QPointF over = timelineLayout::freeSlot(18, grid->width()).center();
            QMouseEvent move(
                QEvent::MouseMove, over, grid->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid, &move);
            shoot(window, folder + QStringLiteral("/calendar-timeline-lower-%1.png").arg(scheme));
            // Ends the simulated hover, since no real pointer will ever leave the grid.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(grid, &leave);
            area->verticalScrollBar()->setValue(0);
        }

        view->setMode(calendarDay::CalendarMode::week);
        shoot(window, folder + QStringLiteral("/calendar-week-%1.png").arg(scheme));
        // Friday 11 December plus two days is Sunday the 13th, the day the "Revise vectors" task
        // is due.
        view->setSelectedOffset(2);
        shoot(window, folder + QStringLiteral("/calendar-week-sunday-%1.png").arg(scheme));
        view->setSelectedOffset(0);
        view->setMode(calendarDay::CalendarMode::dayTimeline);

        view->requestSlot(13);
        shoot(window, folder + QStringLiteral("/calendar-sheet-%1.png").arg(scheme));
        if (ScheduleSlotSheet* sheet = view->sheet()) {
            sheet->dismiss();
            // With every open task placed: the empty picker and a typed task.
            WorkspaceSnapshot placed = app->workspace().data();
            // Three sample tasks have no start. They are moved to Monday 14 December at 19:00,
            // which empties the picker without adding blocks to the Friday being shown.
            for (FocusTask& t : placed.tasks) {
                if (!t.scheduledAt)
                    t.scheduledAt = at(QTime(19, 0), 3);
            }
            app->workspace().setData(placed);
            view->requestSlot(13);
            QTest::keyClicks(view->sheet()->quickField(), QStringLiteral("Essay outline #English"));
            shoot(window, folder + QStringLiteral("/calendar-sheet-empty-%1.png").arg(scheme));
            view->sheet()->dismiss();
        }
    }
    return 0;
}

/*
 * Builds the tab's widgets once, then keeps pushing fresh values into them. Input from the mode
 * control, the strip, the grid and the lists ends either in state held here (m_mode,
 * m_selectedOffset, m_target) or in a workspace call, and refresh() derives the strip, headings
 * and rows again from the workspace's tasks and the clock. The timeline's grid and summary are
 * split off into refreshGrid() so that the minute timer can run it alone. Slot requests take their
 * own path: requestSlot() stores a target, and presentSheet() puts up a new sheet for it.
 */
#include "CalendarWeekView.h"

#include "CalendarActions.h"
#include "DayStrip.h"
#include "DayTaskListModel.h"
#include "DayTaskRowDelegate.h"
#include "DayTimelineGrid.h"
#include "ScheduleSlotSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PaintedList.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QListView>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {

using calendarDay::CalendarMode;

namespace {

QListView* makeList(DayTaskListModel* model, QWidget* parent)
{
    // The caller installs the delegate afterwards, because the delegate is itself constructed with
    // the list made here.
    QListView* list = paintedList(model, nullptr, parent);
    // Week rows with a detail line stand taller.
    list->setUniformItemSizes(false);
    // fitList() makes the list as tall as all its rows together, so the scroll area around the
    // whole tab does the scrolling.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

} // namespace

CalendarWeekView::CalendarWeekView(Workspace& workspace, AccountSession* session, Options options, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("calendarWeekView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport; without this it would keep its own size and
    // not fill the tab.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    content->setAutoFillBackground(false); // setWidget turns it on
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 8, 16);
    column->setSpacing(18);

    // Mode control and "Today".
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    m_modeControl = new PillSegments(content);
    m_modeControl->setOptions(
        { calendarDay::modeLabel(CalendarMode::dayTimeline), calendarDay::modeLabel(CalendarMode::week) });
    m_modeControl->setAccessibleName(tr("Calendar mode"));
    top->addWidget(m_modeControl);
    top->addStretch(1);
    m_today = KavoriButton::secondary(tr("Today"), true, content);
    top->addWidget(m_today);
    column->addLayout(top);

    // Handed over as a function rather than a colour: the strip calls it on each paint, so a new
    // colour scheme shows after a plain update().
    auto accentFn = [this] { return accentColor(); };
    m_strip = new DayStrip(accentFn, content);
    column->addWidget(m_strip);

    // Day timeline: the grid card and the day's unscheduled tasks.
    m_timelineSection = new QWidget(content);
    auto* timeline = new QVBoxLayout(m_timelineSection);
    timeline->setContentsMargins(0, 0, 0, 0);
    timeline->setSpacing(16);
    auto* gridCard = new KavoriCard(m_timelineSection);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_timelineTitle = new TokenLabel(QString(), KavoriFont::titleMedium(), kavoriInk, gridCard);
    m_summary = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, gridCard);
    titles->addWidget(m_timelineTitle);
    titles->addWidget(m_summary);
    header->addLayout(titles, 1);
    m_scheduleTask = KavoriButton::secondary(tr("Schedule task"), true, gridCard);
    m_scheduleTask->setSymbol(QStringLiteral("plus"), 11);
    header->addWidget(m_scheduleTask, 0, Qt::AlignVCenter);
    gridCard->contentLayout()->addLayout(header);
    m_grid = new DayTimelineGrid(accentFn, gridCard);
    gridCard->contentLayout()->addWidget(m_grid);
    timeline->addWidget(gridCard);

    m_unscheduledCard = new KavoriCard(m_timelineSection);
    m_unscheduledHeading = new TokenLabel(QString(), 12.5, QFont::DemiBold, kavoriInkSoft, m_unscheduledCard);
    m_unscheduledCard->addWidget(m_unscheduledHeading);
    m_unscheduledModel = new DayTaskListModel(this);
    m_unscheduledList = makeList(m_unscheduledModel, m_unscheduledCard);
    m_unscheduledDelegate = new DayTaskRowDelegate(
        DayTaskRowDelegate::Look::unscheduled, *m_unscheduledModel, accentFn, m_unscheduledList);
    m_unscheduledList->setItemDelegate(m_unscheduledDelegate);
    m_unscheduledList->setAccessibleName(tr("Unscheduled tasks"));
    m_unscheduledCard->contentLayout()->addWidget(m_unscheduledList);
    timeline->addWidget(m_unscheduledCard);
    column->addWidget(m_timelineSection);

    // Week list.
    m_weekCard = new KavoriCard(content);
    m_weekHeading = new TokenLabel(QString(), KavoriFont::titleMedium(), kavoriInk, m_weekCard);
    m_weekCard->addWidget(m_weekHeading);
    m_weekEmpty = new TokenLabel(
        tr("Your schedule is clear on this day."), KavoriFont::bodyMedium(), kavoriInkSoft, m_weekCard);
    m_weekCard->addWidget(m_weekEmpty);
    m_weekModel = new DayTaskListModel(this);
    m_weekList = makeList(m_weekModel, m_weekCard);
    m_weekDelegate = new DayTaskRowDelegate(DayTaskRowDelegate::Look::week, *m_weekModel, accentFn, m_weekList);
    m_weekList->setItemDelegate(m_weekDelegate);
    m_weekList->setAccessibleName(tr("Tasks of the day"));
    m_weekCard->contentLayout()->addWidget(m_weekList);
    column->addWidget(m_weekCard);
    // Takes up the spare height, so the sections stay at the top when they are shorter than the
    // viewport.
    column->addStretch(1);

    // Reactions.
    connect(m_modeControl, &PillSegments::activated, this,
        [this](int i) { setMode(i == 1 ? CalendarMode::week : CalendarMode::dayTimeline); });
    // Resets the day only; the chosen mode stays as it is.
    connect(m_today, &QAbstractButton::clicked, this, [this] { setSelectedOffset(0); });
    connect(m_strip, &DayStrip::chosen, this, &CalendarWeekView::setSelectedOffset);
    connect(m_scheduleTask, &QAbstractButton::clicked, this, &CalendarWeekView::requestDefaultSlot);
    connect(m_grid, &DayTimelineGrid::slotRequested, this, &CalendarWeekView::requestSlot);
    // None of the task actions calls refresh() itself. The view relies on the workspace's
    // dataChanged signal, connected below, to show the result.
    auto toggle = [this](const QUuid& id) { m_workspace.toggleTaskWithUndo(id); };
    connect(m_grid, &DayTimelineGrid::toggleRequested, this, toggle);
    connect(m_grid, &DayTimelineGrid::focusRequested, this, &CalendarWeekView::startFocus);
    // Without a time the task no longer belongs on the grid; if it is due on that day, it then
    // counts among the day's unscheduled tasks.
    connect(m_grid, &DayTimelineGrid::removeRequested, this,
        [this](const QUuid& id) { m_workspace.setTaskSchedule(id, std::nullopt); });
    connect(m_unscheduledDelegate, &DayTaskRowDelegate::toggleRequested, this, toggle);
    // "Schedule" on a row opens the sheet at the default hour; the task is not preselected.
    connect(m_unscheduledDelegate, &DayTaskRowDelegate::actionRequested, this, [this] { requestDefaultSlot(); });
    connect(m_weekDelegate, &DayTaskRowDelegate::toggleRequested, this, toggle);
    connect(m_weekDelegate, &DayTaskRowDelegate::actionRequested, this, &CalendarWeekView::startFocus);
    connect(&workspace, &Workspace::dataChanged, this, &CalendarWeekView::refresh);
    // A new scheme changes colours, not data, so repainting all descendants is enough and nothing
    // is recomputed.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        for (QWidget* w : findChildren<QWidget*>())
            w->update();
    });

    // The current-time line and the free hours move on once a minute while the tab is shown.
    m_minuteTimer = new QTimer(this);
    // The interval counts from showEvent(), not from the full minute, so the line may trail the
    // clock by up to about a minute.
    m_minuteTimer->setInterval(60'000);
    m_minuteTimer->setTimerType(Qt::CoarseTimer);
    connect(m_minuteTimer, &QTimer::timeout, this, &CalendarWeekView::refreshGrid);

    // Must stay last: it writes to the widgets, models and delegates created above.
    refresh();
}

// The sheet's onClose captures this view, so the sheet must not outlive it. The QPointer yields
// null if the sheet is already gone, and deleting null does nothing.
CalendarWeekView::~CalendarWeekView()
{
    // The sheet lies over the window, not inside this view.
    delete m_sheet.data();
}

// Null while no sheet is up. Defined here because QPointer::data() casts down from QObject, which
// needs the complete class, and the header only forward declares it.
ScheduleSlotSheet* CalendarWeekView::sheet() const
{
    return m_sheet.data();
}

QColor CalendarWeekView::accentColor() const
{
    return accent::color(m_options.accent, Appearance::shared().scheme());
}

// Worked out from the clock on each call, so the offset is relative to today: offset 2 means
// Wednesday on a Monday, and Thursday once it is Tuesday.
calendarDay::DayEntry CalendarWeekView::currentDay() const
{
    return calendarDay::selectedDay(
        calendarDay::weekDays(m_workspace.clock().now(), m_options.calendar, m_options.locale), m_selectedOffset);
}

void CalendarWeekView::setMode(CalendarMode mode)
{
    m_mode = mode;
    refresh();
}

// Values outside the strip are held at its ends: 9 becomes 6 and -1 becomes 0. refresh() passes
// the offset on to the strip, whose own setter emits nothing, so this cannot loop.
void CalendarWeekView::setSelectedOffset(int offset)
{
    m_selectedOffset = std::clamp(offset, 0, 6);
    refresh();
}

// Adds up the rows one by one because their heights can differ. Call it after setRows() with the
// same number of rows, so that the heights belong to the new contents. With no rows the list is
// hidden, not just zero high, so the layout leaves no gap for it.
void CalendarWeekView::fitList(QListView* list, const DayTaskRowDelegate* delegate, int rows)
{
    int height = 0;
    for (int i = 0; i < rows; ++i)
        height += delegate->rowHeight(i);
    list->setFixedHeight(height);
    list->setVisible(rows > 0);
}

// Fills only the section of the current mode. The hidden one keeps its old contents until
// setMode() comes through here again, so anything that changes the mode or the day must end in
// this call.
void CalendarWeekView::refresh()
{
    const Instant now = m_workspace.clock().now();
    const DayCalendar& cal = m_options.calendar;
    const auto& tasks = m_workspace.data().tasks;
    const std::vector<calendarDay::DayEntry> days = calendarDay::weekDays(now, cal, m_options.locale);
    const calendarDay::DayEntry day = calendarDay::selectedDay(days, m_selectedOffset);
    const std::vector<FocusTask> dayTasks = calendarDay::dayTasks(tasks, day, cal);

    m_modeControl->setSelectedIndex(m_mode == CalendarMode::week ? 1 : 0);
    m_today->setVisible(m_selectedOffset != 0);
    // One count per day in the order of days; the strip matches the two lists by index.
    std::vector<qint64> counts;
    for (const auto& d : days)
        counts.push_back(calendarDay::openTaskCount(tasks, d, cal));
    m_strip->setDays(days, std::move(counts));
    m_strip->setSelectedOffset(m_selectedOffset);

    const bool timeline = m_mode == CalendarMode::dayTimeline;
    m_timelineSection->setVisible(timeline);
    m_weekCard->setVisible(!timeline);
    if (timeline) {
        m_timelineTitle->setText(calendarDay::timelineTitle(day));
        refreshGrid();
        const std::vector<FocusTask> unscheduled = calendarDay::unscheduledForDay(dayTasks);
        m_unscheduledHeading->setText(calendarDay::unscheduledHeading(day));
        std::vector<DayTaskListModel::Row> rows;
        // These rows get no detail line, since there is no scheduled time to show.
        for (const FocusTask& t : unscheduled)
            rows.push_back({ t.id, t.title, t.completed, std::nullopt });
        m_unscheduledModel->setRows(std::move(rows));
        fitList(m_unscheduledList, m_unscheduledDelegate, int(unscheduled.size()));
        // Hides the heading along with the list. The week card stays visible instead and shows its
        // "clear" text.
        m_unscheduledCard->setVisible(!unscheduled.empty());
    } else {
        // The heading takes the size of the whole list, while the strip's dot goes by
        // openTaskCount(), so the two can differ.
        m_weekHeading->setText(calendarDay::weekHeading(day, qint64(dayTasks.size())));
        std::vector<DayTaskListModel::Row> rows;
        for (const FocusTask& t : dayTasks)
            rows.push_back({ t.id, t.title, t.completed, calendarDay::weekRowDetail(t, cal, m_options.locale) });
        m_weekModel->setRows(std::move(rows));
        fitList(m_weekList, m_weekDelegate, int(dayTasks.size()));
        m_weekEmpty->setVisible(dayTasks.empty());
    }
}

// Finds the day itself instead of taking it from refresh(), because the minute timer calls it with
// no arguments.
void CalendarWeekView::refreshGrid()
{
    const Instant now = m_workspace.clock().now();
    const DayCalendar& cal = m_options.calendar;
    const calendarDay::DayEntry day = currentDay();
    DayTimelineGrid::Day grid;
    grid.blocks = calendarDay::scheduledBlocks(m_workspace.data().tasks, day.date, cal, m_options.grid);
    // One flag per hour row, so index 0 stands for startHour. With the default grid that makes 14
    // flags for hours 8 to 21; a block from 9:30 to 10:15 makes the flags at index 1 and 2 false.
    for (int h = m_options.grid.startHour; h <= m_options.grid.endHour; ++h)
        grid.freeHours.push_back(calendarDay::isHourFree(h, grid.blocks));
    // Empty when the chosen day is not today or the time lies outside the grid; nowText is filled
    // in either case.
    grid.nowMinute = calendarDay::currentTimeMinute(day.date, now, cal, m_options.grid);
    grid.nowText = calendarDay::timeOfDay(now, cal, m_options.locale);
    // Kept parallel to grid.blocks: the detail at index i belongs to the block at index i.
    for (const auto& b : grid.blocks)
        grid.blockDetails.push_back(calendarDay::blockDetail(b, cal, m_options.locale));
    // Has to come before setDay(), which is given grid by move and may leave its blocks empty.
    m_summary->setText(calendarDay::summaryText(calendarDay::summary(grid.blocks, m_options.grid)));
    m_grid->setDay(std::move(grid));
}

// Takes the hour as given, without checking it against the grid. The target must be stored before
// presentSheet(), which reads the sheet's date from it.
void CalendarWeekView::requestSlot(int hour)
{
    const calendarDay::DayEntry day = currentDay();
    m_target = calendarDay::TimelineSlotTarget { QUuid::createUuid(),
        calendarDay::slotDate(day.date, hour, m_options.calendar), hour };
    presentSheet();
}

// Today at 14:20 this asks for hour 15; on any other day it asks for 9.
void CalendarWeekView::requestDefaultSlot()
{
    const calendarDay::DayEntry day = currentDay();
    requestSlot(calendarDay::defaultSlotHour(day.date, m_workspace.clock().now(), m_options.calendar, m_options.grid));
}

void CalendarWeekView::presentSheet()
{
    // A new target replaces any sheet still up, so every request starts from its own defaults.
    if (m_sheet) {
        // deleteLater() waits for the event loop, so the old sheet is hidden at once and the
        // pointer cleared by hand. Its onClose is not called here, as that would reset the target
        // requestSlot() has just stored.
        m_sheet->hide();
        m_sheet->deleteLater();
        m_sheet = nullptr;
    }
    if (!m_target)
        return;
    ScheduleSlotSheet::Context context;
    context.workspace = &m_workspace;
    context.session = m_session.data();
    context.accent = m_options.accent;
    context.calendar = m_options.calendar;
    context.locale = m_options.locale;
    // The sheet may still be running its own code when it calls this, hence deleteLater() and not
    // delete. Focus goes to the grid so that the keyboard is not left without a target.
    context.onClose = [this] {
        m_target.reset();
        if (m_sheet) {
            m_sheet->deleteLater();
            m_sheet = nullptr;
        }
        m_grid->setFocus(Qt::OtherFocusReason);
    };
    // Laid over the whole window, as a sheet is.
    m_sheet = new ScheduleSlotSheet(m_target->date, std::move(context), window());
}

void CalendarWeekView::startFocus(const QUuid& id)
{
    calendarActions::startFocus(m_workspace, id);
    // The callback is optional, and calling an empty std::function would throw. It comes after the
    // start, so the Focus screen opens on a round already requested.
    if (m_options.onOpenFocus)
        m_options.onOpenFocus();
}

void CalendarWeekView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown anew (not a window coming back): the view starts from its defaults.
    if (!event->spontaneous()) {
        // Set directly rather than through the setters, since the refresh() below covers both. A
        // spontaneous show, such as a restored window, skips this and keeps the chosen mode and
        // day.
        m_mode = CalendarMode::dayTimeline;
        m_selectedOffset = 0;
        if (m_sheet)
            m_sheet->dismiss();
    }
    // The timer stood still while the tab was hidden, so the clock's time has to be picked up
    // before it starts again.
    refresh();
    m_minuteTimer->start();
}

void CalendarWeekView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_minuteTimer->stop();
}

} // namespace kavori

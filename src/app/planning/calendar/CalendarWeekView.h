#pragma once

#include "CalendarDay.h"
#include "app/ui/KavoriAccent.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QListView;
class QTimer;

namespace kavori {

class AccountSession;
class DayStrip;
class DayTaskListModel;
class DayTaskRowDelegate;
class DayTimelineGrid;
class KavoriButton;
class KavoriCard;
class PillSegments;
class ScheduleSlotSheet;
class TokenLabel;
class Workspace;

// The calendar tab of the Tasks screen: the mode control ("Day timeline" / "Week") with "Today",
// the strip of the next seven days, and for the chosen day either the day timeline (summary,
// "Schedule task", the hour grid, then the day's unscheduled tasks) or the week list of all the
// day's tasks. Free hours and the Schedule buttons open the scheduling sheet over the tab. Every
// action goes straight to the workspace; everything shown is recomputed from it on each change,
// and the grid once a minute for the current-time line.
class CalendarWeekView final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        KavoriAccent accent = KavoriAccent::pomodoro;
        // Shows the Focus screen after "Focus" has started a round.
        std::function<void()> onOpenFocus;
        DayCalendar calendar;
        QLocale locale;
        calendarDay::TimelineGrid grid;
    };

    // session: none (or the sample preview) makes no calendar call.
    CalendarWeekView(Workspace& workspace, AccountSession* session, Options options, QWidget* parent = nullptr);
    ~CalendarWeekView() override;

    calendarDay::CalendarMode mode() const { return m_mode; }
    void setMode(calendarDay::CalendarMode mode);
    int selectedOffset() const { return m_selectedOffset; }
    void setSelectedOffset(int offset);
    const std::optional<calendarDay::TimelineSlotTarget>& activeSlotTarget() const { return m_target; }
    // Opens the scheduling sheet at hour h of the chosen day, or at the default hour.
    void requestSlot(int hour);
    void requestDefaultSlot();
    // Recomputes everything from the workspace at the clock's time.
    void refresh();

    // --- parts, for tests and screenshots -------------------------------------------------------
    PillSegments* modeControl() const { return m_modeControl; }
    KavoriButton* todayButton() const { return m_today; }
    DayStrip* dayStrip() const { return m_strip; }
    DayTimelineGrid* grid() const { return m_grid; }
    TokenLabel* timelineTitle() const { return m_timelineTitle; }
    TokenLabel* summaryLabel() const { return m_summary; }
    KavoriButton* scheduleTaskButton() const { return m_scheduleTask; }
    KavoriCard* unscheduledCard() const { return m_unscheduledCard; }
    QListView* unscheduledList() const { return m_unscheduledList; }
    DayTaskListModel* unscheduledModel() const { return m_unscheduledModel; }
    TokenLabel* weekHeading() const { return m_weekHeading; }
    TokenLabel* weekEmptyText() const { return m_weekEmpty; }
    QListView* weekList() const { return m_weekList; }
    DayTaskListModel* weekModel() const { return m_weekModel; }
    ScheduleSlotSheet* sheet() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshGrid();
    void presentSheet();
    void startFocus(const QUuid& id);
    QColor accentColor() const;
    calendarDay::DayEntry currentDay() const;
    static void fitList(QListView* list, const DayTaskRowDelegate* delegate, int rows);

    Workspace& m_workspace;
    QPointer<AccountSession> m_session;
    Options m_options;

    calendarDay::CalendarMode m_mode = calendarDay::CalendarMode::dayTimeline;
    int m_selectedOffset = 0;
    std::optional<calendarDay::TimelineSlotTarget> m_target;

    PillSegments* m_modeControl;
    KavoriButton* m_today;
    DayStrip* m_strip;
    QWidget* m_timelineSection;
    TokenLabel* m_timelineTitle;
    TokenLabel* m_summary;
    KavoriButton* m_scheduleTask;
    DayTimelineGrid* m_grid;
    KavoriCard* m_unscheduledCard;
    TokenLabel* m_unscheduledHeading;
    QListView* m_unscheduledList;
    DayTaskListModel* m_unscheduledModel;
    DayTaskRowDelegate* m_unscheduledDelegate;
    KavoriCard* m_weekCard;
    TokenLabel* m_weekHeading;
    TokenLabel* m_weekEmpty;
    QListView* m_weekList;
    DayTaskListModel* m_weekModel;
    DayTaskRowDelegate* m_weekDelegate;
    QTimer* m_minuteTimer;
    QPointer<ScheduleSlotSheet> m_sheet;
};

} // namespace kavori

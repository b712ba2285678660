#pragma once

#include "PeriodCursor.h"
#include "ui/KavoriAccent.h"

#include <QWidget>
#include <optional>

class QBoxLayout;
class QLabel;

namespace kavori {

class DayBarsChart;
class DayDetailPanel;
class HeatmapCard;
class KavoriButton;
class RecentSessionsCard;
class FocusBySubjectCard;
class WeekDeltaPill;
class Workspace;

// The Progress screen's week mode: the week navigation, the week card (total against the weekly
// goal, change against the week before, goal bar, day bars and the selected day's detail), the
// subjects and recent sessions cards, and the heatmap. A week is the seven days ending today,
// or 7 × n days earlier. Keeps the shown week and the selected day while the screen lives.
class WeekModeView : public QWidget {
    Q_OBJECT
public:
    explicit WeekModeView(const Workspace& workspace, QWidget* parent = nullptr);

    // Recomputes every figure from the workspace.
    void refresh(KavoriAccent accent, bool isWide, int heatmapWeekCount);

    qint64 weekOffset() const { return m_cursor.offset; }
    const std::optional<QString>& selectedDayKey() const { return m_cursor.selectedDay; }
    void showPreviousWeek();
    void showNextWeek();
    void showThisWeek();
    // Selects the day, or unselects it when it is the selected one.
    void toggleDay(const QString& dayKey);
    void closeDay();

    QLabel* titleLabel() const { return m_title; }
    QLabel* rangeLabel() const { return m_range; }
    QLabel* totalLabel() const { return m_total; }
    QLabel* goalLabel() const { return m_goal; }
    QLabel* captionLabel() const { return m_caption; }
    QLabel* hintLabel() const { return m_hint; }
    KavoriButton* previousButton() const { return m_previous; }
    KavoriButton* nextButton() const { return m_next; }
    KavoriButton* thisWeekButton() const { return m_thisWeek; }
    WeekDeltaPill* deltaPill() const { return m_delta; }
    DayBarsChart* bars() const { return m_bars; }
    DayDetailPanel* detail() const { return m_detail; }
    FocusBySubjectCard* subjectsCard() const { return m_subjects; }
    RecentSessionsCard* recentCard() const { return m_recent; }
    HeatmapCard* heatmapCard() const { return m_heatmap; }
    // Whether the subjects and recent sessions cards stand side by side.
    bool cardsSideBySide() const;

private:
    void refreshAgain();

    const Workspace& m_workspace;
    PeriodCursor m_cursor;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    bool m_isWide = false;
    int m_heatmapWeekCount = 16;

    KavoriButton* m_previous;
    KavoriButton* m_next;
    KavoriButton* m_thisWeek;
    QLabel* m_title;
    QLabel* m_range;
    QLabel* m_total;
    QLabel* m_goal;
    QLabel* m_caption;
    WeekDeltaPill* m_delta;
    QWidget* m_goalBar;
    DayBarsChart* m_bars;
    QWidget* m_divider;
    DayDetailPanel* m_detail;
    QLabel* m_hint;
    QBoxLayout* m_cardsRow;
    FocusBySubjectCard* m_subjects;
    RecentSessionsCard* m_recent;
    HeatmapCard* m_heatmap;
};

} // namespace kavori

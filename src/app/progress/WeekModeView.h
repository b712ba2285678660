#pragma once

#include "PeriodModeView.h"

class QBoxLayout;
class QLabel;

namespace kavori {

class DayBarsChart;
class HeatmapCard;
class RecentSessionsCard;
class FocusBySubjectCard;
class WeekDeltaPill;

// The Progress screen's week mode: the week navigation, the week card (total against the weekly
// goal, change against the week before, goal bar, day bars and the selected day's detail), the
// subjects and recent sessions cards, and the heatmap. A week is the seven days ending today,
// or 7 × n days earlier.
class WeekModeView : public PeriodModeView {
    Q_OBJECT
public:
    explicit WeekModeView(const Workspace& workspace, QWidget* parent = nullptr);

    // Recomputes every figure from the workspace.
    void refresh(KavoriAccent accent, bool isWide, int heatmapWeekCount);
    // The width the screen's column offers: the week's delta goes below its total where the two
    // do not fit side by side.
    void fitWidth(int column);

    qint64 weekOffset() const { return periodOffset(); }

    QLabel* rangeLabel() const { return subtitleLabel(); }
    QLabel* totalLabel() const { return m_total; }
    QLabel* goalLabel() const { return m_goal; }
    QLabel* captionLabel() const { return m_caption; }
    KavoriButton* thisWeekButton() const { return currentButton(); }
    WeekDeltaPill* deltaPill() const { return m_delta; }
    DayBarsChart* bars() const { return m_bars; }
    FocusBySubjectCard* subjectsCard() const { return m_subjects; }
    RecentSessionsCard* recentCard() const { return m_recent; }
    HeatmapCard* heatmapCard() const { return m_heatmap; }
    // Whether the subjects and recent sessions cards stand side by side.
    bool cardsSideBySide() const;

protected:
    void refreshAgain() override;
    QWidget* dayChart() const override;

private:
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    bool m_isWide = false;
    int m_heatmapWeekCount = 16;

    QLabel* m_total;
    QLabel* m_goal;
    QLabel* m_caption;
    WeekDeltaPill* m_delta;
    QWidget* m_goalBar;
    DayBarsChart* m_bars;
    QBoxLayout* m_cardsRow;
    QBoxLayout* m_summary;
    int m_columnWidth = 0;
    FocusBySubjectCard* m_subjects;
    RecentSessionsCard* m_recent;
    HeatmapCard* m_heatmap;
};

} // namespace kavori

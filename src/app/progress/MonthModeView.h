#pragma once

#include "PeriodModeView.h"

class QGridLayout;
class QLabel;

namespace kavori {

class MonthRingGrid;
class SummaryTile;

// The Progress screen's month mode: the month navigation, one ring per day against the daily
// goal (with the selected day's detail below) and the monthly summary's four figures.
class MonthModeView : public PeriodModeView {
    Q_OBJECT
public:
    explicit MonthModeView(const Workspace& workspace, QWidget* parent = nullptr);

    void refresh(KavoriAccent accent, bool isWide);

    qint64 monthOffset() const { return periodOffset(); }

    QLabel* goalLabel() const { return m_goal; }
    KavoriButton* thisMonthButton() const { return currentButton(); }
    MonthRingGrid* rings() const { return m_rings; }
    SummaryTile* tile(int i) const { return m_tiles[i]; }
    // Columns of the summary grid: 4 when wide, else 2.
    int summaryColumns() const { return m_summaryColumns; }

protected:
    void refreshAgain() override;
    QWidget* dayChart() const override;

private:
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    bool m_isWide = false;
    int m_summaryColumns = 0;

    QLabel* m_cardTitle;
    QLabel* m_goal;
    MonthRingGrid* m_rings;
    QLabel* m_summaryTitle;
    QGridLayout* m_summaryGrid;
    SummaryTile* m_tiles[4];
};

} // namespace kavori

#pragma once

#include "PeriodCursor.h"
#include "ui/KavoriAccent.h"

#include <QWidget>
#include <optional>

class QGridLayout;
class QLabel;

namespace kavori {

class DayDetailPanel;
class KavoriButton;
class MonthRingGrid;
class SummaryTile;
class Workspace;

// The Progress screen's month mode: the month navigation, one ring per day against the daily
// goal (with the selected day's detail below) and the monthly summary's four figures. Keeps the
// shown month and the selected day while the screen lives.
class MonthModeView : public QWidget {
    Q_OBJECT
public:
    explicit MonthModeView(const Workspace& workspace, QWidget* parent = nullptr);

    void refresh(KavoriAccent accent, bool isWide);

    qint64 monthOffset() const { return m_cursor.offset; }
    const std::optional<QString>& selectedDayKey() const { return m_cursor.selectedDay; }
    void showPreviousMonth();
    void showNextMonth();
    void showThisMonth();
    void toggleDay(const QString& dayKey);
    void closeDay();

    QLabel* titleLabel() const { return m_title; }
    QLabel* goalLabel() const { return m_goal; }
    QLabel* hintLabel() const { return m_hint; }
    KavoriButton* previousButton() const { return m_previous; }
    KavoriButton* nextButton() const { return m_next; }
    KavoriButton* thisMonthButton() const { return m_thisMonth; }
    MonthRingGrid* rings() const { return m_rings; }
    DayDetailPanel* detail() const { return m_detail; }
    SummaryTile* tile(int i) const { return m_tiles[i]; }
    // Columns of the summary grid: 4 when wide, else 2.
    int summaryColumns() const { return m_summaryColumns; }

private:
    void refreshAgain();

    const Workspace& m_workspace;
    PeriodCursor m_cursor;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    bool m_isWide = false;
    int m_summaryColumns = 0;

    KavoriButton* m_previous;
    KavoriButton* m_next;
    KavoriButton* m_thisMonth;
    QLabel* m_title;
    QLabel* m_cardTitle;
    QLabel* m_goal;
    MonthRingGrid* m_rings;
    QWidget* m_divider;
    DayDetailPanel* m_detail;
    QLabel* m_hint;
    QLabel* m_summaryTitle;
    QGridLayout* m_summaryGrid;
    SummaryTile* m_tiles[4];
};

} // namespace kavori

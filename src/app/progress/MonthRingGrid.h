#pragma once

#include "DayPickerChart.h"
#include "core/workspace/FocusStatistics.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace kavori {

// The month calendar: the weekday names in the locale's order, blank cells up to the first of
// the month, then one ring per day filled towards the daily goal, with the day's number inside
// and its minutes below.
class MonthRingGrid : public DayPickerChart {
    Q_OBJECT
public:
    explicit MonthRingGrid(QWidget* parent = nullptr);

    void setMonth(std::vector<MonthDayMinutes> days, int leadingBlanks, QStringList weekdays, qint64 dailyGoal,
        std::optional<QString> selected, KavoriAccent accent);
    const std::vector<MonthDayMinutes>& days() const { return m_days; }
    int leadingBlanks() const { return m_blanks; }
    const QStringList& weekdays() const { return m_weekdays; }
    // Where the cell of day index i (0 for the 1st) stands.
    QRectF dayRect(int i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    int dayCount() const override { return int(m_days.size()); }
    QString dayKey(int i) const override { return m_days[size_t(i)].dateKey; }
    QRectF dayArea(int i) const override { return dayRect(i); }
    // Today when it is in the month, else the 1st.
    int firstFocusedDay() const override;

private:
    qreal headerHeight() const;
    QRectF cellRect(int position) const;
    int rowCount() const;

    std::vector<MonthDayMinutes> m_days;
    int m_blanks = 0;
    QStringList m_weekdays;
    qint64 m_goal = 15;
};

} // namespace kavori

#pragma once

#include "DayPickerChart.h"
#include "core/workspace/FocusStatistics.h"

#include <optional>
#include <vector>

namespace kavori {

// The week card's seven day columns: minutes, a bar scaled to the busiest day (60 minutes at
// least) and the weekday, today marked by a dot.
class DayBarsChart : public DayPickerChart {
    Q_OBJECT
public:
    explicit DayBarsChart(QWidget* parent = nullptr);

    void setDays(std::vector<WeekDayMinutes> days, qint64 scale, std::optional<QString> selected, KavoriAccent accent);
    const std::vector<WeekDayMinutes>& days() const { return m_days; }
    // Where column i stands.
    QRectF columnRect(int i) const;

    QSize sizeHint() const override { return QSize(480, 214); }
    QSize minimumSizeHint() const override { return QSize(140, 214); }

protected:
    void paintEvent(QPaintEvent* event) override;
    int dayCount() const override { return int(m_days.size()); }
    QString dayKey(int i) const override { return m_days[size_t(i)].dateKey; }
    QRectF dayArea(int i) const override { return columnRect(i); }
    // Today, the last column.
    int firstFocusedDay() const override { return dayCount() - 1; }

private:
    std::vector<WeekDayMinutes> m_days;
    qint64 m_scale = 60;
};

} // namespace kavori

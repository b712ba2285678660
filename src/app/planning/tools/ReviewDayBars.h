#pragma once

#include "tasks/WeeklyReviewDay.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

namespace kavori {

// The weekly review's seven day columns: minutes above, the bar (today's in the accent), the
// weekday below. Bars share one scale: the largest day, at least 30 minutes, is 86 points.
class ReviewDayBars : public QWidget {
    Q_OBJECT
public:
    explicit ReviewDayBars(std::function<QColor()> accent, QWidget* parent = nullptr);

    void setDays(std::vector<WeeklyReviewDay> days);
    const std::vector<WeeklyReviewDay>& days() const { return m_days; }
    // The bar of the day at this position, in widget coordinates.
    QRectF barRect(size_t i) const;

    QSize sizeHint() const override { return { 420, 134 }; }
    QSize minimumSizeHint() const override { return { 200, 134 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF column(size_t i) const;

    std::function<QColor()> m_accent;
    std::vector<WeeklyReviewDay> m_days;
};

} // namespace kavori

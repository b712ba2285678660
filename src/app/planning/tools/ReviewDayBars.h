#pragma once

#include "core/tasks/WeeklyReviewDay.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

namespace kavori {

class AnimatedValue;

// The weekly review's seven day columns: minutes above, the bar (today's in the accent), the
// weekday below. Bars share one scale: the largest day, at least 30 minutes, is 86 points.
class ReviewDayBars : public QWidget {
    Q_OBJECT
public:
    explicit ReviewDayBars(std::function<QColor()> accent, QWidget* parent = nullptr);

    void setDays(std::vector<WeeklyReviewDay> days);
    const std::vector<WeeklyReviewDay>& days() const { return m_days; }
    // The bar of the day at this position, in widget coordinates, at its resting height.
    QRectF barRect(size_t i) const;

    QSize sizeHint() const override { return { 420, 134 }; }
    QSize minimumSizeHint() const override { return { 200, 134 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF column(size_t i) const;
    QRectF barRectAt(size_t i, qreal height) const;

    std::function<QColor()> m_accent;
    std::vector<WeeklyReviewDay> m_days;
    // The drawn heights: a day whose minutes change grows to its new height.
    std::vector<AnimatedValue*> m_heights;
};

} // namespace kavori

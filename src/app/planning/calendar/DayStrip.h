#pragma once

#include "CalendarDay.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace kavori {

// The strip of seven day chips: weekday, day number and a dot while the day has open tasks; the
// chosen chip is filled with ink. All chips share the width equally. Left and Right choose the
// neighbouring day on screen.
class DayStrip final : public QWidget {
    Q_OBJECT
public:
    explicit DayStrip(std::function<QColor()> accent, QWidget* parent = nullptr);

    // The entries and each day's open-task count, in the same order.
    void setDays(std::vector<calendarDay::DayEntry> days, std::vector<qint64> openCounts);
    void setSelectedOffset(int offset);
    int selectedOffset() const { return m_selected; }
    const std::vector<calendarDay::DayEntry>& days() const { return m_days; }
    // Where a chip stands in a strip of the given width; the first leads (at the right, right to left).
    static QRectF chipRect(int index, double width, double height, Qt::LayoutDirection direction = Qt::LeftToRight);

    QSize sizeHint() const override { return { 420, 66 }; }
    QSize minimumSizeHint() const override { return { 280, 66 }; }

Q_SIGNALS:
    void chosen(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<QColor()> m_accent;
    std::vector<calendarDay::DayEntry> m_days;
    std::vector<qint64> m_counts;
    int m_selected = 0;
};

} // namespace kavori

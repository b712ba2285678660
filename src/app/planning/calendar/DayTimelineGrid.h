#pragma once

#include "CalendarDay.h"

#include <QColor>
#include <QStaticText>
#include <QUuid>
#include <QWidget>
#include <functional>

namespace kavori {

// The hour grid of the day timeline, painted in one widget: hour rows with their labels, a
// "+ Schedule here" slot in every free hour (the hour range shows while the pointer is over it),
// the day's blocks drawn over one another in order with their check circle, "Focus" and remove
// controls, and the current-time line. It reports clicks; the calendar view acts on them. Up and
// Down move a keyboard cursor over the free hours, Return or Space schedules the one under it.
class DayTimelineGrid final : public QWidget {
    Q_OBJECT
public:
    struct Day {
        std::vector<calendarDay::ScheduledBlock> blocks;
        std::vector<bool> freeHours; // one per row, from the first hour
        std::optional<int> nowMinute;
        QString nowText;
        std::vector<QString> blockDetails; // one per block
    };

    explicit DayTimelineGrid(std::function<QColor()> accent, QWidget* parent = nullptr);

    void setDay(Day day);
    const Day& day() const { return m_day; }
    std::optional<int> hoveredHour() const { return m_hovered; }
    std::optional<int> cursorHour() const { return m_cursor; }
    // The range text shown in a hovered slot, else empty (for tests and screenshots).
    QString hoverRangeText() const;
    // Width of "Focus" in its font.
    static double focusTextWidth();

    QSize sizeHint() const override;

Q_SIGNALS:
    void slotRequested(int hour);
    void toggleRequested(const QUuid& id);
    void focusRequested(const QUuid& id);
    void removeRequested(const QUuid& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool isFree(int hour) const;
    // The block on top at a point (the last drawn), as an index.
    std::optional<size_t> blockAt(const QPointF& pos) const;
    std::optional<int> freeHourAt(const QPointF& pos) const;
    void setHovered(std::optional<int> hour);
    void moveCursor(int step);
    // Lays the block texts out for the width, once per day and width.
    void prepareTexts(double width);

    struct PreparedText {
        QStaticText title;
        QStaticText detail;
        double titleHeight = 0;
        double height = 0;
    };

    std::function<QColor()> m_accent;
    calendarDay::TimelineGrid m_grid;
    Day m_day;
    std::optional<int> m_hovered;
    std::optional<int> m_cursor;
    std::vector<PreparedText> m_texts;
    double m_textsWidth = -1;
    QStaticText m_focusLabel;
};

} // namespace kavori

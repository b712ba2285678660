#pragma once

#include "tasks/FocusStatistics.h"
#include "ui/KavoriAccent.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace kavori {

class AnimatedValue;

// The month calendar: the weekday names in the locale's order, blank cells up to the first of
// the month, then one ring per day filled towards the daily goal, with the day's number inside
// and its minutes below. A click, or Space/Enter on the day the arrow keys reached, asks for
// that day to be selected or, when it is, unselected.
class MonthRingGrid : public QWidget {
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

Q_SIGNALS:
    void dayClicked(const QString& dayKey);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qreal headerHeight() const;
    QRectF cellRect(int position) const;
    int rowCount() const;

    std::vector<MonthDayMinutes> m_days;
    int m_blanks = 0;
    QStringList m_weekdays;
    qint64 m_goal = 15;
    std::optional<QString> m_selected;
    // The highlight grows on the newly selected day and fades from the one before.
    std::optional<QString> m_unselected;
    AnimatedValue* m_highlight;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    int m_focused = -1;
};

} // namespace kavori

#pragma once

#include "tasks/FocusStatistics.h"
#include "ui/KavoriAccent.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace kavori {

class AnimatedValue;

// The week card's seven day columns: minutes, a bar scaled to the busiest day (60 minutes at
// least) and the weekday, today marked by a dot. A click, or Space/Enter on the column the
// arrow keys reached, asks for that day to be selected or, when it is, unselected.
class DayBarsChart : public QWidget {
    Q_OBJECT
public:
    explicit DayBarsChart(QWidget* parent = nullptr);

    void setDays(std::vector<WeekDayMinutes> days, qint64 scale, std::optional<QString> selected, KavoriAccent accent);
    const std::vector<WeekDayMinutes>& days() const { return m_days; }
    // Where column i stands.
    QRectF columnRect(int i) const;
    int focusedColumn() const { return m_focused; }

    QSize sizeHint() const override { return QSize(480, 214); }
    QSize minimumSizeHint() const override { return QSize(140, 214); }

Q_SIGNALS:
    void dayClicked(const QString& dayKey);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::vector<WeekDayMinutes> m_days;
    qint64 m_scale = 60;
    std::optional<QString> m_selected;
    // The highlight grows on the newly selected day and fades from the one before.
    std::optional<QString> m_unselected;
    AnimatedValue* m_highlight;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    int m_focused = -1;
};

} // namespace kavori

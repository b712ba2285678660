#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <optional>

class QPainter;
class QPainterPath;

namespace kavori {

class AnimatedValue;

// A chart of days to pick from: a click, or Space/Enter on the day the arrow keys reached, asks
// for that day to be selected or, when it is, unselected. The selection's wash grows on the newly
// selected day and fades from the one before.
class DayPickerChart : public QWidget {
    Q_OBJECT
public:
    int focusedDay() const { return m_focused; }

Q_SIGNALS:
    void dayClicked(const QString& dayKey);

protected:
    // rowLength: the days in a row, which Up and Down step over (0: one row, no Up and Down).
    DayPickerChart(int rowLength, QWidget* parent);

    // The days: how many, each one's key and where it stands.
    virtual int dayCount() const = 0;
    virtual QString dayKey(int i) const = 0;
    virtual QRectF dayArea(int i) const = 0;
    // Where the keyboard starts when the chart takes focus.
    virtual int firstFocusedDay() const = 0;

    // Takes a new selection and accent after the days changed; the wash moves to a new selection.
    void setSelection(std::optional<QString> selected, KavoriAccent accent);
    const std::optional<QString>& selected() const { return m_selected; }
    KavoriAccent accent() const { return m_accent; }
    // How much of the selection's wash day carries, 0 to 1.
    qreal wash(const QString& dayKey) const;
    // The wash with its accent edge, or the dashed edge of the day the keyboard is on.
    void paintMark(QPainter& p, const QPainterPath& shape, int i, qreal wash, qreal edgeOpacity, ColorScheme s) const;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_rowLength;
    std::optional<QString> m_selected;
    std::optional<QString> m_unselected;
    AnimatedValue* m_highlight;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    int m_focused = -1;
};

} // namespace kavori

#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

namespace kavori {

// The scheduling sheet's row of length chips ("15m" … "90m"): the chip equal to the current
// length is filled with the accent; a length that no chip offers highlights none. The shortest
// leads (at the right, right to left); Left and Right move the choice on screen.
class DurationChips final : public QWidget {
    Q_OBJECT
public:
    DurationChips(std::vector<qint64> values, std::function<QColor()> accent, QWidget* parent = nullptr);

    void setValue(qint64 minutes);
    qint64 value() const { return m_value; }
    // The index of the highlighted chip, none when the length is not offered.
    std::optional<int> highlighted() const;
    QRectF chipRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void chosen(qint64 minutes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where a chip stands counted from the leading edge.
    QRectF leadingRect(int index) const;

    std::vector<qint64> m_values;
    std::function<QColor()> m_accent;
    qint64 m_value = 0;
};

} // namespace kavori

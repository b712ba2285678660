#pragma once

#include <QAbstractButton>
#include <QColor>

namespace kavori {

class AnimatedValue;

// The round completion control: an empty ring that becomes an accent disc with a checkmark when
// the item is done. It only reports clicks (`clicked`); the screen decides and calls setDone.
// Its hit area is the circle itself.
class KavoriCheckCircle : public QAbstractButton {
    Q_OBJECT
public:
    KavoriCheckCircle(bool done, const QColor& accent, QWidget* parent = nullptr);

    bool isDone() const { return m_done; }
    void setDone(bool done);
    void setAccent(const QColor& accent);
    bool isHovered() const { return m_hovered; }
    // How far the done disc has grown in (0 open … 1 done).
    qreal doneProgress() const;

    QSize sizeHint() const override { return { 19, 19 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void updateAccessibleName();

    bool m_done;
    bool m_hovered = false;
    QColor m_accent;
    AnimatedValue* m_hover;
    AnimatedValue* m_doneProgress;
};

} // namespace kavori

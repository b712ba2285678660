#pragma once

#include <QWidget>

namespace kavori {

class AnimatedValue;

// A short line of text with digits of equal width whose changed characters roll when it
// counts down: the old one slides down and fades while the new one comes in from above.
// Instant under reduce motion or while hidden; still between changes.
class CountdownLabel : public QWidget {
    Q_OBJECT
public:
    explicit CountdownLabel(const QFont& font, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The characters on their way out (empty once the roll has settled).
    QString previousText() const { return m_previous; }
    // 0 at the start of a roll … 1 settled.
    qreal rollProgress() const;
    bool isRolling() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_text;
    QString m_previous;
    AnimatedValue* m_roll;
};

} // namespace kavori

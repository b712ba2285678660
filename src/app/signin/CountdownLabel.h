#pragma once

#include <QWidget>

namespace kavori {

class DigitRoll;

// A short line of text with digits of equal width whose changed characters roll when it
// counts down: the old one slides down and fades while the new one comes in from above, on the
// frames every digit roll of the app shares (DigitRoll). Instant under reduce motion or while
// hidden; still between changes.
class CountdownLabel : public QWidget {
    Q_OBJECT
public:
    explicit CountdownLabel(const QFont& font, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The characters on their way out (empty once the roll has settled).
    QString previousText() const;
    // 0 at the start of a roll … 1 settled.
    qreal rollProgress() const;
    bool isRolling() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    DigitRoll* m_roll;
};

} // namespace kavori

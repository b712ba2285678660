#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;
class QVariantAnimation;

namespace kavori {

// Six boxes for a one-time code over an invisible field that takes typing and pasting. Only
// numerals are kept, at most six; the next free box shows a blinking caret, and the boxes turn
// red while there is an error. shake() swings the row sideways once.
class SignInCodeBoxes : public QWidget {
    Q_OBJECT
public:
    explicit SignInCodeBoxes(QWidget* parent = nullptr);

    QString digits() const { return m_digits; }
    // Sets the bound text; it is cleaned first.
    void setDigits(const QString& digits);
    void setHasError(bool hasError);
    bool hasError() const { return m_hasError; }
    void setAccent(const QColor& accent);
    // The box with the caret, or -1 when none is current.
    int currentIndex() const;
    QLineEdit* input() const { return m_input; }

    // Plays one shake towards the counter value (none under reduce motion).
    void shake(int count);
    qreal shakeValue() const { return m_shakeValue; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user changed the code; the text is already cleaned.
    void digitsEdited(const QString& digits);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void updateCaret();

    QLineEdit* m_input;
    QString m_digits;
    bool m_hasError = false;
    QColor m_accent;
    qreal m_shakeValue = 0;
    qreal m_caretOpacity = 1;
    QVariantAnimation* m_shake;
    QVariantAnimation* m_blink;
};

} // namespace kavori

#pragma once

#include <QColor>
#include <QWidget>
#include <array>

class QLineEdit;
class QVariantAnimation;

namespace kavori {

class AnimatedValue;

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

    // What box `index` draws: its character (one on its way out included) and how far it has
    // come in, 0 gone … 1 there (the press spring may pass 1).
    QString drawnCharacter(int index) const { return m_drawn.at(index); }
    qreal characterPresence(int index) const;
    AnimatedValue* characterMotion(int index) const { return m_presence.at(index); }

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
    // Each box's character fades and grows in from 0.85 when it arrives, and out when it goes.
    void animateCharacters();

    QLineEdit* m_input;
    QString m_digits;
    bool m_hasError = false;
    QColor m_accent;
    qreal m_shakeValue = 0;
    qreal m_caretOpacity = 1;
    QVariantAnimation* m_shake;
    QVariantAnimation* m_blink;
    std::array<QString, 6> m_drawn;
    std::array<AnimatedValue*, 6> m_presence {};
};

} // namespace kavori

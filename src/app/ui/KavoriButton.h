#pragma once

#include "KavoriAccent.h"

#include <QAbstractButton>
#include <QFont>
#include <optional>

namespace kavori {

class AnimatedValue;

// The four button looks of the application, drawn by hand so they look alike everywhere.
enum class ButtonStyle { primary, secondary, quiet, icon };

// Measurements of one button look, resolved from its parameters.
struct ButtonMetrics {
    qreal fontSize = 14;
    QFont::Weight weight = QFont::Medium;
    qreal paddingH = 0;
    qreal paddingV = 0;
    qreal minHeight = 0; // 0: none
    qreal fixedSide = 0; // icon buttons: exactly side × side
    qreal pressedScale = 0.97;
};

ButtonMetrics primaryMetrics(bool compact, std::optional<qreal> minHeight);
ButtonMetrics secondaryMetrics(bool compact);
ButtonMetrics quietMetrics(qreal fontSize);
ButtonMetrics iconMetrics(qreal size);

// A push button in one of the four looks: primary (accent capsule), secondary (outlined well),
// quiet (text only) and icon (a symbol in a circle). Hover washes, a slight shrink on press and
// the dimming when disabled follow the appearance and the reduce-motion setting. The text is
// shown as plain text ("&" is a character, not a mnemonic).
class KavoriButton : public QAbstractButton {
    Q_OBJECT
public:
    static KavoriButton* primary(const QString& text, KavoriAccent accent, bool compact = false,
        std::optional<qreal> minHeight = std::nullopt, QWidget* parent = nullptr);
    static KavoriButton* secondary(const QString& text, bool compact = false, QWidget* parent = nullptr);
    static KavoriButton* quiet(const QString& text, qreal fontSize, QWidget* parent = nullptr);
    // An icon button showing symbol at symbolSize points in a size × size circle.
    static KavoriButton* icon(const QString& symbol, qreal size, qreal symbolSize = 13, QWidget* parent = nullptr);

    ButtonStyle style() const { return m_style; }
    const ButtonMetrics& metrics() const { return m_metrics; }
    bool isHovered() const { return m_hovered; }
    // The scale the button is drawn at now (1 at rest, smaller while pressed).
    qreal currentScale() const;

    void setAccent(KavoriAccent accent);
    // A symbol drawn before the text (or alone when there is no text).
    void setSymbol(const QString& symbol, qreal symbolSize);
    QString symbol() const { return m_symbol; }
    // A number after the title (a count), 6 points apart: digits of one width, at 0.75 opacity.
    // Empty for none.
    void setTrailingNumber(const QString& number);
    QString trailingNumber() const { return m_trailingNumber; }
    // While busy a spinner takes the symbol's place (or stands before the text); the button
    // keeps its size.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // Extra opacity for fading the whole button in and out.
    void setFadeOpacity(qreal opacity);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    KavoriButton(ButtonStyle style, const ButtonMetrics& metrics, QWidget* parent);
    void setHovered(bool hovered);
    QFont labelFont() const;
    QSizeF contentSize() const;
    qreal symbolSide() const;
    void placeSpinner();

    ButtonStyle m_style;
    ButtonMetrics m_metrics;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    QString m_symbol;
    qreal m_symbolSize = 13;
    QString m_trailingNumber;
    qreal m_fadeOpacity = 1;
    bool m_hovered = false;
    bool m_busy = false;
    class KavoriSpinner* m_spinner = nullptr;
    AnimatedValue* m_hover;
    AnimatedValue* m_press;
};

} // namespace kavori

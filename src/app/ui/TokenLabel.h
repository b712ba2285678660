#pragma once

#include "Colors.h"

#include <QLabel>
#include <functional>

namespace kavori {

// A plain-text label whose colour is a token of the current appearance, read each time it
// paints, so it follows a switch between light and dark without being told. Its palette holds
// that colour from construction on, also after a style sheet's polish puts back an older one.
class TokenLabel : public QLabel {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor(ColorScheme)>;

    TokenLabel(const QString& text, const QFont& font, ColorFn color, QWidget* parent = nullptr);
    // In the bundled typeface at this size and weight.
    TokenLabel(const QString& text, qreal size, QFont::Weight weight, ColorFn color, QWidget* parent = nullptr);
    void setColor(ColorFn color);
    QColor currentColor() const;
    // One line cut with "…" when it does not fit, instead of clipped.
    void setElided(bool elided);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Puts the token's colour into the palette when it is not there.
    void syncPalette();

    ColorFn m_color;
    bool m_elided = false;
};

} // namespace kavori

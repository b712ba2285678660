#pragma once

#include "ui/Colors.h"

#include <QLabel>
#include <functional>

namespace kavori {

// A plain-text label in the bundled typeface whose colour is a token read at each paint, so an
// appearance change recolours it without any bookkeeping.
class TokenLabel : public QLabel {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor(ColorScheme)>;

    TokenLabel(const QString& text, qreal size, QFont::Weight weight, ColorFn color, QWidget* parent = nullptr);

    void setColor(ColorFn color);
    QColor currentColor() const;
    // One line cut with "…" when it does not fit, instead of clipped.
    void setElided(bool elided);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorFn m_color;
    bool m_elided = false;
};

} // namespace kavori

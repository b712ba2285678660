#pragma once

#include "Colors.h"

#include <QWidget>
#include <functional>

namespace kavori {

// A short plain text on a capsule: text and fill are colours of the current appearance; the
// fill defaults to the text colour at the given opacity.
class CapsuleBadge : public QWidget {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor(ColorScheme)>;

    CapsuleBadge(QString text, const QFont& font, ColorFn textColor, QMarginsF padding, QWidget* parent = nullptr);
    // Fills with textColor at this opacity (the default, 0.14).
    void setFillOpacity(qreal opacity);
    // Fills with its own colour instead.
    void setFill(ColorFn fill);
    void setText(QString text);
    const QString& text() const { return m_text; }
    QColor textColor() const;
    QColor fillColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    ColorFn m_textColor;
    ColorFn m_fill;
    qreal m_fillOpacity = 0.14;
    QMarginsF m_padding;
};

} // namespace kavori

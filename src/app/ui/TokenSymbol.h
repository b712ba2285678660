#pragma once

#include "Colors.h"

#include <QWidget>
#include <functional>

namespace kavori {

// A symbol of the icon set in a colour of the current appearance, centred in a fixed frame; with
// a tile radius, on a rounded tile of the same colour at 14 % opacity.
class TokenSymbol : public QWidget {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor(ColorScheme)>;

    TokenSymbol(
        QString name, qreal symbolSize, QSize frame, ColorFn color, qreal tileRadius = -1, QWidget* parent = nullptr);
    const QString& name() const { return m_name; }
    QColor currentColor() const;
    void setSymbol(QString name, ColorFn color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    qreal m_symbolSize;
    ColorFn m_color;
    qreal m_tileRadius;
};

} // namespace kavori

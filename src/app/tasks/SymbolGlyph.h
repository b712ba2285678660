#pragma once

#include "app/ui/Colors.h"

#include <QWidget>
#include <functional>

namespace kavori {

// One symbol of the application's set at a fixed size, in a colour read at each paint.
class SymbolGlyph : public QWidget {
    Q_OBJECT
public:
    SymbolGlyph(const QString& symbol, qreal size, std::function<QColor(ColorScheme)> color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    std::function<QColor(ColorScheme)> m_color;
};

} // namespace kavori

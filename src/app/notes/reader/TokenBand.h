#pragma once

#include "app/ui/Colors.h"

#include <QWidget>
#include <functional>

namespace kavori {

// A strip filled with one colour token of the current appearance, read when it paints: the
// reader's bars, and its 1-point rules when given a fixed height.
class TokenBand : public QWidget {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor(ColorScheme)>;
    explicit TokenBand(ColorFn color, QWidget* parent = nullptr);
    // A rule one point high across the width.
    static TokenBand* rule(ColorFn color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorFn m_color;
};

} // namespace kavori

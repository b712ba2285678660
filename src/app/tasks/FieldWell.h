#pragma once

#include "ui/Colors.h"

#include <QWidget>
#include <functional>

namespace kavori {

// A raised well behind an input: the container-high fill in a rounded rectangle, optionally
// outlined (in the outline colour or a given colour function), with the content inset.
class FieldWell : public QWidget {
    Q_OBJECT
public:
    enum class Fill { containerHigh, surface };
    FieldWell(Fill fill, qreal radius, QWidget* parent = nullptr);

    // An outline colour from the scheme at paint time; none: no outline.
    void setOutline(std::function<QColor(ColorScheme)> outline) { m_outline = std::move(outline); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill m_fill;
    qreal m_radius;
    std::function<QColor(ColorScheme)> m_outline;
};

} // namespace kavori

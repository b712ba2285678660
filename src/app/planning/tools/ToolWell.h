#pragma once

#include <QWidget>

namespace kavori {

// The raised well behind a text editor: the container-high fill in a rounded rectangle, read
// from the appearance each time it paints.
class ToolWell : public QWidget {
    Q_OBJECT
public:
    explicit ToolWell(qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
};

} // namespace kavori

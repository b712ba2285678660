#pragma once

#include <QWidget>

namespace kavori {

// A vertical or horizontal hairline in the outline colour at a share of its opacity; the caller
// fixes its width or height.
class Hairline final : public QWidget {
    Q_OBJECT
public:
    Hairline(qreal opacity, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_opacity;
};

} // namespace kavori

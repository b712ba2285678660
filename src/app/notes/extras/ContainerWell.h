#pragma once

#include <QWidget>

namespace kavori {

// A container-high rounded rectangle behind a field or a link; its layout is the owner's.
class ContainerWell final : public QWidget {
    Q_OBJECT
public:
    explicit ContainerWell(qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
};

} // namespace kavori

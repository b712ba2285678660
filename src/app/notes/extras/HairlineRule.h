#pragma once

#include <QWidget>

namespace kavori {

// A one-point outline-coloured line across the full width.
class HairlineRule final : public QWidget {
    Q_OBJECT
public:
    explicit HairlineRule(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kavori

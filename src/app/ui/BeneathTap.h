#pragma once

#include <QWidget>
#include <functional>

namespace kavori {

// Sees every area of the screens beneath the window draws while it is shown: stacked just above
// them, under everything else, it is asked to paint wherever they were just drawn, and draws
// nothing itself.
class BeneathTap final : public QWidget {
    Q_OBJECT
public:
    BeneathTap(QWidget* parent, std::function<void(const QRegion&)> drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(const QRegion&)> m_drawn;
};

} // namespace kavori
